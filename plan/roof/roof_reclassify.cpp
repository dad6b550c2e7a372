// The tidy-up after every new face: every roof line of the plan decided again from what lies
// around it. Fascia and ridges along a wall of their storey become wall abutments, verges
// there rising wall abutments; a ridge whose face does not fall away from it becomes a fascia;
// hips and valleys are decided from the angle at their lower end. A line that stands over the
// rooms beside it (the main eaves over a bay or a wing under a lower roof of its own, or over a
// bay under the eaves' own roof, a ridge over its own rooms) runs along no wall, however close
// the rooms lie: it stays what its face made it.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/plan_geometry/roof_line_side.h"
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

}  // namespace

// The tidy-up changes only what kind each line is, never its ends, face or storey: those are
// read once for the pass (index 0 unused, as in the table).
struct RoofCommandRun::FaceLines {
  struct Line {
    int ends[2][3];  // (x, y, level) of each end
    int face, storey;
  };
  std::vector<Line> line;
  explicit FaceLines(const common::RoofPlanLines& L) : line(static_cast<size_t>(L.Lines()) + 1) {
    for (int k = 1; k <= L.Lines(); ++k) {
      const int16_t f7 = L(7, k);
      // A line taken away (field 7 zero) is of no face.
      line[static_cast<size_t>(k)] = {{{L(1, k), L(2, k), L(3, k)}, {L(4, k), L(5, k), L(6, k)}},
                                      f7 == 0 ? -1 : f7 / 100, L(8, k) % 10};
    }
  }
  bool FaceFallsAwayFrom(int n) const;
};

// Whether the face of level line n falls away from it: its plane lies lower just inside the face
// beside the line's middle. Where an L-shaped face turns in at a notch, the line along the
// notch's foot meets the notch's verge rising from its end, yet its face falls away from it.
// Asked of every ridge after every new face, so the face's lines are looked at once: which of
// the two points beside the middle, one each side, the face holds (an odd count of its lines of
// the storey crossed, as FaceOver counts), and the face's corner farthest from the line, which
// sets its plane (as RoofFacePlaneHeight takes it). A plane through a level line rises or falls
// only across it, in proportion to the distance: the point inside lies lower where it and that
// corner lie on one side of the line and the corner lies lower, or on two sides and the corner
// higher.
bool RoofCommandRun::FaceLines::FaceFallsAwayFrom(int n) const {
  const Line& l = line.at(static_cast<size_t>(n));
  const double ax = l.ends[0][0], ay = l.ends[0][1];
  const double dx = l.ends[1][0] - ax, dy = l.ends[1][1] - ay;
  const double length = std::hypot(dx, dy);
  const int z = l.ends[0][2];
  if (length == 0 || z != l.ends[1][2] || l.face < 0) return false;
  // The probes: [0] to the line's left in plan, [1] to its right.
  const double ox = -dy / length * kFaceSideProbe, oy = dx / length * kFaceSideProbe;
  const double mx = ax + dx / 2, my = ay + dy / 2;
  const double px[2] = {mx + ox, mx - ox}, py[2] = {my + oy, my - oy};
  bool inside[2] = {false, false};
  double farthest = 0;  // the farthest corner's distance, to the line's left positive, times the
                        // line's length
  int farZ = z;
  for (size_t k = 1; k < line.size(); ++k) {
    const Line& m = line[k];
    if (m.face != l.face) continue;
    const double x1 = m.ends[0][0], y1 = m.ends[0][1], x2 = m.ends[1][0], y2 = m.ends[1][1];
    if (m.storey == l.storey)
      for (int s = 0; s < 2; ++s)
        if ((y1 > py[s]) != (y2 > py[s]) && px[s] < x1 + (x2 - x1) * (py[s] - y1) / (y2 - y1))
          inside[s] = !inside[s];
    if (k == static_cast<size_t>(n)) continue;
    for (const auto& [x, y, level] : m.ends) {
      const double off = dx * (y - ay) - dy * (x - ax);  // times the line's length
      if (std::fabs(off) > std::fabs(farthest)) {
        farthest = off;
        farZ = level;
      }
    }
  }
  if (inside[0] == inside[1] || farthest == 0) return false;
  // Heights grow downward: lower is larger.
  const double insideSide = inside[0] ? 1 : -1;
  return insideSide * farthest * (farZ - z) > 0;
}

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

void RoofCommandRun::RecheckRidge(int n, const FaceLines& lines) {
  LoadAdjoinEnds(n);
  Adj.kind1 = Adj.kind2 = 0;
  // An end that meets no line of its face does not fall, whatever an earlier search found.
  Adj.found1 = Adj.found2 = 0;
  FindAdjoiningLines(n);
  const bool falls1 = Adj.found1 != 0 && Adj.s1 < Adj.far1;
  const bool falls2 = Adj.found2 != 0 && Adj.s2 < Adj.far2;
  if ((falls1 && falls2) || (falls1 && Adj.kind1 != common::kVerge) ||
      (falls2 && Adj.kind2 != common::kVerge) || lines.FaceFallsAwayFrom(n))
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
  std::optional<FaceLines> lines;  // read at the first ridge the pass checks
  const auto recheckRidge = [&](int n) {
    if (!lines) lines.emplace(common::RoofPlanLines(P));
    RecheckRidge(n, *lines);
  };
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
          recheckRidge(n);
        break;
      case common::kWallAbutment:
        // A wall abutment stays one, also when its room is gone; but one that the roofs drawn
        // since show to stand over the rooms beside it, along no wall, is the eaves (or the
        // ridge, where its face falls away from it) it was made as.
        if (WhatStandsBeside(P, n) == common::RoofLineSide::kOverRooms) {
          setKind(common::kRidge);
          recheckRidge(n);
        }
        break;
      default:
        break;  // other kinds are left alone
    }
  }
  RoofLinesAdded = 0;
}

}  // namespace plan
