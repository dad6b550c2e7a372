#pragma once
// The foundation plan (DrawingMode 1) as the structural shell calls it: its start, its prompt
// and command routines for the canvas, and its redraw.

namespace frame {

struct FrameProgram;

// Opens the foundation plan of the current project: canvas, palette ForkKiso, the load.
void FoundationStart(FrameProgram& P);
// Writes the prompt of CurrentTool and ClickStep into the message line.
void FoundationPrompt(FrameProgram& P);
// Carries out CurrentTool on the clicked points (18 the quantity list, 19 save).
void FoundationCommand(FrameProgram& P);
// Draws every stored element; does not clear the canvas.
void FoundationRedraw(FrameProgram& P);

}  // namespace frame
