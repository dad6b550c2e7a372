// The raster the room around the eye is found on: painted walls, the flood from the eye, probes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "plan/interior/interior_room_raster.h"

using plan::interior::RoomRaster;

namespace {

// R1: four walls (0, 0)-(1920, 0)-(1920, 2880)-(0, 2880)-(0, 0).
void PaintR1(RoomRaster& r) {
  r.PaintLine(0, 0, 1920, 0);
  r.PaintLine(1920, 0, 1920, 2880);
  r.PaintLine(1920, 2880, 0, 2880);
  r.PaintLine(0, 2880, 0, 0);
}

TEST(RoomRaster, CoversThePlanCanvasInCellsOfTen) {
  RoomRaster r;
  EXPECT_EQ(r.Columns(), 2592);
  EXPECT_EQ(r.Rows(), 1824);
}

TEST(RoomRaster, AClosedRoomFloodsOnlyInside) {
  RoomRaster r;
  PaintR1(r);
  r.Flood(960, 1440);
  struct Probe {
    int x, y;
    bool flooded;
  };
  const Probe probes[] = {{80, 80, true},     {1840, 2800, true}, {960, 1440, true},
                          {-80, 1440, false}, {2000, 1440, false}, {960, -80, false},
                          {960, 2960, false}, {0, 1440, false},     {1925, 100, false},
                          {9, 1440, false},   {10, 1440, true}};
  for (const Probe& p : probes) EXPECT_EQ(r.Flooded(p.x, p.y), p.flooded) << p.x << "," << p.y;
  // Cleared, then flooded from outside: the outside is the room, the inside is not.
  r.Clear();
  PaintR1(r);
  r.Flood(-5000, -3000);
  EXPECT_TRUE(r.Flooded(2000, 1440));
  EXPECT_TRUE(r.Flooded(16150, 13340));
  EXPECT_FALSE(r.Flooded(960, 1440));
}

TEST(RoomRaster, ADiagonalWallDoesNotLeak) {
  RoomRaster r;
  r.PaintLine(0, 0, 1920, 0);
  r.PaintLine(1920, 0, 0, 1920);
  r.PaintLine(0, 1920, 0, 0);
  r.Flood(400, 400);
  EXPECT_TRUE(r.Flooded(400, 400));
  EXPECT_FALSE(r.Flooded(1500, 1500));
  EXPECT_FALSE(r.Flooded(-100, 400));
}

TEST(RoomRaster, WallsMeetingInNeighbouringCellsClose) {
  struct Case {
    int secondStart;
    bool leaks;
  };
  for (const Case c : {Case{970, false}, {980, true}}) {
    RoomRaster r;
    r.PaintLine(0, 0, 0, 1920);
    r.PaintLine(0, 1920, 1920, 1920);
    r.PaintLine(1920, 1920, 1920, 0);
    r.PaintLine(0, 0, 960, 0);
    r.PaintLine(c.secondStart, 0, 1920, 0);
    r.Flood(960, 960);
    EXPECT_EQ(r.Flooded(960, -500), c.leaks) << c.secondStart;
  }
}

// A line whose step across falls between two cells (one cell across in two or four down, or a
// door a few tenths off its wall's line) paints the same cells whichever end it was drawn from:
// flooded from outside, the same points are flooded and the same painted, one cell of the
// line's middle painted on one side of the step.
TEST(RoomRaster, ALinePaintsTheSameCellsEitherWay) {
  const std::array<std::array<int, 4>, 4> lines = {{{0, 0, 10, 20}, {0, 0, 10, 40}, {3407, 6680, 3410, 6200},
                                                    {0, 0, 50, 30}}};
  for (const auto& l : lines) {
    RoomRaster one, other;
    one.PaintLine(l[0], l[1], l[2], l[3]);
    other.PaintLine(l[2], l[3], l[0], l[1]);
    one.Flood(-5000, -3000);
    other.Flood(-5000, -3000);
    int painted = 0;
    for (int x = std::min(l[0], l[2]) - 20; x <= std::max(l[0], l[2]) + 20; x += 5)
      for (int y = std::min(l[1], l[3]) - 20; y <= std::max(l[1], l[3]) + 20; y += 5) {
        EXPECT_EQ(one.Flooded(x, y), other.Flooded(x, y)) << l[0] << "," << l[1] << " at " << x << "," << y;
        if (!one.Flooded(x, y)) ++painted;
      }
    EXPECT_GT(painted, 0);
  }
}

TEST(RoomRaster, AnEyeOnAWallOrOffTheRasterFloodsNothing) {
  RoomRaster r;
  PaintR1(r);
  for (const auto& eye : {std::pair{0, 1440}, {1925, 1440}, {-9761, 100}, {16160, 100},
                          {100, -4891}, {100, 13350}}) {
    r.Flood(eye.first, eye.second);
    EXPECT_FALSE(r.Flooded(960, 1440));
    EXPECT_FALSE(r.Flooded(3000, 3000));
  }
  // Near the canvas's corner the raster still reaches.
  r.PaintLine(-9700, -4800, -8000, -4800);
  r.PaintLine(-8000, -4800, -8000, -3000);
  r.PaintLine(-8000, -3000, -9700, -3000);
  r.PaintLine(-9700, -3000, -9700, -4800);
  r.Flood(-9000, -4000);
  EXPECT_TRUE(r.Flooded(-9000, -4000));
  EXPECT_FALSE(r.Flooded(960, 1440));
  EXPECT_FALSE(r.Flooded(-9750, -4000));
}

TEST(RoomRaster, AColumnIsOneCell) {
  RoomRaster r;
  r.PaintDot(500, 500);
  r.Flood(0, 0);
  EXPECT_FALSE(r.Flooded(505, 509));
  EXPECT_TRUE(r.Flooded(510, 500));
  EXPECT_TRUE(r.Flooded(499, 500));
}

}  // namespace
