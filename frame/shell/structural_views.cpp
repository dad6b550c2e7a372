/*
 * Chooses which part of the plan the canvas shows: the whole extent, the double view, or a window
 * picked with two corners. Each view works on the same ForkSakuz form and hands PlanZoom to the
 * shared canvas code together with the plan's extent.
 */
#include "frame/shell/structural_views.h"

#include "common/canvas/canvas_views.h"
#include "common/vb/tool_state.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"

namespace frame {

void CanvasSetup(FrameProgram& P) {
  common::ShowWholeExtent(P.ForkSakuz(), P.PlanZoom, common::kPlanExtent);
}

void PlanCanvasDoubleView(FrameProgram& P) {
  common::ShowDoubleView(P.ForkSakuz(), P.PlanZoom, common::kPlanExtent);
}

void ShowPlanCanvas(FrameProgram& P) {
  P.PlanZoom = 0;
  frame::ForkSakuz& f = P.ForkSakuz();
  f.PlaceBesidePalettes();
  // Placement and view are settled before show(), so the canvas does not first appear in another
  // place or view.
  PlanCanvasDoubleView(P);
  f.show();
}

// Works from its arguments alone, without touching the program state: the selection is snapped
// first, and the snapped rectangle is then expanded to the window to show.
common::ZoomWindowResult StructuralZoomWindowRect(float x1, float y1, float x2, float y2,
                                                  double scaleLeft, double scaleTop,
                                                  double pictureWidth, double pictureHeight) {
  const common::CanvasRect s =
      common::SnapZoomSelection(x1, y1, x2, y2, scaleLeft, scaleTop, -49);
  return common::ExpandZoomWindow(s, scaleLeft, scaleTop, pictureWidth, pictureHeight,
                                  common::kPlanExtent, false);
}

void ZoomWindow(FrameProgram& P) {
  frame::ForkSakuz& f = P.ForkSakuz();
  common::ShowZoomWindow(
      f, P.PlanZoom,
      [&] {
        // Sorting comes first because the corners are read from P right after it, the first from
        // ClickX(1) and ClickY(1), the second from the cursor.
        common::SortZoomCorners(P);
        const platform::PixelSurface& s = f.Surface();
        return StructuralZoomWindowRect(P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY,
                                        s.ScaleLeft(), s.ScaleTop(), f.PictureTwips().Width,
                                        f.PictureTwips().Height);
      },
      [&] { f.OnRedraw(); });
}

}  // namespace frame
