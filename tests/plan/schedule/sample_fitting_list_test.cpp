// The fitting list of the sample project as it is shipped: opened from "建具設定" →
// "設定リスト" and written out with "ﾌｧｲﾙ出力", every fitting in the class the house gives it
// (windows and the entrance door outside, the doors, sliding doors and fusuma inside, a sliding
// fitting with its two leaves), the CSV byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "plan/input/form_tategu.h"
#include "plan/schedule/form_hirosu.h"
#include "platform/flex_grid.h"
#include "platform/text_codec.h"
#include "tests/plan/schedule/schedule_project_fixture.h"

namespace {

using schedule_test::Bytes;

QByteArray Sj(const char* utf8) {
  return QByteArray::fromStdString(platform::ToCp932(QString::fromUtf8(utf8)));
}

class SampleFittingList : public shell_test::ShellTest {};

TEST_F(SampleFittingList, EveryFittingShowsItsClass) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample has not been built";
  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeFittings);

  // The sample's fittings in the order of its plan, worked out from the elements: a module of
  // 1820 mm is 96 canvas units, so a sliding fitting 96 long is 1820 mm wide, a door 48 long
  // 910 and the single sliding door 36 long 682.5, made whole to the even 682. The windows are
  // exterior, with positive heights: the sliding ones carry pattern 2 ("10000", an insect
  // screen) and two leaves, the fixed ones pattern 1 ("00000", nothing). The entrance door is
  // exterior with the library's entrance door 81, named from the library. The interior
  // fittings have negative heights, shown as they are, and the library's names of their
  // kinds: the fusuma between the Japanese room and the corridor 55 (two leaves), the single
  // sliding doors 51, the bedroom doors 46 and the closet's door 61; they have no accessories.
  const char* const lines[] = {
      "1,1,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "1,2,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "1,3,\"ﾌｨｯｸｽ\",\"外部\",\"ﾌｨｯｸｽ\",910,900,2000,\"\"",
      "1,4,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "1,5,\"2枚引違\",\"内部\",\"襖2枚\",1820,1800,1800,\"\"",
      "1,6,\"片引戸\",\"内部\",\"片引戸\",682,1800,1800,\"\"",
      "1,7,\"ドア\",\"外部\",\"玄関ﾄﾞｱ 片開き\",910,2000,2000,\"\"",
      "1,8,\"片引戸\",\"内部\",\"片引戸\",910,1800,1800,\"\"",
      "2,1,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "2,2,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "2,3,\"ﾌｨｯｸｽ\",\"外部\",\"ﾌｨｯｸｽ\",1820,900,2000,\"\"",
      "2,4,\"ドア\",\"内部\",\"ﾌﾗｯｼｭﾄﾞｱ\",910,2000,2000,\"\"",
      "2,5,\"ドア\",\"内部\",\"ﾌﾗｯｼｭﾄﾞｱ\",910,2000,2000,\"\"",
      "2,6,\"片引戸\",\"内部\",\"物入戸\",910,1800,1800,\"\"",
  };
  QByteArray rows;
  for (const char* line : lines) rows += Sj(line) + "\r\n";
  const QByteArray want =
      Sj("\"階\",\"No\",\"種    類\",\"分類\",\"名    称\",\"建具巾mm\",\"建具高mm\",\"内法高mm\","
         "\"付  属  品\"\r\n") +
      rows;

  const QString csv = P.Folders(1) + "SAMPLETG.csv";
  QStringList cells;
  ui.Modal<plan::FormHirosu>([&](plan::FormHirosu& f) {
    const platform::FlexGrid& grid = *f.MSFlexGrid1;
    EXPECT_EQ(grid.Rows(), 1 + static_cast<int>(std::size(lines)));
    for (int r = 1; r < grid.Rows(); ++r)
      for (int c = 0; c < 9; ++c) cells << grid.TextMatrix(r, c);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("2枚引違"));
    ui.Save(csv);
    f.Command4_Click();
    f.Command1_Click();
  });
  P.FormTategu().Command1_Click();
  EXPECT_EQ(cells.filter(QStringLiteral("0枚")), QStringList());
  EXPECT_EQ(Bytes(csv), want);
  // The schedule file holds the same rows, without the heading.
  EXPECT_EQ(Bytes(P.Folders(1) + "SAMPLE.S3"), rows);
}

}  // namespace

namespace {

// The room-area schedule the same "設定リスト" writes for the sample, every figure worked out
// from its plan. A module of 1820 mm is 96 canvas units, so 48 units are 0.91 m; every room
// has the ceiling height of 2.4 m the schedule gives it. A room's wall is the run along its
// four sides (the outer walls and the middle walls run on along several rooms; each room
// takes the stretch along its own side, and the wall drawn on through an opening counts its
// run once) at 2.4 m, less its openings: a window or door as wide as drawn at its own height,
// 1.8 m for the sliding and single sliding doors. Areas are cut down to hundredths.
using schedule_test::Bytes;

class SampleRoomAreaSchedule : public shell_test::ShellTest {};

TEST_F(SampleRoomAreaSchedule, EveryRoomsFloorCeilingAndWallsAsTheGeometryGivesThem) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample has not been built";
  M().Fmenu22_Click();
  ui.Modal<plan::FormHirosu>([](plan::FormHirosu& f) { f.Command1_Click(); });
  P.FormTategu().Command1_Click();
  std::vector<std::string> lines;
  for (const QString& l : platform::FromCp932(Bytes(P.Folders(1) + "SAMPLE.S4").toStdString()).split(QStringLiteral("\r\n")))
    lines.push_back(l.toStdString());
  const std::vector<std::string> want = {
      // Ground floor. 洋室 (0, 0)-(192, 192): 3.64 × 3.64 = 13.2496; sides 4 × 3.64 = 14.56 m,
      // 34.944 ㎡, less the two sliding windows 1.82 × 1.8 each and the single sliding door to
      // the corridor (36 units, 0.6825 m) × 1.8: 34.944 − 3.276 − 3.276 − 1.2285 = 27.1635.
      "1,\"洋室床\",1,\"\",13.24,\"㎡\"",
      "2,\"洋室天井\",1,\"\",13.24,\"㎡\"",
      "3,\"洋室壁\",1,\"\",27.16,\"㎡\"",
      // 台所 (0, 192)-(192, 288): 3.64 × 1.82 = 6.6248; sides 10.92 m, 26.208 ㎡, less the
      // fixed window 0.91 × 0.9 = 0.819 and the single sliding door 0.91 × 1.8 = 1.638: 23.751.
      "1,\"台所床\",1,\"\",6.62,\"㎡\"",
      "2,\"台所天井\",1,\"\",6.62,\"㎡\"",
      "3,\"台所壁\",1,\"\",23.75,\"㎡\"",
      // 和室 (192, 0)-(384, 144): 3.64 × 2.73 = 9.9372; sides 12.74 m, 30.576 ㎡, less the
      // window and the fusuma, 3.276 each: 24.024.
      "1,\"和室床\",1,\"\",9.93,\"㎡\"",
      "2,\"和室天井\",1,\"\",9.93,\"㎡\"",
      "3,\"和室壁\",1,\"\",24.02,\"㎡\"",
      // 廊下 (192, 144)-(384, 192): 3.64 × 0.91 = 3.3124; sides 9.1 m, 21.84 ㎡, less the
      // fusuma 3.276 and the single sliding door 1.2285: 17.3355.
      "1,\"廊下床\",1,\"\",3.31,\"㎡\"",
      "2,\"廊下天井\",1,\"\",3.31,\"㎡\"",
      "3,\"廊下壁\",1,\"\",17.33,\"㎡\"",
      // 玄関 (192, 192)-(288, 288): 1.82 × 1.82 = 3.3124; sides 7.28 m, 17.472 ㎡, less the
      // entrance door 0.91 × 2.0 = 1.82 and the single sliding door 1.638: 14.014.
      "1,\"玄関床\",1,\"\",3.31,\"㎡\"",
      "2,\"玄関天井\",1,\"\",3.31,\"㎡\"",
      "3,\"玄関壁\",1,\"\",14.01,\"㎡\"",
      // 階段室 (288, 192)-(384, 288): no ceiling on the ground floor; sides 7.28 m, no opening:
      // 17.472.
      "1,\"階段室床\",1,\"\",3.31,\"㎡\"",
      "3,\"階段室壁\",1,\"\",17.47,\"㎡\"",
      // Upper floor. 洋室 (0, 0)-(192, 192): 34.944 less the sliding window 3.276 and the
      // door 0.91 × 2.0 = 1.82: 29.848.
      "1,\"洋室床\",2,\"\",13.24,\"㎡\"",
      "2,\"洋室天井\",2,\"\",13.24,\"㎡\"",
      "3,\"洋室壁\",2,\"\",29.84,\"㎡\"",
      // 洋室 (192, 0)-(384, 192): 34.944 less the sliding window 3.276, the fixed window
      // 1.82 × 0.9 = 1.638 and the door 1.82: 28.21.
      "1,\"洋室床\",2,\"\",13.24,\"㎡\"",
      "2,\"洋室天井\",2,\"\",13.24,\"㎡\"",
      "3,\"洋室壁\",2,\"\",28.21,\"㎡\"",
      // 押入 (0, 192)-(96, 288): 1.82 × 1.82; sides 7.28 m, 17.472 less its door 1.638: 15.834.
      "1,\"押入床\",2,\"\",3.31,\"㎡\"",
      "2,\"押入天井\",2,\"\",3.31,\"㎡\"",
      "3,\"押入壁\",2,\"\",15.83,\"㎡\"",
      // 廊下 (96, 192)-(288, 288): 3.64 × 1.82; sides 10.92 m, 26.208 less the two doors 1.82
      // each and the closet's door 1.638: 20.93.
      "1,\"廊下床\",2,\"\",6.62,\"㎡\"",
      "2,\"廊下天井\",2,\"\",6.62,\"㎡\"",
      "3,\"廊下壁\",2,\"\",20.93,\"㎡\"",
      // 階段室: no floor on floor 2; sides 7.28 m: 17.472.
      "2,\"階段室天井\",2,\"\",3.31,\"㎡\"",
      "3,\"階段室壁\",2,\"\",17.47,\"㎡\"",
      "",
  };
  EXPECT_EQ(lines, want);
}

}  // namespace
