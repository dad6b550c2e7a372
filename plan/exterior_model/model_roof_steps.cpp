// The steps of the roof: where two faces of one floor end on one plan line at different
// heights, a vertical face closes the gap from the lower face's edge up to the higher one's,
// with a plumb line at each end, so that the views built on the model see no underside of the
// higher face through it.
#include "common/canvas/roof_step.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Eaves and verge lines close their own edges (fascia, verge board and gable face).
bool ClosedByItsBoards(int16_t field7) {
  const int kind = field7 % 100;
  return kind == 1 || kind == 2;
}

}  // namespace

void RoofStepFaces(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& R = P.RoofLines;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  auto line = [&](int i) {
    return common::RoofEdgeLine{double(R(1, 1, i)), double(R(1, 2, i)), double(R(1, 3, i)),
                                double(R(1, 4, i)), double(R(1, 5, i)), double(R(1, 6, i))};
  };
  auto taken = [&](int i) {
    return R(1, 7, i) != 0 && R(1, 9, i) != 0 && !ClosedByItsBoards(R(1, 7, i));
  };
  for (int i = 1; i <= lines; ++i) {
    if (!taken(i)) continue;
    for (int j = i + 1; j <= lines; ++j) {
      if (!taken(j) || R(1, 7, j) / 100 == R(1, 7, i) / 100 || R(1, 8, j) % 10 != R(1, 8, i) % 10)
        continue;
      common::RoofStep s;
      if (!common::RoofStepBetween(line(i), line(j), s)) continue;
      AddExteriorQuad(W, {s.x1, s.y1, s.foot1}, {s.x2, s.y2, s.foot2}, {s.x2, s.y2, s.top2},
                      {s.x1, s.y1, s.top1});
      AddBoardSegment(W, {s.x1, s.y1, s.foot1}, {s.x1, s.y1, s.top1}, 1);
      AddBoardSegment(W, {s.x2, s.y2, s.foot2}, {s.x2, s.y2, s.top2}, 1);
    }
  }
}

}  // namespace plan
