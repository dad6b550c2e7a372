#include "common/canvas/canvas_views.h"

#include <QScrollBar>
#include <QWidget>

#include "common/canvas/canvas_form.h"
#include "common/vb/guarded.h"
#include "common/vb/tool_state.h"
#include "platform/pixel_surface.h"

namespace common {

namespace {

void SetScrollRange(QScrollBar* bar, int max) { bar->setRange(0, max); }

// The whole view's picture: as wide as the form allows (less the right bar), 0.7 of that high,
// at the form's corner.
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
void PlaceZoomWindow(CanvasForm& f, bool wasWholeView, const CanvasRect& scale) {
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

CanvasBusy::CanvasBusy(platform::Ui& ui, QWidget& form)
    : ui_(ui), form_(form), pointer_(ui.MousePointer()) {
  ui_.SetMousePointer(platform::Pointer::Hourglass);
  form_.setEnabled(false);
}

CanvasBusy::~CanvasBusy() {
  ui_.SetMousePointer(pointer_);
  form_.setEnabled(true);
}

void ShowWholeExtent(CanvasForm& f, float& zoomWord, const CanvasRect& extent) {
  CanvasBusy busy(f.Host().HostUi(), f);
  Guard g = f.Host().MakeGuard();
  g.run([&] {
    zoomWord = 0;
    WholeView(f);
    NoScrolling(f);
    f.SetUserScale(extent.left, extent.top, extent.right, extent.bottom);
  });
}

void ShowDoubleView(CanvasForm& f, float& zoomWord, const CanvasRect& extent) {
  CanvasBusy busy(f.Host().HostUi(), f);
  Guard g = f.Host().MakeGuard();
  g.run([&] {
    zoomWord = 2.0f;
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
    f.SetUserScale(extent.left, extent.top, extent.right, extent.bottom);
  });
}

void ShowZoomWindow(CanvasForm& f, float& zoomWord,
                    const std::function<ZoomWindowResult()>& window,
                    const std::function<void()>& redraw) {
  CanvasBusy busy(f.Host().HostUi(), f);
  Guard g = f.Host().MakeGuard();
  g.run([&] {
    // Only a zoom from exactly 0 doubles the picture (a plan load may leave 0.5 while the
    // whole view shows).
    const bool wasWholeView = zoomWord == 0;
    zoomWord = 2.0f;
    const ZoomWindowResult zoom = window();
    if (zoom.wholeExtent) zoomWord = 1.0f;
    PlaceZoomWindow(f, wasWholeView, zoom.scale);
    g.io([&] { redraw(); });
    RestoreToolState(f.Host().Tools());
  });
}

}  // namespace common
