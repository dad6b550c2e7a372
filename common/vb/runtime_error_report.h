#pragma once
// The one place where the programs tell the user about a failure of the run-time services and
// ask how to go on. Both programs carry it; the only difference is the main window that it
// enables again afterwards, which the caller gives.

#include <QString>
#include <cstdint>

#include "platform/ui.h"

class QWidget;

namespace common {

// Answers of the report.
enum : int16_t { kLeaveProcedure = 0, kRetryStatement = 1, kGoOnWithNext = 2 };

struct ErrorReportRow {
  QString message;
  platform::MsgButtons buttons;
  platform::MsgIcon icon;
  int defaultButton;
  bool showsCode;  // the text ends with the error-code line
};

// The row of the message table for an error number (empty message for unknown numbers).
ErrorReportRow ErrorReportRowFor(int32_t number);

// Beeps, shows the box titled "エラー確認", maps the button to the answer, turns an hourglass
// pointer into the arrow with hourglass and enables mainWindow (when given).
// Numbers that do not fit in 16 bits are shown as they are, in the row of unknown numbers.
int16_t ReportRuntimeError(platform::Ui& ui, int32_t number, QWidget* mainWindow);

}  // namespace common
