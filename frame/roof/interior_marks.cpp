// Interior elements of a roof-line run: columns, bay-window elements, every wall or fitting
// with a room on both sides and every inner shoji are marked in WorkTable, so that the
// exterior wall outline is built from the rest. A wall is looked at all along: the stretches
// of it that have a room on both sides are inner, the others outer, so that a wall partly
// between rooms and partly beside a veranda or a space without a room counts the same however
// it was drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/plan_geometry/house_rooms.h"
#include "common/plan_geometry/inner_shoji.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr double kProbeDistance = 80;
constexpr double kStraightLimit = 30;  // closer than this in x (or y) is a vertical (horizontal) element
// An outer stretch shorter than this (tenths) is no wall piece: the outline joins pieces
// within this tolerance anyway.
constexpr double kShortestOuterStretch = 15;

bool IsColumn(int k) { return k == 3 || k == 9 || k == 10 || (k >= 12 && k <= 17); }

// The element's line and the offset from it to its first probe (the second lies the other way):
// 80 tenths beside it, along an axis for an element within 30 of one. A piece shorter than 30
// both ways lies along the axis it runs further along: a level piece of 20 tenths cut beside a
// column is probed above and below it, as the same piece standing upright in the house turned a
// quarter is probed on its left and right.
struct ElementProbes {
  double ax = 0, ay = 0, bx = 0, by = 0;  // its ends as stored
  double ox = 0, oy = 0;

  double X(double t, int side) const { return ax + t * (bx - ax) + side * ox; }
  double Y(double t, int side) const { return ay + t * (by - ay) + side * oy; }
};

ElementProbes ProbesAlong(double ax, double ay, double bx, double by) {
  ElementProbes p;
  p.ax = ax, p.ay = ay, p.bx = bx, p.by = by;
  if (std::abs(p.ax - p.bx) < kStraightLimit && std::abs(p.ax - p.bx) <= std::abs(p.ay - p.by)) {
    p.ox = -kProbeDistance;
  } else if (std::abs(p.ay - p.by) < kStraightLimit) {
    p.oy = kProbeDistance;
  } else {
    const double s = (p.by - p.ay) / (p.bx - p.ax);
    const double d = std::sqrt(kProbeDistance * kProbeDistance / (s * s + 1));
    p.ox = -s * d, p.oy = d;
  }
  return p;
}

ElementProbes ProbesOf(const FrameProgram& P, int f, int e) {
  return ProbesAlong(P.PlanElements(1, f, e), P.PlanElements(2, f, e), P.PlanElements(3, f, e),
                     P.PlanElements(4, f, e));
}

bool BothProbesInRooms(const common::HouseRooms& rooms, const ElementProbes& p, double t) {
  return rooms.Hold(p.X(t, 1), p.Y(t, 1)) && rooms.Hold(p.X(t, -1), p.Y(t, -1));
}

// Where along the element (0 its first end, 1 its second) the side from c to d of a room
// reaches the element's line: added to `at` when it lies within the element. What lies beside
// the element changes there: a room's corner on it (a partition meeting it, the end of a room
// along it). Where a side meets the element at its end at a slant, the probes near that end
// may leave the rooms for a short way: that is the end of the wall, not another stretch.
void CrossingsWithSide(const ElementProbes& p, double cx, double cy, double dx, double dy, std::vector<double>& at) {
  const double ex = p.bx - p.ax, ey = p.by - p.ay, sx = dx - cx, sy = dy - cy;
  const double det = ex * sy - ey * sx;
  if (det == 0) return;  // along the element: nothing changes along it
  const double qx = cx - p.ax, qy = cy - p.ay;
  const double t = (qx * sy - qy * sx) / det, u = (qx * ey - qy * ex) / det;
  if (t > 0 && t < 1 && u >= 0 && u <= 1) at.push_back(t);
}

// Where along the element the sides of floor f's rooms of the house reach its line, with its
// ends: sorted.
std::vector<double> RoomChanges(const FrameProgram& P, int f, const common::HouseRooms& rooms,
                                const ElementProbes& p) {
  std::vector<double> at{0, 1};
  for (int r = 1; r <= P.PlanRoomCount(f); ++r) {
    if (!rooms.Counts(r)) continue;
    const double x1 = P.PlanRooms(1, f, r), y1 = P.PlanRooms(2, f, r);
    const double x2 = P.PlanRooms(3, f, r), y2 = P.PlanRooms(4, f, r);
    if (P.PlanRooms(8, f, r) >= kThreePointRoom) {
      const double x3 = P.PlanRooms(6, f, r), y3 = P.PlanRooms(7, f, r);
      CrossingsWithSide(p, x1, y1, x2, y2, at);
      CrossingsWithSide(p, x2, y2, x3, y3, at);
      CrossingsWithSide(p, x3, y3, x1, y1, at);
    } else {
      CrossingsWithSide(p, x1, y1, x2, y1, at);
      CrossingsWithSide(p, x2, y1, x2, y2, at);
      CrossingsWithSide(p, x2, y2, x1, y2, at);
      CrossingsWithSide(p, x1, y2, x1, y1, at);
    }
  }
  std::sort(at.begin(), at.end());
  return at;
}

}  // namespace

const common::HouseRooms& HouseRoomsOf(const FrameProgram& P, const RoofLinesWork& W, int f) {
  std::optional<common::HouseRooms>& rooms = W.FloorHouseRooms[static_cast<size_t>(f)];
  if (!rooms) rooms.emplace(P, f);
  return *rooms;
}

LineSides SidesOf(const common::HouseRooms& rooms, double ax, double ay, double bx, double by) {
  const ElementProbes p = ProbesAlong(ax, ay, bx, by);
  LineSides s;
  s.x1 = p.X(0.5, 1), s.y1 = p.Y(0.5, 1), s.x2 = p.X(0.5, -1), s.y2 = p.Y(0.5, -1);
  s.roomFirst = rooms.Hold(s.x1, s.y1);
  s.roomSecond = rooms.Hold(s.x2, s.y2);
  const double length = std::hypot(p.ox, p.oy);
  s.nx = p.ox / length, s.ny = p.oy / length;
  return s;
}

std::vector<double> RoomChangesAlong(const FrameProgram& P, int f, const common::HouseRooms& rooms, double ax,
                                     double ay, double bx, double by) {
  return RoomChanges(P, f, rooms, ProbesAlong(ax, ay, bx, by));
}

bool BothSidesInRooms(const FrameProgram& P, int f, const common::HouseRooms& rooms, int e) {
  if (IsColumn(P.PlanElements(5, f, e) % 100)) return true;
  return BothProbesInRooms(rooms, ProbesOf(P, f, e), 0.5);
}

bool BothSidesInRooms(const FrameProgram& P, int f, int e) {
  return BothSidesInRooms(P, f, common::HouseRooms(P, f), e);
}

namespace {

std::vector<ElementPart> OuterStretchesOf(const FrameProgram& P, int f, const common::HouseRooms& rooms,
                                          const ElementProbes& p) {
  // What lies beside the element changes only where a room's side reaches it.
  const std::vector<double> at = RoomChanges(P, f, rooms, p);
  std::vector<ElementPart> outer;
  const double length = std::hypot(p.bx - p.ax, p.by - p.ay);
  for (size_t i = 0; i + 1 < at.size(); ++i) {
    if (at[i + 1] <= at[i] || BothProbesInRooms(rooms, p, (at[i] + at[i + 1]) / 2)) continue;
    if (!outer.empty() && outer.back().to == at[i]) outer.back().to = at[i + 1];
    else outer.push_back({at[i], at[i + 1]});
  }
  // A wall outer all along is one stretch however short; beside inner stretches a stretch too
  // short to be drawn is none (the crossings of two rooms' sides a hair apart).
  if (outer.size() == 1 && outer[0].from == 0 && outer[0].to == 1) return outer;
  outer.erase(std::remove_if(outer.begin(), outer.end(),
                             [&](const ElementPart& s) { return (s.to - s.from) * length < kShortestOuterStretch; }),
              outer.end());
  return outer;
}

}  // namespace

std::vector<ElementPart> OuterStretches(const FrameProgram& P, int f, const common::HouseRooms& rooms, int e) {
  return OuterStretchesOf(P, f, rooms, ProbesOf(P, f, e));
}

std::vector<ElementPart> OuterStretchesAlong(const FrameProgram& P, int f, const common::HouseRooms& rooms,
                                             double ax, double ay, double bx, double by) {
  return OuterStretchesOf(P, f, rooms, ProbesAlong(ax, ay, bx, by));
}

std::vector<ElementPart> OuterStretches(const FrameProgram& P, int f, int e) {
  return OuterStretches(P, f, common::HouseRooms(P, f), e);
}

void MarkInteriorElements(FrameProgram& P, RoofLinesWork& W) {
  const int floors = std::max<int>(P.BuildingSettings(9), W.FloorIndex);
  for (int f = W.FloorIndex; f <= floors; ++f) {
    const common::HouseRooms& rooms = HouseRoomsOf(P, W, f);
    // The element count is the next free index; its record is empty and skipped by its code.
    for (int e = 1; e <= P.PlanElementCount(1, f); ++e) {
      const int c = P.PlanElements(5, f, e);
      if (c == 0) continue;
      const bool bayWindow = (c / 100) % 10 == 3;
      // A wall with no outer stretch lies between rooms all along.
      const bool inner = c % 100 == common::kWall && !bayWindow ? OuterStretches(P, f, rooms, e).empty()
                                                                 : BothSidesInRooms(P, f, rooms, e);
      // An inner shoji stands in its sash's opening, inside the outer wall, where its outer
      // probe still lies outside the house: it is no wall and no opening of the outline.
      if ((bayWindow && c % 100 != 18) || inner || common::IsInnerShoji(P, f, e)) P.WorkTable(f, e) = 1;
    }
  }
}

}  // namespace frame
