#pragma once
// The column plan (DrawingMode 3) as the structural shell calls it.

namespace frame {

struct FrameProgram;

// Opens the column plan of the current project on floor 1: canvas, palette ForkHasir, load.
void ColumnStart(FrameProgram& P);
void ColumnPrompt(FrameProgram& P);
// Carries out CurrentTool on the columns of CurrentFloor (18 the quantity list).
void ColumnCommand(FrameProgram& P);
// Draws the column plan of CurrentFloor; the caller clears the canvas first.
void ColumnRedraw(FrameProgram& P);

}  // namespace frame
