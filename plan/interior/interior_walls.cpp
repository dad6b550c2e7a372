// The shapes of walls, columns, hanging walls and waist walls; the wall surfaces over runs of
// joined wall lines; and the vertical edges where a wall turns or stops.
#include <cmath>
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_view_geometry.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

// Joined wall ends lie within this of each other on both axes.
constexpr int kJoin = 30;
// Wall ends touch within this on both axes.
constexpr int kTouch = 40;
constexpr int16_t kHangingDepth = 450;

void ColumnBox(InteriorViewWork& W, ModelWork& B) {
  const int16_t x = B.ShapeX1, y = B.ShapeY1, a = B.WallInset, b = B.BoxHalfY;
  const int16_t xl = common::Sum16(x, -a), xr = common::Sum16(x, a), yt = common::Sum16(y, -b), yb = common::Sum16(y, b);
  const int16_t corners[4][2] = {{xl, yt}, {xl, yb}, {xr, yb}, {xr, yt}};
  for (const auto& c : corners) StoreVerticalLine(W, B, c[0], c[1], B.CeilingZ, B.FloorZ);
  for (const int16_t z : {B.CeilingZ, B.FloorZ}) {
    StoreLevelLine(W, B, xl, yt, xr, yt, z);
    StoreLevelLine(W, B, xr, yt, xr, yb, z);
    StoreLevelLine(W, B, xl, yb, xr, yb, z);
    StoreLevelLine(W, B, xl, yt, xl, yb, z);
  }
  StorePlanFace(W, B, xl, yt, xr, yb, B.CeilingZ, B.FloorZ);
  StorePlanFace(W, B, xl, yb, xr, yt, B.CeilingZ, B.FloorZ);
}

double Slope(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return double(common::ToInt16(int64_t{y2} - y1)) / common::ToInt16(int64_t{x2} - x1);
}

bool Touches(int16_t px, int16_t py, int16_t qx, int16_t qy) {
  return std::abs(int{px} - qx) < kTouch && std::abs(int{py} - qy) < kTouch;
}

bool Meets(int16_t px, int16_t py, int16_t qx, int16_t qy) {
  return std::abs(int{px} - qx) < kJoin && std::abs(int{py} - qy) < kJoin;
}

bool TakesPartInEnds(int16_t code) {
  const int k = common::Mod(code, 100);
  if (common::Mod(code, 1000) >= 300) return k == 18;
  return k == 1 || k == 2 || k == 4 || k == 5 || k == 6 || k == 7 || k == 11;
}

}  // namespace

int PlanLineOrientation(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x1 == x2) return 1;
  if (y1 == y2) return 2;
  return 3;
}

void ElementLevelLine(InteriorViewWork& W, ModelWork& B) {
  B.SegX1 = B.ShapeX1, B.SegY1 = B.ShapeY1;
  B.SegX2 = B.ShapeX2, B.SegY2 = B.ShapeY2;
  AddLevelSegment(W, B);
}

void WallShape(InteriorViewWork& W, ModelWork& B) {
  for (const int z : {int{B.CeilingZ}, B.CeilingZ + 10, int{B.FloorZ}, B.FloorZ - 20}) {
    B.SegZ1 = common::ToInt16(z);
    ElementLevelLine(W, B);
  }
}

void HangingWallShape(InteriorViewWork& W, ModelWork& B) {
  const int16_t x1 = common::Sum16(B.ShapeX1, B.InsetAlongX), y1 = common::Sum16(B.ShapeY1, B.InsetAlongY);
  const int16_t x2 = common::Sum16(B.ShapeX2, -B.InsetAlongX), y2 = common::Sum16(B.ShapeY2, -B.InsetAlongY);
  for (const int dz : {0, 10, 450, 470}) StoreLevelLine(W, B, x1, y1, x2, y2, common::Sum16(B.CeilingZ, dz));
  const int16_t bottom = common::Sum16(B.CeilingZ, kHangingDepth);
  StorePlanFace(W, B, B.ShapeX1, B.ShapeY1, B.ShapeX2, B.ShapeY2, B.CeilingZ, bottom);
}

void ColumnShape(InteriorViewWork& W, ModelWork& B) {
  B.BoxHalfY = B.WallInset;
  if (IsWallEndPoint(B)) return;
  ColumnBox(W, B);
}

void SizedColumnShape(const PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int16_t kept = B.WallInset;
  // The inset comes back also when the box is left after an error.
  struct Restore {
    ModelWork& B;
    int16_t kept;
    ~Restore() { B.WallInset = kept; }
  } restore{B, kept};
  B.WallInset = common::CInt(B.ElemParam / double(P.ModuleMm) * 480);
  B.BoxHalfY = common::CInt(B.FittingHeight / double(P.ModuleMm) * 480);
  ColumnBox(W, B);
}

void WaistWallShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  if (common::Mod(B.ElemCode / 100, 10) == 3) {
    BayWaistWallShape(P, W, B);
    return;
  }
  const int16_t top = common::CInt(B.FloorZ - 1100 / 1000.0 * 48 * 10);
  int16_t ox, oy;
  WallOffsetVector(B.EndX1, B.EndY1, B.EndX2, B.EndY2, B.WallInset, ox, oy);
  B.ShapeX1 = common::Sum16(B.ShapeX1, B.InsetAlongX);
  B.ShapeY1 = common::Sum16(B.ShapeY1, B.InsetAlongY);
  B.ShapeX2 = common::Sum16(B.ShapeX2, -B.InsetAlongX);
  B.ShapeY2 = common::Sum16(B.ShapeY2, -B.InsetAlongY);
  const int16_t ax = common::Sum16(B.ShapeX1, ox), ay = common::Sum16(B.ShapeY1, oy);  // P1 + o
  const int16_t bx = common::Sum16(B.ShapeX1, -ox), by = common::Sum16(B.ShapeY1, -oy);  // P1 - o
  const int16_t cx = common::Sum16(B.ShapeX2, ox), cy = common::Sum16(B.ShapeY2, oy);  // P2 + o
  const int16_t dx = common::Sum16(B.ShapeX2, -ox), dy = common::Sum16(B.ShapeY2, -oy);  // P2 - o
  for (const int16_t z : {B.FloorZ, top}) {
    StoreLevelLine(W, B, ax, ay, cx, cy, z);
    StoreLevelLine(W, B, bx, by, dx, dy, z);
    StoreLevelLine(W, B, ax, ay, bx, by, z);
    StoreLevelLine(W, B, cx, cy, dx, dy, z);
  }
  StoreVerticalLine(W, B, bx, by, B.FloorZ, top);
  StoreVerticalLine(W, B, ax, ay, B.FloorZ, top);
  StoreVerticalLine(W, B, dx, dy, B.FloorZ, top);
  StoreVerticalLine(W, B, cx, cy, B.FloorZ, top);
  StorePlanFace(W, B, B.ShapeX1, B.ShapeY1, B.ShapeX2, B.ShapeY2, top, B.FloorZ);
}

void AddWallSurfaces(InteriorViewWork& W, ModelWork& B) {
  auto& L = B.WallFaceList;
  const int count = B.WallFaceCount - 1;
  for (int i = 1; i <= count; ++i) {
    if (L[i][5] != 1) continue;
    const bool vertical = L[i][1] == L[i][3];
    const double slope = vertical ? 0 : Slope(L[i][1], L[i][2], L[i][3], L[i][4]);
    for (int j = count; j >= 1; --j) {
      if (j == i || L[j][5] == 0) continue;
      const bool jVertical = L[j][1] == L[j][3];
      if (jVertical != vertical) continue;
      int joinCase = 0;
      if (Meets(L[i][1], L[i][2], L[j][3], L[j][4])) joinCase = 1;
      else if (Meets(L[i][1], L[i][2], L[j][1], L[j][2])) joinCase = 2;
      else if (Meets(L[i][3], L[i][4], L[j][1], L[j][2])) joinCase = 3;
      else if (Meets(L[i][3], L[i][4], L[j][3], L[j][4])) joinCase = 4;
      if (joinCase == 0) continue;
      if (!vertical && Slope(L[j][1], L[j][2], L[j][3], L[j][4]) != slope) continue;
      switch (joinCase) {
        case 1: L[i][1] = L[j][1], L[i][2] = L[j][2]; break;
        case 2: L[i][1] = L[j][3], L[i][2] = L[j][4]; break;
        case 3: L[i][3] = L[j][3], L[i][4] = L[j][4]; break;
        default: L[i][3] = L[j][1], L[i][4] = L[j][2]; break;
      }
      L[j][5] = 0;
    }
  }
  for (int i = 1; i <= count; ++i) {
    if (L[i][5] != 1) continue;
    if (L[i][1] > L[i][3]) {
      common::SwapIntegers(L[i][1], L[i][3]);
      common::SwapIntegers(L[i][2], L[i][4]);
    }
    StorePlanFace(W, B, L[i][1], L[i][2], L[i][3], L[i][4], B.CeilingZ, B.FloorZ);
  }
}

void AddWallEndEdges(const PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int floor = P.CurrentFloor;
  int flag1 = 1, flag2 = 1;
  const int kind = B.ElemKind;
  if (IsColumnKind(kind)) return;
  if (kind == 2 && P.PlanElements(6, floor, B.ElemIndex) >= 10000 &&
      P.PlanElements(7, floor, B.ElemIndex) <= 0) {
    return;
  }
  const int o = PlanLineOrientation(B.EndX1, B.EndY1, B.EndX2, B.EndY2);
  const double k = o == 3 ? Slope(B.EndX1, B.EndY1, B.EndX2, B.EndY2) : 0;
  bool onRun = false;  // an end lies on another element further along its run
  for (int j = 1; j <= B.VisibleElementCount - 1; ++j) {
    const int c = B.VisibleElementIndex[j];
    if (c == 0 || c == B.ElemIndex) continue;
    const int16_t code = P.PlanElements(5, floor, c);
    if (code == 0 || !TakesPartInEnds(code)) continue;
    const int16_t cx1 = P.PlanElements(1, floor, c), cy1 = P.PlanElements(2, floor, c);
    const int16_t cx2 = P.PlanElements(3, floor, c), cy2 = P.PlanElements(4, floor, c);
    const int oc = PlanLineOrientation(cx1, cy1, cx2, cy2);
    int corner;
    if (o != 3) {
      corner = oc == o ? 0 : 1;
    } else if (oc != 3) {
      corner = 1;
    } else {
      corner = std::abs(k - Slope(cx1, cy1, cx2, cy2)) < kSameSlope ? 0 : 1;
    }
    const bool touch1 = Touches(B.EndX1, B.EndY1, cx2, cy2) || Touches(B.EndX1, B.EndY1, cx1, cy1);
    const bool touch2 =
        !touch1 && (Touches(B.EndX2, B.EndY2, cx1, cy1) || Touches(B.EndX2, B.EndY2, cx2, cy2));
    if (touch1) {
      flag1 = corner;
    } else if (touch2) {
      flag2 = corner;
    }
    // An end lying on c further along, c in line, continues c as well (an opening over an
    // unbroken wall, walls that overlap); one at an angle there keeps its edge.
    if (corner == 0) {
      if (!touch1 && common::LiesOnElement(B.EndX1, B.EndY1, cx1, cy1, cx2, cy2, kTouch)) {
        flag1 = 0;
        onRun = true;
      }
      if (!touch2 && common::LiesOnElement(B.EndX2, B.EndY2, cx1, cy1, cx2, cy2, kTouch)) {
        flag2 = 0;
        onRun = true;
      }
    }
  }
  if (flag1 == 1) StoreVerticalLine(W, B, B.EndX1, B.EndY1, B.CeilingZ, B.FloorZ);
  if (flag2 == 1) StoreVerticalLine(W, B, B.EndX2, B.EndY2, B.CeilingZ, B.FloorZ);
  // An opening standing in the gap between walls in line with them closes the run as the
  // unbroken wall would: the wall's level lines at the storey top and the floor run on over
  // its span. Laid over a wall, it has them from the wall already.
  if (kind != 1 && flag1 == 0 && flag2 == 0 && !onRun) {
    for (const int z : {int{B.CeilingZ}, B.CeilingZ + 10, int{B.FloorZ}, B.FloorZ - 20})
      StoreLevelLine(W, B, B.EndX1, B.EndY1, B.EndX2, B.EndY2, common::ToInt16(z));
  }
}

bool IsWallEndPoint(const ModelWork& B) {
  for (int i = 1; i <= B.WallEndCount; ++i)
    if (B.WallEndX1[i] == B.EndX1 && B.WallEndY1[i] == B.EndY1) return true;
  for (int i = 1; i <= B.WallEndCount; ++i)
    if (B.WallEndX2[i] == B.EndX1 && B.WallEndY2[i] == B.EndY1) return true;
  return false;
}

}  // namespace plan::interior
