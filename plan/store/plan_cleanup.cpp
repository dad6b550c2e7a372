#include "plan/store/plan_cleanup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/files/plan_lengths.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/plan_geometry/rows_in_order.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"

namespace plan {

namespace {

bool IsMergedColumn(int kind) { return kind == 3 || kind == 9 || kind == 10; }
bool IsHalfColumn(int kind) { return kind == 9 || kind == 10; }
bool IsPointKind(int kind) { return IsMergedColumn(kind) || (kind >= 12 && kind <= 17); }

// Splitting stops on a floor that has grown past what the plan input allows.
constexpr int kSplitFloorLimit = 3000;
// A crossing this close to an end of the wall is the wall's own junction.
constexpr double kNearEnd = common::kJointNear;
// Columns this close in x and in y stand on the same place.
constexpr int kSamePlace = 29;

int16_t Kind(const common::PlanTables& T, int floor, int i) {
  return static_cast<int16_t>(T.PlanElements(5, floor, i) % 100);
}

// The rows of a floor the column merge of this save took away: each still stands for the
// point its column stood on.
using MergedAway = std::vector<bool>;

bool WasMergedAway(const MergedAway& merged, int k) {
  return k >= 0 && static_cast<size_t>(k) < merged.size() && merged[k];
}

CrossingSegment ElementSegment(const common::PlanTables& T, int floor, int k,
                               const MergedAway& merged) {
  const double x1 = T.PlanElements(1, floor, k);
  const double y1 = T.PlanElements(2, floor, k);
  if (IsPointKind(Kind(T, floor, k)) || WasMergedAway(merged, k))
    return MakeCrossingSegment(x1, y1, x1, y1);
  return MakeCrossingSegment(x1, y1, T.PlanElements(3, floor, k), T.PlanElements(4, floor, k));
}

bool BoxesOverlap(const CrossingSegment& a, const CrossingSegment& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool Inside(const CrossingSegment& s, double X, double Y) {
  return X >= s.minX && X <= s.maxX && Y >= s.minY && Y <= s.maxY;
}

// Whether a wall of the floor runs through the point (x, y), its ends included.
bool OnWallLine(const common::PlanTables& T, int floor, int x, int y) {
  const CrossingSegment point = MakeCrossingSegment(x, y, x, y);
  for (int w = 1; w <= T.PlanElementCount(1, floor) - 1; ++w) {
    if (T.PlanElements(5, floor, w) % 100 != common::kWall) continue;
    const CrossingSegment wall = MakeCrossingSegment(T.PlanElements(1, floor, w), T.PlanElements(2, floor, w),
                                                     T.PlanElements(3, floor, w), T.PlanElements(4, floor, w));
    double X = 0, Y = 0;
    if (BoxesOverlap(wall, point) && SegmentCrossing(wall, point, X, Y) == kCrossingInside) return true;
  }
  return false;
}

// Whether (x, y) stands on the line of a wall of the floor a whole number of quarter modules
// (240 tenths) from one of its ends, where the wall's studs and joints fall.
bool OnQuarterStep(const common::PlanTables& T, int floor, int x, int y) {
  constexpr double kQuarterModule = 240;
  const CrossingSegment point = MakeCrossingSegment(x, y, x, y);
  for (int w = 1; w <= T.PlanElementCount(1, floor) - 1; ++w) {
    if (T.PlanElements(5, floor, w) % 100 != common::kWall) continue;
    const int wx1 = T.PlanElements(1, floor, w), wy1 = T.PlanElements(2, floor, w);
    const int wx2 = T.PlanElements(3, floor, w), wy2 = T.PlanElements(4, floor, w);
    const CrossingSegment wall = MakeCrossingSegment(wx1, wy1, wx2, wy2);
    double X = 0, Y = 0;
    if (!BoxesOverlap(wall, point) || SegmentCrossing(wall, point, X, Y) != kCrossingInside) continue;
    for (const double d : {std::hypot(double(x) - wx1, double(y) - wy1),
                           std::hypot(double(x) - wx2, double(y) - wy2)}) {
      const double r = std::fmod(d, kQuarterModule);
      if (r < 1e-6 || kQuarterModule - r < 1e-6) return true;
    }
  }
  return false;
}

// Of two columns of one kind on the same place, whether the one at (xi, yi) stays rather than
// the one at (xk, yk): the one on a wall's line; else the one a whole number of quarter modules
// from an end of the wall it stands on; else the one of the smaller x, then y. Which one stays
// follows from where they stand, not from the order they were placed in, and the first two
// tests from where they stand in the house, whichever way it is turned.
bool KeepsItsPlace(const common::PlanTables& T, int floor, int xi, int yi, int xk, int yk) {
  const bool onI = OnWallLine(T, floor, xi, yi), onK = OnWallLine(T, floor, xk, yk);
  if (onI != onK) return onI;
  const bool stepI = OnQuarterStep(T, floor, xi, yi), stepK = OnQuarterStep(T, floor, xk, yk);
  if (stepI != stepK) return stepI;
  return std::pair(xi, yi) <= std::pair(xk, yk);
}

// Of two columns or half columns on the same place, whether i stays and k goes (else i goes).
// A half column on the very point of another column replaces it. Otherwise of one kind, or of
// two half columns, the one KeepsItsPlace names; of a column and a half column merely near it,
// the column: the half column beside it adds nothing the column does not carry.
bool Outstays(const common::PlanTables& T, int floor, int i, int k) {
  const int kindI = Kind(T, floor, i), kindK = Kind(T, floor, k);
  const int xi = T.PlanElements(1, floor, i), yi = T.PlanElements(2, floor, i);
  const int xk = T.PlanElements(1, floor, k), yk = T.PlanElements(2, floor, k);
  if (xi == xk && yi == yk && IsHalfColumn(kindI) != IsHalfColumn(kindK)) return IsHalfColumn(kindI);
  if (kindI == kindK || (IsHalfColumn(kindI) && IsHalfColumn(kindK)))
    return KeepsItsPlace(T, floor, xi, yi, xk, yk);
  return !IsHalfColumn(kindI);
}

// The floor's columns and half columns in the order of their rows' values (where they stand,
// then their kind and the rest): the merge visits them so, and what it keeps is the same
// whatever order they were placed in, also where one stands near two that are not near each
// other.
std::vector<int> ColumnsInOrder(const common::PlanTables& T, int floor) {
  std::vector<int> out;
  for (const int i : common::RowsInOrderOfValues(T.PlanElements, floor, T.PlanElementCount(1, floor)))
    if (IsMergedColumn(Kind(T, floor, i))) out.push_back(i);
  return out;
}

MergedAway MergeFloor(common::PlanTables& T, int floor) {
  MergedAway merged(std::max(T.PlanElementCount(1, floor), int16_t{1}), false);
  auto takeAway = [&](int k) {
    T.PlanElements(5, floor, k) = 0;
    merged[k] = true;
  };
  const std::vector<int> columns = ColumnsInOrder(T, floor);
  for (const int i : columns) {
    if (!IsMergedColumn(Kind(T, floor, i))) continue;
    const int x1 = T.PlanElements(1, floor, i);
    const int y1 = T.PlanElements(2, floor, i);
    for (const int k : columns) {
      if (k == i || !IsMergedColumn(Kind(T, floor, k))) continue;
      // A bay window's post and a column of the house are two members even on one point: the
      // post frames the bay, the column carries the house. Neither replaces the other.
      if (common::IsBayElement(T.PlanElements(5, floor, i)) !=
          common::IsBayElement(T.PlanElements(5, floor, k)))
        continue;
      const int x1k = T.PlanElements(1, floor, k);
      const int y1k = T.PlanElements(2, floor, k);
      if (std::abs(x1k - x1) > kSamePlace || std::abs(y1k - y1) > kSamePlace) continue;
      if (Outstays(T, floor, i, k)) {
        takeAway(k);
        continue;
      }
      takeAway(i);
      break;
    }
  }
  return merged;
}

struct SplitAt {
  double x, y;
  auto operator<=>(const SplitAt&) const = default;
};

bool WithinNearEnd(const SplitAt& a, double x, double y) {
  return std::fabs(a.x - x) < kNearEnd && std::fabs(a.y - y) < kNearEnd;
}

// Where element k crosses the wall away from the wall's ends, if it does.
std::optional<SplitAt> Crossing(const common::PlanTables& T, int floor,
                                const CrossingSegment& wall, int k, const MergedAway& merged) {
  // Every slot takes part, deleted ones too: their coordinates are still there. A column the
  // merge just took away is the point it stood on, where the column kept for it stands: the
  // rest of its row (other ends it never had) crosses nothing.
  const CrossingSegment other = ElementSegment(T, floor, k, merged);
  if (!BoxesOverlap(wall, other)) return std::nullopt;
  double X = 0, Y = 0;
  if (SegmentCrossing(wall, other, X, Y) != kCrossingInside) return std::nullopt;
  const SplitAt at{X, Y};
  if (WithinNearEnd(at, wall.x1, wall.y1) || WithinNearEnd(at, wall.x2, wall.y2))
    return std::nullopt;
  // An inner shoji stands beside its sash, inside the room: where its end touches the side
  // wall of a window at a corner, no wall meets that wall.
  if (common::IsInnerShoji(T, floor, k)) return std::nullopt;
  return at;
}

// The points the wall is split at. Of crossings closer than 20 to one another one of an element
// that stays (not a column the merge took away) splits, the first along the wall (by x, then y)
// of those, and the others then lie at the end of a piece: which one it
// is follows from where they lie, not from the order the elements were drawn in or the way
// the wall was clicked.
std::vector<SplitAt> SplitPoints(const common::PlanTables& T, int floor, int i,
                                 const CrossingSegment& wall, const MergedAway& merged) {
  // The crossings of the elements that stay first, then those of the columns the merge took
  // away: a kept column splits the wall where it stands, not the one it was kept for.
  std::vector<SplitAt> crossings[2];
  for (int k = 1; k <= T.PlanElementCount(1, floor) - 1; ++k)
    if (k != i)
      if (const auto at = Crossing(T, floor, wall, k, merged))
        crossings[size_t(k) < merged.size() && merged[size_t(k)] ? 1 : 0].push_back(*at);
  std::vector<SplitAt> kept;
  for (std::vector<SplitAt>& some : crossings) {
    std::sort(some.begin(), some.end());
    for (const SplitAt& c : some)
      if (std::none_of(kept.begin(), kept.end(),
                       [&](const SplitAt& a) { return WithinNearEnd(a, c.x, c.y); }))
        kept.push_back(c);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

void SplitFloor(common::PlanTables& T, int floor, const MergedAway& merged) {
  for (int i = 1; i <= T.PlanElementCount(1, floor) - 1; ++i) {
    if (T.PlanElementCount(1, floor) > kSplitFloorLimit) continue;
    const int16_t kindField = T.PlanElements(5, floor, i);
    if (kindField % 100 != common::kWall || (kindField / 100) % 10 == 3) continue;
    CrossingSegment wall = ElementSegment(T, floor, i, merged);
    std::vector<SplitAt> points = SplitPoints(T, floor, i, wall, merged);
    for (int k = 1; k <= T.PlanElementCount(1, floor) - 1 && !points.empty(); ++k) {
      if (k == i) continue;
      const auto at = Crossing(T, floor, wall, k, merged);
      if (!at || std::find(points.begin(), points.end(), *at) == points.end()) continue;
      const int16_t count = T.PlanElementCount(1, floor);
      if (!T.PlanElements.Contains(1, floor, count)) continue;  // the table is full
      const int16_t px = common::CInt(at->x);
      const int16_t py = common::CInt(at->y);
      T.PlanElements(1, floor, count) = px;
      T.PlanElements(2, floor, count) = py;
      for (int f = 3; f <= 8; ++f) T.PlanElements(f, floor, count) = T.PlanElements(f, floor, i);
      T.PlanElements(9, floor, count) = 0;
      T.PlanElementCount(1, floor) = static_cast<int16_t>(count + 1);
      T.PlanElements(3, floor, i) = px;
      T.PlanElements(4, floor, i) = py;
      wall = ElementSegment(T, floor, i, merged);
      points = SplitPoints(T, floor, i, wall, merged);
    }
  }
}

}  // namespace

CrossingSegment MakeCrossingSegment(double x1, double y1, double x2, double y2) {
  return {x1, y1, x2, y2, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

int16_t SegmentCrossing(const CrossingSegment& wall, const CrossingSegment& other, double& X,
                        double& Y) {
  const double A = wall.y2 - wall.y1;
  const double B = wall.x2 - wall.x1;
  const double C = other.y2 - other.y1;
  const double D = other.x2 - other.x1;
  if (C == 0 && D == 0) {
    X = other.x1;
    Y = other.y1;
    const bool onLine = B != 0 ? wall.y1 + (X - wall.x1) * A / B == Y : X == wall.x1;
    if (!onLine) return kNoCrossing;
  } else {
    const double c1 = wall.x1 * A - wall.y1 * B;
    const double c2 = other.x1 * C - other.y1 * D;
    const double det = C * B - D * A;
    if (det == 0) {
      return (c2 * B - c1 * D == 0 || c2 * A - c1 * C == 0) ? kCollinearOverlap : kNoCrossing;
    }
    X = (c2 * B - c1 * D) / det;
    Y = (c2 * A - c1 * C) / det;
  }
  return Inside(other, X, Y) && Inside(wall, X, Y) ? kCrossingInside : kNoCrossing;
}

void MergeColumns(common::PlanTables& T, int floors) {
  for (int f = 1; f <= floors; ++f) MergeFloor(T, f);
}

void SplitWalls(common::PlanTables& T, int floors) {
  std::vector<MergedAway> merged;
  for (int f = 1; f <= floors; ++f) merged.push_back(MergeFloor(T, f));
  for (int f = 1; f <= floors; ++f) SplitFloor(T, f, merged[f - 1]);
}

}  // namespace plan
