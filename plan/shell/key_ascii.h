#pragma once
// The character code a key press types, as a form's KeyPress handler receives it (KeyAscii).

#include <QKeyEvent>

namespace plan {

constexpr int kKeyBackspace = 8;

// Backspace is 8; a Ctrl+letter types its control character (Ctrl+V is 22), so pasting,
// cutting and undoing by keyboard reach KeyPress like any other key; a printable character is
// its code. -1 for a key that types nothing (moving and editing keys), which never reaches
// KeyPress.
inline int KeyAsciiOf(const QKeyEvent* key) {
  const QString text = key->text();
  const Qt::KeyboardModifiers mods = key->modifiers();
  const bool controlLetter = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) &&
                             key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
  if (key->key() == Qt::Key_Backspace) return kKeyBackspace;
  if (controlLetter) return key->key() - Qt::Key_A + 1;
  if (text.size() == 1 && text[0].isPrint()) return text[0].unicode();
  return -1;
}

}  // namespace plan
