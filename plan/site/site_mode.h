#pragma once
// The site plan (DrawingMode 11).

namespace plan {

struct PlanProgram;

// Called after the palette and the cleared plan canvas are shown: loads the plan and the site
// plan and draws it. A start left after a reported error ends the site plan at once.
void SiteStart(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void SitePrompt(PlanProgram& P);
// The command of mode 11: the section of CurrentTool once. A call that arrives while a site
// command is still running (waiting in a dialog) is ignored.
void SiteCommand(PlanProgram& P);
// The save's preparation (CurrentTool 16): LineList, LineCount and the header values in
// Entities2D(1, 1-5, 1-5) from the site tables. False when it was left after a reported error;
// nothing is to be written then, and the site tables are as they were.
bool SitePrepareSave(PlanProgram& P);
// Clears the canvas with its grid and draws the site plan.
void SiteRedraw(PlanProgram& P);

}  // namespace plan
