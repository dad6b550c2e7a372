#pragma once
// Stored text characters may hold JIS X 0208 row/cell codes; the program draws Shift_JIS.

#include <QChar>
#include <cstdint>

namespace common {

// Converts one stored two-byte code in place. One-byte codes, codes that are already
// Shift_JIS and first bytes outside the converted rows (0x28-0x2F, 0x7D and up) stay as they are,
// so the conversion may be applied to any stored character.
void JisToShiftJis(int16_t& code);

// A character's code as the drawings keep it: its Shift_JIS bytes, lead byte high, read as a
// signed 16-bit value (so a two-byte character is negative).
int16_t ShiftJisCode(QChar c);

}  // namespace common
