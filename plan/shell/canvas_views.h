#pragma once
// The views of the two plan-program canvases: which part of the drawing extent the surface
// shows, how large the surface is and where it stands in its form, and the zoom state
// (PlanZoom, PerspectiveZoom): 0 the whole view, 2.0 the double view or a zoom window, 1.0 a
// zoom window that reached the whole extent. The views themselves are common/canvas/canvas_views.h.

#include "common/canvas/canvas_views.h"
#include "platform/ui.h"

class QWidget;

namespace plan {

struct PlanProgram;

// The frame of a long canvas operation (common::CanvasBusy) on the plan program's Ui.
class CanvasBusy : public common::CanvasBusy {
 public:
  CanvasBusy(PlanProgram& P, QWidget& form);
};

// The whole drawing extent fitted to the form's width, nothing to scroll; no redraw.
void PlanCanvasWholeView(PlanProgram& P);
// The same extent on a picture twice as large, centred and scrollable; no redraw.
void PlanCanvasDoubleView(PlanProgram& P);
// The area between the zoom corners (ClickX(1), ClickY(1)) and (CursorX, CursorY) across the
// visible part; the mode redrawn with the zoom tool still current, then the interrupted tool
// put back.
void PlanCanvasZoomWindow(PlanProgram& P);

// The perspective extent fitted to the form's width; no redraw.
void PerspectiveCanvasWholeView(PlanProgram& P);
// The perspective canvas's zoom window: the picture drawn again with the operation code 1,
// then the interrupted tool put back.
void PerspectiveCanvasZoomWindow(PlanProgram& P);

}  // namespace plan
