/*
 * Binds the shared text dialog to this program's DialogValue, reporter and ui.
 */
#include "plan/shell/form_mojin.h"

#include "plan/shell/program.h"

namespace plan {

FormMojin::FormMojin(PlanProgram& P, QWidget* parent)
    : common::TextDialogForm(P.DialogValue, DialogReporter(P), P.ui, parent) {}

}  // namespace plan
