#pragma once
// The tool palette of the symbol input (mode 3): the window and its place in the menu protocol. The
// mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormKigo : public PaletteForm {
  Q_OBJECT
 public:
  FormKigo(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
