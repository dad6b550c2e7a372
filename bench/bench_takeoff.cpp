// The take-off on the sample project (its stored drawings, the installed settings): the
// project sheet, the whole run of every stage (goal under 50 ms) and the interior stage
// alone (goal under 10 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "bench/roof_framing_beams.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/scripted_ui.h"

namespace {

struct TakeoffSample {
  bool Copy() {
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    const QDir data(built + "DATA/");
    if (!data.exists("SAMPLE.M1")) return false;
    for (const QString& name : data.entryList(QDir::Files)) {
      QFile::copy(data.filePath(name), dir.path() + "/" + name);
      QFile(dir.path() + "/" + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    for (const char* name : {"KSIZE.K", "ZAI01.K", "ZAISET.K", "MUTGDAT.X"}) {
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
bool Prepare(TakeoffSample& s, benchmark::State& state) {
  s.ui.OnUnexpected([](const QString&) {});
  if (s.Copy()) return true;
  state.SkipWithError("the sample project was not built");
  return false;
}

void BM_TakeoffSpecSheetOfTheSample(benchmark::State& state) {
  TakeoffSample s;
  if (!Prepare(s, state)) return;
  for (auto _ : state) {
    s.P.SavedClickY(4) = 2400;
    frame::SpecSheetBuild(s.P);
  }
}
BENCHMARK(BM_TakeoffSpecSheetOfTheSample)->Unit(benchmark::kMillisecond);

// Every stage from the sheet to the result file read back as the result grid reads it (the
// dialog and the windows left out). Goal: under 50 ms.
void BM_TakeoffWholeOfTheSample(benchmark::State& state) {
  TakeoffSample s;
  if (!Prepare(s, state)) return;
  size_t lines = 0;
  for (auto _ : state) {
    s.P.DrawingCode = 0;
    s.P.SavedClickY(4) = 2400;
    frame::SpecSheetBuild(s.P);
    frame::LoadStructuralDrawing(s.P);
    frame::TakeoffStructure(s.P);
    frame::TakeoffRoofExterior(s.P);
    frame::TakeoffInterior(s.P);
    std::vector<frame::TakeoffLine> result;
    frame::ReadTakeoffLines(frame::TakeoffResultPath(s.P), result);
    lines = result.size();
  }
  if (lines == 0) state.SkipWithError("the take-off wrote no line");
}
BENCHMARK(BM_TakeoffWholeOfTheSample)->Unit(benchmark::kMillisecond);

// The interior stage alone, on the loaded sample, each run appending to an emptied work file.
void BM_TakeoffInteriorOfTheSample(benchmark::State& state) {
  TakeoffSample s;
  if (!Prepare(s, state)) return;
  s.P.DrawingCode = 0;
  s.P.SavedClickY(4) = 2400;
  frame::SpecSheetBuild(s.P);
  frame::LoadStructuralDrawing(s.P);
  qint64 bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QFile(frame::TakeoffWorkPath(s.P)).open(QIODevice::WriteOnly);
    state.ResumeTiming();
    frame::TakeoffInterior(s.P);
    state.PauseTiming();
    bytes = QFile(frame::TakeoffResultPath(s.P)).size();
    state.ResumeTiming();
  }
  if (bytes == 0) state.SkipWithError("the stage wrote no line");
}
BENCHMARK(BM_TakeoffInteriorOfTheSample)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The structural take-off of a project whose roof-framing plan holds 3000 members on one
// floor (bench/roof_framing_beams.h): the joint allowance of every sized beam looks for the
// beams it meets among the other beams of its floor. Goal: under 50 ms each.
void RunRoofFramingTakeoff(benchmark::State& state, const std::vector<roof_beams::Member>& members) {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  ui.OnUnexpected([](const QString&) {});
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = QStringLiteral("BENCH");
  P.BuildingSettings(9) = 1;
  const std::string k4 = roof_beams::K4Bytes({members});
  for (auto _ : state) {
    QFile f(dir.path() + "/BENCH.K4");
    f.open(QIODevice::WriteOnly);
    f.write(k4.data(), static_cast<qint64>(k4.size()));
    f.close();
    frame::TakeoffStructure(P);
  }
}

// 3000 beams of one module in rows of 60, each continuing the one before it.
void BM_TakeoffRoofFramingOf3000Beams(benchmark::State& state) {
  RunRoofFramingTakeoff(state, roof_beams::GridBeams(3000));
}
BENCHMARK(BM_TakeoffRoofFramingOf3000Beams)->Unit(benchmark::kMillisecond);

// 3000 members of every sort: beams along the grid, continued, butting, at corners, hips,
// duplicates, steep beams, stubs, beams on lines through the origin, short and long beams, and
// the other kinds.
void BM_TakeoffRoofFramingOf3000MixedMembers(benchmark::State& state) {
  RunRoofFramingTakeoff(state, roof_beams::MixedBeams(3000, 1));
}
BENCHMARK(BM_TakeoffRoofFramingOf3000MixedMembers)->Unit(benchmark::kMillisecond);

}  // namespace
