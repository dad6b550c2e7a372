// The steps of the roof: where two faces of one floor end on one plan line at different
// heights, a vertical face closes the gap from the lower face's edge up to the higher one's,
// with a plumb line at each end, so that the views built on the model see no underside of the
// higher face through it.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/plan_geometry/roof_step.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/exterior_model/model_roof_edges.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Eaves and verge lines close their own edges (fascia, verge board and gable face).
bool ClosedByItsBoards(int16_t field7) {
  const int kind = field7 % 100;
  return kind == common::kEavesFascia || kind == common::kVerge;
}

// Whether roof lines i and j, of different faces of one floor, step on one plan line: the step
// in `s`. Lines that close their own edges make no step with each other; but an eaves standing
// over another face's edge (a lower roof running up under a higher one's eaves, its fascia far
// shallower than the gap) is a step like any other: the gap under the eaves is closed.
bool StepBetweenLines(const PlanProgram& P, int i, int j, common::RoofStep& s) {
  const auto& R = P.RoofLines;
  auto line = [&](int k) {
    return common::RoofEdgeLine{double(R(1, 1, k)), double(R(1, 2, k)), double(R(1, 3, k)),
                                double(R(1, 4, k)), double(R(1, 5, k)), double(R(1, 6, k))};
  };
  auto live = [&](int k) { return R(1, 7, k) != 0 && R(1, 9, k) != 0; };
  if (i == j || !live(i) || !live(j) || R(1, 7, j) / 100 == R(1, 7, i) / 100 ||
      R(1, 8, j) % 10 != R(1, 8, i) % 10)
    return false;
  const bool boardsI = ClosedByItsBoards(R(1, 7, i)), boardsJ = ClosedByItsBoards(R(1, 7, j));
  if (boardsI && boardsJ) return false;
  if (!boardsI && !boardsJ) return common::RoofStepBetween(line(i), line(j), s);
  const int eaves = boardsI ? i : j;
  if (R(1, 7, eaves) % 100 != common::kEavesFascia ||
      !common::RoofStepBetween(line(i), line(j), s))
    return false;
  // The eaves must be the higher line: its height where the step begins is the step's top.
  const common::RoofEdgeLine e = line(eaves);
  const double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
  const double t = ((s.x1 - e.x1) * dx + (s.y1 - e.y1) * dy) / (dx * dx + dy * dy);
  const double z = e.z1 + t * (e.z2 - e.z1);
  return std::fabs(z - s.top1) < std::fabs(z - s.foot1);
}

// Tenths two lines may lie apart in plan and still lie on one plan line; the shortest common
// stretch that closes anything; height values within which two lines meet.
constexpr double kOnOneLine = 4;
constexpr double kShortestGap = 10;
constexpr double kMeetSlack = 10;

// A gap between two roof lines of one plan line, along the stretch both run: the point where
// they meet, and at the stretch's other end the upper line's point over the lower line's.
struct RoofGap {
  ModelPoint meet, upperEnd, lowerEnd;
};

// Whether roof lines i and j, of different faces of one floor, lie on one plan line and meet at
// one end of the stretch both run, one standing above the other toward its other end: a roof
// line running on past the wall it abuts (a lean-to's top edge past the upper floor's corner)
// over another face's edge falling away from it (the other lean-to's verge). However the level
// upper line is classed (a wall abutment, a ridge or a verge), the triangle between them opens
// the house under its face: where the house's rooms lie beside the line on that face's side, the
// gap in `g`. Lines that run apart at both ends are steps.
bool GapBetweenLines(const PlanProgram& P, int i, int j, RoofGap& g) {
  const auto& R = P.RoofLines;
  auto live = [&](int k) { return R(1, 7, k) != 0 && R(1, 9, k) != 0; };
  if (i == j || !live(i) || !live(j) || R(1, 7, j) / 100 == R(1, 7, i) / 100 ||
      R(1, 8, j) % 10 != R(1, 8, i) % 10)
    return false;
  const double ax = R(1, 1, i), ay = R(1, 2, i), az = R(1, 3, i);
  const double bx = R(1, 4, i), by = R(1, 5, i), bz = R(1, 6, i);
  const double length = std::hypot(bx - ax, by - ay);
  if (length <= kShortestGap) return false;
  const double ux = (bx - ax) / length, uy = (by - ay) / length;
  auto along = [&](double x, double y) { return (x - ax) * ux + (y - ay) * uy; };
  auto off = [&](double x, double y) { return std::fabs((x - ax) * uy - (y - ay) * ux); };
  const double cx = R(1, 1, j), cy = R(1, 2, j), cz = R(1, 3, j);
  const double dx = R(1, 4, j), dy = R(1, 5, j), dz = R(1, 6, j);
  if (off(cx, cy) > kOnOneLine || off(dx, dy) > kOnOneLine) return false;
  const double c = along(cx, cy), d = along(dx, dy);
  if (c == d) return false;
  const double from = std::max(0.0, std::min(c, d)), to = std::min(length, std::max(c, d));
  if (to - from <= kShortestGap) return false;
  auto heightI = [&](double s) { return az + (bz - az) * s / length; };
  auto heightJ = [&](double s) { return cz + (dz - cz) * (s - c) / (d - c); };
  const double d1 = heightI(from) - heightJ(from), d2 = heightI(to) - heightJ(to);
  // Meeting at exactly one end; smaller height values lie higher.
  if ((std::fabs(d1) <= kMeetSlack) == (std::fabs(d2) <= kMeetSlack)) return false;
  const double apart = std::fabs(d1) > kMeetSlack ? from : to;
  const double meet = apart == from ? to : from;
  const bool iHigher = heightI(apart) < heightJ(apart);
  const int upper = iHigher ? i : j;
  // A level top edge: a sloping one (a verge) closes the space under it with its gable.
  if (std::fabs(R(1, 3, upper) - R(1, 6, upper)) > kMeetSlack) return false;
  // The upper line's face side: where its corners lie, summed.
  const ExteriorModelWork& W = P.ExteriorModel;
  const int face = common::IntDiv(R(1, 7, upper), 100);
  if (face < 1 || face > W.ExteriorFaceCornerCount.UBound(1)) return false;
  double side = 0;
  for (int k = 1; k <= W.ExteriorFaceCornerCount(face); ++k)
    side += (W.ExteriorFacePoints(1, face, k) - ax) * uy - (W.ExteriorFacePoints(2, face, k) - ay) * ux;
  if (side == 0) return false;
  // Beside the stretch on that side, the rooms of the floor.
  const double nx = (side > 0 ? uy : -uy) * kBesideAbutment;
  const double ny = (side > 0 ? -ux : ux) * kBesideAbutment;
  const double px = ax + ux * from, py = ay + uy * from, qx = ax + ux * to, qy = ay + uy * to;
  if (StretchesInRooms(P, R(1, 8, i) % 10, px + nx, py + ny, qx + nx, qy + ny).empty())
    return false;
  const double ex = ax + ux * apart, ey = ay + uy * apart;
  g.meet = {ax + ux * meet, ay + uy * meet, std::max(heightI(meet), heightJ(meet))};
  g.upperEnd = {ex, ey, std::min(heightI(apart), heightJ(apart))};
  g.lowerEnd = {ex, ey, std::max(heightI(apart), heightJ(apart))};
  return true;
}

// The part of step s, made by roof lines i and j, that closes the house. Where an eaves stands
// over another face's verge (a wing's gable starting at the main eaves line, the wing's walls
// running on under the eaves to the main block), the step closes the house over the wing's
// walls; past them the wing's roof runs on as its overhang, and the verge and the eaves above it
// stand apart there in the open beside the house, as a gable's face stands between the walls
// under its verge and not out to the eaves: the step's face stands from the first to the last
// of the floor's rooms beside it, on either side. Other steps (a level edge under the eaves
// closed along its whole stretch), and one with no room beside it, are kept whole.
common::RoofStep StepBesideTheHouse(const PlanProgram& P, int i, int j, common::RoofStep s) {
  const auto& R = P.RoofLines;
  if (ClosedByItsBoards(R(1, 7, i)) == ClosedByItsBoards(R(1, 7, j))) return s;
  const int lower = ClosedByItsBoards(R(1, 7, i)) ? j : i;
  if (std::fabs(R(1, 3, lower) - R(1, 6, lower)) <= kMeetSlack) return s;
  const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  if (length == 0) return s;
  const double nx = (s.y2 - s.y1) / length * kBesideAbutment;
  const double ny = -(s.x2 - s.x1) / length * kBesideAbutment;
  const int floor = R(1, 8, i) % 10;
  double from = 1, to = 0;
  for (const double side : {1.0, -1.0}) {
    for (const auto& [t0, t1] : StretchesInRooms(P, floor, s.x1 + side * nx, s.y1 + side * ny,
                                                 s.x2 + side * nx, s.y2 + side * ny)) {
      from = std::min(from, t0);
      to = std::max(to, t1);
    }
  }
  if (from >= to) return s;
  auto at = [](double a, double b, double t) { return a + t * (b - a); };
  return {at(s.x1, s.x2, from), at(s.y1, s.y2, from), at(s.x1, s.x2, to),   at(s.y1, s.y2, to),
          at(s.top1, s.top2, from), at(s.top1, s.top2, to), at(s.foot1, s.foot2, from),
          at(s.foot1, s.foot2, to)};
}

}  // namespace

namespace roof_edge {

bool StepsWithAnotherFace(const PlanProgram& P, int16_t i) {
  common::RoofStep s;
  for (int j = 1; j <= P.RoofCounts(1, 1, 1) - 1; ++j)
    if (StepBetweenLines(P, i, j, s)) return true;
  return false;
}

std::vector<std::pair<double, double>> StretchesAtAStepsFoot(const PlanProgram& P, int16_t i) {
  const auto& R = P.RoofLines;
  const double ax = R(1, 1, i), ay = R(1, 2, i), az = R(1, 3, i);
  const double bx = R(1, 4, i), by = R(1, 5, i), bz = R(1, 6, i);
  const double length = std::hypot(bx - ax, by - ay);
  std::vector<std::pair<double, double>> out;
  if (length == 0) return out;
  auto along = [&](double x, double y) { return std::hypot(x - ax, y - ay) / length; };
  for (int j = 1; j <= P.RoofCounts(1, 1, 1) - 1; ++j) {
    common::RoofStep s;
    if (!StepBetweenLines(P, i, j, s)) continue;
    // The step runs along line i: i is its foot where its own height there is the step's foot.
    const double t1 = along(s.x1, s.y1), t2 = along(s.x2, s.y2);
    const double z = az + t1 * (bz - az);
    if (std::fabs(z - s.foot1) < std::fabs(z - s.top1))
      out.emplace_back(std::min(t1, t2), std::max(t1, t2));
  }
  return out;
}

}  // namespace roof_edge

void RoofStepFaces(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  for (int i = 1; i <= lines; ++i) {
    for (int j = i + 1; j <= lines; ++j) {
      common::RoofStep s;
      if (!StepBetweenLines(P, i, j, s)) continue;
      s = StepBesideTheHouse(P, i, j, s);
      AddExteriorQuad(W, {s.x1, s.y1, s.foot1}, {s.x2, s.y2, s.foot2}, {s.x2, s.y2, s.top2},
                      {s.x1, s.y1, s.top1});
      AddBoardSegment(W, {s.x1, s.y1, s.foot1}, {s.x1, s.y1, s.top1}, 1);
      AddBoardSegment(W, {s.x2, s.y2, s.foot2}, {s.x2, s.y2, s.top2}, 1);
    }
  }
  // The triangles under roof lines running on past the walls they abut, with a plumb line where
  // the two lines stand apart.
  for (int i = 1; i <= lines; ++i) {
    for (int j = i + 1; j <= lines; ++j) {
      RoofGap g;
      if (!GapBetweenLines(P, i, j, g)) continue;
      AddExteriorTriangle(W, g.meet, g.lowerEnd, g.upperEnd);
      AddBoardSegment(W, g.lowerEnd, g.upperEnd, 1);
    }
  }
}

}  // namespace plan
