// One mouse move on the plan canvas: the cross-hair and rubber band taken away at the old
// place and drawn at the new one, snapping and the X/Y/T read-out. The canvas is the double
// view of a 1024 x 768 main window (1770 x 1238 pixels), the largest picture it shows.
#include <benchmark/benchmark.h>

#include "bench/canvas_sweeps.h"
#include "bench/plan_canvas_setup.h"
#include "common/vb/tool_state.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// Argument: the click pattern; 3 with two points held draws the most per move.
void BM_CanvasMouseMove(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(P);
  P.ModuleMm = 1820;
  P.PitchIndex = 1;
  ralvik_bench::ArmRubberBand(P, static_cast<int16_t>(state.range(0)));
  ralvik_bench::SweepMouseMoves(state, f);
  delete P.MDIHForm.get();
}
BENCHMARK(BM_CanvasMouseMove)->Arg(0)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
