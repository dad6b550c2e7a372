#include "common/files/plan_lengths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <utility>

#include "common/vb/vb_numeric.h"

namespace common {

WallStretch ElementStretch(const PlanTables& T, int floor, int element) {
  return {T.PlanElements(1, floor, element), T.PlanElements(2, floor, element), T.PlanElements(3, floor, element),
          T.PlanElements(4, floor, element)};
}

int16_t FittingWidthMm(int x1, int y1, int x2, int y2, int moduleMm) {
  const double ax = x1 / 10.0, ay = y1 / 10.0, bx = x2 / 10.0, by = y2 / 10.0;
  double units;
  if (ax == bx) units = std::abs(by - ay);
  else if (ay == by) units = std::abs(bx - ax);
  else units = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  return CInt(moduleMm / 96.0 * CInt(units));
}

namespace {

bool Within(int v, int low, int high) { return low <= v && v <= high; }

// The part [a, b] of the span [from, to] (either way round) that lies in [low, high].
template <typename N>
bool Clip(N from, N to, N low, N high, N& a, N& b) {
  a = std::max(std::min(from, to), low);
  b = std::min(std::max(from, to), high);
  return a < b;
}

// Twice the signed area of the triangle o, p, q: its sign tells which way round the three go,
// 0 when they lie on one line.
int64_t Turn(int64_t ox, int64_t oy, int64_t px, int64_t py, int64_t qx, int64_t qy) {
  return (px - ox) * (qy - oy) - (py - oy) * (qx - ox);
}

// A place along an element, from end 1 (0) to end 2 (1), as the exact fraction num / den.
struct Along {
  int64_t num = 0, den = 1;  // den > 0
  bool operator<(const Along& o) const { return __int128{num} * o.den < __int128{o.num} * den; }
};

// The point at `t` along e, made whole (halves to the even neighbour); its ends exactly.
std::pair<int, int> PointAlong(const WallStretch& e, const Along& t) {
  if (t.num == 0) return {e.x1, e.y1};
  if (t.num == t.den) return {e.x2, e.y2};
  // Numerators and denominators are whole numbers well within a double's exact range, so one
  // place comes out the same whichever element on its line it is worked from.
  const auto at = [&](int a, int b) {
    return static_cast<int>(CLng(double(int64_t{a} * t.den + t.num * (int64_t{b} - a)) / double(t.den)));
  };
  return {at(e.x1, e.x2), at(e.y1, e.y2)};
}

// The part of e that lies in the convex outline of the n corners (xs, ys), which go round the
// way the sign of `turn` tells: cut where e crosses the outline, standing in the room with the
// room on both its faces, and taken along e's own line (a cut end, made whole, may lie a little
// off it). Nothing when less than a point of it lies within.
std::optional<WallStretch> CutAtOutline(const int* xs, const int* ys, int n, int64_t turn, const WallStretch& e) {
  Along from{0, 1}, to{1, 1};
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    // How far each end lies on the room's side of the outline's edge i-j (negative: outside).
    const int64_t s1 = Turn(xs[i], ys[i], xs[j], ys[j], e.x1, e.y1) * (turn > 0 ? 1 : -1);
    const int64_t s2 = Turn(xs[i], ys[i], xs[j], ys[j], e.x2, e.y2) * (turn > 0 ? 1 : -1);
    if (s1 < 0 && s2 < 0) return std::nullopt;
    if (s1 < 0) from = std::max(from, Along{-s1, s2 - s1});  // comes in across the edge
    else if (s2 < 0) to = std::min(to, Along{s1, s1 - s2});  // goes out across it
  }
  if (!(from < to)) return std::nullopt;
  const auto [x1, y1] = PointAlong(e, from);
  const auto [x2, y2] = PointAlong(e, to);
  return WallStretch{x1, y1, x2, y2, PlanLine{e.x1, e.y1, e.x2, e.y2}, 2};
}

// Whether the box of e's own span overlaps the inside of the box from (lowX, lowY) to (highX,
// highY), not only its border. A part of an element within a room that does not lie along one
// of the room's sides passes through the room's inside, and so through the inside of the
// room's box: an element whose box misses that has no such part, and need not be cut.
bool ReachesIntoBox(int lowX, int lowY, int highX, int highY, const WallStretch& e) {
  return std::max(e.x1, e.x2) > lowX && std::min(e.x1, e.x2) < highX && std::max(e.y1, e.y2) > lowY &&
         std::min(e.y1, e.y2) < highY;
}

}  // namespace

std::optional<WallStretch> RectangleRoomStretch(int left, int top, int right, int bottom, const WallStretch& e) {
  if (Within(e.x1, left, right) && Within(e.x2, left, right) && Within(e.y1, top, bottom) &&
      Within(e.y2, top, bottom)) {
    const bool onSide = (e.y1 == e.y2 && (e.y1 == top || e.y1 == bottom)) ||
                        (e.x1 == e.x2 && (e.x1 == left || e.x1 == right));
    return WallStretch{e.x1, e.y1, e.x2, e.y2, std::nullopt, onSide ? 1 : 2};
  }
  int a = 0, b = 0;
  // Along the top or bottom side.
  if (e.y1 == e.y2 && (e.y1 == top || e.y1 == bottom) && top <= bottom && Clip(e.x1, e.x2, left, right, a, b))
    return WallStretch{a, e.y1, b, e.y1};
  // Along the left or right side.
  if (e.x1 == e.x2 && (e.x1 == left || e.x1 == right) && left <= right && Clip(e.y1, e.y2, top, bottom, a, b))
    return WallStretch{e.x1, a, e.x1, b};
  // Running into the room or through it: the part within (none where the element's box stays
  // off the room's inside, as do most elements of the rooms round about).
  if (left >= right || top >= bottom || !ReachesIntoBox(left, top, right, bottom, e)) return std::nullopt;
  const int xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
  return CutAtOutline(xs, ys, 4, 1, e);
}

std::optional<WallStretch> TriangleRoomStretch(int ax, int ay, int bx, int by, int cx, int cy, const WallStretch& e,
                                               const PlanLine* drawnIn) {
  const int xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
  const int64_t turn = Turn(ax, ay, bx, by, cx, cy);
  if (turn == 0) return std::nullopt;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const int64_t dx = xs[j] - xs[i], dy = ys[j] - ys[i];
    // Off the edge's line by |turn| over the edge's length.
    const double reach = kEdgeTolerance * std::sqrt(double(dx * dx + dy * dy));
    const auto near = [&](int x, int y) { return std::abs(double(Turn(xs[i], ys[i], xs[j], ys[j], x, y))) < reach; };
    if (!near(e.x1, e.y1) || !near(e.x2, e.y2)) continue;
    if (drawnIn && (!near(drawnIn->x1, drawnIn->y1) || !near(drawnIn->x2, drawnIn->y2))) continue;
    // Along the edge: positions from corner i, where corner j stands at the square of the
    // edge's length; an end off the line stands where it projects onto it. The part within the
    // edge ends at element ends or corners.
    const auto position = [&](int x, int y) { return (x - xs[i]) * dx + (y - ys[i]) * dy; };
    const int64_t t1 = position(e.x1, e.y1), t2 = position(e.x2, e.y2);
    int64_t a = 0, b = 0;
    if (!Clip<int64_t>(t1, t2, 0, dx * dx + dy * dy, a, b)) continue;
    const auto at = [&](int64_t t, int corner) {
      if (t == t1) return std::pair{e.x1, e.y1};
      if (t == t2) return std::pair{e.x2, e.y2};
      return std::pair{xs[corner], ys[corner]};
    };
    const auto [x1, y1] = at(a, i);
    const auto [x2, y2] = at(b, j);
    return WallStretch{x1, y1, x2, y2, PlanLine{xs[i], ys[i], xs[j], ys[j]}, 1};
  }
  // Inside or on the border: on no edge's outer side.
  const auto inside = [&](int x, int y) {
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      const int64_t side = Turn(xs[i], ys[i], xs[j], ys[j], x, y);
      if ((side < 0 && turn > 0) || (side > 0 && turn < 0)) return false;
    }
    return true;
  };
  if (inside(e.x1, e.y1) && inside(e.x2, e.y2)) return WallStretch{e.x1, e.y1, e.x2, e.y2, std::nullopt, 2};
  // Running into the room or through it: the part within (none where the element's box stays
  // off the inside of the corners' box).
  if (!ReachesIntoBox(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}), e))
    return std::nullopt;
  return CutAtOutline(xs, ys, 3, turn, e);
}

int32_t StretchLength(const WallStretch& s) {
  const double dx = double(s.x2) - s.x1, dy = double(s.y2) - s.y1;
  if (!s.along) return CLng(std::sqrt(dx * dx + dy * dy));
  const double lx = double(s.along->x2) - s.along->x1, ly = double(s.along->y2) - s.along->y1;
  return CLng(std::abs(dx * lx + dy * ly) / std::sqrt(lx * lx + ly * ly));
}

int32_t CoveredLength(const std::vector<WallStretch>& stretches) {
  // Each stretch as an interval of its line: the line by its direction (made prime, pointing
  // right or down) and its offset, the interval by the ends' positions along that direction;
  // an end off the line of a stretch taken along a side has the position it projects onto.
  struct Span {
    int64_t dx, dy, offset, faces, from, to;
  };
  std::vector<Span> spans;
  spans.reserve(stretches.size());
  for (const WallStretch& s : stretches) {
    const PlanLine line = s.along ? *s.along : PlanLine{s.x1, s.y1, s.x2, s.y2};
    int64_t dx = int64_t{line.x2} - line.x1, dy = int64_t{line.y2} - line.y1;
    if (dx == 0 && dy == 0) continue;
    const int64_t g = std::gcd(dx, dy);
    dx /= g, dy /= g;
    if (dx < 0 || (dx == 0 && dy < 0)) dx = -dx, dy = -dy;
    const int64_t p1 = dx * s.x1 + dy * s.y1, p2 = dx * s.x2 + dy * s.y2;
    spans.push_back({dx, dy, dy * line.x1 - dx * line.y1, s.faces, std::min(p1, p2), std::max(p1, p2)});
  }
  const auto key = [](const Span& a) { return std::tie(a.dx, a.dy, a.offset, a.faces); };
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
    return std::tie(a.dx, a.dy, a.offset, a.faces, a.from) < std::tie(b.dx, b.dy, b.offset, b.faces, b.from);
  });
  int32_t total = 0;
  for (size_t i = 0; i < spans.size();) {
    const Span& line = spans[i];
    int64_t covered = 0, from = line.from, to = line.to;
    for (; i < spans.size() && key(spans[i]) == key(line); ++i) {
      if (spans[i].from > to) {
        covered += to - from;
        from = spans[i].from;
      }
      to = std::max(to, spans[i].to);
    }
    covered += to - from;
    // Positions run in steps of the direction's length; the line's run counts on each face.
    const double step = std::sqrt(double(line.dx * line.dx + line.dy * line.dy));
    total += CLng(covered / step) * static_cast<int32_t>(line.faces);
  }
  return total;
}

}  // namespace common
