// The fitting list of the sample project as it is shipped: opened from "建具設定" →
// "設定リスト" and written out with "ﾌｧｲﾙ出力", every fitting in the class the house gives it
// (windows and the entrance door outside, the doors, sliding doors and fusuma inside, a sliding
// fitting with its two leaves), the CSV byte for byte.
#include <gtest/gtest.h>

#include <QFile>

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
