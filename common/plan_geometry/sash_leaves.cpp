#include "common/plan_geometry/sash_leaves.h"

#include <cmath>
#include <utility>

#include "common/plan_geometry/house_rooms.h"

namespace common {

namespace {

// Tenths from an opening's middle at which its sides are looked at: beyond a wall's thickness.
constexpr double kSideProbe = 80;

}  // namespace

PlanVector OpeningOutside(const HouseRooms& rooms, int16_t word, double x1, double y1, double x2,
                          double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (length == 0) return {};
  // Across the line, to its right in plan (y runs south).
  const PlanVector right{-(y2 - y1) / length, (x2 - x1) / length};
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  const bool onRight =
      rooms.HoldBeside(mx + kSideProbe * right.x, my + kSideProbe * right.y, word);
  const bool onLeft = rooms.HoldBeside(mx - kSideProbe * right.x, my - kSideProbe * right.y, word);
  if (onRight == onLeft) return {};
  return onLeft ? right : PlanVector{-right.x, -right.y};
}

bool LeavesRunFromSecondEnd(double x1, double y1, double x2, double y2, PlanVector outside) {
  // The line's right in plan is (-(y2 - y1), x2 - x1).
  const double toRight = -(y2 - y1) * outside.x + (x2 - x1) * outside.y;
  if (toRight != 0) return toRight < 0;
  return std::pair(x2, y2) < std::pair(x1, y1);
}

}  // namespace common
