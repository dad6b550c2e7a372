// Placeholders until the fitting-pattern picker and the fitting list come: the picker closes at
// once, as if cancelled, and the list shows nothing.
#include "plan/input/fitting_pickers.h"

namespace plan {

void ShowFittingPatternPicker(PlanProgram& P) {}
void ShowFittingList(PlanProgram& P) {}

}  // namespace plan
