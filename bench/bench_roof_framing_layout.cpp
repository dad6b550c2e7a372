// The roof-framing plan's automatic layout and timber list on the real structural canvas of a
// 1024 x 768 main window. On the sample house: tools 99 and 98 after the roof-line generator,
// and the quantity list (tool 18) of the new plan; goal under 10 ms each. On five full floors
// (3000 members each, sized girders over unsized ones): the quantity list and the save (tool 19
// with its tidy pass), reported.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

struct SamplePlan {
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  bool ready = false;

  SamplePlan() {
    ui.OnUnexpected([](const QString&) {});
    frame::StartFrame(P, dir.path() + "/");
    P.MDIKForm().showNormal();
    P.MDIKForm().resize(1024, 768);
    P.Folders(1) = dir.path() + "/";
    P.ProgramFolder = dir.path() + "/";
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    for (const char* name : {"SAMPLE.M1", "SAMPLE.M2", "MPLNDAT.IDX"}) {
      QFile::copy(sample + name, P.Folders(1) + name);
      QFile(P.Folders(1) + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProjectName = QStringLiteral("SAMPLE");
    frame::ShowPlanCanvas(P);
    P.DrawingMode = frame::kModeRoofFraming;
    P.DrawingCode = 5;
    ready = frame::LoadStructuralDrawing(P) && P.DrawingCode == 0;
  }
  ~SamplePlan() { delete P.MDIKForm.get(); }

  void Generate() {
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.DrawingCode = 0;
    frame::GenerateRoofLines(P);
  }
  void Tool(int16_t tool) {
    P.CurrentTool = tool;
    frame::RoofFramingCommand(P);
  }
};

void BM_SampleFirstLayoutAndStockLengths(benchmark::State& state) {
  SamplePlan s;
  if (!s.ready) {
    state.SkipWithError("the sample project was not built");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    s.Generate();
    state.ResumeTiming();
    s.Tool(frame::kToolFirstLayout);
    s.Tool(frame::kToolRefresh);
  }
}
BENCHMARK(BM_SampleFirstLayoutAndStockLengths)->Unit(benchmark::kMillisecond);

void BM_SampleQuantityList(benchmark::State& state) {
  SamplePlan s;
  if (!s.ready) {
    state.SkipWithError("the sample project was not built");
    return;
  }
  s.Generate();
  s.Tool(frame::kToolFirstLayout);
  s.Tool(frame::kToolRefresh);
  for (auto _ : state) s.Tool(frame::kToolQuantityList);
}
BENCHMARK(BM_SampleQuantityList)->Unit(benchmark::kMillisecond);

// Five floors of 3000 members: per floor 100 sized girders each over one of 400 unsized ones
// on its line, 500 more girders, 1000 joists, 500 braces and 500 struts.
struct FullPlan : SamplePlan {
  common::VbArray<int16_t> members;
  FullPlan() {
    P.BuildingSettings(9) = 5;
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, 3000);
    for (int f = 1; f <= 5; ++f) {
      for (int i = 1; i <= 3000; ++i) {
        const int row = i % 100, y = 100 + 60 * row;
        int fields[7] = {0, 0, 0, 0, 0, 0, 0};
        if (i <= 100) fields[0] = 200 * (i / 20), fields[2] = fields[0] + 150, fields[4] = 1,
                      fields[5] = 8;
        else if (i <= 1000) fields[0] = 200 * (i % 50), fields[2] = fields[0] + 400, fields[4] = 1;
        else if (i <= 2000) fields[0] = 30 * (i % 100), fields[2] = fields[0] + 2374, fields[4] = 4;
        else if (i <= 2500) fields[0] = 7 * (i % 400), fields[2] = fields[0] + 50, fields[4] = 3;
        else fields[0] = 11 * (i % 300), fields[4] = 8;
        fields[1] = y;
        fields[3] = fields[4] == 8 ? 0 : y;
        for (int k = 0; k < 7; ++k) P.RoofFramingMembers(f, k + 1, i) = static_cast<int16_t>(fields[k]);
      }
      P.RoofFramingCount(f) = 3001;
    }
    members = P.RoofFramingMembers;
    Tool(frame::kToolRefresh);
  }
  void Reset() {
    P.RoofFramingMembers = members;
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 3001;
    P.CurrentFloor = 1;
  }
};

void BM_FullPlanQuantityList(benchmark::State& state) {
  FullPlan s;
  for (auto _ : state) {
    state.PauseTiming();
    s.Reset();
    state.ResumeTiming();
    s.Tool(frame::kToolQuantityList);
  }
}
BENCHMARK(BM_FullPlanQuantityList)->Unit(benchmark::kMillisecond);

void BM_FullPlanSave(benchmark::State& state) {
  FullPlan s;
  for (auto _ : state) {
    state.PauseTiming();
    s.Reset();
    s.P.DrawingMode = frame::kModeRoofFraming;
    state.ResumeTiming();
    if (!frame::SaveRoofFramingPlan(s.P)) state.SkipWithError("the plan was not saved");
  }
}
BENCHMARK(BM_FullPlanSave)->Unit(benchmark::kMillisecond);

}  // namespace
