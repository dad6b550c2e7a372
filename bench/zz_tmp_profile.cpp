/*
 * Times the exterior view's hidden-line tool on a row of houses built from the sample project.
 * Loading, model building and the first view run before the loop, so they stay untimed. The second
 * argument sets the global broad-phase switch for the loop.
 */
#include <benchmark/benchmark.h>
#include <QFile>
#include "bench/house_row.h"
#include "common/canvas/box_bins.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"
namespace {
void BM_TmpExteriorTool2Only(benchmark::State& state) {
  const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  auto* main = new plan::MDIHForm(P);
  P.MDIHForm.Adopt(main);
  main->Form_Load();
  main->resize(1024, 768);
  P.Folders(1) = data;
  P.ProjectName = "SAMPLE";
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  P.ModuleMm = P.BuildingSettings(10);
  plan::ExteriorModelBuild(P);
  const int n = int(state.range(0));
  // A refused row is tried once more with the extra arguments 2000 and true.
  if (!house_row::BuildRow(P, n)) house_row::BuildRow(P, n, 2000, true);
  P.DrawingMode = plan::kModeExteriorPerspective;
  plan::ShowPerspectiveCanvas(P);
  P.FormPSZ().OnPrompt = [] {};
  plan::ShowPalette(P, P.FormGnew());
  P.CurrentTool = plan::kExteriorFirstView;
  plan::ExteriorPerspectiveView(P);
  common::gHiddenLineBroadPhase = state.range(1) != 0;
  for (auto _ : state) {
    ui.Answer(platform::MsgResult::Yes);
    P.CurrentTool = plan::kExteriorHiddenLines;
    plan::ExteriorPerspectiveView(P);
  }
  // The switch outlives this function, so a run with 0 would leave it off for later benchmarks.
  common::gHiddenLineBroadPhase = true;
  state.counters["rows"] = P.LineCount - 1;
  P.QuitConfirmed = 1;
}
// Four runs: 1 or 8 for the row, each with the broad phase off and on.
BENCHMARK(BM_TmpExteriorTool2Only)->ArgsProduct({{1, 8}, {0, 1}})->Unit(benchmark::kMillisecond);
}
