#include "common/canvas/opening_drawers.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace {

TEST(OpeningCode, DigitsTruncateAndKeepTheSign) {
  EXPECT_EQ(common::OpeningEndCode(21307), 2);
  EXPECT_EQ(common::OpeningSideCode(21307), 1);
  EXPECT_EQ(common::OpeningPattern(21307), 7);
  EXPECT_EQ(common::OpeningEndCode(-12345), -1);
  EXPECT_EQ(common::OpeningSideCode(-12345), -2);
  EXPECT_EQ(common::OpeningPattern(-12345), -45);
}

struct WindowCase {
  double x1, y1, x2, y2;
  std::vector<double> line;
};

TEST(DrawFixedWindow, AxisShortenedByHalfWallAtBothEnds) {
  const WindowCase cases[] = {
      {0, 0, 96, 0, {3, 0, 93, 0}},     // 2.6 -> 3, 93.4 -> 93
      {0, 96, 0, 0, {0, 93, 0, 3}},     // upward: from the first end
      {0, 0, 30, 40, {2, 2, 28, 38}},   // (1.56, 2.08) and (28.44, 37.92)
      {10, 5, 20, 5, {13, 5, 17, 5}},   // 12.6 -> 13, 17.4 -> 17
  };
  for (const auto& c : cases) {
    platform::RecordingSurface s;
    common::DrawFixedWindow(s, c.x1, c.y1, c.x2, c.y2, 2.6, 3);
    ExpectFigures(s, {{"Line", c.line, 3}});
  }
}

struct SlideCase {
  const char* what;
  double x1, y1, x2, y2;
  int16_t code;
  std::vector<std::vector<double>> lines;
};

// Opening 96 long, h = 2.6: the leaf's half runs from 2.6 to 48 or from 45.4 to 90.8, the
// other half the other way; the cross line stands a quarter of 90.8 into the far half.
TEST(DrawSingleSlidingDoor, EndsAndSides) {
  const SlideCase cases[] = {
      {"leaf at first end, side 0", 0, 0, 96, 0, 0,
       {{3, 1, 48, 1}, {3, 2, 48, 2}, {3, 2, 48, 2}, {45, -1, 91, -1}, {68, -11, 68, 13}}},
      {"leaf at second end, side 1", 0, 0, 96, 0, 11000,
       {{45, -1, 91, -1}, {45, -2, 91, -2}, {45, -2, 91, -2}, {3, 1, 48, 1}, {25, -9, 25, 15}}},
      {"vertical, side 0", 0, 0, 0, 96, 0,
       {{-1, 3, -1, 48}, {-2, 3, -2, 48}, {-2, 3, -2, 48}, {1, 45, 1, 91}, {11, 68, -13, 68}}},
      {"end code 2 reads as the first end", 0, 0, 96, 0, 20000,
       {{3, 1, 48, 1}, {3, 2, 48, 2}, {3, 2, 48, 2}, {45, -1, 91, -1}, {68, -11, 68, 13}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSurface s;
    common::DrawSingleSlidingDoor(s, c.x1, c.y1, c.x2, c.y2, c.code, 2.6, 0);
    std::vector<Drawn> want;
    for (const auto& l : c.lines) want.push_back({"Line", l, 0});
    ExpectFigures(s, want);
  }
}

// An opening whose ends coincide has no direction: it draws nothing rather than failing the
// whole redraw on a division by zero.
TEST(OpeningDrawers, ZeroLengthOpeningDrawsNothing) {
  platform::RecordingSurface s;
  common::DrawFixedWindow(s, 5, 5, 5, 5, 2.6, 0);
  common::DrawSingleSlidingDoor(s, 5, 5, 5, 5, 0, 2.6, 0);
  EXPECT_TRUE(s.Calls().empty());
}

}  // namespace
