// RalvikFrame's plan underlay of a floor at full capacity (3000 elements of every kind, 4500
// lines, 1000 rooms) on the real picture in the structural canvas's double view.
// Goal: under 16 ms.
#include <benchmark/benchmark.h>

#include "bench/full_underlay_floor.h"
#include "frame/shell/program.h"
#include "frame/shell/underlay.h"
#include "platform/pixel_surface.h"
#include "platform/scripted_ui.h"

namespace {

void BM_UnderlayRedrawFullFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, "/tmp/");
  bench::FullUnderlayFloor(P);
  P.CurrentFloor = 1;
  platform::PixelSurface canvas(1800, 1266);  // the double view of the structural canvas
  canvas.Scale(-976, -489, 1616, 1335);
  for (auto _ : state) {
    canvas.Cls();
    frame::UnderlayRedraw(P, canvas);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UnderlayRedrawFullFloor)->Unit(benchmark::kMillisecond);

}  // namespace
