// The wall pass: floor by floor, the plan extent, the corner edges at element ends, each
// element's own modelling, and the floor's wall segments that take the rooms' place.
#include <cmath>
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

using common::CInt;

double ModelHeightZ(const PlanProgram& P, double hMm) {
  return (615 - hMm / P.ModuleMm * 96) * 10;
}

namespace {

bool IsPointKind(int kind) {
  return (kind >= 12 && kind <= 17) || kind == 3 || kind == 9 || kind == 10;
}

void ExtendPlanExtent(ExteriorModelWork& W, double x1, double y1, double x2, double y2) {
  // Each end is compared with both bounds, so a single wall still spans its length.
  for (double x : {x1, x2}) {
    if (x < W.PlanMinX) W.PlanMinX = x;
    else if (x > W.PlanMaxX) W.PlanMaxX = x;
  }
  for (double y : {y1, y2}) {
    if (y < W.PlanMinY) W.PlanMinY = y;
    else if (y > W.PlanMaxY) W.PlanMaxY = y;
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
      if (kind != 8 && kind <= 18) {
        if (common::IsBayElement(field5)) {
          if (W.BayWindowElementCount <= W.BayWindowElements.UBound(1))
            W.BayWindowElements(W.BayWindowElementCount) = static_cast<int16_t>(e);
          ++W.BayWindowElementCount;
          if (kind == 18) WallSegmentRecord(P);
        } else if (kind != 18) {
          WallSegmentRecord(P);
        }
      }
      W.SegmentSide = e <= W.ElementSide.UBound(2) ? W.ElementSide(floor, e) : int16_t{0};
      if (!(common::IsBayElement(field5) && kind != 18)) {
        WallCornerEdges(P);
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

void CopyWallSegments(PlanProgram& P, int floor) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& S = W.FloorWallSegments;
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
  AppendPlanRow(W.FloorWallSegments, W.FloorWallSegmentCount, kFloorWallSegmentRows, W.P1X,
                W.P1Y, W.P2X, W.P2Y, W.ElementIndex);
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
  int flag1 = 1, flag2 = 1;
  for (int j = 1; j <= P.PlanElementCount(1, floor) - 1; ++j) {
    const int16_t j5 = E(5, floor, j);
    if (j5 == 0 || j == self) continue;
    const int jk = j5 % 100;
    if (j5 % 1000 >= 300) {
      if (jk != 18) continue;
    } else if (jk > 11 || jk == 3 || jk == 8 || jk == 9 || jk == 10) {
      continue;
    }
    const double jx1 = E(1, floor, j), jy1 = E(2, floor, j), jx2 = E(3, floor, j),
                 jy2 = E(4, floor, j);
    const int other = orientation(jx1, jy1, jx2, jy2);
    auto flagFor = [&]() {
      if (own != 3) return other == own ? 0 : 1;
      if (other != 3) return 1;
      const float js = static_cast<float>((jy2 - jy1) / (jx2 - jx1));
      return std::fabs(js - slope) < 0.05f ? 0 : 1;
    };
    auto near = [](double a, double b, double c, double d, double tol) {
      return std::abs(a - b) < tol && std::abs(c - d) < tol;
    };
    const bool meets1 = near(x1, jx2, y1, jy2, 42) || near(x1, jx1, y1, jy1, 42);
    const bool meets2 = !meets1 && (near(x2, jx1, y2, jy1, 40) || near(x2, jx2, y2, jy2, 40));
    // j in line continues an end it touches only where it runs on past it; one lying back over
    // the element from there (an opening drawn from a wall's end, the wall under an opening)
    // says nothing of that end.
    if (meets1) {
      if (flagFor() == 1 || common::RunsOnPastEnd(x1, y1, x2, y2, jx1, jy1, jx2, jy2, 42))
        flag1 = flagFor();
    } else if (meets2) {
      if (flagFor() == 1 || common::RunsOnPastEnd(x2, y2, x1, y1, jx1, jy1, jx2, jy2, 40))
        flag2 = flagFor();
    }
    // An end lying on j further along, j in line, continues j as well (an opening over an
    // unbroken wall, walls that overlap); one at an angle there is a T: its own edge stays.
    // A column stands at a point and is no run's end: it keeps the test of ends alone.
    if (!column && flagFor() == 0) {
      if (!meets1 && common::LiesOnElement(x1, y1, jx1, jy1, jx2, jy2, 42)) flag1 = 0;
      if (!meets2 && common::LiesOnElement(x2, y2, jx1, jy1, jx2, jy2, 40)) flag2 = 0;
    }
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
  if (flag1 == 1) edge(x1, y1);
  if (flag2 == 1) edge(x2, y2);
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
    W.WallBottomZ =
        f == 1 ? ModelHeightZ(P, B(1)) : ModelHeightZ(P, common::ToInt16(int32_t{B(f)} + B(1)));
    W.FloorLevelZ = CInt(W.WallBottomZ);
    if (f == 1 && W.WallBottomZ < 6150) W.WallBottomZ = 6150;
    W.FloorWallSegments.ReDim(0, 5, 0, kFloorWallSegmentRows);
    W.BayWindowElements.ReDim(0, kBayWindowElementRows);
    W.FloorWallSegmentCount = 1;
    W.BayWindowElementCount = 1;
    ModelFloorElements(P, f);
    exterior::BayWindowPass(P);
    CopyWallSegments(P, f);
    W.BayWindowElements.Erase();
    W.FloorWallSegments.Erase();
  }
}

}  // namespace plan
