// The sample project's stored detailed plan opened from the menu as a user opens it: the one the
// sample writer made from the sample's plan, item for item what a new detailed plan of that plan
// holds.
#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <set>
#include <vector>

#include "plan/shell/form_sakuz.h"
#include "platform/pixel_surface.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

class DetailSampleTest : public DetailTest {
 protected:
  std::array<std::vector<Item>, 5> AllFloors() {
    std::array<std::vector<Item>, 5> floors;
    for (int f = 1; f <= 5; ++f) floors[f - 1] = Items(f);
    return floors;
  }
};

TEST_F(DetailSampleTest, TheStoredPlanIsTheOneMadeFromThePlan) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample has not been built";
  const QString built = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/SAMPLE.HS";
  ASSERT_TRUE(QFile::copy(built, HsPath()));
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  P.DrawingMode = kModeIdle;
  M().Fmenu111_Click();
  ASSERT_EQ(P.DrawingMode, kModeDetailedPlan);
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
  const auto stored = AllFloors();
  // Both floors of the house; the walls' lines and the doors' arcs among them.
  EXPECT_GT(stored[0].size(), 300u);
  EXPECT_GT(stored[1].size(), 100u);
  for (int f = 3; f <= 5; ++f) EXPECT_TRUE(stored[f - 1].empty());
  std::set<int> kinds;
  for (const Item& i : stored[0]) kinds.insert(i[4] > 1000 ? 1000 : i[4]);
  EXPECT_TRUE(kinds.count(1) && kinds.count(2) && kinds.count(1000));

  // Drawn in the double view, every item shows: the picture is kept for a look.
  P.PlanZoom = 2;
  DetailRedraw(P);
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (!folder.isEmpty())
    P.FormSakuz().Surface().Image().save(QString::fromLocal8Bit(folder) + "/detail_sample.png");

  // A new one made from the sample's plan now holds the same items, floor by floor.
  ui.Answer(MsgResult::Yes, QStringLiteral("作図内容を保存せず終了してよろしいですか？"));
  M().Fmenu13_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"));
  M().Fmenu111_Click();
  ASSERT_EQ(P.DrawingMode, kModeDetailedPlan);
  const auto made = AllFloors();
  for (int f = 0; f < 5; ++f) EXPECT_EQ(made[f], stored[f]) << "floor " << f + 1;
}

}  // namespace
}  // namespace plan::detail_test
