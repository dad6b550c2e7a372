#pragma once
// The tool palette of the room allocation (mode 1): the window and its place in the menu protocol.
// The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormHeya : public PaletteForm {
  Q_OBJECT
 public:
  FormHeya(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
