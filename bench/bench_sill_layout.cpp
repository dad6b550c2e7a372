// The sill plan's first layout of SAMPLE on the real structural canvas of a 1024 x 768 main
// window: the stock lengths, the sills on its footings and rooms, sleepers and joists, the
// clean-up with the division into stock lengths, and the redraw. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "frame/files/structural_files.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

void BM_SillFirstLayoutOfSample(benchmark::State& state) {
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  QTemporaryDir data;
  frame::StartFrame(P, data.path() + "/");
  P.MDIKForm().showNormal();
  P.MDIKForm().resize(1024, 768);
  frame::ShowPlanCanvas(P);
  P.DrawingMode = frame::kModeSill;
  const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  // The plan and its foundation plan; no sill plan, so the layout runs.
  for (const char* name : {"SAMPLE.M1", "SAMPLE.K1", "MPLNDAT.IDX"}) {
    QFile::copy(sample + name, data.path() + "/" + name);
    QFile(data.path() + "/" + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  P.Folders(1) = data.path() + "/";
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DrawingCode = 3;
  frame::LoadStructuralDrawing(P);
  for (auto _ : state) {
    state.PauseTiming();
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
    P.ForkSakuz().DspInit();
    state.ResumeTiming();
    P.CurrentTool = frame::kToolFirstLayout;
    frame::SillCommand(P);
  }
  state.counters["elements"] = P.SillCount - 1;
  P.QuitConfirmed = 1;
  delete P.MDIKForm.get();
}
BENCHMARK(BM_SillFirstLayoutOfSample)->Unit(benchmark::kMillisecond);

}  // namespace
