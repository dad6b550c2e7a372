// The column plan's first layout of the sample project (tool 99 with its set-up, on the plan
// loaded as a new column plan); goal under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "frame/files/structural_files.h"
#include "frame/framing/column_plan.h"
#include "frame/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_ColumnFirstLayoutOfTheSample(benchmark::State& state) {
  const QString built = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  QTemporaryDir dir;
  // The project is loaded from copies in a temporary folder, which is deleted when dir goes out of
  // scope.
  for (const char* name : {"SAMPLE.M1", "MPLNDAT.IDX"}) {
    if (!QFile::copy(built + name, dir.path() + "/" + name)) {
      state.SkipWithError("the sample project was not built");
      return;
    }
    // QFile::copy carries the source's permissions over, so read-only built files would give
    // copies that cannot be written.
    QFile(dir.path() + "/" + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  platform::ScriptedUi ui;
  ui.OnUnexpected([](const QString&) {});
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DrawingMode = frame::kModeColumn;
  P.DrawingCode = 4;
  // Loading counts as done only when DrawingCode has also gone from the 4 set above to 0.
  if (!frame::LoadStructuralDrawing(P) || P.DrawingCode != 0) {
    state.SkipWithError("the sample's plan did not load as a new column plan");
    return;
  }
  for (auto _ : state) {
    // Set again each round, so a tool change made during the command cannot reach the next one.
    P.CurrentTool = frame::kToolFirstLayout;
    frame::ColumnCommand(P);
    benchmark::DoNotOptimize(P.ColumnCount(1, 1, 1));
  }
  // The count is one past the last row, so 13 means 12 rows on the first floor.
  if (P.ColumnCount(1, 1, 1) != 13) state.SkipWithError("the layout is not the sample's");
}
BENCHMARK(BM_ColumnFirstLayoutOfTheSample)->Unit(benchmark::kMillisecond);

}  // namespace
