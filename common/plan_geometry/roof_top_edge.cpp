#include "common/plan_geometry/roof_top_edge.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// A wall of the house or what stands in a wall's line (an opening, a hanging or waist wall, a
// bay's waist wall across its mouth, over which the house wall runs on above the bay); a bay
// window's own walls and fittings are not the house's walls.
bool HouseWallOrInItsLine(const PlanTables& T, int f, int e) {
  const int16_t word = T.PlanElements(5, f, e);
  if (IsBayElement(word)) return word % 100 == kWaistWall;
  return StandsInWallLine(word);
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

namespace {

// Roof line n seen from the walls of its floor: which side its face lies on and which way from
// the line toward it.
struct LineOverWalls {
  TopEdgePlanLine l{};
  int side = 0;  // +1: the face on the line's left in plan (its +off side), -1 on its right
  int floor = 0;
  double tx = 0, ty = 0;  // the unit plan vector from the line toward the face
  int last = 0;           // the floor's last element
  std::vector<int> open;  // the floor's part walls that stand for no wall, in table order
};

// The hanging and waist walls of floor f that stand for no wall up to the roof: those of a line
// from joint to joint with no wall of their line beyond one of their ends (a 垂壁 across a
// porch's mouth from a wall's end to its post), which hang from the storey's top or stand on the
// floor only, the roof over them running back to the walls behind. Between walls of their line
// (an open front within a wall, the wall's line going on over it to the roof), or a 腰壁 over a
// wall running on past a post, they stand in the wall's line.
std::vector<int> PartWallsOpenAbove(const PlanTables& T, int f, int last) {
  std::vector<int> open;
  for (const WallRun& run :
       FloorWallRuns(T, T.PlanElements, f, last + 1, WallOpenings::kFittingsAndPartWalls))
    if (!run.bay && run.partWallsOnly && !run.betweenWalls && !run.CarriesWall())
      open.insert(open.end(), run.members.begin(), run.members.end());
  std::sort(open.begin(), open.end());
  return open;
}

bool PlaceLineOverWalls(const PlanTables& T, const RoofPlanLines& L, int n, double inwardX,
                        double inwardY, LineOverWalls& o) {
  o.l = TopEdgePlanLineOf(L, n);
  if (o.l.length == 0) return false;
  const double inward = (inwardX * (o.l.by - o.l.ay) - inwardY * (o.l.bx - o.l.ax)) / o.l.length;
  o.side = inward > 0 ? 1 : inward < 0 ? -1 : 0;
  o.floor = RoofLineFloor(L, n);
  if (o.side == 0 || o.floor < 1 || o.floor > HouseFloors(T)) return false;
  const double ux = (o.l.bx - o.l.ax) / o.l.length, uy = (o.l.by - o.l.ay) / o.l.length;
  // Toward the face: the line's left in plan (+off) is (uy, -ux).
  o.tx = o.side * uy;
  o.ty = -o.side * ux;
  o.last = std::min<int>(T.PlanElementCount(1, o.floor) - 1, T.PlanElements.UBound(3));
  o.open = PartWallsOpenAbove(T, o.floor, o.last);
  return true;
}

// Element e of the line's floor placed on the line: its ends' places, and whether it stands in
// a wall's line of the house.
struct ElementOnLine {
  AlongAndOffLine p, q;
};
bool PlaceWallOnLine(const PlanTables& T, const LineOverWalls& o, int e, ElementOnLine& w) {
  if (!HouseWallOrInItsLine(T, o.floor, e) || std::binary_search(o.open.begin(), o.open.end(), e))
    return false;
  const auto& E = T.PlanElements;
  w.p = PlaceOnLine(o.l, E(1, o.floor, e), E(2, o.floor, e));
  w.q = PlaceOnLine(o.l, E(3, o.floor, e), E(4, o.floor, e));
  return true;
}

// Whether wall e, parallel with the line on its face's side, has a room of the house on its
// side toward the line (a partition further in, not an outer wall).
bool RoomTowardLine(const PlanTables& T, const HouseRooms& rooms, const LineOverWalls& o, int e) {
  const auto& E = T.PlanElements;
  const double mx = (E(1, o.floor, e) + E(3, o.floor, e)) / 2.0;
  const double my = (E(2, o.floor, e) + E(4, o.floor, e)) / 2.0;
  return rooms.Hold(mx - kTopEdgeBeside * o.tx, my - kTopEdgeBeside * o.ty);
}

bool FlushUnderLine(const ElementOnLine& w, double length) {
  return std::fabs(w.p.off) <= kTopEdgeParallel && std::fabs(w.q.off) <= kTopEdgeParallel &&
         OverlapAlong(w.p.along, w.q.along, 0, length) > kTopEdgeAlong;
}

}  // namespace

bool FindWallUnderRoofLine(const PlanTables& T, const RoofPlanLines& L, int n, double inwardX,
                           double inwardY, double reach, WallUnderRoofLine& wall) {
  LineOverWalls o;
  if (!PlaceLineOverWalls(T, L, n, inwardX, inwardY, o)) return false;
  const HouseRooms rooms(T, o.floor);
  double nearest = reach;
  bool found = false;
  for (int e = 1; e <= o.last; ++e) {
    ElementOnLine w;
    if (!PlaceWallOnLine(T, o, e, w)) continue;
    if (std::fabs(w.p.off - w.q.off) > kTopEdgeParallel) continue;
    // A wall right under the line: the roof does not overhang it, and the line is its top.
    if (FlushUnderLine(w, o.l.length)) {
      nearest = 0;
      found = true;
      break;
    }
    const double d = o.side * w.p.off;
    if (d <= 0 || d >= nearest) continue;
    if (OverlapAlong(w.p.along, w.q.along, 0, o.l.length) <= kTopEdgeAlong) continue;
    // Across the wall toward the line, from its middle.
    if (RoomTowardLine(T, rooms, o, e)) continue;
    nearest = d;
    found = true;
  }
  if (!found) return false;
  double from = o.l.length, to = 0;
  for (int e = 1; e <= o.last; ++e) {
    ElementOnLine w;
    if (!PlaceWallOnLine(T, o, e, w)) continue;
    if (std::fabs(w.p.off - w.q.off) > kTopEdgeParallel ||
        std::fabs(o.side * w.p.off - nearest) > kTopEdgeParallel ||
        OverlapAlong(w.p.along, w.q.along, 0, o.l.length) <= 0)
      continue;
    from = std::min(from, std::max(0.0, std::min(w.p.along, w.q.along)));
    to = std::max(to, std::min(o.l.length, std::max(w.p.along, w.q.along)));
  }
  wall = {nearest, from, to, o.tx, o.ty};
  return true;
}

double WallsUnderRoofLine::DistanceNear(double along) const {
  double best = 0, bestOff = -1;
  for (const WallUnderRoofLine& s : stretches) {
    const double off = along < s.from ? s.from - along : along > s.to ? along - s.to : 0;
    if (bestOff < 0 || off < bestOff) bestOff = off, best = s.distance;
  }
  return best;
}

bool FindWallsUnderRoofLine(const PlanTables& T, const RoofPlanLines& L, int n, double inwardX,
                            double inwardY, double reach, WallsUnderRoofLine& walls) {
  walls = {};
  LineOverWalls o;
  if (!PlaceLineOverWalls(T, L, n, inwardX, inwardY, o)) return false;
  walls.towardX = o.tx;
  walls.towardY = o.ty;
  const HouseRooms rooms(T, o.floor);
  const double ux = (o.l.bx - o.l.ax) / o.l.length, uy = (o.l.by - o.l.ay) / o.l.length;
  // The distances at which an outer wall stands in line with the line on its face's side: right
  // under it (0), or in from it with no room between (within the reach, or beyond it under the
  // line's own face: a porch or a recess deeper than the reach is still roofed by it). Each with
  // whether a wall itself stands there, not only what stands in a wall's line.
  struct Distance {
    bool opening;  // no wall: an opening or a part wall in a wall's line
    double d;
    bool operator<(const Distance& o) const { return opening != o.opening ? !opening : d < o.d; }
  };
  std::vector<Distance> distances;
  for (int e = 1; e <= o.last; ++e) {
    ElementOnLine w;
    if (!PlaceWallOnLine(T, o, e, w) || std::fabs(w.p.off - w.q.off) > kTopEdgeParallel) continue;
    const bool opening = T.PlanElements(5, o.floor, e) % 100 != kWall;
    if (FlushUnderLine(w, o.l.length)) {
      distances.push_back({opening, 0});
      continue;
    }
    const double d = o.side * w.p.off;
    if (d <= kTopEdgeParallel ||
        OverlapAlong(w.p.along, w.q.along, 0, o.l.length) <= kTopEdgeAlong ||
        RoomTowardLine(T, rooms, o, e))
      continue;
    if (d >= reach) {
      const double mid = (std::max(0.0, std::min(w.p.along, w.q.along)) +
                          std::min(o.l.length, std::max(w.p.along, w.q.along))) / 2;
      const std::vector<int> over =
          FacesOver(L, o.floor, o.l.ax + mid * ux + d * o.tx, o.l.ay + mid * uy + d * o.ty);
      if (std::find(over.begin(), over.end(), L(7, n) / 100) == over.end()) continue;
    }
    distances.push_back({opening, d});
  }
  // Of distances a few tenths apart (a wall and an opening drawn a little off its line, a wall's
  // pieces) one stands for them all: a wall's before an opening's, the nearest the line first,
  // whatever order the elements were drawn in.
  std::sort(distances.begin(), distances.end());
  // Every wall and what stands in its line at such a distance, with its stretch along the line:
  // the pieces of an outer wall whose other side is a room under a lower roof (a wing's roof
  // running up to the wall) are the wall's as well.
  struct Candidate {
    double distance, from, to;
  };
  std::vector<Candidate> candidates;
  std::vector<double> cuts{0, o.l.length};
  for (int e = 1; e <= o.last; ++e) {
    ElementOnLine w;
    if (!PlaceWallOnLine(T, o, e, w) || std::fabs(w.p.off - w.q.off) > kTopEdgeParallel ||
        OverlapAlong(w.p.along, w.q.along, 0, o.l.length) <= 0)
      continue;
    if (o.side * w.p.off < -kTopEdgeParallel) continue;
    const double d = std::max(0.0, o.side * w.p.off);
    const auto at = std::find_if(distances.begin(), distances.end(), [&](const Distance& k) {
      return std::fabs(k.d - d) <= kTopEdgeParallel;
    });
    if (at == distances.end()) continue;
    const double from = std::max(0.0, std::min(w.p.along, w.q.along));
    const double to = std::min(o.l.length, std::max(w.p.along, w.q.along));
    candidates.push_back({at->d, from, to});
    cuts.push_back(from);
    cuts.push_back(to);
  }
  std::sort(cuts.begin(), cuts.end());
  // Piece by piece between the walls' ends, the nearest wall over it (distance -1: none).
  std::vector<Candidate> pieces;
  for (size_t k = 1; k < cuts.size(); ++k) {
    const double a = cuts[k - 1], b = cuts[k];
    if (b - a <= 0) continue;
    double nearest = -1;
    for (const Candidate& c : candidates)
      if (c.from <= a && c.to >= b && (nearest < 0 || c.distance < nearest)) nearest = c.distance;
    if (!pieces.empty() && std::fabs(pieces.back().distance - nearest) <= kTopEdgeParallel &&
        (pieces.back().distance < 0) == (nearest < 0)) {
      pieces.back().to = b;
    } else {
      pieces.push_back({nearest, a, b});
    }
  }
  // A stretch no longer than a touch between two of one wall's distance (a wall drawn in
  // pieces with a slit between them) is that wall's.
  for (size_t k = 1; k + 1 < pieces.size();) {
    if (pieces[k].to - pieces[k].from <= kTopEdgeAlong && pieces[k - 1].distance >= 0 &&
        std::fabs(pieces[k - 1].distance - pieces[k + 1].distance) <= kTopEdgeParallel) {
      pieces[k - 1].to = pieces[k + 1].to;
      pieces.erase(pieces.begin() + long(k), pieces.begin() + long(k) + 2);
    } else {
      ++k;
    }
  }
  for (const Candidate& c : pieces)
    if (c.distance >= 0) walls.stretches.push_back({c.distance, c.from, c.to, o.tx, o.ty});
  // The walls across from one stretch's wall to the next's, where the two stretches meet.
  for (size_t k = 1; k < walls.stretches.size(); ++k) {
    const WallUnderRoofLine &a = walls.stretches[k - 1], &b = walls.stretches[k];
    if (b.from - a.to > kTopEdgeAlong || std::fabs(a.distance - b.distance) <= kTopEdgeParallel)
      continue;
    const double nearer = std::min(a.distance, b.distance);
    const double farther = std::max(a.distance, b.distance);
    const double at = (a.to + b.from) / 2;
    double from = farther, to = nearer, along = 0;
    for (int e = 1; e <= o.last; ++e) {
      ElementOnLine w;
      if (!PlaceWallOnLine(T, o, e, w) || std::fabs(w.p.along - w.q.along) > kTopEdgeParallel ||
          std::fabs(w.p.along - at) > kTopEdgeAlong)
        continue;
      const double lo = std::max(nearer, std::min(o.side * w.p.off, o.side * w.q.off));
      const double hi = std::min(farther, std::max(o.side * w.p.off, o.side * w.q.off));
      if (hi - lo <= kTopEdgeAlong) continue;
      from = std::min(from, lo);
      to = std::max(to, hi);
      along = (w.p.along + w.q.along) / 2;
    }
    if (to > from) walls.returns.push_back({along, from, to});
  }
  return !walls.stretches.empty();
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
