// The sill plan's tools as the canvas hands them clicked points: what each stores, refuses and
// deletes, the joist fill, the palettes' tool state and checks, and the prompts.

#include <QRadioButton>

#include "common/forms/form_ref.h"
#include "frame/foundation/foundation_palettes.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/structural_views.h"
#include "frame/shell/text_dialogs.h"
#include "platform/pixel_surface.h"
#include "tests/frame/foundation/foundation_fixture.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;

using foundation_test::Element;
using foundation_test::Elements;

class SillCommandTest : public frame_test::FrameTest {
 protected:
  SillCommandTest() {
    P.DrawingMode = frame::kModeSill;
    P.DrawingCode = 3;
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
  }
  // One completed click sequence of `tool`: first point, second point (or the cursor).
  void Click(int tool, int phase, float x1, float y1, float x2 = 0, float y2 = 0) {
    P.CurrentTool = static_cast<int16_t>(tool);
    P.ToolPhase = static_cast<int16_t>(phase);
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = phase == 0 ? x1 : x2;
    P.CursorY = phase == 0 ? y1 : y2;
    frame::SillCommand(P);
  }
  // The dimension line: its two ends, then the point the extension lines reach.
  void Dimension(float x1, float y1, float x2, float y2, float cx, float cy) {
    P.ClickX(2) = x2;
    P.ClickY(2) = y2;
    P.CurrentTool = frame::kSillToolDimensionLine;
    P.ToolPhase = 3;
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = cx;
    P.CursorY = cy;
    frame::SillCommand(P);
  }
  void Add(int x1, int y1, int x2, int y2, int kind) {
    const int i = P.SillCount++;
    const int f[] = {x1, y1, x2, y2, kind};
    for (int k = 0; k < 5; ++k) P.SillElements(k + 1, i) = static_cast<int16_t>(f[k]);
  }
  Elements Stored() const {
    Elements out;
    for (int i = 1; i < P.SillCount; ++i)
      out.push_back({P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                     P.SillElements(4, i), P.SillElements(5, i)});
    return out;
  }
  std::vector<int> Kinds() const {
    std::vector<int> out;
    for (const Element& e : Stored()) out.push_back(e.kind);
    return out;
  }
  frame::SillPalette& Palette() { return dynamic_cast<frame::SillPalette&>(P.ForkDodai()); }
  void Answer(const char* typed, bool text) {
    auto act = [typed](common::ValueDialog& f) {
      f.Text1->setText(QString::fromUtf8(typed));
      f.Command1_Click();
    };
    if (text)
      ui.Modal<frame::ForkMojin>(act);
    else
      ui.Modal<frame::ForkSojin>(act);
  }
};

// Clicked points in canvas units become tenths with the ends ordered; text, dimension text and
// the point delete keep them as clicked.
TEST_F(SillCommandTest, MembersAreStoredWithOrderedEnds) {
  struct Case {
    int tool;
    float x1, y1, x2, y2;
    Element stored;
  };
  const Case cases[] = {
      {0, 50, 20, 10, 20, {100, 200, 500, 200, 1}},
      {1, 10, 60, 10, 20, {100, 200, 100, 600, 2}},
      {2, 40, 30, 10, 60, {100, 600, 400, 300, 3}},
      {3, 10.04f, 20, 50, 20, {100, 200, 500, 200, 6}},
      {6, 50, 20, 10, 20, {100, 200, 500, 200, 9}},
      {7, 50, 20, 10, 20, {100, 200, 500, 200, 10}},
      {8, 50, 20, 10, 20, {100, 200, 500, 200, 11}},
      {4, 50, 20, 10, 20, {100, 200, 500, 200, 4}},  // a joist area dragged flat: one joist
      {5, 10, 60, 10, 20, {100, 200, 100, 600, 5}},
  };
  for (const Case& c : cases) {
    P.SillCount = 1;
    Click(c.tool, c.tool == 4 || c.tool == 5 ? 2 : 1, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Stored(), Elements{c.stored}) << "tool " << c.tool;
  }
  // Tool 9 and codes outside the table store and report nothing.
  P.SillCount = 1;
  Click(9, 1, 10, 20, 50, 20);
  Click(15, 1, 10, 20, 50, 20);
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(ui.beeps(), 0);
}

// The 999th element is stored; the next store beeps, says so under "確認" and ends the tool.
TEST_F(SillCommandTest, CapacityEndsTheCommand) {
  P.SillCount = 999;
  Click(0, 1, 10, 20, 50, 20);
  EXPECT_EQ(P.SillCount, 1000);
  EXPECT_EQ(P.SillElements(5, 999), 1);
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。保存して終って下さい。"),
            QStringLiteral("確認"));
  Click(1, 1, 10, 30, 50, 30);
  EXPECT_EQ(P.SillCount, 1000);
  EXPECT_EQ(P.SillElements(5, 1000), 0);
  EXPECT_EQ(ui.beeps(), 1);
  // A joist fill that meets the limit part-way keeps what it stored and stops.
  P.SillCount = 998;
  Palette().Text1->setText(QStringLiteral("455"));
  ui.Answer(MsgResult::OK);
  Click(4, 2, 0, 0, 240, 100);
  EXPECT_EQ(P.SillCount, 1000);
  EXPECT_EQ(P.SillElements(1, 998), 10);
  EXPECT_EQ(P.SillElements(1, 999), 2390);
}

// Characters stand 150 tenths apart whatever their width; blanks of either width leave no
// gap; a two-byte character is stored as its negative Shift_JIS code.
TEST_F(SillCommandTest, TextCharacters) {
  Answer("Ａ　Ｂ C", true);
  Click(12, 0, 10, 20);
  EXPECT_EQ(Stored(), (Elements{{100, 200, 0, static_cast<int16_t>(0x8260), 13},
                                {250, 200, 0, static_cast<int16_t>(0x8261), 13},
                                {400, 200, 0, 'C', 13}}));
  EXPECT_EQ(P.SillElements(4, 1), -32160);
  // Cancelled: nothing.
  ui.Modal<frame::ForkMojin>([](common::ValueDialog& f) { f.Command2_Click(); });
  Click(12, 0, 10, 20);
  EXPECT_EQ(P.SillCount, 4);
}

// A dimension line of 960 tenths (one module of 1820 mm): the line, two extension lines to
// the third point, and the figure 1820 as 182 and orientation x 10 + 0.
TEST_F(SillCommandTest, DimensionLinesAndTexts) {
  Dimension(10, 100, 10, 4, -5, 0);
  EXPECT_EQ(Stored(), (Elements{{100, 40, 100, 1000, 16},
                                {-50, 40, 100, 40, 16},
                                {-50, 1000, 100, 1000, 16},
                                {100, 520, 10, 182, 12}}));
  P.SillCount = 1;
  Dimension(100, 10, 4, 10, 0, 30);
  EXPECT_EQ(Stored(), (Elements{{40, 100, 1000, 100, 16},
                                {40, 100, 40, 300, 16},
                                {1000, 100, 1000, 300, 16},
                                {520, 100, 20, 182, 12}}));
  // 3000 units make 56875 mm, past 16 bits: the figure keeps it whole.
  P.SillCount = 1;
  Dimension(0, 0, 3000, 0, 0, 10);
  EXPECT_EQ(Stored().back(), (Element{15000, 0, 25, 5687, 12}));
  // Oblique and zero lengths beep and store nothing.
  P.SillCount = 1;
  Dimension(0, 0, 10, 10, 0, 0);
  Dimension(5, 5, 5, 5, 0, 0);
  EXPECT_EQ(P.SillCount, 1);
  EXPECT_EQ(ui.beeps(), 2);

  // Dimension text: a tie is vertical (the dialog takes five digits); a zero drag beeps.
  Answer("12345", false);
  Click(11, 1, 10, 20, 13, 23);
  Answer("910", false);
  Click(11, 1, 10, 20, 14, 23);
  EXPECT_EQ(Stored(), (Elements{{100, 200, 15, 1234, 12}, {100, 200, 20, 91, 12}}));
  Click(11, 1, 10, 20, 10, 20);
  EXPECT_EQ(ui.beeps(), 3);
  Answer("0", false);
  Click(11, 1, 10, 20, 30, 20);
  EXPECT_EQ(P.SillCount, 3);
}

// Joist areas: the edge joists 10 tenths inside, the others from the first at the full step,
// stopping once past the far edge less a step.
TEST_F(SillCommandTest, JoistAreas) {
  EXPECT_EQ(frame::JoistSpacingStep(P, 455), 240);
  auto xs = [this] {
    std::vector<int> out;
    for (const Element& e : Stored()) out.push_back(e.x1);
    return out;
  };
  Palette().Text1->setText(QStringLiteral("455"));
  Click(4, 2, 240, 100, 0, 0);  // dragged from bottom right to top left
  EXPECT_EQ(xs(), (std::vector<int>{10, 2390, 250, 490, 730, 970, 1210, 1450, 1690, 1930, 2170}));
  EXPECT_EQ(Stored()[2], (Element{250, 0, 250, 1000, 4}));
  struct Case {
    float x2;
    std::vector<int> xs;
  };
  const Case narrow[] = {{20, {10, 190, 250}}, {1.5f, {10, 5, 250}}};
  for (const Case& c : narrow) {
    P.SillCount = 1;
    Click(5, 2, 0, 0, c.x2, 100);
    EXPECT_EQ(xs(), c.xs);
  }
  // "横方向": horizontal joists.
  P.SillCount = 1;
  Palette().Combo3->setCurrentIndex(1);
  Click(4, 2, 0, 0, 100, 60);
  EXPECT_EQ(Stored(), (Elements{{0, 10, 1000, 10, 4},
                                {0, 590, 1000, 590, 4},
                                {0, 250, 1000, 250, 4},
                                {0, 490, 1000, 490, 4}}));
  // A spacing the tool cannot use beeps once and stores nothing: 0, beyond 1000, and one
  // whose step rounds to 0 (which would otherwise repeat one joist until the table is full).
  P.ModuleMm = 3000;
  for (const char* spacing : {"0", "1001", "1"}) {
    P.SillCount = 1;
    Palette().Text1->setText(QString::fromUtf8(spacing));
    const int beeps = ui.beeps();
    Click(4, 2, 0, 0, 100, 60);
    EXPECT_EQ(P.SillCount, 1) << spacing;
    EXPECT_EQ(ui.beeps(), beeps + 1) << spacing;
  }
}

TEST_F(SillCommandTest, DeleteAtAPoint) {
  Add(0, 1000, 2000, 1000, 1);   // horizontal
  Add(1000, 0, 1000, 2000, 2);   // vertical, crossing it at (1000, 1000)
  Add(0, 0, 100, 400, 9);        // steep oblique
  Add(3000, 3000, 0, -31328, 13);
  Add(3000, 1000, 4000, 1000, 7);
  Click(13, 0, 100, 100);
  EXPECT_EQ(Kinds(), (std::vector<int>{0, 0, 9, 13, 7}));
  EXPECT_EQ(ui.beeps(), 2);
  // A click on the mirror image of the steep member about its first end deletes nothing; on
  // the member itself it does.
  Click(13, 0, 1, -4);
  EXPECT_EQ(Kinds()[2], 9);
  Click(13, 0, 1, 4);
  EXPECT_EQ(Kinds()[2], 0);
  // A text character by its cell, silently; kind 7 as a line, 20 tenths beyond its end.
  Click(13, 0, 310, 290);
  Click(13, 0, 401.9f, 100);
  EXPECT_EQ(Kinds(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(ui.beeps(), 4);
}

TEST_F(SillCommandTest, DeleteInARectangle) {
  Add(100, 100, 500, 100, 1);   // inside
  Add(100, 100, 900, 100, 2);   // crosses the edge
  Add(200, 300, 200, 300, 14);  // never by a rectangle
  Add(200, 300, 400, 300, 8);   // skipped by the rectangle
  Add(200, 450, 0, 'A', 13);    // its cell 150 square up from (200, 450)
  Add(300, 300, 20, 91, 12);
  Click(14, 2, 60, 50, 5, 5);
  EXPECT_EQ(Kinds(), (std::vector<int>{0, 2, 14, 8, 0, 0}));
  EXPECT_EQ(ui.beeps(), 3);
  // Empty plan: nothing found.
  P.SillCount = 1;
  Click(14, 2, 0, 0, 60, 50);
  Click(13, 0, 10, 10);
  EXPECT_EQ(ui.beeps(), 3);
}

TEST_F(SillCommandTest, Prompts) {
  struct Case {
    int tool, step;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "◎入力する始点を指示して下さい。"},
      {3, 2, "◎入力する終点を指示して下さい。"},
      {5, 1, "◎根太を入れる領域の対角の終点を指示して下さい。"},
      {7, 0, "◎線の始点を指示して下さい。"},
      {10, 0, "◎寸法線の始点を指示して下さい。"},
      {10, 1, "◎寸法線の終点を指示して下さい。"},
      {10, 2, "◎寸法線の引出線の位置を指示して下さい。"},
      {11, 0, "◎寸法文字表示する位置の中心下端を指示して下さい。"},
      {11, 1, "◎寸法文字表示する方向を指示して下さい。"},
      {12, 0, "◎文字を表示する位置の左側下端を指示して下さい。"},
      {13, 0, "◎削除する点を指示して下さい。"},
      {14, 1, "◎削除領域の対角の終点を指示して下さい。"},
      {9, 0, ""},
      {88, 1, ""},
      {99, 0, ""},
  };
  for (const Case& c : cases) {
    world.SetMsg(QStringLiteral("old"));
    P.CurrentTool = static_cast<int16_t>(c.tool);
    P.ClickStep = static_cast<int16_t>(c.step);
    frame::SillPrompt(P);
    EXPECT_EQ(world.Msg(), QString::fromUtf8(c.text)) << c.tool << "/" << c.step;
  }
}

TEST_F(SillCommandTest, SillPaletteTools) {
  frame::SillPalette& pal = Palette();
  EXPECT_EQ(pal.Text1->text(), QStringLiteral("300"));
  EXPECT_EQ(P.CurrentTool, 0);
  // The tool in use keeps its clicks; another tool starts afresh with its pattern.
  P.ClickStep = 1;
  pal.Option1_Click(0);
  EXPECT_EQ(P.ClickStep, 1);
  pal.Option1_Click(7);
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase, P.ClickStep}), (std::vector<int>{10, 3, 0}));
  // A line type selects the line tool.
  pal.Combo2->setCurrentIndex(1);
  pal.Combo2_Click();
  EXPECT_TRUE(pal.Option1[6]->isChecked());
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase, P.ClickStep}), (std::vector<int>{7, 1, 0}));
  // During a zoom window the tool from before it comes back first.
  P.SavedToolState(1) = 4;
  P.SavedToolState(2) = 2;
  P.SavedToolState(3) = 1;
  P.CurrentTool = 88;
  pal.Option1_Click(4);
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase, P.ClickStep}), (std::vector<int>{4, 2, 1}));

  // Spacing: digits and Backspace only; out of range back to "300" with the message.
  for (int key : {int{'a'}, int{'-'}}) {
    int k = key;
    pal.Text1_KeyPress(k);
    EXPECT_EQ(k, 0);
  }
  for (int key : {int{'7'}, 8}) {
    int k = key;
    pal.Text1_KeyPress(k);
    EXPECT_EQ(k, key);
  }
  struct Case {
    const char* typed;
    const char* after;
    bool refused;
  };
  const Case cases[] = {{"", "300", true},   {"29", "300", true}, {"0", "300", true},
                        {"1000", "300", true}, {"045", "45", false}, {"30", "30", false},
                        {"999", "999", false}};
  for (const Case& c : cases) {
    if (c.refused)
      ui.Answer(MsgResult::OK, QStringLiteral("根太間隔は 30～999mm の範囲で入れて下さい。"),
                QStringLiteral("入力確認"));
    pal.Text1->setText(QString::fromUtf8(c.typed));
    pal.Text1_LostFocus();
    EXPECT_EQ(pal.Text1->text(), QString::fromUtf8(c.after)) << c.typed;
  }
}

TEST_F(SillCommandTest, FoundationPaletteTools) {
  P.DrawingMode = frame::kModeFoundation;
  auto& pal = dynamic_cast<frame::FoundationPalette&>(P.ForkKiso());
  EXPECT_FALSE(main.Vmenu5->isEnabled());
  // "土間コン削除" with one footing point entered drops the point and keeps the tool.
  P.ClickStep = 1;
  ui.Answer(MsgResult::No);  // the slab question, answered No: nothing to delete anyway
  pal.Command1_Click();
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase, P.ClickStep}), (std::vector<int>{0, 1, 0}));
  pal.Combo2->setCurrentIndex(2);
  pal.Combo2_Click();
  EXPECT_EQ(P.CurrentTool, 9);
  pal.Option1_Click(5);
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase}), (std::vector<int>{5, 6}));
}

// On the real canvas in the double view: the axis points of footings read exactly colour 12
// (13 for a block foundation), and no pixel of any other kind reads either.
TEST_F(SillCommandTest, FootingColoursOnTheRaster) {
  frame::ShowPlanCanvas(P);
  frame::ForkSakuz& canvas = P.ForkSakuz();
  canvas.DspInit();
  P.FoundationElements.ReDim(1, 5, 1, 1000);
  P.FoundationCount = 1;
  auto add = [this](int x1, int y1, int x2, int y2, int kind) {
    const int i = static_cast<int>(P.FoundationCount);
    P.FoundationCount += 1;
    const int f[] = {x1, y1, x2, y2, kind};
    for (int k = 0; k < 5; ++k) P.FoundationElements(k + 1, i) = static_cast<int16_t>(f[k]);
  };
  add(0, 0, 4800, 0, 1);
  add(0, 960, 2880, 2880, 1);
  add(4800, 960, 4800, 2880, 2);
  frame::FoundationRedraw(P);
  platform::PixelSurface& s = canvas.Surface();
  for (double t : {0.1, 0.5, 0.9}) {
    EXPECT_EQ(s.Point(480 * t, 0), platform::QBColor(12)) << t;
    EXPECT_EQ(s.Point(288 * t, 96 + 192 * t), platform::QBColor(12)) << t;
    EXPECT_EQ(s.Point(480, 96 + 192 * t), platform::QBColor(13)) << t;
  }
  // Every other kind, with text and figures, drawn alone.
  canvas.DspInit();
  P.FoundationCount = 1;
  add(300, 300, 300, 300, 3);
  add(600, 300, 600, 300, 4);
  add(900, 300, 900, 300, 5);
  add(1200, 296, 1200, 304, 6);
  add(1500, 300, 1540, 330, 6);
  for (int kind : {8, 9, 10, 11, 15, 16}) add(0, 600 + kind * 40, 2000, 600 + kind * 40, kind);
  add(300, 1800, 20, 182, 12);
  add(900, 1800, 0, -32160, 13);
  P.PlanZoom = 2;
  frame::FoundationRedraw(P);
  const QImage& image = s.Image();
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int32_t c = platform::PixelToColor(image.pixel(x, y));
      ASSERT_NE(c, platform::QBColor(12)) << x << "," << y;
      ASSERT_NE(c, platform::QBColor(13)) << x << "," << y;
      if (c == 0) ++painted;
    }
  EXPECT_GT(painted, 100);
}

}  // namespace
