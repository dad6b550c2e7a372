#pragma once
// The site plan (DrawingMode 11).

namespace plan {

struct PlanProgram;

// Called after the palette and the cleared plan canvas are shown: loads the plan and the site
// plan and draws it.
void SiteStart(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void SitePrompt(PlanProgram& P);
// The command of mode 11; with CurrentTool 16 it prepares the site tables for saving
// (Entities2D re-shaped to (1, 1-5, 1-5) and filled from the site table).
void SiteCommand(PlanProgram& P);
// Clears the canvas with its grid and draws the site plan.
void SiteRedraw(PlanProgram& P);

}  // namespace plan
