/*
 * Pins down the numeric conversions, integer arithmetic and number-to-text functions, chiefly by
 * tables of inputs and expected results. CInt and CLng are also compared with nearbyint over many
 * generated values. Failures are checked by error number: 6 for a result that does not fit, 11 for
 * a division by zero. Rounding differs between the functions: the integer conversions take halves
 * to the even neighbour, while Format takes them away from zero.
 */
#include "common/vb/vb_numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/runtime_error.h"
#include "tests/support/error_of.h"

using namespace common;

namespace {

using ralvik_test::ErrorOf;

TEST(VbNumeric, CIntRoundsHalfToEvenAndOverflowsWithError6) {
  struct Row { double in; int out; };
  const Row rows[] = {{0.5, 0},   {1.5, 2},       {2.5, 2},        {3.5, 4},   {-0.5, 0},
                      {-1.5, -2}, {-2.5, -2},     {2.5000001, 3},  {-2.4, -2}, {32767.4, 32767},
                      {-32768.5, -32768},         {1e-300, 0},     {96.0 / 1820 * 105 * 10, 55}};
  for (const Row& r : rows) EXPECT_EQ(CInt(r.in), r.out) << r.in;
  // The range applies after rounding: 32767.5 goes to the even 32768 and fails, while -32768.5 in
  // the table above goes to -32768 and fits.
  for (double bad : {32767.5, 40000.0, -32768.6, std::nan(""), 1e300,
                     std::numeric_limits<double>::infinity()})
    EXPECT_EQ(ErrorOf([&] { CInt(bad); }), 6) << bad;
}

// The rounding in CInt and CLng is nearbyint's to the last bit: halves and the values just
// beside them, small and large, both signs, and values of every size up to where all are whole.
TEST(VbNumeric, RoundingIsNearbyintsForEveryMagnitude) {
  std::vector<double> values;
  // The large bases lie around 2^50 to 2^53, where the gap between neighbouring doubles grows from
  // 0.25 to 2 and the last fractions disappear.
  for (double base : {0.0, 1.0, 2.0, 3.0, 100.0, 32767.0, 2147483647.0, 4503599627370495.0,
                      1125899906842624.0, 2251799813685247.0, 2251799813685248.0,
                      4503599627370496.0, 9007199254740992.0})
    for (double frac : {0.0, 0.25, 0.5, 0.75})
      for (double v : {base + frac, std::nextafter(base + frac, 0.0),
                       std::nextafter(base + frac, 1e300)})
        values.push_back(v), values.push_back(-v);
  // The fixed start value makes each run test the same numbers, so a failure can be repeated. The
  // unsigned product wraps by definition.
  uint64_t bits = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 100000; ++i) {
    bits = bits * 6364136223846793005ull + 1442695040888963407ull;
    // The shift leaves 53 bits, which a double holds exactly.
    const double unit = static_cast<double>(bits >> 11) / 9007199254740992.0;  // [0, 1)
    values.push_back((unit - 0.5) * std::ldexp(1.0, i % 60));
  }
  for (const double v : values) {
    const double want = std::nearbyint(v);
    // The rounded value decides, not v itself, because 32767.4 is above the limit and still
    // converts. The cast stays inside this branch since converting a double that does not fit is
    // undefined in C++.
    if (want >= -32768 && want <= 32767) {
      ASSERT_EQ(CInt(v), static_cast<int16_t>(want)) << v;
    } else {
      ASSERT_EQ(ErrorOf([&] { CInt(v); }), 6) << v;
    }
    if (want >= -2147483648.0 && want <= 2147483647.0) {
      ASSERT_EQ(CLng(v), static_cast<int32_t>(want)) << v;
    } else {
      ASSERT_EQ(ErrorOf([&] { CLng(v); }), 6) << v;
    }
  }
}

TEST(VbNumeric, CLngAndCSngRanges) {
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  EXPECT_EQ(CLng(-2147483648.5), INT32_MIN);
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), 6);
  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_EQ(ErrorOf([] { CSng(1e39); }), 6);
  EXPECT_EQ(ToInt16(-32768), -32768);
  EXPECT_EQ(ErrorOf([] { ToInt16(32768); }), 6);
  EXPECT_EQ(ErrorOf([] { ToInt32(int64_t{1} << 31); }), 6);
}

// The middle of two 16-bit values whose sum does not fit in 16 bits, rounded half to even.
TEST(VbNumeric, Middle16FormsTheSumWide) {
  struct Row { int64_t a, b; int16_t middle; };
  // In the first row 16640 + 17600 = 34240 is already beyond 32767, though its half, 17120, fits.
  // The halves show the rounding: 5.5 gives 6 and -3.5 gives -4.
  const Row rows[] = {{16640, 17600, 17120}, {-20000, -20001, -20000}, {32767, 32766, 32766},
                      {3, 4, 4},             {5, 6, 6},                {-3, -4, -4}};
  for (const Row& r : rows) EXPECT_EQ(Middle16(r.a, r.b), r.middle) << r.a << " " << r.b;
  EXPECT_EQ(ErrorOf([] { Middle16(32767, 32769); }), 6);
}

TEST(VbNumeric, IntFixIntegerDivisionAndMod) {
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Fix(-1.5), -1);
  EXPECT_EQ(Int(1.9999), 1);
  struct Row { double a, b; int q, m; };
  // Both operands are rounded half to even before dividing; the quotient is truncated.
  const Row rows[] = {{7, 2, 3, 1},     {-7, 2, -3, -1}, {7, -3, -2, 1},  {7.5, 2, 4, 0},
                      {6.5, 2, 3, 0},   {5, 0.6, 5, 0},  {-6.5, 4, -1, -2}, {3000, 96, 31, 24}};
  for (const Row& r : rows) {
    EXPECT_EQ(IntDiv(r.a, r.b), r.q) << r.a << " \\ " << r.b;
    EXPECT_EQ(Mod(r.a, r.b), r.m) << r.a << " Mod " << r.b;
  }
  // The divisor 0.4 rounds to 0 before the division, hence error 11.
  EXPECT_EQ(ErrorOf([] { IntDiv(5, 0.4); }), 11);
  EXPECT_EQ(ErrorOf([] { Mod(5, 0); }), 11);
  // The quotient would be 2147483648, one more than 32 bits hold.
  EXPECT_EQ(ErrorOf([] { IntDiv(-2147483648.0, -1); }), 6);
}

TEST(VbNumeric, StrLeavesABlankForTheSign) {
  EXPECT_EQ(Str(int64_t{5}), " 5");
  EXPECT_EQ(Str(int64_t{0}), " 0");
  EXPECT_EQ(Str(int64_t{-53}), "-53");
  EXPECT_EQ(CStr(int64_t{53}), "53");
  struct Row { double in; const char* out; };
  // Doubles show at most 15 significant digits, so 0.1f widened to double reveals its inexact
  // tail. No zero is written before the point.
  const Row rows[] = {{0.5, " .5"},         {-0.25, "-.25"},        {123.456, " 123.456"},
                      {45.5, " 45.5"},      {1e16, " 1E+16"},       {1.5e-7, " 1.5E-07"},
                      {0.0001, " .0001"},   {1e15, " 1E+15"},       {123456789012345.0, " 123456789012345"},
                      {0.0, " 0"},          {double(0.1f), " .100000001490116"}};
  for (const Row& r : rows) EXPECT_EQ(Str(r.in), QString::fromUtf8(r.out)) << r.in;
  // A single shows 7 significant digits: the same value reads differently.
  EXPECT_EQ(StrSng(0.1f), " .1");
  EXPECT_EQ(StrSng(1234567.0f), " 1234567");
  EXPECT_EQ(StrSng(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(CStrSng(-2.5f), "-2.5");
}

TEST(VbNumeric, FormatPatterns) {
  struct Row { double in; const char* pattern; const char* out; };
  // 1.005 is stored slightly below its written value and must still give 1.01, so rounding the
  // binary value directly would fail here. An optional digit may vanish but its point stays, as in
  // "3.".
  const Row rows[] = {
      {45.5, "###0.00", "45.50"},   {0, "###0.00", "0.00"},        {45.9996, "###0.00", "46.00"},
      {1234.5678, "#,##0.00", "1,234.57"}, {2.5, "0", "3"},        {-1.5, "0", "-2"},
      {0.125, "0.00", "0.13"},      {1.005, "0.00", "1.01"},      {7, "00", "07"},
      {3.1, "0.##", "3.1"},         {3, "0.##", "3."},            {0, "###", ""},
      {1234567, "#,##0", "1,234,567"}, {9.999, "0.00", "10.00"},  {12.3, "0.000㎡", "12.300㎡"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Format(r.in, QString::fromUtf8(r.pattern)), QString::fromUtf8(r.out))
        << r.in << " " << r.pattern;
}

TEST(VbNumeric, ValReadsTheLeadingNumber) {
  struct Row { const char* in; double out; };
  // Blanks between digits are skipped and reading stops at the first character that does not fit,
  // such as the second point of "1.2.3". &HFFFF is read as a signed 16-bit value, hence -1.
  const Row rows[] = {{"123", 123},   {"  1 2 3", 123}, {"12abc", 12},   {"-3.5e2", -350},
                      {"&HFF", 255},  {"&HFFFF", -1},   {"&O17", 15},    {"abc", 0},
                      {".5", 0.5},    {"1.2.3", 1.2},   {"1d2", 100},    {"", 0},
                      {"+7", 7},      {"1e", 1},        {"910  ", 910},  {"３", 0}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(r.in)), r.out) << r.in;
}

TEST(VbNumeric, Hex16ShowsTheBitPattern) {
  EXPECT_EQ(Hex16(-1), "FFFF");
  EXPECT_EQ(Hex16(0x2422), "2422");
  // -32096 + 65536 = 33440, which is 82A0 in hexadecimal.
  EXPECT_EQ(Hex16(-32096), "82A0");
}

}  // namespace
