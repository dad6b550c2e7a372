// RalvikFrame's structural drawing files: a save and a load of a full foundation plan (999
// items, 41 records) and of a roof-framing plan of 3000 members over five floors, with the
// project index; goal under 20 ms each.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/files/project_index.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "platform/record_file.h"
#include "platform/scripted_ui.h"

namespace {

struct Project {
  Project() : P(ui) {
    frame::SetStartupValues(P, dir.path() + "/");
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("BENCH");
    P.BuildingSettings(9) = 5;
    common::IndexRecordEntries entries;
    entries[0].InUse.assign(1, '1');
    entries[0].ProjectName = common::ProjectIndexKey(P.ProjectName);
    platform::RecordFile(common::ProjectIndexPath(P.Folders(1))).Write(1, common::EncodeIndexRecord(entries));
    ui.OnUnexpected([](const QString&) {});
  }
  QTemporaryDir dir;
  platform::ScriptedUi ui;
  frame::FrameProgram P;
};

void Fill(frame::FrameProgram& P, int kind) {
  if (kind == frame::kSaveFoundation) {
    P.FoundationElements.ReDim(1, 5, 1, frame::kFoundationCapacity);
    for (int i = 1; i <= 999; ++i) {
      P.FoundationElements(1, i) = static_cast<int16_t>(i);
      P.FoundationElements(2, i) = 10;
      P.FoundationElements(3, i) = static_cast<int16_t>(i + 96);
      P.FoundationElements(4, i) = 10;
      P.FoundationElements(5, i) = static_cast<int16_t>(i % 4 + 1);
    }
    P.FoundationCount = 1000;
    return;
  }
  P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, frame::kRoofFramingCapacity);
  for (int f = 1; f <= 5; ++f) {
    for (int i = 1; i <= 600; ++i) {
      P.RoofFramingMembers(f, 1, i) = static_cast<int16_t>(i);
      P.RoofFramingMembers(f, 3, i) = static_cast<int16_t>(i + 48);
      P.RoofFramingMembers(f, 4, i) = static_cast<int16_t>(f * 10);
      P.RoofFramingMembers(f, 5, i) = 1;
    }
    P.RoofFramingCount(f) = 601;
  }
}

// Argument: the save kind (2 foundation, 5 roof framing).
void BM_StructuralSaveAndLoad(benchmark::State& state) {
  Project project;
  frame::FrameProgram& P = project.P;
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fill(P, kind);
    state.ResumeTiming();
    P.DrawingCode = static_cast<int16_t>(kind * 100);
    frame::SaveStructuralDrawing(P);
    // Answer "edit the stored one" to the new-drawing question.
    project.ui.Answer(platform::MsgResult::No);
    P.DrawingCode = static_cast<int16_t>(kind);
    frame::LoadStructuralDrawing(P);
    benchmark::DoNotOptimize(P.DrawingCode);
  }
}
BENCHMARK(BM_StructuralSaveAndLoad)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
