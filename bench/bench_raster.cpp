// Raster throughput of the picture: pixels written per second for lines, filled boxes and a
// flood fill on a canvas of the size the plan window uses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/pixel_surface.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// Lines fanning out from the centre to every tenth pixel of the border; argument: DrawMode.
void BM_RasterLines(benchmark::State& state) {
  platform::PixelSurface s(kWidth, kHeight);
  s.SetDrawMode(static_cast<int>(state.range(0)));
  int64_t pixels = 0;
  for (auto _ : state) {
    for (int x = 0; x < kWidth; x += 10) {
      s.Line(kWidth / 2, kHeight / 2, x, 0, platform::vbBlue);
      s.Line(kWidth / 2, kHeight / 2, x, kHeight - 1, platform::vbRed);
      // Both lines reach the border: each has its major extent plus one pixels.
      pixels += 2 * (std::max(kHeight / 2, std::abs(x - kWidth / 2)) + 1);
    }
    benchmark::ClobberMemory();
  }
  state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RasterLines)->Arg(platform::vbCopyPen)->Arg(platform::vbNotXorPen);

void BM_RasterBoxFilled(benchmark::State& state) {
  platform::PixelSurface s(kWidth, kHeight);
  int64_t pixels = 0;
  int i = 0;
  for (auto _ : state) {
    s.BoxFilled(10, 10, kWidth - 11, kHeight - 11,
                (i++ & 1) ? platform::vbGreen : platform::vbBlack);
    pixels += int64_t{kWidth - 20} * (kHeight - 20);
    benchmark::ClobberMemory();
  }
  state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RasterBoxFilled);

// The inside of a frame holding a circle and a row of boxes: the shape of a room search around
// a viewpoint. The fill alternates colours so that every pass repaints the whole region.
void BM_RasterFloodFill(benchmark::State& state) {
  platform::PixelSurface s(kWidth, kHeight);
  s.SetBackColor(platform::vbWhite);
  s.Box(5, 5, kWidth - 6, kHeight - 6, platform::vbBlack);
  s.Circle(300, 300, 120, platform::vbBlack);
  for (int x = 600; x < 900; x += 40) s.Box(x, 100, x + 20, 600, platform::vbBlack);
  s.SetFillStyle(platform::vbFSSolid);
  s.SetFillColor(platform::vbRed);
  s.FloodFill(20, 20, platform::vbBlack);
  int64_t region = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) region += s.Point(x, y) == platform::vbRed;
  int i = 0;
  for (auto _ : state) {
    s.SetFillColor((i++ & 1) ? platform::vbRed : platform::vbGreen);
    s.FloodFill(20, 20, platform::vbBlack);
    benchmark::ClobberMemory();
  }
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(region) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RasterFloodFill);

}  // namespace
