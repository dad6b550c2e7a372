#pragma once
// The system's "wide" conversion of a text: every half-width character that has a full-width
// form takes it, the rest stay as they are.

#include <QString>

namespace common {

// Half-width blanks, letters, digits and symbols become their full-width forms (the yen sign
// the system's code page shows for a backslash becomes "￥", its overline "￣", and the quotes
// become the typographic ones the code page holds); half-width katakana become full-width,
// a voiced or semi-voiced sound mark joined to the kana before it where the pair has one
// character ("ｶﾞ" -> "ガ", "ﾊﾟ" -> "パ", "ｳﾞ" -> "ヴ").
QString WideText(const QString& text);

}  // namespace common
