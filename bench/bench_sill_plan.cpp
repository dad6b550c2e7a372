// The sill plan and the foundation plan at full capacity (999 mixed elements: members along
// the axes and oblique, joists, lines, dimensions and two-byte text characters) redrawn on the
// real picture in the structural canvas's double view. Goal: each under 16 ms.
#include <benchmark/benchmark.h>

#include <iterator>

#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/scripted_ui.h"

namespace {

// Kind and whether it is oblique; texts and figures keep their code in fields 3 and 4.
struct Mix {
  int kind;
  bool oblique;
};

void Fill(common::VbArray<int16_t>& table, int fields, const Mix* mix, size_t n, int sixth) {
  table.ReDim(1, fields, 1, 1000);
  for (int i = 1; i <= 999; ++i) {
    const Mix& m = mix[i % n];
    const int x = -9000 + (i % 40) * 600, y = -4000 + (i / 40) * 480;
    int x2 = x + 480, y2 = m.oblique ? y + 360 : y;
    if (m.kind == 12) x2 = 20, y2 = 182;
    if (m.kind == 13) x2 = 0, y2 = -32160;
    if (m.kind == 3 || m.kind == 4 || m.kind == 5) x2 = x, y2 = y;
    const int f[] = {x, y, x2, y2, m.kind, sixth};
    for (int k = 0; k < fields; ++k) table(k + 1, i) = static_cast<int16_t>(f[k]);
  }
}

struct World {
  World() {
    frame::SetStartupValues(P, "/tmp/");
    P.PlanZoom = 2;
    static const Mix sill[] = {{1, false}, {1, true}, {2, false}, {3, true}, {4, false},
                               {5, false}, {6, false}, {9, false}, {10, true}, {11, false},
                               {12, false}, {13, false}, {16, false}};
    Fill(P.SillElements, 6, sill, std::size(sill), 110);
    P.SillCount = 1000;
    static const Mix foundation[] = {{1, false}, {1, true}, {2, false}, {3, false},
                                     {4, false}, {5, false}, {6, false}, {6, true},
                                     {8, false}, {9, false}, {10, true}, {11, false},
                                     {12, false}, {13, false}, {15, false}, {16, false}};
    Fill(P.FoundationElements, 5, foundation, std::size(foundation), 0);
    P.FoundationCount = 1000;
    canvas.Scale(-976, -489, 1616, 1335);
  }
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  platform::PixelSurface canvas{1800, 1266};  // the double view of the structural canvas
};

void BM_SillRedrawFullTable(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    w.canvas.Cls();
    frame::SillRedraw(w.P, w.canvas);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SillRedrawFullTable)->Unit(benchmark::kMillisecond);

void BM_FoundationRedrawFullTable(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    w.canvas.Cls();
    frame::FoundationRedraw(w.P, w.canvas);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FoundationRedrawFullTable)->Unit(benchmark::kMillisecond);

}  // namespace
