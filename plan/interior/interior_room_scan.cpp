// The room visibility scan: the walls, fittings and columns of the floor painted on the mode's
// own raster, the room around the eye flooded, and the elements, lines and stair steps that
// touch the flood and are seen listed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/line_ends.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_view_geometry.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

constexpr int kProbe = 80;
constexpr int16_t kTestHeight = 5000;

bool IsWallOrFitting(int k) {
  return k == 1 || k == 2 || k == 4 || k == 5 || k == 6 || k == 7 || k == 11;
}

void TestSegment(ModelWork& B, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  B.P1X = x1, B.P1Y = y1, B.P1Z = kTestHeight;
  B.P2X = x2, B.P2Y = y2, B.P2Z = kTestHeight;
  SegmentViewClip(B);
}

// The two probe points beside an element's line, 80 to either side of its middle.
void Probes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t a[2], int16_t b[2]) {
  const int16_t mx = common::Middle16(x1, x2), my = common::Middle16(y1, y2);
  if (x1 == x2) {
    a[0] = common::ToInt16(mx - kProbe), a[1] = my;
    b[0] = common::ToInt16(mx + kProbe), b[1] = my;
  } else if (y1 == y2) {
    a[0] = mx, a[1] = common::ToInt16(my + kProbe);
    b[0] = mx, b[1] = common::ToInt16(my - kProbe);
  } else {
    const double m = double(common::ToInt16(int64_t{y2} - y1)) / common::ToInt16(int64_t{x2} - x1);
    const double s = std::sqrt(double(kProbe) * kProbe / (m * m + 1));
    a[1] = common::CInt(my + s);
    a[0] = common::CInt(-m * (a[1] - my) + mx);
    b[1] = common::CInt(my - s);
    b[0] = common::CInt(-m * (b[1] - my) + mx);
  }
}

// An element the scan found seen: the item, its plan line as the view cut it, how near the eye
// that line comes, and the element's row.
struct SeenElement {
  common::ViewPlanCopy::Item item;
  std::array<int16_t, 4> cut{};
  double distance = 0;
  std::array<int16_t, 8> row{};
};

// How near the eye the plan line (x1, y1)-(x2, y2) comes.
double DistanceFromEye(const ModelWork& B, const std::array<int16_t, 4>& line) {
  const double ex = B.EyeX, ey = B.EyeY;
  const double ax = line[0], ay = line[1], dx = line[2] - ax, dy = line[3] - ay;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((ex - ax) * dx + (ey - ay) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(ax + t * dx - ex, ay + t * dy - ey);
}

bool IsBox(int16_t lineKind) { return lineKind == 14 || lineKind == 16; }

// A furniture box whose plan line (its diagonal) is not seen may still reach into the view with
// one of its sides.
bool OutlineSeen(ModelWork& B, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int16_t xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  for (int c = 0; c < 4; ++c) {
    TestSegment(B, xs[c], ys[c], xs[(c + 1) % 4], ys[(c + 1) % 4]);
    if (B.ClipVerdict >= 1) return true;
  }
  return false;
}

// The order of the list: by distance from the eye, then by the element's values.
auto ValueKey(const SeenElement& e) {
  const std::array<int16_t, 4> ends{e.row[0], e.row[1], e.row[2], e.row[3]};
  return std::make_tuple(e.distance, common::EndsInOrder(ends), common::EndsInOrder(e.cut), e.row);
}

// How much of the view's wedge each seen element takes, as the angle on the plan about the eye
// over which it is met first: an element standing from floor to ceiling (a wall, a fitting in a
// wall's line, a post as a box of the wall's thickness) hides what lies beyond it along a sight
// line; a hanging or waist wall is met along every sight line that reaches it before such an
// element, and hides nothing. So a wall straight ahead takes much of the view however far it
// lies, and a post or sash seen edge-on behind others little or nothing. Between two angles at
// which some element's end is seen, the same element is met first all the way (elements do not
// cross), so one sight line in the middle of each such stretch answers for all of it.
std::vector<double> AnglesSeen(const ModelWork& B, const std::vector<SeenElement>& seen, double postHalf) {
  struct Side {
    size_t element;
    double ax, ay, bx, by;
    bool hides;
  };
  std::vector<Side> sides;
  for (size_t i = 0; i < seen.size(); ++i) {
    const SeenElement& s = seen[i];
    const int k = common::Mod(s.row[4], 100);
    if (IsColumnKind(k)) {
      const double x = s.row[0], y = s.row[1], h = postHalf;
      const double cx[4] = {x - h, x + h, x + h, x - h}, cy[4] = {y - h, y - h, y + h, y + h};
      for (int c = 0; c < 4; ++c) sides.push_back({i, cx[c], cy[c], cx[(c + 1) % 4], cy[(c + 1) % 4], true});
    } else {
      const std::array<int16_t, 4> c = common::EndsInOrder(s.cut);
      sides.push_back({i, double(c[0]), double(c[1]), double(c[2]), double(c[3]), IsWallOrFitting(k)});
    }
  }
  // Angles measured from the view's direction, toward the viewer's right positive.
  const double ex = B.EyeX, ey = B.EyeY, vx = std::cos(B.ViewAngle), vy = std::sin(B.ViewAngle);
  const double half = 50.0 * std::numbers::pi / 180;
  const auto angleOf = [&](double x, double y) {
    const double wx = x - ex, wy = y - ey;
    return std::clamp(std::atan2(vx * wy - vy * wx, vx * wx + vy * wy), -half, half);
  };
  std::vector<double> stops{-half, half};
  for (const Side& q : sides) stops.push_back(angleOf(q.ax, q.ay)), stops.push_back(angleOf(q.bx, q.by));
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  std::vector<double> angle(seen.size(), 0);
  std::vector<std::pair<double, size_t>> partWalls;
  for (size_t r = 0; r + 1 < stops.size(); ++r) {
    const double m = (stops[r] + stops[r + 1]) / 2, width = stops[r + 1] - stops[r];
    const double dx = std::cos(m) * vx - std::sin(m) * vy, dy = std::sin(m) * vx + std::cos(m) * vy;
    double nearest = std::numeric_limits<double>::infinity();
    size_t first = seen.size();
    partWalls.clear();
    for (const Side& q : sides) {
      const double sx = q.bx - q.ax, sy = q.by - q.ay;
      const double denominator = dx * sy - dy * sx;
      if (std::fabs(denominator) < 1e-12) continue;
      const double wx = q.ax - ex, wy = q.ay - ey;
      const double t = (wx * sy - wy * sx) / denominator, u = (wx * dy - wy * dx) / denominator;
      if (t <= 0 || u < 0 || u > 1) continue;
      if (!q.hides) {
        partWalls.push_back({t, q.element});
      } else if (t < nearest || (t == nearest && q.element < first)) {
        nearest = t, first = q.element;
      }
    }
    if (first < seen.size()) angle[first] += width;
    for (const auto& [t, element] : partWalls)
      if (t < nearest) angle[element] += width;
  }
  return angle;
}

// Which of the seen elements (in the list's order) the list keeps. The limit counts the plan as
// drawn: each piece of a wall counts the walls drawn along it, found by where they lie, and a
// wall drawn whole under its openings is one element with all its pieces; a piece standing for
// no drawn wall counts as one of its own. Where the eye sees more, the list keeps the elements
// that take the most of the view (AnglesSeen), then the nearer, then by their values: what
// the eye sees of the room, a far wall straight ahead before posts and sashes seen edge-on
// behind one another, and the same elements in every listing.
std::vector<bool> KeptWithinTheLimit(const PlanProgram& P, const ModelWork& B,
                                     const std::vector<SeenElement>& seen) {
  std::vector<bool> kept(seen.size(), true);
  std::vector<bool> counted(static_cast<size_t>(P.PlanElementCount(1, P.CurrentFloor)) + 1, false);
  int countedAsDrawn = 0;
  // The drawn elements an element adds to the count, once those of `counted` are counted.
  const auto adds = [&](const SeenElement& s) {
    if (s.item.standsFor.empty()) return 1;
    int n = 0;
    for (const int d : s.item.standsFor) n += !counted[static_cast<size_t>(d)];
    return n;
  };
  const auto count = [&](const SeenElement& s) {
    countedAsDrawn += adds(s);
    for (const int d : s.item.standsFor) counted[static_cast<size_t>(d)] = true;
  };
  for (const SeenElement& s : seen) count(s);
  if (countedAsDrawn <= kVisibleElementLimit) return kept;

  const double wallThickness = 96.0 / P.ModuleMm * P.BuildingSettings(8) * 10;
  const std::vector<double> angle = AnglesSeen(B, seen, wallThickness / 1.5);
  std::vector<size_t> ranked(seen.size());
  std::iota(ranked.begin(), ranked.end(), size_t{0});
  // `seen` runs by distance, then by values: a stable sort by the angle keeps that after.
  std::stable_sort(ranked.begin(), ranked.end(), [&](size_t a, size_t b) { return angle[a] > angle[b]; });
  std::fill(counted.begin(), counted.end(), false);
  countedAsDrawn = 0;
  for (const size_t i : ranked) {
    kept[i] = countedAsDrawn + adds(seen[i]) <= kVisibleElementLimit;
    if (kept[i]) count(seen[i]);
  }
  return kept;
}

// The seen elements into the view's list, nearest the eye first. The list (and the model built
// from it) runs in the order of the elements' distance from the eye, then of their values (their
// ends taken in order): the same however the floor was listed or its walls clicked. Where the
// eye sees more than the limit, it keeps what the eye sees most of (KeptWithinTheLimit); where
// the list's table fills, the nearest.
void ListTheNearestSeen(const PlanProgram& P, ModelWork& B, std::vector<SeenElement>& seen) {
  std::sort(seen.begin(), seen.end(), [](const SeenElement& a, const SeenElement& b) {
    return ValueKey(a) < ValueKey(b);
  });
  const std::vector<bool> kept = KeptWithinTheLimit(P, B, seen);
  for (size_t i = 0; i < seen.size(); ++i) {
    if (B.VisibleElementCount > kVisibleEntryLimit) break;
    if (!kept[i]) continue;
    const SeenElement& s = seen[i];
    const int n = B.VisibleElementCount;
    for (int f = 1; f <= 4; ++f) B.VisibleElementSegments[size_t(f)][size_t(n)] = s.cut[size_t(f - 1)];
    B.VisibleElementIndex[size_t(n)] = static_cast<int16_t>(s.item.item);
    ++B.VisibleElementCount;
  }
}

}  // namespace

bool IsColumnKind(int k) { return k == 3 || k == 9 || k == 10 || (k >= 12 && k <= 17); }

bool StandsFreeInRoom(int16_t code) {
  const int k = common::Mod(code, 100);
  if (IsColumnKind(k)) return true;
  return (k == 8 || k == 18) && !common::IsBayElement(code);
}

void RoomVisibilityScan(PlanProgram& P, ModelWork& B) {
  const int floor = P.CurrentFloor;
  B.VisibleElementCount = B.VisibleLineCount = B.VisibleRoomCount = 1;
  B.Raster.Clear();
  const int elements = P.PlanElementCount(1, floor) - 1;
  for (int e = 1; e <= elements; ++e) {
    const int k = common::Mod(P.PlanElements(5, floor, e), 100);
    if (IsWallOrFitting(k)) {
      B.Raster.PaintLine(P.PlanElements(1, floor, e), P.PlanElements(2, floor, e),
                         P.PlanElements(3, floor, e), P.PlanElements(4, floor, e));
    } else if (IsColumnKind(k)) {
      B.Raster.PaintDot(P.PlanElements(1, floor, e), P.PlanElements(2, floor, e));
    }
  }
  B.Raster.Flood(B.EyeX, B.EyeY);

  B.VisibleElementCount = 1;
  B.ClipPass = 1;
  // The pieces of each wall stand for the wall as drawn, and the limit is counted on the plan
  // as drawn: a wall drawn whole under its openings is one element with all its pieces.
  std::vector<common::ViewPlanCopy::Item> order;
  if (B.PlanCopy != nullptr) {
    order = B.PlanCopy->ItemsAsDrawn(floor);
  } else {
    for (int e = 1; e <= elements; ++e) order.push_back({e, e, {e}});
  }
  // Every element that touches the flood and is seen (each one gives the edge rays its hits,
  // listed or not), with its line as the view cut it.
  std::vector<SeenElement> seen;
  for (const common::ViewPlanCopy::Item& item : order) {
    const int e = item.item;
    const int16_t code = P.PlanElements(5, floor, e);
    if (code == 0) continue;
    const int k = common::Mod(code, 100);
    int16_t x1 = P.PlanElements(1, floor, e), y1 = P.PlanElements(2, floor, e);
    int16_t x2 = P.PlanElements(3, floor, e), y2 = P.PlanElements(4, floor, e);
    int16_t a[2], b[2];
    if (IsColumnKind(k)) {
      x2 = x1, y2 = y1;
      a[0] = common::ToInt16(x1 - kProbe), a[1] = common::ToInt16(y1 - kProbe);
      b[0] = common::ToInt16(x1 + kProbe), b[1] = common::ToInt16(y1 + kProbe);
    } else {
      Probes(x1, y1, x2, y2, a, b);
    }
    B.ClipVerdict = 0;
    if (!B.Raster.Flooded(a[0], a[1]) && !B.Raster.Flooded(b[0], b[1])) continue;
    if (StandsFreeInRoom(code)) {
      // Its line (a column's point) is only asked whether the view holds it: the rule that
      // leaves out a level line straight ahead of the eye is for the lines drawn, and would lose
      // a column the eye looks straight at, or a waist wall it looks along, whole.
      const StandingFree standing(B, true);
      B.P1X = x1, B.P1Y = y1, B.P1Z = kTestHeight;
      B.P2X = x2, B.P2Y = y2, B.P2Z = kTestHeight;
      SegmentInView(B);
    } else {
      TestSegment(B, x1, y1, x2, y2);
    }
    if (B.ClipVerdict < 1) continue;
    SeenElement s;
    s.item = item;
    s.cut = {B.P1X, B.P1Y, B.P2X, B.P2Y};
    s.distance = DistanceFromEye(B, common::EndsInOrder(s.cut));
    for (int f = 1; f <= 8; ++f) s.row[size_t(f - 1)] = P.PlanElements(f, floor, e);
    seen.push_back(s);
  }
  ListTheNearestSeen(P, B, seen);

  B.ClipPass = 2;
  for (int l = 1; l <= P.PlanLineCount(1, floor) - 1; ++l) {
    const int16_t k = P.PlanLines(5, floor, l);
    if (k != 1 && k != 6 && (k < 13 || k > 16)) continue;
    const int16_t x1 = P.PlanLines(1, floor, l), y1 = P.PlanLines(2, floor, l);
    const int16_t x2 = P.PlanLines(3, floor, l), y2 = P.PlanLines(4, floor, l);
    if (!B.Raster.Flooded(common::Middle16(x2, x1), common::Middle16(y2, y1))) continue;
    TestSegment(B, x1, y1, x2, y2);
    const bool taken = B.ClipVerdict >= 1 || (IsBox(k) && OutlineSeen(B, x1, y1, x2, y2));
    if (taken && B.VisibleLineCount <= kVisibleLineLimit) {
      B.VisibleLineIndex[B.VisibleLineCount++] = static_cast<int16_t>(l);
    }
  }

  // Room 1 is looked at even on a floor without rooms.
  int r = 1;
  do {
    if (std::abs(int{P.PlanRooms(5, floor, r)}) > kFourPointRoom) {
      auto at = [&](int field) { return common::ToInt16(std::abs(int{P.PlanRooms(field, floor, r)}) - kStoredOffset); };
      const int16_t x1 = P.PlanRooms(1, floor, r), y1 = at(2), x2 = at(3), y2 = at(4);
      const int16_t x3 = at(5), y3 = at(6), x4 = at(7), y4 = at(8);
      // The sums of four corners are formed in 32 bits: a step far from the origin must not
      // overflow.
      const int16_t cx = common::CInt((int32_t{x1} + x2 + x3 + x4) / 4.0);
      const int16_t cy = common::CInt((int32_t{y1} + y2 + y3 + y4) / 4.0);
      if (B.Raster.Flooded(cx, cy)) {
        TestSegment(B, x1, y1, x2, y2);
        if (B.ClipVerdict == 3 && B.VisibleRoomCount <= kVisibleRoomLimit)
          B.VisibleRoomIndex[B.VisibleRoomCount++] = static_cast<int16_t>(r);
      }
    }
    ++r;
  } while (r <= P.PlanRoomCount(floor) - 1);
}

}  // namespace plan::interior
