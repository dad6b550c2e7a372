#pragma once
// The tool palette of the exterior perspective (mode 7): the window and its place in the menu
// protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormGnew : public PaletteForm {
  Q_OBJECT
 public:
  FormGnew(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
