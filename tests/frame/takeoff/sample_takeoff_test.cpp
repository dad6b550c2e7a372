// The take-off of the built sample project through the menu, its start dialog answered with
// "集計開始": the result grid shows the sample's quantities.
#include <gtest/gtest.h>

#include <QFile>

#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "platform/flex_grid.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

class SampleTakeoff : public frame_test::FrameSampleTest {};

TEST_F(SampleTakeoff, TheSampleIsTakenOffFromItsStoredDrawings) {
  if (!ChooseSample({"SAMPLE.M1", "SAMPLE.M2", "SAMPLE.K1", "SAMPLE.K2", "SAMPLE.K3", "SAMPLE.K4", "SAMPLE.K7",
                     "MPLNDAT.IDX"}))
    GTEST_SKIP() << "the sample project was not built";
  for (const char* name : {"KSIZE.K", "ZAI01.K", "ZAISET.K", "MUTGDAT.X"}) {
    const QString to = P.ProgramFolder + name;
    ASSERT_TRUE(QFile::copy(QStringLiteral(RALVIK_BUILT_DATA) + name, to)) << name;
    QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) {
    EXPECT_EQ(f.Label4[0]->text(), QStringLiteral("○"));
    EXPECT_EQ(f.Label4[6]->text(), QStringLiteral("×"));
    f.Command1_Click();
  });
  std::vector<QString> names;
  ui.Modal<frame::ForkHirosu>([&](frame::ForkHirosu& r) {
    for (int i = 1; i < r.MSFlexGrid1->Rows(); ++i) names.push_back(r.MSFlexGrid1->TextMatrix(i, 1));
    const QByteArray shots = qgetenv("RALVIK_FRAME_SHOTS");
    if (!shots.isEmpty()) r.grab().save(QString::fromLocal8Bit(shots) + "/sample_takeoff_result.png");
    r.Command1_Click();
  });
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  ASSERT_FALSE(names.empty());
  const QString result = platform::FromCp932(ralvik_test::ReadWholeFile(frame::TakeoffResultPath(P)));
  const QByteArray dump = qgetenv("RALVIK_TAKEOFF_DUMP");
  if (!dump.isEmpty()) {
    QFile out(QString::fromLocal8Bit(dump));
    if (out.open(QIODevice::WriteOnly)) out.write(result.toUtf8());
    QFile::copy(frame::SpecSheetPath(P), QString::fromLocal8Bit(dump) + ".S1");
  }
  EXPECT_TRUE(result.contains(QStringLiteral("\"仮設電気\"")));
  // The interior stage: every fitting of the sample in its class, each sliding one with its
  // two leaves, sized width x height (a module of 1820 mm over 96 canvas units taken as
  // 6 x 0.303 x 910 = 1654 mm, a door of half a module 827, the short single sliding door of
  // 36 units 620). The interior fittings (category 3) carry the library's short names of their
  // kinds (fusuma 55, single sliding door 51, flush door 46, closet door 61); the windows are
  // exterior (category 4) with their accessories, the entrance door exterior under the
  // library's entrance door 81. Then the trims round the openings.
  const QStringList fittings = {
      "3,\"内部建具1F:引違2枚(襖2枚   )\",\"\",\" 1654× 1800\",1,\"本\"",
      "3,\"内部建具1F:片引戸(片引戸  )\",\"\",\" 620× 1800\",1,\"本\"",
      "3,\"内部建具1F:片引戸(片引戸  )\",\"\",\" 827× 1800\",1,\"本\"",
      "3,\"内部建具2F:ドア(ﾌﾗｯｼｭﾄﾞｱ)\",\"\",\" 827× 2000\",1,\"本\"",
      "3,\"内部建具2F:ドア(ﾌﾗｯｼｭﾄﾞｱ)\",\"\",\" 827× 2000\",1,\"本\"",
      "3,\"内部建具2F:片引戸(物入戸  )\",\"\",\" 827× 1800\",1,\"本\"",
      "4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1654× 1800\",1,\"本\"",
      "4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1654× 1800\",1,\"本\"",
      "4,\"外部建具1F:フィックス\",\"\",\" 827× 900\",1,\"本\"",
      "4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1654× 1800\",1,\"本\"",
      "4,\"外部建具1F:玄関･勝手(玄関ﾄﾞｱ )\",\"\",\" 827× 2000\",1,\"本\"",
      "4,\"外部建具2F:引違2枚 網戸付\",\"\",\" 1654× 1800\",1,\"本\"",
      "4,\"外部建具2F:引違2枚 網戸付\",\"\",\" 1654× 1800\",1,\"本\"",
      "4,\"外部建具2F:フィックス\",\"\",\" 1654× 900\",1,\"本\"",
  };
  EXPECT_EQ(result.split(QStringLiteral("\r\n")).filter(QStringLiteral("建具")), fittings);
  EXPECT_FALSE(result.contains(QStringLiteral("0枚")));
  EXPECT_TRUE(result.contains(QStringLiteral("\n5,\"鴨居:")));
}

}  // namespace
