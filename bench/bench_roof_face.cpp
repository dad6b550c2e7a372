// One roof face from its reference click, on the plan canvas: the mouse-down of the click on
// the eaves line of a closed 12-corner outline, through the canvas and the click dispatch to
// the roof command, which reads the palette, conditions the outline, picks the eaves,
// classifies the edges, stores and draws 12 roof lines, cuts and draws the face's tile lines
// and decides the kinds of the 12 lines again. The canvas is the double view of a 1024 x 768
// main window. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include "bench/plan_canvas_setup.h"
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "plan/roof/form_yane.h"
#include "plan/roof/roof_values.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// A face 300 x 200 units with two notches on its top side, eaves along the bottom.
constexpr float kOutline[][2] = {{100, 300}, {400, 300}, {400, 100}, {350, 100}, {350, 150},
                                 {300, 150}, {300, 100}, {250, 100}, {250, 150}, {200, 150},
                                 {200, 100}, {100, 100}, {100, 300}};
constexpr int kClicks = sizeof(kOutline) / sizeof(kOutline[0]);

void BM_RoofFaceReferenceClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
  P.DrawingMode = plan::kModeRoof;
  P.FormYane();  // the palette the command reads, open as in the mode
  P.CurrentTool = plan::kRoofEavesReference;
  for (int i = 1; i <= kClicks; ++i) {
    P.ClickX(i) = kOutline[i - 1][0];
    P.ClickY(i) = kOutline[i - 1][1];
  }
  int16_t tiles = 0;
  for (auto _ : state) {
    for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
    P.ToolPhase = common::kKeptChain;
    P.ClickStep = kClicks;
    P.CursorX = 250;
    P.CursorY = 300;
    f.Picture3_MouseDown(1, 0, P.CursorX, P.CursorY);
    tiles = P.RoofCounts(1, 1, 2);
  }
  if (P.RoofCounts(1, 1, 1) != 13 || tiles < 20 || !ui.boxes().empty())
    state.SkipWithError("the face was not stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_RoofFaceReferenceClick)->Unit(benchmark::kMicrosecond);

}  // namespace
