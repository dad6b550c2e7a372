// Roof faces from clicked outlines: the reference line, the kinds of the edges, the heights
// of the corners and the tile lines, worked out from the rules for small faces.
#include <gtest/gtest.h>

#include "tests/plan/roof/roof_fixture.h"

namespace ralvik_test {
namespace {

using plan::kFlatRoofTool;
using plan::kRoofEavesReference;
using plan::kRoofEavesTipReference;
using plan::kRoofRidgeReference;

class RoofFace : public RoofModeTest {};

// The eaves level is 4409 (3300 mm above ground) lowered by the overhang's rise: 455 mm at
// 4 寸 is 96 tenths, so the eaves line lies at 4505; the far side, 480 tenths away, 192 higher.
TEST_F(RoofFace, RectangleWithItsEavesPickedGivesEavesVergesAndRidge) {
  Face(kRoofEavesReference, Rectangle(), {150, 148});
  EXPECT_EQ(RoofLineRows(),
            (std::vector<Row>{{1000, 1480, 4505, 1960, 1480, 4505, 101, 4551, 3300},
                              {1960, 1000, 4313, 1960, 1480, 4505, 102, 4551, 3300},
                              {1000, 1000, 4313, 1960, 1000, 4313, 103, 4551, 3300},
                              {1000, 1000, 4313, 1000, 1480, 4505, 102, 4551, 3300}}));
  std::vector<Row> tiles;
  for (int x = 1000; x <= 1960; x += 120)
    tiles.push_back({x, 1000, 4313, x, 1480, 4505, 1, 1, 3300});
  EXPECT_EQ(TileLineRows(), tiles);
  EXPECT_EQ(Counts(), (std::array<int, 3>{5, 10, 2}));
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(ui.beeps(), 3);  // the outline taken, its corners kept, the eaves found

  // Drawn as stored: the outline in QB 4 at the first click, then every line in its kind's
  // colour and every tile line in black.
  const auto lines = canvas.Calls("Line");
  ASSERT_EQ(lines.size(), 4u + 4u + 9u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].args[4], platform::QBColor(4));
  EXPECT_EQ(lines[4].args,
            (std::vector<double>{100, 148, 196, 148, double(platform::RGB(255, 0, 255))}));
  EXPECT_EQ(lines[5].args[4], platform::QBColor(12));
  EXPECT_EQ(lines[6].args[4], platform::QBColor(13));
  EXPECT_EQ(lines[8].args, (std::vector<double>{100, 100, 100, 148, double(platform::QBColor(0))}));
}

struct Variant {
  const char* name;
  int16_t tool;
  int16_t tileDirection;
  std::vector<Point> outline;
  Point reference;
  std::vector<Row> lines;
  std::vector<Row> tiles;  // checked when not empty
  int tileCount;
};

class RoofFaceVariants : public RoofFace, public ::testing::WithParamInterface<Variant> {};

TEST_P(RoofFaceVariants, StoreTheirLinesAndTileLines) {
  const Variant& v = GetParam();
  settings.TileDirection = v.tileDirection;
  P.CurrentTool = v.tool;
  P.ToolPhase = common::kPolygon;
  P.ClickStep = 0;
  for (const Point& p : v.outline) {
    ++P.ClickStep;
    P.ClickX(P.ClickStep) = p.first;
    P.ClickY(P.ClickStep) = p.second;
  }
  Command();
  if (v.tool != kFlatRoofTool) {
    P.CursorX = v.reference.first;
    P.CursorY = v.reference.second;
    Command();
  }
  EXPECT_EQ(RoofLineRows(), v.lines);
  EXPECT_EQ(static_cast<int>(TileLineRows().size()), v.tileCount);
  if (!v.tiles.empty()) {
    EXPECT_EQ(TileLineRows(), v.tiles);
  }
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 2);
  EXPECT_EQ(P.ClickStep, 0);
}

const Variant kVariants[] = {
    // The ridge picked: the levels fall from the ridge at 3300 mm (4409.3) by 192 to the eaves.
    // The overhang field is 1 for the ridge reference.
    {"RidgeReference",
     kRoofRidgeReference,
     0,
     {{100, 148}, {196, 148}, {196, 100}, {100, 100}, {100, 148}},
     {150, 100},
     {{1000, 1480, 4601, 1960, 1480, 4601, 101, 11, 3300},
      {1960, 1000, 4409, 1960, 1480, 4601, 102, 11, 3300},
      {1000, 1000, 4409, 1960, 1000, 4409, 103, 11, 3300},
      {1000, 1000, 4409, 1000, 1480, 4601, 102, 11, 3300}},
     {},
     9},
    // The eaves-tip reference: the typed height is the eaves tip, lowered by 1 mm x 0.4.
    {"EavesTipReference",
     kRoofEavesTipReference,
     0,
     {{100, 148}, {196, 148}, {196, 100}, {100, 100}, {100, 148}},
     {150, 148},
     {{1000, 1480, 4409, 1960, 1480, 4409, 101, 11, 3300},
      {1960, 1000, 4217, 1960, 1480, 4409, 102, 11, 3300},
      {1000, 1000, 4217, 1960, 1000, 4217, 103, 11, 3300},
      {1000, 1000, 4217, 1000, 1480, 4409, 102, 11, 3300}},
     {},
     9},
    // Both slanted sides run inward from the eaves ends: hips up to a ridge 240 deep.
    {"TrapezoidHips",
     kRoofEavesReference,
     0,
     {{100, 148}, {196, 148}, {172, 124}, {124, 124}, {100, 148}},
     {150, 148},
     {{1000, 1480, 4505, 1960, 1480, 4505, 101, 4551, 3300},
      {1720, 1240, 4409, 1960, 1480, 4505, 104, 4551, 3300},
      {1240, 1240, 4409, 1720, 1240, 4409, 103, 4551, 3300},
      {1000, 1480, 4505, 1240, 1240, 4409, 104, 4551, 3300}},
     {},
     7},
    // The right side runs outward beyond the eaves end: a valley.
    {"Valley",
     kRoofEavesReference,
     0,
     {{100, 148}, {196, 148}, {220, 124}, {124, 124}, {100, 148}},
     {150, 148},
     {{1000, 1480, 4505, 1960, 1480, 4505, 101, 4551, 3300},
      {1960, 1480, 4505, 2200, 1240, 4409, 105, 4551, 3300},
      {1240, 1240, 4409, 2200, 1240, 4409, 103, 4551, 3300},
      {1000, 1480, 4505, 1240, 1240, 4409, 104, 4551, 3300}},
     {},
     9},
    // A flat roof: eaves fascia all round at the eaves level, no tile lines.
    {"FlatRoof",
     kFlatRoofTool,
     0,
     {{100, 148}, {196, 148}, {196, 100}, {100, 100}, {100, 148}},
     {0, 0},
     {{1000, 1480, 4409, 1960, 1480, 4409, 101, 4551, 3300},
      {1960, 1000, 4409, 1960, 1480, 4409, 101, 4551, 3300},
      {1000, 1000, 4409, 1960, 1000, 4409, 101, 4551, 3300},
      {1000, 1000, 4409, 1000, 1480, 4409, 101, 4551, 3300}},
     {},
     0},
    // Parallel tile lines on a face 600 wide and 400 deep above its eaves: on the eaves, 120
    // and 240 above it, none at 360.
    {"ParallelAbove",
     kRoofEavesReference,
     1,
     {{100, 148}, {160, 148}, {160, 108}, {100, 108}, {100, 148}},
     {130, 148},
     {{1000, 1480, 4505, 1600, 1480, 4505, 101, 4551, 3300},
      {1600, 1080, 4345, 1600, 1480, 4505, 102, 4551, 3300},
      {1000, 1080, 4345, 1600, 1080, 4345, 103, 4551, 3300},
      {1000, 1080, 4345, 1000, 1480, 4505, 102, 4551, 3300}},
     {{1000, 1480, 4505, 1600, 1480, 4505, 1, 1, 3300},
      {1000, 1360, 4457, 1600, 1360, 4457, 1, 1, 3300},
      {1000, 1240, 4409, 1600, 1240, 4409, 1, 1, 3300}},
     3},
    // The same face below its eaves: 120 and 240 below, none on the eaves.
    {"ParallelBelow",
     kRoofEavesReference,
     1,
     {{100, 148}, {160, 148}, {160, 188}, {100, 188}, {100, 148}},
     {130, 148},
     {{1000, 1480, 4505, 1600, 1480, 4505, 101, 4551, 3300},
      {1600, 1480, 4505, 1600, 1880, 4345, 102, 4551, 3300},
      {1000, 1880, 4345, 1600, 1880, 4345, 103, 4551, 3300},
      {1000, 1480, 4505, 1000, 1880, 4345, 102, 4551, 3300}},
     {{1000, 1600, 4457, 1600, 1600, 4457, 1, 1, 3300},
      {1000, 1720, 4409, 1600, 1720, 4409, 1, 1, 3300}},
     2},
};

INSTANTIATE_TEST_SUITE_P(Faces, RoofFaceVariants, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

// A candidate through a corner it only touches finds the corner on both edges: listed once and
// marked, it is dropped from the odd count, so the piece runs from the eaves to the next edge.
TEST_F(RoofFace, CandidateTouchingACornerGivesOnePieceInside) {
  Face(kRoofEavesReference,
       {{100, 148},
        {196, 148},
        {196, 100},
        {172, 100},
        {148, 112},
        {172, 124},
        {124, 124},
        {100, 100},
        {100, 148}},
       {150, 148});
  bool across = false;
  for (const Row& t : TileLineRows()) {
    if (t[0] != 1480) continue;
    EXPECT_EQ(t[1], 1240);  // from the edge under the spike, not from its tip
    EXPECT_EQ(t[4], 1480);
    across = true;
  }
  EXPECT_TRUE(across);
}

// A candidate through the inner corner of a notch meets the two edges there at one point: one
// piece from the eaves up to the corner.
TEST_F(RoofFace, CandidateThroughAnInnerCornerStopsThere) {
  Face(kRoofEavesReference,
       {{100, 148},
        {196, 148},
        {196, 100},
        {172, 100},
        {148, 124},
        {124, 100},
        {100, 100},
        {100, 148}},
       {150, 148});
  std::vector<Row> atCorner;
  for (const Row& t : TileLineRows())
    if (t[0] == 1480) atCorner.push_back(t);
  ASSERT_EQ(atCorner.size(), 1u);
  EXPECT_EQ(atCorner[0][1], 1240);
  EXPECT_EQ(atCorner[0][4], 1480);
}

// A parallel candidate across a notch meets four edges; with the last crossing found put
// first and the others ordered by their distance from it, the pieces are the two sides of the
// notch, not one across it.
TEST_F(RoofFace, FourCrossingsPairUpInOrderAlongTheCandidate) {
  settings.TileDirection = 1;
  Face(kRoofEavesReference,
       {{100, 148},
        {196, 148},
        {196, 100},
        {160, 100},
        {160, 124},
        {136, 124},
        {136, 100},
        {100, 100},
        {100, 148}},
       {150, 148});
  std::vector<Row> at1120;
  for (const Row& t : TileLineRows())
    if (t[1] == 1120) at1120.push_back(t);
  EXPECT_EQ(at1120, (std::vector<Row>{{1000, 1120, 4361, 1360, 1120, 4361, 1, 1, 3300},
                                      {1600, 1120, 4361, 1960, 1120, 4361, 1, 1, 3300}}));
}

// The outline is conditioned before anything is stored; the flat roof shows the corners kept.
struct Conditioning {
  const char* name;
  std::vector<Point> clicks;
  std::vector<std::array<int, 4>> edges;  // x1 y1 x2 y2 of the stored lines
  int beeps;
};

class OutlineConditioning : public RoofFace, public ::testing::WithParamInterface<Conditioning> {};

TEST_P(OutlineConditioning, KeepsTheCornersTheRulesGive) {
  const Conditioning& c = GetParam();
  P.Roof.SnapPoints(1, 3) = 1900;  // an eaves snap point near (194, 143)
  P.Roof.SnapPoints(2, 3) = 1400;
  P.CurrentTool = kFlatRoofTool;
  P.ToolPhase = common::kPolygon;
  P.ClickStep = static_cast<int16_t>(c.clicks.size());
  for (size_t i = 0; i < c.clicks.size(); ++i) {
    P.ClickX(int(i) + 1) = c.clicks[i].first;
    P.ClickY(int(i) + 1) = c.clicks[i].second;
  }
  Command();
  std::vector<std::array<int, 4>> edges;
  for (const Row& r : RoofLineRows()) edges.push_back({r[0], r[1], r[3], r[4]});
  EXPECT_EQ(edges, c.edges);
  EXPECT_EQ(ui.beeps(), c.beeps);
  EXPECT_EQ(P.ClickStep, 0);
}

const std::vector<std::array<int, 4>> kRectangleEdges{{1000, 1480, 1960, 1480},
                                                      {1960, 1000, 1960, 1480},
                                                      {1000, 1000, 1960, 1000},
                                                      {1000, 1000, 1000, 1480}};

const Conditioning kConditionings[] = {
    {"Plain", {{100, 148}, {196, 148}, {196, 100}, {100, 100}, {100, 148}}, kRectangleEdges, 2},
    // A click within 8 units of the last corner in both axes is dropped with a beep.
    {"CloseClickDropped",
     {{100, 148}, {196, 148}, {203, 141}, {196, 100}, {100, 100}, {100, 148}},
     kRectangleEdges,
     3},
    // Within 5 units in one axis a click takes the last corner's value there.
    {"AxesAligned",
     {{100, 148}, {196, 152.5}, {191.5, 100}, {100, 104}, {100, 148}},
     kRectangleEdges,
     2},
    // A click near a snap point takes it.
    {"Snapped",
     {{100, 148}, {194, 143}, {196, 100}, {100, 100}, {100, 148}},
     {{1000, 1480, 1900, 1400},
      {1900, 1400, 1960, 1000},
      {1000, 1000, 1960, 1000},
      {1000, 1000, 1000, 1480}},
     2},
    // Near the first point the outline closes at once; later clicks are not read.
    {"ClosedEarly",
     {{100, 148}, {196, 148}, {196, 100}, {100, 100}, {103, 145}, {50, 50}, {100, 148}},
     kRectangleEdges,
     2},
    // The closing click dropped (too near the last corner): the outline still closes.
    {"ClosingClickDropped",
     {{100, 148}, {196, 148}, {196, 100}, {100, 100}, {100, 142}, {100, 148}},
     {{1000, 1480, 1960, 1480},
      {1960, 1000, 1960, 1480},
      {1000, 1000, 1960, 1000},
      {1000, 1000, 1000, 1420},
      {1000, 1420, 1000, 1480}},
     3},
    // Two corners are no face: nothing stored, one beep.
    {"TooFewCorners", {{100, 148}, {196, 148}, {104, 150}}, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Clicks, OutlineConditioning, ::testing::ValuesIn(kConditionings),
                         [](const auto& info) { return std::string(info.param.name); });

// A sloped face with too few corners waits for another pick; so does a pick beside every edge.
TEST_F(RoofFace, SlopedFaceWithoutFaceOrPickKeepsTheOutline) {
  Face(kRoofEavesReference, {{100, 148}, {196, 148}, {104, 150}}, {150, 148});
  EXPECT_EQ(P.ToolPhase, common::kKeptChain);
  EXPECT_EQ(P.ClickStep, 3);
  EXPECT_EQ(Counts(), (std::array<int, 3>{1, 1, 1}));

  Face(kRoofEavesReference, Rectangle(), {150, 124});  // inside the face, on no edge
  EXPECT_EQ(P.ToolPhase, common::kKeptChain);
  EXPECT_EQ(P.ClickStep, 5);
  EXPECT_EQ(Counts(), (std::array<int, 3>{1, 1, 1}));
  P.CursorX = 196.2f;  // 2 tenths beside the right side picks it
  P.CursorY = 120;
  Command();
  EXPECT_EQ(P.RoofLines(1, 7, 2), 101);  // the right side is the eaves now
}

}  // namespace
}  // namespace ralvik_test
