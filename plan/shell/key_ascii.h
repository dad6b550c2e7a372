#pragma once
// The keyboard and focus events of the forms' text boxes, as their KeyPress, GotFocus and
// LostFocus handlers see them.

#include <QFocusEvent>
#include <QKeyEvent>

namespace plan {

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;

// The character code a key types, as KeyPress receives it: Backspace 8, Enter 13, a printable
// character its code, Ctrl+letter its control character (Ctrl+V is 22, so pasting, cutting and
// undoing by keyboard reach the filter like the other keys); -1 for keys that type nothing
// (moving and editing keys), which KeyPress never sees.
inline int KeyAsciiOf(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return kKeyBackspace;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kKeyEnter;
  const Qt::KeyboardModifiers mods = key.modifiers();
  const bool controlLetter = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) &&
                             key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
  if (controlLetter) return key.key() - Qt::Key_A + 1;
  const QString text = key.text();
  return text.size() == 1 && text[0].isPrint() ? text[0].unicode() : -1;
}

// Focus that comes and goes with the whole window (another program, a menu) is not the box's
// own: GotFocus and LostFocus do not run for it.
inline bool IsWindowFocusChange(const QFocusEvent& e) {
  return e.reason() == Qt::ActiveWindowFocusReason || e.reason() == Qt::PopupFocusReason;
}

}  // namespace plan
