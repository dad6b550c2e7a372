#pragma once
// The tool palette of the roof plan (mode 4): the window and its place in the menu protocol. The
// mode's tools come with the mode.
#include <array>

class QLabel;
class QLineEdit;

#include "plan/shell/palette_form.h"

namespace plan {

class FormYane : public PaletteForm {
  Q_OBJECT
 public:
  FormYane(PlanProgram& P, QWidget* parent = nullptr);

  // Text1(0) and Text1(3), at the same place under "桁高": the girder height of the floor.
  std::array<QLineEdit*, 4> Text1{};
  QLabel* GirderCaption = nullptr;
};

}  // namespace plan
