// Bay windows of the bird's-eye model: every part of a bay window takes the heights of its
// bay (found by walking along the parts it touches when it has none) and is drawn as a box
// frame from just above the head to just below the sill, its fittings drawn in as usual.
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

namespace {

bool Near40(int ax, int ay, int bx, int by) {
  return std::abs(ax - bx) < 40 && std::abs(ay - by) < 40;
}

// Heights for part i from the parts it touches, written into the plan; false when none.
bool FindBayHeights(BirdsEyeModelWork& W, int i) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  auto E = [&](int f, int n) { return static_cast<int>(P.PlanElements(f, floor, n)); };
  int ax = E(1, i), ay = E(2, i), bx = E(3, i), by = E(4, i);
  for (int l = 1; l < W.BayCount; ++l) {
    const int j = W.BayList[l];
    if (j == i || !common::IsBayElement(E(5, j))) continue;
    if (Near40(E(3, j), E(4, j), ax, ay)) {
      ax = E(1, j), ay = E(2, j);
    } else if (Near40(E(1, j), E(2, j), ax, ay)) {
      bx = E(3, j), by = E(4, j);
    } else if (Near40(E(3, j), E(4, j), bx, by)) {
      ax = E(1, j), ay = E(2, j);
    } else if (Near40(E(1, j), E(2, j), bx, by)) {
      bx = E(3, j), by = E(4, j);
    } else {
      continue;
    }
    const int16_t h1 = P.PlanElements(7, floor, j), h2 = P.PlanElements(8, floor, j);
    if (h1 != 0 && h2 != 0) {
      P.PlanElements(7, floor, i) = h1;
      P.PlanElements(8, floor, i) = h2;
      return true;
    }
  }
  return false;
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
