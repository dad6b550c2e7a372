// The steps of the roof: where two faces of one floor end on one plan line at different
// heights, a vertical face closes the gap from the lower face's edge up to the higher one's,
// with a plumb line at each end, so that the views built on the model see no underside of the
// higher face through it.
#include "common/canvas/roof_step.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/exterior_model/model_roof_edges.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Eaves and verge lines close their own edges (fascia, verge board and gable face).
bool ClosedByItsBoards(int16_t field7) {
  const int kind = field7 % 100;
  return kind == 1 || kind == 2;
}

// Whether roof lines i and j, of different faces of one floor, neither an eaves nor a verge,
// step on one plan line: the step in `s`.
bool StepBetweenLines(const PlanProgram& P, int i, int j, common::RoofStep& s) {
  const auto& R = P.RoofLines;
  auto line = [&](int k) {
    return common::RoofEdgeLine{double(R(1, 1, k)), double(R(1, 2, k)), double(R(1, 3, k)),
                                double(R(1, 4, k)), double(R(1, 5, k)), double(R(1, 6, k))};
  };
  auto taken = [&](int k) {
    return R(1, 7, k) != 0 && R(1, 9, k) != 0 && !ClosedByItsBoards(R(1, 7, k));
  };
  if (i == j || !taken(i) || !taken(j) || R(1, 7, j) / 100 == R(1, 7, i) / 100 ||
      R(1, 8, j) % 10 != R(1, 8, i) % 10)
    return false;
  return common::RoofStepBetween(line(i), line(j), s);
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
