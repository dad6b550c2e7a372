// What a plan element contributes to a face: columns, hanging walls, waist walls and the low
// box as segments and panels. Walls give their panels later, from the recorded wall pieces;
// doors, windows and bay windows have routines of their own (fitting_openings.h).
#include <cmath>
#include <cstdlib>

#include "plan/development/development_view_build.h"
#include "plan/development/face_panels.h"
#include "plan/development/face_segments.h"
#include "plan/development/fitting_openings.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kColumnEdge = 101;
constexpr int16_t kWallEdge = 102;
constexpr int16_t kHangingDepth = 450;
// The top of every waist wall, 1100 mm's worth of 1000 at 480 tenths the half module above the
// floor line, whatever the module.
const int16_t kWaistTop = common::CInt(4230 - 1100.0 / 1000 * 480);
// The line a waist wall's top carries under it.
constexpr int16_t kWaistCap = 20;

bool IsBayCode(int16_t code) { return (code / 100) % 10 == 3; }

// A column at WorkX1 of half width b at depth y: two edges and the panel between them, which
// starts at the lower of the two edge tops.
void ColumnFigure(DevelopmentBuild& B, int16_t b, int16_t y) {
  const int16_t x = B.WorkX1;
  int16_t top[2];
  for (int side = 0; side < 2; ++side) {
    B.SegX1 = B.SegX2 = common::ToInt16(side == 0 ? x - b : x + b);
    B.SegZ1 = B.CeilingZ;
    B.SegZ2 = kFloorLine;
    B.SegY1 = B.SegY2 = y;
    B.SegKind = kColumnEdge;
    AddColumnEdge(B);
    top[side] = B.SegZ1;
  }
  const double t = std::max(top[0], top[1]);
  AppendPanel(B, {double(x - b), double(y), t}, {double(x + b), double(y), t},
              {double(x + b), double(y), kFloorLine}, {double(x - b), double(y), kFloorLine});
}

void Horizontal(DevelopmentBuild& B, int x1, int x2, int z, int16_t kind) {
  B.SegY1 = B.ElementY1;
  B.SegY2 = B.ElementY2;
  B.SegKind = kind;
  AddHorizontalLine(B, x1, x2, z);
}

void Vertical(DevelopmentBuild& B, int x, int z1, int z2, int16_t kind) {
  B.SegY1 = B.ElementY1;
  B.SegY2 = B.ElementY2;
  B.SegKind = kind;
  AddVerticalLine(B, x, z1, z2);
}

// A panel over WorkX1 + inset .. WorkX2 - inset at the element's depths, z top to bottom.
void BandPanel(DevelopmentBuild& B, int inset, double top, double bottom) {
  const double xa = common::ToInt16(B.WorkX1 + inset), xb = Diff16(B.WorkX2, inset);
  const double ya = B.ElementY1, yb = B.ElementY2;
  AppendPanel(B, {xa, ya, top}, {xb, yb, top}, {xb, yb, bottom}, {xa, ya, bottom});
}

void HangingWall(DevelopmentBuild& B) {
  const int t = B.HalfWall;
  const int z = B.CeilingZ + kHangingDepth;
  Horizontal(B, B.WorkX1 + t, B.WorkX2 - t, z, kWallEdge);
  BandPanel(B, t, B.CeilingZ, z);
}

void WaistWall(DevelopmentBuild& B) {
  if (IsBayCode(B.ElementCode)) return;
  const int16_t w = kWaistTop;
  Horizontal(B, B.WorkX1, B.WorkX2, w, kWallEdge);
  Horizontal(B, B.WorkX1, B.WorkX2, w + kWaistCap, kWallEdge);
  Horizontal(B, B.WorkX1, B.WorkX2, kFloorLine, kWallEdge);
  Vertical(B, B.WorkX1, w, kFloorLine, kWallEdge);
  Vertical(B, B.WorkX2, w, kFloorLine, kWallEdge);
  BandPanel(B, 0, w, kFloorLine);
}

void LowBox(DevelopmentBuild& B) {
  const int t = B.HalfWall;
  Horizontal(B, B.WorkX1 + t, B.WorkX2 - t, 4430, kColumnEdge);
  Horizontal(B, B.WorkX1 + t, B.WorkX2 - t, 4530, kColumnEdge);
  Vertical(B, B.WorkX1 + t, 4430, 4530, kColumnEdge);
  Vertical(B, B.WorkX2 - t, 4430, 4530, kColumnEdge);
  BandPanel(B, t, 4430, 4530);
}

}  // namespace

void DrawFaceElement(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  const int f = P.CurrentFloor, i = B.ElementIndex;
  const int16_t code = P.PlanElements(5, f, i);
  if (IsBayCode(code) && code % 100 != 18) return;
  B.ElementCode = code;
  B.ElementParam = P.PlanElements(6, f, i);
  B.ElementHeight = P.PlanElements(7, f, i);
  B.ElementHead = P.PlanElements(8, f, i);
  B.ElementKindNo = static_cast<int16_t>(code % 100);
  const int k = B.ElementKindNo;
  const bool pointKind = (k >= 12 && k <= 17) || k == 3 || k == 9 || k == 10;
  if (!pointKind && B.ElementX1 == B.ElementX2) return;
  DrawFaceElementStage2(P);
}

void DrawPartWallSection(PlanProgram& P, int16_t depth) {
  DevelopmentBuild& B = P.Development;
  const bool hanging = P.PlanElements(5, P.CurrentFloor, B.ElementIndex) % 100 == common::kHangingWall;
  const int t = B.HalfWall, x = B.ElementX1;
  // A hanging wall hangs from the ceiling line down to its underside, a waist wall stands from
  // its top down to the floor line: the wall behind shows above or below it, so no column edge
  // runs from the ceiling to the floor there.
  const int top = hanging ? B.CeilingZ : kWaistTop;
  const int bottom = hanging ? B.CeilingZ + kHangingDepth : kFloorLine;
  B.SegKind = kWallEdge;
  B.SegY1 = B.SegY2 = depth;
  AddVerticalLine(B, x - t, top, bottom);
  AddVerticalLine(B, x + t, top, bottom);
  if (hanging) {
    AddHorizontalLine(B, x - t, x + t, bottom);
  } else {
    AddHorizontalLine(B, x - t, x + t, top);
    AddHorizontalLine(B, x - t, x + t, top + kWaistCap);
  }
  AppendPanel(B, {double(x - t), double(depth), double(top)}, {double(x + t), double(depth), double(top)},
              {double(x + t), double(depth), double(bottom)}, {double(x - t), double(depth), double(bottom)});
}

void DrawFaceElementStage2(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  B.ElementKindNo = static_cast<int16_t>(B.ElementCode % 100);
  B.ElementDX = static_cast<int16_t>(std::abs(Diff16(B.ElementX2, B.ElementX1)));
  B.ElementDY = static_cast<int16_t>(std::abs(Diff16(B.ElementY2, B.ElementY1)));
  B.ElementLength = std::sqrt(double(B.ElementDX) * B.ElementDX + double(B.ElementDY) * B.ElementDY);
  B.WorkX1 = B.ElementX1;
  B.WorkX2 = B.ElementX2;
  if (B.BayPassFlag == 1) {
    DrawBayElement(P);
    return;
  }
  switch (B.ElementKindNo) {
    case 2: case 4: case 5: case 6: case 7: case 11:
      DrawFitting(P);
      break;
    case 3:
      ColumnFigure(B, B.HalfWall, B.ElementY1);
      break;
    case 8:
      if (B.WorkX1 != B.WorkX2) HangingWall(B);
      break;
    case 12: case 13: case 14: case 15: case 16: case 17: {
      const int16_t sx = common::CInt(B.ElementParam / double(B.ModuleMm) * 480);
      const int16_t sy = common::CInt(B.ElementHeight / double(B.ModuleMm) * 480);
      const bool alongX = B.FaceNo == 1 || B.FaceNo == 3;
      ColumnFigure(B, alongX ? sx : sy, Diff16(B.ElementY1, alongX ? sy : sx));
      break;
    }
    case 18:
      if (B.WorkX1 != B.WorkX2) WaistWall(B);
      break;
    case 19:
      if (B.WorkX1 != B.WorkX2) LowBox(B);
      break;
    default:
      break;
  }
}

}  // namespace plan
