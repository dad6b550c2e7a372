// The site plan walked on a copy of the sample project: a quadrilateral fixed by a division
// line, the building taken in, a mark, the site turned and the building moved, saved and
// opened again. With RALVIK_INPUT_SHOTS set, the pictures go to that folder.
#include <QDir>
#include <QImage>

#include "tests/plan/site/site_fixture.h"

namespace site_test {
namespace {

using platform::MsgResult;

TEST_F(SiteTest, SampleWalk) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project is not built";
  OpenSite();
  ASSERT_EQ(S().BoundaryVertexCount(), 0);
  // A rough quadrilateral of 12 x 10 m, its diagonal, then the building and a mark.
  TypeAll({"12000", "10000", "12000", "10000"});
  ClickPolygon({{100, 100}, {740, 110}, {735, 640}, {95, 630}});
  ASSERT_EQ(P.CurrentTool, 1);
  // A first try from nowhere near a vertex is refused; then vertex 1 to vertex 3.
  ui.Answer(MsgResult::OK, QStringLiteral("※始点と終点を正確に入れて下さい｡"));
  Click(10, 10);
  Click(740, 110);
  EXPECT_EQ(S().DivisionLineCount(), 0);
  Type("15620");
  Click(100, 100);
  Click(735, 640);
  ASSERT_EQ(S().SiteShapeFixed(), 1);
  EXPECT_NEAR(AreaShown().toDouble(), 120.0, 0.5);
  Palette().Command1_Click(3);  // 建物取込
  EXPECT_GT(S().BuildingItemCount(), 10);
  Palette().Option1[2]->click();
  Type("30");
  Click(900, 150);
  Type("15");
  Palette().Command1_Click(0);  // 敷地回転
  TypeAll({"3640", "1820"});
  Palette().Command1_Click(5);  // 建物移動
  Shoot("site_walk_open", Palette(), 2, QRect(300, 100, 500, 400), QSize(1000, 800));
  const auto vertices = Vertices(true);
  const int items = S().BuildingItemCount();
  SaveSite();
  ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  OpenSite();
  EXPECT_EQ(Vertices(true), vertices);
  EXPECT_EQ(S().BuildingItemCount(), items);
  EXPECT_EQ(S().OrientationMarkCount(), 1);
  EXPECT_NEAR(AreaShown().toDouble(), 120.0, 0.5);
  Shoot("site_walk_reopened", Palette(), 2, QRect(300, 100, 500, 400), QSize(1000, 800));
}

}  // namespace
}  // namespace site_test
