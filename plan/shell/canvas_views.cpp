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
  FormSakuz& f = P.FormSakuz();
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    P.PlanZoom = 0;
    WholeView(f);
    const CanvasRect& c =
        P.DrawingMode == kModeSectionDetail ? kSectionDetailExtent : kPlanExtent;
    NoScrolling(f);
    f.SetUserScale(c.left, c.top, c.right, c.bottom);
  });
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
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    const bool wasWholeView = P.PlanZoom == 0;
    P.PlanZoom = 2.0f;
    OrderZoomCorners(P);
    const platform::PixelSurface& s = f.Surface();
    const CanvasRect& limits =
        P.DrawingMode == kModeSectionDetail ? kSectionDetailZoomLimits : kPlanExtent;
    const ZoomWindowResult zoom =
        PlanZoomWindowRect(P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY, s.ScaleLeft(),
                           s.ScaleTop(), f.PictureTwips().Width, f.PictureTwips().Height, limits);
    if (zoom.wholeExtent) P.PlanZoom = 1.0f;
    ShowZoomWindow(f, wasWholeView, zoom.scale);
    // The plan canvas redraws with the zoom tool still current.
    g.io([&] { f.OnRedraw(); });
    common::RestoreToolState(P);
  });
}

void PerspectiveCanvasWholeView(PlanProgram& P) {
  FormPSZ& f = P.FormPSZ();
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    P.PerspectiveZoom = 0;
    WholeView(f);
    NoScrolling(f);
    f.SetUserScale(kPerspectiveExtent.left, kPerspectiveExtent.top, kPerspectiveExtent.right,
                   kPerspectiveExtent.bottom);
  });
}

void PerspectiveCanvasZoomWindow(PlanProgram& P) {
  FormPSZ& f = P.FormPSZ();
  CanvasBusy busy(P, f);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // Only a zoom from exactly 0 doubles the picture (a plan load may leave 0.5 while the
    // whole view shows).
    const bool wasWholeView = P.PerspectiveZoom == 0;
    P.PerspectiveZoom = 2.0f;
    OrderZoomCorners(P);
    const platform::PixelSurface& s = f.Surface();
    const ZoomWindowResult zoom = PerspectiveZoomWindowRect(
        P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY, s.ScaleLeft(), s.ScaleTop(),
        f.PictureTwips().Width, f.PictureTwips().Height, kPerspectiveExtent);
    if (zoom.wholeExtent) P.PerspectiveZoom = 1.0f;
    ShowZoomWindow(f, wasWholeView, zoom.scale);
    // The perspective views project again with the operation code 1.
    g.io([&] { f.RedrawPerspective(1); });
    common::RestoreToolState(P);
  });
}

}  // namespace plan
