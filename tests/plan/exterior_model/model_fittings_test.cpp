// The openings of the fittings: their heights, the framed panes of fixed windows and folding
// doors, shutters, side lights, the foundation line under a fitting, and fittings that yield
// nothing.
#include <QFile>

#include "tests/plan/exterior_model/fitting_fixture.h"

using fitting_test::kT;
using model_test::Seg;

namespace {

// Models single fittings into the work table and compares the line segments and foundation rows
// they leave with exact expected lists. The tests pass a kind, a parameter, a height and a head to
// the fixture, then read the results back. Z grows downward, so an opening's top has the smaller
// value. Results pile up across calls, so loops that expect exact lists call Reset before each
// case.
class ModelFittingTest : public fitting_test::FittingTest {};

// Worked through: 1800 + 120 gives a head of 1920 mm, or about 1012.75 units at 960 units per 1820
// mm, so the top lies near 4873.25. The height of 1100 mm adds about 580.22, putting the bottom
// near 5453.47. The negative height counts by its magnitude, and parameter 3025 yields pattern 25.
TEST_F(ModelFittingTest, HeightsComeFromTheHeadPlus120BelowTheFloorLevel) {
  P.ModuleMm = 1820;
  W().FloorLevelZ = 5886;
  W().Parameter = 3025;
  W().FittingHeight = -1100;
  W().HeadHeight = 1800;
  plan::SetOpeningHeights(P);
  EXPECT_EQ(W().FittingPattern, 25);
  EXPECT_EQ(W().FittingHeightMm, 1100);
  EXPECT_EQ(W().OpeningHeadMm, 1920.0);
  EXPECT_DOUBLE_EQ(W().OpeningTopZ, 5886 - 1920.0 / 1820 * 960);
  EXPECT_DOUBLE_EQ(W().OpeningBottomZ, W().OpeningTopZ + 1100.0 / 1820 * 960);
  EXPECT_EQ(W().WorkTopZ, W().OpeningTopZ);
  EXPECT_EQ(W().WorkBottomZ, W().OpeningBottomZ);
  EXPECT_EQ(W().SegmentKind, plan::kSegFitting);
}

TEST_F(ModelFittingTest, FixedWindowsAndFoldingDoorsAreAFramedPaneOverAFoundationRow) {
  for (int16_t kind : {6, 11}) {  // fixed window, folding door
    Reset();
    AlongX(kind, 1000, 1, 4000, 1000);
    const std::vector<Seg> expected = {
        {0, 0, 4000, 1000, 0, 4000, 10},   {1000, 0, 4000, 1000, 0, 5000, 10},
        {0, 0, 5000, 1000, 0, 5000, 10},   {0, 0, 4000, 0, 0, 5000, 10},
        {20, 0, 4020, 980, 0, 4020, 10},   {980, 0, 4020, 980, 0, 4980, 10},
        {20, 0, 4980, 980, 0, 4980, 10},   {20, 0, 4020, 20, 0, 4980, 10},
    };
    EXPECT_EQ(Segments(), expected) << kind;
    // The row runs under the whole element, not only the opening.
    EXPECT_EQ(FoundationRows(), (std::vector<std::array<int16_t, 4>>{{-kT, 0, 1000 + kT, 0}}));
    EXPECT_EQ(W().FoundationOutline(5, 1), fitting_test::kFloorLevel);
    // The count is the next free face index, so 1 is its empty state.
    EXPECT_EQ(W().ExteriorFaceCount, 1);  // no faces
    // The drawing steps leave the working values moved.
    EXPECT_EQ(W().OpeningAX, 20);
    EXPECT_EQ(W().OpeningBX, 980);
    EXPECT_EQ(W().WorkTopZ, 4020);
    EXPECT_EQ(W().WorkBottomZ, 4980);
  }
}

// The bottom inner line is inset by 1, not 20, hence 199. Slats step down from the inner top at 20
// to 80 and 140; the next would be at 200, past that line.
TEST_F(ModelFittingTest, AShutterHasNoBottomFrameAndSlats60Apart) {
  AlongX(7, 1000, 1, 0, 200);
  const std::vector<Seg> all = Segments();
  // Must stop the test on failure, because the comparison below skips the four outer lines with
  // begin() + 4.
  ASSERT_EQ(all.size(), 10u);
  const std::vector<Seg> inner = {{20, 0, 20, 980, 0, 20, 10},   {980, 0, 20, 980, 0, 199, 10},
                                  {20, 0, 199, 980, 0, 199, 10}, {20, 0, 20, 20, 0, 199, 10},
                                  {20, 0, 80, 980, 0, 80, 10},   {20, 0, 140, 980, 0, 140, 10}};
  EXPECT_EQ(std::vector<Seg>(all.begin() + 4, all.end()), inner);
}

TEST_F(ModelFittingTest, ASideLightYieldsNothingNotEvenAFoundationRow) {
  // Parameters 44 and 1144 both select the side light, so the leading digits make no difference.
  AlongX(common::kFixedWindow, 1000, 44, 4000, 1000);
  AlongX(common::kFixedWindow, 1000, 1144, 4000, 1000);
  EXPECT_TRUE(Segments().empty());
  EXPECT_TRUE(FoundationRows().empty());
}

TEST_F(ModelFittingTest, EntranceDoorsBelowTheFloorLeaveTwoStubs) {
  struct Case {
    int16_t height, head;
    int16_t bayPass;
    std::vector<std::array<int16_t, 4>> rows;
  };
  const std::array<int16_t, 4> whole{-kT, 0, 1000 + kT, 0};
  // Each stub runs from an end of the element to the near end of the opening, so the second one
  // points backwards.
  const std::vector<std::array<int16_t, 4>> stubs = {{-kT, 0, 0, 0}, {1000 + kT, 0, 1000, 0}};
  const Case cases[] = {
      {2400, 2000, 0, stubs},    // 2400 > 2000 + 120
      {2000, 2000, 0, {whole}},  // within the wall
      {2120, 2000, 0, {whole}},  // level with the floor
      {2400, 2000, 1, stubs},    // the stubs in the bay-window pass too
      {2000, 2000, 1, {}},
  };
  for (const Case& c : cases) {
    Reset();
    W().BayPassFlag = c.bayPass;
    Model(common::kSwingDoor, -kT, 0, 1000 + kT, 0, 81, c.height, c.head);
    EXPECT_EQ(FoundationRows(), c.rows) << c.height << " " << c.bayPass;
  }
  // On an upper floor nothing.
  Reset();
  W().FloorIndex = 2;
  Model(common::kSwingDoor, -kT, 0, 1000 + kT, 0, 81, 2400, 2000);
  EXPECT_TRUE(FoundationRows().empty());
}

TEST_F(ModelFittingTest, FittingsInTheBayPassRecordNoFoundationRow) {
  W().BayPassFlag = 1;
  for (int16_t kind : {2, 4, 5, 6, 7, 11}) AlongX(kind, 1000, 1, 4000, 1000);
  EXPECT_TRUE(FoundationRows().empty());
  // Shows that the openings were still drawn, so the missing rows are not due to skipped fittings.
  EXPECT_GT(Segments().size(), 6u * 8);
}

TEST_F(ModelFittingTest, ANegativeHeightDrawsTheRegisteredOutlineForEveryKind) {
  // The first entry is the box that sets the scale and is not drawn; the line at 100 of 200 lands
  // midway between 4000 and 5000, at 4500.
  WriteLibrary({{3, QStringLiteral("枠"), {{0, 0, 100, 200}, {0, 100, 100, 100}}}});
  for (int16_t kind : {2, 4, 5, 6, 7, 11}) {
    Reset();
    Model(kind, -kT, 0, 1000 + kT, 0, 20003, -1000, fitting_test::FittingTest::HeadFor(4000));
    EXPECT_EQ(Segments(), (std::vector<Seg>{{0, 0, 4500, 1000, 0, 4500, 10}})) << kind;
    EXPECT_EQ(FoundationRows().size(), 1u);
  }
}

TEST_F(ModelFittingTest, AFittingWhoseEndsCoincideYieldsNothing) {
  for (int16_t kind : {2, 4, 5, 6, 7, 11})
    Model(kind, 500, 500, 500, 500, 1, 1000, 2000);
  // This height and head would leave two stubs on a door with some length.
  Model(common::kSwingDoor, 500, 500, 500, 500, 81, 2400, 2000);
  EXPECT_TRUE(Segments().empty());
  EXPECT_TRUE(FoundationRows().empty());
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
