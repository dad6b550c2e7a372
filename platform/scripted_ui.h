#pragma once
// The Ui of tests: it shows nothing. Every message box and beep is recorded; each box is
// answered, and each modal form acted on, from a script the test queues beforehand in the order
// the program will ask:
//
//   ui.Answer(MsgResult::Yes);                                  // the next box answers Yes
//   ui.Answer(MsgResult::OK, "保存しました");                     // ... and must say this
//   ui.Modal<FormX>([](FormX& f) { f.Command1_Click(0); });     // the next modal form
//   ...
//   EXPECT_EQ(ui.boxes()[0].prompt, ...);  EXPECT_EQ(ui.beeps(), 1);
//
// Anything the script did not foresee (a box or form with nothing queued, a box that does not
// say what was expected, an answer that is not one of the box's buttons, a form still shown
// after its action) is reported to the Unexpected handler; tests/support/scripted_ui_fixture.h
// turns that into a test failure.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui.h"

namespace platform {

// One message box as the program asked for it, and what the script answered.
struct BoxCall {
  QString prompt;
  MsgButtons buttons;
  MsgIcon icon;
  int defaultButton;
  QString title;
  MsgResult answer;
};

class ScriptedUi : public Ui {
 public:
  using UnexpectedHandler = std::function<void(const QString& what)>;

  // ---- the script ----
  // The next box is answered with `answer`; with a prompt (and title), the box must show
  // exactly that.
  ScriptedUi& Answer(MsgResult answer);
  ScriptedUi& Answer(MsgResult answer, const QString& prompt);
  ScriptedUi& Answer(MsgResult answer, const QString& prompt, const QString& title);
  // The next modal form is shown and handed to `act`, which must close or hide it (for
  // instance by calling its OK button's handler).
  ScriptedUi& Modal(std::function<void(QWidget&)> act);
  // The same, for a form that must be of class Form.
  template <typename Form>
  ScriptedUi& Modal(std::function<void(Form&)> act) {
    return Modal([this, act = std::move(act)](QWidget& w) {
      if (auto* form = dynamic_cast<Form*>(&w)) {
        act(*form);
      } else {
        Unexpected(QStringLiteral("modal form %1 is not of the expected class")
                       .arg(QString::fromLatin1(w.metaObject()->className())));
        w.hide();
      }
    });
  }

  // The next save dialog is answered with `path` (an empty text: Cancel).
  ScriptedUi& Save(const QString& path);
  // The next printer dialog is confirmed with `printer` (std::nullopt: Cancel).
  ScriptedUi& ChoosePrinterAnswer(std::optional<QString> printer);
  int printerDialogs() const { return printerDialogs_; }
  // Whether the system has a default printer (it has, unless a test says otherwise).
  void SetSystemHasPrinter(bool has) { systemHasPrinter_ = has; }
  // The files the printer dialogs proposed for printing to a file, in order.
  const QStringList& printFiles() const { return printFiles_; }
  // The printers the printer dialogs opened on ("pdf:" & the file in the file box when printing
  // to a file), in order.
  const QStringList& printersOffered() const { return printersOffered_; }
  // The save dialogs as the program set them up: title, folder, proposed name and filter,
  // joined by "|".
  const QStringList& saves() const { return saves_; }

  // What is still queued, described ("answer Yes", "modal form"); empty when all was used.
  QStringList Pending() const;
  // The same, and the script is emptied.
  QStringList TakePending();

  // ---- what happened ----
  const std::vector<BoxCall>& boxes() const { return boxes_; }
  int beeps() const { return beeps_; }
  // "box", "beep" and "modal" in the order they happened.
  const QStringList& events() const { return events_; }
  // The class names of the forms shown modally, in order.
  const QStringList& modals() const { return modals_; }
  // Everything reported as unexpected (also when a handler is set).
  const QStringList& unexpected() const { return unexpected_; }
  void OnUnexpected(UnexpectedHandler handler) { onUnexpected_ = std::move(handler); }
  // What DoEvents lets happen: the events a test has waiting (clicks, say); none by default.
  void OnDoEvents(std::function<void()> pending) { onDoEvents_ = std::move(pending); }

  // ---- Ui ----
  MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, int defaultButton,
                   const QString& title) override;
  void Beep() override;
  Pointer MousePointer() const override { return pointer_; }
  void SetMousePointer(Pointer p) override { pointer_ = p; }
  void DoEvents() override {
    if (onDoEvents_) onDoEvents_();
  }
  void ShowModal(QWidget& form) override;
  QString AskSaveFile(const QString& title, const QString& initDir, const QString& fileName,
                      const QString& filter) override;
  bool ChoosePrinter(QString& printerName, const QString& printFile) override;
  bool SystemHasPrinter() const override { return systemHasPrinter_; }

 private:
  struct Step {
    enum class Kind { Box, Modal, Save, Printer } kind;
    MsgResult answer = MsgResult::OK;
    std::optional<QString> prompt;
    std::optional<QString> title;
    std::function<void(QWidget&)> act;
  };
  void Unexpected(const QString& what);
  static QString Describe(const Step& step);

  std::deque<Step> script_;
  std::vector<BoxCall> boxes_;
  int beeps_ = 0;
  QStringList events_;
  QStringList modals_;
  QStringList saves_;
  int printerDialogs_ = 0;
  bool systemHasPrinter_ = true;
  QStringList printFiles_;
  QStringList printersOffered_;
  QStringList unexpected_;
  UnexpectedHandler onUnexpected_;
  std::function<void()> onDoEvents_;
  Pointer pointer_ = Pointer::Default;
};

// The name the system gives an answer ("Yes", "Cancel" ...).
QString ResultName(MsgResult r);

}  // namespace platform
