// The pieces of one face of a development view: levels, the plan-to-face transform, which
// elements the room's side drops, column edges and sized columns, hanging and waist walls and
// the low box, the wall panels, and the assembly's outline, trim, mirror and shifts.
#include <gtest/gtest.h>

#include <utility>

#include "plan/development/face_panels.h"
#include "tests/plan/development/room_fixture.h"

namespace plan {
namespace {

using ralvik_test::Item;

// Calls the steps that make one face of a development view directly, without a room pick or a
// closing question. A test fills the shared build state B (P.Development) and sometimes the plan
// tables, runs one step, and reads back the segment rows, panels or finished 2D items. B outlives
// each call, so cases that must not affect one another call ResetFace first, while others rely on
// what earlier cases left. Counts name the next free slot: 1 means empty, and the number stored is
// the count less one.
class FaceBuild : public ralvik_test::BoxRoomTest {
 protected:
  void SetUp() override {
    BoxRoomTest::SetUp();
    ResetFace();
  }

  // Face 1 of the box room's levels with empty work tables.
  void ResetFace() {
    B.ModuleMm = 1820;
    B.HalfWall = 28;
    B.CeilingZ = 2984;
    B.FloorZ = 4230;
    B.FaceNo = 1;
    DimensionFaceTables(B);
    B.FaceSegmentCount = 1;
    B.PanelCount = 1;
    B.DrawnEdges.ReDim(0, 3, 0, 100);
    B.DrawnEdgeCount = 1;
    B.FaceWalls.ReDim(0, 7, 0, 100);
    B.FaceWallCount = 1;
  }

  // One segment row in field order: x, depth and z of the first end, the same for the second end,
  // then the kind. z grows downward, so the ceiling's 2984 is above the floor's 4230.
  std::array<int, 7> Row(int s) {
    std::array<int, 7> r{};
    for (int f = 1; f <= 7; ++f) r[f - 1] = B.FaceSegments(f, s);
    return r;
  }
  std::array<int, 4> PanelDepths(int p) {
    return {B.PanelY(p, 1), B.PanelY(p, 2), B.PanelY(p, 3), B.PanelY(p, 4)};
  }
  // The four corners run top left, top right, bottom right, bottom left, so a plain wall panel
  // reads x {1000, 3000, 3000, 1000} with z {2984, 2984, 4230, 4230}.
  std::array<int, 4> PanelXs(int p) {
    return {B.PanelX(p, 1), B.PanelX(p, 2), B.PanelX(p, 3), B.PanelX(p, 4)};
  }
  std::array<int, 4> PanelZs(int p) {
    return {B.PanelZ(p, 1), B.PanelZ(p, 2), B.PanelZ(p, 3), B.PanelZ(p, 4)};
  }

  // Element i of floor 1 handed to DrawFaceElement with its ends in face coordinates.
  void DrawElement(int i, int x1, int y1, int x2, int y2) {
    // Sets the face coordinates by hand, so PlanToFace plays no part; the plan's element i still
    // supplies the kind and sizes.
    B.ElementIndex = static_cast<int16_t>(i);
    B.ElementX1 = x1, B.ElementY1 = y1, B.ElementX2 = x2, B.ElementY2 = y2;
    DrawFaceElement(P);
  }

  // Appends at the next free slot with both depths 0. Kind 101 comes out of AssembleFace as item
  // kind 1.
  void AddFaceRow(int x1, int z1, int x2, int z2, int kind = 101) {
    const int s = B.FaceSegmentCount++;
    const int v[] = {x1, 0, z1, x2, 0, z2, kind};
    for (int f = 1; f <= 7; ++f) B.FaceSegments(f, s) = static_cast<int16_t>(v[f - 1]);
  }

  void EmptyFaces() {
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
    P.EntityCount2D.ReDim(1, 4);
  }

  DevelopmentBuild& B = P.Development;
};

TEST_F(FaceBuild, CeilingLineFollowsTheModule) {
  // The three values fit 4250 - 2304000 / module, rounded: 1820 gives 4250 - 1265.9 = 2984. A
  // larger module therefore puts the ceiling line lower.
  EXPECT_EQ(CeilingLevel(1800), 2970);
  EXPECT_EQ(CeilingLevel(1820), 2984);
  EXPECT_EQ(CeilingLevel(2010), 3104);
}

TEST_F(FaceBuild, PlanToFaceShowsEachSideOfTheBoxRoom) {
  struct Case {
    int face;
    std::array<int16_t, 4> plan, expected;
  } cases[] = {
      {1, {2000, 3000, 5000, 3000}, {6200, 7000, 9200, 7000}},
      {2, {5000, 3000, 5000, 6000}, {1500, 11000, 4500, 11000}},
      {3, {2000, 6000, 5000, 6000}, {2000, 5000, 5000, 5000}},
      {4, {2000, 3000, 2000, 6000}, {3000, 6500, 6000, 6500}},
  };
  // Face 1 turns x into 11200 - x, so 2000 and 5000 become 9200 and 6200; the ends are then
  // swapped to keep the smaller x first. Face 3 keeps x as it is.
  for (const Case& c : cases) {
    B.FaceNo = static_cast<int16_t>(c.face);
    B.ElementKindNo = 0;
    auto v = c.plan;
    PlanToFace(B, v[0], v[1], v[2], v[3]);
    EXPECT_EQ(v, c.expected) << "face " << c.face;
  }
  B.FaceNo = 1;
  B.ElementKindNo = 3;  // a column becomes its first end
  std::array<int16_t, 4> column{2000, 3000, 5000, 6000};
  PlanToFace(B, column[0], column[1], column[2], column[3]);
  EXPECT_EQ(column, (std::array<int16_t, 4>{9200, 7000, 9200, 7000}));
  B.ElementKindNo = 0;
  // On face 1 this gives 11200 + 22000 = 33200, past the 16-bit limit of 32767, so the transform
  // must throw instead of wrapping.
  std::array<int16_t, 4> far{-22000, 0, 0, 0};
  EXPECT_THROW(PlanToFace(B, far[0], far[1], far[2], far[3]), platform::RuntimeError);
}

// A wall parallel to face 1's side: 4 behind it counts as on it and stays (its panel comes),
// 5 behind it is dropped.
TEST_F(FaceBuild, ElementFourBehindTheSideStaysFiveBehindGoes) {
  for (auto [offset, panels] : {std::pair{4, 2}, std::pair{5, 1}}) {
    // Both offsets share one plan, so the wall and room of the first pass are wiped and the counts
    // put back to 1 before the next pass adds its own.
    P.PlanElements.Fill(0);
    P.PlanRooms.Fill(0);
    P.PlanElementCount(1, 1) = 1;
    P.PlanRoomCount(1) = 1;
    ralvik_test::AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
    ralvik_test::AddWall(P, 1, 3000, 3000 + offset, 4000, 3000 + offset);
    DimensionFaceTables(B);
    B.FaceSegmentCount = 1;
    B.PanelCount = 1;
    StartFace(P);
    EXPECT_EQ(B.PanelCount - 1, panels) << "offset " << offset;  // with the floor panel
  }
}

TEST_F(FaceBuild, ColumnEdgeAtAnXDrawnFirstWinsOverDeeperOnes) {
  struct Case {
    int depth;
    bool drawn;
  } cases[] = {{120, true}, {150, false}, {100, true}};
  // There is no reset between the cases: all three edges stand at x 500 and each meets the record
  // of those before it. 120 is drawn, 150 lies deeper and is left out, 100 is nearer and is drawn
  // as well.
  for (const Case& c : cases) {
    const int before = B.FaceSegmentCount;
    B.SegX1 = B.SegX2 = 500;
    B.SegY1 = B.SegY2 = static_cast<int16_t>(c.depth);
    B.SegZ1 = B.CeilingZ;
    B.SegZ2 = 4230;
    B.SegKind = 101;
    B.ElementX1 = B.ElementX2 = 500;
    AddColumnEdge(B);
    EXPECT_EQ(B.FaceSegmentCount - before, c.drawn ? 1 : 0) << "depth " << c.depth;
  }
  // Two recorded edges plus one; the edge left out takes no slot.
  EXPECT_EQ(B.DrawnEdgeCount, 3);
  // No panel offers a height: the edges run from the ceiling line to the floor line.
  EXPECT_EQ(Row(1), (std::array<int, 7>{500, 120, 2984, 500, 120, 4230, 101}));
}

TEST_F(FaceBuild, SizedColumnTakesItsHalfSizesByFace) {
  const int i = ralvik_test::AddElement(P, 1, 14, 3500, 3000, 0, 0, 105, 150);
  struct Case {
    int face, halfWidth, setBack;
  } cases[] = {{1, 28, 40}, {2, 40, 28}};
  // The column measures 105 by 150 mm. At 960 units to a module of 1820 mm, half of 105 is 27.7,
  // so 28, and half of 150 is 39.6, so 40. Face 2 looks along the other axis, so width and
  // set-back change places.
  for (const Case& c : cases) {
    ResetFace();
    // Must follow ResetFace, which puts FaceNo back to 1.
    B.FaceNo = static_cast<int16_t>(c.face);
    DrawElement(i, 1000, 7000, 1000, 7000);
    ASSERT_EQ(B.FaceSegmentCount, 3) << "face " << c.face;
    EXPECT_EQ(B.FaceSegments(1, 1), 1000 - c.halfWidth);
    EXPECT_EQ(B.FaceSegments(1, 2), 1000 + c.halfWidth);
    EXPECT_EQ(B.FaceSegments(2, 1), 7000 - c.setBack);
    EXPECT_EQ(PanelDepths(1), (std::array<int, 4>{7000 - c.setBack, 7000 - c.setBack,
                                                  7000 - c.setBack, 7000 - c.setBack}));
    EXPECT_EQ(PanelZs(1), (std::array<int, 4>{2984, 2984, 4230, 4230}));
  }
}

TEST_F(FaceBuild, HangingWaistAndLowBoxSegmentsAndPanels) {
  const int hanging = ralvik_test::AddElement(P, 1, 8, 3000, 3000, 4000, 3000);
  const int waist = ralvik_test::AddElement(P, 1, 18, 3000, 3000, 4000, 3000);
  const int box = ralvik_test::AddElement(P, 1, 19, 3000, 3000, 4000, 3000);
  const int bayWaist = ralvik_test::AddElement(P, 1, 318, 3000, 3000, 4000, 3000);
  struct Case {
    int element;
    std::vector<std::array<int, 7>> rows;
    std::array<int, 4> panelX, panelZ;
  } cases[] = {
      {hanging, {{1028, 500, 3434, 1972, 500, 3434, 102}}, {1028, 1972, 1972, 1028},
       {2984, 2984, 3434, 3434}},
      {waist,
       {{1000, 500, 3702, 2000, 500, 3702, 102},
        {1000, 500, 3722, 2000, 500, 3722, 102},
        {1000, 500, 4230, 2000, 500, 4230, 102},
        {1000, 500, 3702, 1000, 500, 4230, 102},
        {2000, 500, 3702, 2000, 500, 4230, 102}},
       {1000, 2000, 2000, 1000},
       {3702, 3702, 4230, 4230}},
      {box,
       {{1028, 500, 4430, 1972, 500, 4430, 101},
        {1028, 500, 4530, 1972, 500, 4530, 101},
        {1028, 500, 4430, 1028, 500, 4530, 101},
        {1972, 500, 4430, 1972, 500, 4530, 101}},
       {1028, 1972, 1972, 1028},
       {4430, 4430, 4530, 4530}},
      {bayWaist, {}, {}, {}},
  };
  // The hanging wall and the low box are drawn a half wall (28) in from each end, 1028 to 1972,
  // while the waist wall keeps its full 1000 to 2000. Kind 318 leaves neither segments nor a
  // panel.
  for (const Case& c : cases) {
    ResetFace();
    DrawElement(c.element, 1000, 500, 2000, 500);
    std::vector<std::array<int, 7>> rows;
    for (int s = 1; s < B.FaceSegmentCount; ++s) rows.push_back(Row(s));
    EXPECT_EQ(rows, c.rows) << "element " << c.element;
    if (c.rows.empty()) {
      EXPECT_EQ(B.PanelCount, 1);
      continue;
    }
    EXPECT_EQ(PanelXs(1), c.panelX) << "element " << c.element;
    EXPECT_EQ(PanelZs(1), c.panelZ) << "element " << c.element;
  }
  ResetFace();
  // Both ends share x 1000 and differ only in depth, so the wall has no width on this face and
  // adds no row.
  DrawElement(hanging, 1000, 500, 1000, 900);  // seen edge-on
  EXPECT_EQ(B.FaceSegmentCount, 1);
}

TEST_F(FaceBuild, WallPiecesMergeOnlyAcrossSmallGapsOnOneLine) {
  const int wall = ralvik_test::AddWall(P, 1, 0, 0, 100, 0);
  struct Case {
    int secondX1, secondDepth, panels;
  } cases[] = {{2020, 500, 1}, {2030, 500, 2}, {2020, 501, 2}};
  for (const Case& c : cases) {
    ResetFace();
    const int rows[2][4] = {{1000, 500, 2000, 500}, {c.secondX1, c.secondDepth, 3000, c.secondDepth}};
    for (const auto& r : rows) {
      const int n = B.FaceWallCount++;
      for (int f = 1; f <= 4; ++f) B.FaceWalls(f, n) = static_cast<int16_t>(r[f - 1]);
      // Field 5 links the piece to its plan element. The panel's ends come from the row, not from
      // that element's own 0 to 100.
      B.FaceWalls(5, n) = static_cast<int16_t>(wall);
    }
    BuildWallPanels(P);
    EXPECT_EQ(B.PanelCount - 1, c.panels) << c.secondX1 << " " << c.secondDepth;
    if (c.panels == 1) {
      EXPECT_EQ(PanelXs(1), (std::array<int, 4>{1000, 3000, 3000, 1000}));
      EXPECT_EQ(PanelZs(1), (std::array<int, 4>{2984, 2984, 4230, 4230}));
    }
  }
}

TEST_F(FaceBuild, OutlineLeavesOutSidesThatAColumnEdgeAlreadyDraws) {
  struct Case {
    std::vector<int> innerEdges;
    int outline;
  } cases[] = {{{}, 7}, {{1056}, 6}, {{1056, 2944}, 5}};
  // The trim moves each side in by two half walls: 1000 + 56 = 1056 and 3000 - 56 = 2944. An inner
  // edge exactly there replaces that outline side. The full seven are two sides, floor, ceiling,
  // band and the band's two ends.
  for (const Case& c : cases) {
    ResetFace();
    EmptyFaces();
    AddFaceRow(1000, 2984, 1000, 4230);
    AddFaceRow(3000, 2984, 3000, 4230);  // both removed by the trim, the last one moving up
    for (int x : c.innerEdges) AddFaceRow(x, 2984, x, 4230);
    AssembleFace(P);
    EXPECT_EQ(P.EntityCount2D(1) - 1 - static_cast<int>(c.innerEdges.size()), c.outline)
        << c.innerEdges.size();
  }
}

TEST_F(FaceBuild, TrimClampsAndTheCentringRoundsToEven) {
  B.HalfWall = 0;
  EmptyFaces();
  AddFaceRow(0, 2984, 0, 4230);
  AddFaceRow(1001, 2984, 1001, 4230);
  AddFaceRow(-500, 3500, 600, 3300, 1);  // straddles the left side, slanting
  AddFaceRow(1200, 3500, 1400, 3500, 10);  // wholly right of it
  AssembleFace(P);
  // L + R = 1001: the shift 5600 - 500.5 is 5100; an end at x 0 is mirrored too.
  EXPECT_EQ(Items(1)[0], (Item{6101, 2984, 6101, 4230, 1}));
  // Mirroring takes x to 1001 - x and the shift adds 5100, so 1001 lands on 5100 and 0 on 6101.
  EXPECT_EQ(Items(1)[1], (Item{5100, 2984, 5100, 4230, 1}));
  // The end at -500 is moved to the side at 0 but keeps its z of 3500; the slant is not recomputed
  // for the shorter line.
  EXPECT_EQ(Items(1)[2], (Item{6101, 3500, 5501, 3300, 1}));
  // Three rows survive, five outline items follow since the edges already draw both sides, and one
  // more makes the next free slot.
  EXPECT_EQ(P.EntityCount2D(1), 3 + 5 + 1);
}

TEST_F(FaceBuild, OutlinePastTheLastItemIsDropped) {
  // Sides that end on the floor line but stand short of the ceiling: no flag, seven outline
  // items after the 1495 transferred ones.
  B.HalfWall = 0;
  EmptyFaces();
  AddFaceRow(1000, 3000, 1000, 4230);
  AddFaceRow(3000, 3000, 3000, 4230);
  for (int k = 0; k < 1497; ++k) AddFaceRow(2000, 3000 + (k % 2), 2100, 3000 + (k % 2), 1);
  AssembleFace(P);
  // The table holds items 1 to 1500, so 1501 means exactly full: the outline stops there instead
  // of writing past the bound.
  EXPECT_EQ(P.EntityCount2D(1), 1501);
}

TEST_F(FaceBuild, FacesMoveDownWhenFaceFourReachedAboveTheBand) {
  EmptyFaces();
  for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 3;
  P.Entities2D(2, 2, 1) = 100, P.Entities2D(2, 4, 1) = 200, P.Entities2D(2, 5, 1) = 1;
  P.Entities2D(2, 2, 2) = 100, P.Entities2D(2, 4, 2) = 200, P.Entities2D(2, 5, 2) = 0;
  B.FaceTopZ = -3000;
  ShiftFacesDown(P);
  // The item of kind 1 has both z values moved down by 510, while the one of kind 0 stays put.
  EXPECT_EQ(P.Entities2D(2, 2, 1), 610);
  EXPECT_EQ(P.Entities2D(2, 4, 1), 710);
  EXPECT_EQ(P.Entities2D(2, 2, 2), 100);
  B.FaceTopZ = -2970;
  ShiftFacesDown(P);
  // At -2970 the shift does not apply, so the second call leaves 610 instead of adding another
  // 510.
  EXPECT_EQ(P.Entities2D(2, 2, 1), 610);
}

}  // namespace
}  // namespace plan
