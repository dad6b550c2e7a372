// The short symbol tools through canvas clicks: lines, the rectangle, the circle, texts,
// dimension lines and figures, and the store behind them with its capacity.
#include "common/vb/tool_state.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/form_sakuz.h"
#include "platform/pixel_surface.h"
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

class SymbolTools : public SymbolModeTest {
 protected:
  // Fills the floor up to `count` items of kind 1 far away from the clicks.
  void FillFloor(int count) {
    for (int i = 1; i <= count; ++i) {
      P.PlanLines(1, 1, i) = -3000;
      P.PlanLines(3, 1, i) = -2000;
      P.PlanLines(5, 1, i) = 1;
    }
    P.PlanLineCount(1, 1) = static_cast<int16_t>(count + 1);
  }
};

TEST_F(SymbolTools, LinesAreStoredLeftOrUpperEndFirstInTheirStyle) {
  struct Case {
    int tool;
    float x1, y1, x2, y2;
    Item stored;
  };
  const Case cases[] = {
      {0, 100, 50, 10, 50, {100, 500, 1000, 500, 1}},    // right to left
      {1, 20, 80, 20, 30, {200, 300, 200, 800, 2}},      // bottom to top
      {2, 90, 80, 30, 20, {300, 200, 900, 800, 3}},      // oblique, right to left
      {0, 30, 80, 90, 20, {300, 800, 900, 200, 1}},      // oblique, left to right
      {0, 12.25, 40, 12.75, 60, {122, 400, 128, 600, 1}},  // halves to even
  };
  for (const Case& c : cases) {
    UseTool(c.tool);
    Click(c.x1, c.y1);
    Click(c.x2, c.y2);
    EXPECT_EQ(Line(Count()), c.stored) << c.x1 << "," << c.y1;
    EXPECT_EQ(P.ClickStep, 0);
    EXPECT_EQ(P.DrawingCode, 2);
  }
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(P.CurrentTool, 0);  // the tool stays armed
}

TEST_F(SymbolTools, ClicksCloserThanTwoUnitsStoreNothingSilently) {
  for (int tool : {0, 3, 6}) {
    UseTool(tool);
    Click(50, 50);
    Click(51.9f, 48.1f);
    EXPECT_EQ(Count(), 0) << tool;
  }
  // Two units apart in one direction is enough.
  UseTool(0);
  Click(50, 50);
  Click(50, 52);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(SymbolTools, RectangleStoresTopBottomLeftRightSolid) {
  UseTool(1);  // a dotted style chosen before does not apply
  UseTool(3);
  Click(90, 80);
  Click(30, 20);
  EXPECT_EQ(LinesFrom(1), (std::vector<Item>{{300, 200, 900, 200, 1},
                                             {300, 800, 900, 800, 1},
                                             {300, 200, 300, 800, 1},
                                             {900, 200, 900, 800, 1}}));
}

TEST_F(SymbolTools, CircleRadiusIsTheLargerDistanceOfTheRubberBand) {
  UseTool(4);
  Click(100, 100);
  Click(130, 150);  // 30 right, 50 below
  EXPECT_EQ(LinesFrom(1), (std::vector<Item>{{1000, 1000, 500, 0, 7284}}));
  EXPECT_EQ(P.ClickX(2), 0);
  // No minimum radius.
  Click(100, 100);
  Click(100.5f, 100);
  EXPECT_EQ(Line(2), (Item{1000, 1000, 5, 0, 7284}));
}

TEST_F(SymbolTools, TextStoresOneItemPerCharacterWithoutBlanks) {
  UseTool(10);
  TypeText(QStringLiteral("A B"));
  Click(40, 60);
  EXPECT_EQ(LinesFrom(1), (std::vector<Item>{{400, 600, 0, 65, 9}, {550, 600, 0, 66, 9}}));

  // Two-byte characters: lead x 256 + trail, as a signed value; the full-width blank too is
  // skipped. "和" is 0x98 0x61, "室" 0x8E 0xBA, "Ａ" 0x82 0x60.
  TypeText(QStringLiteral("和\u3000室Ａ"));
  Click(10, 20);
  EXPECT_EQ(LinesFrom(3), (std::vector<Item>{{100, 200, 0, static_cast<int16_t>(0x9861), 9},
                                             {250, 200, 0, static_cast<int16_t>(0x8EBA), 9},
                                             {400, 200, 0, static_cast<int16_t>(0x8260), 9}}));
  EXPECT_LT(Line(3)[3], 0);

  // Blanks only, an empty text and a cancelled dialog store nothing.
  for (const QString& typed : {QStringLiteral("  \u3000"), QString(""), QString()}) {
    TypeText(typed);
    Click(70, 70);
  }
  EXPECT_EQ(Count(), 5);
}

TEST_F(SymbolTools, HorizontalDimensionLineOfOneModule) {
  UseTool(11);
  Click(196, 50);  // clicked right to left
  Click(100, 50);
  Click(150, 80);  // the extension lines reach down to y = 80
  EXPECT_EQ(LinesFrom(1), (std::vector<Item>{
                              {1000, 500, 20, 0, 7284},   // dot at the first point
                              {1960, 500, 20, 0, 7284},   // dot at the second
                              {1000, 500, 1960, 500, 4},  // the dimension line
                              {1000, 500, 1000, 800, 4},  // extension lines
                              {1960, 500, 1960, 800, 4},
                              {1480, 500, 20, 182, 10},   // 1820 mm, horizontal
                          }));
}

TEST_F(SymbolTools, VerticalAndSlantedDimensionLines) {
  UseTool(11);
  Click(50, 100);
  Click(50, 148);  // half a module down
  Click(20, 120);
  EXPECT_EQ(LinesFrom(3), (std::vector<Item>{{500, 1000, 500, 1480, 4},
                                             {200, 1000, 500, 1000, 4},
                                             {200, 1480, 500, 1480, 4},
                                             {500, 1240, 10, 91, 10}}));  // 910, vertical
  // Slanted: measured along x, the extension lines start at the first point's y.
  Click(100, 100);
  Click(148, 130);
  Click(120, 160);
  EXPECT_EQ(LinesFrom(9), (std::vector<Item>{{1000, 1000, 1480, 1300, 4},
                                              {1000, 1000, 1000, 1600, 4},
                                              {1480, 1000, 1480, 1600, 4},
                                              {1240, 1000, 20, 91, 10}}));
}

TEST_F(SymbolTools, DimensionValueIsRoundedDown) {
  // 97 stored units at 1820: 97 / 48 x 910 / 10 = 183.89 mm.
  UseTool(11);
  Click(100, 50);
  Click(109.7f, 50);
  Click(105, 70);
  EXPECT_EQ(Line(6), (Item{1048, 500, 23, 18, 10}));
}

TEST_F(SymbolTools, DimensionFigureByDirection) {
  struct Case {
    float x2, y2;
    const char* typed;  // nullptr: cancelled
    int stored;         // 0: nothing
    int16_t field3, field4;
  };
  const Case cases[] = {
      {100, 130, "12345", 1, 15, 1234},  // vertical
      {140, 110, "910", 1, 20, 91},      // horizontal
      {130, 130, "5", 1, 15, 0},         // exactly 45 degrees: vertical
      {100, 140, "0", 0, 0, 0},
      {100, 140, "", 0, 0, 0},
      {100, 140, nullptr, 0, 0, 0},
  };
  UseTool(12);
  for (const Case& c : cases) {
    const int before = Count();
    TypeFigure(c.typed ? QString::fromUtf8(c.typed) : QString());
    Click(100, 100);
    Click(c.x2, c.y2);
    ASSERT_EQ(Count(), before + c.stored) << c.typed;
    if (c.stored) {
      EXPECT_EQ(Line(Count()), (Item{1000, 1000, c.field3, c.field4, 10}));
    }
  }
}

TEST_F(SymbolTools, FullFloorStopsTheCommandAndKeepsWhatWasStored) {
  FillFloor(4498);
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  UseTool(3);
  Click(30, 20);
  Click(90, 80);
  EXPECT_EQ(Count(), 4500);
  EXPECT_EQ(Line(4499), (Item{300, 200, 900, 200, 1}));
  EXPECT_EQ(Line(4500), (Item{300, 800, 900, 800, 1}));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(ui.boxes()[0].buttons, MsgButtons::OK);
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(P.CurrentTool, 3);

  // A text cut after the characters that fitted: none here.
  TypeText(QStringLiteral("AB"));
  ui.Answer(MsgResult::OK, kFull, kFullTitle);
  UseTool(10);
  Click(10, 10);
  EXPECT_EQ(Count(), 4500);
}

// Each item is drawn as it is stored: the line's pixels change on the canvas.
TEST_F(SymbolTools, StoredItemsAreDrawnAtOnce) {
  platform::PixelSurface& s = P.FormSakuz().Surface();
  UseTool(0);
  Click(20, 30);
  Click(80, 30);
  Move(200, 200);  // the cross-hair away from the line
  const int32_t line = platform::QBColor(3);
  EXPECT_EQ(s.Point(50, 30), line);
  // A dimension line is drawn in black.
  UseTool(11);
  Click(20, 60);
  Click(80, 60);
  Click(50, 70);
  Move(200, 200);
  EXPECT_EQ(s.Point(50, 60), platform::QBColor(0));
}

}  // namespace
