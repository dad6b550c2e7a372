// The complete exterior model of the sample house, its openings and roof-edge boards: the plan
// and roof plan loaded (request 0) and the model built from them, as a new exterior perspective
// does it, the fittings drawn from the built fitting library where they ask for it. Goal: under
// 5 ms.
#include <benchmark/benchmark.h>

#include <QFile>

#include "plan/exterior_model/exterior_model.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

void BM_ExteriorModelOfTheSample(benchmark::State& state) {
  const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(data + "SAMPLE.M1")) {
    state.SkipWithError("sample project not built");
    return;
  }
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
  P.Folders(1) = data;
  P.ProjectName = "SAMPLE";
  for (auto _ : state) {
    P.DrawingCode = 0;
    if (!plan::DrawingLoad(P)) state.SkipWithError("load failed");
    P.ModuleMm = P.BuildingSettings(10);
    plan::ExteriorModelBuild(P);
    if (P.DrawingCode != 1) state.SkipWithError("build failed");
  }
  state.counters["segments"] = P.PlanLineCount(1, 1) - 1;
  int fittings = 0, boards = 0;
  for (int r = 1; r < P.PlanLineCount(1, 1); ++r) {
    fittings += P.PlanLines(7, 1, r) % 1000 == 10;
    boards += P.PlanLines(7, 1, r) == 1;
  }
  state.counters["fitting_segments"] = fittings;
  state.counters["eaves_segments"] = boards;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_ExteriorModelOfTheSample)->Unit(benchmark::kMillisecond);

}  // namespace
