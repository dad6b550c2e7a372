#include "plan/development/form_tenk.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormTenk::FormTenk(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("展開図作成"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu13, &MDIHForm::Vmenu2, &MDIHForm::Vmenu3}, nullptr}) {}

}  // namespace plan
