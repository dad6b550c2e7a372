// The symbol mode's deletes and face cut as the user meets them: the tool chosen on the
// palette, the point or the area clicked on the canvas (canvas units; stored units are ten
// times those), and what the floor, the canvas and the speaker show afterwards.
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "plan/rooms/symbol_mode.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/rooms/symbol_fixture.h"

using namespace plan;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using symbol_test::Item;
using symbol_test::kFull;
using symbol_test::kFullTitle;
using symbol_test::SymbolModeTest;

namespace {

class SymbolDeleteTools : public SymbolModeTest {
 protected:
  void ClearFloor() { common::ResetPlanCounts(P); }
  int Add(int16_t kind, int x1, int y1, int x2, int y2) {
    return ralvik_test::AddLine(P, 1, kind, x1, y1, x2, y2);
  }
  // A four-point outline room with the corners (x1, y1), (x2, y1), (x2, y2), (x1, y2).
  int AddOutline(int x1, int y1, int x2, int y2) {
    const int row = ralvik_test::AddRoom(P, 1, 3, x1, y1, x2, y2);
    const int16_t f[8] = {int16_t(x1),          int16_t(y1 + 10000), int16_t(x2 + 10000),
                          int16_t(y1 + 10000),  int16_t(x2 + 10000), int16_t(y2 + 10000),
                          int16_t(x1 + 10000),  int16_t(y2 + 10000)};
    for (int i = 0; i < 8; ++i) P.PlanRooms(i + 1, 1, row) = f[i];
    return row;
  }
  // The area with stored corners (x1, y1) and (x2, y2), clicked in that order.
  void Area(int x1, int y1, int x2, int y2) {
    Click(x1 / 10.0f, y1 / 10.0f);
    Click(x2 / 10.0f, y2 / 10.0f);
  }
  std::vector<Item> Kinds() {
    std::vector<Item> rows;
    for (int i = 1; i <= Count(); ++i) rows.push_back(Line(i));
    return rows;
  }
  // A pixel away from every click, its cross-hair and rubber band; a redraw paints it over.
  void MarkCanvas() { P.FormSakuz().Surface().PSet(97.3, 93.7, 0x123456); }
  bool Redrawn() { return P.FormSakuz().Surface().Point(97.3, 93.7) != 0x123456; }
};

TEST_F(SymbolDeleteTools, OneClickDeletesEveryItemItHitsAndNothingElse) {
  UseTool(0);
  Area(100, 300, 900, 300);
  Area(500, 100, 500, 900);
  Area(100, 600, 900, 600);
  UseTool(13);
  Move(150, 150);
  EXPECT_EQ(Msg(), QStringLiteral("削除する記号を指示してください。"));
  MarkCanvas();
  Click(50, 30);  // where the first two cross
  EXPECT_EQ(ui.beeps(), 2) << "a beep for each hit";
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(Kinds(), (std::vector<Item>{{100, 300, 900, 300, 0},
                                        {500, 100, 500, 900, 0},
                                        {100, 600, 900, 600, 1}}))
      << "only field 5 changes; the count stays";
  Move(150, 150);
  EXPECT_NE(P.FormSakuz().Surface().Point(70, 30), platform::QBColor(3)) << "gone from view";
  EXPECT_EQ(P.FormSakuz().Surface().Point(70, 60), platform::QBColor(3));

  MarkCanvas();
  Click(50, 45);  // nothing there
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_FALSE(Redrawn()) << "a miss is silent and redraws nothing";
  Click(90.5f, 60);  // the next click deletes again, within the x slack of the line's end
  EXPECT_EQ(Line(3)[4], 0);
  EXPECT_EQ(P.CurrentTool, 13);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SymbolDeleteTools, ARangeDeletesWhatLiesWhollyInside) {
  UseTool(0);
  Area(1000, 1000, 2000, 1000);  // inside
  Area(1000, 1500, 4000, 1500);  // reaches out
  Add(9, 1500, 1800, 0, 0x41);    // a text character: its box of 150 around the corner
  Add(9, 1900, 1800, 0, 0x42);    // ... reaches out on the right
  ralvik_test::AddRoom(P, 1, 3, 1100, 1100, 1900, 1900);
  UseTool(14);
  Move(150, 150);
  EXPECT_EQ(Msg(), QStringLiteral("削除する領域の対角の始点を指示してください。"));
  Click(300, 200);
  Move(310, 210);
  EXPECT_EQ(Msg(), QStringLiteral("削除する領域の対角の終点を指示してください。"));
  // Two clicks less than 2 canvas units apart both ways: nothing, silently.
  Click(301.9f, 201.9f);
  EXPECT_EQ(Kinds()[0][4], 1);
  EXPECT_EQ(ui.beeps(), 0);

  MarkCanvas();
  Area(2000, 2000, 1000, 900);  // from the lower right: ordered on each axis
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(Kinds(), (std::vector<Item>{{1000, 1000, 2000, 1000, 0},
                                        {1000, 1500, 4000, 1500, 1},
                                        {1500, 1800, 0, 0x41, 0},
                                        {1900, 1800, 0, 0x42, 9}}));
  EXPECT_EQ(P.PlanRooms(5, 1, 1), 3) << "rooms are never touched";

  MarkCanvas();
  Area(5000, 5000, 6000, 6000);  // nothing inside: redrawn, silent
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(P.CurrentTool, 14);
}

// The furniture delete of the bird's-eye view and the interior perspective: the view hands its
// rectangle to the symbol command as the range delete, which takes every line item inside,
// furniture or not, and redraws the plan canvas by the view's own mode.
TEST_F(SymbolDeleteTools, TheRangeDeleteCalledFromTheBirdsEyeView) {
  Add(14, 1000, 1000, 1500, 1500);  // a furniture box
  Add(1, 1200, 1200, 1800, 1200);   // a plan line inside the same rectangle
  Add(14, 1000, 1000, 2500, 2500);  // a box reaching out
  P.DrawingMode = kModeBirdsEye;
  P.ToolPhase = common::kTwoPointRectangle;
  P.ClickX(1) = 90;
  P.ClickY(1) = 90;
  P.CursorX = 200;
  P.CursorY = 200;
  P.CurrentTool = 14;
  MarkCanvas();
  SymbolCommand(P);
  P.CurrentTool = 6;
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(Kinds(), (std::vector<Item>{{1000, 1000, 1500, 1500, 0},
                                        {1200, 1200, 1800, 1200, 0},
                                        {1000, 1000, 2500, 2500, 14}}));
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(P.DrawingCode, 2);
}

// A horizontal hatching of the box (1000, 1000)-(3000, 1530), 53 apart, and a rising line
// through it, cut by the area x 1500-2500 over the whole box: each hatching line keeps its
// left part and gets its right part back as a new line; the rising line, which starts inside,
// keeps its part beyond the area.
TEST_F(SymbolDeleteTools, AFaceCutThroughAHatching) {
  struct Direction {
    const char* what;
    int x1, y1, x2, y2;
  };
  const Direction directions[] = {{"upper left to lower right", 1500, 900, 2500, 1600},
                                  {"lower left to upper right", 1500, 1600, 2500, 900},
                                  {"lower right to upper left", 2500, 1600, 1500, 900}};
  for (const Direction& d : directions) {
    ClearFloor();
    UseTool(6);
    Area(1000, 1000, 3000, 1530);
    ASSERT_EQ(Count(), 8);
    UseTool(0);
    Area(2000, 1300, 2800, 500);  // stored from its left end, (2000, 1300)
    Add(9, 1600, 1200, 0, 0x41);  // a character inside, another on the hatching's left
    Add(9, 1100, 1200, 0, 0x42);
    AddOutline(1600, 1000, 2400, 1500);  // an outline room inside ...
    ralvik_test::AddRoom(P, 1, 4, 1600, 1000, 2400, 1500);  // ... and a rectangle room

    UseTool(16);
    Move(150, 150);
    EXPECT_EQ(Msg(), QStringLiteral("切り取りする領域の対角の始点を指示してください。")) << d.what;
    const int beeps = ui.beeps();
    MarkCanvas();
    Area(d.x1, d.y1, d.x2, d.y2);
    EXPECT_EQ(ui.beeps() - beeps, 1) << d.what;
    EXPECT_TRUE(Redrawn()) << d.what;
    EXPECT_TRUE(ui.boxes().empty()) << d.what;

    std::vector<Item> expected;
    for (int k = 1; k <= 8; ++k) expected.push_back({1000, int16_t(1000 + 53 * k), 1500,
                                                     int16_t(1000 + 53 * k), 1});
    // The rising line meets the top edge at x = 2000 + 800 x 400 / 800 = 2400; its first end
    // lies inside, so it now starts there.
    expected.push_back({2400, 900, 2800, 500, 1});
    expected.push_back({1600, 1200, 0, 0x41, 0});
    expected.push_back({1100, 1200, 0, 0x42, 9});
    for (int k = 1; k <= 8; ++k) expected.push_back({2500, int16_t(1000 + 53 * k), 3000,
                                                     int16_t(1000 + 53 * k), 1});
    EXPECT_EQ(Kinds(), expected) << d.what;
    EXPECT_EQ(P.PlanRooms(5, 1, 1), 0) << d.what;
    EXPECT_EQ(P.PlanRooms(5, 1, 2), 4) << d.what << ": rectangle rooms stay";
    EXPECT_EQ(P.CurrentTool, 16);
  }
  // The pieces beyond the area are on the canvas.
  Move(150, 150);
  EXPECT_EQ(P.FormSakuz().Surface().Point(280, 105.3), platform::QBColor(3));
  EXPECT_NE(P.FormSakuz().Surface().Point(200, 105.3), platform::QBColor(3));

  // An area with nothing in it: redrawn and a beep, nothing else.
  const std::vector<Item> before = Kinds();
  const int beeps = ui.beeps();
  MarkCanvas();
  Area(5000, 5000, 6000, 6000);
  EXPECT_EQ(ui.beeps() - beeps, 1);
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(Kinds(), before);
  EXPECT_TRUE(ui.boxes().empty());
}

// A text character at the right end of the coordinate range: the range delete's and the face
// cut's box tests overflow 16 bits. The overflow is reported and ends the command; what was
// deleted before stays deleted.
TEST_F(SymbolDeleteTools, AnOverflowNearTheCoordinateEndIsReported) {
  for (int tool : {14, 16}) {
    ClearFloor();
    Add(1, 1000, 1000, 1500, 1000);
    Add(9, 32760, 2000, 0, 0x41);
    Add(1, 1000, 1500, 1500, 1500);  // after it: not reached
    UseTool(tool);
    const size_t boxes = ui.boxes().size();
    ui.Answer(MsgResult::OK);
    Area(500, 500, 2000, 2000);
    ASSERT_EQ(ui.boxes().size(), boxes + 1) << tool;
    EXPECT_EQ(ui.boxes().back().title, "エラー確認") << tool;
    EXPECT_TRUE(ui.boxes().back().prompt.endsWith("エラーコード =  6")) << tool;
    EXPECT_EQ(Kinds(), (std::vector<Item>{{1000, 1000, 1500, 1000, 0},
                                          {32760, 2000, 0, 0x41, 9},
                                          {1000, 1500, 1500, 1500, 1}}))
        << tool;
    EXPECT_EQ(P.CurrentTool, tool);
  }
}

// A piece beyond the area that the full line table refuses: the line stays whole, what was
// deleted before stays deleted, the rest of the lines and the rooms are not examined, and the
// cut ends without a redraw or a beep.
TEST_F(SymbolDeleteTools, AFullFloorEndsTheFaceCutWithNothingLost) {
  Add(1, 200, 200, 300, 300);  // inside: deleted before the refusal
  for (int i = 2; i < 4500; ++i) Add(1, -3000, 0, -2000, 0);
  Add(1, 0, 300, 600, 300);    // row 4500: crosses the area, its far piece is refused
  Add(1, 200, 400, 300, 400);  // row 4501: never examined
  AddOutline(200, 200, 400, 400);
  ASSERT_EQ(P.PlanLineCount(1, 1), 4502);
  UseTool(16);
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  MarkCanvas();
  Area(100, 100, 500, 500);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(ui.boxes()[0].buttons, MsgButtons::OK);
  EXPECT_EQ(Line(1)[4], 0);
  EXPECT_EQ(Line(4500), (Item{0, 300, 600, 300, 1}));
  EXPECT_EQ(Line(4501), (Item{200, 400, 300, 400, 1}));
  EXPECT_EQ(P.PlanLineCount(1, 1), 4502);
  EXPECT_NE(P.PlanRooms(5, 1, 1), 0);
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_FALSE(Redrawn());
  EXPECT_EQ(P.CurrentTool, 16);
}

}  // namespace
