#pragma once
// The Ui of the running program: message boxes are QMessageBoxes, the beep is the desktop's,
// the mouse pointer is an application override cursor, and modal forms run in their own event
// loop.

#include <QCursor>
#include <QMessageBox>
#include <memory>

#include "platform/ui.h"

namespace platform {

class QtUi : public Ui {
 public:
  QtUi() = default;
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, int defaultButton,
                   const QString& title) override;
  void Beep() override;
  Pointer MousePointer() const override { return pointer_; }
  void SetMousePointer(Pointer p) override;
  void DoEvents() override;
  void ShowModal(QWidget& form) override;
  QString AskSaveFile(const QString& title, const QString& initDir, const QString& fileName,
                      const QString& filter) override;
  bool ChoosePrinter(QString& printerName, const QString& printFile) override;
  bool SystemHasPrinter() const override;

  // The picture Pointer::Own shows (an arrow until one is given).
  void SetOwnPointer(const QCursor& cursor) { own_ = cursor; }

 private:
  Pointer pointer_ = Pointer::Default;
  bool overriding_ = false;
  QCursor own_{Qt::ArrowCursor};
};

// The message box MsgBox shows, built but not shown: the set's buttons with Japanese captions,
// the default button (1..3 in the order the set lists them; outside the set, the first), the
// icon, the title (the application's name when empty) and application modality. Escape and the
// window's close button answer Cancel where the set has it, OK for a lone OK, and nothing for
// Yes/No and Abort/Retry/Ignore, which must be answered with a button.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& prompt, MsgButtons buttons,
                                            MsgIcon icon, int defaultButton,
                                            const QString& title, QWidget* parent = nullptr);

// The buttons of a set, in the order the set lists them.
QList<QMessageBox::StandardButton> ButtonsOf(MsgButtons buttons);

// What the system calls the button that answered a box (Cancel for none).
MsgResult ResultOf(QMessageBox::StandardButton button);

}  // namespace platform
