// Boundary entry through the canvas: the polygon, its side lengths, its orientation; the area
// routine and the crossing test; the palette's handlers and the prompts.
#include <QComboBox>
#include <QPushButton>

#include "plan/site/site_command.h"
#include "tests/plan/site/site_fixture.h"

namespace site_test {
namespace {

using platform::MsgResult;
using Points = std::vector<std::pair<int, int>>;

using site_test::Tenths;

// Runs the area routine straight on hand-filled tables, without menu, canvas or dialogs. Its
// SetBoundary hides the fixture's and fills only the vertices and their count, leaving the side
// lengths and the closed and fixed flags alone.
class AreaTest : public SiteTest {
 protected:
  void SetUp() override {
    SiteTest::SetUp();
    // These tests do not open the site, so the tables get their shape here, before SetBoundary
    // writes into them.
    plan::ShapeSiteTables(S());
    // The module sets the scale of the area: 960 tenths are 1820 mm, so 4800 tenths are five
    // modules or 9100 mm.
    P.ModuleMm = 1820;
  }
  void SetBoundary(const Points& vertices) {
    int v = 0;
    for (const auto& [x, y] : vertices) {
      ++v;
      S().BoundaryVertices(1, v) = static_cast<int16_t>(x);
      S().BoundaryVertices(2, v) = static_cast<int16_t>(y);
    }
    // The first vertex is repeated behind the last, so the closing side can be read as the pair v,
    // v + 1 like the others: four vertices fill slots 1 to 5, while the count stays 4.
    S().BoundaryVertices(1, v + 1) = S().BoundaryVertices(1, 1);
    S().BoundaryVertices(2, v + 1) = S().BoundaryVertices(2, 1);
    S().BoundaryVertexCount() = static_cast<int16_t>(v);
  }
};

TEST_F(AreaTest, SquareAreaAndOrientation) {
  // One call object serves all three computations, so that the last one can show the earlier sign
  // left standing.
  plan::SiteCall c;
  SetBoundary({{0, 0}, {0, 4800}, {4800, 4800}, {4800, 0}});
  plan::ComputeSiteArea(P, c);
  // 9.1 m x 9.1 m = 82.81 square metres.
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 82.81f);
  EXPECT_EQ(c.AreaSign, 1);
  SetBoundary({{0, 0}, {4800, 0}, {4800, 4800}, {0, 4800}});
  plan::ComputeSiteArea(P, c);
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 82.81f);
  // The area stays positive in both directions and only the sign tells them apart. With y growing
  // downward on the canvas, 1 means counterclockwise and -1 clockwise.
  EXPECT_EQ(c.AreaSign, -1);
  // Two vertices: a beep, and the area and sign as they were.
  SetBoundary({{0, 0}, {4800, 0}});
  plan::ComputeSiteArea(P, c);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 82.81f);
  EXPECT_EQ(c.AreaSign, -1);
}

TEST(SegmentsCross, Cases) {
  // a1 to a2 is the existing side and l to p the new line, in that direction. The result r is 0
  // for no crossing, 1 for a crossing and 2 for two segments on one line.
  struct Case {
    int a1x, a1y, a2x, a2y, lx, ly, px, py, r;
    const char* what;
  };
  // Near misses at the ends pin the margin of 5: x = 98 on a side ending at 100, or a line
  // stopping 3 past the side, is no crossing. Without the margin, lines that merely touch a side
  // near a vertex would be refused.
  const Case cases[] = {
      {0, 0, 100, 0, 50, -50, 50, 50, 1, "crossing"},
      {0, 0, 100, 0, 50, -50, 50, -10, 0, "short of the side"},
      {0, 0, 100, 0, 200, 0, 300, 0, 2, "on one line"},
      {0, 0, 100, 0, 0, 10, 100, 10, 0, "parallel"},
      {0, 0, 100, 0, 0, -50, 0, 50, 0, "through the side's start"},
      {0, 0, 100, 0, 98, -50, 98, 50, 0, "within 5 of the side's end"},
      {0, 0, 100, 0, 50, 0, 50, 50, 0, "from a point on the side"},
      {0, 0, 100, 0, 50, -50, 50, 3, 0, "ending within 5 of the side"},
      {0, 0, 0, 100, -50, 50, 50, 50, 1, "crossing an upright side"},
      {0, 0, 100, 100, 0, 100, 100, 0, 1, "diagonals"},
      {0, 0, 100, 0, 150, -50, 150, 50, 0, "past the side's end"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan::SegmentsCross(c.a1x, c.a1y, c.a2x, c.a2y, c.lx, c.ly, c.px, c.py), c.r)
        << c.what;
  }
}

TEST_F(SiteTest, ACounterClockwiseSquareIsStoredClockwiseWithItsLengths) {
  OpenSite();
  QString prompt;
  // The answers are queued before the clicks because the length dialogs open while the closing
  // click is still being handled. Only the first dialog's prompt is captured.
  Type("1000", &prompt);
  TypeAll({"2000", "3000", "4000"});
  ClickPolygon({{96, 96}, {96, 576}, {576, 576}, {576, 96}});
  EXPECT_EQ(prompt, "◎辺の長さを入力して下さい｡ [0:前入力]");
  // Vertex 1 stays in place and the others are reversed; one canvas unit becomes ten tenths, so 96
  // is stored as 960.
  EXPECT_EQ(Vertices(true), (Points{{960, 960}, {5760, 960}, {5760, 5760}, {960, 5760}, {960, 960}}));
  // The lengths turn round with the vertices. The closing side, typed last as 4000, runs between
  // vertices 1 and 2 after the reversal and so becomes side 1; the side typed first becomes side
  // 4.
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 1), Tenths(4000));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 2), Tenths(3000));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 3), Tenths(2000));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 4), Tenths(1000));
  EXPECT_EQ(S().BoundaryClosed(), 1);
  EXPECT_EQ(S().SideLengthsEntered(), 1);
  EXPECT_EQ(S().SiteShapeFixed(), 0);  // a quadrilateral waits for its dimensions
  // The area comes from the drawn square of 4800 tenths a side, not from the lengths typed.
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 82.81f);
  // The palette moves on to the division lines.
  EXPECT_TRUE(Palette().Option1[1]->isChecked());
  EXPECT_EQ(P.CurrentTool, 1);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(SiteTest, LengthsGoBackOnZeroAndStayWithinRange) {
  OpenSite();
  // In turn: 0 at side 1 has nothing to go back to and is asked again; 1000 and 2000 fill sides 1
  // and 2; 0 at side 3 returns to side 2, which becomes 2500; 40001 is refused at side 3 and 40000
  // taken; 3000 is side 4.
  TypeAll({"0", "1000", "2000", "0", "2500", "40001", "40000", "3000"});
  ClickPolygon({{96, 96}, {576, 96}, {576, 576}, {96, 576}});  // clockwise on the canvas
  EXPECT_EQ(Vertices(), (Points{{960, 960}, {5760, 960}, {5760, 5760}, {960, 5760}}));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 1), Tenths(1000));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 2), Tenths(2500));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 3), Tenths(40000));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 4), Tenths(3000));
  EXPECT_EQ(ui.beeps(), 1);  // 40001 only
}

TEST_F(SiteTest, NineteenPointsAreRefused) {
  OpenSite();
  ui.Answer(MsgResult::OK, QStringLiteral("※　辺の数が多すぎます｡"), QStringLiteral("境界線入力"));
  std::vector<std::pair<float, float>> points;
  // Eighteen different points in a zigzag; ClickPolygon clicks the first again, which makes
  // nineteen. No length is scripted, so a length dialog opening here would be unexpected.
  for (int i = 0; i < 18; ++i) points.emplace_back(96 + 48 * i, i % 2 ? 96 : 192);
  ClickPolygon(points);
  EXPECT_EQ(S().BoundaryVertexCount(), 0);
  EXPECT_EQ(S().BoundaryClosed(), 0);
  EXPECT_EQ(P.CurrentTool, 1);  // the palette moves on all the same
}

TEST_F(SiteTest, TwoVertexBoundary) {
  OpenSite();
  TypeAll({"1000", "1000"});
  // Out and back gives two sides, hence two lengths. The boundary is accepted, but the area
  // routine beeps below three vertices and leaves the figure at 0.
  ClickPolygon({{96, 96}, {576, 96}});
  EXPECT_EQ(S().BoundaryVertexCount(), 2);
  EXPECT_EQ(S().BoundaryClosed(), 1);
  EXPECT_EQ(ui.beeps(), 1);  // the area routine
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 0.0f);
}

TEST_F(SiteTest, ABoundaryWhoseClosingPointWasDroppedIsRefused) {
  OpenSite();
  ui.Answer(MsgResult::OK, QStringLiteral("※境界線が交差しています｡"), QStringLiteral("境界線入力"));
  // A bow tie: the closing side crosses side 2.
  ClickPolygon({{96, 96}, {576, 96}, {96, 576}, {576, 576}});
  EXPECT_EQ(S().BoundaryVertexCount(), 0);
  EXPECT_EQ(S().BoundaryClosed(), 0);
  // The refused vertices are wiped from the table too, not just uncounted.
  EXPECT_EQ(S().BoundaryVertices(1, 2), 0);
  EXPECT_EQ(ui.beeps(), 1);
  // A new boundary can be clicked at once.
  Palette().Option1[0]->click();
  // Boundary entry had to be chosen again first, because the palette leaves that tool even after a
  // refusal.
  TypeAll({"1000", "1000", "1000", "1000"});
  ClickPolygon({{96, 96}, {576, 96}, {576, 576}, {96, 576}});
  EXPECT_EQ(S().BoundaryVertexCount(), 4);
}

TEST_F(SiteTest, APointNearTheStartClosesEarlyAndTheNextReplacesTheLastVertex) {
  OpenSite();
  // The canvas hands over the points; one 2 units from the first closes the polygon early.
  const float xs[] = {96, 576, 576, 98, 96, 96};
  const float ys[] = {96, 96, 576, 98, 576, 96};
  for (int k = 1; k <= 6; ++k) {
    P.ClickX(k) = xs[k - 1];
    P.ClickY(k) = ys[k - 1];
  }
  // The command is called directly, so the points, their count and the cursor must be set as the
  // canvas would leave them.
  P.ClickStep = 6;
  P.CursorX = 96;
  P.CursorY = 96;
  // Closed after (98, 98) with three vertices; (96, 576) then replaced vertex 3; the end closed
  // it again: the triangle (960, 960), (5760, 960), (960, 5760), fixed from its lengths.
  TypeAll({"3000", "4000", "5000"});
  plan::SiteCommand(P);
  EXPECT_EQ(S().BoundaryVertexCount(), 3);
  // A triangle is determined by its three sides, so unlike a quadrilateral it is fixed without a
  // division line.
  EXPECT_EQ(S().SiteShapeFixed(), 1);
}

TEST_F(SiteTest, ACommandWaitingInADialogTakesNoOtherCommand) {
  OpenSite();
  // This script answers the first length dialog, and while that is open it tries to start two more
  // commands. If either ran, it would open a question or take an answer meant for the later sides.
  ui.Modal<plan::FormSuin>([this](plan::FormSuin& f) {
    // A button pressed meanwhile: ignored (it would ask its own question otherwise).
    Palette().Command1_Click(2);
    plan::SiteCommand(P);
    f.Text1->setText("1000");
    f.Command1_Click();
  });
  // Three more answers complete the four sides; the first was given inside the dialog above.
  TypeAll({"1000", "1000", "1000"});
  ClickPolygon({{96, 96}, {576, 96}, {576, 576}, {96, 576}});
  EXPECT_EQ(S().BoundaryVertexCount(), 4);
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 4), Tenths(1000));
}

TEST_F(SiteTest, Prompts) {
  OpenSite();
  struct Case {
    int16_t tool, step;
    const char* text;
  };
  // The point named in the prompt is the click step plus one, so step 3 asks for the 4th. Tools 5
  // and 16 leave the prompt empty.
  const Case cases[] = {
      {0, 0, "◎隣地境界線の始点を指示して下さい。"},
      {0, 1, "◎隣地境界線の 2点目､又は終点を指示して下さい。"},
      {0, 3, "◎隣地境界線の 4点目､又は終点を指示して下さい。"},
      {1, 0, "◎分割線の始点を指示して下さい。"},
      {1, 1, "◎分割線の終点を指示して下さい。"},
      {2, 0, "◎頂点の位置を指示して下さい。"},
      {10, 0, "◎方位記号の中心を指示して下さい。"},
      {5, 0, ""},
      {16, 0, ""},
  };
  for (const Case& c : cases) {
    P.CurrentTool = c.tool;
    P.ClickStep = c.step;
    plan::SitePrompt(P);
    EXPECT_EQ(M().Msg->text(), QString::fromUtf8(c.text)) << c.tool << "/" << c.step;
  }
}

TEST_F(SiteTest, PaletteHandlers) {
  OpenSite();
  plan::FormSikic& f = Palette();
  EXPECT_EQ(f.Label1->text(), "0.00");
  EXPECT_EQ(f.Combo1->currentText(), "対角入力");
  // The combo changed while boundary entry is chosen changes no tool ...
  f.Combo1->setCurrentIndex(1);
  f.Combo1_Click();
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  // ... and the site dimensions then take its choice.
  f.Option1[1]->click();
  EXPECT_EQ(P.CurrentTool, 2);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
  f.Combo1->setCurrentIndex(0);
  f.Combo1_Click();
  EXPECT_EQ(P.CurrentTool, 1);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
  f.Option1[2]->click();
  EXPECT_EQ(P.CurrentTool, 10);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
  // The buttons: their tools, with the options shown unselected. Without a fixed shape the
  // turns and moves refuse; the site delete asks first.
  const int16_t tools[8] = {3, 4, 5, 6, 7, 8, 9, 11};
  const char* noShape = "※先に境界線を設定して下さい｡";
  ui.Answer(MsgResult::OK, QString::fromUtf8(noShape));
  ui.Answer(MsgResult::OK, QString::fromUtf8(noShape));
  ui.Answer(MsgResult::No, QStringLiteral("敷地図を全て削除してよろしいですか？"));
  ui.Answer(MsgResult::OK, QString::fromUtf8(noShape));
  ui.Answer(MsgResult::OK, QString::fromUtf8(noShape));
  // The scripted answers are used up in button order: two refusals, the delete question at index
  // 2, then two more refusals. The other three buttons are expected to show no box. Tool 10 is
  // missing from the list because Option1[2] has it.
  for (int i = 0; i < 8; ++i) {
    f.Command1_Click(i);
    EXPECT_EQ(P.CurrentTool, tools[i]);
    EXPECT_FALSE(f.Option1[0]->isChecked() || f.Option1[1]->isChecked() || f.Option1[2]->isChecked());
  }
}

TEST_F(SiteTest, AButtonDuringBoundaryEntryKeepsThePointsClicked) {
  OpenSite();
  Click(96, 96);
  Click(576, 96);
  ASSERT_EQ(P.ClickStep, 2);
  // Answering No to the delete leaves the entry as it was: the tool number changes, but the phase,
  // the step and the points stay.
  ui.Answer(MsgResult::No);
  Palette().Command1_Click(2);  // "敷地削除"
  EXPECT_EQ(P.CurrentTool, 5);
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  EXPECT_EQ(P.ClickStep, 2);
  EXPECT_FLOAT_EQ(P.ClickX(2), 576.0f);
}

TEST_F(SiteTest, DivisionLinesWantABoundaryFirst) {
  OpenSite();
  ui.Answer(MsgResult::OK, QStringLiteral("※先に境界線を設定して下さい｡"), QStringLiteral("敷地図"));
  P.CurrentTool = 1;
  P.ToolPhase = common::kSingleClick;
  plan::SiteCommand(P);
  EXPECT_EQ(ui.beeps(), 1);
  for (int16_t tool : {12, 13, 14, 15, 20}) {
    P.CurrentTool = tool;
    plan::SiteCommand(P);
  }
  // Still the one box from tool 1: the tool numbers in the loop raise no message even without a
  // boundary.
  EXPECT_EQ(ui.boxes().size(), 1u);
}

}  // namespace
}  // namespace site_test
