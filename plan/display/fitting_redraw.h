#pragma once
// The redraw of the fitting-setting mode (DrawingMode 2): rooms and structure in fixed colours,
// every fitting in the colour of its setting state with its running number, and the lines of
// kind 6. Only DrawPlanFloor calls it, after the canvas has been cleared.

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

void FittingRedraw(PlanProgram& P, platform::Surface& canvas);

}  // namespace plan
