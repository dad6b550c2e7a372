// Hatching, tiles and rafter ends: the spacing from the pitch field, the generated lines and
// boxes, and the items a tile area stores.
#include <QLineEdit>
#include <QRadioButton>

#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "tests/plan/sheet_editor/drawing_tools_fixture.h"

namespace plan::drawing_tools_test {
namespace {

using HatchTest = DrawingToolsTest;

TEST_F(HatchTest, SpacingFromThePitchFieldAndTheModule) {
  struct Case {
    const char* pitch;
    int16_t module, spacing;
  } cases[] = {
      {"100", 1820, 53}, {"500", 1820, 264}, {"10", 1600, 6},
      // Out of the field's range as a click finds it: its own fallback of 50 mm.
      {"0", 1820, 26},   {"", 1820, 26},     {"501", 1820, 26}, {"9", 1820, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    EXPECT_EQ(HatchSpacing(QString::fromUtf8(c.pitch), c.module), c.spacing);
  }
}

TEST_F(HatchTest, HorizontalAndVerticalLinesStopMoreThanOneSpacingShort) {
  Palette().Option3[0]->click();
  EXPECT_EQ(P.CurrentTool, kElevHatchHorizontal);
  Click(110, 60, 10, 10);  // 500 tenths high, pitch 100: S 53
  std::vector<Item> want;
  for (int i = 1; i <= 8; ++i) want.push_back({100, int16_t(100 + 53 * i), 1100, int16_t(100 + 53 * i), 1});
  EXPECT_EQ(Items(), want);
  EXPECT_EQ(want.back()[1] - 100, 424);

  P.EntityCount2D(1) = 1;
  Palette().Option3[1]->click();
  Click(10, 10, 60, 110);  // 500 tenths wide
  ASSERT_EQ(Items().size(), 8u);
  EXPECT_EQ(Items()[7], (Item{524, 100, 524, 1100, 1}));

  // At most twice the spacing: nothing; one tenth more: one line.
  P.EntityCount2D(1) = 1;
  Click(0, 0, 10.6f, 50);
  EXPECT_TRUE(Items().empty());
  Click(0, 0, 10.7f, 50);
  EXPECT_EQ(Items(), (std::vector<Item>{{53, 0, 53, 500, 1}}));
}

TEST_F(HatchTest, AZeroPitchHatchesAtTheFallbackSpacing) {
  Palette().Text1->setText(QStringLiteral("0"));
  Use(kElevHatchHorizontal, common::kTwoPointRectangle);
  Click(0, 0, 50, 10);
  EXPECT_EQ(Items(), (std::vector<Item>{{0, 26, 500, 26, 1}, {0, 52, 500, 52, 1}}));
}

TEST_F(HatchTest, DiagonalsRunEdgeToEdgeAndAreCutAtTheSides) {
  Hatching(P, 8, 100, 0, 0, 300, 200);
  EXPECT_EQ(Items(), (std::vector<Item>{{0, 100, 100, 0, 1},
                                        {0, 200, 200, 0, 1},
                                        {100, 200, 300, 0, 1},
                                        {200, 200, 300, 100, 1}}));
  P.EntityCount2D(1) = 1;
  Hatching(P, 9, 100, 300, 200, 0, 0);
  EXPECT_EQ(Items(), (std::vector<Item>{{0, 100, 100, 200, 1},
                                        {0, 0, 200, 200, 1},
                                        {100, 0, 300, 200, 1},
                                        {200, 0, 300, 100, 1}}));
  // A wide, low rectangle: every line ends on its edges at 45 degrees.
  for (int16_t tool : {8, 9}) {
    P.EntityCount2D(1) = 1;
    Hatching(P, tool, 53, 100, 400, 3100, 700);
    ASSERT_GT(Items().size(), 50u);
    for (const Item& l : Items()) {
      EXPECT_EQ(std::abs(l[2] - l[0]), std::abs(l[3] - l[1]));
      for (int end : {0, 2}) {
        const int x = l[end], y = l[end + 1];
        EXPECT_TRUE(x == 100 || x == 3100 || y == 400 || y == 700) << x << "," << y;
        EXPECT_TRUE(x >= 100 && x <= 3100 && y >= 400 && y <= 700) << x << "," << y;
      }
    }
  }
}

TEST_F(HatchTest, ATileAreaIsFourSidesAndThePattern) {
  Palette().Option1[2]->click();
  Click(60, 40, 10, 10);
  EXPECT_EQ(Items(), (std::vector<Item>{{100, 100, 600, 100, 1},
                                        {600, 100, 600, 400, 1},
                                        {100, 400, 600, 400, 1},
                                        {100, 100, 100, 400, 1},
                                        {100, 100, 600, 400, 7}}));
}

TEST_F(HatchTest, RafterEndsSpacedEvenlyFromTheLeft) {
  Palette().Option1[3]->click();
  Click(110, 20, 10, 90);  // only the first click's y counts
  std::vector<Item> want;
  for (int16_t dx : {0, 163, 327, 490, 653, 817, 980})
    want.push_back({int16_t(100 + dx), 210, int16_t(120 + dx), 250, 6});
  EXPECT_EQ(Items(), want);
  // Spans giving W of 4 or less, or n = 0 (W 70 and W 80, a half going to the even 0).
  for (float span : {2.4f, 0.5f, 9.0f, 10.0f}) {
    SCOPED_TRACE(span);
    P.EntityCount2D(1) = 1;
    Click(10, 20, 10 + span, 30);
    EXPECT_EQ(Items(), (std::vector<Item>{{100, 210, 120, 250, 6}}));
  }
}

}  // namespace
}  // namespace plan::drawing_tools_test
