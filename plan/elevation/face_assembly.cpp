// The visible segments of a face as line entities: wall corners set in at the base line, the
// heavy ground band under the house, and the face moved to the middle of the drawing.
#include <cstdlib>
#include <vector>

#include "common/plan_geometry/rows_in_order.h"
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

// Whether a face row is drawn at all: not deleted and longer than a dot.
bool Drawable(const common::VbArray<int16_t>& S, int i) {
  if (S(7, i) == kClassDeleted) return false;
  return std::abs(S(1, i) - S(4, i)) >= kShortestLine || std::abs(S(3, i) - S(6, i)) >= kShortestLine;
}

// The face rows that take an entity each, by row: every drawable row while the face holds them
// all; past that, the least of them in the order of their values, so that a face too full for
// its table keeps the same lines however the plan listed the elements they come from.
std::vector<char> RowsKept(const common::VbArray<int16_t>& S, int count, int room) {
  std::vector<char> kept(static_cast<size_t>(count) + 1, 0);
  std::vector<int> drawable;
  for (int i = 1; i <= count - 1; ++i)
    if (Drawable(S, i)) drawable.push_back(i);
  if (static_cast<int>(drawable.size()) <= room) {
    for (const int i : drawable) kept[static_cast<size_t>(i)] = 1;
    return kept;
  }
  common::VbArray<int16_t> rows;
  rows.ReDim(1, 7, 1, 1, 1, static_cast<int>(drawable.size()));
  for (size_t k = 0; k < drawable.size(); ++k)
    for (int f = 1; f <= 7; ++f) rows(f, 1, static_cast<int>(k) + 1) = S(f, drawable[k]);
  const std::vector<int> order =
      common::RowsInOrderOfValues(rows, 1, static_cast<int>(drawable.size()) + 1);
  for (size_t k = 0; k < order.size() && static_cast<int>(k) < room; ++k)
    kept[static_cast<size_t>(drawable[static_cast<size_t>(order[k] - 1)])] = 1;
  return kept;
}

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
  const std::vector<char> kept = RowsKept(F.Segments, F.SegmentCount, kLastSegmentEntity);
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
    if (!kept[static_cast<size_t>(i)]) continue;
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
