#pragma once
// The text dialog: one line of text, any characters.

#include "plan/shell/value_dialog.h"

class QLabel;

namespace plan {

class FormMojin : public ValueDialog {
  Q_OBJECT
 public:
  explicit FormMojin(PlanProgram& P, QWidget* parent = nullptr);
  void Form_Load();

  QLabel* Label1 = nullptr;  // "文字を入力して下さい。"

 protected:
  bool Accepts(int keyAscii) const override { return true; }
};

}  // namespace plan
