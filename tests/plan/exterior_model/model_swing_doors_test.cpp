// Swing doors (single panels with a transom from 2181 mm, double doors with pane grids) and
// single sliding doors in one half of their opening.
#include "tests/plan/exterior_model/fitting_fixture.h"

using model_test::Seg;

namespace {

class SwingDoorTest : public fitting_test::FittingTest {};

TEST_F(SwingDoorTest, ASingleSlidingDoorTakesTheHalfItsDigitNames) {
  struct Case {
    int16_t f6;
    int16_t from, to;
  };
  for (const Case& c : {Case{0, 400, 800}, Case{10000, 0, 400}}) {
    Reset();
    AlongX(common::kSingleSlidingDoor, 800, c.f6, 4000, 1000);
    const std::vector<Seg> all = Segments();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0], (Seg{c.from, 0, 4000, c.to, 0, 4000, 10})) << c.f6;
    EXPECT_EQ(all[4], (Seg{int16_t(c.from + 20), 0, 4020, int16_t(c.to - 20), 0, 4020, 10}));
  }
}

TEST_F(SwingDoorTest, TenThousandIsASingleDoorTwentyThousandADoubleDoor) {
  AlongX(common::kSwingDoor, 1000, 10000, 4000, 1000);
  EXPECT_EQ(Segments().size(), 8u);
  Reset();
  AlongX(common::kSwingDoor, 1000, 20000, 4000, 1000);
  // Outer frame, two leaf frames meeting at the middle, two pane columns of 8 a leaf.
  EXPECT_EQ(Segments().size(), 4u * (3 + 4 * 8));
  EXPECT_EQ(LevelsAt(4020), (std::vector<Seg>{{20, 0, 4020, 490, 0, 4020, 10},
                                              {520, 0, 4020, 980, 0, 4020, 10}}));
}

TEST_F(SwingDoorTest, ADoorPanelTakesATransomFrom2181) {
  struct Case {
    int height;
    std::vector<int> levels;
    double topAfter;
  };
  const Case cases[] = {
      {2181, {2000, 4181, 2020, 2160, 2220, 4161}, 2200},
      {2180, {2000, 4180, 2020, 4160}, 2000},
  };
  for (const Case& c : cases) {
    Reset();
    AlongX(common::kSwingDoor, 1000, 0, 2000, c.height);
    std::vector<int> levels;
    for (const Seg& s : Segments())
      if (s[2] == s[5]) levels.push_back(s[2]);
    EXPECT_EQ(levels, c.levels) << c.height;
    EXPECT_NEAR(W().WorkTopZ, c.topAfter, 1e-9) << c.height;
  }
}

TEST_F(SwingDoorTest, DoubleDoorPaneGrids) {
  struct Case {
    int length, height;
    size_t segments;
    int firstPaneBottom;  // the first pane starts 50 below the opening's top
  };
  const Case cases[] = {
      {520, 581, 4 * (3 + 2 * 8), 4050 + 40},  // inside the leaf frames 541: 8 panes of 40
      {520, 580, 4 * (3 + 2 * 6), 4050 + 60},  // 540: 6 panes of 60
      {522, 581, 4 * (3 + 4 * 8), 4050 + 40},  // L / 4 = 130.5 leaves room for two columns
  };
  for (const Case& c : cases) {
    Reset();
    AlongX(common::kSwingDoor, c.length, 20000, 4000, c.height);
    EXPECT_EQ(Segments().size(), c.segments) << c.length << " " << c.height;
    EXPECT_FALSE(LevelsAt(c.firstPaneBottom).empty()) << c.length << " " << c.height;
    // Every pane column went back to the leaf frame's top, and the door restores the opening.
    EXPECT_EQ(W().WorkTopZ, 4000);
    EXPECT_EQ(W().OpeningAX, 0);
    EXPECT_EQ(W().OpeningBX, c.length);
  }
}

TEST_F(SwingDoorTest, TheLeafFramesRoundTheHalfToEvenWhileThePanesKeepTheMiddle) {
  AlongX(common::kSwingDoor, 501, 20000, 4000, 1000);  // half 250.5
  EXPECT_EQ(LevelsAt(4020), (std::vector<Seg>{{20, 0, 4020, 240, 0, 4020, 10},
                                              {270, 0, 4020, 481, 0, 4020, 10}}));
  // The first leaf's pane column ends 1.5 frame steps before the middle: 220.5.
  const std::vector<Seg> panes = LevelsAt(4050);
  ASSERT_FALSE(panes.empty());
  EXPECT_EQ(panes[0], (Seg{40, 0, 4050, 220, 0, 4050, 10}));
}

}  // namespace
