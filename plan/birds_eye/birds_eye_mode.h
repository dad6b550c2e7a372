#pragma once
// The bird's-eye view (DrawingMode 8).

namespace plan {

struct PlanProgram;

// Sets up a new bird's-eye view: loads the plan, shows its palette and canvases.
void BirdsEyeNew(PlanProgram& P);
// The main and command routine of mode 8, by CurrentTool: 0 project the model afresh, 1 draw
// again, 8 abandon (line picture emptied, windows closed with QuitConfirmed 1, DrawingCode 0).
void BirdsEyeView(PlanProgram& P);
// Rebuilds the bird's-eye model of CurrentFloor from the plan tables.
void BirdsEyeModelBuild(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void BirdsEyePrompt(PlanProgram& P);

}  // namespace plan
