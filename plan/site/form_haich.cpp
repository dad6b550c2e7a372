#include "plan/site/form_haich.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormHaich::FormHaich(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("配置図作成"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13}, nullptr}) {}

}  // namespace plan
