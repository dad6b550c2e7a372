/*
 * Answers the program's dialogs from a queue of steps and logs what was asked. The test fills
 * script_ through Answer, Modal, Save and ChoosePrinterAnswer; the dialog methods then look only
 * at the front step and use it up if its kind fits. If it does not fit, the step stays queued, the
 * mismatch goes through Unexpected, and the program gets a fallback so that it can run on. The
 * order of queuing must therefore be the order in which the program asks, across all kinds of
 * dialog.
 */
#include "platform/scripted_ui.h"

#include <QPointer>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The buttons in the order that defaultButton counts them. The list is never empty, so MsgBox may
// fall back on its first entry.
std::vector<MsgResult> AnswersOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {MsgResult::OK};
    case MsgButtons::OKCancel: return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore:
      return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
  }
  return {MsgResult::OK};
}

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

}  // namespace

QString ResultName(MsgResult r) {
  switch (r) {
    case MsgResult::OK: return QStringLiteral("OK");
    case MsgResult::Cancel: return QStringLiteral("Cancel");
    case MsgResult::Abort: return QStringLiteral("Abort");
    case MsgResult::Retry: return QStringLiteral("Retry");
    case MsgResult::Ignore: return QStringLiteral("Ignore");
    case MsgResult::Yes: return QStringLiteral("Yes");
    case MsgResult::No: return QStringLiteral("No");
  }
  return QStringLiteral("?");
}

// Prompt and title stay unset here, which MsgBox takes as "do not check"; an empty text, by
// contrast, would have to match an empty prompt.
ScriptedUi& ScriptedUi::Answer(MsgResult answer) {
  script_.push_back(Step{Step::Kind::Box, answer, std::nullopt, std::nullopt, {}});
  return *this;
}

ScriptedUi& ScriptedUi::Answer(MsgResult answer, const QString& prompt) {
  script_.push_back(Step{Step::Kind::Box, answer, prompt, std::nullopt, {}});
  return *this;
}

ScriptedUi& ScriptedUi::Answer(MsgResult answer, const QString& prompt, const QString& title) {
  script_.push_back(Step{Step::Kind::Box, answer, prompt, title, {}});
  return *this;
}

ScriptedUi& ScriptedUi::Modal(std::function<void(QWidget&)> act) {
  script_.push_back(Step{Step::Kind::Modal, MsgResult::OK, std::nullopt, std::nullopt,
                         std::move(act)});
  return *this;
}

// The path travels in the step's prompt field, where AskSaveFile and Describe look for it.
ScriptedUi& ScriptedUi::Save(const QString& path) {
  script_.push_back(Step{Step::Kind::Save, MsgResult::OK, path, std::nullopt, {}});
  return *this;
}

QString ScriptedUi::AskSaveFile(const QString& title, const QString& initDir,
                                const QString& fileName, const QString& filter) {
  // Logged before the script is consulted, so an unexpected dialog appears in events() and saves()
  // too.
  events_ << QStringLiteral("save");
  saves_ << QStringList{title, initDir, fileName, filter}.join(QLatin1Char('|'));
  if (script_.empty() || script_.front().kind != Step::Kind::Save) {
    Unexpected(QStringLiteral("unexpected save dialog ") + Quoted(title) +
               (script_.empty() ? QString() : QStringLiteral(" (next in the script: ") +
                                                  Describe(script_.front()) + ")"));
    // The same empty text that a scripted Cancel gives.
    return QString();
  }
  // The step is moved out first because pop_front destroys the queue's own element.
  const Step step = std::move(script_.front());
  script_.pop_front();
  return step.prompt.value_or(QString());
}

ScriptedUi& ScriptedUi::ChoosePrinterAnswer(std::optional<QString> printer) {
  // A confirmed choice carries its name; Cancel carries none (answer Cancel).
  script_.push_back(Step{Step::Kind::Printer, printer ? MsgResult::OK : MsgResult::Cancel,
                         printer, std::nullopt, {}});
  return *this;
}

bool ScriptedUi::ChoosePrinter(QString& printerName, const QString& printFile) {
  events_ << QStringLiteral("printer");
  ++printerDialogs_;
  printFiles_ << printFile;
  // Noted before the name is overwritten below: this is the printer the dialog opened on, not the
  // one chosen.
  printersOffered_ << printerName;
  if (script_.empty() || script_.front().kind != Step::Kind::Printer) {
    Unexpected(QStringLiteral("unexpected printer dialog"));
    return false;
  }
  const Step step = std::move(script_.front());
  script_.pop_front();
  // On Cancel, as on an unexpected dialog, printerName keeps the caller's value.
  if (step.answer != MsgResult::OK) return false;
  printerName = step.prompt.value_or(QString());
  return true;
}

QString ScriptedUi::Describe(const Step& step) {
  if (step.kind == Step::Kind::Printer) return QStringLiteral("a printer dialog");
  if (step.kind == Step::Kind::Modal) return QStringLiteral("a modal form");
  if (step.kind == Step::Kind::Save) return QStringLiteral("a save dialog answered ") + Quoted(step.prompt.value_or(QString()));
  // What is left is a box step. Its prompt is added only when the test asked for one; an expected
  // title is not mentioned.
  QString s = QStringLiteral("a box answered ") + ResultName(step.answer);
  if (step.prompt) s += QStringLiteral(" saying ") + Quoted(*step.prompt);
  return s;
}

QStringList ScriptedUi::Pending() const {
  QStringList out;
  for (const Step& s : script_) out << Describe(s);
  return out;
}

QStringList ScriptedUi::TakePending() {
  // Described before the queue is emptied, as the texts are built from the steps themselves.
  QStringList out = Pending();
  script_.clear();
  return out;
}

void ScriptedUi::Unexpected(const QString& what) {
  // Listed before the handler runs, so unexpected() already holds the text when the handler looks
  // at it.
  unexpected_ << what;
  if (onUnexpected_) onUnexpected_(what);
}

MsgResult ScriptedUi::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                             int defaultButton, const QString& title) {
  events_ << QStringLiteral("box");
  const std::vector<MsgResult> set = AnswersOf(buttons);
  MsgResult answer;
  // defaultButton counts from 1: for YesNo, 2 gives index 1 and answers No, while 0 or 3 is out of
  // range and answers Yes, the first button.
  if (script_.empty() || script_.front().kind != Step::Kind::Box) {
    // Nobody foresaw this box: it answers as if Enter were pressed.
    const size_t index = defaultButton >= 1 && static_cast<size_t>(defaultButton) <= set.size()
                             ? static_cast<size_t>(defaultButton - 1)
                             : 0;
    answer = set[index];
    Unexpected(QStringLiteral("unexpected message box ") + Quoted(prompt) +
               (script_.empty() ? QString() : QStringLiteral(" (next in the script: ") +
                                                  Describe(script_.front()) + ")"));
  } else {
    const Step step = std::move(script_.front());
    script_.pop_front();
    answer = step.answer;
    // A wrong prompt or title is reported, but the scripted answer is still given and the step is
    // used up, so the steps behind it stay aligned with the boxes to come.
    if (step.prompt && *step.prompt != prompt) {
      Unexpected(QStringLiteral("message box says ") + Quoted(prompt) +
                 QStringLiteral(", expected ") + Quoted(*step.prompt));
    }
    if (step.title && *step.title != title) {
      Unexpected(QStringLiteral("message box ") + Quoted(prompt) + QStringLiteral(" has title ") +
                 Quoted(title) + QStringLiteral(", expected ") + Quoted(*step.title));
    }
    // Even an answer that the box has no button for is returned to the program; the report is the
    // only sign of it.
    if (std::find(set.begin(), set.end(), answer) == set.end()) {
      Unexpected(QStringLiteral("answer ") + ResultName(answer) +
                 QStringLiteral(" is not a button of message box ") + Quoted(prompt));
    }
  }
  // Stored last because the entry includes the answer.
  boxes_.push_back(BoxCall{prompt, buttons, icon, defaultButton, title, answer});
  return answer;
}

void ScriptedUi::Beep() {
  ++beeps_;
  events_ << QStringLiteral("beep");
}

void ScriptedUi::ShowModal(QWidget& form) {
  events_ << QStringLiteral("modal");
  const QString name = QString::fromLatin1(form.metaObject()->className());
  modals_ << name;
  if (script_.empty() || script_.front().kind != Step::Kind::Modal) {
    Unexpected(QStringLiteral("unexpected modal form ") + name +
               (script_.empty() ? QString() : QStringLiteral(" (next in the script: ") +
                                                  Describe(script_.front()) + ")"));
    // With no action to close it, the form is hidden and the call returns at once, as if the user
    // had dismissed it.
    form.hide();
    return;
  }
  // The step leaves the queue before its action runs, so a box that the form opens during the
  // action meets the step after this one.
  const Step step = std::move(script_.front());
  script_.pop_front();
  // The action may delete the form; the QPointer then turns null and the check below does not
  // touch a dead widget.
  QPointer<QWidget> guard(&form);
  form.show();
  // Runs directly, with no event loop: the modal call lasts exactly as long as the action.
  step.act(form);
  if (guard && guard->isVisible()) {
    Unexpected(QStringLiteral("modal form ") + name +
               QStringLiteral(" is still shown after its scripted action"));
    guard->hide();
  }
}

}  // namespace platform
