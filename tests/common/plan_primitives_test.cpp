/*
 * Checks the wall-thickness formula against worked values, and the drawing helpers through the
 * calls they leave on a RecordingSurface. Each drawing test starts with a fresh surface, so its
 * recorded calls are its own.
 */
#include "common/canvas/plan_primitives.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace {

struct HalfWallCase {
  int16_t module, wall;
  double half;
};

// Int(96 / module x wall) / 2 + 0.1 in that order. At 1932 mm / 161 mm the exact value of
// 96 x wall / module is 8, but 96 / 1932 x 161 comes out just below it and Int takes 7.
TEST(HalfWallThickness, ModuleAndWallPairs) {
  // Halving keeps the fraction: 5 / 2 + 0.1 gives 2.6, where whole-number halving would give 2.1.
  const HalfWallCase cases[] = {
      {1820, 105, 2.6},  // 5.54 -> 5
      {1820, 120, 3.1},  // 6.33 -> 6
      {1820, 150, 3.6},  // 7.91 -> 7
      {1920, 100, 2.6},  // exactly 5
      {1932, 161, 3.6},  // 7.999999999999999 -> 7, not 4.1
      {1932, 322, 7.6},  // 15.999999999999998 -> 15, not 8.1
      {2010, 0, 0.1},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(common::HalfWallThickness(c.module, c.wall), c.half)
        << c.module << " / " << c.wall;
  }
}

TEST(PrimLine, RealCoordinatesInSinglePrecisionAndCurrentPoint) {
  platform::RecordingSurface s;
  common::PrimLine(s, 2.08, -1.56, 32.08, 38.44, 3);
  // Stops the test here if nothing was recorded, since the next line indexes the first call.
  ASSERT_EQ(s.Calls("Line").size(), 1u);
  const auto args = s.Calls("Line")[0].args;
  // Compared exactly, because the 1e-5 tolerance in ExpectFigures would also accept an unrounded
  // 2.08.
  EXPECT_EQ(args[0], static_cast<double>(2.08f));
  EXPECT_EQ(args[1], static_cast<double>(-1.56f));
  EXPECT_EQ(args[2], static_cast<double>(32.08f));
  EXPECT_EQ(args[3], static_cast<double>(38.44f));
  EXPECT_EQ(args[4], platform::QBColor(3));
  EXPECT_EQ(s.CurrentX(), static_cast<double>(32.08f));
  EXPECT_EQ(s.CurrentY(), static_cast<double>(38.44f));
}

TEST(PrimArc, PassesCentreRadiusAndAngles) {
  platform::RecordingSurface s;
  common::PrimArc(s, 6, -3, 88.2, 0, 1.570795, 0);
  // The colour is checked apart from the five numbers, as palette 0.
  ExpectFigures(s, {{"Arc", {6, -3, 88.2, 0, 1.570795}, 0}});
}

TEST(DrawStoredLine, TenthsRoundedHalfToEven) {
  platform::RecordingSurface s;
  common::DrawStoredLine(s, 155, 100, 245, 100, 3);  // 15.5 -> 16, 24.5 -> 24
  common::DrawStoredLine(s, -155, -5, 15, 25, 0);    // -15.5 -> -16, -0.5 -> 0, 2.5 -> 2
  // Rounding halves away from zero would give 25, -1 and 3 for 24, 0 and 2.
  ExpectFigures(s, {{"Line", {16, 10, 24, 10}, 3}, {"Line", {-16, 0, 2, 2}, 0}});
}

}  // namespace
