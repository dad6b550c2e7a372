// The foundation plan on the real structural canvas of a 1024 x 768 main window: SAMPLE's first
// layout from the load of its plan to the final redraw (goal under 50 ms), and the save tool on
// a full table of 999 elements, clean-up, measurement and the written file (goal under 50 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/files/project_index.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

struct FoundationWorld {
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  QTemporaryDir data;
  FoundationWorld() {
    frame::StartFrame(P, data.path() + "/");
    P.MDIKForm().showNormal();
    P.MDIKForm().resize(1024, 768);
    frame::ShowPlanCanvas(P);
    P.DrawingMode = frame::kModeFoundation;
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    for (const char* name : {"SAMPLE.M1", "MPLNDAT.IDX"}) {
      QFile::copy(sample + name, data.path() + "/" + name);
      QFile(data.path() + "/" + name)
          .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.Folders(1) = data.path() + "/";
    P.ProjectName = QStringLiteral("SAMPLE");
  }
  ~FoundationWorld() {
    P.QuitConfirmed = 1;
    delete P.MDIKForm.get();
  }
};

void BM_FoundationFirstLayoutOfSample(benchmark::State& state) {
  FoundationWorld w;
  frame::FrameProgram& P = w.P;
  for (auto _ : state) {
    P.DrawingCode = 0;
    frame::LoadStructuralDrawing(P);
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    P.ForkSakuz().DspInit();
    P.CurrentTool = frame::kToolFirstLayout;
    frame::FoundationCommand(P);
  }
  state.counters["elements"] = P.FoundationCount - 1;
}
BENCHMARK(BM_FoundationFirstLayoutOfSample)->Unit(benchmark::kMillisecond);

void BM_FoundationSaveFullTable(benchmark::State& state) {
  FoundationWorld w;
  frame::FrameProgram& P = w.P;
  for (auto _ : state) {
    state.PauseTiming();
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    for (int i = 1; i <= 999; ++i) {
      // Footings in short rows that the clean-up merges, post stones and anchor bolts.
      const int x = (i % 40) * 200, y = (i / 40) * 300;
      const int kind = i % 5 == 0 ? 4 : i % 7 == 0 ? 5 : 1;
      const int f[] = {x, y, kind == 1 ? x + 200 : x, y, kind};
      for (int k = 0; k < 5; ++k) P.FoundationElements(k + 1, i) = static_cast<int16_t>(f[k]);
    }
    P.FoundationCount = 1000;
    P.CurrentTool = frame::kToolSave;
    state.ResumeTiming();
    frame::FoundationCommand(P);
  }
}
BENCHMARK(BM_FoundationSaveFullTable)->Unit(benchmark::kMillisecond);

}  // namespace
