#include "plan/perspective/exterior_wall_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_face_planes.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

using common::CInt;

// Pieces a floor may have: the model keeps at most 399 and its next-free row.
constexpr int kFloorPieceRows = 400;
// Two ends closer than this on both axes touch; tops closer than this are level.
constexpr int kTouch = 30;
// Tenths the wall's top stays under the roof, and the corner edge's.
constexpr int kWallUnderRoof = 30;
constexpr int kCornerUnderRoof = 25;
// A roof further than one module from the floor's top is not this floor's roof.
constexpr int kOneModule = 960;

double FloorHeight(const PlanProgram& P, int setting) {
  const int16_t sum = common::ToInt16(int64_t{P.BuildingSettings(setting)} + P.BuildingSettings(1));
  return kGroundLine - double(sum) * 960 / P.ModuleMm;
}

// The top height of one piece end: just under the roof covering it, else the floor's top.
int16_t EndTop(const RoofQueryPoint& q, double top) {
  if (q.hits == 0 || std::fabs(top - q.result) > kOneModule) return CInt(top);
  return CInt(q.result + kWallUnderRoof);
}

bool Touch(int xa, int ya, int xb, int yb) {
  return std::abs(xa - xb) < kTouch && std::abs(ya - yb) < kTouch;
}

bool Level(const common::VbArray<int16_t>& S, int k) { return std::abs(S(6, k) - S(7, k)) <= kTouch; }

double Slope(const common::VbArray<int16_t>& S, int k) {
  return double(S(4, k) - S(2, k)) / double(S(3, k) - S(1, k));
}

void MergeContinuingPieces(common::VbArray<int16_t>& S, int n) {
  for (int k = 1; k <= n; ++k) {
    if (S(5, k) == 0 || !Level(S, k)) continue;
    const bool vertical = S(3, k) == S(1, k);
    const double s = vertical ? 0 : Slope(S, k);
    for (int j = n; j >= 1; --j) {
      if (j == k || S(5, j) == 0) continue;
      if (!Level(S, j) || std::abs(S(6, k) - S(6, j)) > kTouch) continue;
      if (vertical != (S(3, j) == S(1, j))) continue;
      int kase = 0;
      if (Touch(S(1, k), S(2, k), S(3, j), S(4, j))) kase = 1;
      else if (Touch(S(1, k), S(2, k), S(1, j), S(2, j))) kase = 2;
      else if (Touch(S(3, k), S(4, k), S(1, j), S(2, j))) kase = 3;
      else if (Touch(S(3, k), S(4, k), S(3, j), S(4, j))) kase = 4;
      if (kase == 0) continue;
      if (!vertical && Slope(S, j) != s) continue;
      // The end of k that touches j moves to j's far end.
      const int kEnd = kase <= 2 ? 1 : 3;
      const int jFar = (kase == 1 || kase == 4) ? 1 : 3;
      S(kEnd, k) = S(jFar, j);
      S(kEnd + 1, k) = S(jFar + 1, j);
      S(5, j) = 0;
    }
  }
}

}  // namespace

void ExteriorWallSetup(PlanProgram& P, ExteriorViewWork& W) {
  const int roofLimit = P.ViewSettings(1, 5);
  for (int f = 1; f <= P.BuildingSettings(9); ++f) {
    common::VbArray<int16_t> segments;
    const int n = P.PlanRoomCount(f);
    segments.ReDim(0, 7, 0, std::max(kFloorPieceRows, n));
    for (int k = 1; k <= n; ++k)
      for (int field = 1; field <= 5; ++field) segments(field, k) = P.PlanRooms(field, f, k);
    BuildFloorWallFaces(P, W, f, segments, n);
  }
  for (int i = 1; i <= P.ViewSettings(1, 1) - 1; ++i) {
    if (common::Mod(P.PlanLines(7, 1, i), 1000) != 101) continue;
    const int16_t z1 = P.PlanLines(3, 1, i);
    RoofQueryPoint q{P.PlanLines(1, 1, i), P.PlanLines(2, 1, i), double(z1)};
    RoofHeightAtPoints(W, roofLimit, 1, &q);
    if (q.hits == 0 || std::fabs(z1 - q.result) > kOneModule) continue;
    P.PlanLines(3, 1, i) = CInt(q.result + kCornerUnderRoof);
  }
}

void BuildFloorWallFaces(PlanProgram& P, ExteriorViewWork& W, int f,
                         common::VbArray<int16_t>& S, int n) {
  const double top = FloorHeight(P, f + 1);
  double bottom = FloorHeight(P, f);
  if (f == 1) {
    bottom = kGroundLine - double(P.BuildingSettings(1)) * 960 / P.ModuleMm;
    if (bottom < kGroundLine) bottom = kGroundLine;
  }
  const int roofLimit = P.ViewSettings(1, 5);

  for (int k = 1; k <= n; ++k) {
    const int kind = S(5, k);
    if (kind == 0) continue;
    if (common::Mod(common::IntDiv(kind, 100), 10) == 3 && common::Mod(kind, 100) != 18) {
      S(5, k) = 0;
      continue;
    }
    RoofQueryPoint q[2] = {{S(1, k), S(2, k), top}, {S(3, k), S(4, k), bottom}};
    RoofHeightAtPoints(W, roofLimit, 2, q);
    S(6, k) = EndTop(q[0], top);
    S(7, k) = EndTop(q[1], top);
  }

  MergeContinuingPieces(S, n);

  for (int k = 1; k <= n; ++k) {
    if (S(5, k) == 0) continue;
    int16_t t1 = S(6, k), t2 = S(7, k);
    if (t1 == 0 || t2 == 0) t1 = t2 = CInt(top);
    const int m = P.ViewSettings(1, 2);
    if (m >= W.FaceRows) continue;
    const int16_t b = CInt(bottom);
    const int16_t vertices[4][3] = {
        {S(1, k), S(2, k), t1}, {S(3, k), S(4, k), t2}, {S(3, k), S(4, k), b}, {S(1, k), S(2, k), b}};
    for (int v = 0; v < 4; ++v)
      for (int c = 0; c < 3; ++c) P.PlanElements(c + 1, m, v + 1) = vertices[v][c];
    P.PlanElementCount(1, m) = 4;
    P.PlanElementCount(2, m) = static_cast<int16_t>(m);
    P.ViewSettings(1, 2) = static_cast<int16_t>(m + 1);
  }
}

}  // namespace plan
