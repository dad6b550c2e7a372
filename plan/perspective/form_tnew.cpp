#include "plan/perspective/form_tnew.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormTnew::FormTnew(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("鳥瞰図・内観パース"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu13, &MDIHForm::Vmenu2, &MDIHForm::Vmenu3}, nullptr}) {}

// Until the palette has its sliders the views read their start positions.
int FormTnew::SliderValue(int index) const { return index == 0 ? 50 : 75; }

}  // namespace plan
