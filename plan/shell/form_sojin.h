#pragma once
// The dimension dialog: up to five digits, in mm.

#include "plan/shell/value_dialog.h"

class QLabel;

namespace plan {

class FormSojin : public ValueDialog {
  Q_OBJECT
 public:
  explicit FormSojin(PlanProgram& P, QWidget* parent = nullptr);
  void Form_Load();

  QLabel* Label1 = nullptr;  // "寸法"
  QLabel* Label2 = nullptr;  // "mm"

 protected:
  // Digits and backspace.
  bool Accepts(int keyAscii) const override {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8;
  }
};

}  // namespace plan
