// Until the registered patterns have their picker, choosing one leaves the choice as it is.
#include "plan/development/form_ritu.h"

namespace plan {

void PickEditorPattern(PlanProgram& P) {}

}  // namespace plan
