// Bay windows on a face: after a floor's elements, every bay element facing the viewer is drawn
// with a frame around the bay's opening height. A bay element without heights of its own
// borrows them from the nearest bay element that has them, along the chain of bay elements
// touching end to end, whatever order they are listed in.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Plan ends closer than this, across and down, touch.
constexpr int kBayTouching = 40;
constexpr double kFrameAbove = 30;
constexpr double kFrameBelow = 50;
constexpr double kNarrowest = 30;

struct PlanPoint {
  int16_t x, y;
};

bool Touch(PlanPoint a, PlanPoint b) {
  return std::abs(a.x - b.x) < kBayTouching && std::abs(a.y - b.y) < kBayTouching;
}

// Bay columns of every kind show as one plumb line of the frame's height.
bool IsBayColumn(int kind) {
  return kind == common::kColumn || (kind >= common::kHColumnVertical && kind <= common::kRcRoundColumn);
}

// An element's plan ends; a column stands at its first (its other fields turn it).
struct BayEnds {
  PlanPoint a, b;
};
BayEnds EndsOf(const common::VbArray<int16_t>& E, int f, int e) {
  const PlanPoint a{E(1, f, e), E(2, f, e)};
  if (common::IsColumnKind(E(5, f, e) % 100)) return {a, a};
  return {a, {E(3, f, e), E(4, f, e)}};
}

bool EndsTouch(const BayEnds& p, const BayEnds& q) {
  return Touch(p.a, q.a) || Touch(p.a, q.b) || Touch(p.b, q.a) || Touch(p.b, q.b);
}

}  // namespace

int ElevationGenerator::BayHeightLender(int row) const {
  const auto& E = P.PlanElements;
  const int f = FloorIndex;
  const auto bayRow = [&](int r) {
    const int e = FrontWalls(5, r);
    return e != 0 && common::IsBayElement(E(5, f, e)) ? e : 0;
  };
  // Breadth first from the row: the bay elements touching it, then those touching them, each
  // step in the rows' order. A single pass in that order (the rows' order is the plan's, and a
  // wall taken in pieces adds its pieces at the floor's end) reached the bay's fitting from a
  // side wall only where the elements between came after one another.
  std::vector<bool> reached(size_t(FrontWallCount), false);
  std::vector<int> chain{row};
  reached[size_t(row)] = true;
  for (size_t k = 0; k < chain.size(); ++k) {
    const BayEnds here = EndsOf(E, f, bayRow(chain[k]));
    for (int j = 1; j <= FrontWallCount - 1; ++j) {
      const int ej = bayRow(j);
      if (ej == 0 || reached[size_t(j)] || !EndsTouch(here, EndsOf(E, f, ej))) continue;
      if (E(7, f, ej) != 0 && E(8, f, ej) != 0) return ej;
      reached[size_t(j)] = true;
      chain.push_back(j);
    }
  }
  return 0;
}

void ElevationGenerator::DrawBayWindows() {
  const auto& E = P.PlanElements;
  const int f = FloorIndex;
  BayPass = 1;
  for (int i = 1; i <= FrontWallCount - 1; ++i) {
    const int e = FrontWalls(5, i);
    if (e == 0 || !common::IsBayElement(E(5, f, e)) || E(5, f, e) % 100 == common::kWaistWall)
      continue;
    int16_t height = E(7, f, e), head = E(8, f, e);
    if (height == 0 || head == 0) {
      const int lender = BayHeightLender(i);
      if (lender == 0) continue;
      height = E(7, f, lender), head = E(8, f, lender);
    }
    const int16_t word = E(5, f, e);
    ElementRow = static_cast<int16_t>(e);
    ElementKindWord = word;
    ElementCode = E(6, f, e);
    ElementHeight = height;
    ElementHead = head;
    ElementX1 = E(1, f, e), ElementD1 = E(2, f, e), ElementX2 = E(3, f, e), ElementD2 = E(4, f, e);
    ToFaceFrame(ElementX1, ElementD1, ElementX2, ElementD2, word % 100);
    DrawElementByKind();
  }
  BayPass = 0;
}

bool ElevationGenerator::DrawBayFrame() {
  OpeningHeights();
  const int kind = ElementKindWord % 100;
  const double top = OpeningTop - kFrameAbove, bottom = OpeningBottom + kFrameBelow;
  if (IsBayColumn(kind)) {
    ReqX1 = static_cast<float>(DrawLeft);
    ReqY1 = static_cast<float>(top);
    ReqY2 = static_cast<float>(bottom);
    ReqDepth1 = ReqDepth2 = ElementD1;
    ReqClass = kClassFitting;
    AddPlumbSegment();
    return false;
  }
  if (std::abs(DrawLeft - DrawRight) < kNarrowest) return false;
  AddOpeningLine(DrawLeft, top, DrawRight, top);
  AddOpeningLine(DrawLeft, bottom, DrawRight, bottom);
  AddOpeningLine(DrawLeft, top, DrawLeft, bottom);
  AddOpeningLine(DrawRight, top, DrawRight, bottom);
  WorkQuad = {FacePoint{DrawLeft, static_cast<double>(ElementD1), top},
              FacePoint{DrawRight, static_cast<double>(ElementD2), top},
              FacePoint{DrawRight, static_cast<double>(ElementD2), bottom},
              FacePoint{DrawLeft, static_cast<double>(ElementD1), bottom}};
  AddSurface();
  switch (kind) {
    case common::kSlidingDoor:
    case common::kSwingDoor:
    case common::kSingleSlidingDoor:
    case common::kFixedWindow:
    case common::kShutter:
    case common::kFoldingDoor: return true;
    default: return false;
  }
}

}  // namespace plan
