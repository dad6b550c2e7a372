// The tidy-up after every new face: every roof line of the plan decided again from what lies
// around it. Fascia and ridges along a wall of their storey become wall abutments, verges
// there rising wall abutments; a ridge whose face does not fall away from it becomes a fascia;
// hips and valleys are decided from the angle at their lower end. A line that stands over the
// rooms beside it (the main eaves over a bay or a wing under a lower roof of its own, or over a
// bay under the eaves' own roof, a ridge over its own rooms) runs along no wall, however close
// the rooms lie: it stays what its face made it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/plan_geometry/roof_line_side.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_command_run.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kAdjoinTolerance = 10;  // ends closer than this in x, y and level meet

bool Meets(int x, int y, int s, int mx, int my, int ms) {
  return std::abs(x - mx) < kAdjoinTolerance && std::abs(y - my) < kAdjoinTolerance &&
         std::abs(s - ms) < kAdjoinTolerance;
}

// Tenths off a line's middle at which the side its face lies on is looked for.
constexpr double kFaceSideProbe = 10;

// Whether the face of level line n falls away from it: its plane lies lower just inside the face
// beside the line's middle. Where an L-shaped face turns in at a notch, the line along the
// notch's foot meets the notch's verge rising from its end, yet its face falls away from it.
bool FaceFallsAwayFrom(const PlanProgram& P, int n) {
  const common::RoofPlanLines L(P);
  const double ax = L(1, n), ay = L(2, n), bx = L(4, n), by = L(5, n);
  const double length = std::hypot(bx - ax, by - ay);
  if (length == 0 || L(3, n) != L(6, n)) return false;
  const int face = RoofFaceOf(L(7, n)), floor = L(8, n) % 10;
  const double mx = (ax + bx) / 2, my = (ay + by) / 2;
  const double ox = -(by - ay) / length * kFaceSideProbe, oy = (bx - ax) / length * kFaceSideProbe;
  int inside = 0;
  double qx = 0, qy = 0;
  for (const double side : {1.0, -1.0}) {
    const double x = mx + side * ox, y = my + side * oy;
    if (!common::FaceOver(L, floor, face, x, y)) continue;
    ++inside;
    qx = x, qy = y;
  }
  // Heights grow downward: lower is larger.
  return inside == 1 && common::RoofFacePlaneHeight(L, n, qx, qy) > L(3, n);
}

}  // namespace

common::RoofLineSide WhatStandsBeside(const PlanProgram& P, int line) {
  return common::WhatStandsBeside(P, common::RoofPlanLines(P), line);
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
      (falls2 && Adj.kind2 != common::kVerge) || FaceFallsAwayFrom(P, n))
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
        setKind(WhatStandsBeside(P, n) == common::RoofLineSide::kWall ? common::kRisingWallAbutment
                                                              : common::kVerge);
        break;
      case common::kEavesFascia:
        if (WhatStandsBeside(P, n) == common::RoofLineSide::kWall) setKind(common::kWallAbutment);
        break;
      case common::kRidge:
        if (WhatStandsBeside(P, n) == common::RoofLineSide::kWall)
          setKind(common::kWallAbutment);
        else
          RecheckRidge(n);
        break;
      case common::kWallAbutment:
        // A wall abutment stays one, also when its room is gone; but one that the roofs drawn
        // since show to stand over the rooms beside it, along no wall, is the eaves (or the
        // ridge, where its face falls away from it) it was made as.
        if (WhatStandsBeside(P, n) == common::RoofLineSide::kOverRooms) {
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
