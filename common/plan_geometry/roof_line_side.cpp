#include "common/plan_geometry/roof_line_side.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"

namespace common {

RoofPlanLines::RoofPlanLines(const PlanTables& T)
    : table_(&T.RoofLines), leadingPlane_(true), lines_(T.RoofCounts(1, 1, 1) - 1), nextFace_(T.RoofCounts(1, 1, 3)) {}

RoofPlanLines::RoofPlanLines(const VbArray<int16_t>& fieldLine, int lines, int nextFace)
    : table_(&fieldLine), leadingPlane_(false), lines_(lines), nextFace_(nextFace) {}

namespace {

constexpr double kRoomProbeDistance = 78;  // tenths beside the line
// A roof whose plane meets the line within this many height values is the line's own roof (its
// face, or the face across a ridge).
constexpr double kOwnRoofLevel = 10;
// A line whose ends both lie within this many tenths of a room lies along that room's wall.
constexpr double kAtRoomWall = 10;
// Two lengths along a line (tenths) within this of each other are the same length: the
// crossings a line's stretches end at are worked out in floating point.
constexpr double kStretchSlack = 0.01;

int FaceOf(int16_t field7) { return field7 / 100; }
int KindOf(int16_t field7) { return field7 % 100; }

int16_t HeightAboveGroundMm(double level, int16_t moduleMm) { return CInt(moduleMm / 960.0 * (6150.0 - level)); }

// A roof line's ends (tenths) and heights.
struct LineEnds {
  double x1, y1, s1, x2, y2, s2;
};

LineEnds EndsOf(const RoofPlanLines& L, int n) {
  return {double(L(1, n)), double(L(2, n)), double(L(3, n)), double(L(4, n)), double(L(5, n)), double(L(6, n))};
}


bool InRoom(const PlanTables& T, int floor, int r, double x, double y) {
  if (T.PlanRooms(8, floor, r) >= 10000) return InThreePointRoom(T, floor, r, CInt(x), CInt(y));
  return T.PlanRooms(1, floor, r) <= x && x <= T.PlanRooms(3, floor, r) && T.PlanRooms(2, floor, r) <= y &&
         y <= T.PlanRooms(4, floor, r);
}

double DistanceToSide(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// How far (x, y) lies outside room r (0 within it).
double DistanceOutsideRoom(const PlanTables& T, int floor, int r, double x, double y) {
  const double x1 = T.PlanRooms(1, floor, r), y1 = T.PlanRooms(2, floor, r);
  const double x2 = T.PlanRooms(3, floor, r), y2 = T.PlanRooms(4, floor, r);
  if (T.PlanRooms(8, floor, r) < 10000)
    return std::hypot(std::max({x1 - x, 0.0, x - x2}), std::max({y1 - y, 0.0, y - y2}));
  if (InThreePointRoom(T, floor, r, x, y)) return 0;
  const double x3 = T.PlanRooms(6, floor, r), y3 = T.PlanRooms(7, floor, r);
  return std::min({DistanceToSide(x, y, x1, y1, x2, y2), DistanceToSide(x, y, x2, y2, x3, y3),
                   DistanceToSide(x, y, x3, y3, x1, y1)});
}

// The storey at the height of line n: a sloping line (verge, rising abutment) by its mean lifted
// 4 mm, so that a mean right on a girder height counts upstairs; a level one by its first end.
// 0 when the line lies at no storey's height.
int StoreyOf(const PlanTables& T, const RoofPlanLines& L, int n) {
  const int16_t h1 = HeightAboveGroundMm(L(3, n), T.ModuleMm);
  const int16_t h2 = HeightAboveGroundMm(L(6, n), T.ModuleMm);
  const int kind = KindOf(L(7, n));
  const bool sloping = kind == kVerge || kind == kRisingWallAbutment;
  const int h = sloping ? CInt((h1 + h2) / 2.0 + 4) : h1;
  const int foundation = T.BuildingSettings(1);
  for (int f = 1; f <= T.BuildingSettings(9) && f <= kFloors; ++f)
    if (T.BuildingSettings(f) + foundation <= h && h <= T.BuildingSettings(f + 1) + foundation) return f;
  return 0;
}

// The two points beside a point M of a roof line at which the rooms of its storey are looked
// for, and the rooms that hold each.
struct RoomProbes {
  double mx = 0, my = 0;
  std::array<double, 2> x{}, y{};
  std::array<std::vector<int>, 2> rooms;
};

RoomProbes ProbeBeside(const PlanTables& T, const LineEnds& e, int floor, double mx, double my) {
  RoomProbes probes;
  probes.mx = mx;
  probes.my = my;
  double px, py, rx, ry;
  if (std::abs(e.x1 - e.x2) < 10) {
    px = mx - kRoomProbeDistance, py = my, rx = mx + kRoomProbeDistance, ry = my;
  } else if (std::abs(e.y1 - e.y2) < 10) {
    px = mx, py = my + kRoomProbeDistance, rx = mx, ry = my - kRoomProbeDistance;
  } else {
    const double m = (e.y2 - e.y1) / (e.x2 - e.x1);
    const double q = std::sqrt(kRoomProbeDistance * kRoomProbeDistance / (m * m + 1));
    px = mx - m * q, py = my + q;
    ry = CInt(my - q);
    rx = CInt(mx - m * (ry - my));
  }
  probes.x = {px, rx};
  probes.y = {py, ry};
  // Room 1 is looked at even when the count says the floor holds none.
  const int count = T.PlanRoomCount(floor);
  for (int r = 1; r == 1 || r < count; ++r) {
    if (!IsRoomInsideHouse(T.PlanRooms(5, floor, r))) continue;
    for (size_t k = 0; k < 2; ++k)
      if (InRoom(T, floor, r, probes.x[k], probes.y[k])) probes.rooms[k].push_back(r);
  }
  return probes;
}

// The height value the plane of roof face `face` has over plan point (x, y), from three of its
// lines' ends that do not lie on one plan line; false when its lines span no plane.
bool FaceLevelAt(const RoofPlanLines& L, int face, double x, double y, double& level) {
  std::vector<std::array<double, 3>> ends;
  for (int i = 1; i <= L.Lines(); ++i) {
    if (L(7, i) == 0 || FaceOf(L(7, i)) != face) continue;
    ends.push_back({double(L(1, i)), double(L(2, i)), double(L(3, i))});
    ends.push_back({double(L(4, i)), double(L(5, i)), double(L(6, i))});
  }
  if (ends.empty()) return false;
  // The end farthest from the first, then the one farthest off the line through those two.
  const auto& a = ends.front();
  const auto& b = *std::max_element(ends.begin(), ends.end(), [&](const auto& p, const auto& q) {
    return std::hypot(p[0] - a[0], p[1] - a[1]) < std::hypot(q[0] - a[0], q[1] - a[1]);
  });
  const auto across = [&](const std::array<double, 3>& p) {
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
  };
  const auto& c = *std::max_element(ends.begin(), ends.end(), [&](const auto& p, const auto& q) {
    return std::fabs(across(p)) < std::fabs(across(q));
  });
  const double det = across(c);
  if (std::fabs(det) < 1) return false;
  // (x, y) as a + s (b - a) + t (c - a) in plan; the level follows the same weights.
  const double wx = x - a[0], wy = y - a[1];
  const double s = (wx * (c[1] - a[1]) - wy * (c[0] - a[0])) / det;
  const double t = ((b[0] - a[0]) * wy - (b[1] - a[1]) * wx) / det;
  level = a[2] + s * (b[2] - a[2]) + t * (c[2] - a[2]);
  return true;
}

// Where a probe beside a roof line lies: in no room, or in a room under no roof of the storey
// yet, under a roof higher than the line, under the line's own roof with the line along the
// room's wall, or a roof that the line stands over: one that runs below it (each roof's plane
// carried to the line at M; of several, the lowest), or the line's own roof with the line
// standing outside the room.
enum class ProbeRoof { kNoRoom, kUnroofed, kHigher, kOwnAtWall, kUnderLine };

ProbeRoof RoofOverProbe(const PlanTables& T, const RoofPlanLines& L, const LineEnds& e, int floor,
                        const RoomProbes& probes, size_t k) {
  if (probes.rooms[k].empty()) return ProbeRoof::kNoRoom;
  const double lineLevel = (e.s1 + e.s2) / 2.0;
  bool roofed = false;
  double lowest = 0;
  for (int face : FacesOver(L, floor, probes.x[k], probes.y[k])) {
    double level = 0;
    if (!FaceLevelAt(L, face, probes.mx, probes.my, level)) continue;
    if (!roofed || level > lowest) lowest = level;  // a larger height value lies lower
    roofed = true;
  }
  if (!roofed) return ProbeRoof::kUnroofed;
  if (lowest < lineLevel - kOwnRoofLevel) return ProbeRoof::kHigher;
  if (lowest > lineLevel + kOwnRoofLevel) return ProbeRoof::kUnderLine;
  // Under the line's own roof the room's wall stands under the line: the line lies along it
  // where it runs along the room from end to end (a fascia flush with the wall); where it
  // stands out beyond the room (the eaves over a bay under the same roof) it is the roof's edge.
  for (int r : probes.rooms[k])
    if (DistanceOutsideRoom(T, floor, r, e.x1, e.y1) <= kAtRoomWall &&
        DistanceOutsideRoom(T, floor, r, e.x2, e.y2) <= kAtRoomWall)
      return ProbeRoof::kOwnAtWall;
  return ProbeRoof::kUnderLine;
}

RoofLineSide SideAt(const PlanTables& T, const RoofPlanLines& L, const LineEnds& e, int floor, double mx,
                    double my) {
  const RoomProbes probes = ProbeBeside(T, e, floor, mx, my);
  ProbeRoof a = RoofOverProbe(T, L, e, floor, probes, 0), b = RoofOverProbe(T, L, e, floor, probes, 1);
  // A room on both sides of the line runs on under it: the line stands over that room, not
  // along its wall, roofed beyond the line or not (a bay deeper than the eaves' overhang, under
  // no roof of its own, reaches out past them).
  const auto shareARoom = [&] {
    for (int r : probes.rooms[0])
      if (std::find(probes.rooms[1].begin(), probes.rooms[1].end(), r) != probes.rooms[1].end()) return true;
    return false;
  };
  if ((a == ProbeRoof::kUnroofed || b == ProbeRoof::kUnroofed) && shareARoom()) {
    if (a == ProbeRoof::kUnroofed) a = ProbeRoof::kUnderLine;
    if (b == ProbeRoof::kUnroofed) b = ProbeRoof::kUnderLine;
  }
  if (a == ProbeRoof::kNoRoom && b == ProbeRoof::kNoRoom) return RoofLineSide::kNothing;
  // A room whose walls stand up past the line, or may (no roof over it yet): a wall along it.
  for (ProbeRoof r : {a, b})
    if (r == ProbeRoof::kUnroofed || r == ProbeRoof::kHigher) return RoofLineSide::kWall;
  // Rooms the line stands over (a bay, a wing or a lean-to under the main eaves, or under the
  // eaves' own roof out beyond them), or under the line's own roof on both sides (a ridge over a
  // room).
  if (a == ProbeRoof::kUnderLine || b == ProbeRoof::kUnderLine || (a == b && a == ProbeRoof::kOwnAtWall))
    return RoofLineSide::kOverRooms;
  // A room on one side only, under the line's own roof, the line along its outer wall.
  return RoofLineSide::kWall;
}

// Which of two neighbours a short bit of a line goes with when both are as long: a wall, then
// rooms the line stands over, then nothing.
int SideRank(RoofLineSide side) {
  switch (side) {
    case RoofLineSide::kWall: return 2;
    case RoofLineSide::kOverRooms: return 1;
    case RoofLineSide::kNothing: return 0;
  }
  return 0;
}

// Where along line e (0 its first end, 1 its second) the probe line at offset (ox, oy) from it
// crosses the plan segment from a to b: added to `at` when it lies within the line.
void ProbeCrossing(const LineEnds& e, double ox, double oy, double ax, double ay, double bx, double by,
                   std::vector<double>& at) {
  const double ex = e.x2 - e.x1, ey = e.y2 - e.y1, sx = bx - ax, sy = by - ay;
  const double det = ex * sy - ey * sx;
  if (det == 0) return;
  const double qx = ax - (e.x1 + ox), qy = ay - (e.y1 + oy);
  const double t = (qx * sy - qy * sx) / det, u = (qx * ey - qy * ex) / det;
  if (t > 0 && t < 1 && u >= 0 && u <= 1) at.push_back(t);
}

}  // namespace

std::vector<int> FacesOver(const RoofPlanLines& L, int floor, double x, double y) {
  std::vector<bool> odd(static_cast<size_t>(std::max(L.NextFace(), 1)) + 1);
  for (int i = 1; i <= L.Lines(); ++i) {
    const int16_t f7 = L(7, i);
    const int face = FaceOf(f7);
    if (f7 == 0 || face < 1 || static_cast<size_t>(face) >= odd.size()) continue;
    if (Mod(L(8, i), 10) != floor) continue;
    const double ax = L(1, i), ay = L(2, i), bx = L(4, i), by = L(5, i);
    if ((ay > y) != (by > y) && x < ax + (bx - ax) * (y - ay) / (by - ay))
      odd[static_cast<size_t>(face)] = !odd[static_cast<size_t>(face)];
  }
  std::vector<int> faces;
  for (size_t f = 1; f < odd.size(); ++f)
    if (odd[f]) faces.push_back(static_cast<int>(f));
  return faces;
}

bool FaceOver(const RoofPlanLines& L, int floor, int face, double x, double y) {
  bool odd = false;
  for (int i = 1; i <= L.Lines(); ++i) {
    const int16_t f7 = L(7, i);
    if (f7 == 0 || FaceOf(f7) != face || Mod(L(8, i), 10) != floor) continue;
    const double ax = L(1, i), ay = L(2, i), bx = L(4, i), by = L(5, i);
    if ((ay > y) != (by > y) && x < ax + (bx - ax) * (y - ay) / (by - ay)) odd = !odd;
  }
  return odd;
}

RoofLineSide WhatStandsBeside(const PlanTables& T, const RoofPlanLines& L, int n) {
  const int floor = StoreyOf(T, L, n);
  if (floor == 0) return RoofLineSide::kNothing;
  const LineEnds e = EndsOf(L, n);
  return SideAt(T, L, e, floor, CInt((e.x1 + e.x2) / 2.0), CInt((e.y1 + e.y2) / 2.0));
}

std::vector<RoofLineStretch> StretchesBeside(const PlanTables& T, const RoofPlanLines& L, int n, int onFloor) {
  const int floor = onFloor != 0 ? onFloor : StoreyOf(T, L, n);
  if (floor < 1 || floor > kFloors) return {{0, 1, RoofLineSide::kNothing}};
  const LineEnds e = EndsOf(L, n);
  const double length = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
  if (length == 0) return {{0, 1, SideAt(T, L, e, floor, e.x1, e.y1)}};
  // What the probes meet changes only where they cross a room's side or a roof line of the
  // storey: the stretches between are each looked at in their middle.
  std::vector<double> at{0, 1};
  const double ox = -(e.y2 - e.y1) / length * kRoomProbeDistance, oy = (e.x2 - e.x1) / length * kRoomProbeDistance;
  auto crossings = [&](double ax, double ay, double bx, double by) {
    ProbeCrossing(e, ox, oy, ax, ay, bx, by, at);
    ProbeCrossing(e, -ox, -oy, ax, ay, bx, by, at);
  };
  const int count = T.PlanRoomCount(floor);
  for (int r = 1; r == 1 || r < count; ++r) {
    if (!IsRoomInsideHouse(T.PlanRooms(5, floor, r))) continue;
    const double x1 = T.PlanRooms(1, floor, r), y1 = T.PlanRooms(2, floor, r);
    const double x2 = T.PlanRooms(3, floor, r), y2 = T.PlanRooms(4, floor, r);
    if (T.PlanRooms(8, floor, r) >= 10000) {
      const double x3 = T.PlanRooms(6, floor, r), y3 = T.PlanRooms(7, floor, r);
      crossings(x1, y1, x2, y2), crossings(x2, y2, x3, y3), crossings(x3, y3, x1, y1);
    } else {
      crossings(x1, y1, x2, y1), crossings(x2, y1, x2, y2), crossings(x2, y2, x1, y2), crossings(x1, y2, x1, y1);
    }
  }
  for (int i = 1; i <= L.Lines(); ++i)
    if (L(7, i) != 0 && Mod(L(8, i), 10) == floor) crossings(L(1, i), L(2, i), L(4, i), L(5, i));
  std::sort(at.begin(), at.end());

  std::vector<RoofLineStretch> stretches;
  for (size_t i = 0; i + 1 < at.size(); ++i) {
    if (at[i + 1] <= at[i]) continue;
    const double t = (at[i] + at[i + 1]) / 2;
    const RoofLineSide side = SideAt(T, L, e, floor, CInt(e.x1 + t * (e.x2 - e.x1)), CInt(e.y1 + t * (e.y2 - e.y1)));
    if (!stretches.empty() && stretches.back().side == side) stretches.back().to = at[i + 1];
    else stretches.push_back({at[i], at[i + 1], side});
  }
  // A bit no longer than the probes' distance (a probe leaving a room at a slanting corner: at a
  // corner of half a right angle exactly that long) goes with its longer neighbour, of two as
  // long with a wall before anything else. Lengths are compared to within kStretchSlack, past
  // what the crossings' arithmetic leaves, so that the bit goes the same way however the line
  // lies on the canvas and whichever end it is stored from.
  const auto longer = [&](const RoofLineStretch& a, const RoofLineStretch& b) {
    const double d = ((a.to - a.from) - (b.to - b.from)) * length;
    if (std::abs(d) > kStretchSlack) return d > 0;
    return SideRank(a.side) > SideRank(b.side);
  };
  for (bool merged = true; merged && stretches.size() > 1;) {
    merged = false;
    for (size_t i = 0; i < stretches.size(); ++i) {
      if ((stretches[i].to - stretches[i].from) * length > kRoomProbeDistance + kStretchSlack) continue;
      const bool toPrevious = i + 1 == stretches.size() || (i > 0 && longer(stretches[i - 1], stretches[i + 1]));
      if (toPrevious) stretches[i - 1].to = stretches[i].to;
      else stretches[i + 1].from = stretches[i].from;
      stretches.erase(stretches.begin() + static_cast<long>(i));
      // Neighbours that now say the same become one.
      for (size_t j = 1; j < stretches.size(); ++j)
        if (stretches[j - 1].side == stretches[j].side) {
          stretches[j - 1].to = stretches[j].to;
          stretches.erase(stretches.begin() + static_cast<long>(j--));
        }
      merged = true;
      break;
    }
  }
  return stretches;
}

}  // namespace common
