// The room-area schedule that every opening of the fitting list computes: the sample's plan,
// and a full project of 5 floors of 3000 elements and 300 rooms each, where every room part
// examines every element of its floor; and the whole load of the fitting list (list, ".S3",
// room-area schedule, grid filled) on such a project with 600 fittings a floor. Goal: under
// 16 ms each.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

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

// 5 floors of 300 rooms of one module in rows of 20, each with the walls along its four sides
// and `fittingsPerRoom` fittings in the walls; 3000 elements a floor in all.
void FillFullProject(common::PlanTables& T, int fittingsPerRoom) {
  common::ShapePlanTables(T);
  common::ResetPlanCounts(T);
  common::SetDefaultBuildingSettings(T);
  T.BuildingSettings(9) = 5;
  for (int f = 1; f <= 5; ++f) {
    int e = 1;
    for (int r = 1; r <= 300; ++r) {
      const int x = ((r - 1) % 20) * 960 - 9600, y = ((r - 1) / 20) * 960 - 7200;
      const int16_t room[5] = {int16_t(x), int16_t(y), int16_t(x + 960), int16_t(y + 960), int16_t(1 + r % 17)};
      for (int k = 1; k <= 5; ++k) T.PlanRooms(k, f, r) = room[k - 1];
      for (int side = 0; side < 10 && e <= 3000; ++side, ++e) {
        const int s = side % 4;
        const int16_t xy[4] = {int16_t(s == 1 ? x + 960 : x), int16_t(s == 2 ? y + 960 : y),
                               int16_t(s == 3 ? x : x + 960), int16_t(s == 0 ? y : y + 960)};
        const bool fitting = side >= 4 && side < 4 + fittingsPerRoom;
        for (int k = 1; k <= 4; ++k) T.PlanElements(k, f, e) = xy[k - 1];
        T.PlanElements(5, f, e) = fitting ? 2 : 1;
        T.PlanElements(6, f, e) = fitting ? 2002 : 0;
        T.PlanElements(7, f, e) = fitting ? 1800 : 0;
        T.PlanElements(8, f, e) = fitting ? 1800 : 0;
      }
    }
    T.PlanRoomCount(f) = 301;
    T.PlanElementCount(1, f) = 3001;
  }
}

void BM_RoomAreaScheduleFullProject(benchmark::State& state) {
  platform::ScriptedUi ui;
  common::PlanTables T;
  FillFullProject(T, 6);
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
  FillFullProject(P, 2);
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
  FillFullProject(P, 2);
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
