#pragma once
// The sill plan (DrawingMode 2) as the structural shell calls it.

namespace frame {

struct FrameProgram;

// Opens the sill plan of the current project: canvas, palette ForkDodai, the load.
void SillStart(FrameProgram& P);
void SillPrompt(FrameProgram& P);
// Carries out CurrentTool (18 the quantity list, 19 save).
void SillCommand(FrameProgram& P);
// Draws the stored elements; does not clear the canvas.
void SillRedraw(FrameProgram& P);

}  // namespace frame
