// Drawing a full floor of plan elements on the plan canvas at the whole view: 3000 elements of
// mixed kinds through DrawElement onto the real picture. Goal: under 8 ms a floor.
#include <benchmark/benchmark.h>

#include "plan/display/element_drawers.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/scripted_ui.h"

namespace {

// One element of each common kind in turn, laid on a grid of half modules across the canvas.
void FillFloor(plan::PlanProgram& P, int count) {
  struct Kind {
    int16_t kind, f6, f7, dx, dy;
  };
  static const Kind kinds[] = {
      {1, 0, 0, 480, 0},      {1, 0, 0, 0, 480},     {1, 0, 0, 480, 360},  {2, 2005, 0, 960, 0},
      {2, 3000, 0, 0, 960},   {3, 0, 0, 0, 0},       {4, 0, 0, 960, 0},    {4, 21000, 0, 0, 960},
      {5, 0, 0, 960, 0},      {6, 0, 0, 480, 0},     {7, 0, 0, 960, 0},    {8, 0, 0, 0, 960},
      {11, 1000, 0, 960, 0},  {18, 0, 0, 480, 0},    {16, 455, 455, 0, 0}, {15, 210, 0, 0, 0},
      {301, 0, 0, 480, 0},    {3, 0, 0, 10000, 0},
  };
  const int columns = 50;
  for (int i = 1; i <= count; ++i) {
    const Kind& k = kinds[(i - 1) % std::size(kinds)];
    const int16_t x = static_cast<int16_t>(-9000 + ((i - 1) % columns) * 480);
    const int16_t y = static_cast<int16_t>(-4000 + ((i - 1) / columns) * 240);
    P.PlanElements(1, 1, i) = x;
    P.PlanElements(2, 1, i) = y;
    const bool column = k.kind == 3 || k.kind == 15 || k.kind == 16;
    P.PlanElements(3, 1, i) = column ? k.dx : static_cast<int16_t>(x + k.dx);
    P.PlanElements(4, 1, i) = column ? k.dy : static_cast<int16_t>(y + k.dy);
    P.PlanElements(5, 1, i) = k.kind;
    P.PlanElements(6, 1, i) = k.f6;
    P.PlanElements(7, 1, i) = k.f7;
  }
  P.PlanElementCount(1, 1) = static_cast<int16_t>(count + 1);
}

void BM_DrawFloorElements(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, "/tmp/");
  FillFloor(P, 3000);
  platform::PixelSurface canvas(1000, 700);
  canvas.Scale(-976, -489, 1616, 1335);
  for (auto _ : state) {
    for (P.ClickStep = 1; P.ClickStep < P.PlanElementCount(1, 1); ++P.ClickStep)
      plan::DrawElement(P, canvas);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_DrawFloorElements)->Unit(benchmark::kMillisecond);

}  // namespace
