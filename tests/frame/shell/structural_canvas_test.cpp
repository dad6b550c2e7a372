// The structural canvas: the click and xor cases every canvas passes, its snapping and
// read-out, its five worked zoom windows, its view buttons and its quit question.

#include <QLabel>
#include <QScrollBar>

#include "common/canvas/canvas_views.h"
#include "frame/shell/click_dispatch.h"
#include "frame/shell/structural_views.h"
#include "frame_fixture.h"
#include "platform/pixel_surface.h"
#include "tests/support/canvas_click_cases.h"
#include "tests/support/canvas_xor_run.h"

using namespace frame;

namespace {

struct StructuralCanvas {
  using World = frame_test::FrameWorld;
  using Form = ForkSakuz;
  static constexpr bool kPlanRules = true;
  static constexpr double kLeft = -976, kTop = -489;
  static Form& Show(World& w) {
    ShowPlanCanvas(w.P);
    w.P.ForkSakuz().DspInit();
    return w.P.ForkSakuz();
  }
  static void Move(Form& f, float x, float y) { f.Picture3_MouseMove(0, 0, x, y); }
  static void Down(Form& f, int button, float x, float y) { f.Picture3_MouseDown(button, 0, x, y); }
  static int16_t Shown(const World& w) { return w.P.CrossCursorShown; }
};

class CanvasName {
 public:
  template <class T>
  static std::string GetName(int) {
    return "Structural";
  }
};

}  // namespace

namespace ralvik_test {
INSTANTIATE_TYPED_TEST_SUITE_P(FrameProgram, CanvasClicks, ::testing::Types<StructuralCanvas>,
                               CanvasName);
}  // namespace ralvik_test

namespace {

class StructuralCanvasTest : public frame_test::FrameTest {
 protected:
  ForkSakuz& Show() {
    ShowPlanCanvas(P);
    ForkSakuz& f = P.ForkSakuz();
    f.DspInit();
    f.OnRedraw = [this] { ++redraws; };
    return f;
  }
  // The worked values are given to two decimals.
  void ExpectScale(ForkSakuz& f, double x1, double y1, double x2, double y2) {
    const platform::PixelSurface& s = f.Surface();
    EXPECT_NEAR(s.ScaleLeft(), x1, 5e-3);
    EXPECT_NEAR(s.ScaleTop(), y1, 5e-3);
    EXPECT_NEAR(s.ScaleLeft() + s.ScaleWidth(), x2, 5e-3);
    EXPECT_NEAR(s.ScaleTop() + s.ScaleHeight(), y2, 5e-3);
  }
  int redraws = 0;
};

TEST_F(StructuralCanvasTest, XorLeavesNothingBehind) {
  ForkSakuz& f = Show();
  f.Command1_Click();  // the whole view: a smaller picture
  for (unsigned seed : {7u, 8u}) {
    ralvik_test::RunXorSequence(
        P, f, P.CrossCursorShown,
        [](ForkSakuz& g, float x, float y) { g.Picture3_MouseMove(0, 0, x, y); },
        [](ForkSakuz& g, int b, float x, float y) { g.Picture3_MouseDown(b, 0, x, y); }, seed);
  }
}

// The snap and the read-out of a mouse move, in the double view (scale left -976).
TEST_F(StructuralCanvasTest, SnappingAndReadOut) {
  ForkSakuz& f = Show();
  struct Row {
    int16_t pitch, tool, phase;
    bool firstPoint;  // a first point at (0, 0) before the move
    float x, y;
    float cursorX;
    const char *readX, *readY, *readT;
  };
  const Row rows[] = {
      // Pitch "1/2": the next grid line at or right of the pointer, from the scale's edge.
      {1, 1, 0, false, -976, -489, -976, "-18503", "-9271", "0"},
      {1, 1, 0, false, -975.6f, -489, -976, "-18503", "-9271", "0"},
      {1, 1, 0, false, -975.4f, -489, -952, "-18048", "-9271", "0"},
      // "ﾌﾘｰ": the pointer itself; before a point the position, after it the distances, the
      // length cut to whole units before it is scaled (47 x 1820 / 96 = 891.04).
      {6, 1, 1, false, 96, -48, 96, "1820", "-910", "0"},
      {6, 1, 1, true, 47.9f, 0, 47.9f, "908", "0", "891"},
      // The zoom tool snaps to 48 whatever the pitch box says.
      {6, 88, 2, false, 30, 0, 32, "607", "739", "0"},
  };
  for (const Row& r : rows) {
    P.PitchIndex = r.pitch;
    P.CurrentTool = r.tool;
    P.ToolPhase = r.phase;
    P.ClickStep = 0;
    if (r.firstPoint) {
      f.Picture3_MouseMove(0, 0, 0, 0);
      f.Picture3_MouseDown(1, 0, 0, 0);
      ASSERT_EQ(P.ClickStep, 1);
    }
    f.Picture3_MouseMove(0, 0, r.x, r.y);
    EXPECT_EQ(P.CursorX, r.cursorX) << r.x;
    EXPECT_EQ(world.Label(2), QString::fromUtf8(r.readX)) << r.x;
    EXPECT_EQ(world.Label(3), QString::fromUtf8(r.readY)) << r.x;
    EXPECT_EQ(world.Label(4), QString::fromUtf8(r.readT)) << r.x;
    f.Croff();
  }
}

// The worked zoom windows: from the double view (picture 9600 x 6720 twips) and from the
// whole view (4800 x 3360), each corner pair on the 48-unit grid of the scale.
TEST_F(StructuralCanvasTest, FiveZoomWindows) {
  struct Row {
    bool fromWholeView;
    float x1, y1, x2, y2;
    double left, top, right, bottom;
    float zoom;
    double pictureWidth;
  };
  const Row rows[] = {
      {false, 32, 39, 512, 135, -304, -249, 848, 557.4, 2, 9600},
      {false, 32, 39, 32, 87, -112, -57, 299.43, 231, 2, 9600},
      {true, -976, 39, -928, 39, -976, -9, -688, 192.6, 2, 9600},
      {false, 1520, 1239, 1616, 1335, 1232, 1066.2, 1616, 1335, 2, 9600},
      {true, -976, -489, 1616, 1335, -976, -489, 1616, 1335, 1, 9600},
  };
  for (const Row& r : rows) {
    ForkSakuz& f = Show();
    // A form 9900 twips wide gives the worked pictures (whole view 4800 x 3360).
    f.PlaceForm(1650, 60, 5100, 6000);
    if (r.fromWholeView) {
      CanvasSetup(P);
    } else {
      PlanCanvasDoubleView(P);
    }
    ASSERT_EQ(f.PictureTwips().Width, r.fromWholeView ? 4800 : 9600);
    P.CurrentTool = 3;
    P.ToolPhase = 1;
    common::SaveToolState(P);
    P.ClickX(1) = r.x1;
    P.ClickY(1) = r.y1;
    P.CursorX = r.x2;
    P.CursorY = r.y2;
    redraws = 0;
    ZoomWindow(P);
    ExpectScale(f, r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(P.PlanZoom, r.zoom) << r.x1;
    EXPECT_EQ(f.PictureTwips().Width, r.pictureWidth) << r.x1;
    EXPECT_EQ(f.HScroll1->value(), 50);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(P.CurrentTool, 3);  // the tool from before the zoom
    EXPECT_TRUE(f.isEnabled());
  }
}

TEST_F(StructuralCanvasTest, ViewButtons) {
  ForkSakuz& f = Show();
  EXPECT_EQ(P.PlanZoom, 2.0f);
  // "拡  大" twice before a corner: the zoom tool is what comes back afterwards.
  P.CurrentTool = 5;
  P.ToolPhase = 1;
  f.Command2_Click();
  f.Command2_Click();
  EXPECT_EQ(P.CurrentTool, 88);
  EXPECT_EQ(P.SavedToolState(1), 88);
  // "全  体" ends the pending zoom and shows the whole view, redrawn.
  redraws = 0;
  f.Command1_Click();
  EXPECT_EQ(P.PlanZoom, 0.0f);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(f.HScroll1->maximum(), 0);
  // In the whole view it only gives back a pending zoom tool.
  P.CurrentTool = 5;
  f.Command2_Click();
  f.Command1_Click();
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(P.CurrentTool, 5);
  // "再表示" always redraws.
  f.Command3_Click();
  EXPECT_EQ(redraws, 2);
  EXPECT_TRUE(f.isEnabled());
}

// The zoom tool starts without a corner even when a polygon's points were taken.
TEST_F(StructuralCanvasTest, ZoomAfterPolygonPointsStartsWithoutACorner) {
  ForkSakuz& f = Show();
  CanvasSetup(P);
  f.OnDispatch = [] {};
  P.CurrentTool = 3;
  P.ToolPhase = 6;
  P.PitchIndex = 0;
  for (float x : {-880.0f, -784.0f}) {
    f.Picture3_MouseMove(0, 0, x, -393);
    f.Picture3_MouseDown(1, 0, x, -393);
  }
  ASSERT_EQ(P.ClickStep, 2);
  f.Command2_Click();
  EXPECT_EQ(P.ClickStep, 0);
  f.Picture3_MouseMove(0, 0, 0, 0);
  f.Picture3_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(P.PlanZoom, 0.0f);  // one corner is no zoom window
  f.Picture3_MouseMove(0, 0, 480, 96);
  f.Picture3_MouseDown(1, 0, 480, 96);
  EXPECT_EQ(P.PlanZoom, 2.0f);
  // The polygon comes back.
  EXPECT_EQ(P.CurrentTool, 3);
  EXPECT_EQ(P.ClickStep, 2);
}

TEST_F(StructuralCanvasTest, QuitQuestionOfTheCanvas) {
  ForkSakuz& f = Show();
  P.QuitConfirmed = 0;
  ui.Answer(platform::MsgResult::No, QStringLiteral("終了してよろしいですか？"),
            QStringLiteral("Ralvik 構造 の終了"));
  bool cancel = false;
  f.Form_Unload(cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_EQ(ui.boxes()[0].icon, platform::MsgIcon::Question);
  EXPECT_EQ(ui.boxes()[0].defaultButton, 2);
  P.QuitConfirmed = 1;
  cancel = false;
  f.Form_Unload(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(StructuralCanvasTest, ClickDispatchReachesOnlyTheSixModes) {
  ForkSakuz& f = Show();
  (void)f;
  for (int16_t mode : {0, 7, 99, -1}) {
    P.DrawingMode = mode;
    ClickDispatch(P);
    StructuralPrompt(P);
    StructuralRedraw(P);
  }
  SUCCEED();
}

}  // namespace
