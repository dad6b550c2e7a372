#pragma once
// The tool palette of the layout plan (mode 12): the window and its place in the menu protocol. The
// mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormHaich : public PaletteForm {
  Q_OBJECT
 public:
  FormHaich(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
