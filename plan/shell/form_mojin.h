#pragma once
// The text dialog: one line of text, any characters (common/forms/value_dialog.h).

#include "plan/shell/value_dialog.h"

namespace plan {

class FormMojin : public common::TextDialogForm {
  Q_OBJECT
 public:
  explicit FormMojin(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
