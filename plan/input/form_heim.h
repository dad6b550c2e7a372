#pragma once
// The tool palette of the plan drawing input (mode 0): the window and its place in the menu
// protocol. The mode's tools come with the mode.
#include <array>

class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

class FormHeim : public PaletteForm {
  Q_OBJECT
 public:
  FormHeim(PlanProgram& P, QWidget* parent = nullptr);

  // Option1(0) "下書線": the draft tool.
  std::array<QRadioButton*, 1> Option1{};
  void Option1_Click(int index);
};

}  // namespace plan
