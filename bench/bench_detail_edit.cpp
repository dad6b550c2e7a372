// The detailed-plan editor on the plan canvas in the double view (zoom 2, glyphs printed) of a
// 1024 x 768 main window.
// Goals: the redraw of a full floor (4999 mixed items) under 16 ms; one line's two clicks (with
// the pointer moves before them) at 4998 items to the stored and drawn item under 2 ms; a point
// delete and a face cut on a full floor, each with its redraw, under 16 ms.
#include <benchmark/benchmark.h>

#include "bench/plan_canvas_setup.h"
#include "common/vb/tool_state.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void OpenFloors(plan::PlanProgram& P) {
  P.DrawingMode = plan::kModeDetailedPlan;
  P.DrawingCode = 3;
  P.CurrentFloor = 1;
  P.Entities2D.ReDim(1, 5, 1, 5, 1, plan::kDetailFloorCapacity);
  P.EntityCount2D.ReDim(1, 5);
  for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
  P.ViewSettings(1, 1) = 10;
  P.ViewSettings(1, 2) = 1820;
}

// Floor 1 with `count` items of every drawn kind spread over the canvas.
void FillDetailFloor(plan::PlanProgram& P, int count) {
  for (int n = 1; n <= count; ++n) {
    const auto x = static_cast<int16_t>(-8000 + (n % 80) * 300);
    const auto y = static_cast<int16_t>(-4000 + (n / 80) * 180);
    int16_t v[5] = {x, y, static_cast<int16_t>(x + 200), static_cast<int16_t>(y + 150), 1};
    switch (n % 10) {
      case 1: v[4] = 2; break;
      case 2: v[4] = 3; break;
      case 3: v[4] = 6; break;
      case 4: v[4] = 7; break;
      case 5: v[2] = 0; v[3] = 0x889F - 0x10000; v[4] = 11; break;
      case 6: v[2] = 20; v[3] = 182; v[4] = 12; break;
      case 7: v[2] = 80; v[3] = 0; v[4] = 7284; break;
      case 8: v[2] = 80; v[3] = 500; v[4] = 2576; break;
      case 9: v[4] = 8; break;
      default: break;
    }
    for (int k = 1; k <= 5; ++k) P.Entities2D(1, k, n) = v[k - 1];
  }
  P.EntityCount2D(1) = static_cast<int16_t>(count + 1);
}

void BM_DetailRedrawFullFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(P);
  OpenFloors(P);
  FillDetailFloor(P, 4999);
  P.PlanZoom = 2;
  for (auto _ : state) {
    plan::DetailRedraw(P);
    benchmark::ClobberMemory();
  }
  delete P.MDIHForm.get();
}
BENCHMARK(BM_DetailRedrawFullFloor)->Unit(benchmark::kMillisecond);

void BM_DetailLineClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(P);
  OpenFloors(P);
  FillDetailFloor(P, 4998);
  P.CurrentTool = plan::kDetailSolidLine;
  P.ToolPhase = common::kTwoPointLine;
  float x = -900;
  for (auto _ : state) {
    f.Picture3_MouseMove(0, 0, x, 100);
    f.Picture3_MouseDown(1, 0, x, 100);
    f.Picture3_MouseMove(0, 0, x + 96, 148);
    f.Picture3_MouseDown(1, 0, x + 96, 148);
    x += 13;
    if (x > 1400) x = -900;
    P.EntityCount2D(1) = 4999;
  }
  if (P.Entities2D(1, 5, 4999) != 1) state.SkipWithError("no line was stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_DetailLineClick)->Unit(benchmark::kMicrosecond);

// A command of the erase tools on the full floor, the floor restored between rounds.
void EraseOnFullFloor(benchmark::State& state, int16_t tool, int16_t phase) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(P);
  OpenFloors(P);
  FillDetailFloor(P, 4999);
  P.PlanZoom = 2;
  const common::VbArray<int16_t> full = P.Entities2D;
  P.CurrentTool = tool;
  P.ToolPhase = phase;
  for (auto _ : state) {
    state.PauseTiming();
    P.Entities2D = full;
    P.EntityCount2D(1) = 5000;
    P.ClickX(1) = -400;
    P.ClickY(1) = -200;
    P.CursorX = 200;
    P.CursorY = 100;
    state.ResumeTiming();
    plan::DetailCommand(P);
  }
  P.QuitConfirmed = 1;
  delete P.MDIHForm.get();
}

void BM_DetailPointDeleteFullFloor(benchmark::State& state) {
  EraseOnFullFloor(state, plan::kDetailDeleteAtPoint, common::kSingleClick);
}
BENCHMARK(BM_DetailPointDeleteFullFloor)->Unit(benchmark::kMillisecond);

void BM_DetailFaceCutFullFloor(benchmark::State& state) {
  EraseOnFullFloor(state, plan::kDetailFaceCut, common::kTwoPointRectangle);
}
BENCHMARK(BM_DetailFaceCutFullFloor)->Unit(benchmark::kMillisecond);

}  // namespace
