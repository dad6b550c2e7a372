#include "common/text/jis.h"

#include <gtest/gtest.h>

namespace {

TEST(JisToShiftJis, ConvertsTheJisRowsAndLeavesEverythingElse) {
  struct Row { int in, out; };
  const Row rows[] = {
      {0x2121, 0x8140}, {0x2422, 0x82A0}, {0x3021, 0x889F}, {0x5F21, 0xE040}, {0x7C7E, 0xEEFC},
      {0x2460, 0x82DE}, {0x2160, 0x8180}, {0x22FF, 0x817D},
      // Unchanged: one-byte codes, zero, Shift_JIS codes, rows that are not converted.
      {0x0041, 0x0041}, {0x0000, 0x0000}, {0x82A0, 0x82A0}, {0x2821, 0x2821}, {0x7D21, 0x7D21},
      {0x7E21, 0x7E21}, {0x2F21, 0x2F21}, {0xE040, 0xE040}};
  for (const Row& r : rows) {
    int16_t code = static_cast<int16_t>(r.in);
    common::JisToShiftJis(code);
    EXPECT_EQ(static_cast<uint16_t>(code), r.out) << std::hex << r.in;
    // Applying it again changes nothing.
    common::JisToShiftJis(code);
    EXPECT_EQ(static_cast<uint16_t>(code), r.out) << std::hex << r.in;
  }
  int16_t negative = -32096;  // the bytes 0x82 0xA0
  common::JisToShiftJis(negative);
  EXPECT_EQ(negative, -32096);
}

}  // namespace
