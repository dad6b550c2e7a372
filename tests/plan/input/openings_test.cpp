// Openings entered through the palette and the canvas: the stored ends, kinds and codes of
// tools 21-38, and the inner shoji attached beside a sliding door.

#include "common/files/plan_tables.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;
using input_test::Row;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Drives the plan input as a user would, picking a palette tool and clicking on the canvas, then
// reads back the stored element rows. The first fixture's tests take tools 21 to 38 through their
// two or three clicks and compare ends, kind and code. The second fixture's tests enter a sliding
// door first, queue the answer to the side question and click the door with tool 24, which adds a
// second row and re-marks the door's own code. Both work on floor 1 of the shared plan tables, so
// row numbers depend on the entries made before.
class Openings : public PlanInputTest {};

using input_test::Pt;

// Horizontal at y 50 from x 100 to 200; vertical at x 100 from y 20 to 80; oblique from
// (30, 80) up to (90, 20).
constexpr Pt kL{100, 50}, kR{200, 50};
constexpr Pt kTop{100, 20}, kBottom{100, 80};
constexpr Pt kLowLeft{30, 80}, kHighRight{90, 20};
constexpr Pt kNone{0, 0};

TEST_F(Openings, ToolsStoreTheirEndsKindsAndCodes) {
  struct Case {
    int tool;
    Pt a, b, c;  // c only for the three-point tools
    // Ends in tenths of a canvas unit, then kind, code and a last field that is 0 in every case
    // here.
    Row stored;
  };
  // Door codes are sums. Tool 28 clicked from kR to kL with the third click at y 80 gives 10000,
  // as the first click lies at the end stored second, plus 1000 for the side of larger y, so
  // 11000. Beside a vertical door the 1000 stands for smaller x. Tools 31 and 37 store 20000
  // whichever end is clicked first.
  const Case cases[] = {
      // Sliding doors keep the clicked direction.
      {21, kL, kR, kNone, {1000, 500, 2000, 500, 2, 2000, 0}},
      {21, kR, kL, kNone, {2000, 500, 1000, 500, 2, 2000, 0}},
      {22, kBottom, kTop, kNone, {1000, 800, 1000, 200, 2, 3000, 0}},
      {23, kL, kR, kNone, {1000, 500, 2000, 500, 2, 4000, 0}},
      {25, kR, kL, kNone, {2000, 500, 1000, 500, 302, 2000, 0}},
      {26, kL, kR, kNone, {1000, 500, 2000, 500, 302, 3000, 0}},
      {27, kL, kR, kNone, {1000, 500, 2000, 500, 302, 4000, 0}},
      // Doors: ordered ends, end code where the first click lies, side code of the third.
      {28, kL, kR, {150, 20}, {1000, 500, 2000, 500, 5, 0, 0}},
      {28, kR, kL, {150, 80}, {1000, 500, 2000, 500, 5, 11000, 0}},
      {29, kTop, kBottom, {130, 50}, {1000, 200, 1000, 800, 11, 0, 0}},
      {29, kBottom, kTop, {70, 50}, {1000, 200, 1000, 800, 11, 11000, 0}},
      {30, kLowLeft, kHighRight, {60, 30}, {300, 800, 900, 200, 4, 0, 0}},
      {30, kHighRight, kLowLeft, {60, 70}, {300, 800, 900, 200, 4, 11000, 0}},
      {30, kL, kR, {150, 50}, {1000, 500, 2000, 500, 4, 1000, 0}},  // on the line
      {31, kR, kL, {150, 20}, {1000, 500, 2000, 500, 4, 20000, 0}},
      {31, kL, kR, {150, 80}, {1000, 500, 2000, 500, 4, 21000, 0}},
      {32, kR, kL, kNone, {1000, 500, 2000, 500, 6, 0, 0}},
      {33, kBottom, kTop, kNone, {1000, 200, 1000, 800, 7, 0, 0}},
      {34, kR, kL, {150, 20}, {1000, 500, 2000, 500, 305, 10000, 0}},
      {35, kTop, kBottom, {70, 50}, {1000, 200, 1000, 800, 311, 1000, 0}},
      {36, kHighRight, kLowLeft, {60, 30}, {300, 800, 900, 200, 304, 10000, 0}},
      {37, kBottom, kTop, {130, 50}, {1000, 200, 1000, 800, 304, 20000, 0}},
      {38, kHighRight, kLowLeft, kNone, {300, 800, 900, 200, 306, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " from " << c.a.x << "," << c.a.y);
    // The count is the next free row, so 1 empties the floor and each case lands in row 1.
    P.PlanElementCount(1, 1) = 1;
    PickTool(c.tool);
    ASSERT_EQ(P.CurrentTool, c.tool);
    Click(c.a.x, c.a.y);
    Click(c.b.x, c.b.y);
    if (P.ToolPhase == common::kThreePoints) Click(c.c.x, c.c.y);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Element(1), c.stored);
    EXPECT_EQ(P.ClickStep, 0);
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(Openings, ClickPatternsOfTheLists) {
  for (int tool = 21; tool <= 38; ++tool) {
    PickTool(tool);
    const bool oneClick = tool == 24;
    const bool twoPoints = (tool >= 21 && tool <= 27) || tool == 32 || tool == 33 || tool == 38;
    EXPECT_EQ(P.ToolPhase, oneClick    ? common::kSingleClick
                           : twoPoints ? common::kTwoPointLine
                                       : common::kThreePoints)
        << tool;
  }
}

class InnerShoji : public PlanInputTest {
 protected:
  // A sliding door from (x1, y1) to (x2, y2), canvas units, entered with its palette tool.
  void Door(int tool, float x1, float y1, float x2, float y2) {
    PickTool(tool);
    Click(x1, y1);
    Click(x2, y2);
    // Picked only after both door clicks, so that the test's next click is the one that chooses
    // the door.
    PickTool(24);
  }
  // Must be called before the click, because the question comes up while the click is being
  // handled.
  void ExpectQuestion(MsgResult answer, const char* side) {
    ui.Answer(answer, QStringLiteral("◎取付け方向は") + QString::fromUtf8(side),
              QStringLiteral("取付け方向"));
  }
};

TEST_F(InnerShoji, BesideAHorizontalDoorBelowOnYesAboveOnNo) {
  struct Case {
    MsgResult answer;
    int16_t y;
    int16_t door, shoji;
  };
  // The shoji lies 40 tenths off the door: 1000 + 40 = 1040 on Yes, 1000 - 40 = 960 on No. Door
  // code 2000 gains 10000 on one of the pair and 20000 on the other, and the answer decides which.
  const Case cases[] = {{MsgResult::Yes, 1040, 12000, 22000}, {MsgResult::No, 960, 22000, 12000}};
  for (const Case& c : cases) {
    P.PlanElementCount(1, 1) = 1;
    Door(21, 100, 100, 200, 100);
    const int beeps = ui.beeps();
    ExpectQuestion(c.answer, "下側ですか？");
    Click(150, 100);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Element(1), (Row{1000, 1000, 2000, 1000, 2, c.door, 0}));
    EXPECT_EQ(Element(2), (Row{1000, c.y, 2000, c.y, 2, c.shoji, 0}));
    EXPECT_EQ(ui.beeps(), beeps + 1);
    const auto& box = ui.boxes().back();
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.defaultButton, 1);
  }
}

TEST_F(InnerShoji, TakesPanelsAndPatternFromItsDoor) {
  Door(22, 100, 100, 200, 100);
  P.PlanElements(6, 1, 1) = 3005;  // three panels, fitting pattern 5
  ExpectQuestion(MsgResult::Yes, "下側ですか？");
  Click(120, 100);
  EXPECT_EQ(P.PlanElements(6, 1, 2), 23005);
  EXPECT_EQ(P.PlanElements(6, 1, 1), 13005);
  ExpectQuestion(MsgResult::No, "下側ですか？");
  Click(180, 100);
  EXPECT_EQ(P.PlanElements(6, 1, 3), 13005);
  // The door's mark is replaced, not added to: 13005 becomes 23005, with panels and pattern kept.
  EXPECT_EQ(P.PlanElements(6, 1, 1), 23005);
}

TEST_F(InnerShoji, VerticalAndObliqueDoors) {
  Door(21, 100, 20, 100, 80);
  // Beside a vertical door Yes means smaller x, 1000 - 40 = 960, yet the shoji still gets the
  // 20000 mark.
  ExpectQuestion(MsgResult::Yes, "左側ですか？");
  Click(100, 50);
  EXPECT_EQ(Element(2), (Row{960, 200, 960, 800, 2, 22000, 0}));

  // An oblique door: the shoji moves 40 tenths square to it, towards larger y on Yes.
  Door(21, 100, 100, 200, 200);
  ExpectQuestion(MsgResult::Yes, "下側ですか？");
  Click(150, 150);
  // At 45 degrees the 40 tenths split into 40 / 1.414 = 28 on each axis, hence 1000 - 28 = 972 and
  // 1000 + 28 = 1028. Row 3 is the oblique door itself.
  EXPECT_EQ(Element(4), (Row{972, 1028, 1972, 2028, 2, 22000, 0}));
  ExpectQuestion(MsgResult::No, "下側ですか？");
  Click(150, 150);
  EXPECT_EQ(Element(5), (Row{1028, 972, 2028, 1972, 2, 12000, 0}));
}

TEST_F(InnerShoji, AClickBesideEveryDoorDoesNothing) {
  Door(21, 100, 100, 200, 100);
  Click(150, 110);
  // In line with the door but 50 units past its end.
  Click(250, 100);
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(InnerShoji, AFullFloorLeavesTheDoorAsItWas) {
  Door(21, 100, 100, 200, 100);
  // Set after the door is entered, since the door itself needs a free row.
  P.PlanElementCount(1, 1) = 3001;
  ExpectQuestion(MsgResult::Yes, "下側ですか？");
  ui.Answer(MsgResult::OK, QStringLiteral("データの容量に達しました｡保存して終って下さい｡"),
            QStringLiteral("平面図入力エラー"));
  Click(150, 100);
  EXPECT_EQ(P.PlanElements(6, 1, 1), 2000);
  EXPECT_EQ(P.PlanElementCount(1, 1), 3001);
}

TEST_F(InnerShoji, ASecondShojiOnTheSameSideIsRefused) {
  Door(21, 100, 100, 200, 100);
  ExpectQuestion(MsgResult::No, "下側ですか？");
  Click(150, 100);
  const int beeps = ui.beeps();
  ExpectQuestion(MsgResult::No, "下側ですか？");
  Click(150, 100);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(ui.beeps(), beeps + 2);  // the question's beep and the duplicate's
  // Still the mark from the first shoji; the refused one changes nothing.
  EXPECT_EQ(P.PlanElements(6, 1, 1), 22000);
}

}  // namespace
