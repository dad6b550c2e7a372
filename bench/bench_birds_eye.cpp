// The bird's-eye view of the sample's first floor on the real canvas in a 1024 x 768 main
// window: the model built, then the first view (tool 0: projection and wire frame) and the
// hidden-line picture (tool 2) — a generated view, goal under 10 ms — and a re-projection
// after a slider (tool 1), goal under 10 ms. Then the furniture: one placement of the desk
// ("机", symbol 4) at 90 degrees with its library read (goal 2 ms), and the hand-over of a
// picture of 2800 edges to the editor's line list (goal 16 ms).
#include <benchmark/benchmark.h>

#include <QFile>

#include "bench/palette_sample.h"
#include "common/files/plan_file.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/furniture.h"
#include "plan/shell/form_sakuz.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

struct View : bench_support::PaletteSample {
  View() : PaletteSample(plan::kModeBirdsEye, false) {}
};

void BM_BirdsEyeGeneratedView(benchmark::State& state) {
  View v;
  if (!v.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  for (auto _ : state) {
    plan::BirdsEyeModelBuild(v.P);
    v.P.CurrentTool = plan::kBirdsEyeFirstView;
    plan::BirdsEyeView(v.P);
    v.P.CurrentTool = plan::kBirdsEyeHiddenLines;
    plan::BirdsEyeView(v.P);
  }
  state.counters["rows"] = v.P.LineCount - 1;
}
BENCHMARK(BM_BirdsEyeGeneratedView)->Unit(benchmark::kMillisecond);

void BM_BirdsEyeReprojection(benchmark::State& state) {
  View v;
  if (!v.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  plan::BirdsEyeModelBuild(v.P);
  v.P.CurrentTool = plan::kBirdsEyeFirstView;
  plan::BirdsEyeView(v.P);
  for (auto _ : state) {
    v.P.CurrentTool = plan::kBirdsEyeReproject;
    plan::BirdsEyeView(v.P);
  }
}
BENCHMARK(BM_BirdsEyeReprojection)->Unit(benchmark::kMillisecond);

void BM_BirdsEyeDeskPlacedAt90(benchmark::State& state) {
  View v;
  plan::ShowPlanCanvas(v.P);
  v.P.ModuleMm = 1820;
  for (auto _ : state) {
    v.P.PlanLineCount(1, 1) = 1;
    v.ui.Answer(platform::MsgResult::Yes);
    const plan::RegisteredFurniture f =
        plan::PrepareRegisteredFurniture(v.P, QStringLiteral("04机"), QStringLiteral("90"));
    plan::SetFurniturePlacementBox(v.P, f);
    v.P.CursorX = 200;
    v.P.CursorY = 200;
    plan::PlaceRegisteredFurniture(v.P, f);
  }
  state.counters["items"] = v.P.PlanLineCount(1, 1) - 1;
}
BENCHMARK(BM_BirdsEyeDeskPlacedAt90)->Unit(benchmark::kMillisecond);

void BM_BirdsEyeHandOverOf2800Edges(benchmark::State& state) {
  View v;
  auto& S = v.P.BirdsEye.PerspSegments;
  S.ReDim(1, 7, 1, 2800);
  for (int i = 1; i <= 2800; ++i) {
    const int16_t row[7] = {int16_t(i % 700 * 10), 1, int16_t(i / 7), int16_t(7000 - i % 700 * 10),
                            1, int16_t(i / 5), int16_t(i % 9 != 0)};
    for (int f = 0; f < 7; ++f) S(f + 1, i) = row[f];
  }
  for (auto _ : state) {
    v.P.LineCount = 2801;
    plan::BuildEditLineList(v.P);
  }
  state.counters["rows"] = v.P.LineCount - 1;
}
BENCHMARK(BM_BirdsEyeHandOverOf2800Edges)->Unit(benchmark::kMillisecond);

}  // namespace
