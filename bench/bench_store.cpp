// Saving and loading a plan at full capacity on five floors (3000 elements, 4500 lines and
// 1000 rooms a floor, a full roof plan): the plan save and the plan load together, with the
// index updates, as the save menu and a plan-mode start run them. Every file the save writes
// goes through the safe rewrite (a copy of the stored file, put on disk, renamed over it), so
// the figure includes the copies, the flushes and the renames; it should stay under 20 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

void FillPlan(plan::PlanProgram& P) {
  P.BuildingSettings(9) = 5;
  for (int f = 1; f <= 5; ++f) {
    for (int i = 1; i <= common::kPlanElementLimit; ++i) {
      const int16_t x = static_cast<int16_t>((i % 60) * 96), y = static_cast<int16_t>((i / 60) * 96);
      const int16_t fields[9] = {x, y, static_cast<int16_t>(x + 48), y, static_cast<int16_t>(1 + i % 6), 105, 1800, 2000, 0};
      for (int k = 1; k <= 9; ++k) P.PlanElements(k, f, i) = fields[k - 1];
    }
    P.PlanElementCount(1, f) = common::kPlanElementLimit + 1;
    for (int i = 1; i <= common::kPlanLineLimit; ++i) {
      const int16_t fields[5] = {static_cast<int16_t>(i), 10, static_cast<int16_t>(i + 10), 20, static_cast<int16_t>(1 + i % 10)};
      for (int k = 1; k <= 5; ++k) P.PlanLines(k, f, i) = fields[k - 1];
    }
    P.PlanLineCount(1, f) = common::kPlanLineLimit + 1;
    for (int i = 1; i <= common::kPlanRoomLimit; ++i) {
      const int16_t fields[5] = {static_cast<int16_t>(i), 0, static_cast<int16_t>(i + 96), 96, static_cast<int16_t>(1 + i % 22)};
      for (int k = 1; k <= 5; ++k) P.PlanRooms(k, f, i) = fields[k - 1];
    }
    P.PlanRoomCount(f) = common::kPlanRoomLimit + 1;
  }
  P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
  for (int i = 1; i <= 499; ++i) P.RoofLines(1, 7, i) = 1;
  for (int i = 1; i <= 1499; ++i) P.RoofTileLines(1, 7, i) = 1;
  P.RoofCounts(1, 1, 1) = 500;
  P.RoofCounts(1, 1, 2) = 1500;
}

void BM_PlanSaveAndLoadFullCapacity(benchmark::State& state) {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = "BENCH";
  FillPlan(P);
  for (auto _ : state) {
    P.DrawingCode = 100;
    if (!plan::DrawingSave(P)) state.SkipWithError("save failed");
    P.DrawingCode = 0;
    if (!plan::DrawingLoad(P)) state.SkipWithError("load failed");
  }
  state.counters["items"] = static_cast<double>(P.PlanElementCount(1, 5) - 1 + P.PlanLineCount(1, 5) - 1 + P.PlanRoomCount(5) - 1) * 5;
}
BENCHMARK(BM_PlanSaveAndLoadFullCapacity)->Unit(benchmark::kMillisecond);

}  // namespace
