// The registered line symbols of the sample library, "机" (symbol 4: a desk with its chair,
// a dozen parts):
//
// A click on it in the picker's list: the library read, the scale and the four turns, and the
// four previews drawn into their pictures. Goal: under 16 ms.
// One placing click in the symbol mode: the library read, the turn, the question and every
// part stored and drawn on the plan canvas. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "bench/plan_canvas_setup.h"
#include "common/files/symbol_library_source.h"
#include "common/vb/tool_state.h"
#include "plan/library/form_mu_ki.h"
#include "plan/rooms/form_kigo.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

// The sample line symbols written into the program folder; false when they cannot be read.
bool WriteSampleLineSymbols(plan::PlanProgram& P) {
  QFile source(QStringLiteral(RALVIK_SOURCE_DIR "/data/library/line_symbols.txt"));
  std::vector<common::LineSymbolDefinition> symbols;
  if (!source.open(QIODevice::ReadOnly) ||
      !common::ParseLineSymbolSource(QString::fromUtf8(source.readAll()), "line_symbols.txt",
                                     symbols)
           .isEmpty()) {
    return false;
  }
  common::WriteLibraryFile(P.ProgramFolder + common::kLineSymbolLibraryFile,
                           common::LineSymbolLibraryRecords(symbols));
  return true;
}

void BM_PickerPreviewsOfTheDesk(benchmark::State& state) {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, dir.path() + "/");
  if (!WriteSampleLineSymbols(P)) {
    state.SkipWithError("the sample symbols could not be read");
    return;
  }
  P.DrawingMode = plan::kModeSymbols;
  plan::FormMuKi f(P);
  f.Form_Load();
  for (auto _ : state) f.List1_Click(3);
  if (f.Text1->text().left(3) != QStringLiteral("04机")) state.SkipWithError("no desk listed");
}
BENCHMARK(BM_PickerPreviewsOfTheDesk)->Unit(benchmark::kMicrosecond);

void BM_PlaceTheDesk(benchmark::State& state) {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(P, [&] { plan::SetStartupValues(P, dir.path() + "/"); });
  if (!WriteSampleLineSymbols(P)) {
    state.SkipWithError("the sample symbols could not be read");
    return;
  }
  P.DrawingMode = plan::kModeSymbols;
  plan::FormKigo& palette = P.FormKigo();
  palette.Label3->setText(QStringLiteral("04机"));
  palette.Label4->setText(QStringLiteral("90"));
  P.ToolPhase = common::kSymbolPlacement;
  P.CurrentTool = plan::kPrepareLineSymbol;
  plan::SymbolCommand(P);
  P.CurrentTool = plan::kPlaceLineSymbol;
  P.CursorX = 400;
  P.CursorY = 400;
  for (auto _ : state) {
    P.PlanLineCount(1, 1) = 1;
    ui.Answer(platform::MsgResult::Yes);
    plan::SymbolCommand(P);
  }
  if (P.PlanLines(8, 1, 1) != 4) state.SkipWithError("the desk was not placed");
  delete P.MDIHForm.get();
}
BENCHMARK(BM_PlaceTheDesk)->Unit(benchmark::kMicrosecond);

}  // namespace
