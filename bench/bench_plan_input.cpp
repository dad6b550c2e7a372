// One wall click of the plan input, from the mouse-down of the second point to the wall drawn
// on the canvas: the canvas erases its cursor and band, hands the click on, the command reads
// and orders the ends, runs the duplicate test over the floor and stores and draws the wall.
// The canvas is the double view of a 1024 x 768 main window. Argument: the elements already on
// the floor (the duplicate test reads them all). Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include "bench/plan_canvas_setup.h"
#include "common/plan_tables.h"
#include "common/tool_state.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_PlanInputWallClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = plan::kModePlanInput;
  P.PitchIndex = 6;

  // The floor already holds walls (kind 1, vertical) elsewhere.
  const int existing = static_cast<int>(state.range(0));
  for (int i = 1; i <= existing; ++i) {
    P.PlanElements(1, 1, i) = static_cast<int16_t>(-9000 + i);
    P.PlanElements(2, 1, i) = -4000;
    P.PlanElements(3, 1, i) = static_cast<int16_t>(-9000 + i);
    P.PlanElements(4, 1, i) = -3000;
    P.PlanElements(5, 1, i) = 1;
  }
  const int16_t base = static_cast<int16_t>(existing + 1);
  P.PlanElementCount(1, 1) = base;

  P.CurrentTool = 3;  // "壁のみ"
  P.ToolPhase = common::kTwoPointLine;
  float y = -400;
  for (auto _ : state) {
    P.ClickStep = 1;
    P.ClickX(1) = 0;
    P.ClickY(1) = y;
    P.CursorX = 480;
    P.CursorY = y;
    f.Picture3_MouseDown(1, 0, P.CursorX, P.CursorY);
    y += 0.5f;
    // Keep the floor near the size under test (and below the 3000 a floor takes): the walls
    // stack up to 200 beyond it.
    if (P.PlanElementCount(1, 1) > base + 200) {
      P.PlanElementCount(1, 1) = base;
      y = -400;
    }
  }
  if (P.ClickStep != 0 || !ui.boxes().empty()) state.SkipWithError("the click was not stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_PlanInputWallClick)->Arg(0)->Arg(1000)->Arg(2790)->Unit(benchmark::kMicrosecond);

}  // namespace
