/*
 * Guards a typed joist spacing at two moments: keys are filtered one by one, and the whole text is
 * checked when the box loses the focus. The range test changes nothing, so it can be used apart
 * from the correction in CheckJoistSpacing.
 */
#include "frame/shell/joist_spacing_box.h"

#include <QEvent>
#include <QLineEdit>

#include "common/forms/event_entry.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"

namespace frame {

void FilterSpacingKey(int& keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return;
  keyAscii = 0;
}

// The bounds follow CInt, which rounds a half to the even number: 29.5 becomes 30 and passes,
// 999.5 would become 1000 and is refused.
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

void RouteSpacingBoxEvent(FrameProgram& P, QEvent* event, const std::function<void()>& lostFocus) {
  if (event->type() == QEvent::FocusOut) common::RunEvent(P, [&] { lostFocus(); });
}

}  // namespace frame
