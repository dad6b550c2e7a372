// The exterior perspective view on the real canvas in a 1024 x 768 main window, on a two-storey
// gable house the size of the sample's (the model built in place here: 2 roof faces, 60 wall
// pieces a floor, 1200 model segments among them 400 tile lines): the first view (tool 0:
// roof planes, wall faces under the roof, projection and drawing) and a slider release
// (tool 1: projection and drawing). Goals: each under 10 ms.
#include <benchmark/benchmark.h>

#include <QSlider>

#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void Segment(plan::PlanProgram& P, int x1, int y1, int z1, int x2, int y2, int z2, int attr) {
  const int n = P.ViewSettings(1, 1);
  const int v[7] = {x1, y1, z1, x2, y2, z2, attr};
  for (int f = 0; f < 7; ++f) P.PlanLines(f + 1, 1, n) = int16_t(v[f]);
  P.ViewSettings(1, 1) = int16_t(n + 1);
}

// A house 8000 x 6000 tenths, two floors (top 650 and 3530 height values), a gable roof with
// its ridge along x.
void BuildHouse(plan::PlanProgram& P) {
  P.PlanElements.ReDim(1, 9, 1, 400, 1, 20);
  P.PlanElementCount.ReDim(1, 2, 1, 400);
  P.PlanLines.ReDim(1, 8, 1, 1, 1, 3850);
  P.PlanRooms.ReDim(1, 8, 1, 5, 1, 400);
  P.ViewSettings.ReDim(1, 1, 1, 15);
  P.ViewSettings(1, 1) = 1;
  const int16_t roofs[2][4][3] = {
      {{-200, -200, 1200}, {8200, -200, 1200}, {8200, 3000, 0}, {-200, 3000, 0}},
      {{-200, 3000, 0}, {8200, 3000, 0}, {8200, 6200, 1200}, {-200, 6200, 1200}}};
  for (int f = 1; f <= 2; ++f) {
    for (int v = 1; v <= 4; ++v)
      for (int k = 1; k <= 3; ++k) P.PlanElements(k, f, v) = roofs[f - 1][v - 1][k - 1];
    P.PlanElementCount(1, f) = 4;
    P.PlanElementCount(2, f) = int16_t(f);
  }
  P.ViewSettings(1, 2) = 3;
  P.ViewSettings(1, 5) = 3;
  P.ViewSettings(1, 3) = 4000;
  P.ViewSettings(1, 4) = 3000;
  P.ViewSettings(1, 6) = 8000;
  for (int floor = 1; floor <= 2; ++floor) {
    int k = 1;
    for (int i = 0; i < 15; ++i) {
      const int a = i * 8000 / 15, b = (i + 1) * 8000 / 15;
      const int c = i * 6000 / 15, d = (i + 1) * 6000 / 15;
      const int pieces[4][4] = {{a, 0, b, 0}, {8000, c, 8000, d}, {b, 6000, a, 6000}, {0, d, 0, c}};
      for (const auto& p : pieces) {
        for (int f = 0; f < 4; ++f) P.PlanRooms(f + 1, floor, k) = int16_t(p[f]);
        P.PlanRooms(5, floor, k) = i % 5 == 2 ? 6 : 1;
        ++k;
      }
    }
    P.PlanRoomCount(floor) = int16_t(k);
  }
  for (int i = 0; i < 400; ++i) {  // tile lines down both roofs
    const int x = i * 20;
    Segment(P, x, 3000, 0, x, i % 2 ? -200 : 6200, 1200, 15);
  }
  for (int i = 0; i < 400; ++i) {  // wall lines: storey lines and openings
    const int x = (i * 37) % 8000;
    Segment(P, x, 0, 3530 + (i % 7) * 100, x + 300, 0, 3530 + (i % 7) * 100, 1);
  }
  for (int i = 0; i < 396; ++i) {  // openings on the other walls
    const int y = (i * 29) % 6000;
    Segment(P, i % 2 ? 0 : 8000, y, 4000 + (i % 9) * 150, i % 2 ? 0 : 8000, y + 200,
            4000 + (i % 9) * 150, 1);
  }
  const int corners[4][2] = {{0, 0}, {8000, 0}, {8000, 6000}, {0, 6000}};
  for (const auto& c : corners) {
    Segment(P, c[0], c[1], 650, c[0], c[1], 3530, 1101);
    Segment(P, c[0], c[1], 3530, c[0], c[1], 6150, 101);
  }
  P.BuildingSettings(1) = 500;
  P.BuildingSettings(2) = 2800;
  P.BuildingSettings(3) = 5500;
  P.BuildingSettings(9) = 2;
  P.BuildingSettings(10) = 910;
  P.DrawingCode = 1;
}

struct ExteriorViewRun {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  ExteriorViewRun() {
    auto* main = new plan::MDIHForm(P);
    P.MDIHForm.Adopt(main);
    main->Form_Load();
    main->resize(1024, 768);
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    plan::ShowPalette(P, P.FormGnew());
    BuildHouse(P);
  }
  ~ExteriorViewRun() { P.QuitConfirmed = 1; }
};

void BM_ExteriorFirstView(benchmark::State& state) {
  ExteriorViewRun v;
  for (auto _ : state) {
    // A fresh model each time: the walls are appended again in the same slots.
    v.P.ViewSettings(1, 2) = 3;
    v.P.ExteriorView.WallFacesAdded = 0;
    v.P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(v.P);
  }
  state.counters["rows"] = v.P.LineCount - 1;
  state.counters["faces"] = v.P.ViewSettings(1, 2) - 1;
}
BENCHMARK(BM_ExteriorFirstView)->Unit(benchmark::kMillisecond);

void BM_ExteriorSliderRelease(benchmark::State& state) {
  ExteriorViewRun v;
  v.P.CurrentTool = plan::kExteriorFirstView;
  plan::ExteriorPerspectiveView(v.P);
  int angle = 1;
  for (auto _ : state) {
    v.P.FormGnew().Slider1[0]->setValue(angle);
    angle = angle % 360 + 7;
    v.P.FormGnew().Slider1_MouseUp(0, 1, 0, 0, 0);
  }
}
BENCHMARK(BM_ExteriorSliderRelease)->Unit(benchmark::kMillisecond);

}  // namespace
