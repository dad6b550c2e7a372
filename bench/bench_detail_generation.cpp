// A new detailed plan of the sample house with its walls, doors, windows, columns and rooms: the
// generation (sheets drawn, work files written in a scratch program folder) and the build (files
// read back, the editor opened and drawn), the question answered No; and the generation alone.
// Goal: under 10 ms. The same of a full project (five floors of 3000 elements, 4500 lines and
// 1000 rooms; goal: under 20 ms) and of rows of 1, 2, 4, 8 and 16 sample houses (goal: from
// 4 to 16 houses at most x2.2 a doubling).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bench/full_plan_project.h"
#include "bench/house_row.h"
#include "bench/plan_canvas_setup.h"
#include "common/files/plan_tables.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

// A program in a scratch program folder with the plan canvas open, set for a new detailed plan
// of `project`; closed again at the end of the benchmark.
struct DetailBenchProgram {
  QTemporaryDir scratch;
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  explicit DetailBenchProgram(const QString& project) {
    plan::SetStartupValues(P, scratch.path() + "/");
    ralvik_bench::OpenPlanCanvas(P);
    P.ProjectName = project;
    P.DrawingMode = plan::kModeDetailedPlan;
  }
  ~DetailBenchProgram() {
    P.QuitConfirmed = 1;
    delete P.MDIHForm.get();
  }
};

// The sample's plan loaded from the built data; false (the benchmark skipped) where it is not
// built.
bool LoadSample(benchmark::State& state, plan::PlanProgram& P) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) {
    state.SkipWithError("sample not built (target ralvik_sample_data)");
    return false;
  }
  P.Folders(1) = folder;
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  return true;
}

// Every floor's rows counted from 1 again and the question answered No, as before each new plan.
void EmptyFloors(DetailBenchProgram& b) {
  b.P.EntityCount2D.ReDim(1, 5);
  for (int f = 1; f <= 5; ++f) b.P.EntityCount2D(f) = 1;
  b.ui.Answer(platform::MsgResult::No);
}

// The generation and the build timed; `prepare` (untimed) lays the plan before each, false
// when it cannot (the benchmark is then skipped).
void MeasureGenerateAndBuild(benchmark::State& state, DetailBenchProgram& b,
                             const std::function<bool()>& prepare) {
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (prepare && !prepare()) break;
    plan::OpenDetailSheets(b.P);
    EmptyFloors(b);
    state.ResumeTiming();
    plan::detail::DetailWork w(b.P.ProgramFolder);
    if (!plan::DetailGenerate(b.P, w) || !plan::DetailBuild(b.P, w)) {
      state.SkipWithError("the new plan was not made");
      break;
    }
    rows = b.P.EntityCount2D(1) - 1;
  }
  state.counters["floor 1 items"] = rows;
}

void BM_DetailGenerateAndBuildSample(benchmark::State& state) {
  DetailBenchProgram b(QStringLiteral("SAMPLE"));
  if (!LoadSample(state, b.P)) return;
  MeasureGenerateAndBuild(state, b, {});
}
BENCHMARK(BM_DetailGenerateAndBuildSample)->Unit(benchmark::kMillisecond);

// A one-floor house made in memory: a 和室 of six mats, a closet, a void, columns of the plain,
// half, square, round and RC kinds, and two bay windows with a sash and its shutter box, a fixed
// window, a swing door, a single sliding door and a folding door along their outlines.
void MakeBayWindowHouse(plan::PlanProgram& P) {
  common::ShapePlanTables(P);
  common::ResetPlanCounts(P);
  common::SetDefaultBuildingSettings(P);
  P.BuildingSettings(8) = 105;
  P.BuildingSettings(9) = 1;
  P.ModuleMm = 1820;
  P.BuildingSettings(10) = 1820;
  const auto element = [&](int16_t kind, int x1, int y1, int x2, int y2, int16_t p6 = 0,
                           int16_t p7 = 0, int16_t p8 = 0) {
    const int i = P.PlanElementCount(1, 1);
    const int16_t f[9] = {static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                          static_cast<int16_t>(x2), static_cast<int16_t>(y2), kind, p6, p7, p8, 0};
    for (int k = 1; k <= 9; ++k) P.PlanElements(k, 1, i) = f[k - 1];
    P.PlanElementCount(1, 1) = static_cast<int16_t>(i + 1);
  };
  const auto room = [&](int16_t code, int x1, int y1, int x2, int y2) {
    const int i = P.PlanRoomCount(1);
    const int16_t f[5] = {static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                          static_cast<int16_t>(x2), static_cast<int16_t>(y2), code};
    for (int k = 1; k <= 5; ++k) P.PlanRooms(k, 1, i) = f[k - 1];
    P.PlanRoomCount(1) = static_cast<int16_t>(i + 1);
  };
  const int T = 1920, B = 3840, X = 3840;
  element(1, 0, T, 960, T);
  element(18, 1920, T, 960, T);
  element(1, 1920, T, X, T);
  element(1, X, T, X, B);
  element(1, X, B, 1920, B);
  element(18, 960, B, 1920, B);
  element(1, 960, B, 0, B);
  element(1, 0, B, 0, T);
  element(1, 1440, T, 1440, B);
  element(306, 960, B, 960, B + 480, 0, 900, 1800);
  element(302, 960, B + 480, 1920, B + 480, 6, 900, 1800);
  element(304, 1920, B, 1920, B + 480, 0, 0, 1800);
  element(301, 1920, T, 1920, T - 480);
  element(305, 1920, T - 480, 1440, T - 480, 0, 0, 1800);
  element(311, 1440, T - 480, 960, T - 480, 0, 0, 1800);
  element(301, 960, T - 480, 960, T);
  element(3, 2400, 2400, 0, 0, 105);
  element(3, 2880, 2400, 10000, 0, 105);
  element(9, 2400, 2880, 0, 0, 105);
  element(10, 2880, 2880, 0, 0, 105);
  element(14, 3360, 2400, 0, 0, 120);
  element(15, 3360, 2880, 0, 0, 150);
  element(16, 2400, 3360, 0, 0, 400, 100);
  element(17, 2880, 3360, 0, 0, 300);
  room(2, 0, T, 1440, T + 1440);
  room(1, 0, T + 1440, 1440, B);
  room(15, 1440, T, 2400, T + 480);
  room(3, 1440, T, X, B);
}

void BM_DetailGenerateAndBuildBayWindowHouse(benchmark::State& state) {
  DetailBenchProgram b(QStringLiteral("BAY"));
  MeasureGenerateAndBuild(state, b, [&] {
    MakeBayWindowHouse(b.P);
    return true;
  });
}
BENCHMARK(BM_DetailGenerateAndBuildBayWindowHouse)->Unit(benchmark::kMillisecond);

// Every floor makes far more than its 5000 rows: those beyond are drawn on the sheet and
// dropped, as the generation does.
void BM_DetailGenerateAndBuildFullProject(benchmark::State& state) {
  DetailBenchProgram b(QStringLiteral("FULL"));
  MeasureGenerateAndBuild(state, b, [&] {
    full_plan::FillFullProject(b.P);
    return true;
  });
}
BENCHMARK(BM_DetailGenerateAndBuildFullProject)->Unit(benchmark::kMillisecond);

// The sample's plan copied n times, four houses across and further lines behind.
void BM_DetailGenerateAndBuildSampleRow(benchmark::State& state) {
  DetailBenchProgram b(QStringLiteral("SAMPLE"));
  const int n = static_cast<int>(state.range(0));
  MeasureGenerateAndBuild(state, b, [&] {
    if (!LoadSample(state, b.P)) return false;
    if (house_row::BuildPlanRow(b.P, n)) return true;
    state.SkipWithError("the row does not fit the plan tables");
    return false;
  });
  state.counters["houses"] = n;
}
BENCHMARK(BM_DetailGenerateAndBuildSampleRow)
    ->RangeMultiplier(2)
    ->Range(1, 16)
    ->Unit(benchmark::kMillisecond);
// The generation alone: every floor's rows drawn on the sheets and written to the work files,
// which are then thrown away.
void BM_DetailGenerateSample(benchmark::State& state) {
  DetailBenchProgram b(QStringLiteral("SAMPLE"));
  if (!LoadSample(state, b.P)) return;
  plan::OpenDetailSheets(b.P);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyFloors(b);
    state.ResumeTiming();
    plan::detail::DetailWork w(b.P.ProgramFolder);
    if (!plan::DetailGenerate(b.P, w)) {
      state.SkipWithError("the generation was left");
      break;
    }
    rows = b.P.EntityCount2D(1) - 1;
    state.PauseTiming();
    w.Discard();
    state.ResumeTiming();
  }
  state.counters["floor 1 rows"] = rows;
  plan::CloseDetailSheets(b.P);
}
BENCHMARK(BM_DetailGenerateSample)->Unit(benchmark::kMillisecond);

}  // namespace
