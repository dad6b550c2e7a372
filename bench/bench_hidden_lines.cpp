// The hidden-line pass of one development-view face at full capacity: 1499 segments (level,
// upright and sloping lines of frames, leaves and column edges, at depths around the panels)
// against 400 panels (walls, columns, hanging and waist walls at several depths), the planes
// computed afresh each time. The goal is the build of a room's four faces under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/development_full_face.h"
#include "common/canvas/box_bins.h"
#include "plan/development/hidden_lines.h"

namespace {

using full_face::FullFace;

void BM_RemoveHiddenLinesFullFace(benchmark::State& state) {
  const plan::DevelopmentBuild face = FullFace();
  int visible = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plan::DevelopmentBuild B = face;
    state.ResumeTiming();
    plan::RemoveHiddenLines(B);
    visible = 0;
    for (int s = 1; s < B.FaceSegmentCount; ++s) visible += B.FaceSegments(7, s) != 0;
    benchmark::DoNotOptimize(visible);
  }
  state.counters["visible_rows"] = visible;
}
BENCHMARK(BM_RemoveHiddenLinesFullFace)->Unit(benchmark::kMillisecond);

// The same face tested against every panel in turn (argument 0) or through the broad phase (1).
void BM_RemoveHiddenLinesBroadPhase(benchmark::State& state) {
  const plan::DevelopmentBuild face = FullFace();
  common::gHiddenLineBroadPhase = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    plan::DevelopmentBuild B = face;
    state.ResumeTiming();
    plan::RemoveHiddenLines(B);
    benchmark::DoNotOptimize(B.FaceSegmentCount);
  }
  common::gHiddenLineBroadPhase = true;
}
BENCHMARK(BM_RemoveHiddenLinesBroadPhase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
