// The raster path: a small floor of walls, columns and every opening kind drawn through
// DrawElement on the real picture, checked at pixels worked out from the canvas scale.
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <set>
#include <vector>

#include "plan/display/element_drawers.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "tests/support/scripted_ui_fixture.h"

namespace plan {
namespace {

// x1 y1 x2 y2 in canvas units, kind, fields 6 and 7.
struct Item {
  int x1, y1, x2, y2, kind, f6 = 0, f7 = 0;
};

// A house 4 x 3 modules with a bay window on the right, and outside it the rarer kinds.
const std::vector<Item> kFloor = {
    {0, 0, 96, 0, 1},          {96, 0, 192, 0, 2, 2005},   {192, 0, 288, 0, 1},
    {288, 0, 384, 0, 6},       {0, 288, 96, 288, 1},       {96, 288, 192, 288, 4, 0},
    {192, 288, 288, 288, 1},   {288, 288, 384, 288, 4, 20000},
    {0, 0, 0, 96, 1},          {0, 96, 0, 192, 5, 0},      {0, 192, 0, 288, 1},
    {384, 0, 384, 96, 1},      {384, 96, 432, 96, 301},    {432, 96, 432, 192, 302, 2000},
    {384, 192, 432, 192, 301}, {384, 192, 384, 288, 1},    {192, 0, 192, 144, 1},
    {192, 144, 192, 240, 11, 1000},                        {0, 144, 96, 144, 18},
    {96, 144, 192, 144, 8},
    {0, 0, 0, 0, 3},           {384, 0, 0, 0, 3},          {0, 288, 0, 0, 3},
    {384, 288, 0, 0, 3},       {192, 0, 0, 0, 3},          {192, 144, 707, 707, 3},
    {432, 96, 0, 0, 303},      {432, 192, 0, 0, 303},
    {480, 0, 576, 96, 1},      {480, 192, 576, 192, 7},    {672, 48, 0, 0, 16, 455, 455},
    {672, 144, 0, 0, 15, 210}, {672, 240, 0, 0, 17, 210},  {768, 48, 0, 0, 12, 300, 300},
    {768, 144, 0, 0, 13, 300, 300},                        {768, 240, 0, 0, 14, 300, 300},
    {480, 288, 0, 0, 9},       {528, 288, 0, 0, 10},
};

class PlanPicture : public ralvik_test::ScriptedUiTest {
 protected:
  PlanPicture() {
    SetStartupValues(P, "/tmp/");
    int row = 1;
    for (const auto& e : kFloor) {
      const std::array<int, 7> f = {e.x1 * 10, e.y1 * 10, e.x2 * 10, e.y2 * 10, e.kind, e.f6,
                                    e.f7};
      for (int k = 1; k <= 7; ++k) P.PlanElements(k, 1, row) = static_cast<int16_t>(f[k - 1]);
      ++row;
    }
    P.PlanElementCount(1, 1) = static_cast<int16_t>(row);
  }

  void DrawFloor(platform::PixelSurface& s) {
    s.SetBackColor(platform::QBColor(15));
    s.Cls();
    for (P.ClickStep = 1; P.ClickStep < P.PlanElementCount(1, 1); ++P.ClickStep)
      DrawElement(P, s);
  }

  static void Save(const platform::PixelSurface& s, const char* name) {
    s.Image().save(QDir::temp().filePath(name));
  }

  PlanProgram P{ui};
};

TEST_F(PlanPicture, WholeView) {
  platform::PixelSurface s(1000, 700);
  s.Scale(-976, -489, 1616, 1335);  // 2.592 units a pixel across, 2.606 down
  DrawFloor(s);
  Save(s, "ralvik_plan_floor_whole.png");
  const int32_t black = platform::QBColor(0), white = platform::QBColor(15);
  // Top wall: box (-3, -3)-(99, 3) covers pixel rows 187 and 189, row 188 between them.
  EXPECT_EQ(s.Point(50, -3), black);
  EXPECT_EQ(s.Point(50, 0), white);
  EXPECT_EQ(s.Point(50, 3), black);
  // Bottom wall (-3, 285)-(99, 291): rows 297 and 299 with 298 inside.
  EXPECT_EQ(s.Point(50, 285), black);
  EXPECT_EQ(s.Point(50, 288), white);
  EXPECT_EQ(s.Point(50, 291), black);
  // Left wall (-3, 189)-(3, 291): pixel columns 375 and 378, 377 inside.
  EXPECT_EQ(s.Point(-3, 240), black);
  EXPECT_EQ(s.Point(0, 240), white);
  EXPECT_EQ(s.Point(3, 240), black);
  // The corner column is a solid dark-yellow square over the walls' corners.
  EXPECT_EQ(s.Point(0, 0), platform::QBColor(6));
  // Far from the house nothing is drawn.
  EXPECT_EQ(s.Point(1500, 1200), white);
  EXPECT_EQ(s.Point(-900, -400), white);
  // Only the colours of the drawers appear.
  std::set<int32_t> colours;
  const QImage& img = s.Image();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      colours.insert(platform::PixelToColor(img.pixel(x, y)));
  const std::set<int32_t> expected = {black, white, platform::QBColor(3), platform::QBColor(5),
                                      platform::QBColor(6), platform::QBColor(7)};
  EXPECT_EQ(colours, expected);
}

// Five pixels a unit: the top wall's box edges at rows 335 and 365, nothing between them.
TEST_F(PlanPicture, WallBoxEdgesSetInsideClear) {
  platform::PixelSurface s(1000, 700);
  s.Scale(0, -70, 200, 70);
  DrawFloor(s);
  const int32_t black = platform::PixelToColor(0xFF000000u);
  const QImage& img = s.Image();
  auto at = [&](int x, int y) { return platform::PixelToColor(img.pixel(x, y)); };
  for (int x = 20; x <= 470; ++x) {  // between the corner column and the sliding door
    ASSERT_EQ(at(x, 335), black) << x;
    ASSERT_EQ(at(x, 365), black) << x;
    for (int y = 336; y <= 364; ++y) ASSERT_EQ(at(x, y), platform::QBColor(15)) << x << "," << y;
  }
  // The box's right end at x = 99 units, pixel column 495.
  for (int y = 335; y <= 365; ++y) EXPECT_EQ(at(495, y), black) << y;
  Save(s, "ralvik_plan_floor_wall.png");
}

TEST_F(PlanPicture, EnlargedForLooking) {
  platform::PixelSurface s(1000, 700);
  s.Scale(-60, -80, 940, 620);  // one unit a pixel
  DrawFloor(s);
  Save(s, "ralvik_plan_floor_enlarged.png");
  // The swing door's leaf stands at x = 101 from y = 197 to 285 (hinge side inside the room).
  EXPECT_EQ(s.Point(101, 240), platform::QBColor(0));
  // The marker circle of the top sliding door, radius 4 below its midpoint (144, 16).
  EXPECT_EQ(s.Point(148, 16), platform::QBColor(0));
  EXPECT_EQ(s.Point(144, 16), platform::QBColor(15));
}

}  // namespace
}  // namespace plan
