#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct CodecCase {
  const char* text;      // UTF-8
  std::string cp932;     // its bytes
};

class Cp932RoundTrip : public ::testing::TestWithParam<CodecCase> {};

TEST_P(Cp932RoundTrip, EncodesAndDecodesBack) {
  const CodecCase& c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  EXPECT_EQ(ToCp932(text), c.cp932);
  EXPECT_EQ(FromCp932(c.cp932), text);
  EXPECT_EQ(Cp932ByteLength(text), c.cp932.size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932RoundTrip,
    ::testing::Values(CodecCase{"", ""}, CodecCase{"ABC 123,\"x\"", "ABC 123,\"x\""},
                      CodecCase{"ｱｲｳ", "\xB1\xB2\xB3"},              // half-width: one byte each
                      CodecCase{"㎡", "\x87\x75"},                   // a Windows extension
                      CodecCase{"和室", "\x98\x61\x8E\xBA"},
                      CodecCase{"6畳ﾀﾞ", "6\x8F\xF4\xC0\xDE"},       // mixed widths
                      CodecCase{"～", "\x81\x60"},                   // the Windows wave dash
                      CodecCase{"\\", "\\"}));                        // stays a backslash

TEST(Cp932, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(ToCp932(QString::fromUtf8("A😀B")), "A?B");
  EXPECT_EQ(ToCp932(QString::fromUtf8("ç和")), "?\x98\x61");
}

TEST(Cp932, BrokenBytesBecomeQuestionMarksAndReadingGoesOn) {
  EXPECT_EQ(FromCp932("A\x98"), QString::fromUtf8("A?"));           // lead byte cut off
  EXPECT_EQ(FromCp932("\x98 B"), QString::fromUtf8("? B"));         // no trail byte
  EXPECT_EQ(FromCp932(std::string("a\0b", 3)), QString::fromUtf8("a\0b", 3));
}

struct FixedCase {
  const char* text;
  size_t bytes;
  std::string expected;
};

class FixedCp932Field : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedCp932Field, PadsWithBlanksAndNeverSplitsACharacter) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FixedCp932(QString::fromUtf8(c.text), c.bytes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FixedCp932Field,
    ::testing::Values(FixedCase{"", 3, "   "}, FixedCase{"AB", 4, "AB  "},
                      FixedCase{"ABCDE", 3, "ABC"}, FixedCase{"和室", 4, "\x98\x61\x8E\xBA"},
                      FixedCase{"和室", 6, "\x98\x61\x8E\xBA  "},
                      FixedCase{"和室", 3, "\x98\x61 "},   // half of 室 would remain: a blank
                      FixedCase{"a和", 2, "a "}, FixedCase{"ｱｲｳ", 2, "\xB1\xB2"},
                      FixedCase{"和", 0, ""}));

}  // namespace
}  // namespace platform
