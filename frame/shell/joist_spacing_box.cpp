#include "frame/shell/joist_spacing_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/forms/event_entry.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"

namespace frame {

void FilterSpacingKey(int& keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return;
  keyAscii = 0;
}

bool JoistSpacingInRange(const QString& text) {
  const double v = text.isEmpty() ? 0 : common::Val(text);
  // Compared before it is made whole, so that no typed number can overflow the check.
  return v >= 29.5 && v < 999.5;
}

void RefuseJoistSpacing(FrameProgram& P) {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("根太間隔は 30～999mm の範囲で入れて下さい。"),
              platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
              QStringLiteral("入力確認"));
}

void CheckJoistSpacing(FrameProgram& P, QLineEdit& box) {
  if (!JoistSpacingInRange(box.text())) {
    RefuseJoistSpacing(P);
    box.setText(QStringLiteral("300"));
    box.setFocus();
    return;
  }
  box.setText(QString::number(common::CInt(common::Val(box.text()))));
}

bool RouteSpacingBoxEvent(FrameProgram& P, QEvent* event, const std::function<void(int&)>& keyPress,
                          const std::function<void()>& lostFocus) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    int code = key->key() == Qt::Key_Backspace ? 8 : (text.size() == 1 ? text[0].unicode() : -1);
    if (code < 0) return false;  // arrows, Tab and the like move as usual
    common::RunEvent(P, [&] { keyPress(code); });
    return code == 0;
  }
  if (event->type() == QEvent::FocusOut) common::RunEvent(P, [&] { lostFocus(); });
  return false;
}

}  // namespace frame
