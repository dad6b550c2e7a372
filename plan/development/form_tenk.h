#pragma once
// The tool palette of the room pick of the development views (mode 6): the window and its place in
// the menu protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormTenk : public PaletteForm {
  Q_OBJECT
 public:
  FormTenk(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
