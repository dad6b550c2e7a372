#include "plan/site/form_sikic.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormSikic::FormSikic(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("敷地図作成"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13}, nullptr}) {}

}  // namespace plan
