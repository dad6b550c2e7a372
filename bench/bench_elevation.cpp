// The new elevation's set-up on the sample project: the plan and roof plan loaded from the
// built sample, then outlines, roof segments with their details, exterior elements and porch
// edges. Its figure counts toward the < 5 ms of the whole generation.
#include <benchmark/benchmark.h>

#include <QFile>

#include "bench/house_row.h"
#include "common/canvas/box_bins.h"
#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

// The built sample chosen as the project; false (and the benchmark skipped) when not built.
bool ChooseSample(benchmark::State& state, plan::PlanProgram& P) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) {
    state.SkipWithError("sample not built (target ralvik_sample_data)");
    return false;
  }
  plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
  P.Folders(1) = folder;
  P.ProjectName = QStringLiteral("SAMPLE");
  return true;
}

void BM_NewElevationLoadAndSetUp(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  if (!ChooseSample(state, P)) return;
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

// All four elevations of the sample: the load, the set-up and the generation with its hidden
// lines, up to the filled Entities2D (the question answered No). Goal: under 5 ms.
void BM_NewElevationFourFaces(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  if (!ChooseSample(state, P)) return;
  int entities = 0;
  for (auto _ : state) {
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    plan::DrawingLoad(P);
    ui.Answer(platform::MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    ui.Answer(platform::MsgResult::No);
    plan::GenerateElevations(P);
    entities = P.EntityCount2D(1) + P.EntityCount2D(2) + P.EntityCount2D(3) + P.EntityCount2D(4);
    benchmark::DoNotOptimize(entities);
  }
  state.counters["entities"] = entities - 4;
}
BENCHMARK(BM_NewElevationFourFaces)->Unit(benchmark::kMicrosecond);

// The generation alone (four faces with their hidden lines; load and set-up outside the
// timing); argument 0 tests every segment against every surface, 1 goes through the broad
// phase (the same faces).
void BM_NewElevationGenerationOnly(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  if (!ChooseSample(state, P)) return;
  int entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    plan::DrawingLoad(P);
    ui.Answer(platform::MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    common::gHiddenLineBroadPhase = state.range(0) != 0;
    ui.Answer(platform::MsgResult::No);
    state.ResumeTiming();
    plan::GenerateElevations(P);
    entities = P.EntityCount2D(1) + P.EntityCount2D(2) + P.EntityCount2D(3) + P.EntityCount2D(4);
    benchmark::DoNotOptimize(entities);
  }
  state.counters["entities"] = entities - 4;
}
BENCHMARK(BM_NewElevationGenerationOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The four elevations' generation on a row of N sample houses (plan-level copies of the
// sample's plan and roof plan, four across, then further lines behind), load, copies and
// set-up outside the timing; the second argument 0 tests every segment against every
// surface, 1 goes through the broad phase.
void BM_NewElevationRow(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  if (!ChooseSample(state, P)) return;
  const int n = int(state.range(0));
  int entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    plan::DrawingLoad(P);
    if (!house_row::BuildPlanRow(P, n)) {
      state.SkipWithError("row does not fit the plan tables");
      break;
    }
    ui.Answer(platform::MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    common::gHiddenLineBroadPhase = state.range(1) != 0;
    ui.Answer(platform::MsgResult::No);
    state.ResumeTiming();
    plan::GenerateElevations(P);
    common::gHiddenLineBroadPhase = true;
    entities = P.EntityCount2D(1) + P.EntityCount2D(2) + P.EntityCount2D(3) + P.EntityCount2D(4);
    benchmark::DoNotOptimize(entities);
  }
  state.counters["entities"] = entities - 4;
  // Messages besides the two questions of every round (an error, a table full).
  int messages = 0;
  for (const platform::BoxCall& b : ui.boxes()) messages += b.buttons == platform::MsgButtons::OK;
  state.counters["messages"] = messages;
}
BENCHMARK(BM_NewElevationRow)
    ->ArgsProduct({{1, 2, 4, 8, 16}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
