#pragma once
// The room-allocation mode (DrawingMode 1): its prompt and command.

namespace plan {

struct PlanProgram;

// Writes the prompt for CurrentTool, ToolPhase and ClickStep into the prompt line.
void RoomPrompt(PlanProgram& P);
// Carries out the room tool of CurrentTool on the collected points of CurrentFloor.
void RoomCommand(PlanProgram& P);

}  // namespace plan
