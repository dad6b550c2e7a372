// The room model's build: the view wedge, the room found on the plan, the element pass, and the
// model left in the view frame for the views.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/interior/interior_model.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_geometry.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan::interior {

namespace {

constexpr int16_t kModelBuilt = 3;
constexpr int kMinFloors = 3;
constexpr int kStartHitDistance = 30000;

int16_t StoreyZ(const PlanProgram& P, int setting) {
  return common::CInt(kFloorZ - P.BuildingSettings(setting) / double(P.ModuleMm) * 960);
}

void ClearCanvas(PlanProgram& P, ModelWork& B) {
  if (B.Canvas) B.Canvas->Cls();
  P.PerspCrossShown = 0;
}

// The model tables shaped for a build, empty, and the counts of an empty model.
void ShapeModelTables(PlanProgram& P, InteriorViewWork& W) {
  W.Entities2D.ReDim(1, 1, 1, 7, 1, kRoomSegments);
  W.RoofLines.ReDim(1, kRoomFaces, 1, 4, 1, 4);
  W.RoofTileLines.ReDim(1, 1, 1, 1, 1, kRoomFaces);
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  // Until the build has run to its end the views find an empty model.
  W.ViewSettings(1, 1) = 0;
  W.ViewSettings(1, 2) = 0;
  W.ModelSegmentCount = 0;
}

void ListWallFace(ModelWork& B, int entry) {
  if (B.EndX1 == B.EndX2 && B.EndY1 == B.EndY2) return;
  if (B.ElemKind == 2 && B.ElemParam >= 10000) return;
  auto& row = B.WallFaceList[B.WallFaceCount];
  for (int f = 1; f <= 4; ++f) row[f] = B.VisibleElementSegments[f][entry];
  row[5] = 1;
  ++B.WallFaceCount;
}

void CollectRoomWalls(const PlanProgram& P, ModelWork& B) {
  const int floor = P.CurrentFloor;
  int n = 1;
  for (int k = 1; k <= B.VisibleElementCount - 1; ++k) {
    const int e = B.VisibleElementIndex[k];
    if (e == 0) continue;
    if (common::Mod(P.PlanElements(5, floor, e), 1000) == 1 && n <= kWallEndLimit) {
      B.WallEndX1[n] = P.PlanElements(1, floor, e);
      B.WallEndY1[n] = P.PlanElements(2, floor, e);
      B.WallEndX2[n] = P.PlanElements(3, floor, e);
      B.WallEndY2[n] = P.PlanElements(4, floor, e);
      ++n;
    }
  }
  B.WallEndCount = static_cast<int16_t>(n - 1);
}

// A face as its corners, each corner's four coordinates in turn.
using FaceCorners = std::vector<int16_t>;

// Whether the first three corners of `row` span a plane: the hidden-line pass takes the face's
// plane from them (a face laid down with a corner twice, or one on an edge, has three that do
// not).
bool FirstThreeSpanAPlane(const FaceCorners& row) {
  if (row.size() < 12) return false;
  double e[2][3];
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < 3; ++c) e[k][c] = double(row[size_t(4 * (k + 1) + c)]) - row[size_t(c)];
  return e[0][1] * e[1][2] - e[0][2] * e[1][1] != 0 || e[0][2] * e[1][0] - e[0][0] * e[1][2] != 0 ||
         e[0][0] * e[1][1] - e[0][1] * e[1][0] != 0;
}

// The face's corners from the corner and in the direction that give the least row of them whose
// first three corners span a plane (the least row where none do): the same face whichever corner
// and way round the build laid it down from.
FaceCorners CornersFromLeast(const InteriorViewWork& W, int f) {
  const int n = std::clamp<int>(W.RoofTileLines(1, 1, f), 0, W.RoofLines.UBound(3));
  FaceCorners least;
  bool spans = false;
  for (const int step : {1, -1}) {
    for (int first = 0; first < n; ++first) {
      FaceCorners row;
      for (int k = 0; k < n; ++k) {
        const int v = ((first + step * k) % n + n) % n + 1;
        for (int c = 1; c <= 4; ++c) row.push_back(W.RoofLines(f, c, v));
      }
      const bool rowSpans = FirstThreeSpanAPlane(row);
      if (least.empty() || (rowSpans && !spans) || (rowSpans == spans && row < least)) {
        least = std::move(row);
        spans = rowSpans;
      }
    }
  }
  return least;
}

// The model's segments and faces in the order of their values, each face from its least corner.
// The build lays them down in the order the floor's elements were drawn, and the hidden-line
// pass meets them in table order, cutting and rounding a segment face by face as it meets them:
// in the order of their values the same room drawn in any order gives the same picture.
void PutModelInOrder(InteriorViewWork& W, const ModelWork& B) {
  const int segments = std::min<int>(B.SegmentCount, W.Entities2D.UBound(3) + 1);
  std::vector<std::array<int16_t, 7>> rows;
  for (int n = 1; n < segments; ++n) {
    std::array<int16_t, 7> row{};
    for (int f = 1; f <= 7; ++f) row[size_t(f - 1)] = W.Entities2D(1, f, n);
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  for (int n = 1; n < segments; ++n)
    for (int f = 1; f <= 7; ++f) W.Entities2D(1, f, n) = rows[size_t(n - 1)][size_t(f - 1)];

  const int faces = std::min<int>(B.FaceCount, W.RoofLines.UBound(1) + 1);
  std::vector<FaceCorners> corners;
  for (int f = 1; f < faces; ++f) corners.push_back(CornersFromLeast(W, f));
  // Fewer corners first, then by the corners.
  std::sort(corners.begin(), corners.end(), [](const FaceCorners& a, const FaceCorners& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (int f = 1; f < faces; ++f) {
    const FaceCorners& row = corners[size_t(f - 1)];
    W.RoofTileLines(1, 1, f) = static_cast<int16_t>(row.size() / 4);
    for (size_t k = 0; k < row.size(); ++k)
      W.RoofLines(f, int(k % 4) + 1, int(k / 4) + 1) = row[k];
  }
}

}  // namespace

int16_t CeilingHeight(const PlanProgram& P) {
  return common::ToInt16(int64_t{StoreyZ(P, P.CurrentFloor + 1)} + kFloorZ - StoreyZ(P, P.CurrentFloor));
}

void AddRoomWalls(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int floor = P.CurrentFloor;
  CollectRoomWalls(P, B);
  B.WallThickness = 96.0 / P.ModuleMm * P.BuildingSettings(8) * 10;
  B.WallInset = common::CInt(B.WallThickness / 1.5);
  if (P.BuildingSettings(9) < kMinFloors) P.BuildingSettings(9) = kMinFloors;
  B.CeilingZ = CeilingHeight(P);
  B.FloorZ = kFloorZ;
  B.WallFaceList.assign(kWallFaceLimit + 1, {});
  B.WallFaceCount = 1;
  B.BayWindowList.fill(0);
  B.BayWindowCount = 1;
  for (int k = 1; k <= B.VisibleElementCount - 1; ++k) {
    const int e = B.VisibleElementIndex[k];
    if (e == 0 || P.PlanElements(5, floor, e) < 1) continue;
    const int16_t code = P.PlanElements(5, floor, e);
    B.ElemIndex = static_cast<int16_t>(e);
    B.ElemKind = static_cast<int16_t>(common::Mod(code, 100));
    B.ElemParam = P.PlanElements(6, floor, e);
    B.ElemX1 = P.PlanElements(1, floor, e);
    B.ElemY1 = P.PlanElements(2, floor, e);
    B.ElemX2 = P.PlanElements(3, floor, e);
    B.ElemY2 = P.PlanElements(4, floor, e);
    if (IsColumnKind(B.ElemKind)) B.ElemX2 = B.ElemX1, B.ElemY2 = B.ElemY1;
    B.EndX1 = B.ElemX1, B.EndY1 = B.ElemY1, B.EndX2 = B.ElemX2, B.EndY2 = B.ElemY2;
    if (common::Mod(code / 100, 10) == 3) {
      if (B.BayWindowCount < kBayWindowLimit) B.BayWindowList[B.BayWindowCount++] = B.ElemIndex;
      continue;
    }
    if (B.ElemKind < 18 && B.ElemKind != 8) {
      if (B.WallFaceCount < kWallFaceLimit) ListWallFace(B, k);
      AddWallEndEdges(P, W, B);
    }
    const StandingFree standing(B, StandsFreeInRoom(code));
    AddElementShape(P, W, B);
  }
  AddBayWindows(P, W, B);
  AddWallSurfaces(W, B);
  B.WallFaceList.clear();
}

void AddElementShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int floor = P.CurrentFloor;
  B.ElemCode = P.PlanElements(5, floor, B.ElemIndex);
  B.ElemParam = P.PlanElements(6, floor, B.ElemIndex);
  B.FittingHeight = P.PlanElements(7, floor, B.ElemIndex);
  B.HeadHeight = P.PlanElements(8, floor, B.ElemIndex);
  ShapeCurrentElement(P, W, B);
}

void ShapeCurrentElement(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int kind = common::Mod(B.ElemCode, 100);
  B.ElemDX = common::ToInt16(int64_t{B.EndX2} - B.EndX1);
  B.ElemDY = common::ToInt16(int64_t{B.EndY2} - B.EndY1);
  B.ElemLength = std::sqrt(double(B.ElemDX) * B.ElemDX + double(B.ElemDY) * B.ElemDY);
  if (B.ElemLength == 0) {
    B.InsetAlongX = B.InsetAlongY = B.WallInset;
  } else {
    B.InsetAlongX = common::CInt(B.ElemDX / B.ElemLength * B.WallInset);
    B.InsetAlongY = common::CInt(B.ElemDY / B.ElemLength * B.WallInset);
  }
  B.ShapeX1 = B.EndX1, B.ShapeY1 = B.EndY1, B.ShapeX2 = B.EndX2, B.ShapeY2 = B.EndY2;
  if (B.BayPass == 1) {
    BayElementShape(P, W, B);
    return;
  }
  ShapeByKind(P, W, B, kind);
}

void ShapeByKind(PlanProgram& P, InteriorViewWork& W, ModelWork& B, int kind) {
  switch (kind) {
    case 1: WallShape(W, B); break;
    case 3: ColumnShape(P, W, B); break;
    case 2: case 4: case 5: case 6: case 7: case 11: FittingShape(P, W, B); break;
    case 8: HangingWallShape(W, B); break;
    case 12: case 13: case 14: case 15: case 16: case 17: SizedColumnShape(P, W, B); break;
    case 18: WaistWallShape(P, W, B); break;
    default: break;  // half columns and unknown kinds have no shape
  }
}

void BuildRoomModel(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const common::VbArray<int16_t>& V = W.ViewParams;
  B.Pi = 3.14159;
  B.EyeX = V(1, kEyeX), B.EyeY = V(1, kEyeY), B.EyeZ = V(1, kEyeZ);
  B.TargetX = V(1, kTargetX), B.TargetY = V(1, kTargetY);
  B.Magnification = V(1, kPickMagnification);
  B.PictureShiftX = common::ToInt16(int64_t{kPictureCentre} - B.EyeX);
  B.LeftHitDist = B.RightHitDist = kStartHitDistance;
  B.LeftNearHit = B.RightNearHit = {};
  B.LeftRefX = B.LeftRefY = B.RightRefX = B.RightRefY = 0;
  B.RefPlaneSet = 0;
  B.LeftHalfAngle = B.RightHalfAngle = 50;
  B.SegmentCount = B.FaceCount = 0;
  ViewWedgeSetup(B);
  ClearCanvas(P, B);
  RoomVisibilityScan(P, B);
  ClearCanvas(P, B);
  B.ClipPass = 2;
  ShapeModelTables(P, W);
  if (B.VisibleElementCount >= 2) {
    B.SegmentCount = B.FaceCount = 1;
    ViewWedgeSetup(B);
    B.FarY = FarYOf(B.EyeX, B.EyeY, B.LeftRefX, B.LeftRefY, B.RightRefX, B.RightRefY);
    B.PictureY = PictureYOf(B.Magnification, B.FarY, B.EyeY);
    AddRoomWalls(P, W, B);
    AddRoomSurfaces(P, W, B);
    AddRoomLines(P, W, B);
    for (int f = 1; f <= B.FaceCount - 1; ++f) {
      for (int v = 1; v <= W.RoofTileLines(1, 1, f); ++v) {
        int16_t x = W.RoofLines(f, 1, v), y = W.RoofLines(f, 2, v);
        TurnIntoView(B, x, y);
        W.RoofLines(f, 1, v) = x;
        W.RoofLines(f, 2, v) = y;
      }
    }
    PutModelInOrder(W, B);
  }
  W.ViewSettings(1, 1) = B.SegmentCount;
  W.ViewSettings(1, 2) = B.FaceCount;
  W.ModelSegmentCount = B.SegmentCount;
  W.ViewParams(1, kLeftRefX) = B.LeftRefX;
  W.ViewParams(1, kLeftRefY) = B.LeftRefY;
  W.ViewParams(1, kRightRefX) = B.RightRefX;
  W.ViewParams(1, kRightRefY) = B.RightRefY;
  P.DrawingCode = kModelBuilt;
}

void InteriorModelBuild(PlanProgram& P) {
  InteriorViewWork& W = P.InteriorView;
  ModelWork& B = W.Build();
  if (P.CanvasIsPlan == 1) PerspectiveCanvasSwap(P);
  B.Canvas = &P.FormPSZ().Surface();
  W.ViewSettings(1, 1) = 0;
  W.ViewSettings(1, 2) = 0;
  W.ModelSegmentCount = 0;
  // The room is read from the floor's walls in pieces up to each opening, whether a wall was
  // drawn whole under its doors and windows, in pieces up to them or module by module: the
  // rooms flood through a passage under a hanging wall and over a waist wall, each drawn as
  // its own element, and a bay's walls meet its fittings; a hanging or waist wall runs from
  // joint to joint however it was drawn, and a door, window or part wall clicked a few tenths
  // beside its wall's line stands on it. The pieces are the build's own copy:
  // the plan keeps its walls as drawn, also when the build is left after an error, before the
  // error is reported.
  common::Guard guard = P.MakeGuard();
  guard.run([&] {
    common::ViewPlanCopy copy(P);
    copy.TakeOpeningsOntoWallLines(P.CurrentFloor);
    copy.TakePartWallsAtJoints(P.CurrentFloor);
    copy.TakeWallsInPieces(P.CurrentFloor, common::WallOpenings::kFittingsAndPartWalls);
    struct InBuild {
      ModelWork& B;
      ~InBuild() { B.PlanCopy = nullptr; }
    } inBuild{B};
    B.PlanCopy = &copy;
    BuildRoomModel(P, W, B);
  });
}

}  // namespace plan::interior
