// The element loop of the bird's-eye model and the kinds it models itself: columns, waist
// walls and low walls. Linear elements go to the runs, bay-window parts to their own stage,
// fittings to BuildFitting.
#include <cmath>
#include <utility>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/line_ends.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

using common::CInt;

void TakeElement(BirdsEyeModelWork& W, int i) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  W.Element = i;
  W.ex1 = P.PlanElements(1, floor, i);
  W.ey1 = P.PlanElements(2, floor, i);
  W.ex2 = P.PlanElements(3, floor, i);
  W.ey2 = P.PlanElements(4, floor, i);
  W.f5 = P.PlanElements(5, floor, i);
  W.f6 = P.PlanElements(6, floor, i);
  W.f7 = P.PlanElements(7, floor, i);
  W.f8 = P.PlanElements(8, floor, i);
  W.Kind = static_cast<int16_t>(W.f5 % 100);
  const int k = W.Kind;
  if ((k >= 12 && k <= 17) || k == 3 || k == 9 || k == 10) {
    W.ex2 = W.ex1;
    W.ey2 = W.ey1;
  }
}

namespace {

void StoreColumnBox(BirdsEyeModelWork& W, double hx, double hy) {
  const double cx = W.ex1, cy = W.ey1;
  const double left = CInt(cx - hx), right = CInt(cx + hx);
  const Point2 a = {left, cy - hy}, b = {left, cy + hy}, c = {right, cy + hy},
               d = {right, cy - hy};
  for (const Point2& p : {a, b, c, d}) Vertical(W, p, W.StoreyTop, kFloorLine);
  for (double h : {W.StoreyTop, kFloorLine}) {
    Flat(W, a, d, h);
    Flat(W, d, c, h);
    Flat(W, b, c, h);
    Flat(W, a, b, h);
  }
  Face(W, a, W.StoreyTop, c, W.StoreyTop, c, kFloorLine, a, kFloorLine);
  Face(W, b, W.StoreyTop, d, W.StoreyTop, d, kFloorLine, b, kFloorLine);
}

void LowWall(BirdsEyeModelWork& W) {
  const double h = kFloorLine - 100;
  const Point2 s = {double(W.ex1), double(W.ey1)}, e = {double(W.ex2), double(W.ey2)};
  Flat(W, s, e, h);
  Flat(W, s, e, kFloorLine);
  Vertical(W, s, h, kFloorLine);
  Vertical(W, e, h, kFloorLine);
  Face(W, s, h, e, h, e, kFloorLine, s, kFloorLine);
}

// A waist wall is a solid block up to its top: its sides, its top, its free ends and a face
// along its centre line hide what lies behind and below them. An end standing against the end of a wall
// in its line (a counter drawn in a wall) is flush with the wall's faces: the faces run on
// into the wall's without an edge below the top, and the end shows only its top edge, where
// the wall's end rises from the counter.
void WaistWall(BirdsEyeModelWork& W) {
  const double hw = kWaistWallTop;
  const Point2 ps = {double(CInt(W.ex1 + W.eox)), double(CInt(W.ey1 + W.eoy))};
  const Point2 pe = {double(CInt(W.ex2 - W.eox)), double(CInt(W.ey2 - W.eoy))};
  Point2 q1s, q2s, q1e, q2e;
  OffsetPoints(W, W.ex1, W.ey1, W.ex2, W.ey2, ps, q1s, q2s);
  OffsetPoints(W, W.ex1, W.ey1, W.ex2, W.ey2, pe, q1e, q2e);
  const Point2 s = {double(W.ex1), double(W.ey1)}, e = {double(W.ex2), double(W.ey2)};
  // The top runs on through a joint whose other legs are open above and below it (doors
  // ending there): it ends on the joint's far side, the end's edge across it there.
  const bool wallAtStart = WallEndsInLineAt(W, s, e, s) || WaistWallEndInJoint(W, s, e, s);
  const bool wallAtEnd = WallEndsInLineAt(W, s, e, e) || WaistWallEndInJoint(W, s, e, e);
  const bool throughAtStart = wallAtStart && ReachesThroughAt(W, s, e, s, hw);
  const bool throughAtEnd = wallAtEnd && ReachesThroughAt(W, s, e, e, hw);
  Point2 t1s = q1s, t2s = q2s, t1e = q1e, t2e = q2e;
  if (throughAtStart) {
    ThroughPoints(W, s, e, s, t1s, t2s);
    Flat(W, t1s, t2s, hw);
  }
  if (throughAtEnd) {
    ThroughPoints(W, s, e, e, t1e, t2e);
    Flat(W, t1e, t2e, hw);
  }
  Flat(W, t1s, t1e, hw);
  Flat(W, t2s, t2e, hw);
  Flat(W, q1s, q1e, kFloorLine);
  Flat(W, q2s, q2e, kFloorLine);
  // The faces reach on into a wall the counter meets (over the wall's pushed-out end); at a
  // free end they stop at the end's edges, which they would hide.
  const Point2 back = {W.eox, W.eoy};
  const double backAtStart = wallAtStart ? 1 : 0, backAtEnd = wallAtEnd ? 1 : 0;
  for (const auto& [qs, qe] : {std::pair{q1s, q1e}, std::pair{q2s, q2e}}) {
    const Point2 a = {qs.x - backAtStart * back.x, qs.y - backAtStart * back.y};
    const Point2 b = {qe.x + backAtEnd * back.x, qe.y + backAtEnd * back.y};
    Face(W, a, kFloorLine, b, kFloorLine, b, hw, a, hw);
  }
  struct End {
    Point2 q1, q2, at;
    bool atWall;
  };
  for (const End& end : {End{q1e, q2e, e, wallAtEnd}, End{q1s, q2s, s, wallAtStart}}) {
    if (end.atWall) {
      if (!(end.at.x == s.x && end.at.y == s.y ? throughAtStart : throughAtEnd))
        Flat(W, end.q1, end.q2, hw);
      continue;
    }
    Flat(W, end.q1, end.q2, kFloorLine);
    Flat(W, end.q1, end.q2, hw);
    Vertical(W, end.q1, hw, kFloorLine);
    Vertical(W, end.q2, hw, kFloorLine);
  }
  const Point2 cs = wallAtStart ? s : ps, ce = wallAtEnd ? e : pe;
  Face(W, cs, hw, ce, hw, ce, kFloorLine, cs, kFloorLine);
  Face(W, t1s, hw, t1e, hw, t2e, hw, t2s, hw);
  for (const End& end : {End{q1s, q2s, s, wallAtStart}, End{q1e, q2e, e, wallAtEnd}})
    if (!end.atWall) Face(W, end.q1, hw, end.q2, hw, end.q2, kFloorLine, end.q1, kFloorLine);
}

// A waist wall is the same solid whichever way it was clicked: its ends taken in the order of
// their values, so that its pushed-out ends and offset points are made whole the same way.
void TakeEndsInOrder(BirdsEyeModelWork& W) {
  if (common::PutEndsInOrder(W.ex1, W.ey1, W.ex2, W.ey2))
    W.edx = -W.edx, W.edy = -W.edy, W.eox = -W.eox, W.eoy = -W.eoy;
}

}  // namespace

void BuildElement(BirdsEyeModelWork& W) {
  W.edx = W.ex2 - W.ex1;
  W.edy = W.ey2 - W.ey1;
  W.eL = std::sqrt(W.edx * W.edx + W.edy * W.edy);
  W.eox = W.eL == 0 ? 0 : W.t * W.edx / W.eL;
  W.eoy = W.eL == 0 ? 0 : W.t * W.edy / W.eL;
  if (W.BayMode) BayElement(W);
  else DispatchElement(W);
}

void DispatchElement(BirdsEyeModelWork& W) {
  const int k = W.Kind;
  const double module = W.P.ModuleMm;
  switch (k) {
    case 2: case 4: case 5: case 6: case 7: case 11: BuildFitting(W); break;
    case 3:
      // A post within a wall adds nothing to it: at a corner, at a joint of its pieces or
      // between; one standing free gets its box.
      if (!WithinAWall(W, {double(W.ex1), double(W.ey1)})) StoreColumnBox(W, W.t, CInt(W.t));
      break;
    case 12: case 13: case 14: case 15: case 16: case 17:
      StoreColumnBox(W, W.f6 * 480 / module, CInt(W.f7 * 480 / module));
      break;
    case 18:
      TakeEndsInOrder(W);
      WaistWall(W);
      break;
    case 19: LowWall(W); break;
    default: break;
  }
}

void IndexElements(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  W.ElementEndBins.Clear();
  W.SideLights.clear();
  for (int i = 1; i <= P.PlanElementCount(1, floor) - 1; ++i) {
    W.ElementEndBins.Add(i, P.PlanElements(1, floor, i), P.PlanElements(2, floor, i));
    W.ElementEndBins.Add(i, P.PlanElements(3, floor, i), P.PlanElements(4, floor, i));
    if (P.PlanElements(6, floor, i) % 100 == kSideLight) W.SideLights.push_back(i);
  }
  W.ElementEndBins.Build();
}

void ElementLoop(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  W.RunCount = 1;
  W.RunList.assign(1, {});
  W.BayCount = 1;
  for (int i = 1; i <= P.PlanElementCount(1, floor) - 1; ++i) {
    if (P.PlanElements(5, floor, i) < 1) continue;
    TakeElement(W, i);
    if (common::IsBayElement(W.f5)) {
      if (W.BayCount < kBayListSize + 1) W.BayList[W.BayCount++] = static_cast<int16_t>(i);
      continue;
    }
    TakeOntoItsWall(W);
    if (W.Kind == 8 || W.Kind >= 18) {
      BuildElement(W);
      continue;
    }
    CollectLinearElement(W);
    if (W.Kind != 1) BuildElement(W);
  }
  BayWindowStage(W);
  BuildRunFaces(W);
  W.RunCount = 1;
  W.RunList.assign(1, {});
}

}  // namespace birds_eye
}  // namespace plan
