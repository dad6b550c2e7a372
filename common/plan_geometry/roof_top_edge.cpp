#include "common/plan_geometry/roof_top_edge.h"

#include <algorithm>
#include <cmath>

#include "common/plan_geometry/house_rooms.h"
#include "common/plan_geometry/wall_runs.h"

namespace common {

namespace {

// Tenths an element's ends may lie off a roof line and still stand along it, and the shortest
// stretch along it that counts.
constexpr double kTopEdgeAlong = 30;
// Tenths another face's line may lie off the line's plan line and still lie along it, and the
// shortest common stretch that counts.
constexpr double kTopEdgeOnOtherLine = 4;
constexpr double kTopEdgeShortestShared = 10;
// Walls parallel with the line within this (the difference of their ends' distances off it).
constexpr double kTopEdgeParallel = 2;
// Tenths off a wall at which its outside is looked at.
constexpr double kTopEdgeBeside = 80;

struct TopEdgePlanLine {
  double ax, ay, bx, by, length;
};

TopEdgePlanLine TopEdgePlanLineOf(const RoofPlanLines& L, int n) {
  const double ax = L(1, n), ay = L(2, n), bx = L(4, n), by = L(5, n);
  return {ax, ay, bx, by, std::hypot(bx - ax, by - ay)};
}

// Where plan point (x, y) lies along line l (tenths from its first end) and how far off it (its
// left in plan positive).
struct AlongAndOffLine {
  double along, off;
};
AlongAndOffLine PlaceOnLine(const TopEdgePlanLine& l, double x, double y) {
  const double dx = l.bx - l.ax, dy = l.by - l.ay;
  return {((x - l.ax) * dx + (y - l.ay) * dy) / l.length,
          ((x - l.ax) * dy - (y - l.ay) * dx) / l.length};
}

double OverlapAlong(double a1, double a2, double from, double to) {
  return std::min(std::max(a1, a2), to) - std::max(std::min(a1, a2), from);
}

// A wall of the house or what stands in a wall's line (an opening, a hanging or waist wall); a
// bay window's own elements are not the house's walls.
bool HouseWallOrInItsLine(const PlanTables& T, int f, int e) {
  const int16_t word = T.PlanElements(5, f, e);
  return StandsInWallLine(word) && !IsBayElement(word);
}

int RoofLineFloor(const RoofPlanLines& L, int n) { return L(8, n) % 10; }

// The floors whose elements the tables hold (a floor the house does not have holds none).
int HouseFloors(const PlanTables& T) {
  return std::min({kFloors, T.PlanElementCount.UBound(2), T.PlanElements.UBound(2)});
}

}  // namespace

bool FreeTopEdge(const PlanTables& T, const RoofPlanLines& L, int n) {
  if (L(7, n) % 100 != kRidge || L(7, n) / 100 < 1) return false;
  const TopEdgePlanLine l = TopEdgePlanLineOf(L, n);
  if (l.length <= kTopEdgeShortestShared) return false;
  const int face = L(7, n) / 100;
  for (int k = 1; k <= L.Lines(); ++k) {
    if (k == n || L(7, k) == 0 || L(7, k) / 100 == face) continue;
    const AlongAndOffLine p = PlaceOnLine(l, L(1, k), L(2, k)),
                          q = PlaceOnLine(l, L(4, k), L(5, k));
    if (std::fabs(p.off) <= kTopEdgeOnOtherLine && std::fabs(q.off) <= kTopEdgeOnOtherLine &&
        OverlapAlong(p.along, q.along, 0, l.length) > kTopEdgeShortestShared)
      return false;
  }
  for (int f = RoofLineFloor(L, n) + 1; f <= HouseFloors(T); ++f) {
    for (int e = 1; e < T.PlanElementCount(1, f) && e <= T.PlanElements.UBound(3); ++e) {
      if (!HouseWallOrInItsLine(T, f, e)) continue;
      const AlongAndOffLine p = PlaceOnLine(l, T.PlanElements(1, f, e), T.PlanElements(2, f, e));
      const AlongAndOffLine q = PlaceOnLine(l, T.PlanElements(3, f, e), T.PlanElements(4, f, e));
      if (std::fabs(p.off) <= kTopEdgeAlong && std::fabs(q.off) <= kTopEdgeAlong &&
          OverlapAlong(p.along, q.along, 0, l.length) > kTopEdgeAlong)
        return false;
    }
  }
  return true;
}

bool FindWallUnderRoofLine(const PlanTables& T, const RoofPlanLines& L, int n, double inwardX,
                           double inwardY, double reach, WallUnderRoofLine& wall) {
  const TopEdgePlanLine l = TopEdgePlanLineOf(L, n);
  if (l.length == 0) return false;
  // The face's side: +1 on the line's left in plan (its +off side), -1 on its right.
  const double inward = (inwardX * (l.by - l.ay) - inwardY * (l.bx - l.ax)) / l.length;
  const int side = inward > 0 ? 1 : inward < 0 ? -1 : 0;
  const int f = RoofLineFloor(L, n);
  if (side == 0 || f < 1 || f > HouseFloors(T)) return false;
  const HouseRooms rooms(T, f);
  const double ux = (l.bx - l.ax) / l.length, uy = (l.by - l.ay) / l.length;
  // Toward the face: the line's left in plan (+off) is (uy, -ux).
  const double tx = side * uy, ty = -side * ux;
  const auto& E = T.PlanElements;
  const int last = std::min<int>(T.PlanElementCount(1, f) - 1, E.UBound(3));
  double nearest = reach;
  bool found = false;
  for (int e = 1; e <= last; ++e) {
    if (!HouseWallOrInItsLine(T, f, e)) continue;
    const AlongAndOffLine p = PlaceOnLine(l, E(1, f, e), E(2, f, e));
    const AlongAndOffLine q = PlaceOnLine(l, E(3, f, e), E(4, f, e));
    if (std::fabs(p.off - q.off) > kTopEdgeParallel) continue;
    // A wall right under the line: the roof does not overhang it, and the line is its top.
    if (std::fabs(p.off) <= kTopEdgeParallel && std::fabs(q.off) <= kTopEdgeParallel &&
        OverlapAlong(p.along, q.along, 0, l.length) > kTopEdgeAlong) {
      nearest = 0;
      found = true;
      break;
    }
    const double d = side * p.off;
    if (d <= 0 || d >= nearest) continue;
    if (OverlapAlong(p.along, q.along, 0, l.length) <= kTopEdgeAlong) continue;
    // Across the wall toward the line, from its middle.
    const double mx = (E(1, f, e) + E(3, f, e)) / 2.0, my = (E(2, f, e) + E(4, f, e)) / 2.0;
    if (rooms.Hold(mx - kTopEdgeBeside * tx, my - kTopEdgeBeside * ty)) continue;
    nearest = d;
    found = true;
  }
  if (!found) return false;
  double from = l.length, to = 0;
  for (int e = 1; e <= last; ++e) {
    if (!HouseWallOrInItsLine(T, f, e)) continue;
    const AlongAndOffLine p = PlaceOnLine(l, E(1, f, e), E(2, f, e));
    const AlongAndOffLine q = PlaceOnLine(l, E(3, f, e), E(4, f, e));
    if (std::fabs(p.off - q.off) > kTopEdgeParallel ||
        std::fabs(side * p.off - nearest) > kTopEdgeParallel ||
        OverlapAlong(p.along, q.along, 0, l.length) <= 0)
      continue;
    from = std::min(from, std::max(0.0, std::min(p.along, q.along)));
    to = std::max(to, std::min(l.length, std::max(p.along, q.along)));
  }
  wall = {nearest, from, to, tx, ty};
  return true;
}

double RoofFacePlaneHeight(const RoofPlanLines& L, int n, double x, double y) {
  const TopEdgePlanLine l = TopEdgePlanLineOf(L, n);
  const double z1 = L(3, n), z2 = L(6, n);
  const auto onLine = [&](double px, double py) {
    const double t = l.length > 0 ? PlaceOnLine(l, px, py).along / l.length : 0;
    return z1 + t * (z2 - z1);
  };
  if (l.length == 0) return z1;
  const int face = L(7, n) / 100;
  double farthest = 0, qx = 0, qy = 0, qz = 0;
  for (int k = 1; k <= L.Lines(); ++k) {
    if (k == n || L(7, k) == 0 || L(7, k) / 100 != face) continue;
    for (const int first : {1, 4}) {
      const double off = std::fabs(PlaceOnLine(l, L(first, k), L(first + 1, k)).off);
      if (off > farthest) {
        farthest = off;
        qx = L(first, k), qy = L(first + 1, k), qz = L(first + 2, k);
      }
    }
  }
  if (farthest == 0) return onLine(x, y);
  // The plane through the line's ends and q: its normal, and the height over (x, y).
  const double ax = l.bx - l.ax, ay = l.by - l.ay, az = z2 - z1;
  const double bx = qx - l.ax, by = qy - l.ay, bz = qz - z1;
  const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  if (nz == 0) return onLine(x, y);
  return z1 - (nx * (x - l.ax) + ny * (y - l.ay)) / nz;
}

}  // namespace common
