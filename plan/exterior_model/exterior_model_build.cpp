// The exterior model build: the stages in order, the roof and tile lines into segments, and
// the hand-over of the model to the view in the reshaped plan tables.
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/exterior_model/model_order.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

using common::CInt;

void RoofLineSegments(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  auto& R = P.RoofLines;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  for (int i = 1; i <= lines; ++i) {
    if (R(1, 7, i) == 0 || R(1, 9, i) == 0) continue;
    for (int j = 1; j <= lines; ++j)
      if (j != i && R(1, 7, j) != 0 && R(1, 9, j) != 0 && RoofLinesCoincide(R, i, j, false))
        R(1, 9, j) = 0;
    const int16_t fields[6] = {R(1, 1, i), R(1, 2, i), R(1, 3, i),
                               R(1, 4, i), R(1, 5, i), R(1, 6, i)};
    const auto kind = static_cast<int16_t>(R(1, 7, i) % 100);
    StoreModelSegment(W, fields, kind);
    if (kind == 1 || kind == 2) RoofEdgeBoards(P, static_cast<int16_t>(i));
    if (kind == common::kRidge) RoofTopEdgeSoffit(P, static_cast<int16_t>(i));
  }
}

void TileLineSegments(PlanProgram& P) {
  auto& T = P.RoofTileLines;
  for (int t = 1; t <= P.RoofCounts(1, 1, 2) - 1; ++t) {
    if (T(1, 7, t) == 0) continue;
    const int16_t fields[6] = {T(1, 1, t), T(1, 2, t), T(1, 3, t),
                               T(1, 4, t), T(1, 5, t), T(1, 6, t)};
    StoreModelSegment(P.ExteriorModel, fields, kSegTileLine);
  }
}

// Every floor's walls taken in pieces up to whatever stands in their lines: the fittings, the
// hanging and waist walls (the wall stands open under and over them, and they are modelled as
// elements of their own) and a bay window's waist wall across its mouth; a bay's own walls at
// its own fittings. A wall drawn whole under its openings, in pieces up to them or module by
// module with a piece under each, listed in any order, is then one house for every stage: the
// sides, the corner edges, the wall faces the view stands on the pieces and the bay windows,
// whose walls take their heights from the fittings they meet. The pieces are taken in the
// build's copy of the plan: the hand-over puts the model in the tables' place, and a build left
// after an error leaves the plan as drawn. An opening clicked a few tenths off its wall's line
// or askew is first taken onto the line: it is the opening drawn on the wall, which its inner
// shoji stands beside. An inner shoji is told from its sash on the plan as
// drawn, before the pieces (a sash flush with a waist wall stands in its wall's line whatever
// pieces the wall is taken in), and leaves the model; the fittings standing off the walls' lines
// are found on the pieces, before anything inside the house leaves the model.
void TakeWallsAtTheirOpenings(PlanProgram& P, common::ViewPlanCopy& copy) {
  for (int f = 1; f <= common::kFloors; ++f) {
    common::TakeOpeningsOntoWallLines(P, P.PlanElements, f, P.PlanElementCount(1, f));
    LeaveOutInnerShojis(P, f);
    copy.TakeWallsInPieces(f, common::WallOpenings::kFittingsAndPartWalls);
  }
  // Each element's side and standing, the pieces appended past the loaded table's end too.
  ExteriorModelWork& W = P.ExteriorModel;
  const int rows = P.PlanElements.UBound(3);
  if (rows > W.ElementSide.UBound(2)) {
    W.ElementSide.ReDim(1, common::kFloors, 1, rows);
    W.OffTheWalls.ReDim(1, common::kFloors, 1, rows);
  }
  for (int f = 1; f <= common::kFloors; ++f) MarkFittingsOffTheWalls(P, f);
}

// The model replaces the plan in the shared tables; the roof plan is released.
void HandOver(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  OrderModelFaces(W);
  const int16_t centreX = CInt((W.PlanMinX + W.PlanMaxX) / 2);
  const int16_t centreY = CInt((W.PlanMinY + W.PlanMaxY) / 2);
  const int16_t width = CInt(W.PlanMaxX - W.PlanMinX);
  const int16_t depth = CInt(W.PlanMaxY - W.PlanMinY);
  const int16_t extent = width >= depth ? width : depth;

  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
  for (int f = 1; f <= common::kFloors; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
  }
  W.FoundationOutline.Erase();
  W.ElementSide.Erase();
  W.BayWindowLines.Erase();
  W.BayWaistWallLines.Erase();
  W.BayOutlineCorners.Erase();

  P.RoofLines.ReDim(0, 1, 0, 9, 0, 5);
  P.PlanElements.ReDim(1, 9, 1, kModelFaces, 1, 20);
  P.PlanLines.ReDim(1, 8, 1, 1, 1, kModelSegmentRows + 1);
  P.PlanElementCount.ReDim(1, 2, 1, kModelFaces);

  for (int s = 1; s < W.ExteriorSegmentCount; ++s)
    for (int f = 1; f <= 7; ++f) P.PlanLines(f, 1, s) = W.ExteriorSegments(f, s);
  P.PlanLineCount(1, 1) = W.ExteriorSegmentCount;

  // The next free face is copied too (its count is 0) unless the table is full.
  const int lastFace = W.ExteriorFaceCount > kModelFaces ? kModelFaces : W.ExteriorFaceCount;
  for (int f = 1; f <= lastFace; ++f) {
    int count = W.ExteriorFaceCornerCount(f);
    for (int c = 1; c <= count; ++c)
      for (int v = 1; v <= 3; ++v) P.PlanElements(v, f, c) = W.ExteriorFacePoints(v, f, c);
    // The view closes a face by repeating its first corner after the last counted one.
    if (count > 9) count = 9;
    P.PlanElementCount(1, f) = static_cast<int16_t>(count);
    P.PlanElementCount(2, f) = W.ExteriorFaceAttribute(f);
  }

  PutRoofFacesAndWallPiecesInOrder(P);
  P.ViewSettings(1, 1) = W.ExteriorSegmentCount;
  P.ViewSettings(1, 2) = W.ExteriorFaceCount;
  P.ViewSettings(1, 3) = centreX;
  P.ViewSettings(1, 4) = centreY;
  P.ViewSettings(1, 5) = W.RoofFaceTotal;
  P.ViewSettings(1, 6) = extent;
  P.DrawingCode = 1;
}

}  // namespace

bool RoofLinesCoincide(const common::VbArray<int16_t>& R, int i, int j, bool reversed) {
  for (int f = 1; f <= 6; ++f) {
    const int tolerance = (f == 3 || f == 6) ? 10 : 40;
    const int g = reversed ? (f + 2) % 6 + 1 : f;
    if (std::abs(R(1, f, i) - R(1, g, j)) >= tolerance) return false;
  }
  return true;
}

void ExteriorModelBuild(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  const bool built = g.run([&] {
    ExteriorModelWork& W = P.ExteriorModel;
    ExteriorModelReset(W);
    W.FloorTotal = P.BuildingSettings(9);
    common::ViewPlanCopy copy(P);
    TakeWallsAtTheirOpenings(P, copy);
    RoofFaceTrace(P);
    W.RoofFaceTotal = P.RoofCounts(1, 1, 3);
    RoofLineSegments(P);
    RoofStepFaces(P);
    HouseAbutments(P);
    TileLineSegments(P);
    W.NewFaceAttribute = 0;
    W.FloorIndex = 1;
    ExteriorSides(P);
    W.FloorIndex = 1;
    PorchVerandaOutlines(P);
    W.FirstWallPassFace = W.ExteriorFaceCount;
    WallPass(P);
    FoundationOutlineStage(P);
    HandOver(P);
    copy.Release();
  });
  // A build left after a reported error hands nothing over: the start must not open the view
  // or the editor on the plan tables.
  if (!built) P.DrawingCode = 0;
}

}  // namespace plan
