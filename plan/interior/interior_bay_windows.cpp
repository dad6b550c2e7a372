// Bay windows and composite fittings in the room model: bay elements borrow their heights along
// the chain of joined bay elements and show the bay's lines; a composite fitting stretches its
// library outline over the continuation elements that touch it.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

constexpr int kMeet = 40;
constexpr int kAboveWindow = 30;
constexpr int kBelowWindow = 50;

bool IsBayElement(int16_t code) { return common::Mod(code / 100, 10) == 3; }

// The slope of an oblique line with the run taken as a length: a reversed line has the
// opposite slope.
double RunSlope(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return double(common::ToInt16(int64_t{y2} - y1)) / std::abs(int{common::ToInt16(int64_t{x2} - x1)});
}

// The heights of a bay element without its own, from the nearest bay element with both along
// the bay's elements touching end to end; written into its fields 7 and 8. False when the chain
// reaches none. The bay's elements in the view are looked along first; where they reach none,
// all the floor's: the bay's window may lie outside the view while its mouth and sides are in
// it, and the bay stands as high as its window all the same.
bool BorrowHeights(PlanProgram& P, ModelWork& B, int e) {
  const int floor = P.CurrentFloor;
  auto& E = P.PlanElements;
  const auto hasHeights = [&](int o) { return E(7, floor, o) != 0 && E(8, floor, o) != 0; };
  std::vector<int> bay;
  for (int m = 1; m <= B.BayWindowCount - 1; ++m) {
    const int o = B.BayWindowList[m];
    bay.push_back(o != 0 && IsBayElement(E(5, floor, o)) ? o : 0);
  }
  int lender = common::BayHeightLender(E, floor, bay, e, kMeet, hasHeights);
  if (lender == 0) {
    std::vector<int> floorsBay;
    for (int o = 1; o <= P.PlanElementCount(1, floor) - 1; ++o)
      if (E(5, floor, o) > 0 && IsBayElement(E(5, floor, o))) floorsBay.push_back(o);
    lender = common::BayHeightLender(E, floor, floorsBay, e, kMeet, hasHeights);
  }
  if (lender == 0) return false;
  B.FittingHeight = E(7, floor, lender);
  B.HeadHeight = E(8, floor, lender);
  E(7, floor, e) = B.FittingHeight;
  E(8, floor, e) = B.HeadHeight;
  return true;
}

}  // namespace

void AddBayWindows(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int floor = P.CurrentFloor;
  B.BayPass = 1;
  // The phase always ends outside the bay pass, also when it is left by an error.
  struct EndPass {
    ModelWork& B;
    ~EndPass() { B.BayPass = 0; }
  } end{B};
  for (int n = 1; n <= B.BayWindowCount - 1; ++n) {
    const int e = B.BayWindowList[n];
    if (e == 0) continue;
    B.ElemIndex = static_cast<int16_t>(e);
    B.ElemX1 = P.PlanElements(1, floor, e), B.ElemY1 = P.PlanElements(2, floor, e);
    B.ElemX2 = P.PlanElements(3, floor, e), B.ElemY2 = P.PlanElements(4, floor, e);
    B.ElemCode = P.PlanElements(5, floor, e);
    B.ElemParam = P.PlanElements(6, floor, e);
    B.FittingHeight = P.PlanElements(7, floor, e);
    B.HeadHeight = P.PlanElements(8, floor, e);
    B.ElemKind = static_cast<int16_t>(common::Mod(B.ElemCode, 100));
    if ((B.FittingHeight == 0 || B.HeadHeight == 0) && !BorrowHeights(P, B, e)) continue;
    B.EndX1 = B.ElemX1, B.EndY1 = B.ElemY1, B.EndX2 = B.ElemX2, B.EndY2 = B.ElemY2;
    ShapeCurrentElement(P, W, B);
  }
}

void BayElementShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int kind = common::Mod(B.ElemCode, 100);
  OpeningHeights(P, B);
  const int top = B.OpeningTopZ - kAboveWindow, bottom = B.OpeningBottomZ + kBelowWindow;
  if (kind == 3) {
    StoreVerticalLine(W, B, B.ShapeX1, B.ShapeY1, top, bottom);
    return;
  }
  if (kind == 18) {
    WaistWallShape(P, W, B);
    return;
  }
  const int16_t x1 = B.ShapeX1, y1 = B.ShapeY1, x2 = B.ShapeX2, y2 = B.ShapeY2;
  StoreLevelLine(W, B, x1, y1, x2, y2, top);
  StoreLevelLine(W, B, x1, y1, x2, y2, bottom);
  StoreVerticalLine(W, B, x2, y2, top, bottom);
  StoreVerticalLine(W, B, x1, y1, top, bottom);
  if (kind == 2 || kind > 3) ShapeByKind(P, W, B, kind);
}

void BayWaistWallShape(PlanProgram&, InteriorViewWork& W, ModelWork& B) {
  B.SegZ1 = common::Sum16(B.OpeningTopZ, -kAboveWindow);
  ElementLevelLine(W, B);
  B.SegZ1 = common::Sum16(B.OpeningBottomZ, kBelowWindow);
  ElementLevelLine(W, B);
  WallShape(W, B);
}

void JoinContinuationElements(const PlanProgram& P, ModelWork& B) {
  const int floor = P.CurrentFloor;
  B.OutlineMirrorFlag = 0;
  const int o = PlanLineOrientation(B.EndX1, B.EndY1, B.EndX2, B.EndY2);
  const double k = o == 3 ? RunSlope(B.EndX1, B.EndY1, B.EndX2, B.EndY2) : 0;
  for (int i = 1; i <= P.PlanElementCount(1, floor) - 1; ++i) {
    if (i == B.ElemIndex) continue;
    const int16_t param = P.PlanElements(6, floor, i);
    if (common::Mod(param, 100) != kContinuationPattern) continue;
    const int16_t x1 = P.PlanElements(1, floor, i), y1 = P.PlanElements(2, floor, i);
    const int16_t x2 = P.PlanElements(3, floor, i), y2 = P.PlanElements(4, floor, i);
    if (PlanLineOrientation(x1, y1, x2, y2) != o) continue;
    const int16_t d = static_cast<int16_t>(common::Mod(param / 100, 10));
    if (o == 3 && !(std::abs(k - RunSlope(x1, y1, x2, y2)) < kSameSlope)) continue;
    if (std::abs(int{B.EndX1} - x2) < kMeet && std::abs(int{B.EndY1} - y2) < kMeet) {
      B.EndX1 = x1, B.EndY1 = y1, B.OutlineMirrorFlag = d;
    }
    if (std::abs(int{B.EndX2} - x1) < kMeet && std::abs(int{B.EndY2} - y1) < kMeet) {
      B.EndX2 = x2, B.EndY2 = y2, B.OutlineMirrorFlag = d;
    }
  }
}

void CompositeFittingShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  JoinContinuationElements(P, B);
  SetOpeningOutline(B, B.EndX1, B.EndY1, B.EndX2, B.EndY2);
  FittingOutlineToModel(P, W, B);
  B.ElemX1 = B.EndX1, B.ElemY1 = B.EndY1, B.ElemX2 = B.EndX2, B.ElemY2 = B.EndY2;
}

}  // namespace plan::interior
