// The bird's-eye model of the sample's first floor, built from the plan in memory as a new
// bird's-eye view and the floor moves build it (goal: under 3 ms of the view's 10), and of a
// full floor of 3000 elements (walls, columns and windows in rows), for the figure.
#include <benchmark/benchmark.h>

#include <QFile>

#include "common/files/plan_file.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_BirdsEyeModelOfTheSample(benchmark::State& state) {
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
  common::Guard g([](int32_t) { return int16_t{0}; });
  if (!g.run([&] { common::ReadPlanFile(P, g); })) state.SkipWithError("load failed");
  P.CurrentFloor = 1;
  for (auto _ : state) {
    plan::BirdsEyeModelBuild(P);
    if (P.DrawingCode != 3) state.SkipWithError("build failed");
  }
  state.counters["edges"] = P.ViewSettings(1, 1) - 1;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_BirdsEyeModelOfTheSample)->Unit(benchmark::kMillisecond);

void BM_BirdsEyeModelOfAFullFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  for (int k = 0; k < 3000; ++k) {
    const int i = P.PlanElementCount(1, 1);
    const int x = (k % 60) * 500, y = (k / 60) * 600;
    const int16_t kind = k % 3 == 0 ? 1 : k % 3 == 1 ? 3 : 6;
    const int16_t f[9] = {int16_t(x), int16_t(y), int16_t(x + 400), int16_t(y), kind, 0, 900,
                          1800, 0};
    for (int n = 1; n <= 9; ++n) P.PlanElements(n, 1, i) = f[n - 1];
    P.PlanElementCount(1, 1) = static_cast<int16_t>(i + 1);
  }
  for (auto _ : state) plan::BirdsEyeModelBuild(P);
  state.counters["edges"] = P.ViewSettings(1, 1) - 1;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_BirdsEyeModelOfAFullFloor)->Unit(benchmark::kMillisecond);

}  // namespace
