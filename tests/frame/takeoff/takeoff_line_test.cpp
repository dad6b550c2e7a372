// The take-off line: the cut of the quantity in its own type, the unit table, the member size,
// the reader of the written lines and the result file made from the work file.
#include <gtest/gtest.h>

#include <QFile>

#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_line.h"
#include "platform/file_faults.h"
#include "platform/record_file_rewrite.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "tests/support/scripted_ui_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using frame::TakeoffQuantity;

// The bytes of lines given in UTF-8, each ended with CR LF.
std::string Cp932Lines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += platform::ToCp932(QString::fromUtf8(l)) + "\r\n";
  return out;
}

class TakeoffLineTest : public ralvik_test::TempFolderTest {
 protected:
  // Nothing fails here: a report would be a fault of the test.
  common::Guard g{[](int32_t n) -> int16_t {
    ADD_FAILURE() << "error " << n;
    return 0;
  }};
  // Writes one line a step through one writer (the fields kept between steps) and returns
  // the file's bytes.
  struct Step {
    TakeoffQuantity quantity;
    int16_t unit;  // -1: left as the previous line set it
  };
  std::string Run(const std::vector<Step>& steps, const QString& lumpSum = frame::kStructureLumpSum) {
    platform::TextFile f;
    f.OpenOutput(PathOf("T.SS"));
    frame::TakeoffLineWriter w(f, lumpSum, g);
    w.Line.Category = 6;
    w.Line.Name = QStringLiteral("布基礎");
    for (const Step& s : steps) {
      w.Line.Quantity = s.quantity;
      if (s.unit >= 0) w.Line.Unit = s.unit;
      w.WriteTakeoffLine();
    }
    f.Close();
    return Contents(PathOf("T.SS"));
  }
};

TEST_F(TakeoffLineTest, TheQuantityIsCutInItsOwnTypeAndTheUnitWrittenByCode) {
  const struct {
    TakeoffQuantity q;
    int16_t unit;
    const char* line;  // "" for no line
  } cases[] = {
      {2.999, 8, R"(6,"布基礎","","",2.99,"ｍ")"},
      {0.004, 8, ""},
      {-1.0, 8, ""},
      {int32_t{12}, 29, R"(6,"布基礎","","",12,"個")"},
      {4.1, 8, R"(6,"布基礎","","",4.09,"ｍ")"},
      {41.0f / 10.0f, 15, R"(6,"布基礎","","",4.1,"ｍ")"},
      {21.0f / 10.0f, 15, R"(6,"布基礎","","",2.09,"ｍ")"},
      {0.5, 16, R"(6,"布基礎","","",.5,"㎡")"},
      {int32_t{3}, 23, R"(6,"布基礎","","",3,"式")"},
      {int32_t{3}, 24, R"(6,"布基礎","","",3,"箇所")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run({{c.q, c.unit}}), *c.line ? Cp932Lines({c.line}) : std::string());
  }
}

TEST_F(TakeoffLineTest, TheSurplusSoilOfAFirstFloorAreaIsADouble) {
  // Int(66.25 x 10) / 10: the double keeps 66.2 through the cut to hundredths, a single of
  // the same quotient would give 66.19.
  const float area = 66.25f;
  const double soil = common::Int(area * 10.0f) / 10.0;
  EXPECT_EQ(Run({{soil, 16}}), Cp932Lines({R"(6,"布基礎","","",66.2,"㎡")"}));
  const float single = static_cast<float>(common::Int(area * 10.0f)) / 10.0f;
  EXPECT_EQ(Run({{single, 16}}), Cp932Lines({R"(6,"布基礎","","",66.19,"㎡")"}));
}

TEST_F(TakeoffLineTest, AUnitOutsideTheTableBecomesTheBlankAndStaysSo) {
  EXPECT_EQ(Run({{int32_t{1}, 0}, {int32_t{2}, -1}, {int32_t{3}, 31}, {int32_t{4}, 8}, {int32_t{5}, 15}}),
            Cp932Lines({R"(6,"布基礎","","",1,"　")", R"(6,"布基礎","","",2,"　")",
                        R"(6,"布基礎","","",3,"　")", R"(6,"布基礎","","",4,"ｍ")",
                        R"(6,"布基礎","","",5,"ｍ")"}));
  EXPECT_EQ(Run({{int32_t{1}, 23}}, frame::kFinishLumpSum), Cp932Lines({R"(6,"布基礎","","",1,"一式")"}));
}

TEST_F(TakeoffLineTest, ALineNotWrittenKeepsTheCutQuantity) {
  platform::TextFile f;
  f.OpenOutput(PathOf("T.SS"));
  frame::TakeoffLineWriter w(f, frame::kStructureLumpSum, g);
  w.Line.Quantity = 0.004;
  w.WriteTakeoffLine();
  EXPECT_EQ(std::get<double>(w.Line.Quantity), 0.0);
  EXPECT_EQ(w.Written(), 0);
}

TEST_F(TakeoffLineTest, AMemberLineShapesItsSizeAndEmptiesTheGradeText) {
  EXPECT_EQ(frame::MemberSize(105, 105, common::Str(int64_t{4})), QStringLiteral("105×105× 4"));
  EXPECT_EQ(frame::MemberSize(12, 90, QStringLiteral(" 3")), QStringLiteral(" 12× 90× 3"));
  EXPECT_EQ(frame::MemberSize(1200, 45, QStringLiteral(" 3")), QStringLiteral("200× 45× 3"));

  platform::TextFile f;
  f.OpenOutput(PathOf("T.SS"));
  frame::TakeoffLineWriter w(f, frame::kStructureLumpSum, g);
  w.Line.Category = 7;
  w.Line.Quantity = int32_t{8};
  w.Line.Unit = frame::kUnitStick;
  w.ComposeMemberLine({QStringLiteral("土台"), QStringLiteral(":ヒノキ"), QStringLiteral("特1"), 105, 105,
                       QStringLiteral(" 4")});
  EXPECT_TRUE(w.Line.Grade.isEmpty());
  w.Line.Name = QStringLiteral("大引");
  w.WriteTakeoffLine();
  f.Close();
  EXPECT_EQ(Contents(PathOf("T.SS")), Cp932Lines({R"(7,"土台:ヒノキ","特1","105×105× 4",8,"本")",
                                                  R"(7,"大引","","105×105× 4",8,"本")"}));
}

}  // namespace
