// A line's ends put in the order of their values: the lesser end (x, then y) first, in place
// on four fields or on a row, and told back whether they were turned round.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/plan_geometry/line_ends.h"

namespace common {
namespace {

struct EndsCase {
  std::array<int16_t, 4> clicked;
  std::array<int16_t, 4> inOrder;
  bool turned;
};

TEST(LineEnds, TheLesserEndComesFirstByXThenY) {
  const EndsCase cases[] = {
      {{5, 1, 3, 9}, {3, 9, 5, 1}, true},        // lesser x at the end: turned
      {{3, 9, 5, 1}, {3, 9, 5, 1}, false},       // already so
      {{4, 7, 4, 2}, {4, 2, 4, 7}, true},        // upright: the lesser y first
      {{4, 2, 4, 7}, {4, 2, 4, 7}, false},
      {{6, 6, 6, 6}, {6, 6, 6, 6}, false},       // a point: nothing to turn
      {{-1, 0, -2, 30}, {-2, 30, -1, 0}, true},  // negative x: -2 is the lesser
  };
  for (const EndsCase& c : cases) {
    std::array<int16_t, 4> f = c.clicked;
    EXPECT_EQ(PutEndsInOrder(f[0], f[1], f[2], f[3]), c.turned);
    EXPECT_EQ(f, c.inOrder);
    EXPECT_EQ(EndsInOrder(c.clicked), c.inOrder);
    EXPECT_TRUE(SameEnds(c.clicked, c.inOrder));
  }
}

TEST(LineEnds, ARowKeepsItsOtherFieldsWhereTheyAre) {
  std::array<int16_t, 5> row{9, 9, 1, 1, 77};
  EXPECT_TRUE(PutRowEndsInOrder(row));
  EXPECT_EQ(row, (std::array<int16_t, 5>{1, 1, 9, 9, 77}));
  EXPECT_FALSE(PutRowEndsInOrder(row));
  EXPECT_FALSE(SameEnds(std::array<int, 4>{0, 0, 1, 1}, std::array<int, 4>{0, 0, 1, 2}));
}

}  // namespace
}  // namespace common
