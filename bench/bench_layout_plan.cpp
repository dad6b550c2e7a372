// The layout plan: the redraw of a full face (1499 mixed items) in the double view, the first
// layout from a full saved site plan, and one line click.
// Goals: the redraw under 16 ms, the first layout under 10 ms, the line under 2 ms.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench/plan_canvas_setup.h"
#include "common/vb/guarded.h"
#include "common/vb/tool_state.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/site/layout_mode.h"
#include "plan/store/sheet_file.h"
#include "platform/scripted_ui.h"

namespace {

// Fills face 1 with a repeatable mix of entities and leaves faces 2 to 4 empty. Rows go on a
// 50-column grid 60 units apart: n = 125 gives column 25, row 2, so x = 2500 and y = 1120. Passing
// 0 items leaves every face empty but sized to full capacity, which the layout and click runs
// start from.
void FaceOf(plan::PlanProgram& P, int items) {
  P.Entities2D.ReDim(1, 4, 1, 5, 1, plan::kLayoutCapacity);
  P.EntityCount2D.ReDim(1, 4);
  // A count is the next free row, not the number of rows, so 1 means an empty face.
  for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
  P.ViewSettings(1, 2) = 1820;
  for (int n = 1; n <= items; ++n) {
    const int16_t x = static_cast<int16_t>(1000 + (n % 50) * 60), y = static_cast<int16_t>(1000 + (n / 50) * 60);
    int16_t v[5] = {x, y, static_cast<int16_t>(x + 50), static_cast<int16_t>(y + 30), 1};
    // Remainders 0 and 5 keep the plain line of kind 1, so about a third of the rows are such
    // lines. The other kinds reuse fields 3 and 4 for their own values instead of an end point.
    switch (n % 6) {
      case 1: v[4] = 2; break;
      case 2: v[2] = 20, v[3] = 0, v[4] = plan::kEntityFullCircle; break;
      case 3: v[2] = 0, v[3] = static_cast<int16_t>('A'), v[4] = plan::kEntityTextCharacter; break;
      case 4: v[2] = 25, v[3] = 123, v[4] = plan::kEntityDimensionFigure; break;
      default: break;
    }
    for (int f = 1; f <= 5; ++f) P.Entities2D(1, f, n) = v[f - 1];
  }
  P.EntityCount2D(1) = static_cast<int16_t>(items + 1);
}

void BM_LayoutRedrawFullFace(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, "/tmp/");
  ralvik_bench::OpenPlanCanvas(P);
  P.DrawingMode = plan::kModeLayoutPlan;
  P.PlanZoom = 2;
  // One row short of capacity, because the count is stored as items + 1 and must still be a valid
  // row.
  FaceOf(P, plan::kLayoutCapacity - 1);
  for (auto _ : state) {
    plan::LayoutRedraw(P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LayoutRedrawFullFace)->Unit(benchmark::kMillisecond);

void BM_LayoutFromFullSite(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  QTemporaryDir dir;
  plan::SetStartupValues(P, dir.path() + "/");
  QDir().mkpath(dir.path() + "/DATA");
  P.Folders(1) = dir.path() + "/DATA/";
  P.ProjectName = "BENCH";
  // A full site: 17 sides, 10 marks, 1100 building lines.
  P.LineList.ReDim(1, 5, 1, plan::kLineListRows);
  int r = 0;
  // Appends one row; r stays at the last row written, so 17 + 10 + 1100 rows leave r at 1127 and
  // LineCount at 1128.
  auto row = [&](int16_t a, int16_t b, int16_t c, int16_t d, int16_t kind) {
    ++r;
    P.LineList(1, r) = a, P.LineList(2, r) = b, P.LineList(3, r) = c, P.LineList(4, r) = d, P.LineList(5, r) = kind;
  };
  for (int v = 0; v < 17; ++v) row(static_cast<int16_t>(1000 + 100 * v), 1000, 0, 0, 1);
  for (int m = 0; m < 10; ++m) row(static_cast<int16_t>(2000 + 300 * m), 3450, static_cast<int16_t>(2000 + 300 * m), 2550, 2);
  for (int b = 0; b < 1100; ++b) row(static_cast<int16_t>(b), 0, static_cast<int16_t>(b + 50), 100, 5);
  P.LineCount = static_cast<int16_t>(r + 1);
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
  P.Entities2D(1, 1, 4) = 1820;
  common::Guard g = P.MakeGuard();
  // The site plan is written once before the loop, so the write is not part of the measured time.
  g.run([&] { plan::WriteSitePlanFile(P, g); });
  for (auto _ : state) {
    // Resets the counts so that each pass lays out onto empty faces; this reset is inside the
    // measured time.
    FaceOf(P, 0);
    plan::LayoutFromSite(P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LayoutFromFullSite)->Unit(benchmark::kMillisecond);

void BM_LayoutLineClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, "/tmp/");
  ralvik_bench::OpenPlanCanvas(P);
  P.DrawingMode = plan::kModeLayoutPlan;
  FaceOf(P, 0);
  P.CurrentTool = plan::kLayoutSolidLine;
  P.ToolPhase = common::kTwoPointLine;
  for (auto _ : state) {
    // Starts the face over before its rows run out, however many iterations the benchmark library
    // chooses.
    if (P.EntityCount2D(1) >= plan::kLayoutCapacity - 1) P.EntityCount2D(1) = 1;
    P.ClickX(1) = 100;
    P.ClickY(1) = 100;
    P.CursorX = 300;
    P.CursorY = 200;
    plan::LayoutCommand(P);
  }
}
BENCHMARK(BM_LayoutLineClick)->Unit(benchmark::kMillisecond);

}  // namespace
