// The interior perspective's wire view on the real canvas in a 1024 x 768 main window: a slider
// release (tool 1: the sliders read, the picture plane placed, 1500 model segments projected
// and drawn) on a hand-made room model the size the model may reach. Goal: under 10 ms.
#include <benchmark/benchmark.h>

#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// A room 2880 deep and 1920 wide ahead of the eye at (960, 0): 1500 segments over its walls,
// floor and ceiling, all in front of the eye.
void BuildRoomModel(plan::InteriorViewWork& W) {
  using namespace plan::interior;
  W.Entities2D.ReDim(1, 1, 1, 7, 1, kRoomSegments);
  for (int n = 1; n <= kRoomSegments; ++n) {
    const int k = n - 1;
    const int16_t y = int16_t(200 + (k * 37) % 2680);
    const int16_t x = int16_t((k * 53) % 1920);
    const int16_t z = int16_t(3800 + (k * 29) % 2350);
    const int16_t v[7] = {x, y, z, int16_t((x + 400) % 1920), int16_t(y + 150), int16_t(6150 - (z - 3800)), 1};
    for (int f = 0; f < 7; ++f) W.Entities2D(1, f + 1, n) = v[f];
  }
  W.ModelSegmentCount = kRoomSegments + 1;
  W.ViewSettings(1, 1) = W.ModelSegmentCount;
  W.ViewParams(1, kEyeX) = 960;
  W.ViewParams(1, kEyeY) = 0;
  W.ViewParams(1, kLeftRefX) = 0;
  W.ViewParams(1, kLeftRefY) = 2880;
  W.ViewParams(1, kRightRefX) = 1920;
  W.ViewParams(1, kRightRefY) = 2880;
}

void BM_InteriorSliderRelease(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  auto* main = new plan::MDIHForm(P);
  P.MDIHForm.Adopt(main);
  main->Form_Load();
  main->resize(1024, 768);
  P.DrawingMode = plan::kModeInteriorPerspective;
  plan::ShowPerspectiveCanvas(P);
  P.FormPSZ().OnPrompt = [] {};
  P.CanvasIsPlan = 0;
  BuildRoomModel(P.InteriorView);
  int slider = 1;
  for (auto _ : state) {
    P.InteriorView.Sliders[0] = int16_t(slider);
    slider = slider % 100 + 7;
    P.CurrentTool = plan::interior::kRedraw;
    plan::InteriorPerspectiveView(P);
  }
  state.counters["segments"] = P.InteriorView.ViewSettings(1, 1) - 1;
  // A view that ends in an error box is not a fast view: say so beside the time.
  state.counters["error_boxes"] = double(ui.boxes().size());
  P.QuitConfirmed = 1;
}
BENCHMARK(BM_InteriorSliderRelease)->Unit(benchmark::kMillisecond);

}  // namespace
