// The shapes of walls, columns, hanging walls and waist walls; the wall surfaces over runs of
// joined wall lines; and the vertical edges where a wall turns or stops.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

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
// An element passes a point within this: the touch of two grid points.
constexpr double kOnAPoint = 1;

// A column's box: its corner edges, its outline at the storey top and the floor, and two faces on
// its diagonals; `closed`, also its four sides, where a wall's lines run into its middle.
void ColumnBox(InteriorViewWork& W, ModelWork& B, bool closed = false) {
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
  if (!closed) return;
  StorePlanFace(W, B, xl, yt, xr, yt, B.CeilingZ, B.FloorZ);
  StorePlanFace(W, B, xr, yt, xr, yb, B.CeilingZ, B.FloorZ);
  StorePlanFace(W, B, xl, yb, xr, yb, B.CeilingZ, B.FloorZ);
  StorePlanFace(W, B, xl, yt, xl, yb, B.CeilingZ, B.FloorZ);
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

// An element of the floor as the wall-end tests see it.
struct EndElement {
  int16_t code, x1, y1, x2, y2;
};

EndElement EndElementOf(const PlanProgram& P, int floor, int e) {
  return {P.PlanElements(5, floor, e), P.PlanElements(1, floor, e), P.PlanElements(2, floor, e),
          P.PlanElements(3, floor, e), P.PlanElements(4, floor, e)};
}

// 0 when the line of c runs in the direction of the element in hand (orientation o, slope k of
// an oblique one), 1 when it stands at an angle to it: a corner where the two meet.
int CornerValue(int o, double k, const EndElement& c) {
  const int oc = PlanLineOrientation(c.x1, c.y1, c.x2, c.y2);
  if (o != 3) return oc == o ? 0 : 1;
  if (oc != 3) return 1;
  return std::abs(k - Slope(c.x1, c.y1, c.x2, c.y2)) < kSameSlope ? 0 : 1;
}

bool TouchesAnEnd(int16_t x, int16_t y, const EndElement& c) {
  return Touches(x, y, c.x1, c.y1) || Touches(x, y, c.x2, c.y2);
}

bool LiesOn(int16_t x, int16_t y, const EndElement& c) {
  return common::LiesOnElement(x, y, c.x1, c.y1, c.x2, c.y2, kTouch);
}

// Whether the opening in hand stands in a wall's run in place of the wall: in the gap between
// elements in line with it at both its ends, or, in a run that holds a wall, between such an
// element and a corner or a wall it ends on. A wall drawn whole under the opening would carry
// its level lines there; drawn in pieces up to the opening, the opening carries them. The
// whole floor is looked at, not only what the view shows: a piece beside the opening that lies
// outside the view holds it all the same. An opening lying on an element in line further along
// that element's run (laid over an unbroken wall) has the lines from that run.
bool StandsInWallGap(const PlanProgram& P, const ModelWork& B, int o, double k) {
  const int floor = P.CurrentFloor;
  const int count = P.PlanElementCount(1, floor) - 1;
  const int16_t ends[2][2] = {{B.EndX1, B.EndY1}, {B.EndX2, B.EndY2}};
  bool inLine[2] = {false, false}, held[2] = {false, false};
  for (int c = 1; c <= count; ++c) {
    if (c == B.ElemIndex) continue;
    const EndElement e = EndElementOf(P, floor, c);
    if (e.code == 0 || !TakesPartInEnds(e.code)) continue;
    const bool along = CornerValue(o, k, e) == 0;
    for (int end = 0; end < 2; ++end) {
      const int16_t x = ends[end][0], y = ends[end][1];
      const bool touch = TouchesAnEnd(x, y, e);
      const bool on = LiesOn(x, y, e);
      if (along && on && !touch) return false;
      inLine[end] = inLine[end] || (along && touch);
      held[end] = held[end] || touch || on;
    }
  }
  if (inLine[0] && inLine[1]) return true;
  if (!held[0] || !held[1] || (!inLine[0] && !inLine[1])) return false;
  // The run the opening stands in, followed end to end along its line, holds a wall.
  std::vector<int> run{B.ElemIndex};
  std::vector<bool> seen(count + 1, false);
  seen[B.ElemIndex] = true;
  for (size_t r = 0; r < run.size(); ++r) {
    const EndElement a = EndElementOf(P, floor, run[r]);
    for (int c = 1; c <= count; ++c) {
      if (seen[c]) continue;
      const EndElement e = EndElementOf(P, floor, c);
      if (e.code == 0 || !TakesPartInEnds(e.code) || CornerValue(o, k, e) != 0) continue;
      if (!TouchesAnEnd(a.x1, a.y1, e) && !TouchesAnEnd(a.x2, a.y2, e)) continue;
      if (common::Mod(e.code, 100) == 1) return true;
      seen[c] = true;
      run.push_back(c);
    }
  }
  return false;
}

// Whether the column in hand stands within a wall: its point is where two plain walls of the
// floor meet end to end in one line, and nothing else that ends walls (a wall or a fitting at an
// angle, an opening in the line) meets it there. A wall drawn past a post is parted at the post
// when the plan is saved, and read in pieces up to it; the wall runs on through the post all the
// same, no wall-end edge shows the post there, and the post's face stands out of the wall's.
// A post at a corner, a T, a free end or beside an opening stands where the wall ends.
bool StandsWithinAWall(const PlanProgram& P, const ModelWork& B) {
  const int floor = P.CurrentFloor;
  const int16_t x = B.EndX1, y = B.EndY1;
  std::vector<std::pair<int, int>> away;  // from the point to each wall's other end
  for (int c = 1; c <= P.PlanElementCount(1, floor) - 1; ++c) {
    const EndElement e = EndElementOf(P, floor, c);
    if (e.code <= 0 || !TakesPartInEnds(e.code)) continue;
    const bool atStart = e.x1 == x && e.y1 == y, atEnd = e.x2 == x && e.y2 == y;
    if (!atStart && !atEnd) {
      // Passing the post: a wall crossing there, an opening laid over it.
      if (common::LiesOnElement(x, y, e.x1, e.y1, e.x2, e.y2, kOnAPoint)) return false;
      continue;
    }
    if (common::Mod(e.code, 1000) != 1 || (atStart && atEnd)) return false;
    away.push_back(atStart ? std::pair<int, int>{e.x2 - x, e.y2 - y} : std::pair<int, int>{e.x1 - x, e.y1 - y});
  }
  if (away.size() != 2) return false;
  const auto [ax, ay] = away[0];
  const auto [bx, by] = away[1];
  return int64_t{ax} * by - int64_t{ay} * bx == 0 && int64_t{ax} * bx + int64_t{ay} * by < 0;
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

void ColumnShape(const PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  B.BoxHalfY = B.WallInset;
  // Where walls end at the post, their edges show it; not where the wall runs on through it,
  // whose lines run into the post's middle: its box is closed by its sides, which hide them.
  if (!IsWallEndPoint(B)) {
    ColumnBox(W, B);
  } else if (StandsWithinAWall(P, B)) {
    ColumnBox(W, B, true);
  }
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
  // The box closed by its faces, its sides and its top: a face along its middle alone would let
  // its near half show what it hides, a line behind it below its top or the foot of its end
  // behind its near side.
  StorePlanFace(W, B, ax, ay, cx, cy, top, B.FloorZ);
  StorePlanFace(W, B, bx, by, dx, dy, top, B.FloorZ);
  StorePlanFace(W, B, ax, ay, bx, by, top, B.FloorZ);
  StorePlanFace(W, B, cx, cy, dx, dy, top, B.FloorZ);
  B.FaceV1X = ax, B.FaceV1Y = ay, B.FaceV1Z = top;
  B.FaceV2X = cx, B.FaceV2Y = cy, B.FaceV2Z = top;
  B.FaceV3X = dx, B.FaceV3Y = dy, B.FaceV3Z = top;
  B.FaceV4X = bx, B.FaceV4Y = by, B.FaceV4Z = top;
  AddModelFace(W, B);
}

void AddWallSurfaces(InteriorViewWork& W, ModelWork& B) {
  auto& L = B.WallFaceList;
  const int count = B.WallFaceCount - 1;
  // Whether line a lies on line b from end to end.
  const auto within = [&](int a, int b) {
    return common::LiesOnElement(L[a][1], L[a][2], L[b][1], L[b][2], L[b][3], L[b][4], kJoin) &&
           common::LiesOnElement(L[a][3], L[a][4], L[b][1], L[b][2], L[b][3], L[b][4], kJoin);
  };
  // Lines in line whose ends meet, or one of which lies on the other, are taken on over each
  // other, pass after pass until none meets another: a run covers all its pieces whatever order
  // they were listed in and whichever way its wall was drawn, and an opening that shares an end
  // with the line it lies on (flush at a wall's end, both cut at the view's edge at one point,
  // the piece exactly under it) neither shortens that line nor is lost. An opening laid over a
  // wall adds no face of its own to the wall's.
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 1; i <= count; ++i) {
      if (L[i][5] != 1) continue;
      const bool vertical = L[i][1] == L[i][3];
      const double slope = vertical ? 0 : Slope(L[i][1], L[i][2], L[i][3], L[i][4]);
      for (int j = count; j >= 1; --j) {
        if (j == i || L[j][5] == 0) continue;
        const bool jVertical = L[j][1] == L[j][3];
        if (jVertical != vertical) continue;
        const bool meet = Meets(L[i][1], L[i][2], L[j][3], L[j][4]) ||
                          Meets(L[i][1], L[i][2], L[j][1], L[j][2]) ||
                          Meets(L[i][3], L[i][4], L[j][1], L[j][2]) ||
                          Meets(L[i][3], L[i][4], L[j][3], L[j][4]) || within(j, i) ||
                          within(i, j);
        if (!meet) continue;
        if (!vertical && Slope(L[j][1], L[j][2], L[j][3], L[j][4]) != slope) continue;
        common::TakeOverInLine(L[i][1], L[i][2], L[i][3], L[i][4], L[j][1], L[j][2], L[j][3],
                               L[j][4]);
        L[j][5] = 0;
        joined = true;
      }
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
  const int kind = B.ElemKind;
  if (IsColumnKind(kind)) return;
  if (kind == 2 && P.PlanElements(6, floor, B.ElemIndex) >= 10000 &&
      P.PlanElements(7, floor, B.ElemIndex) <= 0) {
    return;
  }
  const int o = PlanLineOrientation(B.EndX1, B.EndY1, B.EndX2, B.EndY2);
  const double k = o == 3 ? Slope(B.EndX1, B.EndY1, B.EndX2, B.EndY2) : 0;
  // An end keeps its edge where any element of the room there turns away, whatever order they
  // were listed in; an element in line continues it only where it runs on past the end.
  common::RunEnds ends(B.EndX1, B.EndY1, B.EndX2, B.EndY2, kTouch, kTouch);
  for (int j = 1; j <= B.VisibleElementCount - 1; ++j) {
    const int c = B.VisibleElementIndex[j];
    if (c == 0 || c == B.ElemIndex) continue;
    const EndElement e = EndElementOf(P, floor, c);
    if (e.code == 0 || !TakesPartInEnds(e.code)) continue;
    ends.Take(e.x1, e.y1, e.x2, e.y2, CornerValue(o, k, e) == 0);
  }
  if (ends.CornerAtStart()) StoreVerticalLine(W, B, B.EndX1, B.EndY1, B.CeilingZ, B.FloorZ);
  if (ends.CornerAtEnd()) StoreVerticalLine(W, B, B.EndX2, B.EndY2, B.CeilingZ, B.FloorZ);
  // An opening standing in a wall's run in place of the wall closes the run as the unbroken
  // wall would: the wall's level lines at the storey top and the floor run on over its span.
  if (kind != 1 && StandsInWallGap(P, B, o, k)) {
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
