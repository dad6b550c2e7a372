#pragma once
// The dimension dialog with the caller's caption, prompt, name of the value and unit: up to
// eight characters of digits, minus sign and decimal point.

#include "plan/shell/value_dialog.h"

class QLabel;

namespace plan {

// The most characters FormSuin's value takes.
constexpr int kSuinLength = 8;

class FormSuin : public ValueDialog {
  Q_OBJECT
 public:
  explicit FormSuin(PlanProgram& P, QWidget* parent = nullptr);
  void Form_Load();

  QLabel* Label1 = nullptr;  // name of the value
  QLabel* Label2 = nullptr;  // unit
  QLabel* Label3 = nullptr;  // prompt

 protected:
  bool Accepts(int keyAscii) const override {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '.' ||
           keyAscii == 8;
  }
};

}  // namespace plan
