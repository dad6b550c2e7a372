// The symbol mode's two heaviest clicks on the double view of a 1024 x 768 main window.
//
// A line click: from the mouse-down of the second point to the line stored and drawn, on a
// floor already holding 4000 items. Goal: under 2 ms.
// A diagonal hatching of a 20-module square at 100 mm spacing (511 lines, each stored and
// drawn as it is found). Goal: under 16 ms.
#include <benchmark/benchmark.h>

#include "bench/canvas_sweeps.h"
#include "bench/plan_canvas_setup.h"
#include "common/vb/tool_state.h"
#include "plan/rooms/form_kigo.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// The canvas open in the symbol mode with its palette loaded, the floor holding `items` lines
// out of the way of the clicks.
plan::FormSakuz& OpenSymbolMode(plan::PlanProgram& P, int items) {
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = plan::kModeSymbols;
  P.FormKigo();
  P.PitchIndex = 6;
  for (int i = 1; i <= items; ++i) {
    P.PlanLines(1, 1, i) = -9000;
    P.PlanLines(2, 1, i) = static_cast<int16_t>(-9000 + i);
    P.PlanLines(3, 1, i) = -8000;
    P.PlanLines(4, 1, i) = static_cast<int16_t>(-9000 + i);
    P.PlanLines(5, 1, i) = 1;
  }
  P.PlanLineCount(1, 1) = static_cast<int16_t>(items + 1);
  return f;
}

void BM_SymbolLineClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  const int16_t base = 4001;
  plan::FormSakuz& f = OpenSymbolMode(P, base - 1);
  P.CurrentTool = 0;
  P.ToolPhase = common::kTwoPointLine;
  // Keep the floor near its 4000 items, below the 4500 it holds.
  ralvik_bench::ClickLinesDown(state, P, f, P.PlanLineCount(1, 1), base);
  // The first click's line stands in the floor's first free row.
  const bool stored = P.PlanLines(5, 1, base) == 1 && P.PlanLines(3, 1, base) == 4800;
  if (!stored || !ui.boxes().empty()) state.SkipWithError("the click was not stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_SymbolLineClick)->Unit(benchmark::kMicrosecond);

void BM_DiagonalHatching(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = OpenSymbolMode(P, 0);
  P.CurrentTool = 8;
  P.ToolPhase = common::kTwoPointRectangle;
  int16_t stored = 0;
  for (auto _ : state) {
    P.PlanLineCount(1, 1) = 1;
    P.ClickStep = 1;
    P.ClickX(1) = -960;
    P.ClickY(1) = -960;
    P.CursorX = 960;
    P.CursorY = 960;
    f.Picture3_MouseDown(1, 0, P.CursorX, P.CursorY);
    stored = static_cast<int16_t>(P.PlanLineCount(1, 1) - 1);
  }
  state.counters["lines"] = stored;
  if (stored != 511 || !ui.boxes().empty()) state.SkipWithError("the hatching was not stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_DiagonalHatching)->Unit(benchmark::kMillisecond);

}  // namespace
