// The writers and plane geometry the model's stages share: order, rounding, attributes and
// the limits of every table.
#include <cmath>

#include "tests/plan/exterior_model/exterior_model_fixture.h"

using namespace plan;
using model_test::Seg;

namespace {

class ModelWritersTest : public model_test::ModelTest {
 protected:
  // Loads only the six end coordinates that the append calls read. SegmentKind and SegmentSide
  // keep their last values, so calls after the case table still run with kind 100 and side 4.
  void Set(float x1, float y1, float z1, float x2, float y2, float z2) {
    W().SegX1 = x1, W().SegY1 = y1, W().SegZ1 = z1, W().SegX2 = x2, W().SegY2 = y2,
    W().SegZ2 = z2;
  }
};

TEST_F(ModelWritersTest, AppendSegmentOrdersTheSharedEndsRoundsAndTagsTheSide) {
  struct Case {
    float in[6];
    int16_t kind, side;
    Seg stored;
  };
  // Ends are ordered by x, then y, then z. Halves round to even, so 12.5 becomes 12 and 13.5
  // becomes 14. The last column is side * 1000 + kind: side 3 with kind 101 gives 3101.
  const Case cases[] = {
      {{100, 50, 6000, 40, 80, 5800}, 10, 0, {40, 80, 5800, 100, 50, 6000, 10}},
      {{40, 90, 6000, 40, 20, 5800}, 10, 0, {40, 20, 5800, 40, 90, 6000, 10}},
      {{40, 20, 5000, 40, 20, 6150}, 101, 3, {40, 20, 5000, 40, 20, 6150, 3101}},
      {{12.5f, 13.5f, 0, 14.5f, 0, 0}, 101, 0, {12, 14, 0, 14, 0, 0, 101}},
      // Ends less than a unit apart are still ordered by their exact values.
      {{10.4f, 0, 1, 10.2f, 0, 2}, 100, 4, {10, 0, 2, 10, 0, 1, 4100}},
  };
  for (const Case& c : cases) {
    // Without the reset, rows from earlier cases would remain and the size check of 1 would fail.
    ExteriorModelReset(W());
    Set(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4], c.in[5]);
    W().SegmentKind = c.kind;
    W().SegmentSide = c.side;
    AppendSegment(W());
    ASSERT_EQ(Segments().size(), 1u);
    EXPECT_EQ(Segments()[0], c.stored);
  }
  // The exchange is made on the shared values themselves.
  Set(100, 50, 6000, 40, 80, 5800);
  AppendSegment(W());
  EXPECT_EQ(W().SegX1, 40);
  EXPECT_EQ(W().SegZ2, 6000);
  // These ends are already in order, so no exchange hides the result: the stored row takes 5500
  // for both heights and ignores 1234.
  Set(0, 0, 5500, 10, 0, 1234);
  AppendLevelSegment(W());
  EXPECT_EQ(Segments().back()[5], 5500);
}

TEST_F(ModelWritersTest, EveryWriterStopsAtItsLimit) {
  // AppendSegment stores row 3799 and nothing after it, yet still orders the ends.
  W().ExteriorSegmentCount = 3799;
  // The ends are passed in reverse, so SegX1 == 1 after the second call shows that the exchange
  // happens even when the row is dropped.
  Set(5, 0, 0, 1, 0, 0);
  AppendSegment(W());
  EXPECT_EQ(W().ExteriorSegmentCount, 3800);
  Set(5, 0, 0, 1, 0, 0);
  AppendSegment(W());
  EXPECT_EQ(W().ExteriorSegmentCount, 3800);
  EXPECT_EQ(W().SegX1, 1);
  // The roof-line and board writers fill the list to its last row, then drop.
  W().ExteriorSegmentCount = kModelSegmentRows;
  const int16_t row[6] = {1, 2, 3, 4, 5, 6};
  StoreModelSegment(W(), row, 4);
  // The column comes first and the row second. The count is the next free row, so starting at
  // kModelSegmentRows fills that last row, with the attribute 4 in column 7.
  EXPECT_EQ(W().ExteriorSegments(7, kModelSegmentRows), 4);
  StoreModelSegment(W(), row, 4);
  AddBoardSegment(W(), {0, 0, 0}, {1, 0, 0}, 1);
  EXPECT_EQ(W().ExteriorSegmentCount, kModelSegmentRows + 1);

  // Faces: stored at 399, dropped at 400, for each writer.
  for (int writer = 0; writer < 2; ++writer) {
    SCOPED_TRACE(writer);
    // The first pass fills row 399 and moves the count to 400; the second must leave it there.
    W().ExteriorFaceCount = 399;
    for (int k = 0; k < 2; ++k) {
      if (writer == 0)
        AddExteriorQuad(W(), {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
      else
        AddExteriorTriangle(W(), {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    }
    EXPECT_EQ(W().ExteriorFaceCount, 400);
    EXPECT_EQ(W().ExteriorFaceCornerCount(399), writer == 0 ? 4 : 3);
  }
}

TEST_F(ModelWritersTest, FacesKeepTheirCornersInOrderWithTheirAttribute) {
  W().NewFaceAttribute = 1;
  // Heights round half to even: 6049.5 and 6050.5 both give 6050, while 6051.5 gives 6052.
  AddExteriorQuad(W(), {0, 0, 6049.5}, {10, 0, 6050.5}, {10, 10, 6051.5}, {0, 10, 1});
  EXPECT_EQ(Face(1), (std::vector<model_test::Corner>{
                         {0, 0, 6050}, {10, 0, 6050}, {10, 10, 6052}, {0, 10, 1}}));
  EXPECT_EQ(W().ExteriorFaceAttribute(1), 1);
  W().ExteriorFaceCount = 57;
  AddExteriorTriangle(W(), {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
  EXPECT_EQ(W().ExteriorFaceAttribute(57), 57);
}

TEST_F(ModelWritersTest, BoardSegmentsOrderByRoundedXAlone) {
  AddBoardSegment(W(), {950, 0, 5010}, {10, 0, 5010}, 1);
  // 10.6 and 10.4 round to 11 and 10, so these ends swap. The next call has equal x and keeps its
  // order although y falls from 90 to 9.
  AddBoardSegment(W(), {10.6, 5, 5000}, {10.4, 9, 5100}, 1);
  AddBoardSegment(W(), {10, 90, 5000}, {10, 9, 5100}, 101);
  EXPECT_EQ(Segments(), (std::vector<Seg>{{10, 0, 5010, 950, 0, 5010, 1},
                                          {10, 9, 5100, 11, 5, 5000, 1},
                                          {10, 90, 5000, 10, 9, 5100, 1}}));
}

TEST_F(ModelWritersTest, DirectionAnglesAndIntersections) {
  // The comparisons below are exact, so the expected angles need this same shortened pi.
  const float pi = 3.14159f;
  struct Case {
    double dx, dy;
    float angle;
  };
  const Case cases[] = {{0, 0, static_cast<float>(1.5 * pi)},
                        {0, 5, pi / 2},
                        {-3, 0, pi},
                        {4, 0, 0},
                        {1, -1, static_cast<float>(std::atan(-1.0)) + 2 * pi},
                        {-1, -1, static_cast<float>(std::atan(1.0) + pi)}};
  for (const Case& c : cases) EXPECT_EQ(DirectionAngle(W(), c.dx, c.dy), c.angle) << c.dx << c.dy;

  int16_t x = 7, y = 8;
  // The crossing at y = 1050 lies past the first segment's end at 1000, so both inputs count as
  // unbounded lines.
  EXPECT_EQ(LineIntersection(0, 1000, 0, 0, -50, 1050, 450, 1050, x, y), LineCross::kCrossed);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1050);
  x = 7, y = 8;
  EXPECT_EQ(LineIntersection(0, 0, 10, 10, 0, 5, 10, 15, x, y), LineCross::kParallel);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  // Nearly parallel lines cross far beyond 16 bits: the point keeps its values.
  EXPECT_EQ(LineIntersection(0, 0, 1000, 0, 0, 1, 1000, 1.01, x, y), LineCross::kOutOfRange);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

}  // namespace
