#pragma once
// What the text and dimension dialogs share (common/forms/value_dialog.h): the plan program's
// dialogs answer into its DialogValue and report through its error report.

#include "common/forms/value_dialog.h"

namespace plan {

struct PlanProgram;

// The plan program's error report for its dialogs' events.
common::ErrorReporter DialogReporter(PlanProgram& P);

// A value dialog of the plan program, for dialogs of its own layout.
class ValueDialog : public common::ValueDialog {
  Q_OBJECT

 protected:
  ValueDialog(PlanProgram& P, QWidget* parent, int widthTwips, int heightTwips);

  PlanProgram& P;
};

}  // namespace plan
