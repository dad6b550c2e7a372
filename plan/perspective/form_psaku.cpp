#include "plan/perspective/form_psaku.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormPsaku::FormPsaku(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("パース修正"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13}, nullptr}) {}

}  // namespace plan
