// Saving and loading a plan at full capacity on five floors (3000 elements, 4500 lines and
// 1000 rooms a floor, a full roof plan): the plan save and the plan load together, with the
// index updates, as the save menu and a plan-mode start run them. Every file the save writes
// goes through the safe rewrite (a copy of the stored file, put on disk, renamed over it), so
// the figure includes the copies, the flushes and the renames. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/full_plan.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

struct FullProject {
  FullProject() {
    plan::SetStartupValues(P, dir.path() + "/");
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = "BENCH";
    full_plan::FillFullPlan(P);
  }
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
};

void BM_PlanSaveAndLoadFullCapacity(benchmark::State& state) {
  FullProject project;
  plan::PlanProgram& P = project.P;
  for (auto _ : state) {
    P.DrawingCode = 100;
    if (!plan::DrawingSave(P)) state.SkipWithError("save failed");
    P.DrawingCode = 0;
    if (!plan::DrawingLoad(P)) state.SkipWithError("load failed");
  }
  state.counters["items"] = static_cast<double>(P.PlanElementCount(1, 5) - 1 + P.PlanLineCount(1, 5) - 1 + P.PlanRoomCount(5) - 1) * 5;
}
BENCHMARK(BM_PlanSaveAndLoadFullCapacity)->Unit(benchmark::kMillisecond);

// The two halves on their own, to see where the time of the row above goes.
void BM_PlanSaveFullCapacity(benchmark::State& state) {
  FullProject project;
  for (auto _ : state) {
    project.P.DrawingCode = 100;
    if (!plan::DrawingSave(project.P)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PlanSaveFullCapacity)->Unit(benchmark::kMillisecond);

void BM_PlanLoadFullCapacity(benchmark::State& state) {
  FullProject project;
  project.P.DrawingCode = 100;
  if (!plan::DrawingSave(project.P)) state.SkipWithError("save failed");
  for (auto _ : state) {
    project.P.DrawingCode = 0;
    if (!plan::DrawingLoad(project.P)) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_PlanLoadFullCapacity)->Unit(benchmark::kMillisecond);

}  // namespace
