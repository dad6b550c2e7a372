// Openings in the room model: heights, outline, frame lines, inner screens and the sliding
// door's leaves, checked by the lines the builders offer the store.
#include <algorithm>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_work.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;

namespace {

class InteriorOpeningsTest : public interior_test::InteriorTest {
 protected:
  ModelWork& B() { return W().Build(); }

  // The element in hand as the element pass sets it, offered lines recorded only.
  void Shape(int index) {
    ModelWork& b = B();
    b.RecordOffered = true;
    b.Offered.clear();
    b.OfferedFaces.clear();
    b.SegmentCount = kRoomSegments + 1;
    b.FaceCount = kRoomFaces + 1;
    b.CeilingZ = 4832, b.FloorZ = 6150, b.WallInset = 37;
    b.ElemIndex = static_cast<int16_t>(index);
    b.ElemKind = static_cast<int16_t>(P.PlanElements(5, 1, index) % 100);
    b.ElemX1 = b.EndX1 = P.PlanElements(1, 1, index);
    b.ElemY1 = b.EndY1 = P.PlanElements(2, 1, index);
    b.ElemX2 = b.EndX2 = P.PlanElements(3, 1, index);
    b.ElemY2 = b.EndY2 = P.PlanElements(4, 1, index);
    AddElementShape(P, W(), b);
  }

  int Opening(int16_t kind, int x1, int y1, int x2, int y2, int16_t code, int16_t h, int16_t head) {
    return ralvik_test::AddElement(P, 1, kind, x1, y1, x2, y2, code, h, head);
  }
};

TEST_F(InteriorOpeningsTest, HeightsOfTheOpening) {
  struct Case {
    int16_t kind, code, height, head;
    int16_t top, bottom;
    size_t floorLines;  // at FloorZ and FloorZ - 20: 4 short pieces or 2 whole lines
  };
  const Case cases[] = {
      {4, 0, 0, 0, 5175, 6118, 4},       // defaults 1787 / 1818
      {6, 0, 1100, 1800, 5185, 5765, 2},  // a window: whole floor lines
      {6, 0, 1751, 1800, 5185, 6109, 4},
      {6, 0, 1750, 1800, 5185, 6108, 2},
  };
  for (const Case& c : cases) {
    common::ShapePlanTables(P);
    P.PlanElementCount(1, 1) = 1;
    const int e = Opening(c.kind, 0, 0, 960, 0, c.code, c.height, c.head);
    Shape(e);
    EXPECT_EQ(B().OpeningTopZ, c.top) << c.height;
    EXPECT_EQ(B().OpeningBottomZ, c.bottom) << c.height;
    size_t floor = 0;
    for (const OfferedSegment& s : B().Offered) floor += s.z1 == 6150 || s.z1 == 6130;
    EXPECT_EQ(floor, c.floorLines) << c.height;
  }
  // Short floor pieces stop at the wall faces.
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  Shape(Opening(4, 0, 0, 960, 0, 0, 0, 0));
  const auto& o = B().Offered;
  EXPECT_NE(std::find(o.begin(), o.end(), OfferedSegment{0, 0, 6150, 37, 0, 6150}), o.end());
  EXPECT_NE(std::find(o.begin(), o.end(), OfferedSegment{960, 0, 6150, 923, 0, 6150}), o.end());
  // The continuation of a composite fitting adds nothing.
  Shape(Opening(2, 0, 0, 960, 0, 44, 1800, 2000));
  EXPECT_TRUE(B().Offered.empty());
  // An opening without length stops after its heights.
  Shape(Opening(2, 500, 500, 500, 500, 0, 1800, 2000));
  EXPECT_TRUE(B().Offered.empty());
  EXPECT_EQ(B().OpeningTopZ, 6150 - common::CInt(2030 / 1820.0 * 960));
}

TEST_F(InteriorOpeningsTest, SlidingDoorLeaves) {
  struct Case {
    int16_t code, height;
    size_t lines;
  };
  // Outline 4, then per band: outline 4, 2 stiles and 6 (two leaves), 10 (three), 15 (four).
  const Case cases[] = {{0, 1800, 16}, {1000, 1800, 16}, {3000, 1800, 20}, {4000, 1800, 25},
                        {5000, 1800, 16}, {0, 2182, 28}, {0, 2181, 16}, {0, 2183, 16}};
  for (const Case& c : cases) {
    common::ShapePlanTables(P);
    P.PlanElementCount(1, 1) = 1;
    Shape(Opening(2, 963, 500, 2037, 500, c.code, c.height, 2000));
    // Frame lines: 2 at the ceiling and the floor's 4 short pieces.
    EXPECT_EQ(B().Offered.size(), c.lines + 6) << c.code << "/" << c.height;
  }
  // Along x from 1000 to 2000 at y 500 (inset 37 from 963 and 2037): the middle at 1500, the
  // second leaf's stile at 1520.
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  Shape(Opening(2, 963, 500, 2037, 500, 0, 1800, 2000));
  const auto& o = B().Offered;
  const int16_t T = B().OpeningTopZ, Bz = B().OpeningBottomZ;
  EXPECT_EQ(o[10], (OfferedSegment{1500, 500, Bz, 1500, 500, T}));
  EXPECT_EQ(o[11], (OfferedSegment{1520, 500, int16_t(Bz - 35), 1520, 500, int16_t(T + 20)}));
  // 2182: the second band starts 200 below the top, and T stays there.
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  Shape(Opening(2, 963, 500, 2037, 500, 0, 2182, 2200));
  EXPECT_EQ(B().OutlineTop, B().OpeningTopZ + 200);
  EXPECT_EQ(B().Offered[4].z1, B().OpeningTopZ);
  EXPECT_EQ(B().Offered[6].z1, B().OpeningTopZ + 180);
}

TEST_F(InteriorOpeningsTest, FourLeavesQuarterPointRoundsHalfToEven) {
  // L = 602: h = 301, the quarter point at round(1000 + 150.5) = 1150.
  Shape(Opening(2, 963, 0, 1639, 0, 4000, 1800, 2000));
  const auto& o = B().Offered;
  bool found = false;
  for (const OfferedSegment& s : o) found |= s.x1 == 1150 && s.x2 == 1150 && s.z1 != s.z2;
  EXPECT_TRUE(found);
}

// A sliding door with the pair code (field 6 of 10000 or more: a sash paired with its inner shoji,
// or the shoji) from (1000, 0) to (1960, 0), 1800 mm high, among the room's other elements.
// Standing in the line of the walls it is joined: a full-height face over its line and its frame
// lines; standing free, a face between its top and bottom only and no frame lines (six lines
// fewer: two at the storey top, four floor pieces). Joined wherever a wall's end meets either of
// its ends, whichever way the wall was drawn, and laid over an unbroken wall; the shoji, 40
// inside its sash, is free.
TEST_F(InteriorOpeningsTest, InnerScreensJoinedOrFree) {
  using Line = std::array<int, 4>;
  struct Case {
    const char* what;
    std::vector<Line> walls;
    Line screen;
    bool joined;
  };
  const Line sash{1000, 0, 1960, 0};
  const Case cases[] = {
      {"a wall's end meets its start", {{0, 0, 971, 0}}, sash, true},
      {"a wall's end 30 from its start", {{0, 0, 970, 0}}, sash, false},
      {"a wall's start meets its end", {{1960, 0, 2880, 0}}, sash, true},
      {"a wall's start meets its start", {{971, 0, 0, 0}}, sash, true},
      {"a wall's end meets its end", {{2880, 0, 1960, 0}}, sash, true},
      {"laid over an unbroken wall", {{0, 0, 2880, 0}}, sash, true},
      {"the shoji 40 inside its sash", {{0, 0, 2880, 0}, sash}, {1000, 40, 1960, 40}, false},
  };
  size_t freeLines = 0;
  for (const bool joined : {false, true}) {
    for (const Case& c : cases) {
      if (c.joined != joined) continue;
      common::ShapePlanTables(P);
      P.PlanElementCount(1, 1) = 1;
      B().VisibleElementCount = 1;
      for (const Line& w : c.walls) {
        const int e = w == sash ? Opening(2, w[0], w[1], w[2], w[3], 10000, 1800, 2000)
                                : ralvik_test::AddWall(P, 1, w[0], w[1], w[2], w[3]);
        B().VisibleElementIndex[B().VisibleElementCount++] = int16_t(e);
      }
      const Line& l = c.screen;
      const int screen = Opening(2, l[0], l[1], l[2], l[3], 10000, 1800, 2000);
      B().VisibleElementIndex[B().VisibleElementCount++] = int16_t(screen);
      Shape(screen);
      ASSERT_EQ(B().OfferedFaces.size(), 1u) << c.what;
      const auto& face = B().OfferedFaces[0].corners;
      EXPECT_EQ(face[0], (std::array<int16_t, 3>{int16_t(l[0]), int16_t(l[1]),
                                                  c.joined ? int16_t(4832) : B().OpeningTopZ}))
          << c.what;
      EXPECT_EQ(face[2], (std::array<int16_t, 3>{int16_t(l[2]), int16_t(l[3]),
                                                  c.joined ? int16_t(6150) : B().OpeningBottomZ}))
          << c.what;
      if (!c.joined) freeLines = B().Offered.size();
      if (c.joined) {
        EXPECT_EQ(B().Offered.size(), freeLines + 6) << c.what;
      }
    }
  }
}

}  // namespace
