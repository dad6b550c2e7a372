#pragma once
// The characters of a text as the drawings store them: each one's CP932 code, a two-byte
// character as lead byte x 256 + trail byte, a one-byte character as its byte.

#include <QString>
#include <vector>

namespace common {

std::vector<int> Cp932CharacterCodes(const QString& text);

}  // namespace common
