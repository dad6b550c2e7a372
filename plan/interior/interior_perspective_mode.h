#pragma once
// The interior perspective (DrawingMode 9).

namespace plan {

struct PlanProgram;

// Sets up a new interior perspective, with the plan canvas shown for picking the viewpoint.
void InteriorPerspectiveNew(PlanProgram& P);
// The main and command routine of mode 9, by CurrentTool: 0 set up and draw, 1 draw again,
// 8 abandon (work tables emptied, DrawingCode 0, DrawingMode 99, QuitConfirmed 1, windows
// closed).
void InteriorPerspectiveView(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void InteriorPerspectivePrompt(PlanProgram& P);

}  // namespace plan
