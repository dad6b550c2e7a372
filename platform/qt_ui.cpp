/*
 * Carries out the program's message boxes, mouse pointer, modal forms and file and printer dialogs
 * with Qt widgets. A message box is built by MakeMessageBox from small mapping functions, run by
 * MsgBox, and its clicked button is turned back into a MsgResult. The pointer calls share one
 * override cursor, tracked by overriding_ and taken off again by the destructor. Forms that are
 * not a QDialog get a nested event loop, which HideWatcher ends.
 */
#include "platform/qt_ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace platform {

namespace {

// A box whose set has no cancelling button must be answered with one of its buttons: Escape
// and the window's close button do nothing then.
class SystemMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // MakeMessageBox clears this when EscapeOf finds no button for the set; while it is true, both
  // handlers below leave everything to QMessageBox.
  bool escapeAllowed = true;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!escapeAllowed && e->matches(QKeySequence::Cancel)) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (!escapeAllowed) {
      // An ignored close event leaves the box open, so exec goes on waiting for a button.
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }
};

// Replaces Qt's own button texts. The letter after & is the button's shortcut, so 再試行(&R) answers
// to Alt+R; OK and キャンセル have none.
QString Caption(QMessageBox::StandardButton b) {
  switch (b) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("キャンセル");
    case QMessageBox::Abort: return QStringLiteral("中止(&A)");
    case QMessageBox::Retry: return QStringLiteral("再試行(&R)");
    case QMessageBox::Ignore: return QStringLiteral("無視(&I)");
    case QMessageBox::Yes: return QStringLiteral("はい(&Y)");
    case QMessageBox::No: return QStringLiteral("いいえ(&N)");
    default: return QString();
  }
}

QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The button Escape answers with, or NoButton when the box must be answered with a button.
QMessageBox::StandardButton EscapeOf(MsgButtons buttons) {
  // A box with OK alone counts Escape as OK. The two sets that break out of the switch have no
  // answer that means cancelling.
  switch (buttons) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
    case MsgButtons::YesNo: break;
  }
  return QMessageBox::NoButton;
}

// SetMousePointer deals with Default and Own before it calls this, so their cases only complete
// the switch.
Qt::CursorShape ShapeOf(Pointer p) {
  switch (p) {
    case Pointer::Hourglass: return Qt::WaitCursor;
    case Pointer::ArrowHourglass: return Qt::BusyCursor;
    case Pointer::Cross: return Qt::CrossCursor;
    case Pointer::Arrow:
    case Pointer::Own:
    case Pointer::Default: break;
  }
  return Qt::ArrowCursor;
}

// Ends a modal loop when its form is hidden (not merely minimised) or destroyed.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget& form, QEventLoop& loop) : loop_(loop) {
    form.installEventFilter(this);
    // The form may be deleted while the loop runs; quitting on destroyed keeps ShowModal from
    // waiting for a hide that can no longer come.
    connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A spontaneous event comes from the window system, as when the user minimises the form; a
    // hide made by the program is not spontaneous and ends the loop.
    if (e->type() == QEvent::Hide && !e->spontaneous()) loop_.quit();
    return QObject::eventFilter(watched, e);
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

// The order matters: MakeMessageBox counts defaultButton along this list.
QList<QMessageBox::StandardButton> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {QMessageBox::Ok};
    case MsgButtons::OKCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::AbortRetryIgnore:
      return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case MsgButtons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok};
}

// Cancel itself and every value not listed, NoButton among them, give Cancel.
MsgResult ResultOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Cancel;
  }
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& prompt, MsgButtons buttons,
                                            MsgIcon icon, int defaultButton,
                                            const QString& title, QWidget* parent) {
  auto box = std::make_unique<SystemMessageBox>(parent);
  QString text = prompt;
  // The pairs go first: "a\r\nb" becomes "a\nb" with one break, where replacing the lone \r first
  // would leave two.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
  // Without this Qt guesses the format, and a prompt holding something like <b> could be shown as
  // markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  box->setIcon(IconOf(icon));
  box->setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
  box->setWindowModality(Qt::ApplicationModal);

  const QList<QMessageBox::StandardButton> set = ButtonsOf(buttons);
  QMessageBox::StandardButtons flags;
  for (QMessageBox::StandardButton b : set) flags |= b;
  box->setStandardButtons(flags);
  // The buttons exist only once setStandardButtons has made them, so the captions must be set
  // after it.
  for (QMessageBox::StandardButton b : set) box->button(b)->setText(Caption(b));

  // defaultButton counts from 1: for YesNoCancel, 2 gives index 1, the No button, while 0 or 4
  // falls back to the first button.
  const int index = defaultButton >= 1 && defaultButton <= set.size() ? defaultButton - 1 : 0;
  box->setDefaultButton(set[index]);
  const QMessageBox::StandardButton escape = EscapeOf(buttons);
  // Leaving the escape button unset is not enough for Yes/No, since Qt then picks the No button by
  // its role; the flag is what blocks Escape and closing.
  box->escapeAllowed = escape != QMessageBox::NoButton;
  if (box->escapeAllowed) box->setEscapeButton(escape);
  return box;
}

QtUi::~QtUi() {
  if (overriding_) QGuiApplication::restoreOverrideCursor();
}

MsgResult QtUi::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                       int defaultButton, const QString& title) {
  // A running modal dialog is preferred as parent, so that the box opens above it and not behind
  // it.
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  const auto box = MakeMessageBox(prompt, buttons, icon, defaultButton, title, parent);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  // When no button was recorded as clicked, the escape button's answer stands; with neither, the
  // result is Cancel.
  if (!clicked) clicked = box->escapeButton();
  return clicked ? ResultOf(box->standardButton(clicked)) : MsgResult::Cancel;
}

void QtUi::Beep() { QApplication::beep(); }

// Keeps at most one entry of its own on Qt's stack of override cursors. Hourglass, then Cross,
// then Default is one set, one change and one restore; setting twice would need two restores.
void QtUi::SetMousePointer(Pointer p) {
  pointer_ = p;
  if (p == Pointer::Default) {
    if (overriding_) QGuiApplication::restoreOverrideCursor();
    overriding_ = false;
    return;
  }
  const QCursor cursor = p == Pointer::Own ? own_ : QCursor(ShapeOf(p));
  if (overriding_) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
    overriding_ = true;
  }
}

void QtUi::DoEvents() { QCoreApplication::processEvents(); }

void QtUi::ShowModal(QWidget& form) {
  if (auto* dialog = qobject_cast<QDialog*>(&form)) {
    dialog->exec();
    return;
  }
  // Becomes null if the form is deleted during the loop, so the clean-up below touches only a form
  // that still exists.
  QPointer<QWidget> guard(&form);
  const Qt::WindowModality before = form.windowModality();
  // Only a window can be modal, so an embedded widget is made one first. Changing the flag hides
  // the widget, which is why it comes before the watcher and show.
  if (!form.isWindow()) form.setWindowFlag(Qt::Window, true);
  form.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // Installed before show, and declared after the loop so that it is destroyed before the loop it
  // refers to.
  HideWatcher watcher(form, loop);
  form.show();
  // A quit that comes before exec is lost, so a form that hid itself while being shown must not
  // enter the loop, which would then wait for a second hide.
  if (form.isVisible()) loop.exec(QEventLoop::DialogExec);
  if (guard) {
    guard->removeEventFilter(&watcher);
    // A form shown modally once may later be shown modeless; the modality may only change
    // while it is hidden.
    if (guard->isHidden()) guard->setWindowModality(before);
  }
}

}  // namespace platform

namespace platform {

// Qt's own save dialog; it asks before an existing file is replaced.
QString QtUi::AskSaveFile(const QString& title, const QString& initDir, const QString& fileName,
                          const QString& filter) {
  // The filter is description and pattern in turn: "Text|*.txt|All (*.*)|*.*" becomes "Text
  // (*.txt);;All (*.*)". A last part without a partner is dropped, and an empty filter stays
  // empty.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QString qtFilter;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (!qtFilter.isEmpty()) qtFilter += QStringLiteral(";;");
    // The description shows the pattern already; Qt reads the pattern from its brackets.
    qtFilter += parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + " (" + parts[i + 1] + ")";
  }
  const QString start = fileName.isEmpty() ? initDir : fileName;
  // Cancelling the dialog gives an empty text.
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, qtFilter);
}

}  // namespace platform

namespace platform {

// Qt's printer dialog; printing to a file is remembered as "pdf:" & the file.
bool QtUi::ChoosePrinter(QString& printerName, const QString& printFile) {
  // This printer only carries the choice into the dialog and out again; nothing is printed on it.
  // It is filled before the dialog is made from it.
  QPrinter printer;
  if (printerName.startsWith(QLatin1String("pdf:"))) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printerName.mid(4));
  } else if (!printerName.isEmpty()) {
    printer.setPrinterName(printerName);
  }
  // The dialog names its file after the document, in the home folder; the proposed file
  // stands in its file box instead, the printer chosen before staying chosen.
  if (!printFile.isEmpty()) printer.setDocName(QFileInfo(printFile).completeBaseName());
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  if (!printFile.isEmpty() && !printerName.startsWith(QLatin1String("pdf:"))) {
    // Finds the file box by the object name it has inside Qt's dialog; where there is no such
    // child, the proposal is left to the document name alone.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
      file->setText(QDir::toNativeSeparators(printFile));
    }
  }
  // On cancel the caller's printerName stays as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  // The prefix is what the start of this method and QtPrinter's constructor look for; both cut its
  // 4 characters off to get the path back.
  printerName = printer.outputFormat() == QPrinter::PdfFormat
                    ? QStringLiteral("pdf:") + printer.outputFileName()
                    : printer.printerName();
  return true;
}

// A printer with no name prints on the system's default one; without a default there is none.
bool QtUi::SystemHasPrinter() const { return !QPrinterInfo::defaultPrinterName().isEmpty(); }

}  // namespace platform
