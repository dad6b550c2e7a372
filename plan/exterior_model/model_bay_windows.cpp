// The bay windows of a floor: their walls and fittings modelled between the heights of the
// window they belong to, and a flat top board over each bay window.
#include "plan/exterior_model/model_bay_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"

namespace plan {

using common::CInt;

namespace {

constexpr int16_t kWaistWall = 18;
constexpr int16_t kDefaultHeadMm = 1818;
// Plan ends closer than this, across and down, touch.
constexpr int kBayTouching = 40;

struct EndPoints {
  int16_t x1, y1, x2, y2;
};

EndPoints ElementEnds(const PlanProgram& P, int floor, int e) {
  const auto& E = P.PlanElements;
  return {E(1, floor, e), E(2, floor, e), E(3, floor, e), E(4, floor, e)};
}

int16_t HeadOf(const PlanProgram& P, int floor, int e) {
  return static_cast<int16_t>(std::abs(P.PlanElements(8, floor, e) % 10000));
}

// Element e modelled as a part of its bay window, at its own ends with the heights held now.
void HandOver(PlanProgram& P, int e) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int floor = W.FloorIndex;
  const EndPoints p = ElementEnds(P, floor, e);
  W.P1X = p.x1, W.P1Y = p.y1, W.P2X = p.x2, W.P2Y = p.y2;
  W.KindCode = E(5, floor, e);
  W.Parameter = E(6, floor, e);
  W.Kind = static_cast<int16_t>(W.KindCode % 100);
  // A column records its square under its own element.
  W.ElementIndex = static_cast<int16_t>(e);
  ModelPlanElement(P);
}

// The heights of a bay-window element that has none: those of the nearest bay element with
// both along the bay's elements touching end to end.
bool BorrowHeights(PlanProgram& P, int e) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int floor = W.FloorIndex;
  std::vector<int> bay;
  for (int j = 1; j <= std::max(1, W.BayWindowElementCount - 1); ++j) {
    const int b = W.BayWindowElements(j);
    bay.push_back(b != 0 && common::IsBayElement(E(5, floor, b)) ? b : 0);
  }
  const int lender = common::BayHeightLender(E, floor, bay, e, kBayTouching, [&](int b) {
    return E(7, floor, b) != 0 && HeadOf(P, floor, b) != 0;
  });
  if (lender == 0) return false;
  W.FittingHeight = E(7, floor, lender);
  W.HeadHeight = HeadOf(P, floor, lender);
  return true;
}

}  // namespace

namespace exterior {

void BayWindowPass(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int floor = W.FloorIndex;
  W.BayPassFlag = 1;
  W.SegmentSide = 0;
  for (int i = 1;; ++i) {
    const int e = W.BayWindowElements(i);
    if (e != 0) {
      const int16_t field5 = E(5, floor, e);
      // Waist walls are left to the top boards.
      if (common::IsBayElement(field5) && field5 % 100 != kWaistWall) {
        W.FittingHeight = E(7, floor, e);
        W.HeadHeight = HeadOf(P, floor, e);
        if ((W.FittingHeight != 0 && W.HeadHeight != 0) ||
            BorrowHeights(P, e))
          HandOver(P, e);
      }
    }
    if (i >= W.BayWindowElementCount - 1) break;
  }
  W.BayPassFlag = 0;
  bay_board::BayTopBoards(P);
}

}  // namespace exterior

namespace bay_board {

namespace {

// The chain of plan lines grown from one waist wall.
struct Grower {
  PlanProgram& P;
  Chain chain;
  int start = 0;  // the waist wall that started the chain
  double openX = 0, openY = 0, farX = 0, farY = 0;
  bool taken = false;

  void Take(int b, int j) {
    ExteriorModelWork& W = P.ExteriorModel;
    const int floor = W.FloorIndex;
    const EndPoints e = ElementEnds(P, floor, b);
    taken = true;
    W.BayWindowElements(j) = 0;
    const int16_t field8 = P.PlanElements(8, floor, b);
    if (field8 != 0) W.HeadHeight = common::ToInt16(std::abs(int{field8}));
    const bool waist = P.PlanElements(5, floor, b) % 100 == kWaistWall;
    int& count = waist ? chain.waists : chain.others;
    ++count;
    // Lines beyond the tables are counted, not stored: the board is refused by its count.
    if (count > kTableRows) return;
    auto& T = waist ? W.BayWaistWallLines : W.BayWindowLines;
    T(1, count) = e.x1, T(2, count) = e.y1, T(3, count) = e.x2, T(4, count) = e.y2;
  }

  void Grow() {
    ExteriorModelWork& W = P.ExteriorModel;
    const auto& E = P.PlanElements;
    const int floor = W.FloorIndex;
    auto near = [](double ax, double ay, double bx, double by, double tolerance) {
      return std::fabs(ax - bx) < tolerance && std::fabs(ay - by) < tolerance;
    };
    while (true) {
      bool took = false;
      for (int j = 1; !took; ++j) {
        const int b = W.BayWindowElements(j);
        if (b != 0 && b != start && !common::IsColumnKind(E(5, floor, b) % 100)) {
          const EndPoints e = ElementEnds(P, floor, b);
          if (near(float(e.x2), float(e.y2), openX, openY, 60)) {
            Take(b, j);
            openX = e.x1, openY = e.y1;
            took = true;
          } else if (near(float(e.x1), float(e.y1), openX, openY, 60)) {
            Take(b, j);
            openX = e.x2, openY = e.y2;
            took = true;
          }
        }
        if (j >= W.BayWindowElementCount - 1) break;
      }
      if (!took || near(openX, openY, farX, farY, 40)) return;
    }
  }
};

void TopBoardEdge(ExteriorModelWork& W, double px, double py, double qx, double qy, double H) {
  W.SegmentKind = kSegBand;
  ModelLevelSegment(W, px, py, qx, qy, H - 30);
  ModelLevelSegment(W, px, py, qx, qy, H - 55);
  ModelVerticalSegment(W, px, py, H - 55, H - 30);
  AddExteriorQuad(W, {px, py, H - 50}, {qx, qy, H - 50}, {qx, qy, H - 30}, {px, py, H - 55});
}

void BuildTopBoard(PlanProgram& P, Chain& c) {
  ExteriorModelWork& W = P.ExteriorModel;
  if (c.waists == 0 || c.others == 0) return;
  c.failed = false;
  PrepareBayOutline(W, c);
  if (c.failed) return;
  if (W.HeadHeight == 0) W.HeadHeight = kDefaultHeadMm;
  SetOpeningHeights(P);
  const double H = W.OpeningTopZ;
  const int n = c.Lines();
  // The chain runs round the bay from whichever end of its waist wall it could grow from, which
  // hangs on how the bay's walls were clicked; the board's faces and edges (each edge's band
  // slants along it) are laid one way round: the way of a positive shoelace sum.
  auto& C = W.BayOutlineCorners;
  int64_t twiceArea = 0;
  for (int k = 1; k <= n; ++k) {
    const int m = k == n ? 1 : k + 1;
    twiceArea += int64_t{C(1, k)} * C(2, m) - int64_t{C(1, m)} * C(2, k);
  }
  if (twiceArea < 0) {
    for (int k = 2, m = n; k < m; ++k, --m)
      for (int field = 1; field <= C.UBound(1); ++field) std::swap(C(field, k), C(field, m));
  }
  // The top polygon takes its face before its edges; corners on a straight run are left out,
  // and a polygon of more corners than a face holds is left out whole.
  int16_t keep[kTableRows + 1];
  const int corners = TopPolygonCorners(W, n, keep);
  if (corners >= 3 && corners < kModelFaceCorners) {
    FaceOffered face{{}, W.NewFaceAttribute};
    for (int k = 1; k <= corners; ++k)
      face.corners.push_back({W.BayOutlineCorners(1, keep[k]), W.BayOutlineCorners(2, keep[k]),
                              CInt(H - 55)});
    if (W.ExteriorFaceCount > kModelFaceLimit) {
      W.FacesPast.push_back(std::move(face));
    } else {
      const int f = W.ExteriorFaceCount++;
      for (int k = 1; k <= corners; ++k)
        for (int v = 1; v <= 3; ++v)
          W.ExteriorFacePoints(v, f, k) = face.corners[size_t(k - 1)][size_t(v - 1)];
      W.ExteriorFaceCornerCount(f) = static_cast<int16_t>(corners);
      W.ExteriorFaceAttribute(f) = face.attribute;
    }
  }
  W.SegmentSide = 0;
  for (int k = 1; k <= n; ++k) {
    const int m = k == n ? 1 : k + 1;
    TopBoardEdge(W, W.BayOutlineCorners(1, k), W.BayOutlineCorners(2, k),
                 W.BayOutlineCorners(1, m), W.BayOutlineCorners(2, m), H);
  }
}

}  // namespace

void BayTopBoards(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int floor = W.FloorIndex;
  for (int i = 1;; ++i) {
    const int e = W.BayWindowElements(i);
    if (e != 0 && E(5, floor, e) % 100 == kWaistWall) {
      Grower g{P, {}};
      g.start = e;
      g.Take(e, i);
      const EndPoints w = ElementEnds(P, floor, e);
      // Grown from one end of the waist wall only: the other is tried when nothing joins.
      for (int side = 0; side < 2; ++side) {
        g.openX = side == 0 ? w.x1 : w.x2;
        g.openY = side == 0 ? w.y1 : w.y2;
        g.farX = side == 0 ? w.x2 : w.x1;
        g.farY = side == 0 ? w.y2 : w.y1;
        g.taken = false;
        g.Grow();
        if (g.taken) {
          BuildTopBoard(P, g.chain);
          break;
        }
      }
    }
    if (i >= W.BayWindowElementCount - 1) break;
  }
}

}  // namespace bay_board
}  // namespace plan
