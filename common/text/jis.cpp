/*
 * Converts JIS codes to Shift JIS in place and single characters to their CP932 codes; both are
 * held as signed 16-bit numbers, so codes from 0x8000 up are negative.
 */
#include "common/text/jis.h"

#include <QString>
#include <string>

#include "platform/text_codec.h"

namespace common {

void JisToShiftJis(int16_t& code) {
  const uint16_t bits = static_cast<uint16_t>(code);
  const int b1 = bits >> 8;
  const int b2 = bits & 0xFF;
  int base, lead;
  if (b1 >= 0x21 && b1 <= 0x27) {
    base = 0x21;
    lead = (b1 - 0x21) / 2 + 0x81;
  } else if (b1 >= 0x30 && b1 <= 0x5E) {
    base = 0x2F;
    lead = (b1 - 0x2F) / 2 + 0x88;
  } else if (b1 >= 0x5F && b1 <= 0x7C) {
    base = 0x5F;
    lead = (b1 - 0x5F) / 2 + 0xE0;
  } else {
    // A first byte outside the three ranges leaves the code as it was.
    return;
  }
  int trail;
  // Two JIS rows share a lead byte: 0x2121 becomes 0x8140, 0x3021 becomes 0x889F. The step at 0x60
  // skips trail byte 0x7F.
  if ((b1 - base) % 2 == 0) trail = b2 < 0x60 ? b2 + 0x1F : b2 + 0x20;
  else trail = b2 + 0x7E;
  const uint16_t result = static_cast<uint16_t>(((lead & 0xFF) << 8) | (trail & 0xFF));
  code = static_cast<int16_t>(result);
}

int16_t ShiftJisCode(QChar c) {
  const std::string bytes = platform::ToCp932(QString(c));
  unsigned code = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() > 1) code = code * 256 + static_cast<unsigned char>(bytes[1]);
  return static_cast<int16_t>(static_cast<uint16_t>(code));
}

}  // namespace common
