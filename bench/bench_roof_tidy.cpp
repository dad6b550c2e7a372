// The roof plan's tidy-up at its largest. A face click on a plan that already holds 286 roof
// lines (71 hipped faces over rooms on two floors): the face generated with its tile lines, then
// every one of the 290 lines decided again, each searching the whole table for its
// neighbours and probing the rooms beside it. And a face delete on full tables (500 roof lines,
// 1499 tile lines): the face painted over, the faces after it renumbered and both tables
// closed up. The canvas is the double view of a 1024 x 768 main window. Goal: under 2 ms each.
#include <benchmark/benchmark.h>

#include "bench/plan_canvas_setup.h"
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "plan/roof/roof_mode.h"
#include "plan/roof/roof_values.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/scripted_ui.h"

namespace {

constexpr float kTidyOutline[][2] = {{100, 148}, {196, 148}, {172, 124}, {124, 124}, {100, 148}};

struct RoofBench {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  plan::FormSakuz* canvas = nullptr;
  plan::RoofSettings settings;

  RoofBench() {
    canvas = &ralvik_bench::OpenPlanCanvas(
        P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
    P.DrawingMode = plan::kModeRoof;
    P.BuildingSettings(9) = 2;
    // Rooms on both floors under the roofs.
    for (int floor = 1; floor <= 2; ++floor)
      for (int r = 0; r < 20; ++r) {
        const int i = P.PlanRoomCount(floor);
        const int16_t x = static_cast<int16_t>(-9000 + r * 960);
        const int16_t fields[5] = {x, -9000, static_cast<int16_t>(x + 960), -8040, 3};
        for (int f = 1; f <= 5; ++f) P.PlanRooms(f, floor, i) = fields[f - 1];
        P.PlanRoomCount(floor) = static_cast<int16_t>(i + 1);
      }
    settings = {QStringLiteral("2800"),
                QStringLiteral("455"),
                QStringLiteral("4.0"),
                QStringLiteral("2800"),
                0,
                0};
  }
  ~RoofBench() { delete P.MDIHForm.get(); }

  // One trapezoid face (4 lines, 7 tile lines) with its outline shifted by dx units.
  void Face(float dx, float dy) {
    P.CurrentTool = plan::kRoofEavesReference;
    P.ToolPhase = common::kKeptChain;
    P.ClickStep = 5;
    for (int i = 1; i <= 5; ++i) {
      P.ClickX(i) = kTidyOutline[i - 1][0] + dx;
      P.ClickY(i) = kTidyOutline[i - 1][1] + dy;
    }
    P.CursorX = 150 + dx;
    P.CursorY = 148 + dy;
    plan::RoofCommand(P, canvas->Surface(), settings);
  }
};

void BM_RoofFaceClickWithReclassification(benchmark::State& state) {
  RoofBench b;
  for (int k = 0; k < 71; ++k) b.Face(-900 + 24 * (k % 10) * 5, -900 + 60 * (k / 10));
  const int16_t lines = b.P.RoofCounts(1, 1, 1), tiles = b.P.RoofCounts(1, 1, 2),
                faces = b.P.RoofCounts(1, 1, 3);
  for (auto _ : state) {
    b.P.RoofCounts(1, 1, 1) = lines;
    b.P.RoofCounts(1, 1, 2) = tiles;
    b.P.RoofCounts(1, 1, 3) = faces;
    b.Face(0, 0);
  }
  if (lines != 285 || b.P.RoofCounts(1, 1, 1) != 289 || !b.ui.boxes().empty())
    state.SkipWithError("the plan is not the one measured");
}
BENCHMARK(BM_RoofFaceClickWithReclassification)->Unit(benchmark::kMicrosecond);

void BM_RoofFaceDeleteOnFullTables(benchmark::State& state) {
  RoofBench b;
  // 125 faces of 4 lines fill the roof lines; the tile lines are filled up to 1499 with
  // pieces spread over the faces.
  for (int i = 1; i <= 500; ++i) {
    const int16_t face = static_cast<int16_t>((i - 1) / 4 + 1);
    const int16_t fields[9] = {static_cast<int16_t>(i * 10),         0,    4000,
                               static_cast<int16_t>(i * 10 + 5),     100,  4100,
                               static_cast<int16_t>(100 * face + 1), 4551, 3300};
    for (int f = 1; f <= 9; ++f) b.P.RoofLines(1, f, i) = fields[f - 1];
  }
  for (int i = 1; i <= 1499; ++i) {
    const int16_t fields[9] = {static_cast<int16_t>(i * 3),
                               200,
                               4000,
                               static_cast<int16_t>(i * 3),
                               300,
                               4100,
                               static_cast<int16_t>((i - 1) % 125 + 1),
                               1,
                               3300};
    for (int f = 1; f <= 9; ++f) b.P.RoofTileLines(1, f, i) = fields[f - 1];
  }
  common::VbArray<int16_t> lines = b.P.RoofLines, tiles = b.P.RoofTileLines;
  b.P.CurrentTool = plan::kRoofDeleteTool;
  b.P.ToolPhase = common::kSingleClick;
  // A click on a roof line of face 2: faces 3..125 move down.
  b.P.CursorX = 5.0f;
  b.P.CursorY = 0.5f;
  for (auto _ : state) {
    state.PauseTiming();
    b.P.RoofLines = lines;
    b.P.RoofTileLines = tiles;
    b.P.RoofCounts(1, 1, 1) = 501;
    b.P.RoofCounts(1, 1, 2) = 1500;
    b.P.RoofCounts(1, 1, 3) = 126;
    state.ResumeTiming();
    plan::RoofCommand(b.P, b.canvas->Surface(), b.settings);
  }
  if (b.P.RoofCounts(1, 1, 1) != 497 || b.P.RoofCounts(1, 1, 3) != 125)
    state.SkipWithError("the face was not deleted");
}
BENCHMARK(BM_RoofFaceDeleteOnFullTables)->Unit(benchmark::kMicrosecond);

}  // namespace
