// The furnishing phases of the room model on R1: furniture boxes, furniture and floor lines, the
// reference frame, stair treads and the ceiling battens of a Japanese-style room. What the
// phases offer the stores is read through the model's test seam, in the order given.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;
using ralvik_test::AddLine;
using ralvik_test::AddRoom;

namespace {

using Seg = OfferedSegment;
using Face = OfferedFace;
using Segs = std::vector<Seg>;
using Faces = std::vector<Face>;

constexpr int16_t kCeiling = 4832;  // R1's storey with the default settings

Face Corners(std::array<int16_t, 3> a, std::array<int16_t, 3> b, std::array<int16_t, 3> c,
             std::array<int16_t, 3> d) {
  return Face{{a, b, c, d}};
}

class InteriorRoomLinesTest : public interior_test::RoomModelTest {
 protected:
  // R1 seen from its middle toward the far wall; the seam on and empty.
  void BuildR1() {
    AddR1();
    SetSight(960, 1440, 960, 2400);
    Build();
    Record();
  }
  void Record() {
    B().RecordOffered = true;
    B().Offered.clear();
    B().OfferedFaces.clear();
  }
  // A plan line with its two heights (fields 6 and 7).
  void AddItem(int16_t kind, int x1, int y1, int x2, int y2, int16_t h1, int16_t h2) {
    const int i = AddLine(P, 1, kind, x1, y1, x2, y2);
    P.PlanLines(6, 1, i) = h1;
    P.PlanLines(7, 1, i) = h2;
  }
  // A stair step with corners (x, y), the six height bits (field 3 first) and its direction.
  int AddStep(std::array<int16_t, 4> x, std::array<int16_t, 4> y, int code, int direction) {
    const int r = AddRoom(P, 1, 0, 0, 0, 0, 0);
    auto stored = [](int v, bool positive) { return static_cast<int16_t>((v + 10000) * (positive ? 1 : -1)); };
    P.PlanRooms(1, 1, r) = x[0];
    P.PlanRooms(2, 1, r) = stored(y[0], direction > 0);
    const int values[6] = {x[1], y[1], x[2], y[2], x[3], y[3]};
    for (int f = 3; f <= 8; ++f) P.PlanRooms(f, 1, r) = stored(values[f - 3], (code >> (8 - f)) & 1);
    return r;
  }
};

// The 12 edges and 5 faces of a box (700, 2400)-(1200, 2600) between top t and bottom b.
Segs BoxEdges(int16_t t, int16_t b) {
  return {{700, 2400, t, 1200, 2400, t},    {700, 2600, t, 1200, 2600, t},
          {700, 2400, t, 700, 2600, t},     {1200, 2400, t, 1200, 2600, t},
          {700, 2400, b, 1200, 2400, b},    {700, 2600, b, 1200, 2600, b},
          {700, 2400, b, 700, 2600, b},     {1200, 2400, b, 1200, 2600, b},
          {700, 2400, t, 700, 2400, b},     {700, 2600, t, 700, 2600, b},
          {1200, 2400, t, 1200, 2400, b},   {1200, 2600, t, 1200, 2600, b}};
}
Segs TopOutline(int16_t t) {
  const Segs all = BoxEdges(t, t);
  return Segs(all.begin(), all.begin() + 4);
}
Faces BoxFaces(int16_t t, int16_t b) {
  return {Corners({700, 2400, t}, {1200, 2400, t}, {1200, 2600, t}, {700, 2600, t}),
          Corners({700, 2400, t}, {700, 2600, t}, {700, 2600, b}, {700, 2400, b}),
          Corners({1200, 2400, t}, {1200, 2600, t}, {1200, 2600, b}, {1200, 2400, b}),
          Corners({700, 2400, t}, {1200, 2400, t}, {1200, 2400, b}, {700, 2400, b}),
          Corners({700, 2600, t}, {1200, 2600, t}, {1200, 2600, b}, {700, 2600, b})};
}

TEST_F(InteriorRoomLinesTest, BoxesByTheirShape) {
  BuildR1();
  const int16_t t = 5814, b = 6150;  // 70 cm and the floor
  struct Case {
    const char* name;
    int16_t x1, y1, x2, y2, top, bottom;
    Segs edges;
    Faces faces;
  };
  const Case cases[] = {
      {"a block", 700, 2400, 1200, 2600, t, b, BoxEdges(t, b), BoxFaces(t, b)},
      {"equal heights: the top only", 700, 2400, 1200, 2600, t, t,
       TopOutline(t), {BoxFaces(t, t)[0]}},
      {"no depth", 700, 2400, 1200, 2400, t, b,
       {{700, 2400, t, 1200, 2400, t},
        {700, 2400, b, 1200, 2400, b},
        {700, 2400, t, 700, 2400, b},
        {1200, 2400, t, 1200, 2400, b},
        {1200, 2400, t, 1200, 2400, b}},
       {BoxFaces(t, b)[3], BoxFaces(t, b)[3]}},
      {"no width: the bottom gets the top's edge", 700, 2400, 700, 2600, t, b,
       {{700, 2400, t, 700, 2600, t},
        {700, 2400, b, 700, 2600, b},
        {700, 2400, t, 700, 2400, b},
        {700, 2600, t, 700, 2600, b}},
       {BoxFaces(t, b)[1], BoxFaces(t, b)[1]}},
  };
  for (const Case& c : cases) {
    Record();
    AddFurnitureBox(W(), B(), c.x1, c.y1, c.x2, c.y2, c.top, c.bottom);
    EXPECT_EQ(B().Offered, c.edges) << c.name;
    EXPECT_EQ(B().OfferedFaces, c.faces) << c.name;
  }
  // Centimetres to picture heights at the project's module, as every other height: 960 units a
  // module (6150 - cm × 10 / module × 960).
  struct Height {
    int16_t module, cm, z;
  };
  const Height heights[] = {{2000, 0, 6150},    {2000, 240, 4998}, {2000, 70, 5814},
                            {1820, 0, 6150},    {1820, 240, 4884}, {1820, 70, 5781},
                            {1820, 200, 5095},  {1920, 240, 4950}, {1920, 70, 5800}};
  for (const Height& h : heights)
    EXPECT_EQ(FurnitureZ(h.cm, h.module), h.z) << h.cm << " cm on module " << h.module;
}

TEST_F(InteriorRoomLinesTest, ThePlansFurnitureAndFloorLinesThenTheFrame) {
  AddItem(14, 700, 2400, 1200, 2600, 70, 0);     // a box
  AddItem(13, 800, 2500, 1000, 2500, 0, 240);    // a line rising to 240 cm
  AddItem(6, 600, 2350, 1300, 2350, 0, 0);       // on the floor
  AddItem(1, 600, 2360, 1300, 2360, 50, 50);     // an ordinary line: nothing
  AddItem(16, 900, 2450, 1000, 2550, 40, 40);    // a library box, flat
  AddItem(15, 650, 2700, 650, 2750, 100, 100);   // a library line
  BuildR1();
  ASSERT_EQ(B().VisibleLineCount, 7);
  // The model holds the reference frame, whole though its corners lie just outside the wedge
  // (x 0.6 … 1919.4 at its depth); the view frame mirrors x about the eye. (The build hands its
  // segments over in the order of their values, so the frame's place in the table says nothing.)
  const auto stored = Segments();
  for (const std::array<int16_t, 7>& edge :
       std::vector<std::array<int16_t, 7>>{{0, 2245, kCeiling, 1920, 2245, kCeiling, 1},
                                           {0, 2245, 6150, 1920, 2245, 6150, 1},
                                           {0, 2245, kCeiling, 0, 2245, 6150, 1},
                                           {1920, 2245, kCeiling, 1920, 2245, 6150, 1}})
    EXPECT_EQ(std::count(stored.begin(), stored.end(), edge), 1)
        << edge[0] << "," << edge[1] << "," << edge[2] << " - " << edge[3] << "," << edge[4]
        << "," << edge[5];
  // The phase again, by the seam.
  AddRoomLines(P, W(), B());
  // Heights at the room's module of 1820 mm: 70 cm is 6150 - 700 / 1820 × 960 = 5780.8, 240 cm
  // 4884.1, 40 cm 5939.0 and 100 cm 5622.5.
  Segs expected = BoxEdges(5781, 6150);
  expected.push_back({800, 2500, 6150, 1000, 2500, 4884});
  expected.push_back({600, 2350, 6150, 1300, 2350, 6150});
  for (Seg s : Segs{{900, 2450, 0, 1000, 2450, 0},
                    {900, 2550, 0, 1000, 2550, 0},
                    {900, 2450, 0, 900, 2550, 0},
                    {1000, 2450, 0, 1000, 2550, 0}}) {
    s.z1 = s.z2 = 5939;
    expected.push_back(s);
  }
  expected.push_back({650, 2700, 5623, 650, 2750, 5623});
  EXPECT_EQ(B().Offered, expected);
  EXPECT_EQ(B().OfferedFaces.size(), 6u);
}

// Seen from (1500, 400) toward the lower left, the wedge's edge rays (85° and 185°) meet the
// walls at (1717, 2880) and (0, 269): the reference line y = 269 + 2611 / 1717 x, what lies below
// it beyond. Furniture is listed when any of it reaches beyond, as a wall is, and cut there by
// the model: not only when its plan line lies wholly beyond.
TEST_F(InteriorRoomLinesTest, FurnitureReachingBeyondTheReferenceLineIsListed) {
  AddR1();
  struct Case {
    const char* what;
    int16_t kind;
    int x1, y1, x2, y2;
    bool listed;
  };
  const Case cases[] = {
      {"a box wholly beyond", 14, 100, 2000, 400, 2500, true},
      {"a box across the line", 14, 800, 1200, 1000, 1800, true},    // (1000, 1800) beyond
      {"a box on the eye's side", 14, 900, 600, 1200, 900, false},
      {"a box whose lower left corner alone lies beyond", 14, 500, 800, 700, 1300, true},
      {"a line across", 13, 1000, 1000, 400, 2000, true},
      {"a library box across", 16, 800, 1200, 1000, 1800, true},
      {"a library line on the eye's side", 15, 1000, 600, 1200, 900, false},
  };
  std::vector<int16_t> expected;
  for (const Case& c : cases) {
    const int i = ralvik_test::AddLine(P, 1, c.kind, c.x1, c.y1, c.x2, c.y2);
    P.PlanLines(6, 1, i) = 70;
    if (c.listed) expected.push_back(static_cast<int16_t>(i));
  }
  SetSight(1500, 400, 300, 1600);
  Build();
  ASSERT_EQ(B().LeftRefX, 1717);
  ASSERT_EQ(B().LeftRefY, 2880);
  ASSERT_EQ(B().RightRefX, 0);
  ASSERT_EQ(B().RightRefY, 269);
  const std::vector<int16_t> listed(B().VisibleLineIndex.begin() + 1,
                                    B().VisibleLineIndex.begin() + B().VisibleLineCount);
  EXPECT_EQ(listed, expected);
}

// A wardrobe typed 2000 mm high beside a door whose head is 2000 mm stands level with the head on
// every module, as the room's other heights are taken: 6150 - round(2000 / module × 960); the
// door's outline runs 30 mm above its head, at 6150 - round(2030 / module × 960).
TEST_F(InteriorRoomLinesTest, ABoxAsHighAsADoorHeadStandsLevelWithItOnEveryModule) {
  struct Case {
    int16_t module, head, frame;
  };
  for (const Case& c : {Case{1820, 5095, 5079}, Case{2000, 5190, 5176}}) {
    common::ShapePlanTables(P);
    P.ModuleMm = c.module;
    AddDoorRoom(false);
    AddItem(14, 1250, 2600, 1600, 2840, 200, 0);
    SetSight(960, 1440, 960, 2400);
    Build();
    Record();
    AddRoomLines(P, W(), B());
    ASSERT_FALSE(B().Offered.empty());
    EXPECT_EQ(B().Offered.front(), (Seg{1250, 2600, c.head, 1600, 2600, c.head})) << c.module;
    bool frame = false;
    for (const auto& s : Segments())
      frame = frame || (s[2] == c.frame && s[5] == c.frame);
    EXPECT_TRUE(frame) << "the door's outline, module " << c.module;
  }
}

// The box (800, 1200)-(1000, 1800) seen from (1500, 400) toward the lower left, across the
// reference line y = 269 + 2611 / 1717 x: it crosses x = 1000 at y 1789.7 and x = 800 at 1485.5.
// Cut there as a solid, it keeps the part beyond, its corners on the sides taken at the next
// whole unit beyond (1790 and 1486): a top face, four sides (the section on the line among
// them) and the outline at top and bottom with four verticals. What lay on the eye's side hides
// nothing; a box wholly on that side gives nothing at all.
TEST_F(InteriorRoomLinesTest, ABoxAcrossTheReferenceLineIsCutThereAsASolid) {
  AddR1();
  SetSight(1500, 400, 300, 1600);
  Build();
  ASSERT_EQ(B().LeftRefX, 1717);
  ASSERT_EQ(B().RightRefY, 269);
  Record();
  const int16_t t = 5814, b = 6150;
  AddFurnitureBox(W(), B(), 800, 1200, 1000, 1800, t, b);
  const std::array<int16_t, 2> q[4] = {{1000, 1790}, {1000, 1800}, {800, 1800}, {800, 1486}};
  Segs edges;
  Faces faces = {Corners({1000, 1790, t}, {1000, 1800, t}, {800, 1800, t}, {800, 1486, t})};
  for (int16_t z : {t, b})
    for (int i = 0; i < 4; ++i)
      edges.push_back({q[i][0], q[i][1], z, q[(i + 1) % 4][0], q[(i + 1) % 4][1], z});
  for (int i = 0; i < 4; ++i) {
    const auto a = q[i], c = q[(i + 1) % 4];
    faces.push_back(Corners({a[0], a[1], t}, {c[0], c[1], t}, {c[0], c[1], b}, {a[0], a[1], b}));
  }
  for (int i = 0; i < 4; ++i) edges.push_back({q[i][0], q[i][1], t, q[i][0], q[i][1], b});
  EXPECT_EQ(B().Offered, edges);
  EXPECT_EQ(B().OfferedFaces, faces);
  // The section's own lines pass the view filter whole.
  const int before = B().SegmentCount;
  B().SegX1 = 800, B().SegY1 = 1486, B().SegZ1 = t;
  B().SegX2 = 1000, B().SegY2 = 1790, B().SegZ2 = b;
  AddModelSegment(W(), B());
  EXPECT_EQ(B().SegmentCount, before + 1);
  EXPECT_EQ(B().ClipVerdict, 3);
  // Wholly on the eye's side: nothing.
  Record();
  AddFurnitureBox(W(), B(), 900, 600, 1200, 900, t, b);
  EXPECT_TRUE(B().Offered.empty());
  EXPECT_TRUE(B().OfferedFaces.empty());
}

// The box (1000, 1500)-(1900, 3050), reaching out through R1's south wall, seen as above from
// (1500, 400) toward the lower left: the reference line cuts it from (1000, 1790) on its side
// x = 1000 to (1828, 3050) on its side y = 3050 (x 1828.8, the next whole unit beyond taken).
// The view's left edge, 85° from the eye, meets the line where it met the south wall, at the
// left reference point (1717, 2880). The section's top and bottom edges run along the line,
// less than a unit beyond it; the view filter keeps each from (1000, 1790) up to the view's
// edge, not cut again at the line where the view's edge leaves an end a fraction before it.
TEST_F(InteriorRoomLinesTest, TheSectionOfABoxIsKeptAlongTheReferenceLineUpToTheViewsEdge) {
  AddR1();
  SetSight(1500, 400, 300, 1600);
  Build();
  ASSERT_EQ(B().LeftRefX, 1717);
  ASSERT_EQ(B().LeftRefY, 2880);
  ASSERT_EQ(B().RightRefY, 269);
  const int16_t t = 5814, b = 6150;
  const int first = B().SegmentCount;
  AddFurnitureBox(W(), B(), 1000, 1500, 1900, 3050, t, b);
  int16_t nearX = 1000, nearY = 1790, edgeX = 1717, edgeY = 2880;
  TurnIntoView(B(), nearX, nearY);
  TurnIntoView(B(), edgeX, edgeY);
  for (const int16_t z : {t, b}) {
    SCOPED_TRACE(z);
    // The stored level lines at z from the section's near corner, and where each ends.
    std::vector<std::array<int, 2>> ends;
    for (int n = first; n < B().SegmentCount; ++n) {
      auto at = [&](int f) { return int{W().Entities2D(1, f, n)}; };
      if (at(3) != z || at(6) != z) continue;
      if (at(1) == nearX && at(2) == nearY) ends.push_back({at(4), at(5)});
      if (at(4) == nearX && at(5) == nearY) ends.push_back({at(1), at(2)});
    }
    // The side x = 1000 and the section.
    ASSERT_EQ(ends.size(), 2u);
    const bool reaches = std::any_of(ends.begin(), ends.end(), [&](const std::array<int, 2>& e) {
      return std::abs(e[0] - edgeX) <= 2 && std::abs(e[1] - edgeY) <= 2;
    });
    EXPECT_TRUE(reaches) << "the section ends at (" << ends[0][0] << ", " << ends[0][1]
                         << ") or (" << ends[1][0] << ", " << ends[1][1] << "), the view's edge at ("
                         << edgeX << ", " << edgeY << ")";
  }
}

TEST_F(InteriorRoomLinesTest, StairTreadsAtTheirRises) {
  BuildR1();
  const std::array<int16_t, 4> x{200, 400, 400, 200}, y{1800, 1800, 1900, 1900};
  struct Case {
    int code, direction;
    int16_t z;
  };
  for (const Case& c : {Case{63, 1, 102}, Case{63, -1, 12198}, Case{1, 1, 6054}, Case{0, 1, 6150}}) {
    P.PlanRoomCount(1) = 1;
    B().VisibleRoomIndex[1] = static_cast<int16_t>(AddStep(x, y, c.code, c.direction));
    B().VisibleRoomCount = 2;
    Record();
    AddRoomSurfaces(P, W(), B());
    Segs expected;
    for (int16_t z : {c.z, static_cast<int16_t>(c.z + 30)})
      for (int k = 0; k < 4; ++k)
        expected.push_back({x[k], y[k], z, x[(k + 1) % 4], y[(k + 1) % 4], z});
    EXPECT_EQ(B().Offered, expected) << c.code << " " << c.direction;
    EXPECT_EQ(B().OfferedFaces, (Faces{Corners({200, 1800, c.z}, {400, 1800, c.z},
                                               {400, 1900, c.z}, {200, 1900, c.z})}))
        << c.code;
  }
  // An empty list holds 0 in its first entry: nothing.
  B().VisibleRoomIndex[1] = 0;
  B().VisibleRoomCount = 1;
  Record();
  AddRoomSurfaces(P, W(), B());
  EXPECT_TRUE(B().Offered.empty());
}

TEST_F(InteriorRoomLinesTest, BattensOfTheJapaneseRoomTheEyeStandsIn) {
  BuildR1();
  B().VisibleRoomIndex[1] = 0;
  B().VisibleRoomCount = 1;
  struct Case {
    const char* name;
    int16_t code, x1, y1, x2, y2, number, eyeX, eyeY;
    Segs battens;
  };
  auto across = [](int16_t a, int16_t b) {  // a pair at x a and b, along y 1000-1960
    return Segs{{a, 1000, kCeiling, a, 1960, kCeiling}, {b, 1000, kCeiling, b, 1960, kCeiling}};
  };
  const Case cases[] = {
      {"480 x 960: one pair at x0 + 232 and + 252", 2, 800, 1000, 1280, 1960, 0, 960, 1440,
       across(997, 1017)},
      {"the eye on the border", 2, 800, 1000, 1280, 1960, 0, 800, 1960, across(997, 1017)},
      {"(w + 4) / 240 just below 1.5", 2, 800, 1000, 1155, 1960, 0, 960, 1440, {}},
      {"exactly 1.5 rounds to 2", 2, 800, 1000, 1156, 1960, 0, 960, 1440, across(935, 955)},
      {"wider than deep: along x", 2, 0, 0, 960, 480, 0, 480, 240,
       {{0, 197, kCeiling, 960, 197, kCeiling}, {0, 217, kCeiling, 960, 217, kCeiling}}},
      {"corners stored the other way", 2, 1280, 1960, 800, 1000, 0, 960, 1440, {}},
      {"the eye outside", 2, 800, 1000, 1280, 1960, 0, 1300, 1440, {}},
      {"not a Japanese room", 1, 800, 1000, 1280, 1960, 0, 960, 1440, {}},
      {"another form of room", 2, 800, 1000, 1280, 1960, 1000, 960, 1440, {}},
  };
  for (const Case& c : cases) {
    P.PlanRoomCount(1) = 1;
    const int r = AddRoom(P, 1, c.code, c.x1, c.y1, c.x2, c.y2);
    P.PlanRooms(8, 1, r) = c.number;
    B().EyeX = c.eyeX, B().EyeY = c.eyeY;
    B().WallInset = 35;
    Record();
    AddRoomSurfaces(P, W(), B());
    EXPECT_EQ(B().Offered, c.battens) << c.name;
    EXPECT_TRUE(B().OfferedFaces.empty()) << c.name;
  }
}

}  // namespace
