// The tidy-up after every new face: every roof line of the plan decided again from what lies
// around it. Fascia and ridges along a wall of their storey become wall abutments, verges
// there rising wall abutments; a ridge whose face does not fall away from it becomes a fascia;
// hips and valleys are decided from the angle at their lower end. A line that stands over the
// rooms beside it (the main eaves over a bay or a wing under a lower roof of its own, a ridge
// over its own rooms) runs along no wall, however close the rooms lie: it stays what its face
// made it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_command_run.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kAdjoinTolerance = 10;       // ends closer than this in x, y and level meet
constexpr double kRoomProbeDistance = 78;  // tenths beside the line's middle
// A roof whose plane meets the line's middle within this many height values is the line's own
// roof (its face, or the face across a ridge).
constexpr double kOwnRoofLevel = 10;

bool Meets(int x, int y, int s, int mx, int my, int ms) {
  return std::abs(x - mx) < kAdjoinTolerance && std::abs(y - my) < kAdjoinTolerance &&
         std::abs(s - ms) < kAdjoinTolerance;
}

bool Between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

bool InRectangleRoom(const PlanProgram& P, int floor, int r, double x, double y) {
  return P.PlanRooms(1, floor, r) <= x && x <= P.PlanRooms(3, floor, r) &&
         P.PlanRooms(2, floor, r) <= y && y <= P.PlanRooms(4, floor, r);
}

}  // namespace

bool PointInTriangleRoom(const PlanProgram& P, int floor, int room, double xt, double yt) {
  const double xa = P.PlanRooms(1, floor, room), ya = P.PlanRooms(2, floor, room);
  const double xb = P.PlanRooms(3, floor, room), yb = P.PlanRooms(4, floor, room);
  const double xc = P.PlanRooms(6, floor, room), yc = P.PlanRooms(7, floor, room);
  if (xt == xc && yt == yc) return false;
  // The ray from the third corner through the point must meet the first side within it,
  // beyond the point.
  const double a1 = yb - ya, b1 = xa - xb, c1 = a1 * xa + b1 * ya;
  const double a2 = yc - yt, b2 = xt - xc, c2 = a2 * xt + b2 * yt;
  const double D = a1 * b2 - a2 * b1;
  if (D == 0) return false;
  const double X = (c1 * b2 - c2 * b1) / D, Y = (a1 * c2 - a2 * c1) / D;
  return Between(xt, xc, X) && Between(yt, yc, Y) && Between(X, xa, xb) && Between(Y, ya, yb);
}

namespace {

// The two points beside a roof line's middle at which the rooms of the storey at its height are
// looked for, and which of them lie in one.
struct RoomProbes {
  int floor = 0;  // the storey; 0 when the line lies at no storey's height
  double mx = 0, my = 0;
  std::array<double, 2> x{}, y{};
  std::array<bool, 2> inRoom{};
};

RoomProbes ProbeBeside(const PlanProgram& P, int line) {
  using common::CInt;
  const common::VbArray<int16_t>& R = P.RoofLines;
  RoomProbes probes;
  const int x1 = R(1, 1, line), y1 = R(1, 2, line), x2 = R(1, 4, line), y2 = R(1, 5, line);
  const int16_t h1 = HeightAboveGround(R(1, 3, line), P.ModuleMm);
  const int16_t h2 = HeightAboveGround(R(1, 6, line), P.ModuleMm);
  const int16_t kind = RoofKindOf(R(1, 7, line));
  // A sloping line is lifted 4 mm, so that a mean right on a girder height counts upstairs.
  const bool sloping = kind == common::kVerge || kind == common::kRisingWallAbutment;
  const int h = sloping ? CInt((h1 + h2) / 2.0 + 4) : h1;

  const int foundation = P.BuildingSettings(1);
  for (int f = 1; f <= P.BuildingSettings(9) && f <= common::kFloors; ++f) {
    if (P.BuildingSettings(f) + foundation <= h && h <= P.BuildingSettings(f + 1) + foundation) {
      probes.floor = f;
      break;
    }
  }
  if (probes.floor == 0) return probes;

  const double mx = CInt((x1 + x2) / 2.0), my = CInt((y1 + y2) / 2.0);
  probes.mx = mx;
  probes.my = my;
  double px, py, rx, ry;
  if (std::abs(x1 - x2) < 10) {
    px = mx - kRoomProbeDistance, py = my, rx = mx + kRoomProbeDistance, ry = my;
  } else if (std::abs(y1 - y2) < 10) {
    px = mx, py = my + kRoomProbeDistance, rx = mx, ry = my - kRoomProbeDistance;
  } else {
    const double m = static_cast<double>(y2 - y1) / (x2 - x1);
    const double q = std::sqrt(kRoomProbeDistance * kRoomProbeDistance / (m * m + 1));
    px = mx - m * q, py = my + q;
    ry = CInt(my - q);
    rx = CInt(mx - m * (ry - my));
  }
  probes.x = {px, rx};
  probes.y = {py, ry};

  const int floor = probes.floor;
  const int rooms = P.PlanRoomCount(floor);
  for (int r = 1; r == 1 || r < rooms; ++r) {
    const int16_t code = P.PlanRooms(5, floor, r);
    if (code == 0 || code == 6 || code == 18 || std::abs(code) > 100) continue;
    for (size_t k = 0; k < 2; ++k) {
      if (probes.inRoom[k]) continue;
      const double x = probes.x[k], y = probes.y[k];
      probes.inRoom[k] = P.PlanRooms(8, floor, r) >= 10000
                             ? PointInTriangleRoom(P, floor, r, CInt(x), CInt(y))
                             : InRectangleRoom(P, floor, r, x, y);
    }
  }
  return probes;
}

// The height value the plane of roof face `face` has over plan point (x, y), from three of its
// lines' ends that do not lie on one plan line; false when its lines span no plane.
bool FaceLevelAt(const PlanProgram& P, int face, double x, double y, double& level) {
  const common::VbArray<int16_t>& R = P.RoofLines;
  std::vector<std::array<double, 3>> ends;
  for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i) {
    if (R(1, 7, i) == 0 || RoofFaceOf(R(1, 7, i)) != face) continue;
    ends.push_back({double(R(1, 1, i)), double(R(1, 2, i)), double(R(1, 3, i))});
    ends.push_back({double(R(1, 4, i)), double(R(1, 5, i)), double(R(1, 6, i))});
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

// The faces of `floor` whose outline holds plan point (x, y): the lines of each face crossed an
// odd number of times by a ray from the point.
std::vector<int> FacesOver(const PlanProgram& P, int floor, double x, double y) {
  const common::VbArray<int16_t>& R = P.RoofLines;
  std::vector<bool> odd(static_cast<size_t>(std::max<int>(P.RoofCounts(1, 1, 3), 1)) + 1);
  for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i) {
    const int16_t f7 = R(1, 7, i);
    const int face = RoofFaceOf(f7);
    if (f7 == 0 || face < 1 || static_cast<size_t>(face) >= odd.size()) continue;
    if (common::Mod(R(1, 8, i), 10) != floor) continue;
    const double ax = R(1, 1, i), ay = R(1, 2, i), bx = R(1, 4, i), by = R(1, 5, i);
    if ((ay > y) != (by > y) && x < ax + (bx - ax) * (y - ay) / (by - ay))
      odd[static_cast<size_t>(face)] = !odd[static_cast<size_t>(face)];
  }
  std::vector<int> faces;
  for (size_t f = 1; f < odd.size(); ++f)
    if (odd[f]) faces.push_back(static_cast<int>(f));
  return faces;
}

// Where a probe beside a roof line lies: in no room, or in a room under no roof of the storey
// yet, under a roof higher than the line, under the line's own roof, or under a roof that runs
// below it (each roof's plane carried to the line's middle; of several, the lowest).
enum class ProbeRoof { kNoRoom, kUnroofed, kHigher, kOwn, kLower };

ProbeRoof RoofOverProbe(const PlanProgram& P, int line, const RoomProbes& probes, size_t k) {
  if (!probes.inRoom[k]) return ProbeRoof::kNoRoom;
  const common::VbArray<int16_t>& R = P.RoofLines;
  const double lineLevel = (R(1, 3, line) + R(1, 6, line)) / 2.0;
  bool roofed = false;
  double lowest = 0;
  for (int face : FacesOver(P, probes.floor, probes.x[k], probes.y[k])) {
    double level = 0;
    if (!FaceLevelAt(P, face, probes.mx, probes.my, level)) continue;
    if (!roofed || level > lowest) lowest = level;  // a larger height value lies lower
    roofed = true;
  }
  if (!roofed) return ProbeRoof::kUnroofed;
  if (lowest < lineLevel - kOwnRoofLevel) return ProbeRoof::kHigher;
  if (lowest > lineLevel + kOwnRoofLevel) return ProbeRoof::kLower;
  return ProbeRoof::kOwn;
}

}  // namespace

RoofLineSide WhatStandsBeside(const PlanProgram& P, int line) {
  const RoomProbes probes = ProbeBeside(P, line);
  const ProbeRoof a = RoofOverProbe(P, line, probes, 0), b = RoofOverProbe(P, line, probes, 1);
  if (a == ProbeRoof::kNoRoom && b == ProbeRoof::kNoRoom) return RoofLineSide::kNothing;
  // A room whose walls stand up past the line, or may (no roof over it yet): a wall along it.
  for (ProbeRoof r : {a, b})
    if (r == ProbeRoof::kUnroofed || r == ProbeRoof::kHigher) return RoofLineSide::kWall;
  // Rooms under a lower roof (a bay, a wing or a lean-to under the main eaves), or under the
  // line's own roof on both sides (a ridge over a room): the line stands over them.
  const bool lower = a == ProbeRoof::kLower || b == ProbeRoof::kLower;
  if (lower || (a == ProbeRoof::kOwn && b == ProbeRoof::kOwn)) return RoofLineSide::kOverRooms;
  // A room on one side only, under the line's own roof: the line lies at its outer wall.
  return RoofLineSide::kWall;
}

void RoofCommandRun::LoadAdjoinEnds(int n) {
  Adj.x1 = P.RoofLines(1, 1, n);
  Adj.y1 = P.RoofLines(1, 2, n);
  Adj.s1 = P.RoofLines(1, 3, n);
  Adj.x2 = P.RoofLines(1, 4, n);
  Adj.y2 = P.RoofLines(1, 5, n);
  Adj.s2 = P.RoofLines(1, 6, n);
  Adj.face = RoofFaceOf(P.RoofLines(1, 7, n));
}

void RoofCommandRun::FindAdjoiningLines(int n) {
  const common::VbArray<int16_t>& R = P.RoofLines;
  for (int m = 1; m < P.RoofCounts(1, 1, 1); ++m) {
    if (m == n || R(1, 7, m) == 0 || RoofFaceOf(R(1, 7, m)) != Adj.face) continue;
    const int ax = R(1, 1, m), ay = R(1, 2, m), as = R(1, 3, m);
    const int bx = R(1, 4, m), by = R(1, 5, m), bs = R(1, 6, m);
    const int16_t kind = RoofKindOf(R(1, 7, m));
    if (Meets(Adj.x1, Adj.y1, Adj.s1, ax, ay, as)) {
      Adj.found1 = 1;
      Adj.first1 = m;
      Adj.kind1 = kind;
      Adj.far1 = static_cast<int16_t>(bs);
    }
    if (Meets(Adj.x1, Adj.y1, Adj.s1, bx, by, bs)) {
      Adj.found1 = 2;
      Adj.second1 = m;
      Adj.kind1 = kind;
      Adj.far1 = static_cast<int16_t>(as);
    }
    if (Meets(Adj.x2, Adj.y2, Adj.s2, ax, ay, as)) {
      Adj.found2 = 1;
      Adj.kind2 = kind;
      Adj.far2 = static_cast<int16_t>(bs);
    }
    if (Meets(Adj.x2, Adj.y2, Adj.s2, bx, by, bs)) {
      Adj.found2 = 2;
      Adj.kind2 = kind;
      Adj.far2 = static_cast<int16_t>(as);
    }
  }
}

void RoofCommandRun::RecheckRidge(int n) {
  LoadAdjoinEnds(n);
  Adj.kind1 = Adj.kind2 = 0;
  // An end that meets no line of its face does not fall, whatever an earlier search found.
  Adj.found1 = Adj.found2 = 0;
  FindAdjoiningLines(n);
  const bool falls1 = Adj.found1 != 0 && Adj.s1 < Adj.far1;
  const bool falls2 = Adj.found2 != 0 && Adj.s2 < Adj.far2;
  if ((falls1 && falls2) || (falls1 && Adj.kind1 != common::kVerge) ||
      (falls2 && Adj.kind2 != common::kVerge))
    return;
  P.RoofLines(1, 7, n) = common::ToInt16(100 * int64_t{Adj.face} + common::kEavesFascia);
}

void RoofCommandRun::DecideHipOrValley(int n) {
  LoadAdjoinEnds(n);
  // End 1 becomes the lower end (the larger level).
  if (Adj.s1 < Adj.s2) {
    common::SwapIntegers(Adj.x1, Adj.x2);
    common::SwapIntegers(Adj.y1, Adj.y2);
    common::SwapIntegers(Adj.s1, Adj.s2);
  }
  Adj.found1 = 0;
  FindAdjoiningLines(n);
  if (Adj.found1 == 0) return;
  const int q = Adj.found1 == 1 ? Adj.first1 : Adj.second1;
  int qx1 = P.RoofLines(1, 1, q), qy1 = P.RoofLines(1, 2, q);
  int qx2 = P.RoofLines(1, 4, q), qy2 = P.RoofLines(1, 5, q);
  if (Adj.found1 == 2) {
    std::swap(qx1, qx2);
    std::swap(qy1, qy2);
  }
  using common::CInt;
  const int16_t L1 = CInt(std::hypot(double(Adj.x2 - Adj.x1), double(Adj.y2 - Adj.y1)));
  const int16_t L2 = CInt(std::hypot(double(qx2 - qx1), double(qy2 - qy1)));
  const int16_t Lh = CInt(std::sqrt(double(L2) * L2 + double(L1) * L1));
  const int16_t d = CInt(std::hypot(double(Adj.x2 - qx2), double(Adj.y2 - qy2)));
  // Wider than a right angle at the lower end: a valley, but only beside a fascia.
  int16_t kind = d > Lh ? common::kValley : common::kHip;
  if (kind == common::kValley && Adj.kind1 != common::kEavesFascia) kind = common::kHip;
  P.RoofLines(1, 7, n) = common::ToInt16(100 * int64_t{Adj.face} + kind);
}

void RoofCommandRun::ReclassifyRoofLines() {
  for (int n = 1; n < P.RoofCounts(1, 1, 1); ++n) {
    const int16_t f7 = P.RoofLines(1, 7, n);
    if (f7 == 0) continue;
    const int16_t face = RoofFaceOf(f7);
    auto setKind = [&](int16_t kind) {
      P.RoofLines(1, 7, n) = common::ToInt16(100 * int64_t{face} + kind);
    };
    switch (RoofKindOf(f7)) {
      case common::kHip:
      case common::kValley:
        DecideHipOrValley(n);
        break;
      case common::kVerge:
      case common::kRisingWallAbutment:
        setKind(WhatStandsBeside(P, n) == RoofLineSide::kWall ? common::kRisingWallAbutment
                                                              : common::kVerge);
        break;
      case common::kEavesFascia:
        if (WhatStandsBeside(P, n) == RoofLineSide::kWall) setKind(common::kWallAbutment);
        break;
      case common::kRidge:
        if (WhatStandsBeside(P, n) == RoofLineSide::kWall)
          setKind(common::kWallAbutment);
        else
          RecheckRidge(n);
        break;
      case common::kWallAbutment:
        // A wall abutment stays one, also when its room is gone; but one that the roofs drawn
        // since show to stand over the rooms beside it, along no wall, is the eaves (or the
        // ridge, where its face falls away from it) it was made as.
        if (WhatStandsBeside(P, n) == RoofLineSide::kOverRooms) {
          setKind(common::kRidge);
          RecheckRidge(n);
        }
        break;
      default:
        break;  // other kinds are left alone
    }
  }
  RoofLinesAdded = 0;
}

}  // namespace plan
