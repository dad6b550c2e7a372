// The delete at a point and the face cut of the elevation and development-view editor on a
// full face (1499 items; the cut on 1399, leaving room for its split pieces), each with the
// redraw of the face that ends it, on the plan canvas in the double view of a 1024 x 768 main
// window.
// Goal: each under 16 ms.
#include <benchmark/benchmark.h>

#include "bench/elevation_face_setup.h"
#include "bench/plan_canvas_setup.h"
#include "plan/sheet_editor/sheet_erase.h"
#include "plan/sheet_editor/sheet_face_cut.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// Runs `command` on a freshly filled full face each time; the refill (a copy of the table)
// is part of the figure and small beside the command.
template <typename Command>
void OnFullFace(benchmark::State& state, Command command) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(P);
  ralvik_bench::OpenFaces(P);
  ralvik_bench::FullFace(P);
  P.PlanZoom = 2;
  const common::VbArray<int16_t> full = P.Entities2D;
  for (auto _ : state) {
    P.Entities2D = full;
    P.EntityCount2D(1) = 1500;
    command(P);
    benchmark::ClobberMemory();
  }
  delete P.MDIHForm.get();
}

void BM_ElevationDeleteAtPointFullFace(benchmark::State& state) {
  // On the first end of a dotted line.
  OnFullFace(state, [](plan::PlanProgram& P) { plan::DeleteAtPoint(P, -1400, 2300); });
}
BENCHMARK(BM_ElevationDeleteAtPointFullFace)->Unit(benchmark::kMillisecond);

void BM_ElevationFaceCutFullFace(benchmark::State& state) {
  // An area over about a tenth of the items, removing what lies inside and cutting the lines
  // across its border; 1399 items, leaving room for the second pieces of the split lines.
  OnFullFace(state, [](plan::PlanProgram& P) {
    P.EntityCount2D(1) = 1400;
    plan::FaceCut(P, 100, 150, 6150, 4150);
  });
}
BENCHMARK(BM_ElevationFaceCutFullFace)->Unit(benchmark::kMillisecond);

}  // namespace
