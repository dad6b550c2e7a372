// The sample project's electrical and plumbing plans as a user first opens them.

#include <map>

#include "frame/installation/installation_plans.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

class SampleInstallationPlans : public frame_test::FrameSampleTest {
 protected:
  // How many rows of each kind floor 1 holds.
  std::map<int, int> Kinds() {
    std::map<int, int> n;
    for (int i = 1; i < P.InstallationCount(1); ++i) ++n[P.InstallationElements(1, 5, i) >= 1000 ? 1000 : P.InstallationElements(1, 5, i)];
    return n;
  }
};

TEST_F(SampleInstallationPlans, OpenOnFloorOneOverThePlan) {
  if (!ChooseSample({"SAMPLE.K5", "SAMPLE.K6", "SAMPLE.M1", "MPLNDAT.IDX"}))
    GTEST_SKIP() << "the sample project was not built";
  main.Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeElectrical);
  // The board, six outlets, four switches, five lights, the porch light, chime, telephone, TV;
  // the arc, the dimension line (three lines and its figure) and a note of four characters.
  EXPECT_EQ(Kinds(), (std::map<int, int>{{1, 6}, {2, 4}, {3, 5}, {4, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1},
                                         {16, 4}, {17, 1}, {18, 3}, {1000, 1}}));
  EXPECT_EQ(world.Label(5), QStringLiteral(" 1階 電気設備図"));
  Shoot("sample_electrical");
  ui.Answer(platform::MsgResult::Yes);
  main.Fmenu13_Click();

  main.Fmenu8_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModePlumbing);
  EXPECT_EQ(Kinds(), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 2}, {7, 1}, {8, 2}, {9, 1},
                                         {16, 2}, {17, 1}, {18, 3}}));
  Shoot("sample_plumbing");
}

}  // namespace
