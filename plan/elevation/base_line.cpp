// The base line under the ground-floor walls: the face extents of walls, waist walls and
// fittings of floor 1, joined where they continue each other, one level line a run.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"

namespace plan {

namespace {

constexpr int kBaseLineRows = 2000;
// Ends within this, across and in depth, continue each other.
constexpr int kJoining = 30;

}  // namespace

void ElevationGenerator::RecordBaseSegment() {
  if (FloorIndex != 1 || ElementX1 == ElementX2 || BaseSegmentCount >= kBaseSegmentRows) return;
  const int n = BaseSegmentCount;
  BaseSegments(1, n) = ElementX1;
  BaseSegments(2, n) = ElementD1;
  BaseSegments(3, n) = ElementX2;
  BaseSegments(4, n) = ElementD2;
  BaseSegments(5, n) = common::CInt(FloorLine);
  BaseSegmentCount = static_cast<int16_t>(n + 1);
}

void ElevationGenerator::DrawBaseLine() {
  auto& B = BaseSegments;
  const int last = BaseSegmentCount - 1;
  const auto meet = [](int16_t ax, int16_t ad, int16_t bx, int16_t bd) {
    return std::abs(ax - bx) < kJoining && std::abs(ad - bd) < kJoining;
  };
  for (int i = 1; i <= last; ++i) {
    if (B(5, i) == 0) continue;
    const int dx = B(3, i) - B(1, i);
    const bool endOn = dx == 0;
    // The ratio of the piece as it was recorded; a join does not change it.
    const double r = endOn ? 0 : static_cast<double>(B(4, i) - B(2, i)) / dx;
    for (int j = last; j >= 1; --j) {
      if (B(5, j) == 0 || j == i) continue;
      const int jdx = B(3, j) - B(1, j);
      if ((jdx == 0) != endOn) continue;
      const bool joint = meet(B(1, i), B(2, i), B(3, j), B(4, j)) ||
                         meet(B(1, i), B(2, i), B(1, j), B(2, j)) ||
                         meet(B(3, i), B(4, i), B(1, j), B(2, j)) ||
                         meet(B(3, i), B(4, i), B(3, j), B(4, j));
      if (!joint) continue;
      if (!endOn && static_cast<double>(B(4, j) - B(2, j)) / jdx != r) continue;
      // The run goes on over j; a piece lying under the run (a fitting on its wall, a wall piece
      // under a fitting) leaves it as it is.
      common::TakeOverInLine(B(1, i), B(2, i), B(3, i), B(4, i), B(1, j), B(2, j), B(3, j),
                             B(4, j));
      B(5, j) = 0;
    }
  }
  for (int i = 1; i <= last; ++i) {
    if (B(5, i) == 0) continue;
    if (B(1, i) > B(3, i)) {
      std::swap(B(1, i), B(3, i));
      std::swap(B(2, i), B(4, i));
    }
    if (F.SegmentCount >= kBaseLineRows) continue;
    ReqX1 = B(1, i);
    ReqDepth1 = B(2, i);
    ReqX2 = B(3, i);
    ReqDepth2 = B(4, i);
    ReqY1 = ReqY2 = B(5, i);
    ReqClass = kClassBaseLine;
    StoreFaceSegment();
  }
}

}  // namespace plan
