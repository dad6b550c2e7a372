#pragma once
// The electrical (DrawingMode 5) and plumbing (DrawingMode 6) plans as the structural shell
// calls them.

namespace frame {

struct FrameProgram;

// Open the plan of the current project on floor 1: canvas, palette ForkDenki or ForkHaisui,
// the load, the floor drawn.
void ElectricalStart(FrameProgram& P);
void PlumbingStart(FrameProgram& P);
void ElectricalPrompt(FrameProgram& P);
void PlumbingPrompt(FrameProgram& P);
// Carry out CurrentTool on the items of CurrentFloor (18 the quantity list, 19 save).
void ElectricalCommand(FrameProgram& P);
void PlumbingCommand(FrameProgram& P);
// Clear the canvas and draw the plan underlay and the items of CurrentFloor.
void ElectricalRedraw(FrameProgram& P);
void PlumbingRedraw(FrameProgram& P);

}  // namespace frame
