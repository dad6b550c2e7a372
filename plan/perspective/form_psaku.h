#pragma once
// The tool palette of the perspective editing (mode 10): the window and its place in the menu
// protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormPsaku : public PaletteForm {
  Q_OBJECT
 public:
  FormPsaku(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
