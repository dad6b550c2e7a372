#pragma once
// The question every window of both programs asks before it ends the program or an
// unconfirmed drawing: a beep, then "終了してよろしいですか？" with Yes and No, the question
// icon, No the default, under the program's own title.

#include <QString>
#include <cstdint>

#include "platform/ui.h"

namespace common {

// Asks; QuitConfirmed becomes 1 on Yes and 0 on No. True on Yes.
inline bool AskQuit(platform::Ui& ui, int16_t& quitConfirmed, const QString& title) {
  ui.Beep();
  const platform::MsgResult answer =
      ui.MsgBox(QStringLiteral("終了してよろしいですか？"), platform::MsgButtons::YesNo,
                platform::MsgIcon::Question, 2, title);
  quitConfirmed = answer == platform::MsgResult::Yes ? 1 : 0;
  return quitConfirmed == 1;
}

}  // namespace common
