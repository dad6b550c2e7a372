// The fitting list of the sample project as it is shipped: opened from "建具設定" →
// "設定リスト" and written out with "ﾌｧｲﾙ出力", every fitting with its class (a sliding window
// with its two leaves), the CSV byte for byte.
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

TEST_F(SampleFittingList, EverySlidingWindowShowsItsTwoLeaves) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample has not been built";
  ASSERT_TRUE(QFile::copy(QStringLiteral(RALVIK_BUILT_DATA) + "MUTGDAT.X",
                          P.ProgramFolder + "MUTGDAT.X"));
  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeFittings);

  // The sample's fittings in the order of its plan, worked out from the elements: a module of
  // 1820 mm is 96 canvas units, so a sliding window 96 long is 1820 mm wide, a door 48 long
  // 910 and the single sliding door 36 long 682.5, made whole to the even 682. Sliding windows
  // carry pattern 2 ("10000", an insect screen) and two leaves, the others pattern 1 ("00000").
  const char* const lines[] = {
      "1,1,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "1,2,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "1,3,\"ﾌｨｯｸｽ\",\"外部\",\"ﾌｨｯｸｽ\",910,900,2000,\"\"",
      "1,4,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "1,5,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,1800,\"網戸 \"",
      "1,6,\"片引戸\",\"外部\",\"片引戸\",682,1800,1800,\"\"",
      "1,7,\"ドア\",\"外部\",\"ドア\",910,2000,2000,\"\"",
      "1,8,\"片引戸\",\"外部\",\"片引戸\",910,1800,1800,\"\"",
      "2,1,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "2,2,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,2000,\"網戸 \"",
      "2,3,\"ﾌｨｯｸｽ\",\"外部\",\"ﾌｨｯｸｽ\",1820,900,2000,\"\"",
      "2,4,\"ドア\",\"外部\",\"ドア\",910,2000,2000,\"\"",
      "2,5,\"ドア\",\"外部\",\"ドア\",910,2000,2000,\"\"",
      "2,6,\"片引戸\",\"外部\",\"片引戸\",910,1800,1800,\"\"",
  };
  QByteArray want =
      Sj("\"階\",\"No\",\"種    類\",\"分類\",\"名    称\",\"建具巾mm\",\"建具高mm\",\"内法高mm\","
         "\"付  属  品\"\r\n");
  for (const char* line : lines) want += Sj(line) + "\r\n";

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
  // The schedule file holds the same rows.
  EXPECT_FALSE(Bytes(P.Folders(1) + "SAMPLE.S3").contains(Sj("0枚")));
}

}  // namespace
