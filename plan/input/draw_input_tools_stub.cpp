// Placeholder until the plan-symbol picker comes.
#include "plan/input/symbol_picker.h"

namespace plan {

// No picker yet: it closes at once, as if cancelled.
void ShowPlanSymbolPicker(PlanProgram&) {}

}  // namespace plan
