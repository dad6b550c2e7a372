#pragma once
// The tool palette of the site plan (mode 11): the window and its place in the menu protocol. The
// mode's tools come with the mode.

#include "plan/shell/palette_form.h"

namespace plan {

class FormSikic : public PaletteForm {
  Q_OBJECT
 public:
  FormSikic(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
