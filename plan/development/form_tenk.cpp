/*
 * Sets up the palette window for creating a development view: the constructor hands title and
 * menus to PaletteForm, and loading then colours the background grey.
 */
#include "plan/development/form_tenk.h"

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

FormTenk::FormTenk(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("展開図新規作成"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu13, &MDIHForm::Vmenu2, &MDIHForm::Vmenu3}, nullptr}) {}

void FormTenk::Form_Load() {
  PaletteForm::Form_Load();
  SetBack(this, QColor(222, 222, 222));
}

}  // namespace plan
