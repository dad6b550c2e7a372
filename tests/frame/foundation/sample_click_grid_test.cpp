// The sample's stored foundation plan edited by clicks at the pitch box's default "1/2": the
// canvas snaps every 24 units counted from its top-left corner (-976, -489), so a click lands
// at x = 8 and y = 15 (mod 24); the sample stands on that grid, its north-west corner at
// (32, 39), its post stones every half module (48) from it.

#include <utility>

#include "frame/foundation/foundation_palettes.h"
#include "frame/shell/mdi_k_form.h"
#include "tests/frame/foundation/foundation_fixture.h"

namespace {

using foundation_test::Element;
using foundation_test::Elements;
using platform::MsgResult;

class SampleFoundationClicks : public frame_test::FrameSampleTest {
 protected:
  // The stored foundation plan of the sample opened for editing ("新規作成しますか？" No).
  bool OpenStoredPlan() {
    if (!ChooseSample({"SAMPLE.M1", "SAMPLE.K1", "MPLNDAT.IDX"})) return false;
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
    main.Fmenu3_Click();
    return P.DrawingMode == frame::kModeFoundation;
  }
  // A click as the user makes it: the pointer moved to (x, y), the click on the snapped cursor.
  void Click(float x, float y) {
    P.ForkSakuz().Picture3_MouseMove(0, 0, x, y);
    P.ForkSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  Elements Table() const { return foundation_test::FoundationTable(P); }
  int Find(const Element& e) const {
    const Elements t = Table();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i] == e) return static_cast<int>(i) + 1;
    return 0;
  }
};

// The sample's ground floor from its corner (320, 390) tenths: the north wall's footing to
// (4160, 390), the post stones of the living room at x 800, 1280, 1760 and y 870, 1350, 1830
// (half a module, 480, apart), the porch's isolated footings at (2480, 3510) and (2960, 3510).
TEST_F(SampleFoundationClicks, TheCornerIsWhereAClickLands) {
  if (!OpenStoredPlan()) GTEST_SKIP() << "the sample project was not built";
  EXPECT_EQ(P.PitchIndex, 1);
  ASSERT_GT(Find({320, 390, 4160, 390, frame::kFootingContinuous}), 0);
  P.ForkSakuz().Picture3_MouseMove(0, 0, 20.6f, 29.1f);
  EXPECT_EQ(P.CursorX, 32.0f);
  EXPECT_EQ(P.CursorY, 39.0f);
  EXPECT_EQ(world.Label(2), QStringLiteral("607"));
  EXPECT_EQ(world.Label(3), QStringLiteral("739"));
}

// Every footing's ends and every post stone lie on the grid of the default pitch, each reached
// by a click there: the cursor for the pointer on the point is the point itself.
TEST_F(SampleFoundationClicks, FootingsAndPostStonesAreOnTheDefaultGrid) {
  if (!OpenStoredPlan()) GTEST_SKIP() << "the sample project was not built";
  int checked = 0;
  for (const Element& e : Table()) {
    if (e.kind != frame::kFootingContinuous && e.kind != frame::kFootingIsolated &&
        e.kind != frame::kFoundationPostStone)
      continue;
    for (const auto& [x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}}) {
      P.ForkSakuz().Picture3_MouseMove(0, 0, x / 10.0f, y / 10.0f);
      EXPECT_EQ(P.CursorX * 10, static_cast<float>(x)) << e;
      EXPECT_EQ(P.CursorY * 10, static_cast<float>(y)) << e;
      ++checked;
    }
  }
  // Eight continuous footings (the save joined the two along the description's y 192), two
  // isolated ones and fifteen post stones.
  EXPECT_EQ(checked, 2 * (8 + 2 + 15));
}

// A continuous footing clicked one module (96) south of the north wall, from the west wall
// to one and a half modules east of it (pointers a few units short of the grid points): it
// lies on the sample's module lines, through the row of post stones at y 1350.
TEST_F(SampleFoundationClicks, AFootingClickedOneModuleFromTheNorthWallLiesOnTheModuleLine) {
  if (!OpenStoredPlan()) GTEST_SKIP() << "the sample project was not built";
  auto& palette = dynamic_cast<frame::FoundationPalette&>(P.ForkKiso());
  palette.Option1_Click(0);  // 布  基  礎
  const int before = static_cast<int>(P.FoundationCount);
  Click(25.0f, 128.2f);
  Click(170.1f, 131.0f);
  ASSERT_EQ(static_cast<int>(P.FoundationCount), before + 1);
  EXPECT_EQ(Table().back(), (Element{320, 1350, 1760, 1350, frame::kFootingContinuous}));
  EXPECT_GT(Find({800, 1350, 800, 1350, frame::kFoundationPostStone}), 0);
  EXPECT_GT(Find({1280, 1350, 1280, 1350, frame::kFoundationPostStone}), 0);
}

// 削除（一点） at the default pitch: a click near a post stone takes it, a click near the north
// wall's footing between two post stone rows takes the footing, and nothing else goes.
TEST_F(SampleFoundationClicks, DeleteAtAPointReachesAPostStoneAndAFooting) {
  if (!OpenStoredPlan()) GTEST_SKIP() << "the sample project was not built";
  auto& palette = dynamic_cast<frame::FoundationPalette&>(P.ForkKiso());
  palette.Option1_Click(11);  // 削除（一点）
  const Elements before = Table();
  const int stone = Find({1280, 1350, 1280, 1350, frame::kFoundationPostStone});
  const int footing = Find({320, 390, 4160, 390, frame::kFootingContinuous});
  ASSERT_GT(stone, 0);
  ASSERT_GT(footing, 0);
  const int beeps = ui.beeps();

  Click(118.3f, 126.0f);  // to (128, 135)
  Click(140.0f, 30.5f);   // to (152, 39), on the north wall's footing
  const Elements after = Table();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    const bool deleted = static_cast<int>(i) + 1 == stone || static_cast<int>(i) + 1 == footing;
    EXPECT_EQ(after[i].kind, deleted ? 0 : before[i].kind) << before[i];
  }
  EXPECT_EQ(ui.beeps() - beeps, 2);  // one for each element deleted
}

}  // namespace
