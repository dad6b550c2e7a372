#pragma once
// The tool palette of the bird's-eye view and interior perspective (modes 8 and 9): the window and
// its place in the menu protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormTnew : public PaletteForm {
  Q_OBJECT
 public:
  FormTnew(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
