/*
 * Binds the shared dimension dialog to this program's DialogValue, reporter and ui.
 */
#include "plan/shell/form_sojin.h"

#include "plan/shell/program.h"

namespace plan {

FormSojin::FormSojin(PlanProgram& P, QWidget* parent)
    : common::DimensionDialogForm(P.DialogValue, DialogReporter(P), P.ui, parent) {}

}  // namespace plan
