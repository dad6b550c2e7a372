// The electrical and plumbing plans on the real structural canvas in the double view of a
// 1024 x 768 main window, over a full plan underlay: a full floor (699 items of every kind)
// redrawn (goal under 16 ms), one symbol or pipe stored and drawn (goal under 2 ms), and the
// plumbing list over five full floors (reported).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/full_underlay_floor.h"
#include "frame/installation/installation_core.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

struct FullInstallationFloor {
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  QTemporaryDir dir;
  explicit FullInstallationFloor(int16_t mode) {
    frame::StartFrame(P, dir.path() + "/");
    P.MDIKForm().showNormal();
    P.MDIKForm().resize(1024, 768);
    frame::ShowPlanCanvas(P);
    bench::FullUnderlayFloor(P);
    P.DrawingMode = mode;
    P.BuildingSettings(9) = 5;
    P.InstallationElements.ReDim(1, 5, 1, 5, 1, 700);
    const bool plumbing = mode == frame::kModePlumbing;
    // Symbols, lines of three kinds, circles, arcs, text, figures and dimension lines.
    const int kinds[] = {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 16, 17, 18, 7284, 4145};
    const int pipes[] = {1, 2, 3, 4, 6, 7, 8, 9, 6, 7, 8, 9, 12, 16, 17, 18, 7284, 4145};
    for (int f = 1; f <= 5; ++f) {
      for (int i = 1; i <= 699; ++i) {
        const int kind = plumbing ? pipes[i % std::size(pipes)] : kinds[i % std::size(kinds)];
        const int x = -8000 + (i % 30) * 500, y = -4000 + (i / 30) * 700;
        int x2 = x + 960, y2 = i % 3 == 0 ? y + 480 : y;
        if (kind <= 9 && (!plumbing || kind <= 4)) x2 = 0, y2 = i % 5;
        if (kind == 16) x2 = 0, y2 = i % 2 ? 65 : 0x9364 - 65536;
        if (kind == 17) x2 = 21, y2 = 182;
        if (kind >= 1000) x2 = 300, y2 = kind == 4145 ? 0 : 0;
        const int row[5] = {x, y, x2, y2, kind};
        for (int k = 0; k < 5; ++k) P.InstallationElements(f, k + 1, i) = static_cast<int16_t>(row[k]);
      }
      P.InstallationCount(f) = 700;
    }
    P.CurrentFloor = 1;
  }
  ~FullInstallationFloor() { delete P.MDIKForm.get(); }
};

void BM_ElectricalRedrawFullFloor(benchmark::State& state) {
  FullInstallationFloor w(frame::kModeElectrical);
  for (auto _ : state) {
    frame::ElectricalRedraw(w.P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ElectricalRedrawFullFloor)->Unit(benchmark::kMillisecond);

void BM_PlumbingRedrawFullFloor(benchmark::State& state) {
  FullInstallationFloor w(frame::kModePlumbing);
  for (auto _ : state) {
    frame::PlumbingRedraw(w.P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlumbingRedrawFullFloor)->Unit(benchmark::kMillisecond);

// One click of a tool: its row stored on floor 1 and drawn on the canvas.
void ClickOnce(benchmark::State& state, int16_t mode, int16_t tool, int16_t phase) {
  FullInstallationFloor w(mode);
  frame::FrameProgram& P = w.P;
  P.CurrentTool = tool;
  P.ToolPhase = phase;
  P.ClickX(1) = 100;
  P.ClickY(1) = 100;
  P.InstallationCount(1) = 1;
  int k = 0;
  for (auto _ : state) {
    if (P.InstallationCount(1) > 690) P.InstallationCount(1) = 1;
    P.CursorX = static_cast<float>(150 + k % 300);
    P.CursorY = 200;
    ++k;
    if (mode == frame::kModePlumbing) {
      frame::PlumbingCommand(P);
    } else {
      frame::ElectricalCommand(P);
    }
  }
}

void BM_ElectricalSymbolClick(benchmark::State& state) {
  ClickOnce(state, frame::kModeElectrical, frame::kElectricalToolOutlet, 1);
}
BENCHMARK(BM_ElectricalSymbolClick)->Unit(benchmark::kMillisecond);

void BM_PlumbingPipeClick(benchmark::State& state) {
  ClickOnce(state, frame::kModePlumbing, frame::kPlumbingToolDrainPipe, 1);
}
BENCHMARK(BM_PlumbingPipeClick)->Unit(benchmark::kMillisecond);

// The plumbing list over five full floors: duplicate removal, tally, Work.TXT.
void BM_PlumbingListFiveFullFloors(benchmark::State& state) {
  FullInstallationFloor w(frame::kModePlumbing);
  w.P.ProgramFolder = w.dir.path() + "/";
  w.P.CurrentTool = frame::kToolQuantityList;
  for (auto _ : state) {
    frame::PlumbingCommand(w.P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlumbingListFiveFullFloors)->Unit(benchmark::kMillisecond);

}  // namespace
