// Sliding doors of two, three or four leaves, an optional transom, and the accessories only
// this kind gets: a shutter box above the opening, a storm-shutter case beside it and lattice
// bars in front of it, each chosen by the fitting's accessory pattern number alone.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/model_fittings.h"

namespace plan::fitting {

namespace {

constexpr int16_t kTransomHeightMm = 2182;  // exactly this height gets a transom

bool PatternIn(const ExteriorModelWork& W, std::initializer_list<int> patterns) {
  return std::find(patterns.begin(), patterns.end(), W.FittingPattern) != patterns.end();
}
bool HasShutterBox(const ExteriorModelWork& W) { return PatternIn(W, {10, 22, 28, 34}); }
// Storm-shutter cases at the end with the smaller coordinate, and at the larger one.
bool CaseAtSmallerEnd(const ExteriorModelWork& W) {
  return PatternIn(W, {5, 6, 17, 18, 23, 24, 29, 30});
}
bool CaseAtLargerEnd(const ExteriorModelWork& W) {
  return PatternIn(W, {7, 8, 19, 20, 25, 26, 31, 32});
}
bool HasLattice(const ExteriorModelWork& W) { return PatternIn(W, {4, 16, 36}); }

int LeafCount(const ExteriorModelWork& W) {
  const int n = common::IntDiv(W.Parameter, 1000) % 10;
  return n == 3 || n == 4 ? n : 2;
}

OpeningPoint Single(OpeningPoint p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void ShutterBox(ExteriorModelWork& W) {
  const OpeningPoint a = OpeningA(W), b = OpeningB(W);
  const PlanStep f = FrameStep(W);
  const double top = W.WorkTopZ;
  LevelAt(W, a - f, b + f, top - 160);
  LevelAt(W, a - f, b + f, top - 120);
  LevelAt(W, a, b, top - 40);
  VerticalAt(W, a - f, top - 160, top - 120);
  VerticalAt(W, a, top - 120, top);
  VerticalAt(W, b + f, top - 160, top - 120);
  VerticalAt(W, b, top - 120, top);
}

// The frame and the leaves between WorkTopZ and WorkBottomZ. Every meeting of two leaves has a
// full-height line and a pane edge one frame step from it; panes run from 20 below the top to
// 35 above the bottom.
void SlidingLeaves(ExteriorModelWork& W) {
  OpeningRectangle(W);
  const OpeningPoint a = OpeningA(W), b = OpeningB(W);
  const PlanStep f = FrameStep(W);
  const double top = W.WorkTopZ, bottom = W.WorkBottomZ;
  const double paneTop = top + 20, paneBottom = bottom - 35;
  VerticalAt(W, a + f, paneTop, paneBottom);
  VerticalAt(W, b - f, paneTop, paneBottom);
  const int n = LeafCount(W);
  if (n == 3) {
    const PlanStep g = StepAlongElement(W, W.OpeningLength / 3.0f);
    const PlanStep g2 = 2.0f * g;
    VerticalAt(W, a + g2, top, bottom);
    VerticalAt(W, a + g2 + f, paneBottom, paneTop);
    VerticalAt(W, a + g, bottom, top);
    VerticalAt(W, a + g + f, paneTop, paneBottom);
    for (double z : {paneBottom, paneTop}) {
      LevelAt(W, a + f, a + g, z);
      LevelAt(W, a + g + f, a + g2, z);
      LevelAt(W, a + g2 + f, b - f, z);
    }
    return;
  }
  const PlanStep h = StepAlongElement(W, W.OpeningLength / 2.0f);
  VerticalAt(W, a + h, bottom, top);
  VerticalAt(W, a + h + f, paneBottom, paneTop);
  if (n == 4) {
    // The third meeting: x stays single precision, y is rounded.
    const PlanStep k{1.5f * h.x, static_cast<float>(common::CInt(1.5 * h.y))};
    const PlanStep half = h / 2.0f;
    VerticalAt(W, a + k + f, top, bottom);
    VerticalAt(W, a + k, paneBottom, paneTop);
    LevelAt(W, a + k + f, b - f, paneBottom);
    LevelAt(W, a + k + f, b - f, paneTop);
    VerticalAt(W, a + h - f, paneTop, paneBottom);
    VerticalAt(W, a + half - f, bottom, top);
    VerticalAt(W, a + half, paneTop, paneBottom);
    for (double z : {paneBottom, paneTop}) {
      LevelAt(W, a + f, a + half - f, z);
      LevelAt(W, a + half, a + h - f, z);
      LevelAt(W, a + h + f, a + k, z);
    }
    return;
  }
  LevelAt(W, b - f, a + h + f, paneTop);
  LevelAt(W, a + f, a + h, paneTop);
  LevelAt(W, a + f, a + h, paneBottom);
  LevelAt(W, b - f, a + h + f, paneBottom);
}

// The transom's leaves in the top 180 tenths; the door's own leaves then start 200 lower.
void SlidingTransom(ExteriorModelWork& W) {
  const double keptBottom = W.WorkBottomZ;
  W.WorkBottomZ = W.WorkTopZ + 180;
  SlidingLeaves(W);
  W.WorkTopZ = W.WorkBottomZ + 20;
  W.WorkBottomZ = keptBottom;
}

// A case 460 tenths wide at one end of the opening, with its slats. The pattern names the
// geometric side (smaller or larger coordinate), whichever way the wall was drawn.
void StormShutterCase(ExteriorModelWork& W) {
  const PlanStep s = StepAlongElement(W, 460);
  const OpeningPoint a = OpeningA(W), b = OpeningB(W);
  const PlanStep f = FrameStep(W);
  const bool aFirst = a.x < b.x || (a.x == b.x && a.y < b.y);
  const bool onA = CaseAtSmallerEnd(W) ? aFirst : !aFirst;
  const OpeningPoint c0 = Single(onA ? a - s : b + s);
  const OpeningPoint c1 = Single(onA ? a : b);
  const PlanStep d = onA ? 2.0f * f : -2.0f * f;
  const double top = W.WorkTopZ, bottom = W.WorkBottomZ;
  LevelAt(W, c0, c1, top);
  LevelAt(W, c0 + d, c1, top + 40);
  VerticalAt(W, c1 - d, top + 40, bottom - 40);
  LevelAt(W, c0, c1, bottom);
  LevelAt(W, c0 + d, c1, bottom - 40);
  VerticalAt(W, c0, bottom, top);
  VerticalAt(W, c0 + d, top + 40, bottom - 40);
  for (int i = 1;; ++i) {
    const double z = top + 40 * i + 40;
    LevelAt(W, c0 + d, c1 - d, z);
    if (!(z < bottom - 80)) break;
  }
}

// Bars 40 tenths apart across the opening, reaching 20 beyond the frame at top and bottom.
void LatticeBars(ExteriorModelWork& W) {
  const OpeningPoint a = OpeningA(W), b = OpeningB(W);
  const PlanStep f = FrameStep(W);
  const bool alongX = std::fabs(f.x) > std::fabs(f.y);
  int32_t s = common::CInt(alongX ? a.x : a.y);
  int32_t e = common::CInt(alongX ? b.x : b.y);
  const int32_t st = common::CInt(alongX ? f.x : f.y);
  if (s > e) std::swap(s, e);
  const int32_t m = common::IntDiv(std::abs(e - s), std::abs(st));
  for (int i = 1;; ++i) {
    VerticalAt(W, a - f + static_cast<float>(2 * i) * f, W.WorkTopZ - 20, W.WorkBottomZ + 20);
    if (!(m / 2.0 > i)) break;
  }
}

}  // namespace

void ModelSlidingDoor(ExteriorModelWork& W) {
  const PlanStep f = StepAlongElement(W, 20);
  W.FrameStepX = f.x;
  W.FrameStepY = f.y;
  if (HasShutterBox(W)) ShutterBox(W);
  OpeningRectangle(W);
  if (W.FittingHeightMm == kTransomHeightMm) SlidingTransom(W);
  SlidingLeaves(W);
  // The frame's outer edge, for the accessories.
  W.WorkTopZ -= 20;
  W.WorkBottomZ += 20;
  if (CaseAtSmallerEnd(W) || CaseAtLargerEnd(W)) {
    StormShutterCase(W);
  } else if (HasLattice(W)) {
    LatticeBars(W);
  }
}

}  // namespace plan::fitting
