#pragma once
// The roof-framing plan (DrawingMode 4) as the structural shell calls it.

namespace frame {

struct FrameProgram;

// Opens the roof-framing plan of the current project on floor 1: canvas, palette ForkKoya,
// the load.
void RoofFramingStart(FrameProgram& P);
void RoofFramingPrompt(FrameProgram& P);
// Carries out CurrentTool on the members of CurrentFloor (18 the quantity list, 19 save).
void RoofFramingCommand(FrameProgram& P);
// Draws the roof-framing plan of CurrentFloor; the caller clears the canvas first.
void RoofFramingRedraw(FrameProgram& P);
// Draws the roof lines of CurrentFloor over the canvas without clearing it.
void DrawRoofOutline(FrameProgram& P);

}  // namespace frame
