#include "plan/development/form_ritu.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormRitu::FormRitu(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("立面図・展開図修正"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13, &MDIHForm::Vmenu4,
                                &MDIHForm::Vmenu5},
                               nullptr}) {}

}  // namespace plan
