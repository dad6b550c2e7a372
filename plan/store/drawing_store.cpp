#include "plan/store/drawing_store.h"

#include "common/drawing_records.h"
#include "common/plan_file.h"
#include "common/project_index.h"
#include "plan/shell/program.h"
#include "plan/store/plan_cleanup.h"
#include "platform/process.h"

namespace plan {

namespace {

// Values of DrawingCode for the load.
enum DrawingLoadRequest : int16_t { kLoadPlan = 0 };
// Drawing kinds of the save (DrawingSaveCode \ 100).
enum DrawingSaveKind : int { kSavePlan = 1, kSaveRoofPlan = 2 };

// The project dialog may leave the name padded to six characters; the files carry it bare.
void TrimProjectName(QString& name) {
  qsizetype last = name.size() - 1;
  while (last >= 0 && name[last] == QLatin1Char(' ')) --last;
  if (last >= 0 && last < name.size() - 1) name.truncate(last + 1);
}

// The plan and the roof plan of the project, with the work tables a roof read empties.
void LoadPlanAndRoof(PlanProgram& P, common::Guard& g) {
  common::ReadPlanFile(P, g);
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  common::ReadRoofPlanFile(P, P.PerspectiveZoom, g);
}

void RecordSave(PlanProgram& P, common::IndexWorkingList& list, int kind,
                const common::ContentBoxes& boxes) {
  const common::IndexSaveFacts facts{common::PlanDrawingFlagPosition(kind),
                                     common::IndexFloorCount(boxes, P.BuildingSettings(9)),
                                     P.BuildingSettings(7), P.ModuleMm, platform::SystemDate()};
  common::RecordIndexSave(list, P.ProjectName, facts);
}

}  // namespace

bool DrawingLoad(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  return g.run([&] {
    TrimProjectName(P.ProjectName);
    switch (P.DrawingCode) {
      case kLoadPlan:
        LoadPlanAndRoof(P, g);
        P.DrawingCode = 0;
        break;
      // The sheet drawings (elevations, development views, pictures, layout and detailed
      // plans) join here with their readers.
      default:
        break;
    }
  });
}

bool DrawingSave(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  return g.run([&] {
    int kind = P.DrawingCode / 100;
    P.DrawingCode = static_cast<int16_t>(P.DrawingCode % 100);
    if (kind != kSavePlan && kind != kSaveRoofPlan) return;  // kinds whose writers come later
    const QString folder = P.Folders(1);
    common::ContentBoxes boxes;
    common::IndexWorkingList list = common::ReadIndexWorkingList(g, folder);
    switch (kind) {
      case kSavePlan:
        common::WritePlanFile(P, g, boxes, [&P](int floors) {
          if (P.ViewSettings(1, 15) != 1) return;
          SplitWalls(P, floors);
          P.ViewSettings(1, 15) = 0;
        });
        // The plan's flag is on disk before the roof-plan file is written.
        RecordSave(P, list, kind, boxes);
        common::WriteIndexWorkingList(g, folder, list);
        kind = kSaveRoofPlan;
        list = common::ReadIndexWorkingList(g, folder);
        common::WriteRoofPlanFile(P, P.PerspectiveZoom, g);
        break;
      case kSaveRoofPlan:
        break;
    }
    RecordSave(P, list, kind, boxes);
    common::WriteIndexWorkingList(g, folder, list);
  });
}

}  // namespace plan
