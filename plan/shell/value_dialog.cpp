#include "plan/shell/value_dialog.h"

#include "plan/shell/program.h"

namespace plan {

common::ErrorReporter DialogReporter(PlanProgram& P) {
  return [&P](int32_t number) { return P.Report(number); };
}

}  // namespace plan
