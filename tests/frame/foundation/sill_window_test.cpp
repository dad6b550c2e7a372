// The sill plan opened from its menu in the main window: its palette and tool state, elements
// drawn by the tools and the foundation drawn over them by "基礎表示", then saved and closed.

#include <QImage>
#include <QRadioButton>

#include "frame/foundation/foundation_palettes.h"
#include "frame/foundation/sill_plan.h"
#include "platform/pixel_surface.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;

class SillWindow : public frame_test::FrameTest {};

TEST_F(SillWindow, StartDrawFoundationOverItAndSave) {
  world.TakeProject();
  main.Fmenu4_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeSill);
  auto* palette = dynamic_cast<frame::SillPalette*>(P.ForkDodai.get());
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(palette->isVisible());
  EXPECT_TRUE(palette->Option1[0]->isChecked());
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase, P.ClickStep, P.CurrentFloor}),
            (std::vector<int>{0, 1, 0, 1}));
  EXPECT_TRUE(main.Vmenu5->isEnabled());
  P.PromptText.clear();
  frame::SillPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎入力する始点を指示して下さい。"));

  // A sill, a joist area, a sleeper; the foundation of the project drawn over them.
  auto click = [this](int tool, int phase, float x1, float y1, float x2, float y2) {
    P.CurrentTool = static_cast<int16_t>(tool);
    P.ToolPhase = static_cast<int16_t>(phase);
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = x2;
    P.CursorY = y2;
    frame::SillCommand(P);
  };
  click(0, 1, 0, 0, 480, 0);
  click(0, 1, 0, 0, 0, 288);
  click(1, 1, 0, 96, 480, 96);
  click(4, 2, 0, 96, 240, 288);
  click(2, 1, 0, 48, 48, 0);
  // Spacing 300 mm is a step of 158 tenths: 17 joists across 240 units. The sills of 9.1 m
  // and 5.46 m are cut into three and two stock lengths.
  EXPECT_EQ(P.SillCount, 1 + 4 + 17 + 3);
  platform::PixelSurface& s = P.ForkSakuz().Surface();
  EXPECT_EQ(s.Point(400, 96), platform::QBColor(10));  // the sleeper
  const int f[] = {0, 2880, 4800, 2880, 1};
  for (int k = 0; k < 5; ++k) P.FoundationElements(k + 1, 1) = static_cast<int16_t>(f[k]);
  P.FoundationCount = 2;
  main.Vmenu5_Click();
  EXPECT_EQ(s.Point(240, 288), platform::QBColor(12));
  EXPECT_EQ(s.Point(400, 96), platform::QBColor(10));  // drawn over, not cleared

  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_FALSE(P.ForkDodai.Loaded());
}

}  // namespace
