#pragma once
// The symbol mode (DrawingMode 3): its prompt and command.

namespace plan {

struct PlanProgram;

// Writes the prompt for CurrentTool and ClickStep into the prompt line.
void SymbolPrompt(PlanProgram& P);
// Carries out the annotation tool of CurrentTool on the collected points of CurrentFloor.
void SymbolCommand(PlanProgram& P);

}  // namespace plan
