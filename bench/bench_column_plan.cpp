// The column plan on the real structural canvas in the double view of a 1024 x 768 main
// window, one floor full (699 rows of every code, text included): the symbol view and the
// species view, each drawn from a cleared canvas (goal under 16 ms), and one species click
// (goal under 2 ms).
#include <benchmark/benchmark.h>

#include "frame/framing/column_plan.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

struct FullFloor {
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  FullFloor() {
    frame::StartFrame(P, QStringLiteral("/tmp/"));
    P.MDIKForm().showNormal();
    P.MDIKForm().resize(1024, 768);
    frame::ShowPlanCanvas(P);
    P.DrawingMode = frame::kModeColumn;
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, 700);
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 101, 102, 107, 109, 201, 208, 0};
    for (int i = 1; i <= 699; ++i) {
      const int code = codes[i % 19];
      P.ColumnElements(1, 1, i) = static_cast<int16_t>(300 + (i % 33) * 240);
      P.ColumnElements(1, 2, i) = static_cast<int16_t>(300 + (i / 33) * 240);
      P.ColumnElements(1, 3, i) = static_cast<int16_t>(code);
      P.ColumnElements(1, 4, i) = static_cast<int16_t>(code == 13 ? 0 : i % 11);
      P.ColumnElements(1, 5, i) = static_cast<int16_t>(code == 13 ? 0x82a0 - 65536 : i % 5 + 1);
    }
    P.ColumnCount(1, 1, 1) = 700;
    P.CurrentFloor = 1;
  }
  ~FullFloor() { delete P.MDIKForm.get(); }
};

// Argument 0: the symbol view; 21: the species view.
void BM_ColumnRedrawFullFloor(benchmark::State& state) {
  FullFloor w;
  w.P.CurrentTool = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    w.P.ForkSakuz().DspInit();
    frame::ColumnRedraw(w.P);
  }
}
BENCHMARK(BM_ColumnRedrawFullFloor)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);

void BM_ColumnSpeciesClick(benchmark::State& state) {
  FullFloor w;
  w.P.CurrentTool = 21;
  int i = 1;
  for (auto _ : state) {
    w.P.CursorX = w.P.ColumnElements(1, 1, i) / 10.0f;
    w.P.CursorY = w.P.ColumnElements(1, 2, i) / 10.0f;
    w.P.CurrentTool = static_cast<int16_t>(21 + i % 16);
    frame::ColumnCommand(w.P);
    i = i % 698 + 1;
  }
}
BENCHMARK(BM_ColumnSpeciesClick)->Unit(benchmark::kMicrosecond);

}  // namespace
