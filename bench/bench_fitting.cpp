// One click of the fitting setting on a full floor, from the mouse-down on an exterior window
// to the window drawn in its new state: the canvas hands the click on, the command reads the
// palette and the fitting names, picks the window among 3000 elements, asks (answered at
// once), finds its interior side over 1000 rooms that do not hold it, stores the pattern and
// redraws the window. The canvas is the double view of a 1024 x 768 main window.
// Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include "bench/plan_canvas_setup.h"
#include "plan/input/form_tategu.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_FittingClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = plan::kModeFittings;
  P.PitchIndex = 6;
  P.FormTategu();  // the palette the command reads

  // 2999 walls far from the window, then the window at (0, 0)-(96, 0).
  for (int i = 1; i < 3000; ++i) {
    const int16_t x = static_cast<int16_t>(-9000 + i);
    P.PlanElements(1, 1, i) = x;
    P.PlanElements(2, 1, i) = -4000;
    P.PlanElements(3, 1, i) = x;
    P.PlanElements(4, 1, i) = -3000;
    P.PlanElements(5, 1, i) = 1;
  }
  const int16_t window[5] = {0, 0, 960, 0, 6};
  for (int k = 1; k <= 5; ++k) P.PlanElements(k, 1, 3000) = window[k - 1];
  P.PlanElementCount(1, 1) = 3001;
  // 1000 rooms above the window, away from its test point.
  for (int i = 1; i <= 1000; ++i) {
    const int16_t x = static_cast<int16_t>(-9000 + (i % 40) * 200);
    const int16_t y = static_cast<int16_t>(-9000 + (i / 40) * 200);
    const int16_t room[5] = {x, y, static_cast<int16_t>(x + 150), static_cast<int16_t>(y + 150),
                             3};
    for (int k = 1; k <= 5; ++k) P.PlanRooms(k, 1, i) = room[k - 1];
  }
  P.PlanRoomCount(1) = 1001;

  P.CurrentTool = plan::kExteriorFitting;
  P.ToolPhase = 0;
  for (auto _ : state) {
    ui.Answer(platform::MsgResult::OK);
    P.CursorX = 48;
    P.CursorY = 0;
    f.Picture3_MouseDown(1, 0, P.CursorX, P.CursorY);
  }
  if (P.PlanElements(6, 1, 3000) != 1 || P.PlanElements(7, 1, 3000) != 1800)
    state.SkipWithError("the window was not set");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_FittingClick)->Unit(benchmark::kMicrosecond);

}  // namespace
