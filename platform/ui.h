#pragma once
// The user-interface services the system asks of its platform: message boxes, the beep, the
// mouse pointer, processing pending events and showing a form modally. The program talks to
// one Ui; the Qt one shows real boxes, the scripted one (tests) answers from a queue.

#include <QString>

class QWidget;

namespace platform {

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The values the system's message boxes answer with.
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
enum class Pointer { Default, Arrow, Hourglass, ArrowHourglass, Cross, Own };

class Ui {
 public:
  virtual ~Ui() = default;
  // defaultButton: 1 = first, 2 = second, 3 = third button of the set.
  virtual MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                           int defaultButton, const QString& title) = 0;
  virtual void Beep() = 0;
  // The screen's mouse pointer (the one that shows over every window of the program).
  virtual Pointer MousePointer() const = 0;
  virtual void SetMousePointer(Pointer p) = 0;
  virtual void DoEvents() = 0;
  // Shows the form application-modal and returns when it has been closed or hidden.
  virtual void ShowModal(QWidget& form) = 0;
  // The save dialog (platform/common_dialog.h): the chosen path, or an empty text for Cancel.
  // `filter` is "description|pattern"; replacing an existing file is asked first. A Ui that
  // shows no dialogs cancels.
  virtual QString AskSaveFile(const QString& title, const QString& initDir,
                              const QString& fileName, const QString& filter);
  // The printer dialog: true with `printerName` set to the confirmed printer; false for
  // Cancel. `printFile` is the file printing to a file proposes. A Ui that shows no dialogs
  // cancels.
  virtual bool ChoosePrinter(QString& printerName, const QString& printFile);
  // Whether the system has a default printer that a print with no printer chosen goes to. A
  // Ui that shows no dialogs says it has.
  virtual bool SystemHasPrinter() const;
};

}  // namespace platform
