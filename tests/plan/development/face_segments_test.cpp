#include "plan/development/face_segments.h"

#include <gtest/gtest.h>

#include "tests/plan/development/face_fixture.h"
#include "tests/support/error_of.h"

using namespace plan;
using ralvik_test::SegmentRow;

namespace {

class FaceSegmentsTest : public ralvik_test::FaceTest {
 protected:
  // An element seen edge-on: every line takes the fallback depths SegY1/SegY2.
  void EdgeOnElement() { B.ElementX1 = B.ElementX2 = 0, B.ElementY1 = 0, B.ElementY2 = 500; }
  void Line(int x1, int z1, int x2, int z2) { B.SegX1 = x1, B.SegZ1 = z1, B.SegX2 = x2, B.SegZ2 = z2; }
};

TEST_F(FaceSegmentsTest, LinesAreStoredLeftToRightOrTopDown) {
  EdgeOnElement();
  B.SegKind = 10;
  B.SegY1 = 50, B.SegY2 = 70;
  Line(300, 100, 100, 999);  // right to left; SegZ2 is the routine's own
  AddHorizontalSegment(B);
  EXPECT_EQ(Row(1), (SegmentRow{100, 70, 100, 300, 50, 100, 10}));
  // The exchange of the fallback depths outlives the call.
  EXPECT_EQ(B.SegY1, 70);
  EXPECT_EQ(B.SegY2, 50);

  B.SegY1 = 50, B.SegY2 = 70;
  Line(100, 400, 999, 200);  // bottom up; SegX2 is the routine's own
  AddVerticalSegment(B);
  EXPECT_EQ(Row(2), (SegmentRow{100, 50, 200, 100, 70, 400, 10}));
  EXPECT_EQ(B.FaceSegmentCount, 3);
}

TEST_F(FaceSegmentsTest, ShortLinesAreDropped) {
  struct Case {
    int dx, dz;
    bool stored;
  };
  EdgeOnElement();
  for (const Case c : {Case{9, 9, false}, Case{-9, -9, false}, Case{10, 0, true},
                       Case{0, 10, true}, Case{9, -10, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dz);
    const int before = B.FaceSegmentCount;
    Line(500, 500, 500 + c.dx, 500 + c.dz);
    ComputeSegmentDepths(B);
    StoreSegment(B);
    EXPECT_EQ(B.FaceSegmentCount - before, c.stored ? 1 : 0);
  }
}

TEST_F(FaceSegmentsTest, RowsBeyond1499AreLostSilently) {
  EdgeOnElement();
  B.FaceSegmentCount = 1499;
  B.SegKind = 101;
  Line(0, 0, 100, 0);
  StoreSegment(B);
  EXPECT_EQ(B.FaceSegmentCount, 1500);
  EXPECT_EQ(B.FaceSegments(7, 1499), 101);
  Line(0, 0, 200, 0);
  StoreSegment(B);
  EXPECT_EQ(B.FaceSegmentCount, 1500);
  EXPECT_EQ(B.FaceSegments(4, 1500), 0);
}

TEST_F(FaceSegmentsTest, DepthsFollowAnObliqueElement) {
  struct Case {
    int ex1, ey1, ex2, ey2;  // the element
    int x1, x2;              // the line
    int depth1, depth2;
  };
  const Case cases[] = {
      {0, 0, 100, 50, 20, 60, 10, 30},
      // A 45° wall: 200 × 180 passes 16 bits before the division brings it back.
      {1000, 2000, 1200, 2200, 1180, 1190, 2180, 2190},
      {1000, 2000, 1200, 1800, 1180, 1190, 1820, 1810},
      // Halves go to the even neighbour: 0.5 → 0, 1.5 → 2.
      {0, 100, 20, 101, 10, 30, 100, 102},
      // Parallel to the face: the fallback depths.
      {0, 300, 100, 300, 20, 60, 7, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ex1 << "," << c.ey1 << " " << c.x1);
    B.ElementX1 = c.ex1, B.ElementY1 = c.ey1, B.ElementX2 = c.ex2, B.ElementY2 = c.ey2;
    B.SegY1 = 7, B.SegY2 = 9;
    Line(c.x1, 100, c.x2, 100);
    AddHorizontalSegment(B);
    const int s = B.FaceSegmentCount - 1;
    EXPECT_EQ(B.FaceSegments(2, s), c.depth1);
    EXPECT_EQ(B.FaceSegments(5, s), c.depth2);
  }
}

TEST_F(FaceSegmentsTest, ADepthPastSixteenBitsIsAnOverflow) {
  B.ElementX1 = -30000, B.ElementY1 = 0, B.ElementX2 = -29000, B.ElementY2 = 10;
  Line(10000, 0, 10100, 0);  // 40000 from the element's start
  EXPECT_EQ(ralvik_test::ErrorOf([&] { AddHorizontalSegment(B); }), 6);
  B.ElementX1 = 0, B.ElementY1 = 32000, B.ElementX2 = 100, B.ElementY2 = 32700;
  Line(0, 0, 200, 0);  // depth 33400 at x 200
  EXPECT_EQ(ralvik_test::ErrorOf([&] { AddHorizontalSegment(B); }), 6);
  EXPECT_EQ(B.FaceSegmentCount, 1);
}

TEST_F(FaceSegmentsTest, FrameRectangleSidesInOrder) {
  EdgeOnElement();
  B.SegKind = 10;
  B.SegY1 = 20, B.SegY2 = 40;
  B.WorkX1 = 100, B.WorkX2 = 300, B.FrameTop = 50, B.FrameBottom = 250;
  AddFrameRectangle(B);
  ASSERT_EQ(B.FaceSegmentCount, 5);
  EXPECT_EQ(Row(1), (SegmentRow{100, 20, 50, 300, 40, 50, 10}));    // top
  EXPECT_EQ(Row(2), (SegmentRow{300, 20, 50, 300, 40, 250, 10}));   // right
  EXPECT_EQ(Row(3), (SegmentRow{100, 40, 250, 300, 20, 250, 10}));  // bottom, drawn leftward
  EXPECT_EQ(Row(4), (SegmentRow{100, 40, 50, 100, 20, 250, 10}));   // left keeps the exchange
  EXPECT_EQ(B.WorkX1, 100);
  EXPECT_EQ(B.FrameBottom, 250);

  // Narrower than 10 tenths: only the two sides.
  B.WorkX1 = 500, B.WorkX2 = 509;
  AddFrameRectangle(B);
  ASSERT_EQ(B.FaceSegmentCount, 7);
  EXPECT_EQ(Row(5)[0], 509);
  EXPECT_EQ(Row(5)[3], 509);
  EXPECT_EQ(Row(6)[0], 500);
  EXPECT_EQ(Row(6)[3], 500);
}

}  // namespace
