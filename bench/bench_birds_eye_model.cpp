// The bird's-eye model of the sample's first floor, built from the plan in memory as a new
// bird's-eye view and the floor moves build it (goal: under 3 ms of the view's 10); of a full
// floor of 3000 elements (walls, columns and windows in rows, 2799 edges and 399 faces; goal:
// under 10 ms); and of the first floor of the full project (every kind of element, rooms and
// lines at the tables' limits), for the figure.
#include <benchmark/benchmark.h>

#include <QFile>

#include "bench/full_plan_project.h"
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
  full_plan::FillWallColumnWindowRows(P);
  for (auto _ : state) plan::BirdsEyeModelBuild(P);
  state.counters["edges"] = P.ViewSettings(1, 1) - 1;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_BirdsEyeModelOfAFullFloor)->Unit(benchmark::kMillisecond);

void BM_BirdsEyeModelOfAFullProjectFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
  full_plan::FillFullProject(P);
  P.CurrentFloor = 1;
  // Each build works on a copy of its own and leaves the plan as drawn: every build, as each
  // floor move makes it, starts from the same plan.
  for (auto _ : state) {
    plan::BirdsEyeModelBuild(P);
    if (P.DrawingCode != 3) {
      state.SkipWithError("build failed");
      break;
    }
  }
  state.counters["edges"] = P.ViewSettings(1, 1) - 1;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_BirdsEyeModelOfAFullProjectFloor)->Unit(benchmark::kMillisecond);

}  // namespace
