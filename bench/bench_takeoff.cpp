// The take-off on the sample project (its stored drawings, the installed settings): the
// specification sheet and the structural take-off; goal under 50 ms for the whole run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "platform/scripted_ui.h"

namespace {

struct Sample {
  bool Copy() {
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    const QDir data(built + "DATA/");
    if (!data.exists("SAMPLE.M1")) return false;
    for (const QString& name : data.entryList(QDir::Files)) {
      QFile::copy(data.filePath(name), dir.path() + "/" + name);
      QFile(dir.path() + "/" + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    for (const char* name : {"KSIZE.K", "ZAI01.K", "ZAISET.K"}) {
      QFile::copy(built + name, dir.path() + "/" + name);
      QFile(dir.path() + "/" + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    frame::SetStartupValues(P, dir.path() + "/");
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("SAMPLE");
    return true;
  }
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
};

// The sample copied for one benchmark; false (the benchmark skipped) when it was not built.
bool Prepare(Sample& s, benchmark::State& state) {
  s.ui.OnUnexpected([](const QString&) {});
  if (s.Copy()) return true;
  state.SkipWithError("the sample project was not built");
  return false;
}

void BM_TakeoffSpecSheetOfTheSample(benchmark::State& state) {
  Sample s;
  if (!Prepare(s, state)) return;
  for (auto _ : state) {
    s.P.SavedClickY(4) = 2400;
    frame::SpecSheetBuild(s.P);
  }
}
BENCHMARK(BM_TakeoffSpecSheetOfTheSample)->Unit(benchmark::kMillisecond);

void BM_TakeoffSheetAndStructureOfTheSample(benchmark::State& state) {
  Sample s;
  if (!Prepare(s, state)) return;
  for (auto _ : state) {
    s.P.DrawingCode = 0;
    s.P.SavedClickY(4) = 2400;
    frame::SpecSheetBuild(s.P);
    frame::LoadStructuralDrawing(s.P);
    frame::TakeoffStructure(s.P);
    frame::TakeoffInterior(s.P);
  }
}
BENCHMARK(BM_TakeoffSheetAndStructureOfTheSample)->Unit(benchmark::kMillisecond);

}  // namespace
