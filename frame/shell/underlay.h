#pragma once
// What the view menus draw over the canvas without changing a table: the plan underlay and
// the column overlays.

namespace frame {

struct FrameProgram;

// Draws the plan of CurrentFloor over the canvas.
void UnderlayRedraw(FrameProgram& P);
// Marks the columns of the floor above, of the current floor and of the floor below.
void UpperColumnOverlay(FrameProgram& P);
void ColumnOverlay(FrameProgram& P);
void LowerColumnOverlay(FrameProgram& P);

}  // namespace frame
