// Which side of a sash is outside and which way its leaves run: the same sash clicked either way
// has the same outside, and its leaves run so that, seen from outside, the same leaf stands in
// front; a sash with no outside told runs from the lesser of its ends.
#include "common/plan_geometry/sash_leaves.h"

#include <gtest/gtest.h>

#include <array>

namespace sash_leaves_test {
namespace {

using common::PlanTables;
using common::PlanVector;

constexpr int kFloor = 1;

// Two rooms side by side, 0..1920 and 1920..2880 across, 0..1920 down (y runs south); the
// partition between them at x 1920.
PlanTables TwoRooms() {
  PlanTables T;
  const std::array<std::array<int16_t, 5>, 2> rooms{{{0, 0, 1920, 1920, 3}, {1920, 0, 2880, 1920, 2}}};
  int r = 1;
  for (const auto& room : rooms) {
    for (int f = 0; f < 5; ++f) T.PlanRooms(f + 1, kFloor, r) = room[size_t(f)];
    ++r;
  }
  T.PlanRoomCount(kFloor) = static_cast<int16_t>(r);
  T.PlanElementCount(1, kFloor) = 1;
  return T;
}

// A sash as clicked, its outside worked out by hand (the side of its line with no room, the
// other having one) and whether its leaves run from its second end: from its first where the
// outside lies on the right of its line as clicked (walking east, the right is south).
struct Case {
  const char* what;
  double x1, y1, x2, y2;
  PlanVector outside;
  bool fromSecondEnd;
};
const Case kCases[] = {
    {"south wall, west to east", 480, 1920, 960, 1920, {0, 1}, false},
    {"south wall, east to west", 960, 1920, 480, 1920, {0, 1}, true},
    {"north wall, west to east", 480, 0, 960, 0, {0, -1}, true},
    {"north wall, east to west", 960, 0, 480, 0, {0, -1}, false},
    {"west wall, north to south", 0, 480, 0, 960, {-1, 0}, false},
    {"west wall, south to north", 0, 960, 0, 480, {-1, 0}, true},
    {"east wall, north to south", 2880, 480, 2880, 960, {1, 0}, true},
    {"east wall, south to north", 2880, 960, 2880, 480, {1, 0}, false},
    // No outside told: from the lesser end, by x then y.
    {"partition, north to south", 1920, 480, 1920, 960, {0, 0}, false},
    {"partition, south to north", 1920, 960, 1920, 480, {0, 0}, true},
    {"in the garden, west to east", 480, 2400, 960, 2400, {0, 0}, false},
    {"in the garden, east to west", 960, 2400, 480, 2400, {0, 0}, true},
};

TEST(SashLeavesTest, ASashsOutsideAndTheWayItsLeavesRunAreTheSameWhicheverWayItWasClicked) {
  const PlanTables T = TwoRooms();
  const common::HouseRooms rooms(T, kFloor);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const PlanVector out = common::OpeningOutside(rooms, common::kSlidingDoor, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(out.x, c.outside.x);
    EXPECT_EQ(out.y, c.outside.y);
    EXPECT_EQ(common::LeavesRunFromSecondEnd(c.x1, c.y1, c.x2, c.y2, out), c.fromSecondEnd);
  }
}

}  // namespace
}  // namespace sash_leaves_test
