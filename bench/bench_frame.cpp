// RalvikFrame: one mouse move on the structural canvas (cross-hair and rubber band taken away
// and drawn again, snapping, the X/Y/T read-out) in the double view of a 1024 x 768 main
// window, the largest picture it shows; goal under 1 ms. And start-up up to the idle main
// window shown (window, menus, bars, the tables at their start values, the start menu state),
// without the event loop; goal under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/canvas_sweeps.h"
#include "common/vb/tool_state.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

// Argument: the click pattern; 3 with two points held draws the most per move.
void BM_StructuralCanvasMouseMove(benchmark::State& state) {
  platform::ScriptedUi ui;
  frame::FrameProgram P(ui);
  frame::StartFrame(P, QStringLiteral("/tmp/"));
  frame::MDIKForm& main = P.MDIKForm();
  main.showNormal();
  main.resize(1024, 768);
  frame::ShowPlanCanvas(P);
  frame::ForkSakuz& f = P.ForkSakuz();
  f.DspInit();
  P.PitchIndex = 1;
  ralvik_bench::ArmRubberBand(P, static_cast<int16_t>(state.range(0)));
  ralvik_bench::SweepMouseMoves(state, f);
  delete P.MDIKForm.get();
}
BENCHMARK(BM_StructuralCanvasMouseMove)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_FrameStartupToMainWindow(benchmark::State& state) {
  QApplication::setQuitOnLastWindowClosed(false);
  for (auto _ : state) {
    platform::ScriptedUi ui;
    frame::FrameProgram P(ui);
    frame::StartFrame(P, QStringLiteral("/tmp/"));
    benchmark::DoNotOptimize(P.MDIKForm.get());
    state.PauseTiming();
    delete P.MDIKForm.get();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameStartupToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
