// Full work tables drop further entries without a message.
#include "setup_fixture.h"

namespace elevation_test {
namespace {

TEST_F(SetupTest, FullTablesDropFurtherEntriesSilently) {
  // The polygon table holds 400 polygons.
  S.NextPolygon = 401;
  S.V = {plan::Point3{1, 2, 3}, plan::Point3{4, 5, 6}, plan::Point3{7, 8, 9}, plan::Point3{}};
  S.AppendPolygon();
  EXPECT_EQ(S.NextPolygon, 401);

  // Detail segments stop at buffer index 1499; a roof line's own copy may still take 1500.
  S.RoofSegmentCount = 1500;
  S.AppendSegment();
  EXPECT_EQ(S.RoofSegmentCount, 1500);
  P.RoofCounts(1, 1, 1) = 1;
  const int line = AddRoofLine(0, 0, 5000, 100, 0, 5000, 6, 1);
  S.FaceOfRoofLine[line] = 1;
  S.CollectRoofSegments();  // starts its buffer again at 1
  EXPECT_EQ(S.RoofSegmentCount, 2);
}

// More tile lines than the segment table has rows: the rows beyond 1500 are dropped.
TEST_F(SetupTest, SegmentTableKeepsFifteenHundredRows) {
  for (int t = 0; t < 1499; ++t) AddTileLine(t, 0, 5000, t, 100, 5100, 1);
  S.CollectRoofSegments();
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 1500);
  P.RoofCounts(1, 1, 1) = 1;
  const int line = AddRoofLine(0, 0, 5000, 100, 0, 5000, 6, 1);
  S.FaceOfRoofLine[line] = 1;
  S.FaceOfRoofLine[line + 1] = 1;
  AddRoofLine(0, 900, 5000, 100, 900, 5000, 6, 1);
  S.CollectRoofSegments();
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 1501);
  EXPECT_EQ(S.FirstTileRow, 3);
}

}  // namespace
}  // namespace elevation_test
