// The roof and exterior stage of the take-off on the sample project: its roof lines, the
// member and timber-name settings and a project sheet, each run appending to an emptied
// work file. Goal: under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/scripted_ui.h"

namespace {

void BM_TakeoffRoofExteriorOfTheSample(benchmark::State& state) {
  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  for (const char* name : {"DATA/SAMPLE.M1", "DATA/SAMPLE.K7", "DATA/MPLNDAT.IDX", "ZAISET.K", "ZAI01.K"}) {
    const QString target = folder + QString::fromLatin1(name).section('/', -1);
    if (!QFile::copy(built + name, target)) {
      state.SkipWithError("the sample project and the settings were not built");
      return;
    }
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  platform::ScriptedUi ui;
  ui.OnUnexpected([](const QString&) {});
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, folder);
  P.Folders(1) = folder;
  P.ProjectName = QStringLiteral("SAMPLE");
  frame::SpecSheetBuild(P);
  qint64 bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    state.ResumeTiming();
    frame::TakeoffRoofExterior(P);
    state.PauseTiming();
    bytes = QFile(frame::TakeoffWorkPath(P)).size();
    state.ResumeTiming();
  }
  if (bytes == 0) state.SkipWithError("the stage wrote no line");
}
BENCHMARK(BM_TakeoffRoofExteriorOfTheSample)->Unit(benchmark::kMillisecond);

}  // namespace
