#pragma once
// The stand-in palette "展開図新規作成" of the room pick of the development views (mode 6): a
// grey borderless window without controls that takes part in the menu protocol and lets the
// floor moves through, so that a room can be picked on any floor.

#include "plan/shell/palette_form.h"

namespace plan {

class FormTenk : public PaletteForm {
  Q_OBJECT
 public:
  FormTenk(PlanProgram& P, QWidget* parent = nullptr);
  void Form_Load();
};

}  // namespace plan
