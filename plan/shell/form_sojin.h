#pragma once
// The dimension dialog: up to five digits, in mm (common/forms/value_dialog.h).

#include "plan/shell/value_dialog.h"

namespace plan {

class FormSojin : public common::DimensionDialogForm {
  Q_OBJECT
 public:
  explicit FormSojin(PlanProgram& P, QWidget* parent = nullptr);
};

}  // namespace plan
