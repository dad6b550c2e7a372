#pragma once
// Where the plan-input palette meets the picker of registered plan symbols.

namespace plan {

struct PlanProgram;

// Shows the plan-symbol picker modal over the palette, starting from the palette's current
// choice (FormHeim.Label6). A chosen symbol and rotation are written into FormHeim.Label6 and
// Label7; cancelling leaves them as they were. The palette reacts to the choice itself.
void ShowPlanSymbolPicker(PlanProgram& P);

}  // namespace plan
