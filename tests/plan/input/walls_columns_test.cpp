// Walls, columns and draft shapes entered through the palette and the canvas, and the element
// store behind them: end order, rounding, duplicates, the plan-changed mark and the capacity.

#include "common/files/plan_tables.h"
#include "plan/display/plan_redraw.h"
#include "platform/pixel_surface.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;
using input_test::Row;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

const QString kFull = QStringLiteral("データの容量に達しました｡保存して終って下さい｡");
const QString kFullTitle = QStringLiteral("平面図入力エラー");

class WallsColumns : public PlanInputTest {};

TEST_F(WallsColumns, ColumnWallColumnStoresAWallAndTwoColumnsOnce) {
  Pick(1, 1);  // "柱+壁+柱"
  EXPECT_EQ(P.CurrentTool, 4);
  P.ViewSettings(1, 15) = 0;
  Click(100, 50);
  Click(300, 50);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Element(1), (Row{1000, 500, 3000, 500, 1, 0, 0}));
  EXPECT_EQ(Element(2), (Row{1000, 500, 0, 0, 3, 0, 0}));
  EXPECT_EQ(Element(3), (Row{3000, 500, 0, 0, 3, 0, 0}));
  EXPECT_EQ(P.ViewSettings(1, 15), 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(ui.beeps(), 0);

  // Once more: the wall beeps as a duplicate, its end columns are skipped silently.
  P.ViewSettings(1, 15) = 0;
  Click(100, 50);
  Click(300, 50);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.ViewSettings(1, 15), 0);
}

TEST_F(WallsColumns, ColumnAndWallFromRightToLeftPutsTheColumnAtTheFirstClick) {
  Pick(1, 2);  // "柱＋壁"
  Click(300, 50);
  Click(100, 50);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Element(1), (Row{1000, 500, 3000, 500, 1, 0, 0}));
  EXPECT_EQ(Element(2), (Row{3000, 500, 0, 0, 3, 0, 0}));
}

TEST_F(WallsColumns, WallEndsAreStoredLeftOrUpperEndFirst) {
  struct Case {
    float x1, y1, x2, y2;
    Row stored;
  };
  const Case cases[] = {
      {100, 50, 10, 50, {100, 500, 1000, 500, 1, 0, 0}},   // right to left
      {20, 80, 20, 30, {200, 300, 200, 800, 1, 0, 0}},     // bottom to top
      {90, 80, 30, 20, {300, 200, 900, 800, 1, 0, 0}},     // oblique, right to left
      {30, 80, 90, 20, {300, 800, 900, 200, 1, 0, 0}},     // oblique, left to right
      {12.25, 40, 12.75, 60, {122, 400, 128, 600, 1, 0, 0}},  // halves to even
  };
  Pick(1, 0);  // "壁のみ"
  for (const Case& c : cases) {
    Click(c.x1, c.y1);
    Click(c.x2, c.y2);
    EXPECT_EQ(Element(Count()), c.stored) << c.x1 << "," << c.y1;
  }
  EXPECT_EQ(Count(), 5);
}

TEST_F(WallsColumns, WallKindsAndTheBayWindowOffset) {
  const int16_t kinds[8] = {1, 1, 1, 8, 18, 301, 308, 318};
  for (int entry = 0; entry < 8; ++entry) {
    Pick(1, entry);
    const int row = Count() + 1;
    const float y = 20.0f * entry;
    Click(0, y);
    Click(96, y);
    EXPECT_EQ(P.PlanElements(5, 1, row), kinds[entry]) << entry;
  }
  // A bay-window wall drawn over a plain wall is the same wall.
  const int before = Count();
  Pick(1, 5);  // "出窓壁"
  Click(0, 0);
  Click(96, 0);
  EXPECT_EQ(Count(), before);
  EXPECT_EQ(ui.beeps(), 1);
}

// Two clicks the canvas tells apart but the plan stores as one point (a tenth of a unit apart or
// less at the free pitch: 12.25 and 12.2 are both stored 122, halves to even) make a wall of no
// length: every wall tool refuses it as the canvas refuses a second click on the first point,
// with a beep, nothing stored (the end columns neither) and the plan unchanged, and asks for a
// first point again. (Stored, such a wall stopped the detailed plan with error 11.) A double
// click on one point is refused by the canvas itself, which keeps asking for the second point.
TEST_F(WallsColumns, AWallOfNoLengthIsNeverStored) {
  const char* const tools[8] = {"壁のみ", "柱+壁+柱", "柱＋壁",   "垂壁",
                                "腰壁",   "出窓壁",   "出窓垂壁", "出窓腰壁"};
  for (int entry = 0; entry < 8; ++entry) {
    SCOPED_TRACE(tools[entry]);
    Pick(1, entry);
    const float y = 20.0f * (entry + 1);
    for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{12.25f, y, 12.2f, y},
                                         std::array<float, 4>{40, y + 0.04f, 40, y},
                                         std::array<float, 4>{60.04f, y + 0.03f, 60, y}}) {
      Move(x1, y1);
      const QString first = Msg();
      P.ViewSettings(1, 15) = 0;
      const int beeps = ui.beeps();
      Click(x1, y1);
      Click(x2, y2);
      EXPECT_EQ(Count(), 0);
      EXPECT_EQ(ui.beeps(), beeps + 1);
      EXPECT_EQ(P.ViewSettings(1, 15), 0);
      EXPECT_EQ(P.ClickStep, 0);
      Move(x1 + 30, y1);
      EXPECT_EQ(Msg(), first);
    }
    // The canvas's own refusal: the second click on the first point.
    Click(80, y);
    Move(80, y);
    const QString second = Msg();
    const int beeps = ui.beeps();
    Click(80, y);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_EQ(P.ClickStep, 1);
    Move(90, y);
    EXPECT_EQ(Msg(), second);
    // The wall the user goes on to draw from there is stored as ever.
    Click(96, y);
    ASSERT_EQ(Count(), entry == 1 ? 3 : entry == 2 ? 2 : 1);
    EXPECT_EQ(P.PlanElements(1, 1, 1), 800);
    EXPECT_EQ(P.PlanElements(3, 1, 1), 960);
    EXPECT_TRUE(ui.boxes().empty());
    P.PlanElementCount(1, 1) = 1;
  }
}

TEST_F(WallsColumns, EveryColumnTypeStoresItsKindAndSizes) {
  struct Case {
    int entry;
    Row stored;  // at x = 30 + 10 * entry, y = 40
  };
  const Case cases[] = {
      {0, {300, 400, 0, 0, 3, 0, 0}},       {1, {400, 400, 400, 400, 9, 0, 0}},
      {2, {500, 400, 500, 400, 10, 0, 0}},  {3, {600, 400, 0, 0, 12, 150, 120}},
      {4, {700, 400, 0, 0, 13, 150, 120}},  {5, {800, 400, 0, 0, 14, 150, 120}},
      {6, {900, 400, 0, 0, 15, 250, 0}},    {7, {1000, 400, 0, 0, 16, 150, 120}},
      {8, {1100, 400, 0, 0, 17, 250, 0}},   {9, {1200, 400, 0, 0, 303, 0, 0}},
  };
  for (const Case& c : cases) {
    Pick(2, c.entry);
    const bool round = c.entry == 6 || c.entry == 8;
    Palette().Text1[0]->setText(round ? "250" : "120");
    Palette().Text1[1]->setText("150");
    Click(30.0f + 10 * c.entry, 40);
    EXPECT_EQ(Element(Count()), c.stored) << c.entry;
  }
  EXPECT_EQ(Count(), 10);
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(WallsColumns, AColumnWithoutAUsableSizeIsNotPlaced) {
  struct Case {
    int entry;  // Combo3
    const char* depth;  // Text1(0)
    const char* width;  // Text1(1)
    bool stored;
  };
  const Case cases[] = {
      {5, "120", "", false},  {5, "120", "5", false},  {5, "", "150", false},
      {5, "9", "150", false}, {5, "10", "999", true},  {6, "", "150", false},
      {6, "0", "150", false}, {6, "250", "", true},    {3, "100", "abc", false},
  };
  int expected = 0;
  for (const Case& c : cases) {
    Pick(2, c.entry);
    Palette().Text1[0]->setText(c.depth);
    Palette().Text1[1]->setText(c.width);
    Click(10.0f * (expected + 1), 10.0f * static_cast<float>(&c - cases));
    if (c.stored) ++expected;
    EXPECT_EQ(Count(), expected) << c.entry << " " << c.depth << " " << c.width;
  }
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(WallsColumns, TheFloorTakesElementsUpTo3000) {
  P.PlanElementCount(1, 1) = 3000;
  P.ViewSettings(1, 15) = 0;
  Pick(1, 0);  // "壁のみ"
  Click(0, 0);
  Click(96, 0);
  ASSERT_EQ(P.PlanElementCount(1, 1), 3001);
  EXPECT_EQ(Element(3000), (Row{0, 0, 960, 0, 1, 0, 0}));

  // The next one is refused with the message, without a beep, and nothing changes.
  P.ViewSettings(1, 15) = 0;
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  Click(0, 96);
  Click(96, 96);
  EXPECT_EQ(P.PlanElementCount(1, 1), 3001);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].buttons, MsgButtons::OK);
  EXPECT_EQ(ui.boxes()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(P.ViewSettings(1, 15), 0);

  // The refusal ends the command where it stands: the click count is the canvas's to reset.
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  P.ClickX(1) = 0;
  P.ClickY(1) = 200;
  P.CursorX = 96;
  P.CursorY = 200;
  P.ClickStep = 5;
  DrawInputCommand(P);
  EXPECT_EQ(P.ClickStep, 5);
  EXPECT_EQ(P.PlanElementCount(1, 1), 3001);
}

TEST_F(WallsColumns, AWallStoredAt3000GetsTheCapacityMessageForItsColumns) {
  P.PlanElementCount(1, 1) = 3000;
  Pick(1, 1);  // "柱+壁+柱"
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  Click(0, 0);
  Click(96, 0);
  EXPECT_EQ(P.PlanElementCount(1, 1), 3001);
  EXPECT_EQ(P.PlanElements(5, 1, 3000), 1);
}

TEST_F(WallsColumns, DraftShapesAreDrawnButNotStored) {
  platform::PixelSurface& s = Canvas().Surface();
  const int32_t olive = platform::QBColor(6);
  auto near = [&](double x, double y) {
    for (double dx : {-0.5, 0.0, 0.5})
      for (double dy : {-0.5, 0.0, 0.5})
        if (s.Point(x + dx, y + dy) == olive) return true;
    return false;
  };

  Pick(0, 2);  // "○"
  Click(200, 200);
  Click(210, 230);  // 10 right and 30 down: the radius is 30
  EXPECT_EQ(P.ClickX(2), 0);
  Move(0, 0);  // the cursor and band go to another place
  EXPECT_TRUE(near(200, 230));
  EXPECT_TRUE(near(170, 200));
  EXPECT_FALSE(near(200, 210));

  Pick(0, 0);  // "□"
  Click(300, 100);
  Click(400, 150);
  Move(0, 0);
  EXPECT_TRUE(near(350, 100));
  EXPECT_TRUE(near(400, 125));
  EXPECT_EQ(Count(), 0);

  // A redraw clears them.
  PlanRedraw(P);
  EXPECT_FALSE(near(350, 100));
  EXPECT_FALSE(near(200, 230));
}

}  // namespace
