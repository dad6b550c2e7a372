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
  // The roof and exterior stage, from its purlins on. The sample's walls run 2 x (384 + 288)
  // units = 2548 cm round each floor, their openings drawn over them: the perimeter 25.4 m
  // gives the foundation skirting 25.4 x 0.5 and the apron 25.4 - 3; the walls, 299.925 cm
  // high on the ground floor and 300.110 upstairs, less the openings' 20 m² once, are
  // 132.889 m² (kept as 132.9, listed through single precision as 132.89). The hipped roof's
  // 18 struts stand 0.4 x 910 mm under the purlins 910 in from the eaves walls (10 of them),
  // 0.4 x 1820 under those 1820 in (6) and 0.4 x 2730 under the ridge (2), on the module of
  // 1820 mm: 10 x 48.4 + 6 x 84.8 + 2 x 121.2 = 1235.2 cm with the 12 cm each, four 3 m
  // pieces and a 1 m one.
  const QStringList roofExterior = {
      "7,\"母屋:杉     \",\"一等   \",\" 90× 90× 4\",5,\"本\"",
      "7,\"母屋:杉     \",\"一等   \",\" 90× 90× 3\",4,\"本\"",
      "7,\"小屋束:杉     \",\"一等   \",\" 90× 90× 3\",4,\"本\"",
      "7,\"小屋束:杉     \",\"一等   \",\" 90× 90× 1\",1,\"本\"",
      "7,\"棟木:米松    \",\"一等   \",\"105×105× 2\",1,\"本\"",
      "7,\"隅木:米松    \",\"一等   \",\"105×105× 3\",8,\"本\"",
      "7,\"屋根垂木:杉     \",\"一等   \",\" 45× 60× 4\",34,\"本\"",
      "7,\"屋根垂木:杉     \",\"一等   \",\" 45× 60× 3\",26,\"本\"",
      "7,\"屋根垂木:杉     \",\"一等   \",\" 45× 60× 2\",24,\"本\"",
      "7,\"屋根垂木:杉     \",\"一等   \",\" 45× 60× 1\",12,\"本\"",
      "7,\"屋根面積\",\"\",\"\",71.4,\"㎡\"",
      "7,\"隅棟\",\"\",\"\",21.3,\"ｍ\"",
      "7,\"棟瓦\",\"\",\"\",1.8,\"ｍ\"",
      "7,\"鼻隠し:杉     \",\"上小節  \",\" 24×180× 4\",6,\"本\"",
      "7,\"鼻隠し:杉     \",\"上小節  \",\" 24×180× 3\",4,\"本\"",
      "7,\"広小舞:杉     \",\"一等   \",\" 21× 90× 4\",6,\"本\"",
      "7,\"広小舞:杉     \",\"一等   \",\" 21× 90× 3\",4,\"本\"",
      "7,\"軒天\",\"\",\"\",29.81,\"㎡\"",
      "7,\"軒樋\",\"\",\"\",32.7,\"ｍ\"",
      "7,\"基礎巾木\",\"\",\"\",12.7,\"㎡\"",
      "7,\"犬走り\",\"\",\"\",22.4,\"ｍ\"",
      "7,\"庇鼻隠し:杉     \",\"上小節  \",\" 21× 75× 3\",6,\"本\"",
      "7,\"庇鼻隠し:杉     \",\"上小節  \",\" 21× 75× 2\",1,\"本\"",
      "7,\"庇側板:杉     \",\"上小節  \",\" 21×210× 4\",1,\"本\"",
      "7,\"庇骨板:杉 \",\"一等   \",\" 24×210× 4\",2,\"本\"",
      "7,\"庇軒天\",\"\",\"\",7.93,\"㎡\"",
      "7,\"庇\",\"\",\"\",7.93,\"㎡\"",
      "7,\"外壁面積\",\"\",\"\",132.89,\"㎡\"",
      "7,\"外壁材\",\"\",\"\",132.89,\"㎡\"",
      "7,\"リシン吹付\",\"\",\"\",79.49,\"㎡\"",
  };
  const QStringList resultLines = result.split(QStringLiteral("\r\n"));
  const qsizetype purlins = resultLines.indexOf(roofExterior.first());
  ASSERT_GE(purlins, 0);
  EXPECT_EQ(resultLines.mid(purlins, roofExterior.size()), roofExterior);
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
