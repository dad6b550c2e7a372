#pragma once
// The roof-plan mode (DrawingMode 4): its work tables, prompt and command.

namespace plan {

struct PlanProgram;

// Prepares the roof work tables; called once the roof palette is shown and the plan drawn.
void InitRoofWork(PlanProgram& P);
// Writes the prompt for CurrentTool, ToolPhase and ClickStep into the prompt line.
void RoofPrompt(PlanProgram& P);
// Carries out the roof tool of CurrentTool on the collected points.
void RoofCommand(PlanProgram& P);

}  // namespace plan
