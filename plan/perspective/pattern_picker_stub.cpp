// Placeholder until the pattern picker comes: it closes at once, as if cancelled.
#include "plan/perspective/pattern_picker.h"

namespace plan {

void ShowPatternPicker(PlanProgram& P) {}

}  // namespace plan
