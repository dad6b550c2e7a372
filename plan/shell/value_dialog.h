#pragma once
// What the text and dimension dialogs share (common/value_dialog.h), and the plan program's
// error report for their events.

#include "common/value_dialog.h"

namespace plan {

struct PlanProgram;

using common::ValueDialog;

common::ErrorReporter DialogReporter(PlanProgram& P);

}  // namespace plan
