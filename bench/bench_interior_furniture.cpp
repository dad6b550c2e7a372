// The interior perspective's furniture on the sample house, in a 1024 x 768 main window with the
// plan canvas and the palette: a box by its second click (tool 4) and the bed ("ベッド", symbol
// 1) placed at 90 degrees with its library read (tool 5), each goal 2 ms; then the living room
// furnished with both, the viewpoint tool from its second click to the drawn wire frame (tool
// 3), goal 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "common/files/plan_file.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

struct FurnishedRoom {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  bool loaded = false;
  FurnishedRoom() {
    plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
    auto* main = new plan::MDIHForm(P);
    P.MDIHForm.Adopt(main);
    main->Form_Load();
    main->resize(1024, 768);
    P.DrawingMode = plan::kModeInteriorPerspective;
    plan::ShowPlanCanvas(P);
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    plan::ShowPalette(P, P.FormTnew());
    const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(data + "SAMPLE.M1")) return;
    P.Folders(1) = data;
    P.ProjectName = "SAMPLE";
    common::Guard g([](int32_t) { return int16_t{0}; });
    loaded = g.run([&] { common::ReadPlanFile(P, g); });
    P.ModuleMm = P.BuildingSettings(10);
    P.CurrentFloor = 1;
    P.CanvasIsPlan = 1;
    P.FormTnew().Text1->setText(QStringLiteral("700"));
    P.FormTnew().Text2->setText(QStringLiteral("0"));
    P.FormTnew().Label3->setText(QStringLiteral("01ベッド"));
    P.FormTnew().Label5->setText(QStringLiteral("90"));
  }
  ~FurnishedRoom() { P.QuitConfirmed = 1; }

  void Run(int16_t tool) {
    P.CurrentTool = tool;
    plan::InteriorPerspectiveView(P);
  }
  void Box() {
    P.ClickX(1) = 50, P.ClickY(1) = 60, P.CursorX = 10, P.CursorY = 20;
    Run(plan::interior::kFurnitureBox);
  }
  void Bed() {
    Run(plan::interior::kPrepareFurniture);
    P.CursorX = 180, P.CursorY = 80;
    ui.Answer(platform::MsgResult::Yes);
    Run(plan::interior::kPlaceFurniture);
  }
};

void BM_InteriorFurnitureBox(benchmark::State& state) {
  FurnishedRoom r;
  if (!r.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  const int16_t lines = r.P.PlanLineCount(1, 1);
  for (auto _ : state) {
    r.P.PlanLineCount(1, 1) = lines;
    r.Box();
  }
}
BENCHMARK(BM_InteriorFurnitureBox)->Unit(benchmark::kMillisecond);

void BM_InteriorFurnitureBedPlaced(benchmark::State& state) {
  FurnishedRoom r;
  if (!r.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  const int16_t lines = r.P.PlanLineCount(1, 1);
  r.Run(plan::interior::kPrepareFurniture);
  r.P.CursorX = 180, r.P.CursorY = 80;
  for (auto _ : state) {
    r.P.PlanLineCount(1, 1) = lines;
    r.ui.Answer(platform::MsgResult::Yes);
    r.Run(plan::interior::kPlaceFurniture);
  }
  state.counters["parts"] = r.P.PlanLineCount(1, 1) - lines;
}
BENCHMARK(BM_InteriorFurnitureBedPlaced)->Unit(benchmark::kMillisecond);

void BM_InteriorFurnishedLivingRoomView(benchmark::State& state) {
  FurnishedRoom r;
  if (!r.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  r.Box();
  r.Bed();
  r.P.InteriorView.ViewParams.ReDim(1, 1, 1, 16);
  r.P.InteriorView.ViewSettings.ReDim(1, 1, 1, 2);
  r.Run(plan::interior::kReset);
  for (auto _ : state) {
    r.P.ClickX(1) = 96, r.P.ClickY(1) = 180, r.P.CursorX = 96, r.P.CursorY = 20;
    r.Run(plan::interior::kViewpoint);
  }
  state.counters["segments"] = r.P.InteriorView.ViewSettings(1, 1) - 1;
  state.counters["faces"] = r.P.InteriorView.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_InteriorFurnishedLivingRoomView)->Unit(benchmark::kMillisecond);

}  // namespace
