#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "tests/support/error_of.h"
#include "tests/support/temp_folder_test.h"

namespace platform {
namespace {

using ralvik_test::ErrorOf;

class TextFileTest : public ralvik_test::TempFolderTest {
 protected:
  QString WriteBytes(const std::string& bytes) const { return WriteFile("IN.TXT", bytes); }
};

TEST_F(TextFileTest, WritesAndReadsBackASmallFileByteForByte) {
  const QString path = PathOf("KIGO.TXT");
  TextFile out;
  out.OpenOutput(path);
  out.WriteRecord({QString::fromUtf8("和室"), int32_t{6}, 1.5f, 0.25, -0.5, QString("A,B")});
  out.WriteRecord({int32_t{-12}, QString(), 910.0, 1e16, 0.1f});
  out.Close();

  // Every byte: 和室 is 98 61 8E BA; numbers bare without a leading zero; CR LF line ends.
  EXPECT_EQ(Contents(path),
            "\"\x98\x61\x8E\xBA\",6,1.5,.25,-.5,\"A,B\"\r\n"
            "-12,\"\",910,1E+16,.1\r\n");

  TextFile in;
  in.OpenInput(path);
  EXPECT_EQ(in.ReadString(), QString::fromUtf8("和室"));
  EXPECT_EQ(in.ReadInt16(), 6);
  EXPECT_EQ(in.ReadSingle(), 1.5f);
  EXPECT_EQ(in.ReadDouble(), 0.25);
  EXPECT_EQ(in.ReadDouble(), -0.5);
  EXPECT_EQ(in.ReadString(), "A,B");
  EXPECT_FALSE(in.Eof());
  EXPECT_EQ(in.ReadInt32(), -12);
  EXPECT_EQ(in.ReadString(), "");
  EXPECT_EQ(in.ReadDouble(), 910.0);
  EXPECT_EQ(in.ReadDouble(), 1e16);
  EXPECT_EQ(in.ReadSingle(), 0.1f);
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(ErrorOf([&] { in.ReadString(); }), err::InputPastEnd);
}

struct NumberCase {
  TextField field;
  const char* text;
};

TEST(TextFileFields, NumbersAreWrittenAsTheSystemShowsThem) {
  const NumberCase cases[] = {
      {int32_t{0}, "0"},          {int32_t{-7}, "-7"},
      {0.0, "0"},                 {100.0, "100"},
      {0.25, ".25"},              {-0.25, "-.25"},
      {1.0 / 3, ".333333333333333"}, {1.0f / 3, ".3333333"},
      {2.0f / 3, ".6666667"},     {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},            {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"}, {0.0001, ".0001"},
      {0.000015, "1.5E-05"},      {QString::fromUtf8("ｱ"), "\"\xB1\""},
      // either side of the most digits a whole number shows plainly
      {int32_t{-2147483647 - 1}, "-2147483648"}, {-2.0, "-2"},
      {9999999.0f, "9999999"},    {10000000.0f, "1E+07"},
      {999999999999999.0, "999999999999999"}, {1e14, "100000000000000"},
      {2.5e-5, "2.5E-05"},        {100.5f, "100.5"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(TextFile::FieldText(c.field), c.text) << c.text;
  }
}

TEST_F(TextFileTest, InputFollowsTheFieldRules) {
  struct Case {
    std::string bytes;
    std::vector<QString> fields;
  } cases[] = {
      {"  \"a b\" ,x  \r\n", {"a b", "x"}},         // blanks around fields
      {"1,2\n3\r4", {"1", "2", "3", "4"}},           // LF, CR and no line end at all
      {"\"q\"junk,next\r\n", {"q", "next"}},        // text after a closing quote is dropped
      {"a,,b\r\n", {"a", "", "b"}},                 // an empty field
      {"\r\n\r\nx\r\n", {"x"}},                     // empty lines before a field
      {"\"1,\r\n2\",3", {"1,\r\n2", "3"}},          // a quoted field runs to its quote
  };
  for (const Case& c : cases) {
    TextFile in;
    in.OpenInput(WriteBytes(c.bytes));
    for (const QString& expected : c.fields) EXPECT_EQ(in.ReadString(), expected) << c.bytes;
    EXPECT_TRUE(in.Eof()) << c.bytes;
  }
}

TEST_F(TextFileTest, NumericFieldsConvertLikeTheSystem) {
  TextFile in;
  in.OpenInput(WriteBytes(",2.5,3.5,-2.5,+5,1D3,\"7\",40000,abc\r\n"));
  EXPECT_EQ(in.ReadInt16(), 0);  // an empty field is 0
  EXPECT_EQ(in.ReadInt16(), 2);  // half to even
  EXPECT_EQ(in.ReadInt16(), 4);
  EXPECT_EQ(in.ReadInt32(), -2);
  EXPECT_EQ(in.ReadDouble(), 5.0);
  EXPECT_EQ(in.ReadDouble(), 1000.0);
  EXPECT_EQ(in.ReadInt16(), 7);
  EXPECT_EQ(ErrorOf([&] { in.ReadInt16(); }), err::Overflow);
  EXPECT_EQ(ErrorOf([&] { in.ReadDouble(); }), err::TypeMismatch);
}

// A field read into a whole number: a bare number of a few digits is read as it stands, any
// other field as every number is read; both give the same value or error.
TEST_F(TextFileTest, WholeNumberFieldsGiveTheValueOrErrorOfTheirNumber) {
  struct Case {
    std::string field;
    int32_t value;  // when error is 0
    int32_t error;
    bool wide = false;  // read with ReadInt32
  } cases[] = {
      {" 12 ", 12, 0},
      {"-32768", -32768, 0},
      {" 32767\t", 32767, 0},
      {"32768", 0, err::Overflow},
      {"-32769", 0, err::Overflow},
      {"-0", 0, 0},
      {"007", 7, 0},
      {"\"-3\"", -3, 0},         // quoted
      {"+5", 5, 0},
      {"1.5", 2, 0},               // half to even
      {"-2.5", -2, 0},
      {"1E3", 1000, 0},
      {"", 0, 0},
      {"-", 0, err::TypeMismatch},
      {"12a", 0, err::TypeMismatch},
      {"1 2", 0, err::TypeMismatch},
      {"--1", 0, err::TypeMismatch},
      {"999999999", 999999999, 0, true},
      {"-2147483648", INT32_MIN, 0, true},
      {"2147483648", 0, err::Overflow, true},
      {"00000000000000000012", 12, 0, true},
  };
  for (const Case& c : cases) {
    TextFile in;
    in.OpenInput(WriteBytes(c.field + ",9\r\n"));
    int32_t got = 0;
    const int32_t error =
        ErrorOf([&] { got = c.wide ? in.ReadInt32() : int32_t{in.ReadInt16()}; });
    EXPECT_EQ(error, c.error) << c.field;
    if (c.error == 0) {
      EXPECT_EQ(got, c.value) << c.field;
    }
    EXPECT_EQ(in.ReadInt16(), 9) << c.field;  // the field was taken whole, with its comma
    EXPECT_TRUE(in.Eof()) << c.field;
  }
}

// Odd records read field by field as whole numbers (16 and 32 bits) and as doubles: the
// fields are cut alike, and each whole number is the double made whole (half to even) or the
// same error.
TEST_F(TextFileTest, WholeNumbersAndOtherNumbersTakeTheSameFields) {
  const std::string records[] = {
      "\r\n\r\n12\r\n\n7",                                    // blank lines before fields
      "1, ,3,,\r\n",                                             // blank and empty fields
      "  45  ,\t-6\t \r\n8   ",                                   // blanks around fields
      "5\r\n  ",                                                 // blanks after the last one
      "-7,+8,-,--9,- 1,-0",                                      // signs
      "\"1\r\n2\",\"3\"x,\"-4\"",                               // line ends inside quotes
      "12\r34\n56",                                              // a line end ends a field
      "123456789,1234567890,-32769,32768,2147483648,0000000009",  // digits and ranges
      "2.5,-1.5,1E3,1D2,.5,abc",                                 // not whole
  };
  for (const std::string& bytes : records) {
    SCOPED_TRACE(bytes);
    const QString path = WriteBytes(bytes);
    TextFile numbers, shorts, longs;
    numbers.OpenInput(path);
    shorts.OpenInput(path);
    longs.OpenInput(path);
    int fields = 0;
    while (!numbers.Eof()) {
      SCOPED_TRACE(fields);
      double d = 0;
      int16_t s = 0;
      int32_t l = 0;
      const int32_t error = ErrorOf([&] { d = numbers.ReadDouble(); });
      const int32_t shortError = ErrorOf([&] { s = shorts.ReadInt16(); });
      const int32_t longError = ErrorOf([&] { l = longs.ReadInt32(); });
      const double whole = std::nearbyint(d);
      const auto expect = [&](int32_t got, int32_t gotError, double lo, double hi) {
        if (error == 0 && (whole < lo || whole > hi)) {
          EXPECT_EQ(gotError, err::Overflow);
        } else {
          EXPECT_EQ(gotError, error);
          if (error == 0) {
            EXPECT_EQ(got, whole);
          }
        }
      };
      expect(s, shortError, INT16_MIN, INT16_MAX);
      expect(l, longError, INT32_MIN, INT32_MAX);
      EXPECT_EQ(shorts.Eof(), numbers.Eof());
      EXPECT_EQ(longs.Eof(), numbers.Eof());
      ASSERT_LT(++fields, 20);
    }
  }
}

TEST_F(TextFileTest, LineInputReadsWholeLines) {
  TextFile in;
  in.OpenInput(WriteBytes("a, \"b\"\r\n\r\n\x98\x61\n"));
  EXPECT_EQ(in.ReadLine(), "a, \"b\"");
  EXPECT_EQ(in.ReadLine(), "");
  EXPECT_EQ(in.ReadLine(), QString::fromUtf8("和"));
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(ErrorOf([&] { in.ReadLine(); }), err::InputPastEnd);
}

TEST_F(TextFileTest, OutputEmptiesTheFileAndAppendAddsToIt) {
  const QString path = PathOf("LOG.TXT");
  TextFile f;
  f.OpenOutput(path);
  f.WriteRecord({int32_t{1}});
  f.OpenOutput(path);  // closes, then starts the file again
  f.WriteRecord({int32_t{2}});
  f.OpenAppend(path);
  f.WriteLine(QString::fromUtf8("末尾"));
  f.Close();
  EXPECT_EQ(Contents(path), "2\r\n\x96\x96\x94\xF6\r\n");
}

TEST_F(TextFileTest, OpenFailuresRaiseTheSystemsNumbers) {
  TextFile f;
  EXPECT_EQ(ErrorOf([&] { f.OpenInput(PathOf("NONE.TXT")); }), err::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { f.OpenInput(PathOf("NOFOLDER/A.TXT")); }), err::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { f.OpenOutput(PathOf("NOFOLDER/A.TXT")); }), err::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { f.OpenOutput(dir_.path()); }), err::PathFileAccess);
  EXPECT_EQ(ErrorOf([&] { f.OpenInput(dir_.path()); }), err::PathFileAccess);
  EXPECT_EQ(ErrorOf([&] { f.OpenAppend(QString()); }), err::BadFileNameOrNumber);
  EXPECT_FALSE(f.IsOpen());
}

}  // namespace
}  // namespace platform
