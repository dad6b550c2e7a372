// The tidy-up after every new face: every roof line of the plan decided again from what lies
// around it. Fascia and ridges along a wall of their storey become wall abutments, verges
// there rising wall abutments; a ridge whose face does not fall away from it becomes a fascia;
// hips and valleys are decided from the angle at their lower end.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_command_run.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kAdjoinTolerance = 10;       // ends closer than this in x, y and level meet
constexpr double kRoomProbeDistance = 78;  // tenths beside the line's middle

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

bool HasRoomBeside(const PlanProgram& P, int line) {
  using common::CInt;
  const common::VbArray<int16_t>& R = P.RoofLines;
  const int x1 = R(1, 1, line), y1 = R(1, 2, line), x2 = R(1, 4, line), y2 = R(1, 5, line);
  const int16_t h1 = HeightAboveGround(R(1, 3, line), P.ModuleMm);
  const int16_t h2 = HeightAboveGround(R(1, 6, line), P.ModuleMm);
  const int16_t kind = RoofKindOf(R(1, 7, line));
  // A sloping line is lifted 4 mm, so that a mean right on a girder height counts upstairs.
  const bool sloping = kind == common::kVerge || kind == common::kRisingWallAbutment;
  const int h = sloping ? CInt((h1 + h2) / 2.0 + 4) : h1;

  const int foundation = P.BuildingSettings(1);
  int floor = 0;
  for (int f = 1; f <= P.BuildingSettings(9) && f <= common::kFloors; ++f) {
    if (P.BuildingSettings(f) + foundation <= h && h <= P.BuildingSettings(f + 1) + foundation) {
      floor = f;
      break;
    }
  }
  if (floor == 0) return false;

  const double mx = CInt((x1 + x2) / 2.0), my = CInt((y1 + y2) / 2.0);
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

  const int rooms = P.PlanRoomCount(floor);
  for (int r = 1; r == 1 || r < rooms; ++r) {
    const int16_t code = P.PlanRooms(5, floor, r);
    if (code == 0 || code == 6 || code == 18 || std::abs(code) > 100) continue;
    if (P.PlanRooms(8, floor, r) >= 10000) {
      if (PointInTriangleRoom(P, floor, r, CInt(px), CInt(py)) ||
          PointInTriangleRoom(P, floor, r, CInt(rx), CInt(ry)))
        return true;
    } else if (InRectangleRoom(P, floor, r, px, py) || InRectangleRoom(P, floor, r, rx, ry)) {
      return true;
    }
  }
  return false;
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
        setKind(HasRoomBeside(P, n) ? common::kRisingWallAbutment : common::kVerge);
        break;
      case common::kEavesFascia:
        if (HasRoomBeside(P, n)) setKind(common::kWallAbutment);
        break;
      case common::kRidge:
        if (HasRoomBeside(P, n))
          setKind(common::kWallAbutment);
        else
          RecheckRidge(n);
        break;
      default:
        break;  // a wall abutment stays one; other kinds are left alone
    }
  }
  RoofLinesAdded = 0;
}

}  // namespace plan
