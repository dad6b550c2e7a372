// SaveStructuralDrawing: writes the open drawing's file and records it in the project index.
#include <cstdlib>

#include "common/files/plan_file.h"
#include "common/files/project_index.h"
#include "common/files/project_index_repair.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "platform/process.h"

namespace frame {

namespace {

// The plan's extents of floors 1-5 from its header; false when there is no plan.
bool ReadPlanExtents(FrameProgram& P, common::Guard& g, common::ContentBoxes& boxes) {
  platform::RecordFile file;
  if (!common::OpenStoredDrawing(g, file, common::PlanFilePath(P))) return false;
  platform::Record h{};
  g.io([&] { h = file.Read(1); });
  g.io([&] { file.Close(); });
  for (int f = 1; f <= common::kFloors; ++f)
    for (int v = 0; v < 4; ++v)
      boxes(f)[static_cast<size_t>(v)] = common::RecordInt(h, common::PlanContentBoxPosition(f) + v);
  return true;
}

// The highest floor whose extent has a width and a height (1 when none has), 2 when that is
// above the building's floors.
uint8_t StructuralFloorCount(const common::ContentBoxes& boxes, int buildingFloors) {
  int f = 5;
  auto flat = [&](int k) {
    const common::ContentBox& b = boxes(k);
    return std::abs(b[1] - b[0]) == 0 || std::abs(b[3] - b[2]) == 0;
  };
  while (f >= 2 && flat(f)) --f;
  if (f > buildingFloors || f < 1) f = 2;
  return static_cast<uint8_t>(f);
}

}  // namespace

bool SaveStructuralDrawing(FrameProgram& P) {
  P.DrawingSaved = 0;
  common::Guard g = P.MakeGuard();
  const int kind = P.DrawingCode / 100;
  P.DrawingCode = static_cast<int16_t>(P.DrawingCode % 100);
  // No caller asks for another kind; such a request writes nothing and sets no flag.
  if (!IsStructuralSaveKind(kind)) return false;
  bool planDamaged = false;
  const bool ran = g.run([&] {
    // The installation plans take their extents from the plan's header: from a damaged plan
    // they would be whatever its bytes say, so nothing is written while it is damaged. The
    // plan is read again at every save: one put back since the last refusal saves.
    if ((kind == kSaveElectrical || kind == kSavePlumbing) &&
        !PlanFileWhole(P, static_cast<int16_t>(kind == kSaveElectrical ? 7 : 8))) {
      planDamaged = true;
      return;
    }
    // A project whose files stand in the folder is never written out of the index.
    common::RepairProjectIndex(g, P.ui, P.Folders(1));
    common::IndexWorkingList list = common::ReadIndexWorkingList(g, P.Folders(1));
    common::ContentBoxes planBoxes;
    bool plan = false;
    if (kind == kSaveElectrical || kind == kSavePlumbing) plan = ReadPlanExtents(P, g, planBoxes);
    const common::ContentBoxes extents = StructuralExtents(P, kind, plan ? &planBoxes : nullptr);
    WriteStructuralFile(P, g, kind, extents);
    const common::IndexSaveFacts facts{kind + 10, StructuralFloorCount(extents, P.BuildingSettings(9)),
                                       P.BuildingSettings(7), P.ModuleMm, platform::SystemDate()};
    common::RecordIndexSave(list, P.ProjectName, facts);
    common::WriteIndexWorkingList(g, P.Folders(1), list);
    if (kind == kSaveElectrical || kind == kSavePlumbing)
      for (int f = 1; f <= common::kFloors; ++f) P.InstallationCount(f) = 1;
    P.WorkTable.ReDim(0, 1, 0, 50);
    P.DrawingCode = 0;
    P.CurrentFloor = 1;
  });
  if (!ran || planDamaged) return false;
  P.DrawingSaved = 1;
  return true;
}

}  // namespace frame
