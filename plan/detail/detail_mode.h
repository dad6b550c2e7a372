#pragma once
// The detailed plan: plan detail (DrawingMode 20) and section detail (DrawingMode 21).

namespace plan {

struct PlanProgram;

// Called with DrawingMode 20 (or 21): opens the stored detailed plan in the editor or
// generates a new one from the plan first.
void DetailStart(PlanProgram& P);
// The editor's prompt for CurrentTool and ClickStep.
void DetailPrompt(PlanProgram& P);
// The editor's command on the detail drawing in Entities2D.
void DetailCommand(PlanProgram& P);
// Clears the canvas with its grid and draws floor CurrentFloor of Entities2D.
void DetailRedraw(PlanProgram& P);

}  // namespace plan
