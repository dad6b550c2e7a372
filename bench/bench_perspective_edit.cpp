// The perspective editor on the real canvas in a 1024 x 768 main window: the redraw of a full
// picture (4999 rows: lines, fixed lines, point rows and deleted rows mixed, spread over the
// whole view) and one line-tool click on a picture of 4998 rows.
// Goals: the redraw under 16 ms, the click under 2 ms.
#include <benchmark/benchmark.h>

#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// Rows 1 .. count: every seventh a fixed line, every eleventh a point row, every thirteenth
// deleted, the rest lines; lengths from a few units to the width of the view.
void FillPicture(plan::PlanProgram& P, int count) {
  P.LineList.ReDim(1, 5, 1, plan::kPictureRows);
  for (int r = 1; r <= count; ++r) {
    const int x = (r * 37) % 9000 - 2000, y = (r * 53) % 7000 - 1000;
    const int len = 20 + (r * 97) % 3000;
    const int16_t v[5] = {int16_t(x), int16_t(y), int16_t(x + len), int16_t(y + (r % 5) * len / 4),
                          int16_t(r % 13 == 0 ? 0 : r % 7 == 0 ? 2 : 1)};
    for (int f = 1; f <= 5; ++f) P.LineList(f, r) = v[f - 1];
    if (r % 11 == 0) P.LineList(4, r) = plan::kPointRowMark;
  }
  P.LineCount = int16_t(count + 1);
}

struct Editor {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  Editor() {
    auto* main = new plan::MDIHForm(P);
    P.MDIHForm.Adopt(main);
    main->Form_Load();
    main->resize(1024, 768);
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    P.DrawingMode = plan::kModePerspectiveEdit;
    P.DrawingCode = 4;
  }
  ~Editor() { P.QuitConfirmed = 1; }
};

void BM_PerspectiveEditRedrawFull(benchmark::State& state) {
  Editor e;
  FillPicture(e.P, 4999);
  for (auto _ : state) plan::PerspectiveEditRedraw(e.P);
}
BENCHMARK(BM_PerspectiveEditRedrawFull)->Unit(benchmark::kMillisecond);

void BM_PerspectiveLineToolClick(benchmark::State& state) {
  Editor e;
  FillPicture(e.P, 4998);
  plan::PerspectiveEditRedraw(e.P);
  e.P.CurrentTool = plan::kPerspSolidLine;
  e.P.ToolPhase = 1;
  e.P.ClickX(1) = 10;
  e.P.ClickY(1) = 20;
  e.P.CursorX = 300;
  e.P.CursorY = 400;
  for (auto _ : state) {
    plan::PerspectiveEditCommand(e.P);
    state.PauseTiming();
    e.P.LineCount = 4999;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PerspectiveLineToolClick)->Unit(benchmark::kMicrosecond);

}  // namespace
