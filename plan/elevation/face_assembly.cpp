// The visible segments of a face as line entities: wall corners set in at the base line, the
// heavy ground band under the house, and the face moved to the middle of the drawing.
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kLastSegmentEntity = 1495;
constexpr int kLastEntity = 1500;
constexpr int kShortestLine = 5;
constexpr int16_t kKindLine = 1;
constexpr int16_t kKindFitting = 10;
constexpr int kFaceInset = 25;
constexpr int kFaceGroundLevel = 6150;
constexpr int kBandLines = 7;
constexpr int kBandStep = 10;
constexpr int kBandOverhang = 100;
constexpr int kDrawingMiddle = 5600;

}  // namespace

void ElevationGenerator::AssembleFace() {
  const int f = FaceNumber;
  auto& E = P.Entities2D;
  int n = 1;
  int16_t left = 30000, right = -30000;
  int16_t levelLeft = 30000, levelRight = -30000, levelHeight = 0;
  const auto store = [&](int x1, int y1, int x2, int y2, int16_t kind) {
    E(f, 1, n) = common::ToInt16(x1);
    E(f, 2, n) = common::ToInt16(y1);
    E(f, 3, n) = common::ToInt16(x2);
    E(f, 4, n) = common::ToInt16(y2);
    E(f, 5, n) = kind;
    ++n;
  };
  for (int i = 1; i <= F.SegmentCount - 1; ++i) {
    const int c = F.Segments(7, i);
    if (c == kClassDeleted) continue;
    const int16_t x1 = F.Segments(1, i), h1 = F.Segments(3, i);
    const int16_t x2 = F.Segments(4, i), h2 = F.Segments(6, i);
    if (c == kClassBaseLine && h1 == h2) {
      for (const int16_t x : {x1, x2}) {
        if (x > levelRight) levelRight = x, levelHeight = h1;
        if (x < levelLeft) levelLeft = x, levelHeight = h1;
      }
    }
    if (n > kLastSegmentEntity) continue;
    if (std::abs(x1 - x2) < kShortestLine && std::abs(h1 - h2) < kShortestLine) continue;
    for (const int16_t x : {x1, x2}) {
      if (x < left) left = x;
      if (x > right) right = x;
    }
    if (h1 < F.TopLevel) F.TopLevel = h1;
    if (h2 < F.TopLevel) F.TopLevel = h2;
    store(x1, h1, x2, h2, c == kClassFitting ? kKindFitting : kKindLine);
  }
  // Wall corners at the ends of the base line stop on it; below, a line set in towards the
  // house draws the foundation's edge.
  const int stored = n - 1;
  for (int j = 1; j <= stored; ++j) {
    if (E(f, 5, j) != kKindLine || E(f, 1, j) != E(f, 3, j)) continue;
    const int16_t x = E(f, 1, j);
    if (x != levelRight && x != levelLeft) continue;
    if (E(f, 2, j) > E(f, 4, j)) std::swap(E(f, 2, j), E(f, 4, j));
    if (E(f, 2, j) > levelHeight || levelHeight > E(f, 4, j)) continue;
    const int16_t bottom = E(f, 4, j);
    E(f, 4, j) = levelHeight;
    if (n > kLastEntity) continue;
    const int s = x == levelRight ? -kFaceInset : kFaceInset;
    store(x + s, levelHeight, x + s, bottom, kKindLine);
  }
  const bool preview = P.FormRnew.Loaded();
  for (int k = 0; k < kBandLines && n <= kLastEntity; ++k) {
    const int y = kFaceGroundLevel + kBandStep * k;
    if (preview)
      DrawElevationWindowLine(P, f, common::ToInt16(left - kBandOverhang), common::ToInt16(y),
                              common::ToInt16(right + kBandOverhang), common::ToInt16(y));
    store(left - kBandOverhang, y, right + kBandOverhang, y, kKindLine);
  }
  P.EntityCount2D(f) = static_cast<int16_t>(n);
  // A face with nothing stored keeps its band where it is: the middle of an empty span would
  // throw it past the edge of the drawing.
  if (left > right) return;
  // The middle of the face's span, however far along it the house lies on the plan.
  const int16_t shift = common::CInt(kDrawingMiddle - (int{left} + right) / 2.0);
  for (int j = 1; j <= n - 1; ++j) {
    if (E(f, 5, j) == 0) continue;
    E(f, 1, j) = common::ToInt16(E(f, 1, j) + shift);
    E(f, 3, j) = common::ToInt16(E(f, 3, j) + shift);
  }
}

}  // namespace plan
