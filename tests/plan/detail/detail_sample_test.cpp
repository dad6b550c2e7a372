// The sample project's stored detailed plan opened from the menu as a user opens it.
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "plan/shell/form_sakuz.h"
#include "platform/pixel_surface.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

class DetailSampleTest : public DetailTest {};

TEST_F(DetailSampleTest, SampleOpensWithEveryKindOnTwoFloors) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample has not been built";
  const QString built = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/SAMPLE.HS";
  ASSERT_TRUE(QFile::copy(built, HsPath()));
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  P.DrawingMode = kModeIdle;
  M().Fmenu111_Click();
  ASSERT_EQ(P.DrawingMode, kModeDetailedPlan);
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
  std::set<int> kinds;
  for (const Item& i : Items(1)) kinds.insert(i[4]);
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4145, 7284}));
  EXPECT_EQ(Items(1).size(), 23u);
  EXPECT_EQ(Items(2).size(), 7u);
  for (int f = 3; f <= 5; ++f) EXPECT_EQ(P.EntityCount2D(f), 1);
  // The outer wall's outside face, in tenths, from left to right.
  EXPECT_EQ(Items(1)[0], (Item{-28, -28, 3868, -28, 1}));

  // Drawn in the double view, every item shows: the picture is kept for a look.
  P.PlanZoom = 2;
  DetailRedraw(P);
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (!folder.isEmpty())
    P.FormSakuz().Surface().Image().save(QString::fromLocal8Bit(folder) + "/detail_sample.png");
}

}  // namespace
}  // namespace plan::detail_test
