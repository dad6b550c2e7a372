// The hidden-line interior view: face planes, one segment against one face, and whole runs on
// hand-made models drawn on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "plan/interior/interior_hidden_lines.h"
#include "plan/interior/interior_projection.h"
#include "platform/recording_surface.h"
#include "plan/interior/interior_perspective_view.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;
using interior_test::Entry;
using interior_test::Segment;

namespace {

// Face `f` of the projected tables with (x', d', z') corners; its plane prepared.
void SetProjectedFace(InteriorViewWork& W, int f, const std::vector<std::array<int16_t, 3>>& corners) {
  for (size_t v = 0; v < corners.size(); ++v)
    for (int c = 0; c < 3; ++c) W.PerspPolygons(c + 1, f, static_cast<int>(v + 1)) = corners[v][c];
  W.PerspPolygonInfo(8, f) = static_cast<int16_t>(corners.size());
  FacePlaneSetup(W, f);
}

// The square x' 1000 … 2000, z' 1000 … 2000 at depth 1000.
const std::vector<std::array<int16_t, 3>> kSquare = {
    {1000, 1000, 1000}, {2000, 1000, 1000}, {2000, 1000, 2000}, {1000, 1000, 2000}};

class InteriorHiddenLinesTest : public interior_test::InteriorTest {
 protected:
  // The worked view: eye (1000, 1000), picture plane at depth 2440, eye level 5600. A model
  // point on the picture plane keeps x and z; one at depth 3880 comes halfway to the eye's.
  void SetUp() override {
    InteriorTest::SetUp();
    SetView(1000, 1000, {520, 1960, 1480, 1960});
    W().ProjectionMagnification = MagnificationOf(42);
    W().EyeLevel = 5600;
  }

  void SetFaces(const std::vector<std::array<std::array<int16_t, 3>, 4>>& faces) {
    W().RoofLines.ReDim(1, kRoomFaces, 1, 4, 1, 4);
    W().RoofTileLines.ReDim(1, 1, 1, 1, 1, kRoomFaces);
    for (size_t f = 0; f < faces.size(); ++f) {
      for (int v = 0; v < 4; ++v)
        for (int c = 0; c < 3; ++c)
          W().RoofLines(static_cast<int>(f + 1), c + 1, v + 1) = faces[f][v][c];
      W().RoofTileLines(1, 1, static_cast<int>(f + 1)) = 4;
    }
    W().ViewSettings(1, 2) = static_cast<int16_t>(faces.size() + 1);
  }

  void Run() {
    WireView(P, W(), canvas);
    wire = Lines();
    canvas.ClearCalls();
    HiddenLineView(P, W(), canvas);
  }

  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> lines;
    for (const platform::SurfaceCall& c : canvas.Calls("Line")) lines.push_back(c.args);
    return lines;
  }

  platform::RecordingSurface canvas{800, 800};
  std::vector<std::vector<double>> wire;
};

// A face on the picture plane covering x' 600 … 1400, z' 5000 … 6000.
const std::array<std::array<int16_t, 3>, 4> kPane = {
    {{600, 2440, 5000}, {1400, 2440, 5000}, {1400, 2440, 6000}, {600, 2440, 6000}}};

TEST(InteriorFacePlane, ASquaresPlaneAndBoxAndADegenerateFace) {
  InteriorViewWork W;
  SetProjectedFace(W, 1, kSquare);
  EXPECT_EQ(W.PolygonBounds(1, 1), 0.0f);
  EXPECT_EQ(W.PolygonBounds(2, 1), -1.0e6f);
  EXPECT_EQ(W.PolygonBounds(3, 1), 0.0f);
  EXPECT_EQ(W.PolygonBounds(4, 1), -1.0e9f);
  const int16_t box[] = {1000, 2000, 1000, 1000, 1000, 2000};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(W.PerspPolygonInfo(k + 2, 1), box[k]) << k;
  EXPECT_EQ(W.PerspPolygonInfo(8, 1), 4);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(W.PerspPolygons(c, 1, 5), W.PerspPolygons(c, 1, 1));
  // Three collinear first corners span no plane. (With corners in the thousands the determinant's
  // single-precision halves no longer cancel: such a face keeps a plane of b = 0 and is switched
  // off by its first test instead.)
  SetProjectedFace(W, 2, {{10, 10, 10}, {15, 10, 15}, {20, 10, 20}, {10, 10, 20}});
  EXPECT_EQ(W.PerspPolygonInfo(8, 2), 0);
}

// A face is switched off for spanning no plane, which its normal tells: three collinear first
// corners, wherever they lie. A face whose plane passes through the picture's origin (d = 0),
// the square at depth value 0 facing the eye or a face at a slant through the origin, spans one
// and takes part: the depth values are the eye's plan y plus what the distance gives, so where
// the house lies on the plan decides which face that is. (It was switched off: a hanging wall
// across a room's open side hid nothing at one placement of the house.)
TEST(InteriorFacePlane, AFaceThroughThePicturesOriginTakesPartAndCollinearCornersDoNot) {
  InteriorViewWork W;
  SetProjectedFace(W, 1, {{1000, 0, 1000}, {2000, 0, 1000}, {2000, 0, 2000}, {1000, 0, 2000}});
  EXPECT_EQ(W.PolygonBounds(2, 1), -1.0e6f);
  EXPECT_EQ(W.PolygonBounds(4, 1), 0.0f);
  EXPECT_EQ(W.PerspPolygonInfo(8, 1), 4);
  SetProjectedFace(W, 2, {{-1000, -500, -1000}, {1000, 500, -1000}, {1000, 500, 1000}, {-1000, -500, 1000}});
  EXPECT_EQ(W.PolygonBounds(4, 2), 0.0f);
  EXPECT_NE(W.PolygonBounds(2, 2), 0.0f);
  EXPECT_EQ(W.PerspPolygonInfo(8, 2), 4);
  // Collinear first corners in the thousands span no plane either.
  SetProjectedFace(W, 3, {{1000, 1000, 1000}, {1500, 1200, 1500}, {2000, 1400, 2000}, {1000, 1000, 2000}});
  EXPECT_EQ(W.PerspPolygonInfo(8, 3), 0);
}

TEST(InteriorFaceTest, OneSegmentAgainstTheSquare) {
  struct Case {
    const char* what;
    Entry segment;
    int result;
    int pieces;        // with result 0
    Entry after;       // the segment's fields after the test
    std::vector<std::array<double, 6>> others;  // pieces 1 … m − 1
  };
  const Case cases[] = {
      {"in front", {500, 500, 1500, 2500, 500, 1500, 1}, kNoEffect, 0, {500, 500, 1500, 2500, 500, 1500, 1}, {}},
      {"level with its nearest depth within 20", {500, 1010, 1500, 2500, 990, 1500, 1}, kNoEffect, 0,
       {500, 1010, 1500, 2500, 990, 1500, 1}, {}},
      {"behind and inside", {1200, 2000, 1500, 1800, 2000, 1500, 1}, kPiecesCounted, 0,
       {1200, 2000, 1500, 1800, 2000, 1500, 1}, {}},
      {"behind, no crossing, midpoint outside", {1900, 2000, 700, 2300, 2000, 1100, 1}, kPiecesCounted, 1,
       {1900, 2000, 700, 2300, 2000, 1100, 1}, {}},
      {"behind, entering and leaving", {500, 2000, 1500, 2500, 2000, 1500, 1}, kPiecesCounted, 2,
       {2000, 2000, 1500, 2500, 2000, 1500, 1}, {{500, 2000, 1500, 1000, 2000, 1500}}},
      {"end 1 in front, the part behind hidden: the front part alone",
       {500, 500, 1500, 1500, 1500, 1500, 1}, kPiecesCounted, 1, {500, 500, 1500, 1000, 1000, 1500, 1}, {}},
      {"end 1 in front, the part behind visible then hidden: joined",
       {0, 500, 1500, 1800, 1500, 1500, 1}, kPiecesCounted, 1, {0, 500, 1500, 1000, 1056, 1500, 1}, {}},
      {"end 1 behind, end 2 in front: cut, the front part a piece of its own after the visible one",
       {2600, 1500, 1500, 0, 500, 1500, 1}, kPiecesCounted, 2, {1300, 1000, 1500, 0, 500, 1500, 1},
       {{2600, 1500, 1500, 2000, 1500.0 - 500.0 / 1300.0 * 600.0, 1500}}},
      {"passing just outside a corner, its crossings within 20 of it: no cut, kept whole",
       {700, 2000, 1290, 1290, 2000, 700, 1}, kPiecesCounted, 1, {700, 2000, 1290, 1290, 2000, 700, 1}, {}},
      // 10 inside the bottom edge, it meets the upright edges 10 from their corners: hidden
      // between them, but what lies beside the square stays.
      {"passing along inside the bottom edge by the corners: the parts beside the square stay",
       {500, 2000, 1010, 2500, 2000, 1010, 1}, kPiecesCounted, 2, {2000, 2000, 1010, 2500, 2000, 1010, 1},
       {{500, 2000, 1010, 1000, 2000, 1010}}},
      // Upright 10 beside the right edge, it meets the bottom edge 10 from its corner: what
      // runs on into the square is hidden, though the midpoint of the whole lies outside.
      {"passing by a corner into the square: the part within it goes",
       {1990, 2000, 500, 1990, 2000, 1300, 1}, kPiecesCounted, 1, {1990, 2000, 500, 1990, 2000, 1000, 1}, {}},
      // Cut at the plane 10 inside the right edge: the 10 behind the square up to the edge stay
      // hidden, the front part is a piece of its own.
      {"end 1 in front, the part behind hidden for 10 then visible: not joined across",
       {1780, 900, 1500, 2200, 1100, 1500, 1}, kPiecesCounted, 2, {1780, 900, 1500, 1990, 1000, 1500, 1},
       {{2000, 1000 + 100.0 / 210 * 10, 1500, 2200, 1100, 1500}}},
      {"a short segment is removed", {1500, 2000, 1500, 1505, 2005, 1510, 1}, kPiecesCounted, 0,
       {1500, 2000, 1500, 1505, 2005, 1510, 1}, {}},
      {"the box beside the segment", {2100, 2000, 500, 2100, 2000, 2500, 1}, kNoEffect, 0,
       {2100, 2000, 500, 2100, 2000, 2500, 1}, {}},
  };
  for (const Case& c : cases) {
    InteriorViewWork W;
    SetProjectedFace(W, 1, kSquare);
    for (int f = 0; f < 7; ++f) W.PerspSegments(f + 1, 1) = c.segment[f];
    VisiblePieces pieces;
    const int result = FaceTest(W, 1, 1, pieces);
    EXPECT_EQ(result, c.result) << c.what;
    if (result == kPiecesCounted) {
      EXPECT_EQ(pieces.Count, c.pieces) << c.what;
    }
    Entry after{};
    for (int f = 0; f < 7; ++f) after[f] = W.PerspSegments(f + 1, 1);
    EXPECT_EQ(after, c.after) << c.what;
    ASSERT_EQ(static_cast<size_t>(std::max(0, pieces.Count - 1)), c.others.size()) << c.what;
    for (size_t k = 0; k < c.others.size(); ++k) {
      const int p = static_cast<int>(k + 1);
      const double got[6] = {pieces.X1[p], pieces.Y1[p], pieces.Z1[p], pieces.X2[p], pieces.Y2[p], pieces.Z2[p]};
      for (int f = 0; f < 6; ++f) EXPECT_NEAR(got[f], c.others[k][f], 1e-3) << c.what << " " << f;
    }
  }
}

// Upright on the picture at x' 1500, from behind the square (d' 1500, z' 1500, within it) to in
// front of it beside the eye (d' -32000, held there by the cut to the picture's numbers, z'
// 2500, above it); the model puts the crossing with the square's plane at z' 1800, nearer the
// eye than a depth value reaches (d' -40000): it is held at -32000. The part behind lies within
// the square and goes; the part in front, from the crossing up to the end, is the one piece.
TEST(InteriorFaceTest, ACrossingNearerThanADepthValueReachesIsHeldAtTheLimit) {
  InteriorViewWork W;
  SetProjectedFace(W, 1, kSquare);
  const Entry s{1500, 1500, 1500, 1500, -32000, 2500, 1};
  for (int f = 0; f < 7; ++f) W.PerspSegments(f + 1, 1) = s[f];
  const PicturePoint cut{1500, -40000, 1800};
  VisiblePieces pieces;
  EXPECT_EQ(SegmentHideByFace(W, 1, 1, kStartBehind, {1500, 1500, 1500, 2500}, 4, pieces, &cut), 1);
  Entry after{};
  for (int f = 0; f < 7; ++f) after[f] = W.PerspSegments(f + 1, 1);
  EXPECT_EQ(after, (Entry{1500, -32000, 1800, 1500, -32000, 2500, 1}));
}

TEST(InteriorFaceTest, AFaceSeenEdgeOnIsUnusable) {
  InteriorViewWork W;
  SetProjectedFace(W, 1, {{1000, 1000, 1000}, {1000, 2000, 1000}, {1000, 2000, 2000}, {1000, 1000, 2000}});
  const Entry s{500, 3000, 1500, 2500, 3000, 1500, 1};
  for (int f = 0; f < 7; ++f) W.PerspSegments(f + 1, 1) = s[f];
  VisiblePieces pieces;
  EXPECT_EQ(FaceTest(W, 1, 1, pieces), kFaceUnusable);
}

TEST_F(InteriorHiddenLinesTest, NoFacesDrawsTheWireViewAndNoSegmentsOnlyClears) {
  SetModel({{0, 3880, 5600, 3000, 3880, 5600, 1}, {700, 3000, 5000, 700, 3000, 6150, 1}});
  SetFaces({});
  Run();
  EXPECT_EQ(Lines(), wire);
  EXPECT_EQ(canvas.Calls().front().name, "Cls");

  SetModel({});
  SetFaces({kPane});
  canvas.ClearCalls();
  HiddenLineView(P, W(), canvas);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls().front().name, "Cls");
  EXPECT_TRUE(Lines().empty());
}

TEST_F(InteriorHiddenLinesTest, APaneHidesAndCutsTheWallBehindIt) {
  // Behind the pane: a line wholly covered, a line passing across it, a line beside it; the
  // pane's own bottom edge stays.
  SetModel({{400, 3880, 5600, 1600, 3880, 5600, 1},
            {0, 3880, 5600, 3000, 3880, 5600, 2},
            {3000, 3880, 5000, 3000, 3880, 6000, 1},
            {600, 2440, 5000, 1400, 2440, 5000, 1}});
  SetFaces({kPane});
  Run();
  EXPECT_EQ(Entries(), (std::vector<Entry>{{700, 1144, 5600, 1300, 1144, 5600, 0},
                                           {1400, 1144, 5600, 2000, 1144, 5600, 2},
                                           {2000, 1144, 5300, 2000, 1144, 5800, 1},
                                           {600, 1000, 5000, 1400, 1000, 5000, 1},
                                           {500, 1144, 5600, 600, 1144, 5600, 2}}));
  EXPECT_EQ(Lines().size(), 4u);
  // A redraw drops the pieces.
  WireView(P, W(), canvas);
  EXPECT_EQ(W().ViewSettings(1, 1), 5);
}

TEST_F(InteriorHiddenLinesTest, AWallCloseBesideTheEyeHidesWhatLiesBehindIt) {
  // A wall's face in the plane x = 1010, 10 to the right of the eye, from 5 ahead of it to the
  // depth 3880, from z 4000 down to the floor: wholly in front of the eye, but its near corners
  // project to z' = 5600 + (4000 - 5600) * 1440 / 5, far beyond 16 bits. From the eye it covers
  // the picture right of x' = 1000 + 10 * 1440 / (y - 1000), the depth it is met at, down to
  // 5 ahead (x' 3880). Nearer than 13.8 the depth value falls more than 32000 below the eye's
  // (1440² / (1440 + 5 * 32000) + 1).
  SetModel({{3000, 3880, 5000, 3000, 3880, 6000, 1},  // x' 2000: met at 14.4 ahead, hidden
            {5000, 3880, 5000, 5000, 3880, 6000, 1},  // x' 3000: met at 7.2 ahead, hidden
            {500, 3880, 5000, 500, 3880, 6000, 1},    // x' 750, left of the wall
            {7000, 3880, 5000, 7000, 3880, 6000, 1}});  // x' 4000: its ray passes the wall's end
  SetFaces({{{{1010, 1005, 4000}, {1010, 3880, 4000}, {1010, 3880, 6150}, {1010, 1005, 6150}}}});
  Run();
  EXPECT_EQ(Entries(), (std::vector<Entry>{{2000, 1144, 5300, 2000, 1144, 5800, 0},
                                           {3000, 1144, 5300, 3000, 1144, 5800, 0},
                                           {750, 1144, 5300, 750, 1144, 5800, 1},
                                           {4000, 1144, 5300, 4000, 1144, 5800, 1}}));
  EXPECT_EQ(Lines().size(), 2u);
  // Its parts lie within the picture's numbers (up to 32000 off the canvas's origin × 10).
  for (int f = 1; f < W().PerspPolygonInfo.UBound(2) && W().PerspPolygonInfo(8, f) != 0; ++f) {
    for (int v = 1; v <= W().PerspPolygonInfo(8, f); ++v) {
      EXPECT_LE(std::abs(W().PerspPolygons(1, f, v) + kPictureCentre - 1000), 32000);
      EXPECT_LE(std::abs(W().PerspPolygons(3, f, v) - kPictureTop), 32000);
    }
  }
}

TEST_F(InteriorHiddenLinesTest, ALineOnAFaceCloseBesideTheEyeIsNotHiddenByIt) {
  // A wall's face in the plane x = 1010, 10 right of the eye, from 100 to 2880 ahead and from
  // z 4000 down to the floor. The ray to a point r ahead of the eye at x = 1011, a unit beyond
  // the plane as the model's whole numbers leave a line built on it, meets the plane 10/11 r
  // ahead, within the face; in depth values the two lie (1440² / 5) (11 / (10 r) - 1 / r) =
  // 41472 / r apart, more than the tolerance of 20 for r below 2074.
  const std::array<std::array<int16_t, 3>, 4> wall = {
      {{1010, 1100, 4000}, {1010, 3880, 4000}, {1010, 3880, 6150}, {1010, 1100, 6150}}};
  // The same face from 100 to 300 ahead only, its far corners a unit nearer the eye's side
  // (x = 1009): a line through its corners runs 13.9 off its plane 2880 ahead.
  const std::array<std::array<int16_t, 3>, 4> shortWall = {
      {{1010, 1100, 4000}, {1009, 1300, 4000}, {1009, 1300, 6150}, {1010, 1100, 6150}}};
  struct Case {
    const char* what;
    std::array<std::array<int16_t, 3>, 4> face;
    Segment line;
    bool drawn;
  };
  const Case cases[] = {
      // From 200 ahead (x' 1079, d' -786, z' 9416) to 2880 ahead (x' 1006, d' 1144, z' 5865).
      {"20 above the floor, a unit beyond the face's plane: drawn whole", wall,
       {1011, 1200, 6130, 1011, 3880, 6130, 1}, true},
      // 10 beyond: the ray meets the plane at r / 2, within the face, 414720 / r (at least 144)
      // apart in depth values.
      {"20 above the floor, 10 beyond the face's plane: hidden", wall,
       {1020, 1200, 6130, 1020, 3880, 6130, 1}, false},
      // Along the top edge through both top corners: the face lies in front of the line from
      // 100 to 333 ahead (the ray to it meets the plane at 10.5 / (10 / r + 1 / 200) ahead).
      {"along a short face's top edge, running on far beyond it: drawn whole", shortWall,
       {1010, 1100, 4000, 1010, 3880, 4000, 1}, true},
  };
  for (const Case& c : cases) {
    SetModel({c.line});
    SetFaces({c.face});
    canvas.ClearCalls();
    Run();
    ASSERT_EQ(wire.size(), 1u) << c.what;
    EXPECT_EQ(Lines(), c.drawn ? wire : std::vector<std::vector<double>>{}) << c.what;
    EXPECT_EQ(W().PerspSegments(7, 1), c.drawn ? 1 : 0) << c.what;
    EXPECT_EQ(W().ViewSettings(1, 1), 2) << c.what;
  }
  SetModel({cases[0].line});
  SetFaces({wall});
  Run();
  EXPECT_EQ(Entries(), (std::vector<Entry>{{1079, -786, 9416, 1006, 1144, 5865, 1}}));
}

TEST_F(InteriorHiddenLinesTest, FacesBeyond300AndAtTheEyeAndAFullTable) {
  // 350 faces, the last one the pane; a face reaching behind the eye's depth first.
  std::vector<std::array<std::array<int16_t, 3>, 4>> faces(
      349, {{{5000, 9000, 5000}, {5100, 9000, 5000}, {5100, 9000, 5100}, {5000, 9000, 5100}}});
  faces[0] = {{{600, 500, 4000}, {1400, 500, 4000}, {1400, 3000, 4000}, {600, 3000, 4000}}};
  faces.push_back(kPane);
  std::vector<Segment> model(1498, Segment{0, 3880, 5600, 3000, 3880, 5600, 1});
  SetModel(model);
  SetFaces(faces);
  Run();
  // The face reaching behind the eye is cut in front of it and takes part, within the
  // picture's numbers; lying over the eye, it hides none of the lines.
  ASSERT_GE(W().PerspPolygonInfo(8, 1), 3);
  for (int v = 1; v <= W().PerspPolygonInfo(8, 1); ++v) {
    EXPECT_LE(std::abs(W().PerspPolygons(1, 1, v)), 32000);
    EXPECT_LE(std::abs(W().PerspPolygons(3, 1, v)), 32000);
  }
  // Every segment is cut in two; only the first two pieces find a free entry.
  EXPECT_EQ(W().ViewSettings(1, 1), 1501);
  EXPECT_EQ(W().PerspSegments(1, 1), 1400);
  EXPECT_EQ(W().PerspSegments(1, 1499), 500);
  EXPECT_EQ(W().PerspSegments(1, 1500), 500);
  EXPECT_EQ(W().PerspSegments(1, 1498), 1400);
  EXPECT_EQ(Lines().size(), 1500u);
}

}  // namespace

namespace {

class InteriorHiddenRoomTest : public interior_test::InteriorTest {};

TEST_F(InteriorHiddenRoomTest, AColumnBeforeTheFarWallOfR1) {
  Start();
  ralvik_test::AddWall(P, 1, 0, 0, 1920, 0);
  ralvik_test::AddWall(P, 1, 1920, 0, 1920, 2880);
  ralvik_test::AddWall(P, 1, 1920, 2880, 0, 2880);
  ralvik_test::AddWall(P, 1, 0, 2880, 0, 0);
  ralvik_test::AddColumn(P, 1, 700, 2400);
  PickView(960, 1440, 960, 2400);
  const std::vector<Entry> wire = Entries();
  Tool(kHiddenLines);
  const std::vector<Entry> hidden = Entries();
  // The far wall's four lines run behind the column (x' 1434 … 1642 on the picture): each keeps
  // its part beyond and gives its part before as a new entry. The column's back corner (x' 1591,
  // depth 964) and the outline lines to it are hidden; its front edges stay. What is drawn is
  // compared, in the order of its values: which face cuts a hidden line first, and so which of
  // its pieces the table keeps, follows the model's order.
  std::vector<Entry> expected = wire;
  std::vector<Entry> appended;
  for (Entry& e : expected) {
    if (e[1] == 1241 && e[4] == 1241 && e[2] == e[5] && e[0] == -452 && e[3] == 2372) {
      appended.push_back({-452, 1241, e[2], 1434, 1241, e[5], 1});
      e[0] = 1642;
    }
    if ((e[0] == 1591 && e[1] == 964) || (e[3] == 1591 && e[4] == 964)) e[6] = 0;
  }
  ASSERT_EQ(appended.size(), 4u);
  expected.insert(expected.end(), appended.begin(), appended.end());
  const auto drawn = [](std::vector<Entry> entries) {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e[6] == 0; }),
                  entries.end());
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  EXPECT_EQ(drawn(hidden), drawn(expected));
  const auto has = [&](int16_t x, int16_t d) {
    return std::count_if(hidden.begin(), hidden.end(), [&](const Entry& e) {
      return e[0] == x && e[3] == x && e[1] == d && e[2] != e[5] && e[6] == 1;
    });
  };
  EXPECT_EQ(has(1642, 892), 1);
  EXPECT_EQ(has(1472, 892), 1);
  EXPECT_EQ(has(1591, 964), 0);
}

}  // namespace
