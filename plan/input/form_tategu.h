#pragma once
// The tool palette of the fitting setting (mode 2): the window and its place in the menu protocol.
// The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormTategu : public PaletteForm {
  Q_OBJECT
 public:
  FormTategu(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
