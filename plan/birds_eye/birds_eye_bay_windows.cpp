// Bay windows of the bird's-eye model: every part of a bay window takes the heights of its
// bay (found by walking along the parts it touches when it has none) and is drawn as a box
// frame from just above the head to just below the sill, its fittings drawn in as usual.
#include <array>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

namespace {

bool Near40(int ax, int ay, int bx, int by) {
  return std::abs(ax - bx) < 40 && std::abs(ay - by) < 40;
}

// Heights for part i from the parts it touches, written into the plan; false when none. The
// walk follows the list's order, and the parts of a bay are listed in any order (a front drawn
// whole lists its pieces after the rest, its fitting before the piece that touches it; a post's
// second end is no point of the plan): where it finds none, part i takes the heights of the
// first part in the list of those reached from it end to end (a post at its point) that has them.
bool FindBayHeights(BirdsEyeModelWork& W, int i) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  auto E = [&](int f, int n) { return static_cast<int>(P.PlanElements(f, floor, n)); };
  const auto take = [&](int j) {
    const int16_t h1 = P.PlanElements(7, floor, j), h2 = P.PlanElements(8, floor, j);
    if (h1 == 0 || h2 == 0) return false;
    P.PlanElements(7, floor, i) = h1;
    P.PlanElements(8, floor, i) = h2;
    return true;
  };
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
    if (take(j)) return true;
  }
  // The parts of i's bay: each reached from one reached before, an end near an end.
  const auto ends = [&](int j) {
    const bool post = common::IsColumnKind(E(5, j) % 100);
    return std::array<std::array<int, 2>, 2>{{{E(1, j), E(2, j)},
                                              {post ? E(1, j) : E(3, j), post ? E(2, j) : E(4, j)}}};
  };
  std::vector<bool> reached(size_t(W.BayCount), false);
  std::vector<std::array<std::array<int, 2>, 2>> from{ends(i)};
  for (bool more = true; more;) {
    more = false;
    for (int l = 1; l < W.BayCount; ++l) {
      const int j = W.BayList[l];
      if (reached[size_t(l)] || j == i || !common::IsBayElement(E(5, j))) continue;
      const auto e = ends(j);
      bool meets = false;
      for (const auto& r : from)
        for (const auto& p : r)
          for (const auto& q : e) meets = meets || Near40(p[0], p[1], q[0], q[1]);
      if (!meets) continue;
      reached[size_t(l)] = true;
      from.push_back(e);
      more = true;
    }
  }
  for (int l = 1; l < W.BayCount; ++l)
    if (reached[size_t(l)] && take(W.BayList[l])) return true;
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
