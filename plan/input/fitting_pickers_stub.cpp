// Placeholder until the fitting list comes: the list shows nothing.
#include "plan/input/fitting_pickers.h"

namespace plan {

void ShowFittingList(PlanProgram& P) {}

}  // namespace plan
