// One plan element into the model, by its kind: walls give only their foundation line,
// hanging walls, waist walls and bands their edges and face, columns their vertical edges;
// the fittings go on to their openings. The bay-window outline is the bay pass's branch.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

using common::CInt;

namespace {

// The face between Q1 and Q2 from height zTop down to zBottom.
void QuadAlong(ExteriorModelWork& W, double zTop, double zBottom) {
  AddExteriorQuad(W, {W.Q1X, W.Q1Y, zTop}, {W.Q2X, W.Q2Y, zTop}, {W.Q2X, W.Q2Y, zBottom},
                  {W.Q1X, W.Q1Y, zBottom});
}

// Level edges from Q1 to Q2 at zTop and zBottom, vertical edges at both ends, and the face.
void BandBetween(ExteriorModelWork& W, double zTop, double zBottom) {
  W.SegmentKind = kSegBand;
  ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, zTop);
  ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, zBottom);
  ModelVerticalSegment(W, W.Q1X, W.Q1Y, zTop, zBottom);
  ModelVerticalSegment(W, W.Q2X, W.Q2Y, zTop, zBottom);
  QuadAlong(W, zTop, zBottom);
}

void ModelColumnBox(PlanProgram& P, int16_t a, int16_t b) {
  ExteriorModelWork& W = P.ExteriorModel;
  const double x = W.Q1X, y = W.Q1Y;
  W.SegmentKind = kSegCornerEdge;
  ModelVerticalSegment(W, x - a, y - b, W.WallTopZ, W.WallBottomZ);
  ModelVerticalSegment(W, x - a, y + b, W.WallTopZ, W.WallBottomZ);
  ModelVerticalSegment(W, x + a, y + b, W.WallTopZ, W.WallBottomZ);
  ModelVerticalSegment(W, x + a, y - b, W.WallTopZ, W.WallBottomZ);
  W.P1X = x - a, W.P1Y = y - b, W.P2X = x + a, W.P2Y = y + b;
  WallSegmentRecord(P);
  W.P1X = x - a, W.P1Y = y + b, W.P2X = x + a, W.P2Y = y - b;
  WallSegmentRecord(P);
}

void HangingWall(ExteriorModelWork& W) {
  W.SegmentKind = kSegBand;
  const double z = W.WallTopZ + 450;
  ModelLevelSegment(W, W.Q1X + W.StepX, W.Q1Y + W.StepY, W.Q2X - W.StepX, W.Q2Y - W.StepY, z);
  QuadAlong(W, W.WallTopZ, z);
}

void FreeStandingColumn(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const int16_t a = CInt(static_cast<double>(W.Parameter) / P.ModuleMm * 480);
  const int16_t b = CInt(static_cast<double>(W.FittingHeight) / P.ModuleMm * 480);
  ModelColumnBox(P, a, b);
  W.SegmentKind = kSegBand;
  if (W.FloorIndex != 1) return;
  const double x = W.Q1X, y = W.Q1Y, z = W.WallBottomZ;
  ModelLevelSegment(W, x - a, y - b, x + a, y - b, z);
  ModelLevelSegment(W, x + a, y - b, x + a, y + b, z);
  ModelLevelSegment(W, x - a, y + b, x + a, y + b, z);
  ModelLevelSegment(W, x - a, y - b, x - a, y + b, z);
}

void WaistWall(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const int16_t keptTop = CInt(W.WallTopZ);
  // A waist wall stands on the foundation as the walls beside it do, a bay's across its mouth
  // and a counter's in an outer wall alike: the foundation band runs on under it.
  RecordFoundationLine(P);
  if (common::IntDiv(W.KindCode, 100) % 10 == 3) return;
  // 1.1 half-modules above the floor level.
  const double zw = W.FloorLevelZ - 528;
  W.SegmentKind = kSegBand;
  ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, zw);
  ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, zw + 20);
  ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, W.FloorLevelZ);
  ModelVerticalSegment(W, W.Q1X, W.Q1Y, zw, W.FloorLevelZ);
  ModelVerticalSegment(W, W.Q2X, W.Q2Y, zw, W.FloorLevelZ);
  QuadAlong(W, zw, W.WallBottomZ);
  W.WallTopZ = keptTop;
}

void Band(ExteriorModelWork& W) {
  double zb = CInt(W.WallBottomZ);
  if (W.FloorIndex != 1) zb += 100;
  BandBetween(W, zb - 100, zb);
}

void BayWindowOutline(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  SetOpeningHeights(P);
  const double top = W.OpeningTopZ - 30, bottom = W.OpeningBottomZ + 50;
  if (W.Kind != 3) {
    W.SegmentKind = kSegBand;
    ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, top);
    ModelLevelSegment(W, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, bottom);
    ModelVerticalSegment(W, W.Q2X, W.Q2Y, top, bottom);
    QuadAlong(W, top, bottom);
  }
  W.SegmentKind = kSegBand;
  ModelVerticalSegment(W, W.Q1X, W.Q1Y, top, bottom);
}

void DispatchKind(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  switch (W.Kind) {
    case 1: RecordFoundationLine(P); break;
    case 2: case 4: case 5: case 6: case 7: case 11: ModelFitting(P); break;
    case 3: ModelColumnBox(P, W.HalfWallThickness, W.HalfWallThickness); break;
    case 8: HangingWall(W); break;
    case 12: case 13: case 14: case 15: case 16: case 17: FreeStandingColumn(P); break;
    case 18: WaistWall(P); break;
    case 19: Band(W); break;
    default: break;
  }
}

}  // namespace

void RecordFoundationLine(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  if (W.FloorIndex != 1) return;
  AppendPlanRow(W.FoundationOutline, W.FoundationOutlineCount, kFoundationOutlineRows,
                W.FoundationOutlinePast, W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, W.FloorLevelZ);
}

void ModelPlanElement(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  W.Kind = static_cast<int16_t>(W.KindCode % 100);
  W.DX = static_cast<float>(W.P2X - W.P1X);
  W.DY = static_cast<float>(W.P2Y - W.P1Y);
  W.Length = std::sqrt(W.DX * W.DX + W.DY * W.DY);
  const int16_t t = W.HalfWallThickness;
  if (W.Length == 0) {
    W.StepX = W.StepY = t;
  } else {
    W.StepX = CInt(W.DX / W.Length * t);
    W.StepY = CInt(W.DY / W.Length * t);
  }
  W.Q1X = W.P1X, W.Q1Y = W.P1Y, W.Q2X = W.P2X, W.Q2Y = W.P2Y;
  if (W.BayPassFlag == 1) {
    BayWindowOutline(P);
    if (W.Kind == 2 || W.Kind > 3) DispatchKind(P);
  } else {
    DispatchKind(P);
  }
  W.SegmentSide = 0;
}

}  // namespace plan
