// Bay windows of the bird's-eye model: every part of a bay window takes the heights of its
// bay (found by walking along the parts it touches when it has none) and is drawn as a box
// frame from just above the head to just below the sill, its fittings drawn in as usual.
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/wall_runs.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

namespace {

// Plan ends closer than this, across and down, touch.
constexpr int kBayTouching = 40;

// Heights for part i from the nearest part of its bay that has them along the parts touching end
// to end, written into the plan; false when none.
bool FindBayHeights(BirdsEyeModelWork& W, int i) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  auto& E = P.PlanElements;
  std::vector<int> bay;
  for (int l = 1; l < W.BayCount; ++l) {
    const int j = W.BayList[l];
    bay.push_back(common::IsBayElement(E(5, floor, j)) ? j : 0);
  }
  const int lender = common::BayHeightLender(
      E, floor, bay, i, kBayTouching, [&](int j) { return E(7, floor, j) != 0 && E(8, floor, j) != 0; });
  if (lender == 0) return false;
  E(7, floor, i) = E(7, floor, lender);
  E(8, floor, i) = E(8, floor, lender);
  return true;
}

}  // namespace

void BayWindowStage(BirdsEyeModelWork& W) {
  W.BayMode = true;
  for (int l = 1; l < W.BayCount; ++l) {
    const int i = W.BayList[l];
    TakeElement(W, i);
    if (W.Kind == 18) continue;
    if (!(W.f7 != 0 && W.f8 != 0) && !FindBayHeights(W, i)) continue;
    TakeElement(W, i);
    BuildElement(W);
  }
  W.BayMode = false;
}

void BayElement(BirdsEyeModelWork& W) {
  double top = 0, bottom = 0;
  int h1 = 0, h2 = 0;
  OpeningHeights(W, top, bottom, h1, h2);
  const double high = top - 30, low = bottom + 50;
  const Point2 s = {double(W.ex1), double(W.ey1)}, e = {double(W.ex2), double(W.ey2)};
  if (W.Kind != 3) {
    Flat(W, s, e, high);
    Flat(W, s, e, low);
    Vertical(W, e, high, low);
  }
  Vertical(W, s, high, low);
  if (W.Kind == 2 || W.Kind >= 4) DispatchElement(W);
}

}  // namespace birds_eye
}  // namespace plan
