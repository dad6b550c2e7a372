#include "plan/rooms/form_kigo.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormKigo::FormKigo(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("記号入力"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu23}) {}

}  // namespace plan
