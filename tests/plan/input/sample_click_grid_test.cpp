// The sample project as a new user edits it by clicks in "図面入力": the canvas snaps a click to a
// grid counted from its own top-left corner (-976, -489), and every wall, column and opening of
// the sample stands on that grid, so a click at the pitch box's pitch lands on them. The sample's
// north-west corner stands at (32, 39) canvas units: 32 x 1820 / 96 = 606.67 and 39 x 1820 / 96
// = 739.38 mm from the scale's origin.

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "tests/plan/input/input_fixture.h"

using namespace plan;

namespace {

struct Point {
  float x, y;
};

class SampleClickGrid : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
    M().Fmenu21_Click();
    ASSERT_EQ(P.DrawingMode, kModePlanInput);
  }

  // Where the cursor goes for the pointer at (x, y) at the pitch of the pitch box's entry.
  Point CursorFor(float x, float y, int pitch) {
    M().Combo1->setCurrentIndex(pitch);
    M().Combo1_Click();
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    return {P.CursorX, P.CursorY};
  }

  // Whether a click at that pitch lands on the point: the pointer on it, and the pointer just
  // short of it up and to the left (a snap goes to the grid line at or beyond the pointer), both
  // give the point.
  bool Reachable(const Point& p, int pitch, int step) {
    const Point on = CursorFor(p.x, p.y, pitch);
    const float shortBy = static_cast<float>(step) / 2 - 0.6f;
    const Point near = CursorFor(p.x - shortBy, p.y - shortBy, pitch);
    return on.x == p.x && on.y == p.y && near.x == p.x && near.y == p.y;
  }

  // The ends of the elements of floors 1 and 2 whose kind is among `kinds`, in canvas units.
  std::vector<Point> Ends(std::vector<int> kinds) {
    std::vector<Point> out;
    for (int f = 1; f <= 2; ++f) {
      for (int i = 1; i < P.PlanElementCount(1, f); ++i) {
        const int kind = P.PlanElements(5, f, i) % 100;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        out.push_back({P.PlanElements(1, f, i) / 10.0f, P.PlanElements(2, f, i) / 10.0f});
        if (kind != common::kColumn)
          out.push_back({P.PlanElements(3, f, i) / 10.0f, P.PlanElements(4, f, i) / 10.0f});
      }
    }
    return out;
  }
};

// The pitch box's entries and their steps: "1/1" 48, "1/2" 24 (the default), "1/4" 12, "1/6"
// 8, "1/12" 4, "1/24" 2; the grid of each holds the grids of those before it.
constexpr int kSteps[] = {48, 24, 12, 8, 4, 2};
constexpr int kDefaultPitch = 1;

TEST_F(SampleClickGrid, WallsAndColumnsAreOnTheGridOfEveryPitch) {
  EXPECT_EQ(P.PitchIndex, kDefaultPitch);
  const std::vector<Point> ends = Ends({common::kWall, common::kColumn});
  ASSERT_GT(ends.size(), 40u);
  for (int pitch = 0; pitch < 6; ++pitch) {
    for (const Point& p : ends) {
      EXPECT_TRUE(Reachable(p, pitch, kSteps[pitch])) << "(" << p.x << ", " << p.y << ") at pitch " << pitch;
    }
  }
}

// Every opening's ends lie on the grid of the default pitch but the single sliding door
// between the kitchen and the corridor, 6 units inside the columns at its ends (150 to 186 of
// the description): its two ends are reached at "1/24", and at no coarser pitch.
TEST_F(SampleClickGrid, OpeningsAreOnTheGridOfTheDefaultPitch) {
  const std::vector<Point> ends = Ends({2, 4, 5, 6});
  ASSERT_EQ(ends.size(), 2u * (8 + 6));
  int offDefault = 0;
  for (const Point& p : ends) {
    EXPECT_TRUE(Reachable(p, 5, 2)) << "(" << p.x << ", " << p.y << ")";
    if (Reachable(p, kDefaultPitch, 24)) continue;
    ++offDefault;
    for (int pitch = 2; pitch < 5; ++pitch) EXPECT_FALSE(Reachable(p, pitch, kSteps[pitch]));
  }
  EXPECT_EQ(offDefault, 2);
}

// The pointer near the house's north-west corner at the default pitch: the cursor goes to the
// corner the walls are stored at, the read-out shows it in mm, and a click takes it as the
// first point of a wall.
TEST_F(SampleClickGrid, AClickNearTheCornerLandsOnIt) {
  // The north wall's west end as stored, (320, 390) tenths.
  int north = 0;
  for (int i = 1; i < P.PlanElementCount(1, 1) && north == 0; ++i)
    if (P.PlanElements(5, 1, i) % 100 == common::kWall && P.PlanElements(2, 1, i) == 390 &&
        P.PlanElements(4, 1, i) == 390 && std::min(P.PlanElements(1, 1, i), P.PlanElements(3, 1, i)) == 320)
      north = i;
  ASSERT_GT(north, 0) << "the north wall from the corner (32, 39)";

  FormHeim& h = P.FormHeim();
  h.Combo2->setCurrentIndex(0);
  h.Combo2_Click();
  P.FormSakuz().Picture3_MouseMove(0, 0, 21.3f, 27.8f);
  EXPECT_EQ(P.CursorX, 32.0f);
  EXPECT_EQ(P.CursorY, 39.0f);
  EXPECT_EQ(M().Label2[2]->text(), QStringLiteral("607"));
  EXPECT_EQ(M().Label2[3]->text(), QStringLiteral("739"));
  P.FormSakuz().Picture3_MouseDown(1, 0, 21.3f, 27.8f);
  ASSERT_EQ(P.ClickStep, 1);
  EXPECT_EQ(P.ClickX(1), 32.0f);
  EXPECT_EQ(P.ClickY(1), 39.0f);
  // One module east along the wall: the read-out measures 1820 mm from the corner.
  P.FormSakuz().Picture3_MouseMove(0, 0, 117.5f, 30.0f);
  EXPECT_EQ(P.CursorX, 128.0f);
  EXPECT_EQ(P.CursorY, 39.0f);
  EXPECT_EQ(M().Label2[2]->text(), QStringLiteral("1820"));
  EXPECT_EQ(M().Label2[3]->text(), QStringLiteral("0"));
}

}  // namespace
