// The elevation and development-view editor on the plan canvas in the double view (zoom 2,
// glyphs printed) of a 1024 x 768 main window.
// Goals: the redraw of a full face (1499 mixed items) under 16 ms; one line's two clicks (with
// the pointer moves before them) to the stored and drawn item under 2 ms.
#include <benchmark/benchmark.h>

#include "bench/elevation_face_setup.h"
#include "bench/plan_canvas_setup.h"
#include "common/vb/tool_state.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

using ralvik_bench::FullFace;
using ralvik_bench::OpenFaces;

void BM_ElevationRedrawFullFace(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(P);
  OpenFaces(P);
  FullFace(P);
  P.PlanZoom = 2;
  for (auto _ : state) {
    plan::ElevationRedraw(P);
    benchmark::ClobberMemory();
  }
  delete P.MDIHForm.get();
}
BENCHMARK(BM_ElevationRedrawFullFace)->Unit(benchmark::kMillisecond);

void BM_ElevationLineClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(P);
  OpenFaces(P);
  P.CurrentTool = 0;
  P.ToolPhase = common::kTwoPointLine;
  float x = -900;
  for (auto _ : state) {
    f.Picture3_MouseMove(0, 0, x, 100);
    f.Picture3_MouseDown(1, 0, x, 100);
    f.Picture3_MouseMove(0, 0, x + 96, 148);
    f.Picture3_MouseDown(1, 0, x + 96, 148);
    x += 13;
    if (x > 1400) x = -900;
    if (P.EntityCount2D(1) >= 1500) P.EntityCount2D(1) = 1;
  }
  if (P.EntityCount2D(1) == 1) state.SkipWithError("no line was stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_ElevationLineClick)->Unit(benchmark::kMicrosecond);

}  // namespace
