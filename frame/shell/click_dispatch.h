#pragma once
// Where the structural canvas meets the six drawings: the command, prompt and redraw routines
// of DrawingMode 1-6 (foundation, sill, column, roof framing, electrical, plumbing); any other
// mode has none.

namespace frame {

struct FrameProgram;

// The command routine of DrawingMode for a completed click pattern.
void ClickDispatch(FrameProgram& P);
// The prompt routine of DrawingMode, writing the message line.
void StructuralPrompt(FrameProgram& P);
// The redraw routine of DrawingMode; the grid alone in any other mode.
void StructuralRedraw(FrameProgram& P);
// Copy pen, the canvas cleared with its grid, then StructuralRedraw: what every view change
// and "再表示" draws.
void ClearAndRedraw(FrameProgram& P);

}  // namespace frame
