// The room-area schedule that every opening of the fitting list computes: the sample's plan,
// and a full project of 5 floors of 3000 elements and 300 rooms each, where every room part
// looks at every element of its floor (cutting only those whose box reaches into the room's);
// and the whole load of the fitting list (list, ".S3",
// room-area schedule, grid filled) on such a project with 600 fittings a floor. Goal: under
// 16 ms each.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench/full_plan_rooms.h"
#include "common/files/plan_tables.h"
#include "plan/schedule/form_hirosu.h"
#include "plan/schedule/room_area_work.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/printer.h"
#include "platform/scripted_ui.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/plan_startup.h"

namespace {

void BM_RoomAreaScheduleSample(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) {
    state.SkipWithError("sample not built (target ralvik_sample_data)");
    return;
  }
  plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
  P.Folders(1) = folder;
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  size_t lines = 0;
  for (auto _ : state) {
    plan::RoomAreaRun run(P, ui);
    plan::ComputeRoomAreaSchedule(run);
    lines = run.Lines.size();
  }
  if (lines == 0) state.SkipWithError("the sample gave no lines");
}
BENCHMARK(BM_RoomAreaScheduleSample)->Unit(benchmark::kMicrosecond);

void BM_RoomAreaScheduleFullProject(benchmark::State& state) {
  platform::ScriptedUi ui;
  common::PlanTables T;
  full_plan::FillRoomRows(T, 6);
  for (auto _ : state) {
    plan::RoomAreaRun run(T, ui);
    plan::ComputeRoomAreaSchedule(run);
    benchmark::DoNotOptimize(run.Lines.size());
  }
}
BENCHMARK(BM_RoomAreaScheduleFullProject)->Unit(benchmark::kMillisecond);

// The fitting list's load as "設定リスト" runs it before the window shows: 3000 rows listed
// into the grid and ".S3", then the room-area schedule into ".S4".
void BM_FittingListLoadFullProject(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  QTemporaryDir dir;
  full_plan::FillRoomRows(P, 2);
  P.ModuleMm = 1820;
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = QStringLiteral("FULL");
  int rows = 0;
  for (auto _ : state) {
    plan::FormHirosu form(P);
    form.Form_Load();
    rows = form.MSFlexGrid1 ? form.FittingSizes.UBound(2) : 0;
  }
  if (rows != 3000) state.SkipWithError("the project did not list 3000 fittings");
}
BENCHMARK(BM_FittingListLoadFullProject)->Unit(benchmark::kMillisecond);

// "ﾌｧｲﾙ出力" and "印　　刷" of the same 3000 rows: the CSV pair written, the list printed to a
// PDF file (reported, no goal).
void BM_FittingListExportAndPrint(benchmark::State& state, bool print) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  QTemporaryDir dir;
  auto main = plan::OpenMainWindow(P, dir.path() + "/");
  full_plan::FillRoomRows(P, 2);
  P.ModuleMm = 1820;
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = QStringLiteral("FULL");
  plan::FormHirosu form(P);
  form.Form_Load();
  form.MakePrinter = [&]() -> std::unique_ptr<platform::Printer> {
    return std::make_unique<platform::QtPrinter>(QString(), dir.path() + "/list.pdf");
  };
  for (auto _ : state) {
    if (print) {
      ui.Answer(platform::MsgResult::Yes);
      form.Command2_Click();
    } else {
      ui.Save(dir.path() + "/FULLTG.csv");
      form.Command4_Click();
    }
  }
  if (!ui.boxes().empty() && !print) state.SkipWithError("the export reported a failure");
}
BENCHMARK_CAPTURE(BM_FittingListExportAndPrint, Export, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FittingListExportAndPrint, PrintToPdf, true)->Unit(benchmark::kMillisecond);

}  // namespace
