#pragma once
// The characters of a text as the drawings store them: each one's CP932 code, a two-byte
// character as lead byte x 256 + trail byte, a one-byte character as its byte.

#include <QString>
#include <vector>

namespace common {

// The two blanks, half and full width, as character codes.
constexpr int kHalfWidthBlank = 0x20;
constexpr int kFullWidthBlank = 0x8140;

std::vector<int> Cp932CharacterCodes(const QString& text);

}  // namespace common
