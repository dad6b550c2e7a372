// The steps of the roof: where two faces of one floor end on one plan line at different
// heights, a vertical face closes the gap from the lower face's edge up to the higher one's,
// with a plumb line at each end, so that the views built on the model see no underside of the
// higher face through it.
#include <cmath>

#include "common/canvas/roof_step.h"
#include "common/files/plan_tables.h"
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

}  // namespace

namespace roof_edge {

bool StepsWithAnotherFace(const PlanProgram& P, int16_t i) {
  common::RoofStep s;
  for (int j = 1; j <= P.RoofCounts(1, 1, 1) - 1; ++j)
    if (StepBetweenLines(P, i, j, s)) return true;
  return false;
}

}  // namespace roof_edge

void RoofStepFaces(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  for (int i = 1; i <= lines; ++i) {
    for (int j = i + 1; j <= lines; ++j) {
      common::RoofStep s;
      if (!StepBetweenLines(P, i, j, s)) continue;
      AddExteriorQuad(W, {s.x1, s.y1, s.foot1}, {s.x2, s.y2, s.foot2}, {s.x2, s.y2, s.top2},
                      {s.x1, s.y1, s.top1});
      AddBoardSegment(W, {s.x1, s.y1, s.foot1}, {s.x1, s.y1, s.top1}, 1);
      AddBoardSegment(W, {s.x2, s.y2, s.foot2}, {s.x2, s.y2, s.top2}, 1);
    }
  }
}

}  // namespace plan
