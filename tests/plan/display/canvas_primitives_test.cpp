#include "plan/display/canvas_primitives.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/pixel_surface.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"

using ralvik_test::ExpectFigures;

namespace plan {
namespace {

using StyledPrim = void (*)(platform::Surface&, int16_t, int16_t, int16_t, int16_t, int16_t);

TEST(CanvasPrimitives, StyledLinesLeaveTheSurfaceSolid) {
  const struct {
    StyledPrim prim;
    int style;
  } cases[] = {{PrimDotLine, platform::vbDot},
               {PrimDashDotLine, platform::vbDashDot},
               {PrimDashDotDotLine, platform::vbDashDotDot}};
  for (const auto& c : cases) {
    platform::RecordingSurface s;
    c.prim(s, 0, 0, 96, 0, 6);
    PrimLine(s, 0, 10, 96, 10, 0);
    ExpectFigures(s, {{"Line", {0, 0, 96, 0}, 6, c.style}, {"Line", {0, 10, 96, 10}, 0, 0}});
    EXPECT_EQ(s.DrawStyle(), platform::vbSolid);
  }
}

TEST(CanvasPrimitives, LineToContinuesFromTheLastLine) {
  platform::RecordingSurface s;
  PrimLine(s, 2.08, -1.56, 32.08, 38.44, 0);
  PrimLineTo(s, 28, 42, 0);
  PrimLineTo(s, -2, 2, 3);
  ExpectFigures(s, {{"Line", {2.08, -1.56, 32.08, 38.44}, 0},
                    {"Line", {32.08, 38.44, 28, 42}, 0},
                    {"Line", {28, 42, -2, 2}, 3}});
}

TEST(CanvasPrimitives, FilledBoxUsesTheLineColourWhateverTheFill) {
  platform::RecordingSurface s;
  s.SetFillStyle(platform::vbFSTransparent);
  s.SetFillColor(platform::QBColor(12));
  PrimFilledBox(s, 97, 97, 103, 103, 6);
  PrimBox(s, 1, 2, 3, 4, 5);
  PrimCircle(s, 10, 20, 2.77, 3);
  ExpectFigures(s, {{"BoxFilled", {97, 97, 103, 103}, 6},
                    {"Box", {1, 2, 3, 4}, 5},
                    {"Circle", {10, 20, 2.77}, 3}});
}

// Pictures at one pixel a unit: corners given either way round cover the same pixels.
TEST(CanvasPrimitives, BoxCornersInEitherOrder) {
  for (const bool filled : {false, true}) {
    platform::PixelSurface a(60, 40), b(60, 40);
    for (auto* s : {&a, &b}) {
      s->SetBackColor(platform::QBColor(15));
      s->Cls();
    }
    auto draw = filled ? PrimFilledBox : PrimBox;
    draw(a, 10, 5, 40, 30, 0);
    draw(b, 40, 30, 10, 5, 0);
    EXPECT_EQ(a.Image(), b.Image());
    EXPECT_EQ(a.Point(10, 5), platform::QBColor(0));
    EXPECT_EQ(a.Point(40, 30), platform::QBColor(0));
    EXPECT_EQ(a.Point(25, 17), platform::QBColor(filled ? 0 : 15));
  }
}

// A solid fill left on the surface by an earlier figure does not fill the outline box.
TEST(CanvasPrimitives, BoxStaysAnOutlineUnderASolidFill) {
  platform::PixelSurface s(60, 40);
  s.SetBackColor(platform::QBColor(15));
  s.Cls();
  s.SetFillStyle(platform::vbFSSolid);
  s.SetFillColor(platform::QBColor(12));
  PrimBox(s, 10, 5, 40, 30, 0);
  EXPECT_EQ(s.Point(10, 5), platform::QBColor(0));
  EXPECT_EQ(s.Point(40, 30), platform::QBColor(0));
  EXPECT_EQ(s.Point(25, 17), platform::QBColor(15));
  EXPECT_EQ(s.FillStyle(), platform::vbFSSolid);
  // The filled circle still fills under the same settings.
  PrimCircle(s, 25, 17, 5, 0);
  EXPECT_EQ(s.Point(25, 17), platform::QBColor(12));
}

// Start 0, end pi/2: the quarter from the right of the centre to the top of it on the screen.
TEST(CanvasPrimitives, ArcQuarterFromRightToTop) {
  platform::PixelSurface s(100, 100);
  s.SetBackColor(platform::QBColor(15));
  s.Cls();
  PrimArc(s, 50, 50, 20, 0, M_PI / 2, 0);
  const int32_t black = platform::QBColor(0), white = platform::QBColor(15);
  EXPECT_EQ(s.Point(70, 50), black);  // right
  EXPECT_EQ(s.Point(50, 30), black);  // top
  EXPECT_EQ(s.Point(30, 50), white);  // left
  EXPECT_EQ(s.Point(50, 70), white);  // bottom
  EXPECT_EQ(s.Point(50, 50), white);  // no radii to the centre
  // Every pixel of the arc lies in the upper right quarter, about 20 from the centre.
  int drawn = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (s.Point(x, y) != black) continue;
      ++drawn;
      EXPECT_GE(x, 50);
      EXPECT_LE(y, 50);
      EXPECT_NEAR(std::hypot(x - 50, y - 50), 20, 1);
    }
  }
  EXPECT_GT(drawn, 20);  // a quarter of 2 pi 20 is 31 units long
}

}  // namespace
}  // namespace plan
