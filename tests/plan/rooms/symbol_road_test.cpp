// The road a user takes through the symbol mode, through the real forms and handlers: the
// sample project opened with "記号入力", lines in the three styles, a rectangle, a circle, an
// arc, the four hatchings, a text, a dimension line and a figure drawn with the palette and the
// canvas (default pitch, so the clicks snap as they do for the user); then a line deleted by
// a click, a circle by a rectangle and a band cut out of the hatchings; "保存して作図終了" and
// "記号入力" again: the same annotation comes back.
//
// With RALVIK_SYMBOL_SHOTS set to a folder, the main window, the canvas and the palette are
// written there as PNG pictures.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "platform/pixel_surface.h"
#include "tests/plan/rooms/symbol_fixture.h"

using namespace plan;
using platform::MsgResult;
using symbol_test::Item;

namespace {

class SymbolRoad : public symbol_test::SymbolModeTest {
 protected:
  void SetUp() override {
    shell_test::ShellTest::SetUp();
    if (!ChooseSampleProject()) {
      GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
    }
  }

  // Every line item in use on the ground floor, in order.
  std::vector<Item> Items() {
    std::vector<Item> rows;
    for (int i = 1; i < P.PlanLineCount(1, 1); ++i)
      if (P.PlanLines(5, 1, i) != 0) rows.push_back(Line(i));
    return rows;
  }

  void Box(int tool, float x1, float y1, float x2, float y2) {
    UseTool(tool);
    Click(x1, y1);
    Click(x2, y2);
  }

  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_SYMBOL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    const QImage& canvas = P.FormSakuz().Surface().Image();
    canvas.save(base + "_canvas.png");
    // The annotation beside the house, five times as large.
    canvas.copy(505, 150, 110, 190).scaled(550, 950).save(base + "_detail.png");
    const QPixmap palette = Palette().grab();
    palette.scaled(palette.size() * 2).save(base + "_palette.png");
    M().grab().save(base + "_main.png");
  }
};

TEST_F(SymbolRoad, AnnotateSaveAndReopen) {
  M().Fmenu23_Click();
  ASSERT_EQ(P.DrawingMode, kModeSymbols);
  const int loaded = Count();

  // Beside the house: a line in each style, a rectangle, a circle and an arc.
  for (int style = 0; style < 3; ++style) Box(style, 720, 24 + 24 * style, 864, 24 + 24 * style);
  Box(3, 720, 120, 816, 192);
  Box(4, 912, 72, 936, 96);
  UseTool(5);
  Click(720, 288);
  Click(864, 288);
  Click(792, 240);
  EXPECT_EQ(Count(), loaded + 3 + 4 + 1 + 1);

  // The four hatchings side by side below them.
  for (int k = 0; k < 4; ++k) Box(6 + k, 720 + 72 * k, 336, 768 + 72 * k, 432);
  const int hatched = Count();
  EXPECT_GT(hatched, loaded + 9 + 4 * 4);

  // A text, a dimension line of two modules, a free figure.
  UseTool(10);
  TypeText(QStringLiteral("和室ＡＢ"));
  Click(720, 504);
  UseTool(11);
  Click(720, 576);
  Click(912, 576);
  Click(816, 600);
  UseTool(12);
  TypeFigure(QStringLiteral("3640"));
  Click(1008, 432);
  Click(1008, 336);
  EXPECT_EQ(Count(), hatched + 4 + 6 + 1);
  EXPECT_EQ(ui.beeps(), 0);
  Move(1100, 700);
  EXPECT_EQ(Msg(), "寸法を表示する位置の中心の下端を指示してください。");
  Shoot("symbols");

  // The dotted line deleted by a click on it, the circle by a rectangle round it. The pitch's
  // grid runs through (8, 15) every 24 units.
  const std::vector<Item> drawn = Items();
  const Item dotted{7280, 630, 8720, 630, 2}, circle{9200, 870, 240, 0, 7284};
  ASSERT_EQ(std::count(drawn.begin(), drawn.end(), dotted), 1);
  ASSERT_EQ(std::count(drawn.begin(), drawn.end(), circle), 1);
  UseTool(13);
  Click(800, 63);
  EXPECT_EQ(ui.beeps(), 1);
  UseTool(14);
  Click(872, 39);
  Click(968, 135);
  EXPECT_EQ(ui.beeps(), 2);
  std::vector<Item> left = drawn;
  std::erase_if(left, [&](const Item& it) { return it == dotted || it == circle; });
  EXPECT_EQ(Items(), left);

  // A band across the four hatchings cut out: the level lines inside go, every other line is
  // cut back to the band's edges, a vertical one into its two ends.
  const int16_t L = 7040, T = 3750, R = 10880, B = 4230;
  const int before = Count();
  UseTool(16);
  Click(L / 10.0f, B / 10.0f);  // from the lower left
  Click(R / 10.0f, T / 10.0f);
  EXPECT_EQ(ui.beeps(), 3);
  EXPECT_GT(Count(), before) << "the far pieces are appended";
  const std::vector<Item> cut = Items();
  int verticals = 0;
  for (const Item& it : left) {
    if (it[4] != 1 || it[0] != it[2] || it[1] >= T || it[3] <= B) continue;
    ++verticals;
    EXPECT_EQ(std::count(cut.begin(), cut.end(), Item{it[0], it[1], it[0], T, 1}), 1);
    EXPECT_EQ(std::count(cut.begin(), cut.end(), Item{it[0], B, it[0], it[3], 1}), 1);
  }
  EXPECT_GT(verticals, 3);
  // Nothing of a line runs through the inside of the band.
  for (const Item& it : cut) {
    if (it[4] < 1 || it[4] > 3) continue;
    for (int k = 1; k < 20; ++k) {
      const double x = it[0] + (it[2] - it[0]) * k / 20.0, y = it[1] + (it[3] - it[1]) * k / 20.0;
      EXPECT_FALSE(x > L + 1 && x < R - 1 && y > T + 1 && y < B - 1)
          << it[0] << "," << it[1] << "-" << it[2] << "," << it[3];
    }
  }
  EXPECT_TRUE(ui.boxes().empty());
  Move(1100, 700);
  Shoot("deleted");

  // Save and close, answering the question with Yes.
  ui.Answer(MsgResult::Yes,
            "保存場所   " + P.Folders(1) + "\r\nファイル名 SAMPLE\r\n" +
                "このまま保存する場合は「はい」変更する場合は「いいえ」。",
            "平面図保存確認");
  M().Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormKigo.Loaded());
  const std::vector<Item> saved = Items();

  // Open again: what was saved comes back.
  M().Fmenu23_Click();
  ASSERT_EQ(P.DrawingMode, kModeSymbols);
  EXPECT_EQ(Items(), saved);
  Shoot("reopened");
}

}  // namespace
