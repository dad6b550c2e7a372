// The room model built from small plans: the store, the scan over the raster and its limit, the
// walls and their faces and edges.
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_view_geometry.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;
using ralvik_test::AddColumn;
using ralvik_test::AddElement;
using ralvik_test::AddWall;

namespace {

using InteriorRoomModelTest = interior_test::RoomModelTest;

// An empty floor and the build's work made ready for the wall-end edges of one element: what the
// stores are offered is recorded and nothing is stored; no element of the room listed yet.
ModelWork& ReadyForWallEnds(PlanProgram& p, ModelWork& b) {
  common::ShapePlanTables(p);
  p.PlanElementCount(1, 1) = 1;
  b.RecordOffered = true;
  b.Offered.clear();
  b.SegmentCount = kRoomSegments + 1;
  b.CeilingZ = 4832, b.FloorZ = 6150;
  b.VisibleElementCount = 1;
  return b;
}

TEST_F(InteriorRoomModelTest, TheStorePutsThePointAheadStraightAheadWhateverTheDirection) {
  struct Case {
    int16_t tx, ty;  // the direction from the eye (1000, 1000)
    int16_t px, py;  // a point 960 ahead
    int16_t rx, ry;  // a point to the viewer's right
  };
  const Case cases[] = {{2000, 1000, 1960, 1000, 1500, 1500},
                        {0, 1000, 40, 1000, 500, 500},
                        {1000, 2000, 1000, 1960, 500, 1500},
                        {1000, 0, 1000, 40, 1500, 500}};
  for (const Case& c : cases) {
    ModelWork& b = B();
    b.EyeX = 1000, b.EyeY = 1000, b.Pi = 3.14159;
    b.TargetX = c.tx, b.TargetY = c.ty;
    b.ViewAngle = DirectionAngle(b, c.tx - 1000, c.ty - 1000);
    b.TurnAngle = b.Pi / 2 - b.ViewAngle;
    int16_t x = c.px, y = c.py;
    TurnIntoView(b, x, y);
    EXPECT_NEAR(x, 1000, 1) << c.tx << "," << c.ty;
    EXPECT_NEAR(y, 1960, 1) << c.tx << "," << c.ty;
    x = c.rx, y = c.ry;
    TurnIntoView(b, x, y);
    EXPECT_GT(x, 1000) << c.tx << "," << c.ty;
  }
}

TEST_F(InteriorRoomModelTest, TheStoreOrdersTheEndsAndStopsAt1500) {
  ModelWork& b = B();
  W().Entities2D.ReDim(1, 1, 1, 7, 1, kRoomSegments);
  b.EyeX = 0, b.EyeY = 0, b.EyeZ = 5325, b.TargetX = 0, b.TargetY = 1000;
  ViewWedgeSetup(b);
  b.TurnAngle = b.Pi / 2 - b.ViewAngle;
  b.PictureY = 2000;
  b.ClipPass = 1;
  b.SegmentCount = 1;
  // Given from the viewer's right to left: stored left to right, z with its end.
  b.SegX1 = -300, b.SegY1 = 1000, b.SegZ1 = 5000, b.SegX2 = 300, b.SegY2 = 1200, b.SegZ2 = 6000;
  AddModelSegment(W(), b);
  ASSERT_EQ(b.SegmentCount, 2);
  EXPECT_EQ(Segments(b.SegmentCount)[0], (std::array<int16_t, 7>{-300, 1200, 6000, 300, 1000, 5000, 1}));
  // Equal x: the smaller y first.
  b.SegX1 = 100, b.SegY1 = 2000, b.SegZ1 = 5000, b.SegX2 = 100, b.SegY2 = 1000, b.SegZ2 = 6000;
  AddModelSegment(W(), b);
  EXPECT_EQ(Segments(b.SegmentCount)[1], (std::array<int16_t, 7>{-100, 1000, 6000, -100, 2000, 5000, 1}));
  // A level segment keeps SegZ2 = SegZ1.
  b.SegZ1 = 5000, b.SegZ2 = 1;
  AddLevelSegment(W(), b);
  EXPECT_EQ(b.SegZ2, 5000);
  // Full: nothing more, the count stays 1501; the unfiltered store does not write past the end.
  b.SegmentCount = kRoomSegments + 1;
  AddModelSegment(W(), b);
  StoreViewSegment(W(), b);
  EXPECT_EQ(b.SegmentCount, kRoomSegments + 1);
}

TEST_F(InteriorRoomModelTest, R1SeenFromItsMiddle) {
  AddR1();
  SetSight(960, 1440, 960, 2400);
  Build();
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(B().CeilingZ, 4832);
  // The side walls and the far wall, nearest the eye first: the side walls 960 away (the wall
  // x = 0, the lesser row, first), the far wall 1440; the wall behind the eye is not in the
  // room's view.
  ASSERT_EQ(B().VisibleElementCount, 4);
  EXPECT_EQ(B().VisibleElementIndex[1], 4);
  EXPECT_EQ(B().VisibleElementIndex[2], 2);
  EXPECT_EQ(B().VisibleElementIndex[3], 3);
  EXPECT_EQ(W().ViewParams(1, kLeftRefX), 1920);
  EXPECT_EQ(W().ViewParams(1, kLeftRefY), 2245);
  EXPECT_EQ(W().ViewParams(1, kRightRefX), 0);
  EXPECT_EQ(W().ViewParams(1, kRightRefY), 2245);
  EXPECT_EQ(W().ViewSettings(1, 2), 4);  // three wall faces
  const auto segments = Segments();
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(W().ModelSegmentCount, W().ViewSettings(1, 1));
  for (const auto& s : segments) {
    EXPECT_TRUE(s[0] < s[3] || (s[0] == s[3] && s[1] <= s[4]));
    EXPECT_GE(s[1], 2245);
    EXPECT_GE(s[4], 2245);
    EXPECT_EQ(s[6], 1);
  }
  // Vertical edges at the far corners (the view frame mirrors x about the eye).
  auto vertical = [&](int16_t x, int16_t y) {
    return std::count_if(segments.begin(), segments.end(), [&](const auto& s) {
      return s[0] == x && s[3] == x && s[1] == y && s[4] == y && s[2] != s[5];
    });
  };
  EXPECT_EQ(vertical(0, 2880), 2);
  EXPECT_EQ(vertical(1920, 2880), 2);
  // Two builds from the same viewpoint give identical tables.
  const auto first = segments;
  Build();
  EXPECT_EQ(Segments(), first);
  // The next storey.
  P.CurrentFloor = 2;
  EXPECT_EQ(CeilingHeight(P), 4567);
}

TEST_F(InteriorRoomModelTest, ABuildLeftAfterAnErrorLeavesAnEmptyModel) {
  Start();
  AddR1();
  PickView(960, 1440, 960, 2400);
  ASSERT_GT(W().ViewSettings(1, 1), 1);
  // A wall thickness whose inset overflows 16 bits.
  P.BuildingSettings(8) = 32767;
  P.ModuleMm = 1;
  ui.Answer(platform::MsgResult::OK);
  PickView(960, 1440, 960, 2400);
  EXPECT_EQ(W().ViewSettings(1, 1), 0);
  EXPECT_EQ(W().ViewSettings(1, 2), 0);
  EXPECT_EQ(P.CurrentTool, kRedraw);
  Tool(kToEditor);
  EXPECT_EQ(P.LineCount, 1);
}

TEST_F(InteriorRoomModelTest, TheRoomAroundTheEyeIsFound) {
  AddR1();
  // The eye outside every room: the outside is the room.
  SetSight(960, -1000, 960, 2000);
  Build();
  // All four walls are seen from outside by their outer probes.
  EXPECT_EQ(B().VisibleElementCount, 5);
  EXPECT_GT(W().ViewSettings(1, 1), 1);
  // On a wall line or off the plan canvas: nothing.
  for (const auto& eye : {std::pair<int16_t, int16_t>{0, 1440}, {-9800, 1440}}) {
    SetSight(eye.first, eye.second, 960, 2000);
    Build();
    EXPECT_EQ(W().ViewSettings(1, 1), 0);
    EXPECT_EQ(W().ViewSettings(1, 2), 0);
  }
}

TEST_F(InteriorRoomModelTest, ColumnsAndTheWallEnds) {
  AddR1();
  const int column = AddColumn(P, 1, 500, 2000);
  SetSight(960, 1440, 960, 2400);
  B().RecordOffered = true;
  Build();
  // The column one unit off a wall end: four corner edges, eight outline lines, two faces.
  B().WallInset = 37;
  const auto& b = B();
  EXPECT_EQ(b.OfferedFaces.size(), 5u);
  // A column at a wall's end adds nothing.
  P.PlanElements(1, 1, column) = 1920, P.PlanElements(2, 1, column) = 2880;
  B().Offered.clear();
  B().OfferedFaces.clear();
  Build();
  EXPECT_EQ(b.OfferedFaces.size(), 3u);
}

TEST_F(InteriorRoomModelTest, ShapesOfColumnsHangingAndWaistWalls) {
  ModelWork& b = B();
  W().Entities2D.ReDim(1, 1, 1, 7, 1, kRoomSegments);
  W().RoofLines.ReDim(1, kRoomFaces, 1, 4, 1, 4);
  W().RoofTileLines.ReDim(1, 1, 1, 1, 1, kRoomFaces);
  b.RecordOffered = true;
  b.SegmentCount = b.FaceCount = kRoomSegments + 1;  // only offered, never stored
  b.CeilingZ = 4832, b.FloorZ = 6150, b.WallInset = 37;
  b.ShapeX1 = 500, b.ShapeY1 = 500;
  ColumnShape(P, W(), b);
  ASSERT_EQ(b.Offered.size(), 12u);
  EXPECT_EQ(b.Offered[0], (OfferedSegment{463, 463, 4832, 463, 463, 6150}));
  EXPECT_EQ(b.Offered[1], (OfferedSegment{463, 537, 4832, 463, 537, 6150}));
  EXPECT_EQ(b.Offered[2], (OfferedSegment{537, 537, 4832, 537, 537, 6150}));
  EXPECT_EQ(b.Offered[3], (OfferedSegment{537, 463, 4832, 537, 463, 6150}));
  ASSERT_EQ(b.OfferedFaces.size(), 2u);

  // A 120 mm square column at 1820 mm: half sizes 32; the inset comes back.
  b.Offered.clear();
  b.ElemParam = 120, b.FittingHeight = 120;
  SizedColumnShape(P, W(), b);
  EXPECT_EQ(b.Offered[0], (OfferedSegment{468, 468, 4832, 468, 468, 6150}));
  EXPECT_EQ(b.WallInset, 37);

  // A hanging wall: lines pulled in by the inset, the face over the whole line.
  b.Offered.clear(), b.OfferedFaces.clear();
  b.ShapeX1 = 0, b.ShapeY1 = 0, b.ShapeX2 = 1920, b.ShapeY2 = 0;
  b.InsetAlongX = 37, b.InsetAlongY = 0;
  HangingWallShape(W(), b);
  ASSERT_EQ(b.Offered.size(), 4u);
  EXPECT_EQ(b.Offered[0], (OfferedSegment{37, 0, 4832, 1883, 0, 4832}));
  EXPECT_EQ(b.Offered[3], (OfferedSegment{37, 0, 5302, 1883, 0, 5302}));
  ASSERT_EQ(b.OfferedFaces.size(), 1u);
  EXPECT_EQ(b.OfferedFaces[0].corners[0], (std::array<int16_t, 3>{0, 0, 4832}));
  EXPECT_EQ(b.OfferedFaces[0].corners[2], (std::array<int16_t, 3>{1920, 0, 5282}));

  // A waist wall: offset (0, -37), ends pulled in, outline at 6150 and 5622; a closed box: its
  // two long sides, its two ends and its top.
  b.Offered.clear(), b.OfferedFaces.clear();
  b.ElemCode = 18;
  b.EndX1 = 0, b.EndY1 = 0, b.EndX2 = 1920, b.EndY2 = 0;
  WaistWallShape(P, W(), b);
  ASSERT_EQ(b.Offered.size(), 12u);
  EXPECT_EQ(b.Offered[0], (OfferedSegment{37, -37, 6150, 1883, -37, 6150}));
  EXPECT_EQ(b.Offered[4], (OfferedSegment{37, -37, 5622, 1883, -37, 5622}));
  EXPECT_EQ(b.Offered[8], (OfferedSegment{37, 37, 6150, 37, 37, 5622}));
  using Face = std::array<std::array<int16_t, 3>, 4>;
  const std::vector<Face> box = {
      {{{37, -37, 5622}, {1883, -37, 5622}, {1883, -37, 6150}, {37, -37, 6150}}},
      {{{37, 37, 5622}, {1883, 37, 5622}, {1883, 37, 6150}, {37, 37, 6150}}},
      {{{37, -37, 5622}, {37, 37, 5622}, {37, 37, 6150}, {37, -37, 6150}}},
      {{{1883, -37, 5622}, {1883, 37, 5622}, {1883, 37, 6150}, {1883, -37, 6150}}},
      {{{37, -37, 5622}, {1883, -37, 5622}, {1883, 37, 5622}, {37, 37, 5622}}}};
  ASSERT_EQ(b.OfferedFaces.size(), box.size());
  for (size_t f = 0; f < box.size(); ++f) EXPECT_EQ(b.OfferedFaces[f].corners, box[f]) << f;
}

// The wall lines of the room joined into runs, one full-height face each, listed in the order
// given and backwards: the same faces either way. Lines in line join where their ends meet
// within 29, or where one lies on the other from end to end; the run covers both.
TEST_F(InteriorRoomModelTest, WallSurfacesJoinRunsWithin29) {
  using Base = std::array<int16_t, 4>;  // x1 y1 x2 y2 of a face's foot
  struct Case {
    const char* what;
    std::vector<Base> lines;
    std::vector<Base> faces;
  };
  const Case cases[] = {
      {"10 apart", {{0, 0, 960, 0}, {970, 0, 1920, 0}}, {{0, 0, 1920, 0}}},
      {"29 apart", {{0, 0, 960, 0}, {989, 0, 1920, 0}}, {{0, 0, 1920, 0}}},
      {"30 apart", {{0, 0, 960, 0}, {990, 0, 1920, 0}}, {{0, 0, 960, 0}, {990, 0, 1920, 0}}},
      {"three in a row", {{0, 0, 960, 0}, {970, 0, 1400, 0}, {1410, 0, 1920, 0}}, {{0, 0, 1920, 0}}},
      // The first and the last meet only through the middle one, listed last.
      {"a chain joined through its last", {{0, 0, 960, 0}, {1920, 0, 2880, 0}, {960, 0, 1920, 0}},
       {{0, 0, 2880, 0}}},
      {"vertical, 20 across", {{100, 0, 100, 960}, {120, 970, 120, 1920}}, {{100, 0, 120, 1920}}},
      {"drawn from right to left", {{960, 500, 0, 500}}, {{0, 500, 960, 500}}},
      {"slopes apart by rounding", {{0, 0, 960, 401}, {970, 405, 1920, 802}},
       {{0, 0, 960, 401}, {970, 405, 1920, 802}}},
      // An opening sharing an end with the wall it lies on, at the wall's end (a window flush at
      // a corner) or cut with it at one point by the view's edge: the wall's face stays whole.
      {"a window flush at the wall's end", {{0, 0, 1920, 0}, {1440, 0, 1920, 0}},
       {{0, 0, 1920, 0}}},
      {"a window flush at the wall's start", {{0, 0, 1920, 0}, {0, 0, 480, 0}}, {{0, 0, 1920, 0}}},
      {"a door drawn from the wall's start back", {{0, 0, 0, 1920}, {0, 480, 0, 0}},
       {{0, 0, 0, 1920}}},
      // Module by module: the piece exactly under a window, and the window over it.
      {"the piece under a window", {{0, 0, 960, 0}, {960, 0, 1440, 0}, {960, 0, 1440, 0},
                                    {1440, 0, 1920, 0}},
       {{0, 0, 1920, 0}}},
      // An opening laid over a wall inside its ends adds no face of its own.
      {"a window over the wall's middle", {{0, 0, 1920, 0}, {480, 0, 1440, 0}}, {{0, 0, 1920, 0}}},
  };
  for (const Case& c : cases) {
    for (const bool backwards : {false, true}) {
      ModelWork& b = B();
      b.RecordOffered = true;
      b.OfferedFaces.clear();
      b.FaceCount = kRoomFaces + 1;
      b.CeilingZ = 4832, b.FloorZ = 6150;
      b.WallFaceList.assign(kWallFaceLimit + 1, {});
      b.WallFaceCount = 1;
      std::vector<Base> lines = c.lines;
      if (backwards) std::reverse(lines.begin(), lines.end());
      for (const auto& l : lines) b.WallFaceList[b.WallFaceCount++] = {0, l[0], l[1], l[2], l[3], 1};
      AddWallSurfaces(W(), b);
      std::vector<Base> faces;
      for (const OfferedFace& f : b.OfferedFaces) {
        const auto& v = f.corners;
        // A face along y keeps the order its line came to have; either way it is one face.
        Base base{v[0][0], v[0][1], v[1][0], v[1][1]};
        if (base[0] == base[2] && base[1] > base[3]) base = {base[2], base[3], base[0], base[1]};
        faces.push_back(base);
        EXPECT_EQ(v[0][2], 4832) << c.what;
        EXPECT_EQ(v[2][2], 6150) << c.what;
      }
      std::sort(faces.begin(), faces.end());
      EXPECT_EQ(faces, c.faces) << c.what << (backwards ? ", listed backwards" : "");
    }
  }
}

// The vertical edges at the ends of the element in hand (the first line), the others of the
// room listed after it in the order given and backwards: the same edges either way. An end is a
// corner where any element touching it turns away; an element in line continues it only where
// it runs on past the end, so one lying back over the element from that end (a window flush
// at a corner over the wall, the piece under such a window) leaves the corner its edge.
TEST_F(InteriorRoomModelTest, WallEndEdgesWhereAWallTurnsOrStops) {
  struct Line {
    int16_t kind;
    std::array<int16_t, 4> at;
  };
  const int16_t w = common::kWall, window = common::kFixedWindow;
  struct Case {
    const char* what;
    std::vector<Line> lines;  // the first is the element in hand
    int edges;
  };
  const Case cases[] = {
      {"free wall", {{w, {0, 0, 1920, 0}}}, 2},
      {"corner", {{w, {0, 0, 1920, 0}}, {w, {1920, 0, 1920, 1920}}}, 2},
      {"straight joint", {{w, {0, 0, 960, 0}}, {w, {960, 0, 1920, 0}}}, 1},
      {"touching at 39", {{w, {0, 0, 960, 0}}, {w, {999, 39, 1920, 39}}}, 1},
      {"apart by 40", {{w, {0, 0, 960, 0}}, {w, {1000, 0, 1920, 0}}}, 2},
      // Where a wall crosses at a straight joint, the joint is a corner.
      {"straight joint and crossing",
       {{w, {0, 0, 960, 0}}, {w, {960, 0, 1920, 0}}, {w, {960, 0, 960, 960}}}, 2},
      {"slopes 1.00 / 1.04", {{w, {0, 0, 1000, 1000}}, {w, {1000, 1000, 2000, 2040}}}, 1},
      {"slopes 1.00 / 1.05", {{w, {0, 0, 1000, 1000}}, {w, {1000, 1000, 2000, 2050}}}, 2},
      // An end lying on another element further along, in line, continues it too.
      {"within a longer wall", {{w, {480, 0, 1440, 0}}, {w, {0, 0, 1920, 0}}}, 0},
      {"overlapping a wall", {{w, {0, 0, 960, 0}}, {w, {480, 0, 1920, 0}}}, 1},
      {"within a wall 39 off", {{w, {480, 39, 1440, 39}}, {w, {0, 0, 1920, 0}}}, 0},
      {"within a wall 40 off", {{w, {480, 40, 1440, 40}}, {w, {0, 0, 1920, 0}}}, 2},
      {"ending on a wall's middle", {{w, {960, 0, 960, 960}}, {w, {0, 0, 1920, 0}}}, 2},
      // A window flush at the wall's end, lying back over the wall: the corner keeps its edge,
      // and so does a free end.
      {"a window flush at its corner",
       {{w, {0, 0, 1920, 0}}, {window, {1440, 0, 1920, 0}}, {w, {1920, 0, 1920, 960}}}, 2},
      {"a window flush at its free end", {{w, {0, 0, 1920, 0}}, {window, {1440, 0, 1920, 0}}}, 2},
      {"the window flush at a corner",
       {{window, {1440, 0, 1920, 0}}, {w, {0, 0, 1920, 0}}, {w, {1920, 0, 1920, 960}}}, 1},
      // Module by module: the piece exactly under the window, the piece before it and the
      // wall turning at the corner.
      {"the piece under a window at a corner",
       {{w, {1440, 0, 1920, 0}}, {window, {1440, 0, 1920, 0}}, {w, {960, 0, 1440, 0}},
        {w, {1920, 0, 1920, 960}}},
       1},
      {"the window over its piece at a corner",
       {{window, {1440, 0, 1920, 0}}, {w, {1440, 0, 1920, 0}}, {w, {960, 0, 1440, 0}},
        {w, {1920, 0, 1920, 960}}},
       1},
  };
  for (const Case& c : cases) {
    for (const bool backwards : {false, true}) {
      PlanProgram& p = P;
      ModelWork& b = ReadyForWallEnds(p, B());
      std::vector<Line> listed = c.lines;
      if (backwards) std::reverse(listed.begin() + 1, listed.end());
      for (const Line& l : listed) {
        const auto& a = l.at;
        const int i = l.kind == w ? AddWall(p, 1, a[0], a[1], a[2], a[3])
                                  : ralvik_test::AddOpening(p, 1, l.kind, a[0], a[1], a[2], a[3],
                                                            1, 900, 2000);
        b.VisibleElementIndex[b.VisibleElementCount++] = static_cast<int16_t>(i);
      }
      b.ElemIndex = b.VisibleElementIndex[1];
      b.ElemKind = c.lines[0].kind;
      const auto& a = c.lines[0].at;
      b.EndX1 = a[0], b.EndY1 = a[1], b.EndX2 = a[2], b.EndY2 = a[3];
      AddWallEndEdges(P, W(), b);
      int edges = 0;
      for (const OfferedSegment& s : b.Offered) edges += s.z1 != s.z2;
      EXPECT_EQ(edges, c.edges) << c.what << (backwards ? ", listed backwards" : "");
    }
  }
}

// A door (960, 0)-(1440, 0), 2000 mm high (its own floor pieces stop at the wall faces), and the
// elements of the floor around it, of which only those marked are among the room's listed
// elements. Standing in a wall's run in place of the wall, it carries the wall's four level
// lines (storey top, 10 below it, floor, 20 above it) over its whole span, whether or not the
// pieces beside it are listed; laid over an unbroken wall, the wall has them.
TEST_F(InteriorRoomModelTest, AnOpeningInAWallsRunCarriesTheWallsLevelLinesWhateverIsListed) {
  struct Element {
    int16_t kind;
    std::array<int16_t, 4> line;
    bool listed;
  };
  struct Case {
    const char* what;
    std::vector<Element> around;
    bool carries;
  };
  const int16_t wall = common::kWall, window = common::kFixedWindow, door = common::kSwingDoor;
  const Element leftPiece{wall, {0, 0, 960, 0}, true}, rightPiece{wall, {1440, 0, 1920, 0}, true};
  auto unlisted = [](Element e) {
    e.listed = false;
    return e;
  };
  const Case cases[] = {
      {"in the gap between pieces", {leftPiece, rightPiece}, true},
      {"a piece beside it not listed", {leftPiece, unlisted(rightPiece)}, true},
      {"neither piece listed", {unlisted(leftPiece), unlisted(rightPiece)}, true},
      {"over a piece lying exactly under it",
       {leftPiece, {wall, {960, 0, 1440, 0}, true}, unlisted(rightPiece)}, true},
      {"over an unbroken wall", {{wall, {0, 0, 1920, 0}, true}}, false},
      {"over an unbroken wall not listed", {{wall, {0, 0, 1920, 0}, false}}, false},
      {"between a piece and a corner",
       {unlisted(leftPiece), {wall, {1440, 0, 1440, 960}, true}}, true},
      {"between a piece and a wall it ends on",
       {leftPiece, {wall, {1440, -960, 1440, 960}, true}}, true},
      {"a wall turning at its jamb listed after the piece",
       {leftPiece, {wall, {960, 0, 960, 960}, true}, unlisted(rightPiece)}, true},
      {"a wall turning at its jamb listed before the piece",
       {{wall, {960, 0, 960, 960}, true}, leftPiece, unlisted(rightPiece)}, true},
      {"a window beside it in the gap, a corner at its other end",
       {{wall, {0, 0, 480, 0}, false}, {window, {480, 0, 960, 0}, true},
        {wall, {1440, 0, 1440, 960}, true}},
       true},
      {"a free end", {leftPiece}, false},
      {"from wall to wall at an angle, none in its line",
       {{wall, {960, -960, 960, 960}, true}, {wall, {1440, -960, 1440, 960}, true}}, false},
      {"beside another door, from wall to wall at an angle",
       {{wall, {960, -960, 960, 960}, true}, {door, {1440, 0, 1920, 0}, true},
        {wall, {1920, -960, 1920, 960}, true}},
       false},
  };
  for (const Case& c : cases) {
    PlanProgram& p = P;
    ModelWork& b = ReadyForWallEnds(p, B());
    const int16_t opening =
        static_cast<int16_t>(ralvik_test::AddOpening(p, 1, door, 960, 0, 1440, 0, 81, 2000, 2000));
    b.VisibleElementIndex[b.VisibleElementCount++] = opening;
    for (const Element& e : c.around) {
      const auto& l = e.line;
      const int i = e.kind == wall ? AddWall(p, 1, l[0], l[1], l[2], l[3])
                                   : ralvik_test::AddOpening(p, 1, e.kind, l[0], l[1], l[2],
                                                             l[3], 1, 900, 2000);
      if (e.listed) b.VisibleElementIndex[b.VisibleElementCount++] = static_cast<int16_t>(i);
    }
    b.ElemIndex = opening;
    b.ElemKind = door;
    b.EndX1 = 960, b.EndY1 = 0, b.EndX2 = 1440, b.EndY2 = 0;
    AddWallEndEdges(P, W(), b);
    std::vector<OfferedSegment> level;
    for (const OfferedSegment& s : b.Offered)
      if (s.z1 == s.z2) level.push_back(s);
    if (!c.carries) {
      EXPECT_TRUE(level.empty()) << c.what;
      continue;
    }
    const std::vector<OfferedSegment> run{{960, 0, 4832, 1440, 0, 4832},
                                          {960, 0, 4842, 1440, 0, 4842},
                                          {960, 0, 6150, 1440, 0, 6150},
                                          {960, 0, 6130, 1440, 0, 6130}};
    EXPECT_EQ(level, run) << c.what;
  }
}

}  // namespace

// The scan's limit of 99 elements keeps what takes the most of the view, counts the plan as
// drawn, and a wall's pieces come with it. A room (0, 0)-(9600, 2880) seen from (4800, 2400)
// looking north: its north wall drawn whole under a window (4320..5280), the other walls (out of
// the view) and 100 short hanging walls in the view, left of the eye ((3000 + 16k, 600)-(3000 +
// 16k, 640)). The build reads the north wall in two pieces, the second put at the table's end.
// The hanging walls hide nothing; the window and the wall's pieces take the view straight ahead
// and up to the wedge's edges, some 100 degrees. Hanging wall k lies 1800 - 16k left of the eye
// and 1760 to 1800 ahead of it, so it takes atan((1800 - 16k) / 1760) - atan((1800 - 16k) /
// 1800) of the view: 0.64 degrees for k = 0, less for every further k, down to 0.176, 0.165 and
// 0.154 degrees for k = 97, 98 and 99, seen nearly end-on. Listed: the window, the wall with both
// its pieces (one element as drawn) and the hanging walls 0 to 96: 99 elements as drawn, the
// list nearest first (a hanging wall k is sqrt((1800 - 16k)^2 + 1760^2) from the eye: 96 down to
// 0). The same in every listing, the plan as drawn, backwards and shuffled.
TEST_F(InteriorRoomModelTest, TheLimitKeepsWhatTakesMostOfTheViewCountsThePlanAsDrawnAndAWallComesWithItsPieces) {
  Start();
  for (const char* listing : {"as drawn", "backwards", "shuffled"}) {
    SCOPED_TRACE(listing);
    P.PlanElementCount(1, 1) = 1;
    std::vector<std::function<void()>> add;
    add.push_back([&] { AddWall(P, 1, 0, 0, 9600, 0); });
    add.push_back([&] { AddElement(P, 1, common::kFixedWindow, 4320, 0, 5280, 0, 1, 900, 2000); });
    add.push_back([&] { AddWall(P, 1, 9600, 0, 9600, 2880); });
    add.push_back([&] { AddWall(P, 1, 9600, 2880, 0, 2880); });
    add.push_back([&] { AddWall(P, 1, 0, 2880, 0, 0); });
    for (int k = 0; k < 100; ++k)
      add.push_back([&, k] { AddElement(P, 1, common::kHangingWall, 3000 + 16 * k, 600, 3000 + 16 * k, 640); });
    if (std::string(listing) == "backwards") std::reverse(add.begin(), add.end());
    if (std::string(listing) == "shuffled") std::shuffle(add.begin(), add.end(), std::mt19937(7));
    for (const auto& a : add) a();
    PickView(4800, 2400, 4800, 0);
    ASSERT_EQ(P.DrawingCode, 3);
    std::vector<std::array<int16_t, 4>> wall;
    std::vector<int16_t> hanging;
    for (int n = 1; n < B().VisibleElementCount; ++n) {
      const std::array<int16_t, 4> s = {B().VisibleElementSegments[1][n], B().VisibleElementSegments[2][n],
                                        B().VisibleElementSegments[3][n], B().VisibleElementSegments[4][n]};
      if (s[1] == 0 && s[3] == 0) wall.push_back(s);
      else hanging.push_back(s[0]);
    }
    // The wall's two pieces cut to the view, and the window between them.
    ASSERT_EQ(wall.size(), 3u);
    EXPECT_EQ(std::count_if(wall.begin(), wall.end(), [](const auto& s) { return std::min(s[0], s[2]) >= 5280; }), 1);
    EXPECT_EQ(std::count_if(wall.begin(), wall.end(), [](const auto& s) { return std::max(s[0], s[2]) <= 4320; }), 1);
    // The hanging walls nearest first: k = 96 down to 0.
    ASSERT_EQ(hanging.size(), 97u);
    for (int k = 0; k < 97; ++k) EXPECT_EQ(hanging[size_t(k)], 3000 + 16 * (96 - k)) << k;
    // The plan keeps its walls whole and its 105 elements.
    EXPECT_EQ(P.PlanElementCount(1, 1), 106);
  }
}
