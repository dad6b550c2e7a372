#include "plan/input/form_tategu.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormTategu::FormTategu(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("建具設定"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu22}) {}

}  // namespace plan
