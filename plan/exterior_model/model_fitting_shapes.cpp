// Fittings drawn from their registered outline in the fitting shape library: the outline is
// centred, mirrored when the side lights say so, and stretched over the opening, its box's width
// over the opening's length and its height over the opening's height. An entrance door first
// takes in the side lights that continue it, so that one outline covers them all.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/files/fitting_codes.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/model_fittings.h"
#include "plan/shell/program.h"

namespace plan::fitting {

namespace {

constexpr int32_t kShapeLibraryLeastRecords = 5;
constexpr float kJoinTolerance = 40;
constexpr float kSlopeTolerance = 0.05f;

// The outline of shape k into FittingOutlineWork rows 1 .. n; n. A missing library reads as
// empty (and stays missing), records past its end as empty lines.
int ReadOutline(PlanProgram& P, int k) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto lines = common::ReadFittingShape(common::ProgramFile(P, common::kFittingShapeLibraryFile),
                                              k, kShapeLibraryLeastRecords);
  int n = 0;
  for (const common::FittingShapeSegment& s : lines) {
    ++n;
    W.FittingOutlineWork(1, n) = s.x1;
    W.FittingOutlineWork(2, n) = s.y1;
    W.FittingOutlineWork(3, n) = s.x2;
    W.FittingOutlineWork(4, n) = s.y2;
  }
  return n;
}

// 1 upright, 2 level, 3 oblique.
int Orientation(double x1, double y1, double x2, double y2) {
  return x1 == x2 ? 1 : y1 == y2 ? 2 : 3;
}

float Slope(double x1, double y1, double x2, double y2) {
  return static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
}

bool Near(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < kJoinTolerance && std::fabs(ay - by) < kJoinTolerance;
}

}  // namespace

void PlaceFittingShape(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  // The hand applies to this outline only, also when it turns out empty or unusable.
  const bool mirrored = W.MirrorFlag == 1;
  W.MirrorFlag = 0;
  const int k = W.Parameter % 100;
  if (k < 1) return;
  const int n = ReadOutline(P, k);
  if (n < 1) return;
  auto& O = W.FittingOutlineWork;
  const int32_t w = int32_t{O(3, 1)} - O(1, 1);
  const int32_t h = int32_t{O(4, 1)} - O(2, 1);
  // A flat or upright box cannot be stretched over the opening: the outline is left out.
  if (w == 0 || h == 0) return;
  const double cx = (O(1, 1) + O(3, 1)) / 2.0, cy = (O(2, 1) + O(4, 1)) / 2.0;
  for (int r = 1; r <= n; ++r) {
    O(1, r) = common::CInt(O(1, r) - cx);
    O(2, r) = common::CInt(O(2, r) - cy);
    O(3, r) = common::CInt(O(3, r) - cx);
    O(4, r) = common::CInt(O(4, r) - cy);
    if (mirrored) {
      O(1, r) = common::ToInt16(-int32_t{O(1, r)});
      O(3, r) = common::ToInt16(-int32_t{O(3, r)});
    }
  }
  const double s = static_cast<double>(W.OpeningLength) / w;
  const double ux = s * W.DX / W.Length, uy = s * W.DY / W.Length;
  const double mx = (W.OpeningAX + W.OpeningBX) / 2, my = (W.OpeningAY + W.OpeningBY) / 2;
  const double zs = (W.OpeningBottomZ - W.OpeningTopZ) / h;
  const double zc = (W.OpeningBottomZ + W.OpeningTopZ) / 2;
  for (int r = 2; r <= n; ++r) {
    if (O(4, r) < O(2, 1)) continue;
    W.SegX1 = static_cast<float>(mx + O(1, r) * ux);
    W.SegY1 = static_cast<float>(my + O(1, r) * uy);
    W.SegZ1 = static_cast<float>(zc + O(2, r) * zs);
    W.SegX2 = static_cast<float>(mx + O(3, r) * ux);
    W.SegY2 = static_cast<float>(my + O(3, r) * uy);
    W.SegZ2 = static_cast<float>(zc + O(4, r) * zs);
    AppendSegment(W);
  }
}

void JoinSideLights(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int floor = W.FloorIndex;
  W.MirrorFlag = 0;
  const int own = Orientation(W.P1X, W.P1Y, W.P2X, W.P2Y);
  const float m = own == 3 ? Slope(W.P1X, W.P1Y, W.P2X, W.P2Y) : 0.0f;
  const int last = std::max(1, P.PlanElementCount(1, floor) - 1);
  for (int e = 1; e <= last; ++e) {
    if (e == W.ElementIndex || E(6, floor, e) % 100 != common::kSideLightPattern) continue;
    const double x1 = E(1, floor, e), y1 = E(2, floor, e), x2 = E(3, floor, e),
                 y2 = E(4, floor, e);
    if (Orientation(x1, y1, x2, y2) != own) continue;
    const int16_t digit = static_cast<int16_t>(common::IntDiv(E(6, floor, e), 100) % 10);
    if (own == 3 && std::fabs(m - Slope(x1, y1, x2, y2)) >= kSlopeTolerance) continue;
    // Each test takes the ends as earlier joins left them, so a row of side lights chains.
    if (Near(W.P1X, W.P1Y, x2, y2)) {
      W.P1X = x1, W.P1Y = y1;
      W.MirrorFlag = digit;
    }
    if (Near(W.P2X, W.P2Y, x1, y1)) {
      W.P2X = x2, W.P2Y = y2;
      W.MirrorFlag = digit;
    }
  }
}

void EntranceDoorShape(PlanProgram& P) {
  JoinSideLights(P);
  ExteriorModelWork& W = P.ExteriorModel;
  PlaceOpeningEnds(W, {W.P1X, W.P1Y}, {W.P2X, W.P2Y});
  PlaceFittingShape(P);
}

}  // namespace plan::fitting
