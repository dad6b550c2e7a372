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

// The conversions are remembered by the text (lists write the same names thousands of times):
// whatever becomes of a text once converted, a later conversion is of the text as it is then.
TEST(Cp932, ARememberedConversionIsOfTheTextAsItIsNow) {
  // A text changed in place after its conversion.
  QString mutated = QString::fromUtf8("和室A");
  EXPECT_EQ(ToCp932(mutated), "\x98\x61\x8E\xBA" "A");
  mutated[2] = QLatin1Char('B');
  EXPECT_EQ(ToCp932(mutated), "\x98\x61\x8E\xBA" "B");
  EXPECT_EQ(ToCp932(QString::fromUtf8("和室A")), "\x98\x61\x8E\xBA" "A");

  // Texts over a caller's characters, which the caller reuses for text after text.
  char16_t chars[] = u"室0000";
  for (int i = 0; i < 2000; ++i) {
    const std::string digits = std::to_string(10000 + i).substr(1);
    for (int k = 0; k < 4; ++k) chars[1 + k] = static_cast<char16_t>(digits[static_cast<size_t>(k)]);
    ASSERT_EQ(ToCp932(QString::fromRawData(reinterpret_cast<const QChar*>(chars), 5)), "\x8E\xBA" + digits) << i;
  }

  // Appending adds to what is there; many texts (past any number remembered) stay exact.
  std::string out = "x";
  AppendCp932(out, QString::fromUtf8("㎡"));
  EXPECT_EQ(out, "x\x87\x75");
  for (int i = 0; i < 10000; ++i) {
    const QString t = QString::fromUtf8("室%1").arg(i);
    ASSERT_EQ(ToCp932(t), "\x8E\xBA" + std::to_string(i)) << i;
  }
}

// ASCII text is copied, not converted: each of the 128 ASCII characters must come out as the
// converter makes it beside a double-byte character (the backslash and the tilde included),
// both ways, and also where a text holds nothing else.
TEST(Cp932, EveryAsciiCharacterIsItsOwnByteBothWays) {
  const QString wa = QString::fromUtf8("和");
  for (char16_t u = 0; u < 0x80; ++u) {
    const QString c(QChar{u});
    const std::string byte(1, static_cast<char>(u));
    const std::string converted = ToCp932(wa + c);  // through the converter
    ASSERT_EQ(converted, "\x98\x61" + byte) << int(u);
    EXPECT_EQ(ToCp932(c), byte) << int(u);
    EXPECT_EQ(ToCp932(c + c + c), byte + byte + byte) << int(u);
    EXPECT_EQ(FromCp932("\x98\x61" + byte), wa + c) << int(u);
    EXPECT_EQ(FromCp932(byte), c) << int(u);
    std::string out = "x";
    AppendCp932(out, c);
    EXPECT_EQ(out, "x" + byte) << int(u);
  }
}

}  // namespace
}  // namespace platform
