// The plan underlay draws every wall from half a wall thickness before one end to as far past
// the other, whichever of its ends was stored first: a wall clicked right to left or bottom to
// top reaches the corners as one clicked the other way, and the outline of a house closes at
// every corner.
//
// Module 1820, wall 105 mm: h = Int(96 / 1820 x 105) / 2 + 0.1 = 2.6 canvas units.

#include <string>
#include <vector>

#include "frame/shell/underlay.h"
#include "platform/pixel_surface.h"
#include "underlay_fixture.h"

namespace {

class UnderlayWallEnds : public frame_test::UnderlayTest {
 protected:
  struct Wall {
    int x1, y1, x2, y2;
  };
  // The walls on floor 1 (tenths), wall k stored from its second end when bit k of `backwards`
  // is set.
  void Store(const std::vector<Wall>& walls, unsigned backwards, int kind = 1) {
    P.PlanElementCount(1, 1) = 1;
    for (size_t k = 0; k < walls.size(); ++k) {
      const Wall& w = walls[k];
      if ((backwards >> k) & 1u)
        AddElement(1, w.x2, w.y2, w.x1, w.y1, kind);
      else
        AddElement(1, w.x1, w.y1, w.x2, w.y2, kind);
    }
  }
};

// A box of 2 x 1.5 modules (0..192 x 0..144 canvas units) whose four walls are stored each of
// the sixteen ways, as a clockwise click stores the south and west walls backwards: each wall
// is the box from h before its lower end to h past its higher one, x -2.6..194.6 along the north
// and south walls and y -2.6..146.6 along the west and east walls. Stored backwards the south
// wall was (189.4, 141.4)-(2.6, 146.6), 2h short at both ends.
TEST_F(UnderlayWallEnds, ABoxWhoseWallsAreStoredEveryWayReachesItsCorners) {
  const std::vector<Wall> box = {{0, 0, 1920, 0}, {1920, 0, 1920, 1440}, {0, 1440, 1920, 1440},
                                 {0, 0, 0, 1440}};
  const std::vector<std::string> drawn = {
      "Box -2.6 -2.6 194.6 2.6 c0", "Box 189.4 -2.6 194.6 146.6 c0",
      "Box -2.6 141.4 194.6 146.6 c0", "Box -2.6 -2.6 2.6 146.6 c0"};
  for (unsigned backwards = 0; backwards < 16; ++backwards) {
    SCOPED_TRACE("walls stored backwards: " + std::to_string(backwards));
    Store(box, backwards);
    canvas.ClearCalls();
    frame::UnderlayRedraw(P, canvas);
    EXPECT_EQ(Drawn(), drawn);
  }
  // A waist wall is drawn by the same rule, in black.
  Store({{1920, 480, 1920, 960}}, 1, 18);
  canvas.ClearCalls();
  frame::UnderlayRedraw(P, canvas);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Box 189.4 45.4 194.6 98.6 c0"}));
}

// On a real picture the box stored clockwise closes at every corner: the outer corners' pixels
// are drawn, and so are the outer faces beside each corner, where the walls stored backwards
// used to stop 2h short of it.
TEST_F(UnderlayWallEnds, TheOutlineOfABoxStoredClockwiseIsClosedAtEveryCorner) {
  platform::PixelSurface picture(880, 640);
  picture.SetBackColor(platform::vbWhite);
  picture.Scale(-10, -10, 210, 150);  // 4 pixels a unit
  Store({{0, 0, 1920, 0}, {1920, 0, 1920, 1400}, {0, 1400, 1920, 1400}, {0, 0, 0, 1400}}, 0b1100);
  frame::UnderlayRedraw(P, picture);
  struct Point {
    float x, y;
  };
  for (const Point p : {Point{-2.6f, -2.6f}, Point{194.6f, -2.6f}, Point{194.6f, 142.6f},
                        Point{-2.6f, 142.6f}, Point{-2.6f, 4.0f}, Point{-2.6f, 136.0f},
                        Point{4.0f, 142.6f}, Point{188.0f, 142.6f}}) {
    EXPECT_EQ(picture.Point(p.x, p.y), platform::vbBlack) << p.x << ", " << p.y;
  }
  EXPECT_EQ(picture.Point(96, 70), platform::vbWhite);
}

}  // namespace
