#include "plan/perspective/form_gnew.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormGnew::FormGnew(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("外観パース"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu13}, nullptr}) {}

}  // namespace plan
