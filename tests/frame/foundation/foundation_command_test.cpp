// The foundation plan's tools as the canvas hands them clicked points: what each stores,
// refuses and deletes, the full table, the slab delete's question and the prompts.

#include <QLineEdit>
#include <tuple>

#include "frame/foundation/member_geometry.h"
#include "frame/shell/mdi_k_form.h"
#include "platform/pixel_surface.h"
#include "tests/frame/foundation/foundation_fixture.h"

namespace {

using foundation_test::Element;
using foundation_test::Elements;
using platform::MsgResult;

class FoundationCommandTest : public foundation_test::FoundationTest {};

// A pair closer than 2 canvas units in both directions is ignored; the pair is ordered left
// to right (top to bottom when vertical) before a footing, block or line is stored.
TEST_F(FoundationCommandTest, PointPairsAreTestedAndOrdered) {
  struct Case {
    int tool;
    float x1, y1, x2, y2;
    Elements stored;
  };
  const Case cases[] = {
      {0, 10, 10, 11.9f, 11.9f, {}},
      {0, 10, 10, 12, 10, {{100, 100, 120, 100, 1}}},
      {0, 10, 10, 10, 12, {{100, 100, 100, 120, 1}}},
      {0, 50, 20, 10, 20, {{100, 200, 500, 200, 1}}},   // right to left
      {1, 10, 60, 10, 20, {{100, 200, 100, 600, 2}}},   // upward
      {0, 40, 30, 10, 60, {{100, 600, 400, 300, 1}}},   // oblique, from the right
      {7, 50, 20, 10, 20, {{100, 200, 500, 200, 9}}},
      {8, 10, 20, 50, 20, {{100, 200, 500, 200, 10}}},
      {9, 10, 20, 50, 20, {{100, 200, 500, 200, 11}}},
      {2, 30, 40, 0, 0, {{300, 400, 300, 400, 3}}},
      {6, 30, 40, 0, 0, {{300, 400, 300, 400, 4}}},
      {88, 10, 20, 50, 20, {}},
      {98, 10, 20, 50, 20, {}},
  };
  for (const Case& c : cases) {
    P.FoundationCount = 1;
    const int phase = c.tool == 2 || c.tool == 6 ? 0 : 1;
    Click(c.tool, phase, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Stored(), c.stored) << "tool " << c.tool << " at " << c.x2;
  }
}

// The anchor bolt reads the canvas: on a footing's or block foundation's band it is stored, a
// click beside one stores nothing, without a message.
TEST_F(FoundationCommandTest, AnchorBoltOnlyOnAFootingBand) {
  Click(0, 1, 10, 10, 100, 10);
  Click(1, 1, 10, 50, 100, 50);
  Click(3, 0, 50, 10.1f);
  Click(3, 0, 50, 50);
  Click(3, 0, 50, 30);
  Click(3, 0, 50, 16);
  EXPECT_EQ(OfKind(5), (Elements{{500, 101, 500, 101, 5}, {500, 500, 500, 500, 5}}));
  EXPECT_EQ(ui.beeps(), 0);
}

// Vents lie along the footing they are clicked on: horizontal, vertical, 45 degrees (about 160
// tenths long), at a crossing along the earlier footing, nowhere when no footing is in reach.
TEST_F(FoundationCommandTest, VentsAlongTheirFooting) {
  Add(0, 1000, 2000, 1000, 1);     // horizontal
  Add(1000, 0, 1000, 2000, 1);     // vertical, crossing it at (1000, 1000)
  Add(3000, 0, 4000, 1000, 2);     // 45 degrees, a block foundation
  Add(5000, 0, 5200, 2000, 1);     // steep
  Click(4, 0, 50, 100.5f);
  Click(4, 0, 100.8f, 50);
  Click(4, 0, 350, 50);
  Click(4, 0, 100, 100);            // the crossing: along the horizontal one
  Click(4, 0, 250, 250);            // nothing near
  Click(4, 0, 510, -100);           // mirror image of the steep footing about its first end
  Click(4, 0, 510, 100);            // on the steep footing
  EXPECT_EQ(OfKind(6), (Elements{{496, 1005, 504, 1005, 6},
                                 {1008, 496, 1008, 504, 6},
                                 {3443, 443, 3557, 557, 6},
                                 {996, 1000, 1004, 1000, 6},
                                 {5092, 920, 5108, 1080, 6}}));
}

// The vertical dimension of the worked example, and a horizontal one whose second extension
// line starts at the first point's y.
TEST_F(FoundationCommandTest, DimensionLinesWithExtensionsAndFigure) {
  P.ModuleMm = 1820;
  P.ClickX(2) = 10;
  P.ClickY(2) = 116;
  P.CurrentTool = 10;
  P.ToolPhase = 3;
  P.ClickX(1) = 10;
  P.ClickY(1) = 20;
  P.CursorX = 30;
  P.CursorY = 0;
  frame::FoundationCommand(P);
  EXPECT_EQ(Stored(), (Elements{{100, 200, 100, 1160, 16},
                                {100, 200, 300, 200, 16},
                                {100, 1160, 300, 1160, 16},
                                {100, 680, 10, 182, 12}}));
  P.FoundationCount = 1;
  P.ClickX(1) = 10;
  P.ClickY(1) = 20;
  P.ClickX(2) = 58;
  P.ClickY(2) = 30;
  P.CursorY = 5;
  frame::FoundationCommand(P);
  // 480 tenths: 910 mm; the pair is oblique, so it is measured across x.
  EXPECT_EQ(Stored(), (Elements{{100, 200, 580, 300, 16},
                                {100, 50, 100, 200, 16},
                                {580, 50, 580, 200, 16},
                                {340, 200, 20, 91, 12}}));
}

// Typed figures: 0, empty and negative store nothing; 1820.7 stores 1820; the orientation
// follows the larger of the two distances; a second click on the first beeps.
TEST_F(FoundationCommandTest, DimensionFiguresAsTyped) {
  struct Case {
    const char* typed;
    Elements stored;
  };
  const Case cases[] = {{"0", {}}, {"", {}}, {"-5", {}}, {"1820.7", {{100, 200, 20, 182, 12}}}};
  for (const Case& c : cases) {
    P.FoundationCount = 1;
    Answer(c.typed, false);
    Click(11, 1, 10, 20, 40, 21);
    EXPECT_EQ(Stored(), c.stored) << c.typed;
  }
  P.FoundationCount = 1;
  Answer("455", false);
  Click(11, 1, 10, 20, 11, 40);
  EXPECT_EQ(Stored(), (Elements{{100, 200, 15, 45, 12}}));
  P.FoundationCount = 1;
  const int beeps = ui.beeps();
  Click(11, 1, 10, 20, 10, 20);
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(ui.beeps(), beeps + 1);
}

// "A B": the blank takes no room, each character 150 tenths on; a two-byte character is kept
// as its negative code.
TEST_F(FoundationCommandTest, TextCharacters) {
  Answer("A B", true);
  Click(12, 0, 10, 20);
  EXPECT_EQ(Stored(), (Elements{{100, 200, 0, 65, 13}, {250, 200, 0, 66, 13}}));
  P.FoundationCount = 1;
  Answer("基　礎", true);
  Click(12, 0, 10, 20);
  ASSERT_EQ(Stored().size(), 2u);
  EXPECT_LT(Stored()[0].y2, 0);
  EXPECT_EQ(Stored()[1].x1, 250);
}

// With 998 stored, a dimension line stores the line as element 999 and then reports the full
// table: its extension lines and figure are dropped. With 999 stored every adding tool reports.
TEST_F(FoundationCommandTest, FullTableEndsTheCall) {
  for (int i = 1; i <= 998; ++i) Add(i, 5000, i, 5000, 4);
  P.ClickX(2) = 10;
  P.ClickY(2) = 116;
  P.CurrentTool = 10;
  P.ToolPhase = 3;
  P.ClickX(1) = 10;
  P.ClickY(1) = 20;
  P.CursorX = 30;
  ExpectFullTableMessage();
  frame::FoundationCommand(P);
  EXPECT_EQ(P.FoundationCount, 1000.0f);
  EXPECT_EQ(Stored().back(), (Element{100, 200, 100, 1160, 16}));
  EXPECT_EQ(ui.beeps(), 1);
  ExpectFullTableMessage();
  Click(0, 1, 10, 10, 50, 10);
  Answer("AB", true);
  ExpectFullTableMessage();
  Click(12, 0, 10, 20);
  EXPECT_EQ(P.FoundationCount, 1000.0f);
}

// Delete at a point takes every element under it, one beep each, never slab outlines or hatching;
// delete in a rectangle leaves what sticks out.
TEST_F(FoundationCommandTest, Deletes) {
  Add(0, 1000, 2000, 1000, 1);
  Add(1000, 0, 1000, 2000, 2);
  Add(0, 1000, 2000, 1000, 8);
  Add(500, 1000, 1500, 1000, 15);
  Add(1005, 1005, 1005, 1005, 4);
  Add(3000, 3000, 3000, 3000, 4);
  Click(13, 0, 100, 100);
  EXPECT_EQ(Stored(), (Elements{{0, 1000, 2000, 1000, 8}, {500, 1000, 1500, 1000, 15},
                                {3000, 3000, 3000, 3000, 4}}));
  EXPECT_EQ(ui.beeps(), 3);

  P.FoundationCount = 1;
  Add(100, 100, 900, 100, 1);    // inside
  Add(100, 200, 1200, 200, 9);   // sticks out
  Add(500, 500, 500, 500, 3);    // inside
  Add(500, 500, 0, 65, 13);      // inside
  Add(100, 100, 900, 900, 8);    // slab: never
  Click(14, 2, 0, 0, 100, 100);
  EXPECT_EQ(Stored(), (Elements{{100, 200, 1200, 200, 9}, {100, 100, 900, 900, 8}}));
}

// A member is hit whichever end its table row holds first (a clean-up that joins near-upright
// footings leaves them from their upper end, whatever their x): a vent and a delete on an
// upright footing stored from its lower end, and the hit test itself on an upright and an
// oblique member given both ways round.
TEST_F(FoundationCommandTest, AMemberIsHitWhicheverEndItsRowHoldsFirst) {
  Add(1000, 2000, 1000, 0, 1);
  Click(4, 0, 100, 100);
  EXPECT_EQ(OfKind(6), (Elements{{1000, 996, 1000, 1004, 6}}));
  Click(13, 0, 100, 50);
  EXPECT_EQ(OfKind(1), Elements{});
  EXPECT_EQ(ui.beeps(), 1);
  for (const auto& [x1, y1, x2, y2, px, py, hit] :
       {std::tuple{1000, 0, 1000, 2000, 1000, 1000, true}, {0, 0, 1000, 2000, 500, 1000, true},
        {0, 0, 1000, 2000, 500, 1040, false}, {0, 0, 1000, 2000, -500, -1000, false}}) {
    for (bool reversed : {false, true}) {
      const int16_t a[4] = {int16_t(reversed ? x2 : x1), int16_t(reversed ? y2 : y1),
                            int16_t(reversed ? x1 : x2), int16_t(reversed ? y1 : y2)};
      EXPECT_EQ(frame::MemberHit(a[0], a[1], a[2], a[3], int16_t(px), int16_t(py), 20), hit)
          << "(" << a[0] << "," << a[1] << ")-(" << a[2] << "," << a[3] << ") at (" << px << ","
          << py << ")";
    }
  }
}

// Tool 15 asks; No keeps everything, Yes removes every slab outline and hatch segment.
TEST_F(FoundationCommandTest, DeleteAllSlabsAsks) {
  Add(0, 0, 960, 0, 8);
  Add(0, 0, 960, 0, 1);
  Add(0, 100, 500, 600, 15);
  const QString question = QStringLiteral("土間コンクリートを削除しますか？");
  ui.Answer(MsgResult::No, question, QStringLiteral("削除確認"));
  P.CurrentTool = frame::kToolDeleteSlabs;
  frame::FoundationCommand(P);
  EXPECT_EQ(Stored().size(), 3u);
  ui.Answer(MsgResult::Yes, question);
  frame::FoundationCommand(P);
  EXPECT_EQ(Stored(), (Elements{{0, 0, 960, 0, 1}}));
  EXPECT_EQ(ui.beeps(), 3);
}

// The prompt for each tool and click count; no prompt for the common codes.
TEST_F(FoundationCommandTest, Prompts) {
  struct Case {
    int tool, step;
    const char* middle;
  };
  const Case cases[] = {
      {0, 0, "入力する基礎の始点"},   {1, 1, "入力する基礎の終点"},
      {3, 1, "入力する位置"},         {5, 0, "土間コンクリートを入れる領域の１点目"},
      {5, 1, "土間コンクリートを入れる領域の２点目"},
      {5, 2, "土間コンクリートを入れる領域の 3目"},
      {5, 9, "土間コンクリートを入れる領域の 10目"},
      {8, 1, "線の終点"},             {10, 1, "寸法線の終点"},
      {10, 2, "寸法線の引出線の位置"}, {11, 0, "表示する位置の中心下端"},
      {11, 1, "表示する方向"},         {12, 0, "表示する位置の左側下端"},
      {13, 0, "削除する点"},           {14, 1, "削除領域の対角の終点"},
  };
  for (const Case& c : cases) {
    P.CurrentTool = static_cast<int16_t>(c.tool);
    P.ClickStep = static_cast<int16_t>(c.step);
    frame::FoundationPrompt(P);
    EXPECT_EQ(world.Msg(), QStringLiteral("◎") + QString::fromUtf8(c.middle) +
                               QStringLiteral("を指示して下さい｡"))
        << c.tool << " " << c.step;
  }
  for (int tool : {15, 18, 19, 88, 98, 99, -1}) {
    world.SetMsg(QStringLiteral("x"));
    P.CurrentTool = static_cast<int16_t>(tool);
    frame::FoundationPrompt(P);
    EXPECT_EQ(world.Msg(), QString()) << tool;
  }
}

}  // namespace
