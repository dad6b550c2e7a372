#pragma once
// The redraw of the fitting-setting mode (DrawingMode 2): rooms and structure in fixed colours,
// every fitting in the colour of its setting state with its running number, and the lines of
// kind 6. Only DrawPlanFloor calls it, after the canvas has been cleared.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Rooms, then the elements of CurrentFloor (walls QB 1, columns QB 6, half and section columns
// QB 9, fittings in their state colour, each fitting followed by its number 1, 2, 3 ... in row
// order), then the lines of kind 6 in QB 3. ClickStep is the loop index and is left 0.
void FittingRedraw(PlanProgram& P, platform::Surface& canvas);

// The colour that shows how a fitting is set, from its field 7 (the fitting height): above 1
// QB 12 (set), below 0 QB 9 (interior fitting), 0 or 1 QB 0 (not set).
int16_t FittingStateColour(int16_t field7);

// Draws element ClickStep of CurrentFloor with its symbol drawer in `colour` (both colours of
// the swing and folding doors) when its kind (field 5 mod 100) is a fitting kind: 2, 4, 5, 6, 7
// or 11; any other kind draws nothing. The ends are the stored tenths / 10 rounded half to even
// (left in ItemX1 ... ItemY2 as the element dispatcher leaves them); h is the half wall
// thickness. Draws in the canvas's current draw mode; changes no table.
void DrawFittingSymbol(PlanProgram& P, platform::Surface& canvas, double h, int16_t colour);

}  // namespace plan
