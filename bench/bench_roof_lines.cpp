// The roof-line run of a new roof-framing plan on the sample house: from the loaded plan to the
// written ".K7" and the first members; goal under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "frame/files/structural_files.h"
#include "frame/roof/roof_lines.h"
#include "frame/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_SampleRoofLines(benchmark::State& state) {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  ui.OnUnexpected([](const QString&) {});
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/";
  const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  for (const char* name : {"SAMPLE.M1", "SAMPLE.M2", "MPLNDAT.IDX"}) {
    QFile::copy(sample + name, P.Folders(1) + name);
    QFile(P.Folders(1) + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DrawingCode = 5;
  if (!frame::LoadStructuralDrawing(P) || P.DrawingCode != 0) {
    state.SkipWithError("the sample project was not built");
    return;
  }
  for (auto _ : state) {
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.DrawingCode = 0;
    benchmark::DoNotOptimize(frame::GenerateRoofLines(P));
  }
}
BENCHMARK(BM_SampleRoofLines)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The four line steps alone (purlins, rafters, edges with ridge beams, struts) on the sample
// house's faces, from a work prepared once.
void BM_SampleRoofLineSteps(benchmark::State& state) {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  ui.OnUnexpected([](const QString&) {});
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, dir.path() + "/");
  P.ModuleMm = 1820;
  frame::RoofLinesWork prepared;
  prepared.ProjectPathBase = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/SAMPLE";
  common::Guard g([](int32_t) { return int16_t{0}; });
  if (!g.run([&] { frame::ReadRoofPlan(g, P, prepared); }) || prepared.RoofPlanCounts(1) <= 1) {
    state.SkipWithError("the sample project was not built");
    return;
  }
  frame::BuildRoofFaces(prepared);
  prepared.NextFaceNumber = prepared.RoofPlanCounts(3);
  frame::FacePlanesStep(prepared);
  prepared.PitchLengthUnits = 300.0 * 960 / 1820;
  auto W = std::make_unique<frame::RoofLinesWork>();
  for (auto _ : state) {
    *W = prepared;
    frame::PurlinLinesStep(P, *W);
    frame::RafterLinesStep(P, *W);
    frame::RoofEdgeLinesStep(P, *W);
    frame::StrutPointsStep(P, *W);
    benchmark::DoNotOptimize(W->RoofLinesCount);
  }
}
BENCHMARK(BM_SampleRoofLineSteps)->Unit(benchmark::kMillisecond);

}  // namespace
