/*
 * Turns a run-time error number into a message box and the user's button into an answer code.
 * ErrorReportRowFor picks the wording, buttons and icon; ReportRuntimeError shows them, then
 * restores the pointer and main window before it returns.
 */
#include "common/vb/runtime_error_report.h"

#include <QWidget>

#include "common/vb/vb_numeric.h"

namespace common {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using platform::Pointer;

ErrorReportRow ErrorReportRowFor(int32_t n) {
  const auto okRow = [](const char* text) {
    return ErrorReportRow{QString::fromUtf8(text), MsgButtons::OK, MsgIcon::Critical, 1, true};
  };
  // Only these rows offer Ignore, so only they can lead to kGoOnWithNext. Default button 2 is
  // Retry.
  const auto threeRow = [](const char* text) {
    return ErrorReportRow{QString::fromUtf8(text), MsgButtons::AbortRetryIgnore,
                          MsgIcon::Exclamation, 2, false};
  };
  const auto retryRow = [](const char* text) {
    return ErrorReportRow{QString::fromUtf8(text), MsgButtons::RetryCancel, MsgIcon::Exclamation,
                          1, false};
  };
  switch (n) {
    case 6:
    case 11:
      return okRow("データに間違いがあります。データの内容を確認して下さい。");
    case 7:
    case 14:
    case 28:
    case 322:
    case 735:
    case 31001:
      return okRow("メモリまたはテンポラリ領域が不足しています｡");
    case 52:
      return okRow("ファイル名に誤りがあります。確認して下さい。");
    case 53:
      return okRow("ファイルまたはプログラムが見つかりません。");
    case 57:
      return threeRow("デバイス I/O エラーです。");
    case 61:
      return retryRow("ディスクの空き容量が不足しています｡");
    case 62:
      return okRow("ファイルにこれ以上データがありません｡");
    case 68:
    case 71:
      return retryRow("ディスク・デバイスが準備されていません｡");
    case 70:
      return retryRow("書き込みできません｡");
    case 76:
      return okRow("指定されたパスが存在しないか、不正です。");
    case 31036:
      return threeRow("ファイルへの書き込み中にエラーが発生しました｡");
    case 31037:
      return threeRow("ファイルの読み込み中にエラーが発生しました｡");
    // An unlisted number still gets a box: the message is empty, but okRow sets showsCode, so the
    // code line appears.
    default:
      return okRow("");
  }
}

int16_t ReportRuntimeError(platform::Ui& ui, int32_t number, QWidget* mainWindow) {
  const ErrorReportRow row = ErrorReportRowFor(number);
  ui.Beep();
  QString text = row.message + "\r\n";
  // The cast picks the integer overload of Str; a plain int32_t would be ambiguous between int64_t
  // and double.
  if (row.showsCode) text += QString::fromUtf8("エラーコード = ") + Str(static_cast<int64_t>(number));
  const MsgResult pressed =
      ui.MsgBox(text, row.buttons, row.icon, row.defaultButton, QString::fromUtf8("エラー確認"));
  // Leaving is the starting value, so OK, Abort and Cancel need no case of their own.
  int16_t answer = kLeaveProcedure;
  if (pressed == MsgResult::Retry) answer = kRetryStatement;
  else if (pressed == MsgResult::Ignore) answer = kGoOnWithNext;
  if (ui.MousePointer() == Pointer::Hourglass) ui.SetMousePointer(Pointer::ArrowHourglass);
  if (mainWindow) mainWindow->setEnabled(true);
  return answer;
}

}  // namespace common
