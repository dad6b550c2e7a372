#pragma once
// The fitting-setting mode (DrawingMode 2): its prompt and command.

namespace plan {

struct PlanProgram;

// Writes the prompt for the fitting tool of CurrentTool into the main window's prompt line.
void FittingPrompt(PlanProgram& P);

// Applies the fitting tool of CurrentTool to the opening under the clicked point.
void FittingCommand(PlanProgram& P);

}  // namespace plan
