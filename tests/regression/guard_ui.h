#pragma once
// The Ui the guard drives the programs through: the questions every run of a view asks are
// answered as a user answers them to get the view, whatever order they come in; every other box
// (an error report, a refusal) is answered as Enter answers it and kept, for the view's row to
// say. Modal forms are the script's, as the take-off's tests script them.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/scripted_ui.h"

namespace view_guard {

class GuardUi : public platform::ScriptedUi {
 public:
  platform::MsgResult MsgBox(const QString& prompt, platform::MsgButtons buttons,
                             platform::MsgIcon icon, int defaultButton,
                             const QString& title) override {
    using platform::MsgResult;
    struct Known {
      const char* prompt;
      MsgResult answer;
    };
    // The questions on the way to a new view, answered for it and for no editor after it.
    static const Known kKnown[] = {
        {"新規作成しますか？", MsgResult::Yes},
        {"屋根の棟にのし瓦をのせますか？", MsgResult::Yes},
        {"瓦線を表示しますか？", MsgResult::Yes},
        {"記号取り込みしますか？", MsgResult::No},
        {"修正作業へ移りますか？", MsgResult::No},
        {"新規作成を中止してよろしいですか？", MsgResult::Yes},
        {"作図内容を保存せず終了してよろしいですか？", MsgResult::Yes},
    };
    for (const Known& k : kKnown)
      if (prompt == QString::fromUtf8(k.prompt)) return k.answer;
    // RalvikFrame's "保存して作図終了" names the folder and the project before it saves.
    if (prompt.endsWith(QStringLiteral("保存して作図を終了します。"))) return MsgResult::OK;
    told << Said(prompt, title);
    const std::vector<MsgResult> set =
        buttons == platform::MsgButtons::OKCancel ? std::vector{MsgResult::OK, MsgResult::Cancel}
        : buttons == platform::MsgButtons::AbortRetryIgnore
            ? std::vector{MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore}
        : buttons == platform::MsgButtons::YesNoCancel
            ? std::vector{MsgResult::Yes, MsgResult::No, MsgResult::Cancel}
        : buttons == platform::MsgButtons::YesNo ? std::vector{MsgResult::Yes, MsgResult::No}
        : buttons == platform::MsgButtons::RetryCancel
            ? std::vector{MsgResult::Retry, MsgResult::Cancel}
            : std::vector{MsgResult::OK};
    const MsgResult enter = defaultButton >= 1 && size_t(defaultButton) <= set.size()
                                ? set[size_t(defaultButton - 1)]
                                : set[0];
    // A retry would only fail again: the view is left instead.
    return enter == MsgResult::Retry
               ? set.back() == MsgResult::Cancel ? MsgResult::Cancel : MsgResult::Abort
               : enter;
  }

  // What a box said, in a row: "error N" for a run-time error's report, else "box " and its text
  // on one line.
  static QString Said(const QString& prompt, const QString& title) {
    const QRegularExpressionMatch code =
        QRegularExpression(QStringLiteral("エラーコード = *(-?\\d+)")).match(prompt);
    if (code.hasMatch()) return QStringLiteral("error ") + code.captured(1);
    return QStringLiteral("box ") + (prompt.simplified().isEmpty() ? title : prompt.simplified());
  }

  // The boxes nobody foresaw since the last Take.
  QStringList told;
  QString Take() {
    const QString said = told.join(QStringLiteral(" / "));
    told.clear();
    return said;
  }
};

}  // namespace view_guard
