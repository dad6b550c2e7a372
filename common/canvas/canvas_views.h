#pragma once
// The views every canvas of both programs has: which part of the drawing extent the surface
// shows, how large the surface is and where it stands in its form, and the canvas's zoom word:
// 0 the whole view, 2.0 the double view or a zoom window, 1.0 a zoom window that reached the
// whole extent. Each program gives its own extents, zoom rules and redraws.

#include <functional>

#include "common/canvas/canvas_geometry.h"
#include "platform/ui.h"

class QWidget;

namespace common {

class CanvasForm;

// The frame of a long canvas operation: the hourglass and a disabled canvas while it runs,
// the pointer as it was and the canvas enabled again when it ends, also when it is left after
// a reported error (a canvas must never stay disabled).
class CanvasBusy {
 public:
  CanvasBusy(platform::Ui& ui, QWidget& form);
  ~CanvasBusy();
  CanvasBusy(const CanvasBusy&) = delete;
  CanvasBusy& operator=(const CanvasBusy&) = delete;

 private:
  platform::Ui& ui_;
  QWidget& form_;
  platform::Pointer pointer_;
};

// The whole view: the extent fitted to the form's width (0.7 of it high), nothing to scroll,
// the zoom word 0; no redraw.
void ShowWholeExtent(CanvasForm& f, float& zoomWord, const CanvasRect& extent);
// The double view: the extent on a picture twice the whole view's size, centred and
// scrollable, the zoom word 2; no redraw.
void ShowDoubleView(CanvasForm& f, float& zoomWord, const CanvasRect& extent);
// A zoom window: `window` orders the corners and works out the new scale; the zoom word goes
// to 2 (1 when the window takes in the whole extent), the picture doubles when it came from
// the whole view, both bars to the middle; then `redraw` and the tool from before the zoom.
void ShowZoomWindow(CanvasForm& f, float& zoomWord,
                    const std::function<ZoomWindowResult()>& window,
                    const std::function<void()>& redraw);

}  // namespace common
