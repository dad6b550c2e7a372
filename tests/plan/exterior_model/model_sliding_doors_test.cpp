// Sliding doors: their leaves, the transom at exactly 2182 mm, and the accessories chosen by
// pattern number: shutter box, storm-shutter case on either side, lattice bars.
#include "tests/plan/exterior_model/fitting_fixture.h"

using fitting_test::kT;
using model_test::Seg;

namespace {

class SlidingDoorTest : public fitting_test::FittingTest {};

TEST_F(SlidingDoorTest, TwoLeavesMeetAtTheMiddle) {
  AlongX(common::kSlidingDoor, 1000, 1, 4000, 1000);
  const std::vector<Seg> rectangle = {{0, 0, 4000, 1000, 0, 4000, 10},
                                      {1000, 0, 4000, 1000, 0, 5000, 10},
                                      {0, 0, 5000, 1000, 0, 5000, 10},
                                      {0, 0, 4000, 0, 0, 5000, 10}};
  std::vector<Seg> expected = rectangle;  // the opening's rectangle twice
  expected.insert(expected.end(), rectangle.begin(), rectangle.end());
  const std::vector<Seg> leaves = {
      {20, 0, 4020, 20, 0, 4965, 10},    {980, 0, 4020, 980, 0, 4965, 10},
      {500, 0, 5000, 500, 0, 4000, 10},  {520, 0, 4965, 520, 0, 4020, 10},
      {520, 0, 4020, 980, 0, 4020, 10},  {20, 0, 4020, 500, 0, 4020, 10},
      {20, 0, 4965, 500, 0, 4965, 10},   {520, 0, 4965, 980, 0, 4965, 10},
  };
  expected.insert(expected.end(), leaves.begin(), leaves.end());
  EXPECT_EQ(Segments(), expected);
  // The frame's outer edge is left for the accessories.
  EXPECT_EQ(W().WorkTopZ, 3980);
  EXPECT_EQ(W().WorkBottomZ, 5020);
}

TEST_F(SlidingDoorTest, ThreeAndFourLeaves) {
  struct Case {
    int16_t f6;
    int length;
    bool alongX;
    std::set<int> full, pane;
  };
  const Case cases[] = {
      {1001, 1000, true, {0, 500, 1000}, {20, 520, 980}},  // any other digit: two
      {3001, 900, true, {0, 300, 600, 900}, {20, 320, 620, 880}},
      {4001, 1000, false, {0, 230, 500, 770, 1000}, {20, 250, 480, 520, 750, 980}},
  };
  for (const Case& c : cases) {
    Reset();
    if (c.alongX)
      AlongX(common::kSlidingDoor, c.length, c.f6, 4000, 1000);
    else
      Model(common::kSlidingDoor, 0, -kT, 0, c.length + kT, c.f6, 1000, HeadFor(4000));
    EXPECT_EQ(VerticalsBetween(4000, 5000, c.alongX), c.full) << c.f6;
    EXPECT_EQ(VerticalsBetween(4020, 4965, c.alongX), c.pane) << c.f6;
  }
  // The three-leaf pane edge at 620 runs up from the bottom; the four-leaf third leaf's upper
  // line runs from 520 to 750.
  const std::vector<Seg> all = Segments();
  EXPECT_NE(std::find(all.begin(), all.end(), Seg{0, 520, 4020, 0, 750, 4020, 10}), all.end());
  Reset();
  AlongX(common::kSlidingDoor, 900, 3001, 4000, 1000);
  const std::vector<Seg> three = Segments();
  EXPECT_NE(std::find(three.begin(), three.end(), Seg{620, 0, 4965, 620, 0, 4020, 10}),
            three.end());
}

TEST_F(SlidingDoorTest, ATransomOnlyAtExactly2182) {
  for (int height : {2181, 2182, 2183}) {
    Reset();
    AlongX(common::kSlidingDoor, 1000, 1, 2000, height);
    const bool transom = height == 2182;
    // The transom's leaves in the top 180, the door's from 200 below the top.
    EXPECT_EQ(LevelsAt(2180).size(), transom ? 1u : 0u) << height;
    EXPECT_EQ(VerticalsBetween(2200, 2000 + height).count(500), transom ? 1u : 0u) << height;
    EXPECT_EQ(VerticalsBetween(2000, 2180).count(500), transom ? 1u : 0u) << height;
    EXPECT_EQ(VerticalsBetween(2000, 2000 + height).count(500), transom ? 0u : 1u) << height;
    EXPECT_EQ(Segments().size(), transom ? 28u : 16u) << height;
  }
}

TEST_F(SlidingDoorTest, TheStormShutterCaseKeepsItsSideWhicheverWayTheWallRuns) {
  struct Case {
    int16_t pattern;
    bool leftToRight;
    int16_t from, to;
  };
  const Case cases[] = {
      {5, true, -460 + kT, kT},
      {5, false, -460 + kT, kT},
      {7, true, 1000 - kT, 1460 - kT},
      {7, false, 1000 - kT, 1460 - kT},
  };
  for (const Case& c : cases) {
    Reset();
    if (c.leftToRight)
      Model(common::kSlidingDoor, 0, 0, 1000, 0, c.pattern, 1000, HeadFor(4000));
    else
      Model(common::kSlidingDoor, 1000, 0, 0, 0, c.pattern, 1000, HeadFor(4000));
    // The case's top line is the only line at the frame's outer top.
    const std::vector<Seg> top = LevelsAt(3980);
    ASSERT_EQ(top.size(), 1u) << c.pattern << c.leftToRight;
    EXPECT_EQ(top[0][0], c.from) << c.pattern << c.leftToRight;
    EXPECT_EQ(top[0][3], c.to) << c.pattern << c.leftToRight;
  }
}

TEST_F(SlidingDoorTest, LatticeBarsEvery40Tenths) {
  AlongX(common::kSlidingDoor, 1000, 4, 4000, 1000);
  std::set<int> expected;
  for (int x = 20; x <= 980; x += 40) expected.insert(x);
  EXPECT_EQ(VerticalsBetween(3960, 5040), expected);
  EXPECT_EQ(expected.size(), 25u);
}

TEST_F(SlidingDoorTest, AccessoriesGoByPatternAlone) {
  struct Case {
    int16_t pattern;
    bool box, storm, lattice;
    size_t count;
  };
  const Case cases[] = {
      {28, true, false, false, 16 + 7},
      {26, false, true, false, 16 + 7 + 23},
      {16, false, false, true, 16 + 25},
      {1, false, false, false, 16},
  };
  for (const Case& c : cases) {
    Reset();
    AlongX(common::kSlidingDoor, 1000, c.pattern, 4000, 1000);
    EXPECT_EQ(LevelsAt(4000 - 160).size() == 1, c.box) << c.pattern;
    EXPECT_EQ(LevelsAt(3980).size() == 1, c.storm) << c.pattern;
    EXPECT_EQ(VerticalsBetween(3960, 5040).size() == 25, c.lattice) << c.pattern;
    EXPECT_EQ(Segments().size(), c.count) << c.pattern;
  }
  // The box: two lines over the opening and a frame step beyond, one 40 above the opening.
  Reset();
  AlongX(common::kSlidingDoor, 1000, 10, 4000, 1000);
  EXPECT_EQ(LevelsAt(3840), (std::vector<Seg>{{-20, 0, 3840, 1020, 0, 3840, 10}}));
  EXPECT_EQ(LevelsAt(3880), (std::vector<Seg>{{-20, 0, 3880, 1020, 0, 3880, 10}}));
  EXPECT_EQ(LevelsAt(3960), (std::vector<Seg>{{0, 0, 3960, 1000, 0, 3960, 10}}));
}

}  // namespace
