#pragma once
// The layout plan (DrawingMode 12).

namespace plan {

struct PlanProgram;

// Called after the palette and the cleared plan canvas are shown: loads or builds the layout
// plan and draws it.
void LayoutStart(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void LayoutPrompt(PlanProgram& P);
// The command of mode 12 on face 1 of Entities2D.
void LayoutCommand(PlanProgram& P);
// Clears the canvas with its grid and draws face 1 of Entities2D.
void LayoutRedraw(PlanProgram& P);

}  // namespace plan
