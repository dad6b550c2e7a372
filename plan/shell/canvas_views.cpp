#include "plan/shell/canvas_views.h"

#include <QScrollBar>
#include <QWidget>

#include "common/guarded.h"
#include "common/tool_state.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

void SetScrollRange(QScrollBar* bar, int max) { bar->setRange(0, max); }

// The whole view of either canvas: the picture as wide as the form allows (less the right
// bar), 0.7 of that high, at the form's corner, not scrollable.
void WholeView(CanvasForm& f) {
  const PictureTwips size = WholeViewPicture(f.FormTwips().Width);
  f.SetPictureWidth(size.width);
  f.SetPictureHeight(size.height);
  f.SetPictureTop(0);
  f.SetPictureLeft(0);
}

void NoScrolling(CanvasForm& f) {
  SetScrollRange(f.VScroll1, 0);
  f.VScroll1->setValue(0);
  SetScrollRange(f.HScroll1, 0);
  f.HScroll1->setValue(0);
}

// The zoom window's new picture: doubled when it came from the whole view, both bars in the
// middle, the picture moved by the scroll rule, and the new scale.
void ShowZoomWindow(CanvasForm& f, bool wasWholeView, const CanvasRect& scale) {
  if (wasWholeView) {
    f.SetPictureWidth(f.PictureTwips().Width * 2);
    f.SetPictureHeight(f.PictureTwips().Height * 2);
  }
  SetScrollRange(f.VScroll1, 100);
  SetScrollRange(f.HScroll1, 100);
  f.HScroll1->setValue(50);
  f.VScroll1->setValue(50);
  f.HScroll1->setPageStep(100);
  f.VScroll1->setPageStep(100);
  f.SetPictureTop(-(f.PictureTwips().Height / 200) * f.VScroll1->value());
  f.SetPictureLeft(-(f.PictureTwips().Width / 200) * f.HScroll1->value());
  f.SetUserScale(scale.left, scale.top, scale.right, scale.bottom);
}

// The whole view of either canvas with its zoom word at 0, showing the extent.
void ShowWholeExtent(PlanProgram& P, CanvasForm& f, float& zoomWord, const CanvasRect& extent) {
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    zoomWord = 0;
    WholeView(f);
    NoScrolling(f);
    f.SetUserScale(extent.left, extent.top, extent.right, extent.bottom);
  });
}

using ZoomWindowRule = ZoomWindowResult (*)(float x1, float y1, float x2, float y2,
                                             double scaleLeft, double scaleTop,
                                             double pictureWidth, double pictureHeight,
                                             const CanvasRect& limits);

// The zoom window of either canvas over ClickX/Y(1) and the cursor, by the canvas's own rule
// and limits: the zoom word to 2 (1 when the window takes in the whole extent), the new
// picture and scale, the canvas's redraw, then the tool from before the zoom again.
void ZoomWindow(PlanProgram& P, CanvasForm& f, float& zoomWord, ZoomWindowRule rule,
                const CanvasRect& limits, const std::function<void()>& redraw) {
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // Only a zoom from exactly 0 doubles the picture (a plan load may leave 0.5 while the
    // whole view shows).
    const bool wasWholeView = zoomWord == 0;
    zoomWord = 2.0f;
    OrderZoomCorners(P);
    const platform::PixelSurface& s = f.Surface();
    const ZoomWindowResult zoom =
        rule(P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY, s.ScaleLeft(), s.ScaleTop(),
             f.PictureTwips().Width, f.PictureTwips().Height, limits);
    if (zoom.wholeExtent) zoomWord = 1.0f;
    ShowZoomWindow(f, wasWholeView, zoom.scale);
    g.io([&] { redraw(); });
    common::RestoreToolState(P);
  });
}

}  // namespace

CanvasBusy::CanvasBusy(PlanProgram& program, QWidget& form)
    : P(program), form_(form), pointer_(program.ui.MousePointer()) {
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  form_.setEnabled(false);
}

CanvasBusy::~CanvasBusy() {
  P.ui.SetMousePointer(pointer_);
  form_.setEnabled(true);
}

void PlanCanvasWholeView(PlanProgram& P) {
  const CanvasRect& c = P.DrawingMode == kModeSectionDetail ? kSectionDetailExtent : kPlanExtent;
  ShowWholeExtent(P, P.FormSakuz(), P.PlanZoom, c);
}

void PlanCanvasDoubleView(PlanProgram& P) {
  FormSakuz& f = P.FormSakuz();
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    P.PlanZoom = 2.0f;
    const PictureTwips size = DoubleViewPicture(f.FormTwips().Width);
    f.SetPictureWidth(size.width);
    f.SetPictureHeight(size.height);
    // The middle half of the picture stands where the whole view's picture stands.
    f.SetPictureTop(-(f.PictureTwips().Height / 4));
    f.SetPictureLeft(-(f.PictureTwips().Width / 4));
    SetScrollRange(f.VScroll1, 100);
    f.VScroll1->setValue(50);
    SetScrollRange(f.HScroll1, 100);
    f.HScroll1->setValue(50);
    f.VScroll1->setPageStep(100);
    f.HScroll1->setPageStep(100);
    // The double view shows the general extent in every mode, the section detail too.
    f.SetUserScale(kPlanExtent.left, kPlanExtent.top, kPlanExtent.right, kPlanExtent.bottom);
  });
}

void PlanCanvasZoomWindow(PlanProgram& P) {
  FormSakuz& f = P.FormSakuz();
  const CanvasRect& limits =
      P.DrawingMode == kModeSectionDetail ? kSectionDetailZoomLimits : kPlanExtent;
  // The plan canvas redraws with the zoom tool still current.
  ZoomWindow(P, f, P.PlanZoom, PlanZoomWindowRect, limits, [&] { f.OnRedraw(); });
}

void PerspectiveCanvasWholeView(PlanProgram& P) {
  ShowWholeExtent(P, P.FormPSZ(), P.PerspectiveZoom, kPerspectiveExtent);
}

void PerspectiveCanvasZoomWindow(PlanProgram& P) {
  FormPSZ& f = P.FormPSZ();
  // The perspective views project again with the operation code 1.
  ZoomWindow(P, f, P.PerspectiveZoom, PerspectiveZoomWindowRect, kPerspectiveExtent,
             [&] { f.RedrawPerspective(1); });
}

}  // namespace plan
