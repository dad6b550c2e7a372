// The interior perspective's furniture on the sample house, in a 1024 x 768 main window with the
// plan canvas and the palette: a box by its second click (tool 4) and the bed ("ベッド", symbol
// 1) placed at 90 degrees with its library read (tool 5), each goal 2 ms; then the living room
// furnished with both, the viewpoint tool from its second click to the drawn wire frame (tool
// 3), goal 10 ms.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>

#include "bench/palette_sample.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"

namespace {

struct FurnishedRoom : bench_support::PaletteSample {
  FurnishedRoom() : PaletteSample(plan::kModeInteriorPerspective, true) {
    P.ModuleMm = P.BuildingSettings(10);
    P.CurrentFloor = 1;
    P.CanvasIsPlan = 1;
    P.FormTnew().Text1->setText(QStringLiteral("700"));
    P.FormTnew().Text2->setText(QStringLiteral("0"));
    P.FormTnew().Label3->setText(QStringLiteral("01ベッド"));
    P.FormTnew().Label5->setText(QStringLiteral("90"));
  }

  void Run(int16_t tool) {
    P.CurrentTool = tool;
    plan::InteriorPerspectiveView(P);
  }
  void Box() {
    P.ClickX(1) = 50, P.ClickY(1) = 60, P.CursorX = 10, P.CursorY = 20;
    Run(plan::interior::kFurnitureBox);
  }
  void Bed() {
    Run(plan::interior::kPrepareFurniture);
    P.CursorX = 180, P.CursorY = 80;
    ui.Answer(platform::MsgResult::Yes);
    Run(plan::interior::kPlaceFurniture);
  }
};

void BM_InteriorFurnitureBox(benchmark::State& state) {
  FurnishedRoom r;
  if (!r.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  const int16_t lines = r.P.PlanLineCount(1, 1);
  for (auto _ : state) {
    r.P.PlanLineCount(1, 1) = lines;
    r.Box();
  }
}
BENCHMARK(BM_InteriorFurnitureBox)->Unit(benchmark::kMillisecond);

void BM_InteriorFurnitureBedPlaced(benchmark::State& state) {
  FurnishedRoom r;
  if (!r.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  const int16_t lines = r.P.PlanLineCount(1, 1);
  r.Run(plan::interior::kPrepareFurniture);
  r.P.CursorX = 180, r.P.CursorY = 80;
  for (auto _ : state) {
    r.P.PlanLineCount(1, 1) = lines;
    r.ui.Answer(platform::MsgResult::Yes);
    r.Run(plan::interior::kPlaceFurniture);
  }
  state.counters["parts"] = r.P.PlanLineCount(1, 1) - lines;
}
BENCHMARK(BM_InteriorFurnitureBedPlaced)->Unit(benchmark::kMillisecond);

void BM_InteriorFurnishedLivingRoomView(benchmark::State& state) {
  FurnishedRoom r;
  if (!r.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  r.Box();
  r.Bed();
  r.P.InteriorView.ViewParams.ReDim(1, 1, 1, 16);
  r.P.InteriorView.ViewSettings.ReDim(1, 1, 1, 2);
  r.Run(plan::interior::kReset);
  for (auto _ : state) {
    r.P.ClickX(1) = 96, r.P.ClickY(1) = 180, r.P.CursorX = 96, r.P.CursorY = 20;
    r.Run(plan::interior::kViewpoint);
  }
  state.counters["segments"] = r.P.InteriorView.ViewSettings(1, 1) - 1;
  state.counters["faces"] = r.P.InteriorView.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_InteriorFurnishedLivingRoomView)->Unit(benchmark::kMillisecond);

}  // namespace
