// The sample house's exterior perspective with the hidden lines removed, on the real canvas in
// a 1024 x 768 main window: from the model tables (the model built once, outside the timing)
// through the first view (tool 0), the hidden-line removal answered Yes (tool 2) and the
// picture handed over into LineList. Goal: under 10 ms.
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

// The model tables as the build leaves them, put back before every round.
struct ModelTables {
  common::VbArray<int16_t> elements, elementCount, lines, rooms, roomCount, settings;
  void Take(const plan::PlanProgram& P) {
    elements = P.PlanElements, elementCount = P.PlanElementCount, lines = P.PlanLines;
    rooms = P.PlanRooms, roomCount = P.PlanRoomCount, settings = P.ViewSettings;
  }
  void Restore(plan::PlanProgram& P) const {
    P.PlanElements = elements, P.PlanElementCount = elementCount, P.PlanLines = lines;
    P.PlanRooms = rooms, P.PlanRoomCount = roomCount, P.ViewSettings = settings;
    P.DrawingCode = 1;
    P.ExteriorView.WallFacesAdded = 0;
  }
};

// The sample read into a program with its main window (1024 x 768) and its exterior model
// built; false (the bench skipped) when the sample project is not built.
bool OpenSample(benchmark::State& state, plan::PlanProgram& P) {
  const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(data + "SAMPLE.M1")) {
    state.SkipWithError("sample project not built");
    return false;
  }
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  auto* main = new plan::MDIHForm(P);
  P.MDIHForm.Adopt(main);
  main->Form_Load();
  main->resize(1024, 768);
  P.Folders(1) = data;
  P.ProjectName = "SAMPLE";
  P.DrawingCode = 0;
  if (!plan::DrawingLoad(P)) state.SkipWithError("load failed");
  P.ModuleMm = P.BuildingSettings(10);
  plan::ExteriorModelBuild(P);
  return true;
}

// The exterior perspective's canvas and palette shown.
void ShowExteriorView(plan::PlanProgram& P) {
  P.DrawingMode = plan::kModeExteriorPerspective;
  plan::ShowPerspectiveCanvas(P);
  P.FormPSZ().OnPrompt = [] {};
  plan::ShowPalette(P, P.FormGnew());
}

void BM_ExteriorHiddenLinesOfTheSample(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  if (!OpenSample(state, P)) return;
  if (P.DrawingCode != 1) state.SkipWithError("build failed");
  ShowExteriorView(P);
  ModelTables model;
  model.Take(P);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    model.Restore(P);
    ui.Answer(platform::MsgResult::Yes);
    state.ResumeTiming();
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
    P.CurrentTool = plan::kExteriorHiddenLines;
    plan::ExteriorPerspectiveView(P);
    plan::BuildLinePictureFromView(P, P.ExteriorView);
    rows = P.LineCount - 1;
  }
  state.counters["rows"] = rows;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
  P.QuitConfirmed = 1;
}
BENCHMARK(BM_ExteriorHiddenLinesOfTheSample)->Unit(benchmark::kMillisecond);

// The hidden-line tool alone (projection and pass, the first view done outside the timing) on
// a row of N sample houses (four across, then further lines behind); the second argument 0
// tests every segment against every face, 1 goes through the broad phase (the same picture).
void BM_ExteriorHiddenLinesRow(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  if (!OpenSample(state, P)) return;
  // Rows the program's tables hold are built in them; longer ones in tables raised for them.
  const int n = int(state.range(0));
  if (!house_row::BuildRow(P, n) && !house_row::BuildRow(P, n, 2000, true)) {
    state.SkipWithError("row does not fit 16-bit coordinates");
    P.QuitConfirmed = 1;
    return;
  }
  ShowExteriorView(P);
  ModelTables model;
  model.Take(P);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    model.Restore(P);
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
    common::gHiddenLineBroadPhase = state.range(1) != 0;
    ui.Answer(platform::MsgResult::Yes);
    state.ResumeTiming();
    P.CurrentTool = plan::kExteriorHiddenLines;
    plan::ExteriorPerspectiveView(P);
    rows = P.LineCount - 1;
  }
  state.counters["rows"] = rows;
  state.counters["faces"] = P.ViewSettings(1, 2) - 1;
  P.QuitConfirmed = 1;
}
BENCHMARK(BM_ExteriorHiddenLinesRow)
    ->ArgsProduct({{1, 2, 4, 8, 16}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
