// The wall pass: floor by floor, the plan extent, the corner edges at element ends, each
// element's own modelling, and the floor's wall segments that take the rooms' place.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/exterior_model/model_order.h"
#include "plan/shell/program.h"

namespace plan {

using common::CInt;

double ModelHeightZ(const PlanProgram& P, double hMm) {
  return (615 - hMm / P.ModuleMm * 96) * 10;
}

double FloorLevelHeight(const PlanProgram& P, int floor) {
  const auto& B = P.BuildingSettings;
  return floor == 1 ? ModelHeightZ(P, B(1))
                    : ModelHeightZ(P, common::ToInt16(int32_t{B(floor)} + B(1)));
}

bool AboveLowerRoof(const ExteriorModelWork& W, int floor, int element) {
  for (int r = 1; r < W.AbutmentOpeningCount && r <= W.AbutmentOpenings.UBound(2); ++r)
    if (W.AbutmentOpenings(2, r) == floor && W.AbutmentOpenings(3, r) == element) return true;
  return false;
}

namespace {

// A neighbour's end within these of an element's first or second end, across and down, meets it.
constexpr double kCornerTouchingStart = 42;
constexpr double kCornerTouchingEnd = 40;
// Slanting elements whose slopes differ by less than this run in line.
constexpr float kCornerSameSlope = 0.05f;

bool IsPointKind(int kind) {
  return (kind >= 12 && kind <= 17) || kind == 3 || kind == 9 || kind == 10;
}

void ExtendPlanExtent(ExteriorModelWork& W, double x1, double y1, double x2, double y2) {
  // Each end is compared with both bounds: the first end met is the least and the greatest so
  // far at once, so a wall spans its length whichever way it was drawn.
  for (double x : {x1, x2}) {
    if (x < W.PlanMinX) W.PlanMinX = x;
    if (x > W.PlanMaxX) W.PlanMaxX = x;
  }
  for (double y : {y1, y2}) {
    if (y < W.PlanMinY) W.PlanMinY = y;
    if (y > W.PlanMaxY) W.PlanMaxY = y;
  }
}

void ModelFloorElements(PlanProgram& P, int floor) {
  ExteriorModelWork& W = P.ExteriorModel;
  auto& E = P.PlanElements;
  for (int e = 1;; ++e) {
    W.ElementIndex = static_cast<int16_t>(e);
    const int16_t field5 = E(5, floor, e);
    if (field5 >= 1) {
      const int kind = field5 % 100;
      double x1 = E(1, floor, e), y1 = E(2, floor, e), x2 = E(3, floor, e), y2 = E(4, floor, e);
      if (IsPointKind(kind)) {
        x2 = x1;
        y2 = y1;
      }
      W.P1X = x1;
      W.P1Y = y1;
      W.P2X = x2;
      W.P2Y = y2;
      ExtendPlanExtent(W, x1, y1, x2, y2);
      // An opening over a lower roof stands in the face closing the house there; a fitting off
      // the walls' lines stands in no wall.
      const bool overLowerRoof = AboveLowerRoof(W, floor, e);
      const bool wallLess = overLowerRoof || OffTheWallsLines(W, floor, e);
      if (kind != 8 && kind <= 18) {
        if (common::IsBayElement(field5)) {
          if (W.BayWindowElementCount <= W.BayWindowElements.UBound(1))
            W.BayWindowElements(W.BayWindowElementCount) = static_cast<int16_t>(e);
          ++W.BayWindowElementCount;
          if (kind == 18) WallSegmentRecord(P);
        } else if (kind != 18 && !wallLess) {
          WallSegmentRecord(P);
        }
      }
      W.SegmentSide = e <= W.ElementSide.UBound(2) ? W.ElementSide(floor, e) : int16_t{0};
      if (!(common::IsBayElement(field5) && kind != 18)) {
        if (!wallLess) WallCornerEdges(P);
        W.KindCode = field5;
        W.Kind = static_cast<int16_t>(kind);
        W.Parameter = E(6, floor, e);
        W.FittingHeight = E(7, floor, e);
        W.HeadHeight = static_cast<int16_t>(std::abs(int{E(8, floor, e)}) % 10000);
        ModelPlanElement(P);
      }
    }
    if (e >= P.PlanElementCount(1, floor) - 1) break;
  }
}

// The floor's wall segments into the room table. Where the floor offered more than the segment
// list holds, it keeps those lowest by value (each from its lesser end), the same in every
// listing.
void CopyWallSegments(PlanProgram& P, int floor) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& S = W.FloorWallSegments;
  if (!W.FloorWallSegmentsPast.empty()) {
    std::vector<PlanRow> rows;
    const auto take = [&](PlanRow r) {
      if (r[4] == 0) return;
      r[4] = P.PlanElements(5, floor, r[4]);
      rows.push_back(r);
    };
    for (int r = 1; r < W.FloorWallSegmentCount; ++r)
      take({S(1, r), S(2, r), S(3, r), S(4, r), S(5, r)});
    for (const PlanRow& r : W.FloorWallSegmentsPast) take(r);
    W.FloorWallSegmentsPast.clear();
    rows = LowestPlanRows(std::move(rows), size_t(kFloorWallSegmentRows - 1));
    for (size_t k = 0; k < rows.size(); ++k)
      for (int f = 1; f <= 5; ++f) P.PlanRooms(f, floor, int(k) + 1) = rows[k][size_t(f - 1)];
    P.PlanRoomCount(floor) = static_cast<int16_t>(rows.size() + 1);
    return;
  }
  int n = 1;
  for (int r = 1;; ++r) {
    if (S(5, r) != 0) {
      for (int f = 1; f <= 4; ++f) P.PlanRooms(f, floor, n) = S(f, r);
      P.PlanRooms(5, floor, n) = P.PlanElements(5, floor, S(5, r));
      ++n;
    }
    if (r >= W.FloorWallSegmentCount - 1) break;
  }
  P.PlanRoomCount(floor) = static_cast<int16_t>(n);
}

}  // namespace

void WallSegmentRecord(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  AppendPlanRow(W.FloorWallSegments, W.FloorWallSegmentCount, kFloorWallSegmentRows,
                W.FloorWallSegmentsPast, W.P1X, W.P1Y, W.P2X, W.P2Y, W.ElementIndex);
}

void WallCornerEdges(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int floor = W.FloorIndex;
  const int self = W.ElementIndex;
  const int16_t field5 = E(5, floor, self);
  const int kind = field5 % 100;
  if (kind == 19 || (kind == 18 && !common::IsBayElement(field5))) return;
  const double x1 = W.P1X, y1 = W.P1Y, x2 = W.P2X, y2 = W.P2Y;
  auto orientation = [](double ax, double ay, double bx, double by) {
    return ax == bx ? 1 : ay == by ? 2 : 3;
  };
  const int own = orientation(x1, y1, x2, y2);
  const float slope = own == 3 ? static_cast<float>((y2 - y1) / (x2 - x1)) : 0.0f;
  const bool column = x1 == x2 && y1 == y2;
  common::RunEnds ends(x1, y1, x2, y2, kCornerTouchingStart, kCornerTouchingEnd);
  for (int j = 1; j <= P.PlanElementCount(1, floor) - 1; ++j) {
    const int16_t j5 = E(5, floor, j);
    if (j5 == 0 || j == self || AboveLowerRoof(W, floor, j) || OffTheWallsLines(W, floor, j))
      continue;
    const int jk = j5 % 100;
    if (j5 % 1000 >= 300) {
      if (jk != 18) continue;
    } else if (jk > 11 || jk == 3 || jk == 8 || jk == 9 || jk == 10) {
      continue;
    }
    const double jx1 = E(1, floor, j), jy1 = E(2, floor, j), jx2 = E(3, floor, j),
                 jy2 = E(4, floor, j);
    const int other = orientation(jx1, jy1, jx2, jy2);
    bool inLine = other == own;
    if (own == 3 && other == 3) {
      const float js = static_cast<float>((jy2 - jy1) / (jx2 - jx1));
      inLine = std::fabs(js - slope) < kCornerSameSlope;
    }
    // A column stands at a point and is no run's end: only a wall or fitting ending at it says
    // anything of it, not one it stands on further along.
    const auto touches = [&](double x, double y) {
      return std::abs(x1 - x) < kCornerTouchingStart && std::abs(y1 - y) < kCornerTouchingStart;
    };
    if (column && inLine && !touches(jx1, jy1) && !touches(jx2, jy2)) continue;
    ends.Take(jx1, jy1, jx2, jy2, inLine);
  }
  const int16_t side = W.SegmentSide;
  W.SegmentSide = 0;
  W.SegmentKind = kSegCornerEdge;
  auto edge = [&](double x, double y) {
    W.SegX1 = W.SegX2 = static_cast<float>(x);
    W.SegY1 = W.SegY2 = static_cast<float>(y);
    W.SegZ1 = static_cast<float>(W.WallTopZ);
    W.SegZ2 = static_cast<float>(W.WallBottomZ);
    AppendSegment(W);
  };
  // A column's two ends are one point, and whatever meets it there meets its first end: the edge
  // of its second end always stands.
  if (ends.CornerAtStart()) edge(x1, y1);
  if (column || ends.CornerAtEnd()) edge(x2, y2);
  W.SegmentSide = side;
}

void WallPass(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  W.PlanMinX = 30000;
  W.PlanMaxX = -30000;
  W.PlanMinY = 30000;
  W.PlanMaxY = -30000;
  P.PlanRooms.ReDim(1, 8, 1, common::kFloors, 1, 400);
  for (int f = 1; f <= common::kFloors; ++f) P.PlanRoomCount(f) = 1;
  W.WallThickness = common::Int(96.0 / P.ModuleMm * P.BuildingSettings(8) * 10);
  W.HalfWallThickness = CInt(W.WallThickness / 2);
  W.FloorTotal = P.BuildingSettings(9);
  if (W.FloorTotal < 1 || W.FloorTotal > 5) {
    W.FloorTotal = 3;
    P.BuildingSettings(9) = 3;
  }
  for (W.FloorIndex = 1; W.FloorIndex <= W.FloorTotal; ++W.FloorIndex) {
    const int f = W.FloorIndex;
    const auto& B = P.BuildingSettings;
    W.WallTopZ = ModelHeightZ(P, common::ToInt16(int32_t{B(f + 1)} + B(1)));
    W.WallBottomZ = FloorLevelHeight(P, f);
    W.FloorLevelZ = CInt(W.WallBottomZ);
    if (f == 1 && W.WallBottomZ < 6150) W.WallBottomZ = 6150;
    W.FloorWallSegments.ReDim(0, 5, 0, kFloorWallSegmentRows);
    W.BayWindowElements.ReDim(0, kBayWindowElementRows);
    W.FloorWallSegmentCount = 1;
    W.FloorWallSegmentsPast.clear();
    W.BayWindowElementCount = 1;
    ModelFloorElements(P, f);
    exterior::BayWindowPass(P);
    CopyWallSegments(P, f);
    W.BayWindowElements.Erase();
    W.FloorWallSegments.Erase();
  }
}

}  // namespace plan
