// The new elevation's set-up on the sample project: the plan and roof plan loaded from the
// built sample, then outlines, roof segments with their details, exterior elements and porch
// edges. Its figure counts toward the < 5 ms of the whole generation.
#include <benchmark/benchmark.h>

#include <QFile>

#include "plan/elevation/elevation_setup.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

void BM_NewElevationLoadAndSetUp(benchmark::State& state) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) {
    state.SkipWithError("sample not built (target ralvik_sample_data)");
    return;
  }
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
  P.Folders(1) = folder;
  P.ProjectName = QStringLiteral("SAMPLE");
  for (auto _ : state) {
    P.DrawingCode = 0;
    plan::DrawingLoad(P);
    ui.Answer(platform::MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    benchmark::DoNotOptimize(P.ViewSettings(1, 1));
  }
  if (P.DrawingCode != 1) state.SkipWithError("the set-up did not finish");
}
BENCHMARK(BM_NewElevationLoadAndSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
