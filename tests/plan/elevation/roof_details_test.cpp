// The roof passes' worked examples: the detail lines and polygons of one roof line, worked out
// by hand from the rules of each kind.
#include <cmath>

#include "setup_fixture.h"

namespace elevation_test {
namespace {

struct LineCase {
  const char* name;
  std::array<int, 6> ends;
  int kind;
  int noRidgeTiles;
  int manyLevelTileLines;
  std::vector<Row> segments;  // after the line's own copy, which the details do not make
  std::vector<Vertices> polygons;
};

class RoofDetailsTest : public SetupTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RoofDetailsTest, AddsTheDetailsWorkedOutByHand) {
  const LineCase& c = GetParam();
  const auto& e = c.ends;
  const int line = AddRoofLine(e[0], e[1], e[2], e[3], e[4], e[5], c.kind, 0);
  S.NoRidgeTiles = static_cast<int16_t>(c.noRidgeTiles);
  S.ManyLevelTileLines = static_cast<int16_t>(c.manyLevelTileLines);
  S.NextPolygon = 1;
  S.AddRoofLineDetails(line);
  std::vector<Row> segments = BufferRows();
  std::vector<Vertices> polygons = PolygonsFrom(1);
  // The verge's gable polygon comes last; its own cases are below.
  if (c.kind == 2) polygons.pop_back();
  EXPECT_EQ(segments, c.segments);
  EXPECT_EQ(polygons, c.polygons);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RoofDetailsTest,
    ::testing::Values(
        LineCase{"EavesAt3000",
                 {0, 0, 3000, 100, 0, 3000},
                 1,
                 0,
                 0,
                 {{10, 0, 3010, 90, 0, 3010, 1},
                  {10, 0, 3040, 90, 0, 3040, 1},
                  {10, 0, 3000, 10, 0, 3040, 1},
                  {90, 0, 3000, 90, 0, 3040, 1}},
                 {{{10, 0, 3000}, {90, 0, 3000}, {90, 0, 3040}, {10, 0, 3040}}}},
        LineCase{"SlopingHipWithTiles",
                 {0, 0, 5000, 300, 0, 5400},
                 4,
                 0,
                 0,
                 {{0, 0, 4990, 300, 0, 5390, 1},
                  {0, 0, 4980, 300, 0, 5380, 1},
                  {0, 0, 4913, 302, 0, 5316, 1},
                  {0, 0, 4903, 302, 0, 5306, 1},
                  {0, 0, 4893, 302, 0, 5296, 1},
                  {0, 0, 4883, 302, 0, 5286, 1},
                  {0, 0, 4873, 302, 0, 5276, 1},
                  {270, 0, 5340, 282, 0, 5266, 1},
                  {398, 0, 5264, 410, 0, 5280, 3}},
                 {{{0, 0, 5000}, {270, 0, 5360}, {302, 0, 5336}, {0, 0, 4933}}}},
        // The same hip entered from its lower end: A lower. The same lines (the closing line
        // leaning 20 back up the hip from (302, 0, 5266) to (282, 0, 5266)), the cover face
        // from its other corner: A (270, 0, 5360), B (0, 0, 5000), B raised by the plumb
        // shift 66.7, A moved by (32, 0, -24).
        LineCase{"SlopingHipEnteredFromItsLowerEnd",
                 {300, 0, 5400, 0, 0, 5000},
                 4,
                 0,
                 0,
                 {{0, 0, 4990, 300, 0, 5390, 1},
                  {0, 0, 4980, 300, 0, 5380, 1},
                  {0, 0, 4913, 302, 0, 5316, 1},
                  {0, 0, 4903, 302, 0, 5306, 1},
                  {0, 0, 4893, 302, 0, 5296, 1},
                  {0, 0, 4883, 302, 0, 5286, 1},
                  {0, 0, 4873, 302, 0, 5276, 1},
                  {270, 0, 5340, 282, 0, 5266, 1},
                  {398, 0, 5264, 410, 0, 5280, 3}},
                 {{{270, 0, 5360}, {0, 0, 5000}, {0, 0, 4933}, {302, 0, 5336}}}},
        LineCase{"HipWithoutTiles",
                 {0, 0, 5000, 300, 0, 5400},
                 4,
                 1,
                 0,
                 {{0, 0, 4990, 300, 0, 5390, 1}, {0, 0, 4980, 300, 0, 5380, 1}},
                 {}},
        LineCase{"LevelRidgeWithTiles",
                 {0, 0, 6000, 200, 0, 6000},
                 3,
                 0,
                 0,
                 {{0, 0, 5990, 200, 0, 5990, 1},
                  {0, 0, 5980, 200, 0, 5980, 1},
                  {40, 0, 5930, 160, 0, 5930, 1},
                  {40, 0, 5920, 160, 0, 5920, 1},
                  {40, 0, 5910, 160, 0, 5910, 1},
                  {40, 0, 5900, 160, 0, 5900, 1},
                  {40, 0, 5890, 160, 0, 5890, 1},
                  {40, 0, 5980, 40, 0, 5890, 1},
                  {160, 0, 5980, 160, 0, 5890, 1},
                  {10, 0, 5870, 40, 0, 5870, 2},
                  {160, 0, 5870, 190, 0, 5870, 2}},
                 {{{40, -40, 6000}, {40, -40, 5980}, {40, 40, 5980}, {40, 40, 6000}},
                  {{160, -40, 6000}, {160, -40, 5980}, {160, 40, 5980}, {160, 40, 6000}},
                  {{0, 0, 6020}, {200, 0, 6020}, {200, 0, 5950}, {0, 0, 5950}}}},
        // The same ridge entered from its other end: drawn in by 40 at both ends all the same,
        // the end lines 30 out toward each end.
        LineCase{"LevelRidgeEnteredBackwards",
                 {200, 0, 6000, 0, 0, 6000},
                 3,
                 0,
                 0,
                 {{0, 0, 5990, 200, 0, 5990, 1},
                  {0, 0, 5980, 200, 0, 5980, 1},
                  {40, 0, 5930, 160, 0, 5930, 1},
                  {40, 0, 5920, 160, 0, 5920, 1},
                  {40, 0, 5910, 160, 0, 5910, 1},
                  {40, 0, 5900, 160, 0, 5900, 1},
                  {40, 0, 5890, 160, 0, 5890, 1},
                  {160, 0, 5980, 160, 0, 5890, 1},
                  {40, 0, 5980, 40, 0, 5890, 1},
                  {160, 0, 5870, 190, 0, 5870, 2},
                  {10, 0, 5870, 40, 0, 5870, 2}},
                 {{{160, -40, 6000}, {160, -40, 5980}, {160, 40, 5980}, {160, 40, 6000}},
                  {{40, -40, 6000}, {40, -40, 5980}, {40, 40, 5980}, {40, 40, 6000}},
                  {{200, 0, 6020}, {0, 0, 6020}, {0, 0, 5950}, {200, 0, 5950}}}},
        // A ridge along y, both ways: the level ridge above turned a quarter. Drawn in by 40 at
        // both ends, end lines 30 out toward each end, end faces 40 to either side in x.
        LineCase{"LevelRidgeAlongY",
                 {0, 0, 6000, 0, 200, 6000},
                 3,
                 0,
                 0,
                 {{0, 0, 5990, 0, 200, 5990, 1},
                  {0, 0, 5980, 0, 200, 5980, 1},
                  {0, 40, 5930, 0, 160, 5930, 1},
                  {0, 40, 5920, 0, 160, 5920, 1},
                  {0, 40, 5910, 0, 160, 5910, 1},
                  {0, 40, 5900, 0, 160, 5900, 1},
                  {0, 40, 5890, 0, 160, 5890, 1},
                  {0, 40, 5980, 0, 40, 5890, 1},
                  {0, 160, 5980, 0, 160, 5890, 1},
                  {0, 10, 5870, 0, 40, 5870, 2},
                  {0, 160, 5870, 0, 190, 5870, 2}},
                 {{{-40, 40, 6000}, {-40, 40, 5980}, {40, 40, 5980}, {40, 40, 6000}},
                  {{-40, 160, 6000}, {-40, 160, 5980}, {40, 160, 5980}, {40, 160, 6000}},
                  {{0, 0, 6020}, {0, 200, 6020}, {0, 200, 5950}, {0, 0, 5950}}}},
        LineCase{"LevelRidgeAlongYEnteredBackwards",
                 {0, 200, 6000, 0, 0, 6000},
                 3,
                 0,
                 0,
                 {{0, 200, 5990, 0, 0, 5990, 1},
                  {0, 200, 5980, 0, 0, 5980, 1},
                  {0, 160, 5930, 0, 40, 5930, 1},
                  {0, 160, 5920, 0, 40, 5920, 1},
                  {0, 160, 5910, 0, 40, 5910, 1},
                  {0, 160, 5900, 0, 40, 5900, 1},
                  {0, 160, 5890, 0, 40, 5890, 1},
                  {0, 160, 5980, 0, 160, 5890, 1},
                  {0, 40, 5980, 0, 40, 5890, 1},
                  {0, 190, 5870, 0, 160, 5870, 2},
                  {0, 40, 5870, 0, 10, 5870, 2}},
                 {{{-40, 160, 6000}, {-40, 160, 5980}, {40, 160, 5980}, {40, 160, 6000}},
                  {{-40, 40, 6000}, {-40, 40, 5980}, {40, 40, 5980}, {40, 40, 6000}},
                  {{0, 200, 6020}, {0, 0, 6020}, {0, 0, 5950}, {0, 200, 5950}}}},
        LineCase{"LevelRidgeWithoutTiles",
                 {0, 0, 6000, 200, 0, 6000},
                 3,
                 1,
                 0,
                 {{0, 0, 5990, 200, 0, 5990, 1}, {0, 0, 5980, 200, 0, 5980, 1}},
                 {{{0, 0, 6020}, {200, 0, 6020}, {200, 0, 5950}, {0, 0, 5950}}}},
        LineCase{"LevelRidgeOnManyLevelTileLines",
                 {0, 0, 6000, 200, 0, 6000},
                 3,
                 0,
                 1,
                 {{0, 0, 5990, 200, 0, 5990, 1},
                  {0, 0, 5980, 200, 0, 5980, 1},
                  {20, 0, 5950, 180, 0, 5950, 1},
                  {20, 0, 5940, 180, 0, 5940, 1},
                  {20, 0, 5930, 180, 0, 5930, 1},
                  {20, 0, 5920, 180, 0, 5920, 1},
                  {20, 0, 5910, 180, 0, 5910, 1},
                  {20, 0, 5980, 20, 0, 5910, 1},
                  {180, 0, 5980, 180, 0, 5910, 1}},
                 {{{0, 0, 6020}, {200, 0, 6020}, {200, 0, 5970}, {0, 0, 5970}}}},
        LineCase{"LevelVerge",
                 {0, 0, 5000, 100, 0, 5000},
                 2,
                 0,
                 0,
                 {{0, 0, 5020, 100, 0, 5020, 1},
                  {0, 0, 5020, 0, 0, 5000, 1},
                  {100, 0, 5000, 100, 0, 5020, 1},
                  {20, 0, 5060, 100, 0, 5060, 1},
                  {20, 0, 5060, 20, 0, 5020, 1},
                  {100, 0, 5020, 100, 0, 5060, 1}},
                 {{{0, 0, 5000}, {100, 0, 5000}, {100, 0, 5060}, {20, 0, 5060}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeOffsetTest, GivesThePerpendicularAndPlumbShifts) {
  const plan::SlopeShift s = plan::SlopeOffset(40, 300, 0, 400);
  EXPECT_DOUBLE_EQ(s.ox, 32);
  EXPECT_DOUBLE_EQ(s.oy, 0);
  EXPECT_NEAR(s.oz, 24, 1e-9);
  EXPECT_NEAR(s.plumb, 66.6667, 1e-4);
  const plan::SlopeShift level = plan::SlopeOffset(40, 100, 0, 0);
  EXPECT_DOUBLE_EQ(level.ox, 0);
  EXPECT_DOUBLE_EQ(level.oy, 0);
  EXPECT_DOUBLE_EQ(level.oz, 40);
  EXPECT_DOUBLE_EQ(level.plumb, 40);
}

TEST(DirectionAngleTest, TakesPiAsTheSystemDid) {
  EXPECT_DOUBLE_EQ(plan::DirectionAngle(0, 0), 4.712385);
  EXPECT_DOUBLE_EQ(plan::DirectionAngle(0, 5), 1.570795);
  EXPECT_DOUBLE_EQ(plan::DirectionAngle(1, -1), std::atan(-1.0) + 6.28318);
  EXPECT_NEAR(plan::DirectionAngle(1, -1), 5.4978, 1e-4);
  EXPECT_DOUBLE_EQ(plan::DirectionAngle(-1, 0), 3.14159);
}

// The square (0, 0)-(100, 100) as outline 1 in either order: the verge along its top edge
// moves 20 down the canvas, into the square.
TEST_F(SetupTest, OffsetIntoFaceShiftsInsideForEitherOrder) {
  const std::vector<std::vector<std::array<int, 2>>> orders = {
      {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}};
  for (const auto& order : orders) {
    for (int v = 0; v < 4; ++v) {
      P.Elevation.Polygons(1, 1, v + 1) = static_cast<int16_t>(order[v][0]);
      P.Elevation.Polygons(2, 1, v + 1) = static_cast<int16_t>(order[v][1]);
    }
    P.Elevation.PolygonCount(2, 1) = 4;
    float x1 = 0, y1 = 0, x2 = 100, y2 = 0;
    S.OffsetIntoFace(x1, y1, x2, y2, 20, 1);
    EXPECT_NEAR(x1, 0, 1e-3);
    EXPECT_NEAR(y1, 20, 1e-3);
    EXPECT_NEAR(x2, 100, 1e-3);
    EXPECT_NEAR(y2, 20, 1e-3);
    // A side that is not an edge of the outline stays.
    float d1 = 0, e1 = 0, d2 = 100, e2 = 100;
    S.OffsetIntoFace(d1, e1, d2, e2, 20, 1);
    EXPECT_EQ((std::array<float, 4>{d1, e1, d2, e2}), (std::array<float, 4>{0, 0, 100, 100}));
  }
}

// Two faces whose ridges are one line: entered the same way it is taken once, entered the
// other way twice; a tile line of face 3 follows the segments as class 309.
TEST_F(SetupTest, DuplicateDropKeepsOppositeDirectionsAndTileLinesFollow) {
  struct Case {
    bool reversed;
    int ridgeCopies;
  };
  for (const Case c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.reversed);
    P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
    P.RoofCounts(1, 1, 1) = 1;
    P.RoofCounts(1, 1, 2) = 1;
    AddRoofLine(0, 0, 6000, 200, 0, 6000, 3, 1);
    if (c.reversed) {
      AddRoofLine(200, 0, 6000, 0, 0, 6000, 3, 2);
    } else {
      AddRoofLine(39, 39, 6039, 161, 39, 6039, 3, 2);
    }
    AddTileLine(10, 10, 6100, 10, 90, 6300, 3);
    S.FaceOfRoofLine[1] = 1;
    S.FaceOfRoofLine[2] = 2;
    S.NoRidgeTiles = 1;
    S.NextPolygon = 1;
    S.CollectRoofSegments();
    const std::vector<Row> rows = SegmentRows();
    int copies = 0;
    for (const Row& r : rows)
      if (r[2] == 6000 || r[2] == 6039) ++copies;
    EXPECT_EQ(copies, c.ridgeCopies);
    // Each ridge: its copy and two cover lines.
    EXPECT_EQ(S.FirstTileRow, 1 + 3 * c.ridgeCopies);
    EXPECT_EQ(rows.back(), (Row{10, 10, 6100, 10, 90, 6300, 309}));
    EXPECT_EQ(P.RoofCounts(1, 1, 1), S.FirstTileRow + 1);
  }
}

}  // namespace
}  // namespace elevation_test

namespace elevation_test {
namespace {

// A face from eaves y 1000 (level 5000) up to a ridge at y 500 (level 4500), x 0..1000, at
// module 1920 so that 200 mm of overhang are 100 tenths. The gable under the verge at x 0
// moves 100 into the face; its eaves end moves 100 up the verge and rises by 100.
TEST_F(SetupTest, GableTriangleUnderTheVerge) {
  struct Case {
    int overhangMm;
    Vertices gable;
  };
  for (const Case& c : {Case{0, {{0, 1000, 5000}, {0, 500, 4500}, {0, 500, 5000}}},
                       Case{200, {{100, 900, 4900}, {100, 500, 4500}, {100, 500, 4900}}}}) {
    SCOPED_TRACE(c.overhangMm);
    P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    P.RoofCounts(1, 1, 1) = 1;
    P.Elevation.Shape();
    P.ModuleMm = 1920;
    AddRoofLine(0, 1000, 5000, 1000, 1000, 5000, 1, 1, c.overhangMm);
    AddRoofLine(0, 1000, 5000, 0, 500, 4500, 2, 1, c.overhangMm);
    AddRoofLine(0, 500, 4500, 1000, 500, 4500, 3, 1, c.overhangMm);
    AddRoofLine(1000, 1000, 5000, 1000, 500, 4500, 2, 1, c.overhangMm);
    S.NoRidgeTiles = 1;
    S.BuildRoofFaceOutlines();
    ASSERT_EQ(Polygon(1),
              (Vertices{{1000, 1000, 5000}, {0, 1000, 5000}, {0, 500, 4500}, {1000, 500, 4500}}));
    S.CollectRoofSegments();
    // Polygon 2 is the fascia, 3 the verge board, 4 its gable.
    EXPECT_EQ(Polygon(4), c.gable);
  }
}

}  // namespace
}  // namespace elevation_test
