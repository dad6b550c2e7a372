// The bird's-eye view of the sample's first floor on the real canvas in a 1024 x 768 main
// window: the model built, then the first view (tool 0: projection and wire frame) and the
// hidden-line picture (tool 2) — a generated view, goal under 10 ms — and a re-projection
// after a slider (tool 1), goal under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>

#include "common/files/plan_file.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

struct View {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  bool loaded = false;
  View() {
    plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
    auto* main = new plan::MDIHForm(P);
    P.MDIHForm.Adopt(main);
    main->Form_Load();
    main->resize(1024, 768);
    P.DrawingMode = plan::kModeBirdsEye;
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    plan::ShowPalette(P, P.FormTnew());
    const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(data + "SAMPLE.M1")) return;
    P.Folders(1) = data;
    P.ProjectName = "SAMPLE";
    common::Guard g([](int32_t) { return int16_t{0}; });
    loaded = g.run([&] { common::ReadPlanFile(P, g); });
  }
  ~View() { P.QuitConfirmed = 1; }
};

void BM_BirdsEyeGeneratedView(benchmark::State& state) {
  View v;
  if (!v.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  for (auto _ : state) {
    plan::BirdsEyeModelBuild(v.P);
    v.P.CurrentTool = plan::kBirdsEyeFirstView;
    plan::BirdsEyeView(v.P);
    v.P.CurrentTool = plan::kBirdsEyeHiddenLines;
    plan::BirdsEyeView(v.P);
  }
  state.counters["rows"] = v.P.LineCount - 1;
}
BENCHMARK(BM_BirdsEyeGeneratedView)->Unit(benchmark::kMillisecond);

void BM_BirdsEyeReprojection(benchmark::State& state) {
  View v;
  if (!v.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  plan::BirdsEyeModelBuild(v.P);
  v.P.CurrentTool = plan::kBirdsEyeFirstView;
  plan::BirdsEyeView(v.P);
  for (auto _ : state) {
    v.P.CurrentTool = plan::kBirdsEyeReproject;
    plan::BirdsEyeView(v.P);
  }
}
BENCHMARK(BM_BirdsEyeReprojection)->Unit(benchmark::kMillisecond);

}  // namespace
