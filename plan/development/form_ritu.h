#pragma once
// The tool palette of the elevation and development-view editor (modes 5 and 6): the window and its
// place in the menu protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormRitu : public PaletteForm {
  Q_OBJECT
 public:
  FormRitu(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
