// The walk of each roof face's lines into its outline.
#include "setup_fixture.h"

namespace elevation_test {
namespace {

using OutlineTest = SetupTest;

TEST_F(OutlineTest, SquareFaceStartsAtEndTwoOfItsFirstLineAndTakesItsRows) {
  AddRoofLine(0, 0, 5000, 100, 0, 5000, 1, 1);
  AddRoofLine(100, 100, 5000, 100, 0, 5000, 2, 1);  // entered towards the walk's point
  AddRoofLine(100, 100, 5000, 0, 100, 5000, 1, 1);
  AddRoofLine(0, 0, 5000, 0, 100, 5000, 2, 1);
  S.BuildRoofFaceOutlines();
  EXPECT_EQ(Polygon(1), (Vertices{{100, 0, 5000}, {0, 0, 5000}, {0, 100, 5000}, {100, 100, 5000}}));
  EXPECT_EQ(P.Elevation.PolygonCount(1, 1), 1);
  EXPECT_EQ(S.NextPolygon, 2);
  for (int row = 1; row <= 4; ++row) {
    EXPECT_LT(P.RoofLines(1, 7, row), 100) << row;
    EXPECT_EQ(S.FaceOfRoofLine[row], 1);
    EXPECT_EQ(S.KindOfRoofLine[row], row % 2 == 1 ? 1 : 2);
  }
}

// The joining tolerance: 29 apart joins, 30 does not, in plan and in level alike.
TEST_F(OutlineTest, EndsJoinWithinTwentyNine) {
  struct Case {
    int dx, dz, vertices;
  };
  for (const Case c : {Case{29, 0, 3}, Case{30, 0, 2}, Case{0, 29, 3}, Case{0, 30, 2}}) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dz);
    P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    P.RoofCounts(1, 1, 1) = 1;
    P.Elevation.Shape();
    AddRoofLine(100, 0, 5000, 0, 0, 5000, 1, 1);
    AddRoofLine(100 + c.dx, 0, 5000 + c.dz, 100, 100, 5000, 2, 1);
    S.BuildRoofFaceOutlines();
    EXPECT_EQ(P.Elevation.PolygonCount(2, 1), c.vertices);
  }
}

// Twelve lines in one closed chain keep nine vertices; slot 10 holds the last point reached.
TEST_F(OutlineTest, LongWalkKeepsNineVertices) {
  for (int k = 0; k < 12; ++k) AddRoofLine(k * 100, 0, 5000, (k + 1) % 12 * 100, 0, 5000, 1, 1);
  // The chain runs 0, 100, ..., 1100 and back to 0 along one row of points.
  S.BuildRoofFaceOutlines();
  EXPECT_EQ(P.Elevation.PolygonCount(2, 1), 9);
}

TEST_F(OutlineTest, FaceWithoutLinesStaysEmpty) {
  AddRoofLine(0, 0, 5000, 100, 0, 5000, 1, 2);
  S.BuildRoofFaceOutlines();
  EXPECT_EQ(P.Elevation.PolygonCount(1, 1), 0);
  EXPECT_EQ(P.Elevation.PolygonCount(2, 1), 0);
  EXPECT_EQ(P.Elevation.PolygonCount(1, 2), 2);
  EXPECT_EQ(P.Elevation.PolygonCount(2, 2), 2);
  EXPECT_EQ(S.NextPolygon, 3);
}

}  // namespace
}  // namespace elevation_test
