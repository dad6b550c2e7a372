// One wall click of the plan input, from the mouse-down of the second point to the wall drawn
// on the canvas: the canvas erases its cursor and band, hands the click on, the command reads
// and orders the ends, runs the duplicate test over the floor and stores and draws the wall.
// The canvas is the double view of a 1024 x 768 main window. Argument: the elements already on
// the floor (the duplicate test reads them all). Goal: under 2 ms.
// Below it: delete one, placing a registered symbol and the floor mirror.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "bench/canvas_sweeps.h"
#include "bench/plan_canvas_setup.h"
#include "common/files/plan_tables.h"
#include "common/files/symbol_library_source.h"
#include "common/files/symbol_library_writer.h"
#include "common/vb/tool_state.h"
#include "plan/input/form_heim.h"
#include "plan/input/plan_input_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_PlanInputWallClick(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = plan::kModePlanInput;
  P.PitchIndex = 6;

  // The floor already holds walls (kind 1, vertical) elsewhere.
  const int existing = static_cast<int>(state.range(0));
  for (int i = 1; i <= existing; ++i) {
    P.PlanElements(1, 1, i) = static_cast<int16_t>(-9000 + i);
    P.PlanElements(2, 1, i) = -4000;
    P.PlanElements(3, 1, i) = static_cast<int16_t>(-9000 + i);
    P.PlanElements(4, 1, i) = -3000;
    P.PlanElements(5, 1, i) = 1;
  }
  const int16_t base = static_cast<int16_t>(existing + 1);
  P.PlanElementCount(1, 1) = base;

  P.CurrentTool = 3;  // "壁のみ"
  P.ToolPhase = common::kTwoPointLine;
  // Keep the floor near the size under test (and below the 3000 a floor takes): the walls
  // stack up to 200 beyond it.
  ralvik_bench::ClickLinesDown(state, P, f, P.PlanElementCount(1, 1), base);
  if (P.ClickStep != 0 || !ui.boxes().empty()) state.SkipWithError("the click was not stored");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_PlanInputWallClick)->Arg(0)->Arg(1000)->Arg(2790)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- delete, registered symbols and the floor mirror ----

namespace {

// A floor of `n` vertical walls one unit apart, from x = -900 canvas units on.
void FillWalls(plan::PlanProgram& P, int n) {
  for (int i = 1; i <= n; ++i) {
    P.PlanElements(1, 1, i) = static_cast<int16_t>(-9000 + 10 * i);
    P.PlanElements(2, 1, i) = -4000;
    P.PlanElements(3, 1, i) = static_cast<int16_t>(-9000 + 10 * i);
    P.PlanElements(4, 1, i) = -3000;
    P.PlanElements(5, 1, i) = 1;
  }
  P.PlanElementCount(1, 1) = static_cast<int16_t>(n + 1);
}

// One click of "削除（一点）" on one wall of a full floor: the scan tests every row, the wall
// is painted over and marked deleted. Goal: under 2 ms.
void BM_DeleteOneOnAFullFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = plan::kModePlanInput;
  FillWalls(P, 3000);
  const int target = 1500;
  P.CurrentTool = 40;
  P.ToolPhase = common::kSingleClick;
  P.CursorX = P.PlanElements(1, 1, target) / 10.0f;
  P.CursorY = -350;
  for (auto _ : state) {
    P.PlanElements(5, 1, target) = 1;
    plan::DrawInputCommand(P);
  }
  if (P.PlanElements(5, 1, target) != 0) state.SkipWithError("the wall was not deleted");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_DeleteOneOnAFullFloor)->Unit(benchmark::kMicrosecond);

// One click placing the sample symbol 8 "車庫" (walls, a shutter, four columns, and the
// columns at the timber walls' ends): the library read, the turn, the confirmation and the
// store and drawing of every element. Goal: under 2 ms.
void BM_PlaceGarageSymbol(benchmark::State& state) {
  QTemporaryDir dir;
  QFile source(QStringLiteral(RALVIK_SOURCE_DIR "/data/library/plan_symbols.txt"));
  std::vector<common::PlanSymbolDefinition> symbols;
  if (!source.open(QIODevice::ReadOnly) ||
      !common::ParsePlanSymbolSource(QString::fromUtf8(source.readAll()), "plan_symbols.txt",
                                     symbols)
           .isEmpty()) {
    state.SkipWithError("the sample symbols could not be read");
    return;
  }
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(P, [&] { plan::SetStartupValues(P, dir.path() + "/"); });
  common::WriteLibraryFile(P.ProgramFolder + common::kPlanSymbolLibraryFile,
                           common::PlanSymbolLibraryRecords(symbols));
  P.DrawingMode = plan::kModePlanInput;
  P.BuildingSettings(7) = 1;
  plan::FormHeim& palette = P.FormHeim();
  palette.Label6->setText(QStringLiteral("08車庫"));
  palette.Label7->setText(QStringLiteral("90"));
  P.CurrentTool = 50;
  plan::DrawInputCommand(P);
  P.CurrentTool = 39;
  P.ToolPhase = common::kSymbolPlacement;
  P.CursorX = 400;
  P.CursorY = 400;
  for (auto _ : state) {
    P.PlanElementCount(1, 1) = 1;
    P.PlanLineCount(1, 1) = 1;
    ui.Answer(platform::MsgResult::Yes);
    plan::DrawInputCommand(P);
  }
  if (P.PlanElementCount(1, 1) != 15) state.SkipWithError("the garage was not placed");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_PlaceGarageSymbol)->Unit(benchmark::kMicrosecond);

// "Ｘ軸（左右）反転" of a full floor, without the redraw that follows it: 4500 lines (lines,
// texts, figures, arcs), 1000 rooms and 3000 elements (walls, doors, sliding doors with handed
// patterns, columns). Goal: under 2 ms.
void BM_MirrorFullFloorX(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  const int16_t lineKinds[5] = {1, 9, 10, 3005, 14};
  for (int i = 1; i <= 4500; ++i) {
    const int16_t fields[8] = {static_cast<int16_t>(i), 100, static_cast<int16_t>(i + 500),
                               2000, lineKinds[i % 5], 1, 2, 0};
    for (int f = 1; f <= 8; ++f) P.PlanLines(f, 1, i) = fields[f - 1];
  }
  P.PlanLineCount(1, 1) = 4501;
  for (int i = 1; i <= 1000; ++i) {
    const int16_t fields[8] = {static_cast<int16_t>(i), 100, static_cast<int16_t>(i + 900),
                               900, static_cast<int16_t>(1 + i % 20), 0, 0, 0};
    for (int f = 1; f <= 8; ++f) P.PlanRooms(f, 1, i) = fields[f - 1];
  }
  P.PlanRoomCount(1) = 1001;
  const int16_t kinds[5] = {1, 2, 3, 4, 5};
  const int16_t codes[5] = {0, 2105, 0, 1000, 10000};
  for (int i = 1; i <= 3000; ++i) {
    const int16_t fields[9] = {static_cast<int16_t>(i), 100, static_cast<int16_t>(i + 480),
                               100, kinds[i % 5], codes[i % 5], 0, 0, 0};
    for (int f = 1; f <= 9; ++f) P.PlanElements(f, 1, i) = fields[f - 1];
  }
  P.PlanElementCount(1, 1) = 3001;
  P.CurrentTool = 44;
  for (auto _ : state) plan::DrawInputCommand(P);
  if (!ui.boxes().empty()) state.SkipWithError("the mirror reported an error");
}
BENCHMARK(BM_MirrorFullFloorX)->Unit(benchmark::kMicrosecond);

}  // namespace
