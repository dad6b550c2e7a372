#pragma once
// The joist spacing box that the sill and roof-framing palettes share: only digits and
// Backspace can be typed, and on leaving the box a spacing outside 30-999 mm (an empty box
// too) is refused with a message and set back to "300".

#include <functional>

class QEvent;
class QLineEdit;
class QString;

namespace frame {

struct FrameProgram;

// Whether a spacing as typed lies in 30-999 mm once made whole (an empty text does not).
bool JoistSpacingInRange(const QString& text);
// The refusal of a spacing out of range: a beep and the message under "入力確認".
void RefuseJoistSpacing(FrameProgram& P);
// KeyPress: digits and Backspace (8) pass; any other key is dropped (keyAscii 0).
void FilterSpacingKey(int& keyAscii);
// LostFocus: the number the text begins with, made whole; below 30 or above 999 a beep,
// "根太間隔は 30～999mm の範囲で入れて下さい。" under "入力確認", "300" and the focus back;
// otherwise the number written without leading zeros.
void CheckJoistSpacing(FrameProgram& P, QLineEdit& box);
// Routes a focus loss of the box to the form's handler.
void RouteSpacingBoxEvent(FrameProgram& P, QEvent* event, const std::function<void()>& lostFocus);

}  // namespace frame
