#pragma once
// The tool palette of the bird's-eye view and interior perspective (modes 8 and 9): the window and
// its place in the menu protocol. The mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormTnew : public PaletteForm {
  Q_OBJECT
 public:
  FormTnew(PlanProgram& P, QWidget* parent = nullptr);
  // The position of slider 0 (magnification, 1-100) or 1 (eye height, 50-100).
  int SliderValue(int index) const;
};

}  // namespace plan
