#pragma once
// The views of the structural canvas: the whole canvas area (−976, −489)-(1616, 1335) fitted
// to the form (CanvasSetup), twice as large (the double view every drawing opens in), or a
// zoom window; PlanZoom 0, 2, or 1 after a zoom window that reached the whole area.

#include "common/canvas/canvas_geometry.h"

namespace frame {

struct FrameProgram;

// The whole view; neither clears nor draws.
void CanvasSetup(FrameProgram& P);
// The double view, scrolled to the centre; neither clears nor draws.
void PlanCanvasDoubleView(FrameProgram& P);
// Places the canvas right of the palette column, opens it in the double view and shows it;
// neither clears nor draws.
void ShowPlanCanvas(FrameProgram& P);
// The zoom window between (ClickX(1), ClickY(1)) and the cursor: the view set, the drawing
// redrawn, the tool from before the zoom given back.
void ZoomWindow(FrameProgram& P);

// The scale a zoom selection turns into on the structural canvas: the corners ordered but not
// squared, a tall selection's left edge snapped a cell further left than RalvikPlan's, no
// minimum height for a tall window.
common::ZoomWindowResult StructuralZoomWindowRect(float x1, float y1, float x2, float y2,
                                                  double scaleLeft, double scaleTop,
                                                  double pictureWidth, double pictureHeight);

}  // namespace frame
