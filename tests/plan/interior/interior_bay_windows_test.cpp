// Composite fittings stretched over their continuation elements, and bay windows: borrowed
// heights along the chain, the bay lines, columns and fittings of a bay.
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_work.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan::interior;
using ralvik_test::AddElement;

namespace {

class InteriorBayWindowsTest : public interior_test::InteriorTest {
 protected:
  ModelWork& Recording() {
    ModelWork& b = W().Build();
    b.RecordOffered = true;
    b.Offered.clear();
    b.OfferedFaces.clear();
    b.SegmentCount = kRoomSegments + 1;
    b.FaceCount = kRoomFaces + 1;
    b.CeilingZ = 4832, b.FloorZ = 6150, b.WallInset = 37;
    return b;
  }
  void Filler(int upTo) {
    while (P.PlanElementCount(1, 1) < upTo) AddElement(P, 1, 0, 0, 0, 0, 0);
  }
  // The join for element `e` with its own end points.
  ModelWork& Join(int e) {
    ModelWork& b = Recording();
    b.ElemIndex = int16_t(e);
    b.EndX1 = P.PlanElements(1, 1, e), b.EndY1 = P.PlanElements(2, 1, e);
    b.EndX2 = P.PlanElements(3, 1, e), b.EndY2 = P.PlanElements(4, 1, e);
    JoinContinuationElements(P, b);
    return b;
  }
  ModelWork& Bays(const std::vector<int>& order) {
    ModelWork& b = Recording();
    b.BayWindowCount = 1;
    for (int e : order) b.BayWindowList[b.BayWindowCount++] = int16_t(e);
    AddBayWindows(P, W(), b);
    return b;
  }
};

TEST_F(InteriorBayWindowsTest, CompositeFittingsJoinTheirContinuations) {
  struct Case {
    int16_t gap;
    int16_t endX1;
  };
  for (const Case c : {Case{39, 0}, {40, 1000}}) {
    common::ShapePlanTables(P);
    P.PlanElementCount(1, 1) = 1;
    AddElement(P, 1, 6, 0, c.gap, int16_t(1000 - c.gap), c.gap, 44);
    const int a = AddElement(P, 1, 6, 1000, 0, 2000, 0, 85, 1800, 2000);
    EXPECT_EQ(Join(a).EndX1, c.endX1) << c.gap;
  }
  // A (10), B (5), C (3) end to end: B is joined, C was visited before it.
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  Filler(3);
  AddElement(P, 1, 6, 2000, 0, 3000, 0, 144);
  Filler(5);
  AddElement(P, 1, 6, 1000, 0, 2000, 0, 44);
  Filler(10);
  const int a = AddElement(P, 1, 6, 0, 0, 1000, 0, 85, 1800, 2000);
  ModelWork& b = Join(a);
  EXPECT_EQ(b.EndX2, 2000);
  EXPECT_EQ(b.OutlineMirrorFlag, 0);
  // Mirrored by the hundreds digit of the last joined element.
  P.PlanElements(6, 1, 5) = 144;
  EXPECT_EQ(Join(a).OutlineMirrorFlag, 1);
  // Reversed, it is not joined.
  P.PlanElements(1, 1, 5) = 2000, P.PlanElements(3, 1, 5) = 1000;
  EXPECT_EQ(Join(a).EndX2, 1000);
}

TEST_F(InteriorBayWindowsTest, BayElementsBorrowHeightsAlongTheChain) {
  // A bay wall 39 from a bay sliding door of 1100 / 1800: it borrows and keeps them.
  for (const auto& [gap, drawn] : {std::pair{39, true}, {40, false}}) {
    common::ShapePlanTables(P);
    P.PlanElementCount(1, 1) = 1;
    const int wall = AddElement(P, 1, 301, 0, 0, 960, 0);
    const int door = AddElement(P, 1, 302, int16_t(960 + gap), 0, 1920, 0, 0, 1100, 1800);
    ModelWork& b = Bays({wall, door});
    const int16_t borrowed = P.PlanElements(7, 1, wall);
    EXPECT_EQ(borrowed, drawn ? 1100 : 0) << gap;
    EXPECT_EQ(P.PlanElements(8, 1, wall), drawn ? 1800 : 0) << gap;
    // The wall: bay lines, end lines, then its ceiling and floor lines? No: a bay wall gets only
    // the four bay lines; the door its four and its leaves.
    size_t wallLines = 0;
    for (const OfferedSegment& s : b.Offered) wallLines += s.x1 == 0 || s.x2 == 0;
    EXPECT_EQ(wallLines > 0, drawn) << gap;
  }
  // W meets only N, N meets the window: W borrows the window's heights through N in whatever
  // order the three are listed (a front taken in pieces up to its window lists a piece after it).
  struct Order {
    std::vector<int> order;  // 0 W, 1 N, 2 window
    bool drawn;
  };
  for (const Order& o : {Order{{1, 0, 2}, true}, {{0, 1, 2}, true}, {{0, 2, 1}, true},
                         {{2, 1, 0}, true}, {{2, 0, 1}, true}}) {
    common::ShapePlanTables(P);
    P.PlanElementCount(1, 1) = 1;
    const int ids[3] = {AddElement(P, 1, 301, 0, 0, 960, 0),
                        AddElement(P, 1, 301, 960, 0, 1920, 0),
                        AddElement(P, 1, 306, 1920, 0, 2880, 0, 0, 1100, 1800)};
    std::vector<int> order;
    for (int i : o.order) order.push_back(ids[i]);
    Bays(order);
    EXPECT_EQ(P.PlanElements(7, 1, ids[0]) == 1100, o.drawn) << o.order[0] << o.order[1];
  }
}

TEST_F(InteriorBayWindowsTest, BayShapes) {
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  const int column = AddElement(P, 1, 303, 500, 500, 500, 500, 0, 1100, 1800);
  ModelWork& b = Bays({column});
  ASSERT_EQ(b.Offered.size(), 1u);
  const int16_t T = b.OpeningTopZ, B = b.OpeningBottomZ;
  EXPECT_EQ(b.Offered[0], (OfferedSegment{500, 500, int16_t(T - 30), 500, 500, int16_t(B + 50)}));
  // A bay sliding door: the four bay lines, then its outline and leaves; no frame lines, no face.
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  const int door = AddElement(P, 1, 302, 963, 0, 2037, 0, 0, 1100, 1800);
  Bays({door});
  EXPECT_EQ(W().Build().Offered.size(), 4u + 16u);
  EXPECT_TRUE(W().Build().OfferedFaces.empty());
  EXPECT_EQ(W().Build().BayPass, 0);
  // A bay waist wall: two bay lines, then the wall's four.
  common::ShapePlanTables(P);
  P.PlanElementCount(1, 1) = 1;
  const int waist = AddElement(P, 1, 318, 0, 0, 960, 0, 0, 1100, 1800);
  Bays({waist});
  ASSERT_EQ(W().Build().Offered.size(), 6u);
  EXPECT_EQ(W().Build().Offered[2].z1, 4832);
}

}  // namespace
