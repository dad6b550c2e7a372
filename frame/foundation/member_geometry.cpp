/*
 * Draws, tests and joins members given by their two end points in tenths of a canvas unit. The
 * band and the square stroke both turn a member's direction through a right angle to step off its
 * axis; the first draws at once, the second only returns its ends. The hit test puts the ends in
 * table order first, while the joining of walls keeps the direction of the first wall. Nothing is
 * kept between calls, and the wall table is only read.
 */
#include "frame/foundation/member_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "common/plan_geometry/line_ends.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/structural_primitives.h"
#include "platform/surface.h"

namespace frame {

void DrawObliqueBand(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour) {
  const double m = static_cast<double>(y2 - y1) / (x2 - x1);
  // k is the distance from the axis in tenths: -21, -13, -5, 3, 11, 19. (e, d) is that distance
  // square to the member; slope 0.75 and k = -5 give d = -4, e = 3. The slope needs x1 and x2 to
  // differ.
  for (int k = -21; k <= 21; k += 8) {
    const double d = std::sqrt(static_cast<double>(k) * k / (m * m + 1)) * (k < 0 ? -1 : 1);
    const double e = -m * d;
    PrimLine(s, (x1 + e) / 10, (y1 + d) / 10, (x2 + e) / 10, (y2 + d) / 10, colour);
  }
}

Stroke SquareStroke(int16_t dx, int16_t dy, double halfSquare, int16_t px, int16_t py) {
  const double ddx = dx, ddy = dy;
  // For direction (3, 4) and halfSquare 2500, w is 40 and along 30, a half-length of 50. Taking
  // along from the rounded w keeps the stroke square to the member.
  const int16_t w = common::CInt(std::sqrt(halfSquare * ddy * ddy / (ddx * ddx + ddy * ddy)));
  const double along = w * ddx / ddy;
  return {common::ToInt16(px - w), common::CInt(py + along), common::ToInt16(px + w),
          common::CInt(py - along)};
}

bool MemberHit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t px, int16_t py,
               int16_t tolerance) {
  // In the order the tables store a member, whichever order it came in: a clean-up that joins
  // near-upright footings leaves them from their upper end, whatever their x.
  common::PutEndsInOrder(x1, y1, x2, y2);
  if (!(x1 <= px + tolerance && x2 >= px - tolerance)) return false;
  if (x1 == x2 || y1 == y2) return y1 <= py + tolerance && y2 >= py - tolerance;
  const double dx = x2 - x1, dy = y2 - y1;
  // Dividing by the larger extent keeps the divisor off zero. On (0, 0)-(400, 200) the point (200,
  // 115) lies 15 off the line and is hit with tolerance 20.
  if (std::abs(dx) >= std::abs(dy)) return std::abs(py - (dy / dx * (px - x1) + y1)) < tolerance;
  return std::abs(px - (dx / dy * (py - y1) + x1)) < tolerance;
}

std::vector<JoinedWall> WallsJoinedEndToEnd(const common::VbArray<int16_t>& E, int floor, int count,
                                            const std::function<bool(int)>& takes) {
  struct Wall {
    int item;
    int64_t x1, y1, x2, y2;
  };
  std::vector<Wall> walls;
  for (int i = 1; i < count; ++i) {
    if (!takes(i)) continue;
    const Wall w{i, E(1, floor, i), E(2, floor, i), E(3, floor, i), E(4, floor, i)};
    // A wall without length has direction (0, 0), whose cross products are zero with every other
    // wall, so it would count as in line with all of them.
    if (w.x1 != w.x2 || w.y1 != w.y2) walls.push_back(w);
  }
  // Where a point lies along a wall's line: by the axis the line runs most along.
  const auto along = [](const Wall& line, int64_t x, int64_t y) {
    return std::abs(line.x2 - line.x1) >= std::abs(line.y2 - line.y1) ? x : y;
  };
  // In one line, exactly (the coordinates are whole tenths), and touching or overlapping.
  const auto joined = [&along](const Wall& a, const Wall& b) {
    const int64_t dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    if (dx * (b.y1 - a.y1) - dy * (b.x1 - a.x1) != 0 || dx * (b.y2 - a.y1) - dy * (b.x2 - a.x1) != 0)
      return false;
    const int64_t a1 = along(a, a.x1, a.y1), a2 = along(a, a.x2, a.y2);
    const int64_t b1 = along(a, b.x1, b.y1), b2 = along(a, b.x2, b.y2);
    return std::max(b1, b2) >= std::min(a1, a2) && std::min(b1, b2) <= std::max(a1, a2);
  };
  std::vector<size_t> group(walls.size());
  std::iota(group.begin(), group.end(), size_t{0});
  const auto root = [&group](size_t k) {
    while (group[k] != k) k = group[k] = group[group[k]];
    return k;
  };
  // Linking the larger root to the smaller makes each root the first wall of its line in table
  // order, which the loop below relies on. Pieces that touch only through a third wall still end
  // in one group.
  for (size_t a = 0; a < walls.size(); ++a)
    for (size_t b = a + 1; b < walls.size(); ++b)
      if (root(a) != root(b) && joined(walls[a], walls[b])) group[std::max(root(a), root(b))] = std::min(root(a), root(b));
  // Each line from its first wall: its ends the first and the last point of its walls along it.
  std::vector<JoinedWall> out;
  for (size_t k = 0; k < walls.size(); ++k) {
    if (root(k) != k) continue;
    const Wall& line = walls[k];
    // With sense -1 positions are compared negated, so the line keeps its first wall's direction:
    // 300 to 100 joined with 100 to 0 along x gives 300 to 0.
    const int64_t sense = along(line, line.x2, line.y2) > along(line, line.x1, line.y1) ? 1 : -1;
    std::pair<int64_t, int64_t> lo{line.x1, line.y1}, hi{line.x2, line.y2};
    for (size_t m = k; m < walls.size(); ++m) {
      if (root(m) != k) continue;
      for (const auto& p : {std::pair{walls[m].x1, walls[m].y1}, std::pair{walls[m].x2, walls[m].y2}}) {
        const int64_t at = sense * along(line, p.first, p.second);
        if (at < sense * along(line, lo.first, lo.second)) lo = p;
        if (at > sense * along(line, hi.first, hi.second)) hi = p;
      }
    }
    out.push_back({line.item, static_cast<int16_t>(lo.first), static_cast<int16_t>(lo.second),
                   static_cast<int16_t>(hi.first), static_cast<int16_t>(hi.second)});
  }
  return out;
}

}  // namespace frame
