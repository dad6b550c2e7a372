#pragma once
// A Ui for the tests that walk a user's road through the menus without knowing beforehand
// every box the road will show: each box is answered by rule (the first rule whose prompt or
// title matches; the box's default button when none does) and recorded; modal forms are handed
// to the test's handler. What the road showed is then checked as a whole.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/scripted_ui.h"
#include "platform/ui.h"

namespace ralvik_test {

class RoadUi : public platform::Ui {
 public:
  struct Rule {
    QString prompt;  // "" matches any prompt
    QString title;   // "" matches any title
    platform::MsgResult answer;
  };
  // Rules are tried in the order given.
  void Answer(const QString& prompt, const QString& title, platform::MsgResult answer) {
    rules.push_back({prompt, title, answer});
  }
  void Reset() {
    rules.clear();
    boxes.clear();
    modal = nullptr;
  }

  std::vector<Rule> rules;
  std::vector<platform::BoxCall> boxes;
  // What a modal form gets; without one it is hidden at once (closed without a choice).
  std::function<void(QWidget&)> modal;

  platform::MsgResult MsgBox(const QString& prompt, platform::MsgButtons buttons,
                             platform::MsgIcon icon, int defaultButton,
                             const QString& title) override {
    using platform::MsgButtons;
    using platform::MsgResult;
    std::vector<MsgResult> set;
    switch (buttons) {
      case MsgButtons::OK: set = {MsgResult::OK}; break;
      case MsgButtons::OKCancel: set = {MsgResult::OK, MsgResult::Cancel}; break;
      case MsgButtons::AbortRetryIgnore: set = {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore}; break;
      case MsgButtons::YesNoCancel: set = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}; break;
      case MsgButtons::YesNo: set = {MsgResult::Yes, MsgResult::No}; break;
      case MsgButtons::RetryCancel: set = {MsgResult::Retry, MsgResult::Cancel}; break;
    }
    MsgResult answer = set[defaultButton >= 1 && static_cast<size_t>(defaultButton) <= set.size()
                               ? static_cast<size_t>(defaultButton - 1)
                               : 0];
    // Retrying a failing statement would walk the road for ever: a retry default gives way.
    if (answer == MsgResult::Retry) answer = set.back();
    for (const Rule& r : rules) {
      if ((r.prompt.isEmpty() || prompt.contains(r.prompt)) && (r.title.isEmpty() || r.title == title)) {
        for (MsgResult s : set)
          if (s == r.answer) answer = r.answer;
        break;
      }
    }
    boxes.push_back({prompt, buttons, icon, defaultButton, title, answer});
    return answer;
  }
  void Beep() override {}
  platform::Pointer MousePointer() const override { return pointer_; }
  void SetMousePointer(platform::Pointer p) override { pointer_ = p; }
  void DoEvents() override {}
  void ShowModal(QWidget& form) override {
    if (modal) modal(form);
    form.hide();
  }
  QString AskSaveFile(const QString&, const QString&, const QString&, const QString&) override {
    return QString();
  }

 private:
  platform::Pointer pointer_ = platform::Pointer::Default;
};

}  // namespace ralvik_test
