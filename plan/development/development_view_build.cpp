// The frame of a development-view build: one face after the other with fresh work tables,
// then the plan tables left empty for the editor and the settings the saved drawing keeps.
#include <QLabel>

#include "plan/development/development_view_build.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kTopStart = -2970;
constexpr int16_t kTopWanted = 480;

// The plan tables keep their shapes; the build leaves them empty with every count 1, so that
// every later mode loads the plan afresh.
void EmptyPlanTables(PlanProgram& P) {
  P.PlanElements.Fill(0);
  P.PlanRooms.Fill(0);
  for (int f = 1; f <= common::kFloors; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
    P.PlanRoomCount(f) = 1;
  }
  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
}

}  // namespace

void ShiftFacesDown(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  if (B.FaceTopZ >= kTopStart) return;
  const int16_t shift = common::ToInt16(Diff16(kTopStart, B.FaceTopZ) + kTopWanted);
  for (B.FaceNo = 1; B.FaceNo <= 4; ++B.FaceNo)
    for (B.EntityIndex = 1; B.EntityIndex <= P.EntityCount2D(B.FaceNo) - 1; ++B.EntityIndex) {
      const int f = B.FaceNo, n = B.EntityIndex;
      if (P.Entities2D(f, 5, n) <= 0) continue;
      P.Entities2D(f, 2, n) = common::ToInt16(P.Entities2D(f, 2, n) + shift);
      P.Entities2D(f, 4, n) = common::ToInt16(P.Entities2D(f, 4, n) + shift);
    }
}

bool DevelopmentViewBuild(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  common::Guard g = P.MakeGuard();
  const bool built = g.run([&] {
    B.ModuleMm = P.BuildingSettings(10);
    B.HalfWall = common::CInt(P.BuildingSettings(8) / static_cast<double>(B.ModuleMm) * 480);
    if (P.MDIHForm.Loaded()) P.MDIHForm().Label2[1]->setText(QString::number(B.ModuleMm));
    P.Entities2D.ReDim(1, 4, 1, 5, 1, kFaceItems);
    P.EntityCount2D.ReDim(1, 4);
    for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
    B.FaceNo = 1;
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 2);
    for (B.FaceNo = 1;; ++B.FaceNo) {
      DimensionFaceTables(B);
      B.FaceSegmentCount = 1;
      B.PanelCount = 1;
      StartFace(P);
      B.FaceTopZ = kTopStart;
      FinishFace(P);
      EraseFaceTables(B);
      if (B.FaceNo >= 4) break;
    }
    EmptyPlanTables(P);
    for (int k = 1; k <= 10; ++k) P.ViewSettings(1, k) = 0;
    ShiftFacesDown(P);
    P.ViewSettings(1, 2) = B.ModuleMm;
    P.DrawingCode = kDevelopmentViewsOpen;
  });
  // The pick's recesses end with the build.
  for (auto& reach : B.FaceReach) reach.clear();
  return built;
}

}  // namespace plan
