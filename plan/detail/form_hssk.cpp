#include "plan/detail/form_hssk.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormHSsk::FormHSsk(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("詳細図作成"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13, &MDIHForm::Vmenu2,
                                &MDIHForm::Vmenu3},
                               nullptr}) {}

}  // namespace plan
