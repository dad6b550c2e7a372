// Hatching through canvas clicks: the spacing from the palette's box in mm, the four
// directions, rectangles too thin for a line, and a hatching stopped by a full floor.
//
// At the 1820 mm module 960 stored units are 1820 mm: 100 mm are 52.7 stored units, s = 53;
// a diagonal hatching steps 53 x sqrt 2 = 74.95, s = 75, along the edge.
#include "tests/plan/rooms/symbol_fixture.h"

using namespace plan;
using platform::MsgResult;
using symbol_test::Item;
using symbol_test::kFull;
using symbol_test::kFullTitle;
using symbol_test::SymbolModeTest;

namespace {

class Hatching : public SymbolModeTest {
 protected:
  // Hatches the box with corners (x1, y1) and (x2, y2), stored units, with tool 6-9.
  std::vector<Item> Hatch(int tool, int x1, int y1, int x2, int y2) {
    UseTool(tool);
    const int from = Count() + 1;
    Click(x1 / 10.0f, y1 / 10.0f);
    Click(x2 / 10.0f, y2 / 10.0f);
    return LinesFrom(from);
  }
};

TEST_F(Hatching, HorizontalLinesOneSpacingApartStopWithinOneOfTheBottom) {
  // 10 s high: the lines at s to 8 s below the top, corners clicked bottom right first.
  std::vector<Item> expected;
  for (int k = 1; k <= 8; ++k) expected.push_back({1000, int16_t(1000 + 53 * k), 3000,
                                                   int16_t(1000 + 53 * k), 1});
  EXPECT_EQ(Hatch(6, 3000, 1530, 1000, 1000), expected);
}

TEST_F(Hatching, VerticalLinesAndTheModulesOwnSpacing) {
  P.ModuleMm = 910;  // 100 mm: 105.49 stored units, s = 105
  EXPECT_EQ(Hatch(7, 1000, 1000, 1400, 2000),
            (std::vector<Item>{{1105, 1000, 1105, 2000, 1}, {1210, 1000, 1210, 2000, 1}}));
}

TEST_F(Hatching, DiagonalsInASquareOfThreeSpacings) {
  const std::vector<Item> rising = {{1000, 1075, 1075, 1000, 1}, {1000, 1150, 1150, 1000, 1},
                                    {1000, 1225, 1225, 1000, 1}, {1075, 1225, 1225, 1075, 1},
                                    {1150, 1225, 1225, 1150, 1}};
  const std::vector<Item> falling = {{1000, 1150, 1075, 1225, 1}, {1000, 1075, 1150, 1225, 1},
                                     {1000, 1000, 1225, 1225, 1}, {1075, 1000, 1225, 1150, 1},
                                     {1150, 1000, 1225, 1075, 1}};
  EXPECT_EQ(Hatch(8, 1000, 1000, 1225, 1225), rising);
  EXPECT_EQ(Hatch(9, 1000, 1000, 1225, 1225), falling);
}

TEST_F(Hatching, DiagonalsInAWideBox) {
  // Twice as wide as high (2 s x s): two lines from the bottom to the top edge, the first
  // from the lower left corner, the last to the upper right one.
  EXPECT_EQ(Hatch(8, 1000, 1000, 1150, 1075), (std::vector<Item>{
                                                  {1000, 1075, 1075, 1000, 1},
                                                  {1075, 1075, 1150, 1000, 1},
                                              }));
}

TEST_F(Hatching, BoxesTooThinForALineStoreNothing) {
  // 190 mm at 100 mm spacing: 100 stored units, less than two spacings.
  EXPECT_TRUE(Hatch(6, 1000, 1000, 2000, 1100).empty());
  EXPECT_TRUE(Hatch(7, 1000, 1000, 1100, 2000).empty());
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(Hatching, SpacingIsReadByTheBoxsRule) {
  // The box left empty (a canvas click need not take its focus away): 50 mm, s = 26, and the
  // box shows what was used.
  Palette().Text1->setText(QString());
  EXPECT_EQ(Hatch(6, 1000, 1000, 2000, 1100),
            (std::vector<Item>{{1000, 1026, 2000, 1026, 1}, {1000, 1052, 2000, 1052, 1}}));
  EXPECT_EQ(Palette().Text1->text(), "50");
  Palette().Text1->setText(QStringLiteral("070"));  // 36.9 stored units: s = 37
  EXPECT_EQ(Hatch(7, 1000, 1000, 1120, 2000), (std::vector<Item>{{1037, 1000, 1037, 2000, 1},
                                                                 {1074, 1000, 1074, 2000, 1}}));
}

// A square of 20 modules: the last step, 512 x 75 = 38400, is beyond 16 bits, its ends are not.
TEST_F(Hatching, LargeDiagonalHatchingRunsToItsEnd) {
  const std::vector<Item> lines = Hatch(9, -9600, -9600, 9600, 9600);
  ASSERT_EQ(lines.size(), 511u);  // 19200 / 75 = 256 steps along each edge, less the corner
  EXPECT_EQ(lines[255], (Item{-9600, -9600, 9600, 9600, 1}));
  EXPECT_EQ(lines.back(), (Item{9525, -9600, 9600, -9525, 1}));
  EXPECT_TRUE(ui.boxes().empty());
}

// An end beyond the 16-bit range is an overflow, reported; the lines before it stay.
TEST_F(Hatching, EndsBeyondSixteenBitsAreReported) {
  ui.Answer(MsgResult::OK);
  // Rising lines from x = 30000 + 75 k on the top edge: k = 37 gives 32775.
  const std::vector<Item> lines = Hatch(8, 30000, 0, 32000, 2000);
  EXPECT_EQ(lines.size(), 36u);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
  EXPECT_TRUE(ui.boxes()[0].prompt.startsWith("データに間違いがあります。"));
}

TEST_F(Hatching, FullFloorStopsPartWay) {
  for (int i = 1; i <= 4497; ++i) P.PlanLines(5, 1, i) = 1;
  P.PlanLineCount(1, 1) = 4498;
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  EXPECT_EQ(Hatch(6, 1000, 1000, 3000, 1530).size(), 3u);
  EXPECT_EQ(Count(), 4500);
}

}  // namespace
