#include "plan/rooms/form_heya.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormHeya::FormHeya(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("部屋割付設定"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu20}) {}

}  // namespace plan
