#pragma once
// The system's text in files and records is Shift_JIS as Windows extends it (CP932): one byte
// for ASCII and half-width katakana, two bytes for everything else. Inside the program text is
// QString; these functions convert at the file boundary.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The CP932 bytes of a text. A character CP932 cannot hold becomes "?".
std::string ToCp932(const QString& text);
// ToCp932(text) added to the end of `out`.
void AppendCp932(std::string& out, const QString& text);

// The text of CP932 bytes. A byte sequence that is not CP932 (a stray trail byte, a lead byte
// cut off at the end) becomes "?".
QString FromCp932(std::string_view bytes);

// A fixed-length field of exactly `bytes` bytes: the CP932 text cut to fit and padded with
// blanks (0x20). A double-byte character that would be cut in half is left out and its first
// byte becomes a blank, so the field never ends in half a character.
std::string FixedCp932(const QString& text, std::size_t bytes);

// The number of bytes the text takes in CP932 (the system's LenB on its own strings).
std::size_t Cp932ByteLength(const QString& text);

// True for a byte that starts a double-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace platform
