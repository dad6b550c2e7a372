#pragma once
// What follows the pointer never stays behind, on any canvas of either program: after any
// sequence of moves, clicks, erases and clears, the surface equals the picture underneath
// exactly when the cursor flag says nothing is shown.

#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "common/vb/tool_state.h"
#include "platform/pixel_surface.h"

namespace ralvik_test {

// 400 random steps on the canvas f of program P, whose cursor flag is `shown`; move and down
// drive the canvas's mouse handlers.
template <class Program, class Form, class Move, class Down>
void RunXorSequence(Program& P, Form& f, int16_t& shown, Move move, Down down, unsigned seed) {
  QImage clean;
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  platform::PixelSurface& s = f.Surface();
  f.OnPrompt = [] {};
  // A command routine: draws its result with the copy pen and, for a polygon, takes the
  // points.
  f.OnDispatch = [&] {
    s.SetDrawMode(platform::vbCopyPen);
    s.Line(P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY, platform::QBColor(1));
    if (P.ToolPhase == common::kPolygon) P.ClickStep = 0;
    clean = s.Image().copy();
  };
  f.DspInit();
  clean = s.Image().copy();
  // Pointer positions inside the surface, as the mouse reports them.
  const double L = s.ScaleLeft(), T = s.ScaleTop();
  const int columns = static_cast<int>((s.ScaleWidth() - 16) / 24);
  const int rows = static_cast<int>((s.ScaleHeight() - 16) / 24);
  for (int i = 0; i < 400; ++i) {
    const float x = static_cast<float>(L + 8 + pick(columns) * 24 + (pick(4) == 0 ? 0.5 : 0));
    const float y = static_cast<float>(T + 8 + pick(rows) * 24);
    switch (pick(12)) {
      case 0:
        f.Croff();
        break;
      case 1:
        f.DspInit();
        clean = s.Image().copy();
        break;
      case 2: {  // a palette's tool change
        f.Croff();
        P.CurrentTool = static_cast<int16_t>(pick(5));
        P.ToolPhase = static_cast<int16_t>(pick(7));
        P.ClickStep = 0;
        P.PitchIndex = static_cast<int16_t>(pick(7));
        P.ClickX(1) = 24;  // a symbol's reach, for pattern 5
        P.ClickY(1) = 12;
        P.ClickX(2) = 48;
        P.ClickY(2) = 36;
        break;
      }
      case 3:
      case 4:
        down(f, pick(3) == 0 ? 2 : 1, x, y);
        break;
      default:
        move(f, x, y);
        // Clicks come where the pointer is.
        if (pick(3) == 0) down(f, 1, x, y);
        break;
    }
    const bool same = s.Image() == clean;
    ASSERT_EQ(same, shown == 0) << "step " << i << " seed " << seed << " pattern "
                                << P.ToolPhase << " ClickStep " << P.ClickStep;
  }
}

}  // namespace ralvik_test
