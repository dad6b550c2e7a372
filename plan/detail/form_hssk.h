#pragma once
// The tool palette of the detailed plan (modes 20 and 21): the window and its place in the menu
// protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormHSsk : public PaletteForm {
  Q_OBJECT
 public:
  FormHSsk(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
