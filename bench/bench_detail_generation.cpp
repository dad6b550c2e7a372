// A new detailed plan of the sample house with its walls, doors, windows, columns and rooms: the
// generation (sheets drawn, work files written in a scratch program folder) and the build (files
// read back, the editor opened and drawn), the question answered No; and the generation alone.
// Goal: under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench/plan_canvas_setup.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

void BM_DetailGenerateAndBuildSample(benchmark::State& state) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) {
    state.SkipWithError("sample not built (target ralvik_sample_data)");
    return;
  }
  QTemporaryDir scratch;
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, scratch.path() + "/");
  ralvik_bench::OpenPlanCanvas(P);
  P.Folders(1) = folder;
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DrawingMode = plan::kModeDetailedPlan;
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plan::OpenDetailSheets(P);
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    ui.Answer(platform::MsgResult::No);
    state.ResumeTiming();
    plan::detail::DetailWork w(P.ProgramFolder);
    if (!plan::DetailGenerate(P, w) || !plan::DetailBuild(P, w)) {
      state.SkipWithError("the new plan was not made");
      break;
    }
    rows = P.EntityCount2D(1) - 1;
  }
  state.counters["floor 1 items"] = rows;
  P.QuitConfirmed = 1;
  delete P.MDIHForm.get();
}
BENCHMARK(BM_DetailGenerateAndBuildSample)->Unit(benchmark::kMillisecond);

// The generation alone: every floor's rows drawn on the sheets and written to the work files,
// which are then thrown away.
void BM_DetailGenerateSample(benchmark::State& state) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) {
    state.SkipWithError("sample not built (target ralvik_sample_data)");
    return;
  }
  QTemporaryDir scratch;
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, scratch.path() + "/");
  ralvik_bench::OpenPlanCanvas(P);
  P.Folders(1) = folder;
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DrawingMode = plan::kModeDetailedPlan;
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  plan::OpenDetailSheets(P);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    ui.Answer(platform::MsgResult::No);
    state.ResumeTiming();
    plan::detail::DetailWork w(P.ProgramFolder);
    if (!plan::DetailGenerate(P, w)) {
      state.SkipWithError("the generation was left");
      break;
    }
    rows = P.EntityCount2D(1) - 1;
    state.PauseTiming();
    w.Discard();
    state.ResumeTiming();
  }
  state.counters["floor 1 rows"] = rows;
  plan::CloseDetailSheets(P);
  P.QuitConfirmed = 1;
  delete P.MDIHForm.get();
}
BENCHMARK(BM_DetailGenerateSample)->Unit(benchmark::kMillisecond);

}  // namespace
