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
  // two leaves, sized width x height as drawn (a module of 1820 mm is 96 canvas units, so a
  // sliding fitting 96 long is 1820 mm wide, a door of half a module 910, the short single
  // sliding door of 36 units 682.5, made whole to the even 682, as the plan's fitting list
  // gives them). The interior fittings (category 3) carry the library's short names of their
  // kinds (fusuma 55, single sliding door 51, flush door 46, closet door 61); the windows are
  // exterior (category 4) with their accessories, the entrance door exterior under the
  // library's entrance door 81. Then the trims round the openings.
  const QStringList fittings = {
      "3,\"内部建具1F:引違2枚(襖2枚   )\",\"\",\" 1820× 1800\",1,\"本\"",
      "3,\"内部建具1F:片引戸(片引戸  )\",\"\",\" 682× 1800\",1,\"本\"",
      "3,\"内部建具1F:片引戸(片引戸  )\",\"\",\" 910× 1800\",1,\"本\"",
      "3,\"内部建具2F:ドア(ﾌﾗｯｼｭﾄﾞｱ)\",\"\",\" 910× 2000\",1,\"本\"",
      "3,\"内部建具2F:ドア(ﾌﾗｯｼｭﾄﾞｱ)\",\"\",\" 910× 2000\",1,\"本\"",
      "3,\"内部建具2F:片引戸(物入戸  )\",\"\",\" 910× 1800\",1,\"本\"",
      "4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\"",
      "4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\"",
      "4,\"外部建具1F:フィックス\",\"\",\" 910× 900\",1,\"本\"",
      "4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\"",
      "4,\"外部建具1F:玄関･勝手(玄関ﾄﾞｱ )\",\"\",\" 910× 2000\",1,\"本\"",
      "4,\"外部建具2F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\"",
      "4,\"外部建具2F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\"",
      "4,\"外部建具2F:フィックス\",\"\",\" 1820× 900\",1,\"本\"",
  };
  EXPECT_EQ(result.split(QStringLiteral("\r\n")).filter(QStringLiteral("建具")), fittings);
  EXPECT_FALSE(result.contains(QStringLiteral("0枚")));
  EXPECT_TRUE(result.contains(QStringLiteral("\n5,\"鴨居:")));

  // The room finishes (category 1), worked out from the plan as the room-area schedule's: 48
  // canvas units are 0.91 m, every room's ceiling 2.4 m. A room's 壁 is the run along its
  // four sides (each room takes the stretch of the outer and middle walls along its own side,
  // and the wall drawn on through an opening counts its run once) times 2.4, less its openings
  // at their heights; areas are cut down to hundredths.
  const QStringList rooms = {
      // 洋室 (0, 0)-(192, 192): 3.64 × 3.64; 14.56 m × 2.4 = 34.944 less two sliding windows
      // 1.82 × 1.8 and the single sliding door 0.6825 × 1.8: 27.1635.
      "1,\"洋室 (1階)床\",\"\",\"\",13.24,\"㎡\"",
      "1,\"洋室 (1階)天井\",\"\",\"\",13.24,\"㎡\"",
      "1,\"洋室 (1階)壁\",\"\",\"\",27.16,\"㎡\"",
      // 台所 (0, 192)-(192, 288): 10.92 m × 2.4 = 26.208 less the fixed window 0.91 × 0.9 and
      // the single sliding door 0.91 × 1.8: 23.751.
      "1,\"台所 (1階)床\",\"\",\"\",6.62,\"㎡\"",
      "1,\"台所 (1階)天井\",\"\",\"\",6.62,\"㎡\"",
      "1,\"台所 (1階)壁\",\"\",\"\",23.75,\"㎡\"",
      // 和室 (192, 0)-(384, 144): 12.74 m × 2.4 = 30.576 less the window and the fusuma,
      // 1.82 × 1.8 each: 24.024.
      "1,\"和室 (1階)床\",\"\",\"\",9.93,\"㎡\"",
      "1,\"和室 (1階)天井\",\"\",\"\",9.93,\"㎡\"",
      "1,\"和室 (1階)壁\",\"\",\"\",24.02,\"㎡\"",
      // 廊下 (192, 144)-(384, 192): 9.1 m × 2.4 = 21.84 less the fusuma 3.276 and the single
      // sliding door 1.2285: 17.3355.
      "1,\"廊下 (1階)床\",\"\",\"\",3.31,\"㎡\"",
      "1,\"廊下 (1階)天井\",\"\",\"\",3.31,\"㎡\"",
      "1,\"廊下 (1階)壁\",\"\",\"\",17.33,\"㎡\"",
      // 玄関 (192, 192)-(288, 288): 7.28 m × 2.4 = 17.472 less the entrance door 0.91 × 2.0 and
      // the single sliding door 0.91 × 1.8: 14.014.
      "1,\"玄関 (1階)床\",\"\",\"\",3.31,\"㎡\"",
      "1,\"玄関 (1階)天井\",\"\",\"\",3.31,\"㎡\"",
      "1,\"玄関 (1階)壁\",\"\",\"\",14.01,\"㎡\"",
      // 階段室 (288, 192)-(384, 288): no ceiling on the ground floor; 7.28 m × 2.4, no opening.
      "1,\"階段室 (1階)床\",\"\",\"\",3.31,\"㎡\"",
      "1,\"階段室 (1階)壁\",\"\",\"\",17.47,\"㎡\"",
      // Upper floor: 洋室 (0, 0)-(192, 192) 34.944 less the sliding window 3.276 and the door
      // 0.91 × 2.0: 29.848; 洋室 (192, 0)-(384, 192) less the sliding window, the fixed window
      // 1.82 × 0.9 and the door: 28.21; 押入 (0, 192)-(96, 288) 17.472 less its door 0.91 × 1.8:
      // 15.834; 廊下 (96, 192)-(288, 288) 26.208 less two doors 1.82 and the closet's 1.638:
      // 20.93; 階段室 no floor, 17.472.
      "1,\"洋室 (2階)床\",\"\",\"\",13.24,\"㎡\"",
      "1,\"洋室 (2階)天井\",\"\",\"\",13.24,\"㎡\"",
      "1,\"洋室 (2階)壁\",\"\",\"\",29.84,\"㎡\"",
      "1,\"洋室 (2階)床\",\"\",\"\",13.24,\"㎡\"",
      "1,\"洋室 (2階)天井\",\"\",\"\",13.24,\"㎡\"",
      "1,\"洋室 (2階)壁\",\"\",\"\",28.21,\"㎡\"",
      "1,\"押入 (2階)床\",\"\",\"\",3.31,\"㎡\"",
      "1,\"押入 (2階)天井\",\"\",\"\",3.31,\"㎡\"",
      "1,\"押入 (2階)壁\",\"\",\"\",15.83,\"㎡\"",
      "1,\"廊下 (2階)床\",\"\",\"\",6.62,\"㎡\"",
      "1,\"廊下 (2階)天井\",\"\",\"\",6.62,\"㎡\"",
      "1,\"廊下 (2階)壁\",\"\",\"\",20.93,\"㎡\"",
      "1,\"階段室 (2階)天井\",\"\",\"\",3.31,\"㎡\"",
      "1,\"階段室 (2階)壁\",\"\",\"\",17.47,\"㎡\"",
  };
  QStringList finishes;
  for (const QString& line : result.split(QStringLiteral("\r\n")))
    if (line.startsWith(QStringLiteral("1,")) && line.contains(QStringLiteral("階)"))) finishes << line;
  EXPECT_EQ(finishes, rooms);

  // The room trims built on the same runs (category 2; sections and texts from the settings'
  // members), in canvas units of the rooms' sides less their doorways (fittings above 1750 mm):
  // - 巾木, the rooms other than 和室 and 押入: ground floor 洋室 768 − 228, 台所 576 − 48,
  //   廊下 480 − 132, 玄関 384 − 96, 階段室 384; upper floor 洋室 768 − 144 twice, 廊下
  //   576 − 144, 階段室 384: 4152 units, 78.715 m; 19.68 pieces of 4 m, raised to 20;
  // - 廻り縁, the same rooms' whole sides: 5088 units, 96.46 m; 24.12 pieces, raised to 25;
  // - 畳寄せ and 付鴨居, the 和室's 672 less the window and the fusuma 192: 9.1 m; 2.275
  //   pieces, 23 tenths, raised to 3;
  // - シブチ, the closet's 384 less its door 48 and its whole 384: 13.65 m; 3.41, raised to 4;
  // - 天井廻縁, the 和室's run of 6720 stored units, a side above 1440: three 2-module pieces
  //   (to 960 left), then one of 1 module: 3 on 4 m stock, 1 on 2 m.
  for (const char* line : {"2,\"巾木:杉     \",\"上小節  \",\" 12× 75× 4\",20,\"本\"",
                           "2,\"廻り縁:米栂    \",\"上小節  \",\" 20× 30× 4\",25,\"本\"",
                           "2,\"畳寄せ:杉     \",\"上小節  \",\" 36× 45× 4\",3,\"本\"",
                           "2,\"シブチ:杉     \",\"上小節  \",\" 15× 30× 4\",4,\"本\"",
                           "2,\"天井廻縁:杉     \",\"上小節  \",\" 30× 45× 4\",3,\"本\"",
                           "2,\"天井廻縁:杉     \",\"上小節  \",\" 30× 45× 2\",1,\"本\"",
                           "2,\"付鴨居:檜     \",\"上小節  \",\" 30× 45× 4\",3,\"本\""})
    EXPECT_TRUE(result.contains(QStringLiteral("\r\n") + QString::fromUtf8(line) + QStringLiteral("\r\n"))) << line;
  EXPECT_EQ(result.count(QStringLiteral("\"天井廻縁:")), 2);
}

}  // namespace
