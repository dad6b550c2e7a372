/*
 * Ties the shared value dialog to the plan program's DialogValue, Ui and error report.
 */
#include "plan/shell/value_dialog.h"

#include "plan/shell/program.h"

namespace plan {

common::ErrorReporter DialogReporter(PlanProgram& P) {
  return [&P](int32_t number) { return P.Report(number); };
}

// The base is built before the member P, so its arguments come from the parameter.
ValueDialog::ValueDialog(PlanProgram& program, QWidget* parent, int widthTwips, int heightTwips)
    : common::ValueDialog(program.DialogValue, DialogReporter(program), program.ui, parent,
                          widthTwips, heightTwips),
      P(program) {}

}  // namespace plan
