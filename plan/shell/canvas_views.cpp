#include "plan/shell/canvas_views.h"

#include "common/vb/tool_state.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

using ZoomWindowRule = ZoomWindowResult (*)(float x1, float y1, float x2, float y2,
                                             double scaleLeft, double scaleTop,
                                             double pictureWidth, double pictureHeight,
                                             const CanvasRect& limits);

// The zoom window of either canvas over ClickX/Y(1) and the cursor, by the canvas's own rule
// and limits, the corners ordered and squared first.
void ZoomWindow(PlanProgram& P, CanvasForm& f, float& zoomWord, ZoomWindowRule rule,
                const CanvasRect& limits, const std::function<void()>& redraw) {
  common::ShowZoomWindow(
      f, zoomWord,
      [&] {
        OrderZoomCorners(P);
        const platform::PixelSurface& s = f.Surface();
        return rule(P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY, s.ScaleLeft(),
                    s.ScaleTop(), f.PictureTwips().Width, f.PictureTwips().Height, limits);
      },
      redraw);
}

}  // namespace

CanvasBusy::CanvasBusy(PlanProgram& P, QWidget& form) : common::CanvasBusy(P.ui, form) {}

void PlanCanvasWholeView(PlanProgram& P) {
  const CanvasRect& c = P.DrawingMode == kModeSectionDetail ? kSectionDetailExtent : kPlanExtent;
  common::ShowWholeExtent(P.FormSakuz(), P.PlanZoom, c);
}

void PlanCanvasDoubleView(PlanProgram& P) {
  // The double view shows the general extent in every mode, the section detail too.
  common::ShowDoubleView(P.FormSakuz(), P.PlanZoom, kPlanExtent);
}

void PlanCanvasZoomWindow(PlanProgram& P) {
  FormSakuz& f = P.FormSakuz();
  const CanvasRect& limits =
      P.DrawingMode == kModeSectionDetail ? kSectionDetailZoomLimits : kPlanExtent;
  // The plan canvas redraws with the zoom tool still current.
  ZoomWindow(P, f, P.PlanZoom, PlanZoomWindowRect, limits, [&] { f.OnRedraw(); });
}

void PerspectiveCanvasWholeView(PlanProgram& P) {
  common::ShowWholeExtent(P.FormPSZ(), P.PerspectiveZoom, kPerspectiveExtent);
}

void PerspectiveCanvasZoomWindow(PlanProgram& P) {
  FormPSZ& f = P.FormPSZ();
  // The perspective views project again with the operation code 1.
  ZoomWindow(P, f, P.PerspectiveZoom, PerspectiveZoomWindowRect, kPerspectiveExtent,
             [&] { f.RedrawPerspective(1); });
}

}  // namespace plan
