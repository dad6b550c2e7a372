// The bird's-eye model of a floor: walls with thickness and joints, runs and their faces,
// columns, low and waist walls, level areas and floor lines, the caps and the refusal.
// Module 1820 and wall 105: T = Int(96 / 1820 x 105 x 10) = 55, t = 36.67, round(2t) = 73 and
// w = 36.5 after the first joint; the storey top is -round(3000 x 960 / 1820) = -1582.
#include <QFile>
#include <algorithm>
#include <array>
#include <random>

#include "common/files/plan_file.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"

using namespace birds_eye_test;
using ralvik_test::AddColumn;
using ralvik_test::AddElement;
using ralvik_test::AddLine;
using ralvik_test::AddOpening;
using ralvik_test::AddWall;
using platform::MsgResult;

namespace {

class ModelBuild : public BirdsEyeModelTest {};

TEST_F(ModelBuild, ALoneWallHasTwoSidesTwoCapsAndTwoFaces) {
  AddWall(P, 1, 0, 0, 1920, 0);
  Build();
  // Free ends pushed out by t to -37 and 1957; offset points half the doubled offset round(2t)
  // = 73 across, 36.5 either side, as at a joint: -36 and 36, halves to even.
  const std::vector<Edge> expected = {
      {-37, kTop, -36, -37, kTop, 36, 1},  {-37, 0, -36, -37, 0, 36, 1},
      {-37, kTop, -36, -37, 0, -36, 1},    {-37, kTop, 36, -37, 0, 36, 1},
      {1957, kTop, -36, 1957, kTop, 36, 1}, {1957, 0, -36, 1957, 0, 36, 1},
      {1957, kTop, -36, 1957, 0, -36, 1},  {1957, kTop, 36, 1957, 0, 36, 1},
      {-37, kTop, -36, 1957, kTop, -36, 1}, {-37, 0, -36, 1957, 0, -36, 1},
      {-37, kTop, 36, 1957, kTop, 36, 1},  {-37, 0, 36, 1957, 0, 36, 1}};
  EXPECT_EQ(Edges(), expected);
  const std::vector<FaceRows> faces = {
      FaceRows{{{-37, kTop, 0}, {1957, kTop, 0}, {1957, 30, 0}, {-37, 30, 0}}},
      FaceRows{{{-37, kTop, -36}, {1957, kTop, -36}, {1957, kTop, 36}, {-37, kTop, 36}}}};
  EXPECT_EQ(Faces(), faces);
  EXPECT_EQ(P.ViewSettings(1, 1), 13);
  EXPECT_EQ(P.ViewSettings(1, 2), 3);
  EXPECT_EQ(P.DrawingCode, 3);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(P.EntityCount2D(k), 1);
  EXPECT_EQ(P.RoofTileLines(1, 1, 1), 4);
  EXPECT_EQ(P.RoofTileLines(1, 1, 3), 0);
  SavePicture(P, "b1_lone_wall");
}

// A waist wall standing free from (0, 0) to (960, 0), clicked either way, is one solid: its ends
// taken t (36.67) in from each end, made whole (37 and 923), its faces 36.5 either side of its
// line made whole to the even (-36 and 36); its top at the counter's height (-528) the edges
// (37, -36)-(923, -36) and (37, 36)-(923, 36). The faces it hands over are the same rows vertex
// for vertex, whichever end it was clicked from: the hidden-line pass meets the same faces.
TEST_F(ModelBuild, AWaistWallClickedEitherWayIsTheSameSolid) {
  std::vector<std::vector<Edge>> edges;
  std::vector<std::vector<FaceRows>> faces;
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "clicked from (960, 0)" : "clicked from (0, 0)");
    P.PlanElementCount(1, 1) = 1;
    if (turned) AddElement(P, 1, common::kWaistWall, 960, 0, 0, 0);
    else AddElement(P, 1, common::kWaistWall, 0, 0, 960, 0);
    Build();
    ASSERT_EQ(P.DrawingCode, 3);
    const std::vector<Edge> table = TableEdges(P);
    for (const int y : {-36, 36})
      EXPECT_EQ(std::count(table.begin(), table.end(), Edge{37, -528, int16_t(y), 923, -528, int16_t(y), 1}), 1) << y;
    edges.push_back(table);
    faces.push_back(TableFaces(P));
  }
  EXPECT_EQ(edges[0], edges[1]);
  EXPECT_EQ(faces[0], faces[1]);
}

TEST_F(ModelBuild, AnLCornerStandsOneVerticalEdgeOnEachCornerPoint) {
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 0, 0, 0, 1920);
  Build();
  // After the first joint w = 73 / 2 = 36.5: corners at (+-36, +-36), halves to even.
  EXPECT_EQ(VerticalsAt(36, 36), 1);
  EXPECT_EQ(VerticalsAt(-36, -36), 1);
  EXPECT_EQ(VerticalsAt(-36, 36), 0);
  EXPECT_EQ(VerticalsAt(36, -36), 0);
  // Wall 1: 2 corners, a cap of 4, 4 sides; wall 2: its corners are known, a cap, 4 sides.
  EXPECT_EQ(EdgeCount(), 18);
  // The sides of wall 1 run from the corners to its far cap, offset like every end by w = 36.5
  // to -36 and 36: the output follows the order of the walls.
  const std::vector<Edge> e = Edges();
  EXPECT_EQ(e[2], (Edge{1957, kTop, -36, 1957, kTop, 36, 1}));
  EXPECT_NE(std::find(e.begin(), e.end(), Edge{-36, kTop, -36, 1957, kTop, -36, 1}), e.end());
  EXPECT_NE(std::find(e.begin(), e.end(), Edge{36, 0, 36, 1957, 0, 36, 1}), e.end());
  EXPECT_EQ(FaceCount(), 4);  // perpendicular walls are two runs
  SavePicture(P, "b2_l_corner");
}

TEST_F(ModelBuild, ATOfThreeWallEndsRejectsTheStraightSector) {
  AddWall(P, 1, -1920, 0, 0, 0);
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 0, 0, 0, 1920);
  Build();
  // Only the two corners of the branch; the straight side across the top has none.
  EXPECT_EQ(VerticalsAt(-36, 36), 1);
  EXPECT_EQ(VerticalsAt(36, 36), 1);
  EXPECT_EQ(VerticalsAt(-36, -36) + VerticalsAt(36, -36) + VerticalsAt(0, -36), 0);
  // The straight walls' sides end at the offset point of the joint itself.
  const std::vector<Edge> e = Edges();
  EXPECT_NE(std::find(e.begin(), e.end(), Edge{-1957, kTop, -36, 0, kTop, -36, 1}), e.end());
  EXPECT_NE(std::find(e.begin(), e.end(), Edge{0, kTop, -36, 1957, kTop, -36, 1}), e.end());
  // 2 corners, 3 caps of 4, 3 x 4 sides.
  EXPECT_EQ(EdgeCount(), 26);
  SavePicture(P, "b3_t_joint");
}

TEST_F(ModelBuild, SlopedWallsJoinInSinglePrecision) {
  // A 45-degree L: the corners lie on the bisector and across it.
  AddWall(P, 1, 0, 0, 960, 960);
  AddWall(P, 1, 0, 0, 960, -960);
  Build();
  // w = 36.5: u = round(sqrt(36.5^2 / 2)) = round(25.81) = 26 across each wall, so the
  // offset lines run 52 tenths apart in x and cross on the bisector y = 0 at x = +-52.
  EXPECT_EQ(VerticalsAt(52, 0), 1);
  EXPECT_EQ(VerticalsAt(-52, 0), 1);
  EXPECT_EQ(EdgeCount(), 18);
}

TEST_F(ModelBuild, ACollinearSlopedPairHasNoCornerAtItsJoint) {
  // Directions (1, -1) and (-1, 1), end to end in one line with nothing else meeting them: one
  // wall from (-960, 960) to (960, -960), as the same wall drawn whole. (Taken as two walls, the
  // joint's straight sector, in single precision atan(-1) + 2 Pi = 5.49778223 against
  // 2.35619187 + Pi = 5.49778175, was not rejected and stood corners at (+-26, +-26).)
  AddWall(P, 1, 0, 0, 960, -960);
  AddWall(P, 1, -960, 960, 0, 0);
  Build();
  EXPECT_EQ(VerticalsAt(26, 26), 0);
  EXPECT_EQ(VerticalsAt(-26, -26), 0);
  EXPECT_EQ(EdgeCount(), 2 * 2 + 2 * 4);  // the wall's sides and its two caps
  EXPECT_EQ(FaceCount(), 2);              // one run
}

// A slanting wall ending where two walls in line meet, at module 1910: T = Int(96 / 1910 x
// 105 x 10) = 52, t = 34.67, round(2t) = 69, w = 34.5 from the first joint; the storey top is
// -round(3000 x 960 / 1910) = -1508. The straight walls' offset lines are y = 110 and 178
// (109.5 and 178.5, halves to even). The slanting wall (slope 1 / 4, nearer level than plumb)
// is offset by round(34.5 x 384 / 395.8) = round(33.47) = 33 across y and 33 / 4 = 8.25,
// made whole 8, across x: its lines run through (2392, 177) and (2408, 111) at the joint and
// meet y = 178 at 2396 and 2676. So the joint's corners are (2396, 178) between the west wall
// and the slanting one, and (2676, 178) in the narrow angle on the east; the north side,
// y = 110, runs straight through. Each straight wall finds only its corner on the south, and
// its other side starts at its own offset point (2400, 110).
TEST_F(ModelBuild, ASlantingWallAtTheEndOfTwoWallsInLine) {
  P.ModuleMm = 1910;
  P.BuildingSettings(10) = 1910;
  P.BuildingSettings(9) = 1;
  AddWall(P, 1, 2400, 144, 2472, 144);
  AddWall(P, 1, 2400, 144, 2112, 144);
  AddWall(P, 1, 2784, 240, 2400, 144);
  Build();
  ASSERT_EQ(P.DrawingCode, 3);
  constexpr int16_t top = -1508;
  const std::vector<Edge> expected = {
      // east wall: its corner; its free end pushed to round(2472 + 34.67) = 2507 and capped;
      // its sides from the corner and from (2400, 110)
      {2676, top, 178, 2676, 0, 178, 1},
      {2507, top, 110, 2507, top, 178, 1}, {2507, 0, 110, 2507, 0, 178, 1},
      {2507, top, 110, 2507, 0, 110, 1},   {2507, top, 178, 2507, 0, 178, 1},
      {2507, top, 178, 2676, top, 178, 1}, {2507, 0, 178, 2676, 0, 178, 1},
      {2400, top, 110, 2507, top, 110, 1}, {2400, 0, 110, 2507, 0, 110, 1},
      // west wall: its corner, its end at round(2112 - 34.67) = 2077, its sides
      {2396, top, 178, 2396, 0, 178, 1},
      {2077, top, 110, 2077, top, 178, 1}, {2077, 0, 110, 2077, 0, 178, 1},
      {2077, top, 110, 2077, 0, 110, 1},   {2077, top, 178, 2077, 0, 178, 1},
      {2077, top, 178, 2396, top, 178, 1}, {2077, 0, 178, 2396, 0, 178, 1},
      {2077, top, 110, 2400, top, 110, 1}, {2077, 0, 110, 2400, 0, 110, 1},
      // slanting wall: its free end pushed by (33.63, 8.41) to (2818, 248), offset by 33 across
      // y and 8 across x to (2826, 215) and (2810, 281); its sides end on the joint's corners
      {2810, top, 281, 2826, top, 215, 1}, {2810, 0, 281, 2826, 0, 215, 1},
      {2826, top, 215, 2826, 0, 215, 1},   {2810, top, 281, 2810, 0, 281, 1},
      {2676, top, 178, 2826, top, 215, 1}, {2676, 0, 178, 2826, 0, 215, 1},
      {2396, top, 178, 2810, top, 281, 1}, {2396, 0, 178, 2810, 0, 281, 1}};
  EXPECT_EQ(Edges(), expected);
  EXPECT_EQ(FaceCount(), 4);  // the two walls in line are one run
  EXPECT_TRUE(Ui().boxes().empty());
  SavePicture(P, "b4_slant_at_a_straight_joint");
}

struct RunCase {
  const char* name;
  int walls[4][4];
  int wallCount;
  int faces;
};

TEST_F(ModelBuild, RunsJoinCollinearTouchingElementsOnly) {
  const RunCase cases[] = {
      {"gap 29 joins", {{0, 0, 1920, 0}, {1949, 0, 3840, 0}}, 2, 2},
      {"gap 30 does not", {{0, 0, 1920, 0}, {1950, 0, 3840, 0}}, 2, 4},
      {"right angle never", {{0, 0, 1920, 0}, {1920, 0, 1920, 1920}}, 2, 4},
      // The second's far end a third of a tenth off the first's line: one wall with it.
      {"slopes 1/3 and 1000/3001", {{0, 0, 3000, 1000}, {3000, 1000, 6001, 2000}}, 2, 2},
      {"slopes 1/3 and 1000/3010", {{0, 0, 3000, 1000}, {3000, 1000, 6010, 2000}}, 2, 4},
      {"equal slopes join", {{0, 0, 3000, 1000}, {3000, 1000, 6000, 2000}}, 2, 2},
      {"vertical pair joins", {{0, 0, 0, 960}, {0, 980, 0, 1920}}, 2, 2},
      // A row lying over the run from its end (the piece drawn under an opening, met after
      // the opening carried the run over it) adds nothing and takes nothing away.
      {"a piece under another, every other first",
       {{0, 0, 960, 0}, {1920, 0, 2880, 0}, {960, 0, 1920, 0}, {960, 0, 1920, 0}}, 4, 2},
  };
  for (const RunCase& c : cases) {
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    for (int k = 0; k < c.wallCount; ++k)
      AddWall(Q, 1, c.walls[k][0], c.walls[k][1], c.walls[k][2], c.walls[k][3]);
    plan::BirdsEyeModelBuild(Q);
    EXPECT_EQ(Q.ViewSettings(1, 2) - 1, c.faces) << c.name;
  }
}

// Runs join in row order, each row taking, from the last row down, those that touch its ends
// as they stand, and asking again, when an end moves, every row near where it now stands: the
// first wall takes the third (29 beyond its end) and reaches 1920, and then the fourth (20
// beyond that, passed over before). The far second wall stays a run of its own, so the runs
// left are the first and the second, in that order. (Walked once, the fourth was met before
// the first reached it: the fourth took the first later, and the same two faces stood, those
// of the second and the fourth; pieces listed otherwise left a run short of a piece it reached.)
TEST_F(ModelBuild, ARunTakesTheRowsItMeetsAsItsEndsStandThen) {
  AddWall(P, 1, 0, 0, 960, 0);
  AddWall(P, 1, 5000, 0, 6000, 0);
  AddWall(P, 1, 989, 0, 1920, 0);
  AddWall(P, 1, 1940, 0, 2880, 0);
  Build();
  ASSERT_EQ(FaceCount(), 4);
  // Each run's hiding face from t = 36.67 before its start to t beyond its end.
  EXPECT_EQ(Faces()[0][0], (std::array<int16_t, 3>{-37, kTop, 0}));
  EXPECT_EQ(Faces()[0][1], (std::array<int16_t, 3>{2917, kTop, 0}));
  EXPECT_EQ(Faces()[2][0], (std::array<int16_t, 3>{4963, kTop, 0}));
  EXPECT_EQ(Faces()[2][1], (std::array<int16_t, 3>{6037, kTop, 0}));
}

TEST_F(ModelBuild, AWallAWindowAndAWallMakeOneRunOfFiveModules) {
  AddWall(P, 1, 0, 0, 1920, 0);
  AddOpening(P, 1, common::kFixedWindow, 1920, 0, 2880, 0, 0, 900, 1800);
  AddWall(P, 1, 2880, 0, 4800, 0);
  Build();
  // The window's two faces over its opening come first, the run's after the element loop.
  ASSERT_EQ(FaceCount(), 4);
  const std::vector<FaceRows> faces = {
      FaceRows{{{-37, kTop, 0}, {4837, kTop, 0}, {4837, 30, 0}, {-37, 30, 0}}},
      FaceRows{{{-37, kTop, -36}, {4837, kTop, -36}, {4837, kTop, 36}, {-37, kTop, 36}}}};
  const std::vector<FaceRows> all = Faces();
  EXPECT_EQ(std::vector<FaceRows>(all.begin() + 2, all.end()), faces);
}

TEST_F(ModelBuild, ARunGivenRightToLeftIsStoredLeftToRight) {
  AddWall(P, 1, 1920, 0, 0, 0);
  Build();
  ASSERT_EQ(FaceCount(), 2);
  EXPECT_EQ(Faces()[0][0], (std::array<int16_t, 3>{-37, kTop, 0}));
  EXPECT_EQ(Faces()[0][1], (std::array<int16_t, 3>{1957, kTop, 0}));
}

struct CapCase {
  const char* name;
  int16_t kind, heightMm, headMm;
  std::vector<Edge> end;  // the edges of the wall's end at x = 1920
};

TEST_F(ModelBuild, AWallEndingAtAnOpeningShowsItsJambs) {
  // Window 900 / 1800: head -round(1800 x 960 / 1820) = -949, bottom -949 + 475 = -474.
  // Door 2000 / 2000: head -1055 down to the floor, with the floor edge across the end.
  // Field 7 = 0 reads 1800 / 1800: head -949, down to the floor.
  const CapCase cases[] = {
      {"window", common::kFixedWindow, 900, 1800,
       {{1957, -949, -36, 1957, -474, -36, 1}, {1957, -949, 36, 1957, -474, 36, 1}}},
      {"door", common::kSwingDoor, 2000, 2000,
       {{1957, 0, -36, 1957, 0, 36, 1},
        {1957, -1055, -36, 1957, 0, -36, 1},
        {1957, -1055, 36, 1957, 0, 36, 1}}},
      {"no heights", common::kFixedWindow, 0, 0,
       {{1957, 0, -36, 1957, 0, 36, 1},
        {1957, -949, -36, 1957, 0, -36, 1},
        {1957, -949, 36, 1957, 0, 36, 1}}},
  };
  for (const CapCase& c : cases) {
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    AddWall(Q, 1, 0, 0, 1920, 0);
    AddOpening(Q, 1, c.kind, 1920, 0, 2880, 0, 0, c.heightMm, c.headMm);
    const std::vector<Edge> laid = BuildLaidDown(Q).edges;
    ASSERT_GE(laid.size(), 4 + c.end.size()) << c.name;
    const std::vector<Edge> end(laid.begin() + 4, laid.begin() + 4 + long(c.end.size()));
    EXPECT_EQ(end, c.end) << c.name;
    EXPECT_EQ(Q.PlanElements(7, 1, 2), c.heightMm) << "the plan is not changed";
  }
}

TEST_F(ModelBuild, WallEndsOneTenthApartAreBothCapped) {
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 1921, 0, 3840, 0);
  Build();
  EXPECT_EQ(EdgeCount(), 24);
  EXPECT_EQ(VerticalsAt(1957, -36), 1);
  EXPECT_EQ(VerticalsAt(1884, -36), 1);
}

// A wall whose end lies on another wall in line, further along it, runs on in that wall: no
// cap there. Only the far ends, pushed out by t to -37 and 4357, stand their verticals.
TEST_F(ModelBuild, CollinearWallsThatOverlapAreCappedOnlyAtTheirFarEnds) {
  AddWall(P, 1, 0, 0, 2880, 0);
  AddWall(P, 1, 1920, 0, 4320, 0);
  Build();
  std::vector<std::array<int, 2>> verticals;
  for (const Edge& e : Edges())
    if (e[0] == e[3] && e[2] == e[5] && e[1] != e[4]) verticals.push_back({e[0], e[2]});
  std::sort(verticals.begin(), verticals.end());
  EXPECT_EQ(verticals, (std::vector<std::array<int, 2>>{{-37, -36}, {-37, 36}, {4357, -36},
                                                        {4357, 36}}));
}

// The authored one-floor gable house drawn both ways: its walls whole under the openings and
// in pieces up to them. Either way no storey-high edge stands at an opening's end (within
// 60 tenths, beyond the wall's half thickness and t), and the corners and the partition's T
// keep theirs.
TEST_F(ModelBuild, NoStoreyHighEdgeAtAnOpeningsEndWhicheverWayTheWallsAreDrawn) {
  const QString whole = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  for (const QString& text : {whole, authored_houses::WithWallsSplitAtOpenings(whole)}) {
    SCOPED_TRACE(text.toStdString());
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, text, "/tmp/", &error)) << error.toStdString();
    P.CurrentFloor = 1;
    P.ModuleMm = P.BuildingSettings(10);
    Build();
    auto storeyHighNear = [&](int x, int y) {
      int n = 0;
      for (const Edge& e : Edges())
        if (e[0] == e[3] && e[2] == e[5] && std::abs(e[1] - e[4]) >= -kTop &&
            std::abs(e[0] - x) < 60 && std::abs(e[2] - y) < 60)
          ++n;
      return n;
    };
    const std::vector<std::array<int, 2>> openingEnds{
        {480, 0},     {1440, 0},    {2400, 0},    {3360, 0},    {480, 2880},
        {1440, 2880}, {2400, 2880}, {3360, 2880}, {4320, 960},  {4320, 1920},
        {3600, 2880}, {4080, 2880}, {1920, 480},  {1920, 1440}};
    for (const auto& [x, y] : openingEnds) EXPECT_EQ(storeyHighNear(x, y), 0) << x << ", " << y;
    EXPECT_EQ(storeyHighNear(0, 0), 2);     // the joint's outer and inner corner
    EXPECT_EQ(storeyHighNear(1920, 0), 2);  // the T's two inner corners
  }
}

// A square column within a wall adds nothing: on the corner, or one tenth along a wall from it
// (on the wall's centre line). One tenth off both walls' lines it stands out of them: its box.
TEST_F(ModelBuild, AColumnOnAWallCornerAddsNothingAndOneTenthAwayABox) {
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 0, 0, 0, 1920);
  AddColumn(P, 1, 0, 0);
  Build();
  EXPECT_EQ(EdgeCount(), 18);
  EXPECT_EQ(FaceCount(), 4);

  P.PlanElements(1, 1, 3) = 1;
  Build();
  EXPECT_EQ(EdgeCount(), 18);
  EXPECT_EQ(FaceCount(), 4);

  P.PlanElements(2, 1, 3) = 1;
  Build();
  EXPECT_EQ(EdgeCount(), 18 + 12);
  EXPECT_EQ(FaceCount(), 4 + 2);
  // Half-sizes t across x and round(t) = 37 across y; round(1 - 36.67) = -36, round(37.67) = 38;
  // 1 - 37 = -36, 1 + 37 = 38.
  const std::vector<Edge> e = Edges();
  EXPECT_EQ(e[18], (Edge{-36, kTop, -36, -36, 0, -36, 1}));
  EXPECT_EQ(e[20], (Edge{38, kTop, 38, 38, 0, 38, 1}));
  // The column's faces come before the runs' faces, which follow the element loop.
  EXPECT_EQ(Faces()[0][0], (std::array<int16_t, 3>{-36, kTop, -36}));
  EXPECT_EQ(Faces()[0][1], (std::array<int16_t, 3>{38, kTop, 38}));
}

// The wall (0, 0)-(3840, 0), whole or in two pieces meeting at x 1920.
void AddWallWholeOrInTwo(plan::PlanProgram& Q, bool pieces) {
  if (pieces) {
    AddWall(Q, 1, 0, 0, 1920, 0);
    AddWall(Q, 1, 1920, 0, 3840, 0);
  } else {
    AddWall(Q, 1, 0, 0, 3840, 0);
  }
}

// A wall end standing on another wall's middle at an angle (a T) meets it as where that wall's
// pieces meet: the wall is taken in two there. The two inner corners stand their verticals,
// (1920 - 36.5, 36.5) and (1920 + 36.5, 36.5) rounded halves to even, and nothing stands on
// the other wall's far face (y -36.5) at the T. The free ends: the first wall's start capped at
// x -37 and the second piece's end at 3840 + 37 (t beyond each), their corners 36.5 either side
// of the line as every offset point's, met before the joint or after it; the partition's end at
// y 1957. Drawn whole or in two pieces, the same.
TEST_F(ModelBuild, AWallEndOnAnotherWallsMiddleMeetsItAsWhereItsPiecesMeet) {
  const std::vector<std::array<int, 2>> expected{{-37, -36}, {-37, 36},   {1884, 36},
                                                 {1884, 1957}, {1956, 36}, {1956, 1957},
                                                 {3877, -36}, {3877, 36}};
  for (const bool pieces : {false, true}) {
    SCOPED_TRACE(pieces ? "in pieces" : "whole");
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    AddWallWholeOrInTwo(Q, pieces);
    AddWall(Q, 1, 1920, 0, 1920, 1920);
    plan::BirdsEyeModelBuild(Q);
    std::vector<std::array<int, 2>> verticals;
    for (int n = 1; n < Q.ViewSettings(1, 1); ++n) {
      auto e = [&](int f) { return int(Q.Entities2D(1, f, n)); };
      if (e(1) == e(4) && e(3) == e(6) && e(2) != e(5)) verticals.push_back({e(1), e(3)});
    }
    std::sort(verticals.begin(), verticals.end());
    EXPECT_EQ(verticals, expected);
  }
}

// A square column where a wall's two pieces meet in line stands within the wall, as on the wall
// drawn whole: it adds nothing to it, either way (it got a box flush with the wall's faces, 12
// edges and 2 faces, storey-high edges down both faces). The pieces meeting at it end there (a
// post stands at the joint): their sides, the same lines as the whole wall's, are two edges
// each where the whole wall's are one, four more.
TEST_F(ModelBuild, AColumnWhereAWallsPiecesMeetInLineStandsWithinTheWall) {
  for (const bool pieces : {false, true}) {
    SCOPED_TRACE(pieces ? "in pieces" : "whole");
    int counts[2][2] = {};
    for (const bool column : {false, true}) {
      plan::PlanProgram Q{ui};
      plan::SetStartupValues(Q, "/tmp/");
      AddWallWholeOrInTwo(Q, pieces);
      if (column) AddColumn(Q, 1, 1920, 0);
      plan::BirdsEyeModelBuild(Q);
      counts[column][0] = Q.ViewSettings(1, 1) - 1;
      counts[column][1] = Q.ViewSettings(1, 2) - 1;
    }
    EXPECT_EQ(counts[1][0] - counts[0][0], pieces ? 4 : 0);
    EXPECT_EQ(counts[1][1] - counts[0][1], 0);
  }
}

TEST_F(ModelBuild, ASizedColumnTakesItsHalfSizesFromTheModule) {
  // 105 x 480 / 1820 = 27.69 across x (rounded only at the store), round(27.69) = 28 across y.
  AddColumn(P, 1, 1000, 1000, 105, 14);
  P.PlanElements(7, 1, 1) = 105;
  Build();
  ASSERT_EQ(EdgeCount(), 12);
  const std::vector<Edge> e = Edges();
  EXPECT_EQ(e[0], (Edge{972, kTop, 972, 972, 0, 972, 1}));
  EXPECT_EQ(e[2], (Edge{1028, kTop, 1028, 1028, 0, 1028, 1}));
  EXPECT_EQ(e[4], (Edge{972, kTop, 972, 1028, kTop, 972, 1}));
  EXPECT_EQ(FaceCount(), 2);
}

TEST_F(ModelBuild, HangingWallsHalfColumnsAndDeletedElementsAddNothing) {
  AddElement(P, 1, 8, 0, 0, 1920, 0);
  AddElement(P, 1, 9, 500, 500, 0, 0);
  AddElement(P, 1, 10, 700, 500, 0, 0);
  AddElement(P, 1, 0, 0, 900, 1920, 900);  // a deleted wall
  AddElement(P, 1, 0, 0, 1900, 0, 0, 0);   // a deleted column
  Build();
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(EdgeCount(), 0);
  EXPECT_EQ(FaceCount(), 0);
}

TEST_F(ModelBuild, WaistAndLowWallsStandAtTheirHeights) {
  AddElement(P, 1, 18, 0, 0, 1920, 0);
  Build();
  // Pulled in by t to 37 and 1883; the top 528 tenths up at every module.
  ASSERT_EQ(EdgeCount(), 4 + 2 * 4);
  const std::vector<Edge> e = Edges();
  EXPECT_EQ(e[0], (Edge{37, -528, -36, 1883, -528, -36, 1}));
  EXPECT_EQ(e[3], (Edge{37, 0, 36, 1883, 0, 36, 1}));
  EXPECT_EQ(e[4], (Edge{1883, 0, -36, 1883, 0, 36, 1}));
  EXPECT_EQ(e[7], (Edge{1883, -528, 36, 1883, 0, 36, 1}));
  // A solid block: the two sides, the centre, the top and the two ends, each ending at the
  // block's edges (the sides and the centre ran on 37 beyond the ends, where they hid the
  // ends' edges, and there was no top or end: the far foot showed through).
  ASSERT_EQ(FaceCount(), 6);
  EXPECT_EQ(Faces()[0],
            (FaceRows{{{37, 0, -36}, {1883, 0, -36}, {1883, -528, -36}, {37, -528, -36}}}));
  EXPECT_EQ(Faces()[2], (FaceRows{{{37, -528, 0}, {1883, -528, 0}, {1883, 0, 0}, {37, 0, 0}}}));
  EXPECT_EQ(Faces()[3],
            (FaceRows{{{37, -528, -36}, {1883, -528, -36}, {1883, -528, 36}, {37, -528, 36}}}));
  EXPECT_EQ(Faces()[4], (FaceRows{{{37, -528, -36}, {37, -528, 36}, {37, 0, 36}, {37, 0, -36}}}));

  P.ModuleMm = 910;
  Build();
  EXPECT_EQ(Edges()[0][1], -528);

  plan::PlanProgram Q{ui};
  plan::SetStartupValues(Q, "/tmp/");
  AddElement(Q, 1, 19, 0, 0, 1920, 0);
  const LaidDown laid = BuildLaidDown(Q);
  ASSERT_EQ(Q.ViewSettings(1, 1), 5);
  ASSERT_EQ(laid.edges.size(), 4u);
  EXPECT_EQ(laid.edges[0][1], -100);
  EXPECT_EQ(laid.edges[2][4], 0);
  ASSERT_FALSE(laid.faces.empty());
  EXPECT_EQ(laid.faces[0][0][1], -100);
  EXPECT_EQ(Q.ViewSettings(1, 2), 2);
}

TEST_F(ModelBuild, LevelAreasAndFloorLines) {
  AddElement(P, 1, 9, 0, 0, 0, 0);  // a floor needs an element
  // Four-point outlines: field 2 negative and fields 3-8 negative lie on the floor line;
  // all positive with field 2 positive lie 63 x 96 = 6048 up.
  const int16_t low[8] = {100, -10200, -10900, -10200, -10900, -10800, -10100, -10800};
  const int16_t high[8] = {100, 10200, 10900, 10200, 10900, 10800, 10100, 10800};
  for (const auto* row : {low, high}) {
    const int i = P.PlanRoomCount(1);
    for (int f = 1; f <= 8; ++f) P.PlanRooms(f, 1, i) = row[f - 1];
    P.PlanRoomCount(1) = static_cast<int16_t>(i + 1);
  }
  AddLine(P, 1, 6, 100, 200, 50, 200);
  AddLine(P, 1, 1, 0, 0, 500, 0);
  Build();
  ASSERT_EQ(EdgeCount(), 8 + 8 + 1);
  const std::vector<Edge> e = Edges();
  EXPECT_EQ(e[0], (Edge{100, 0, 200, 900, 0, 200, 1}));
  EXPECT_EQ(e[4], (Edge{100, 30, 200, 900, 30, 200, 1}));
  EXPECT_EQ(e[8], (Edge{100, -6048, 200, 900, -6048, 200, 1}));
  EXPECT_EQ(e[12], (Edge{100, -6018, 200, 900, -6018, 200, 1}));
  EXPECT_EQ(e[16], (Edge{50, 0, 200, 100, 0, 200, 1}));
  ASSERT_EQ(FaceCount(), 2);
  EXPECT_EQ(Faces()[1], (FaceRows{{{100, -6048, 200}, {900, -6048, 200}, {900, -6048, 800},
                                   {100, -6048, 800}}}));
}

TEST_F(ModelBuild, FullTablesKeepTheirLastRowsEmpty) {
  // 2800 floor lines: 2799 stored, the hand-over 2800, row 2800 zero.
  AddElement(P, 1, 9, 0, 0, 0, 0);
  for (int k = 0; k < 2800; ++k) AddLine(P, 1, 6, 0, k, 100, k);
  Build();
  EXPECT_EQ(P.ViewSettings(1, 1), 2800);
  EXPECT_EQ(P.Entities2D(1, 7, 2799), 1);
  for (int f = 1; f <= 7; ++f) EXPECT_EQ(P.Entities2D(1, f, 2800), 0);

  // 200 separate walls: 400 faces wanted, 399 stored.
  plan::PlanProgram Q{ui};
  plan::SetStartupValues(Q, "/tmp/");
  for (int k = 0; k < 200; ++k) AddWall(Q, 1, 0, 100 * k, 960, 100 * k);
  plan::BirdsEyeModelBuild(Q);
  EXPECT_EQ(Q.ViewSettings(1, 2), 400);
  EXPECT_EQ(Q.RoofTileLines(1, 1, 399), 4);
  EXPECT_EQ(Q.RoofTileLines(1, 1, 400), 0);
}

TEST_F(ModelBuild, TheWallAndBayListsKeepTheirCaps) {
  for (int k = 0; k < 501; ++k) AddWall(P, 1, 0, 10 * k, 960, 10 * k);
  plan::birds_eye::BirdsEyeModelWork W(P);
  P.Entities2D.ReDim(1, 1, 1, 7, 1, 2800);
  P.RoofLines.ReDim(1, 400, 1, 4, 1, 4);
  P.RoofTileLines.ReDim(1, 1, 1, 1, 1, 400);
  plan::birds_eye::TakeWallsAtTheirOpenings(W);
  plan::birds_eye::WallOutlines(W);
  EXPECT_EQ(W.WallCount, 500);
  EXPECT_EQ(W.WallList[500].y1, 4990);

  // An upright wall with 498 walls ending on it would be taken in 499 pieces at those Ts: with
  // the walls ending there, more than the list holds. It stays whole, and no wall is left out.
  plan::PlanProgram T{ui};
  plan::SetStartupValues(T, "/tmp/");
  AddWall(T, 1, 0, 0, 0, 5000);
  for (int k = 1; k <= 498; ++k) AddWall(T, 1, 0, 10 * k, 960, 10 * k);
  plan::birds_eye::BirdsEyeModelWork Tees(T);
  T.Entities2D.ReDim(1, 1, 1, 7, 1, 2800);
  T.RoofLines.ReDim(1, 400, 1, 4, 1, 4);
  T.RoofTileLines.ReDim(1, 1, 1, 1, 1, 400);
  plan::birds_eye::TakeWallsAtTheirOpenings(Tees);
  plan::birds_eye::WallOutlines(Tees);
  ASSERT_EQ(Tees.WallCount, 499);
  EXPECT_EQ(Tees.WallList[1].y2, 5000);
  EXPECT_EQ(Tees.WallList[499].y1, 4980);

  plan::PlanProgram Q{ui};
  plan::SetStartupValues(Q, "/tmp/");
  for (int k = 0; k < 100; ++k) AddElement(Q, 1, 301, 0, 10 * k, 960, 10 * k);
  plan::BirdsEyeModelBuild(Q);
  EXPECT_EQ(Q.DrawingCode, 3);
  plan::birds_eye::BirdsEyeModelWork V(Q);
  plan::birds_eye::ElementLoop(V);
  EXPECT_EQ(V.BayCount, 100);
  EXPECT_EQ(V.BayList[99], 99);
}

// A grid of 26 x 26 wall lines 96 apart, each drawn module by module (1300 pieces, 676
// joints): more wall pieces than the wall list (500) and the rows the run list took (499), more
// corners (676) than it remembered (499), and more edges than the tables hold; the runs join
// into the 52 lines, two faces each. What the build keeps of it is the same whichever way the
// pieces were listed: as drawn, backwards, and shuffled.
TEST_F(ModelBuild, AFloorOverflowingTheWorkingListsGivesOneModelInEveryListing) {
  std::vector<std::array<int16_t, 4>> pieces;
  for (int line = 0; line < 26; ++line)
    for (int m = 0; m < 25; ++m) {
      const auto a = int16_t(96 * line), b = int16_t(96 * m), c = int16_t(96 * (m + 1));
      pieces.push_back({b, a, c, a});
      pieces.push_back({a, b, a, c});
    }
  const auto build = [&](const std::vector<std::array<int16_t, 4>>& listed) {
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    for (const auto& w : listed) AddWall(Q, 1, w[0], w[1], w[2], w[3]);
    plan::BirdsEyeModelBuild(Q);
    return std::make_pair(TableEdges(Q), TableFaces(Q));
  };
  const auto asDrawn = build(pieces);
  ASSERT_EQ(asDrawn.first.size(), 2799u);
  ASSERT_EQ(asDrawn.second.size(), 104u);
  std::vector<std::array<int16_t, 4>> backwards(pieces.rbegin(), pieces.rend());
  EXPECT_TRUE(build(backwards) == asDrawn) << "listed backwards";
  std::vector<std::array<int16_t, 4>> shuffled = pieces;
  std::mt19937 order(7);
  std::shuffle(shuffled.begin(), shuffled.end(), order);
  EXPECT_TRUE(build(shuffled) == asDrawn) << "shuffled";
}

TEST_F(ModelBuild, AnEmptyFloorIsRefusedAndHandsOverNoModel) {
  // An earlier build's counts must not survive the refusal.
  AddWall(P, 1, 0, 0, 1920, 0);
  Build();
  ASSERT_EQ(P.ViewSettings(1, 1), 13);
  P.CurrentFloor = 2;
  P.BuildingSettings(9) = 1;
  ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていません、終ります。"),
            QStringLiteral("鳥瞰図新規作成"));
  Build();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].icon, platform::MsgIcon::None);
  EXPECT_EQ(ui.boxes()[0].buttons, platform::MsgButtons::OK);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.ViewSettings(1, 1), 1);
  EXPECT_EQ(P.ViewSettings(1, 2), 1);
  for (int f = 1; f <= 7; ++f) EXPECT_EQ(P.Entities2D(1, f, 1), 0);
  EXPECT_EQ(P.BuildingSettings(9), 1);

  // A build that runs raises a floor count below 3.
  P.CurrentFloor = 1;
  Build();
  EXPECT_EQ(P.BuildingSettings(9), 3);
}

TEST_F(ModelBuild, AnErrorLeavesNoModelHandedOver) {
  AddWall(P, 1, 0, 0, 1920, 0);
  Build();
  ASSERT_EQ(P.DrawingCode, 3);
  // A wall beyond 16 bits once pushed out by t: the free end overflows (error 6).
  P.PlanElements(3, 1, 1) = 32767;
  ui.Answer(MsgResult::OK);
  Build();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.contains("6")) << ui.boxes()[0].prompt.toStdString();
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.ViewSettings(1, 1), 1);
  EXPECT_EQ(P.ViewSettings(1, 2), 1);
}

TEST_F(ModelBuild, AFullFloorStaysWithinItsTables) {
  for (int k = 0; k < 3000; ++k) {
    const int x = (k % 60) * 500, y = (k / 60) * 600;
    AddElement(P, 1, static_cast<int16_t>(k % 3 == 0 ? 1 : k % 3 == 1 ? 3 : 6), x, y,
               x + 400, y, 0, 900, 1800);
  }
  Build();
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(P.ViewSettings(1, 1), 2800);
  EXPECT_EQ(P.ViewSettings(1, 2), 400);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(ModelBuild, TheTwoRoomFloor) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  Build();
  // Every wall drawn up to an opening in the gap to the next wall runs on under it and takes
  // that wall over: the top wall (0,0)-(3840,0) over the sliding door, the right wall
  // (3840,0)-(3840,1920) over the window, the bottom wall (0,1920)-(3840,1920) over the swing
  // door. The partition's ends lie on the top and bottom walls' middles (Ts): those two are
  // taken in two there. Edges, wall by wall (new corners + 4 sides):
  //   top (0,0)-(1920,0):          2 corners with the left wall, 1 inner corner with the
  //                                partition (the side in line with the next piece has none),
  //                                standing from the storey's top to the sliding door's head
  //                                only: the door ends at the T and opens this leg; below its
  //                                head the other piece and the partition meet as a corner of
  //                                their own, whose outer corner on the top wall's outer face
  //                                (the door's end there) stands from the head to the floor:
  //                                sides: 8;
  //   top (1920,0)-(3840,0):       the other inner corner, 2 with the right wall, sides: 7;
  //   right (3840,0)-(..,1920):    corners known, 2 with the bottom wall, sides: 6;
  //   bottom (0,1920)-(1920,1920): 2 corners with the left wall, 1 with the partition, sides: 7;
  //   bottom (1920,1920)-(..):     the partition's other corner, the far end known, sides: 5;
  //   left (0,0)-(0,1920):         both joints known, sides: 4;
  //   partition (1920,0)-(..):     all four corners known, sides: 4.
  // 41 edges. Fittings: the sliding door (code 2000: two leaves, 1800 high, no sill) has
  // its frame, its leaves' frame (4), 2 + 2 verticals and 4 flats, then 6 surround edges: 22;
  // the fixed window (900 / 2000) two frames and 8 surround edges (with the sill): 16; the
  // swing door (code 0, 2000: no transom) its frame and leaf and 6 surround edges: 14. Each
  // fitting has 2 faces above its opening. Runs: the top (wall, door, wall), the right (wall,
  // window, wall), the bottom (wall, door, wall), the left wall and the partition: 5 runs,
  // 10 faces. 41 + 22 + 16 + 14 = 93 edges, 6 + 10 = 16 faces.
  EXPECT_EQ(EdgeCount(), 93);
  EXPECT_EQ(FaceCount(), 16);
  SavePicture(P, "two_room_floor");
}

class SampleModel : public BirdsEyeModelTest {
 protected:
  bool LoadSample() {
    const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(data + "SAMPLE.M1")) return false;
    P.Folders(1) = data;
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
    P.ProjectName = QStringLiteral("SAMPLE");
    common::Guard g([](int32_t) { return int16_t{0}; });
    return g.run([&] { common::ReadPlanFile(P, g); });
  }
};

TEST_F(SampleModel, TheSampleFloorsBuildWithoutAWord) {
  if (!LoadSample()) GTEST_SKIP() << "sample project not built";
  // Pinned from the build once its pictures were looked at (walls, joints, frames of the
  // windows, the registered outlines of the entrance door and of the interior doors, single
  // sliding doors and fusuma with their sills): a change of either count is a change of the
  // model to look at again.
  // The faces taken again when the walls drawn whole under their openings came to be read in
  // pieces up to them for the runs: each wall line with its openings is one run, two faces,
  // where the wall and each opening over it made runs of their own (16 and 12 faces more, lying
  // in the walls' own); the edges and the pictures stayed as they were.
  const int edges[2] = {286, 224}, faces[2] = {32, 28};
  for (int16_t floor : {1, 2}) {
    P.CurrentFloor = floor;
    Build();
    EXPECT_EQ(P.DrawingCode, 3) << floor;
    EXPECT_EQ(EdgeCount(), edges[floor - 1]) << floor;
    EXPECT_EQ(FaceCount(), faces[floor - 1]) << floor;
    SavePicture(P, floor == 1 ? "sample_floor1" : "sample_floor2");
  }
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
