// A roof edge that the roof plan made a wall abutment (or that abuts the higher face beyond it)
// abuts only where the wall stands, however high: a lean-to's top edge running on past the
// ends of the wall it rises to (under the upper eaves, or over the other lean-to's verge at a
// corner) is written in stretches, the abutment along the wall and, past it, what the edge is
// where no room lies beside it: the top edge of a shed (finished as a verge), the eaves of a
// face falling to it, or a verge where it slopes.
// The roof plan keeps one kind a line, the one its middle has. An abutment stored over rooms it
// stands over, along no wall, is written as what the roof plan's next pass makes of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/plan_geometry/roof_line_side.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int16_t kStretchEaves = 1, kStretchVerge = 2, kStretchWall = 6, kStretchRisingWall = 7;

// The roof plan's line of face f that edge E lies along, whatever the roof plan made it (a
// lean-to's top edge standing higher than its storey's girders is a ridge there, an abutment
// once the face beyond is seen to stand higher); 0 for none.
int PlanLineUnder(const RoofLinesWork& W, int f, const EdgeLine& E) {
  for (int n = 1; n < W.RoofPlanCounts(1); ++n) {
    const int16_t f7 = W.PlanRoofLines(7, n);
    if (f7 == 0 || f7 / 100 != f) continue;
    const double ax = W.PlanRoofLines(1, n), ay = W.PlanRoofLines(2, n);
    const double bx = W.PlanRoofLines(4, n), by = W.PlanRoofLines(5, n);
    if (common::LiesOnElement(E.x1, E.y1, ax, ay, bx, by, kEdgeTolerance) &&
        common::LiesOnElement(E.x2, E.y2, ax, ay, bx, by, kEdgeTolerance))
      return n;
  }
  return 0;
}

// What a level edge of face f at height z is with nothing beside it: the top edge of the face (a
// shed's, finished as a verge) or its foot (eaves).
int16_t LevelEdgeWithoutWall(const RoofLinesWork& W, int f, double z) {
  return std::abs(z - W.FaceMinH(f)) <= std::abs(z - W.FaceMaxH(f)) ? kStretchVerge : kStretchEaves;
}

}  // namespace

std::vector<KindedEdge> AbutmentStretches(const FrameProgram& P, const RoofLinesWork& W, int f, const EdgeLine& E,
                                          int16_t kind) {
  const std::vector<KindedEdge> whole{{E, kind}};
  if (kind != kStretchWall && kind != kStretchRisingWall) return whole;
  const int n = PlanLineUnder(W, f, E);
  if (n == 0) return whole;
  const common::RoofPlanLines lines(W.PlanRoofLines, W.RoofPlanCounts(1) - 1, W.RoofPlanCounts(3));
  std::vector<common::RoofLineStretch> stretches = common::StretchesBeside(P, lines, n);
  const auto wall = [](const common::RoofLineStretch& s) { return s.side == common::RoofLineSide::kWall; };
  const auto overRooms = [](const common::RoofLineStretch& s) { return s.side == common::RoofLineSide::kOverRooms; };
  const auto nothing = [](const common::RoofLineStretch& s) { return s.side == common::RoofLineSide::kNothing; };
  // No room of the storey at the edge's height beside it (a lower roof whose top stands above
  // its storey's girders, where no floor above stands beside it): the wall it abuts rises from
  // the roof's own floor, under a higher roof of that floor.
  const int ownFloor = common::Mod(lines(8, n), 10);
  if (std::all_of(stretches.begin(), stretches.end(), nothing) && ownFloor >= 1)
    stretches = common::StretchesBeside(P, lines, n, ownFloor);
  // A wall beside it all along, or no room beside it at all (a room since deleted: the roof plan
  // keeps the abutment), leaves the edge as the roof plan made it.
  if (std::all_of(stretches.begin(), stretches.end(), wall)) return whole;
  const bool anyWall = std::any_of(stretches.begin(), stretches.end(), wall);
  if (!anyWall && !std::any_of(stretches.begin(), stretches.end(), overRooms)) return whole;

  // Where E's ends lie along the plan line (0 its first end, 1 its second).
  const double ax = W.PlanRoofLines(1, n), ay = W.PlanRoofLines(2, n);
  const double dx = W.PlanRoofLines(4, n) - ax, dy = W.PlanRoofLines(5, n) - ay;
  const double length2 = dx * dx + dy * dy;
  const auto along = [&](double x, double y) { return ((x - ax) * dx + (y - ay) * dy) / length2; };
  const double t1 = along(E.x1, E.y1), t2 = along(E.x2, E.y2);
  if (t1 == t2) return whole;
  const int16_t withoutWall =
      kind == kStretchRisingWall ? kStretchVerge : LevelEdgeWithoutWall(W, f, (E.z1 + E.z2) / 2);
  // An edge that stands over the rooms beside it along no wall (the eaves over a bay under their
  // own roof, stored as an abutment before the roof plan knew better) is what the roof plan's
  // next pass makes it.
  if (!anyWall) return {{E, withoutWall}};
  std::vector<KindedEdge> pieces;
  for (const common::RoofLineStretch& s : stretches) {
    // The stretch as a part of E, from E's first end (0) to its second (1).
    double from = (s.from - t1) / (t2 - t1), to = (s.to - t1) / (t2 - t1);
    if (from > to) std::swap(from, to);
    from = std::max(from, 0.0), to = std::min(to, 1.0);
    if (to <= from) continue;
    const auto at = [&](double u) {
      return std::array<double, 3>{E.x1 + u * (E.x2 - E.x1), E.y1 + u * (E.y2 - E.y1), E.z1 + u * (E.z2 - E.z1)};
    };
    const auto a = at(from), b = at(to);
    pieces.push_back({{a[0], a[1], a[2], b[0], b[1], b[2]}, wall(s) ? kind : withoutWall});
  }
  return pieces.empty() ? whole : pieces;
}

}  // namespace frame
