// The interior perspective's viewpoint tool on the sample house: from the second click through
// the room found on the plan, the model built and the wire view drawn (tool 3), on the real
// canvas in a 1024 x 768 main window. With the eye in the ground floor's living room (its sliding
// doors), toward the lower room's window, toward the swing door, and outside every room, where the
// flood covers the whole plan canvas. Goals: under 10 ms for the rooms, under 50 ms outside.
// Then the hidden-line run (tool 2) on the living room's model, from the
// model tables through the wire view to the drawn visible picture: under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>

#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

void Viewpoint(benchmark::State& state, float eyeX, float eyeY, float targetX, float targetY,
               bool hiddenLines = false) {
  const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(data + "SAMPLE.M1")) {
    state.SkipWithError("sample project not built");
    return;
  }
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
  P.Folders(1) = data;
  P.ProjectName = "SAMPLE";
  P.DrawingCode = 0;
  if (!plan::DrawingLoad(P)) state.SkipWithError("load failed");
  P.ModuleMm = P.BuildingSettings(10);
  auto* main = new plan::MDIHForm(P);
  P.MDIHForm.Adopt(main);
  main->Form_Load();
  main->resize(1024, 768);
  P.DrawingMode = plan::kModeInteriorPerspective;
  plan::ShowPerspectiveCanvas(P);
  P.FormPSZ().OnPrompt = [] {};
  P.CanvasIsPlan = 0;
  const auto pick = [&] {
    P.ClickX(1) = eyeX, P.ClickY(1) = eyeY;
    P.CursorX = targetX, P.CursorY = targetY;
    P.CurrentTool = plan::interior::kViewpoint;
    plan::InteriorPerspectiveView(P);
  };
  if (hiddenLines) pick();
  for (auto _ : state) {
    if (!hiddenLines) {
      pick();
      continue;
    }
    P.CurrentTool = plan::interior::kHiddenLines;
    plan::InteriorPerspectiveView(P);
  }
  state.counters["segments"] = P.InteriorView.ViewSettings(1, 1) - 1;
  state.counters["faces"] = P.InteriorView.ViewSettings(1, 2) - 1;
  P.QuitConfirmed = 1;
}

void BM_InteriorViewpointInTheLivingRoom(benchmark::State& state) {
  Viewpoint(state, 96, 40, 96, 150);
}
BENCHMARK(BM_InteriorViewpointInTheLivingRoom)->Unit(benchmark::kMillisecond);

// The ground floor's other openings: the lower room's window, and the swing door with the
// single sliding door on the side wall. Goal: under 10 ms each.
void BM_InteriorViewpointTowardTheWindow(benchmark::State& state) {
  Viewpoint(state, 60, 240, 0, 240);
}
BENCHMARK(BM_InteriorViewpointTowardTheWindow)->Unit(benchmark::kMillisecond);

void BM_InteriorViewpointTowardTheDoor(benchmark::State& state) {
  Viewpoint(state, 240, 200, 240, 288);
}
BENCHMARK(BM_InteriorViewpointTowardTheDoor)->Unit(benchmark::kMillisecond);

void BM_InteriorViewpointOutsideEveryRoom(benchmark::State& state) {
  Viewpoint(state, 192, -300, 192, 100);
}
BENCHMARK(BM_InteriorViewpointOutsideEveryRoom)->Unit(benchmark::kMillisecond);

void BM_InteriorHiddenLinesInTheLivingRoom(benchmark::State& state) {
  Viewpoint(state, 96, 40, 96, 150, true);
}
BENCHMARK(BM_InteriorHiddenLinesInTheLivingRoom)->Unit(benchmark::kMillisecond);

}  // namespace
