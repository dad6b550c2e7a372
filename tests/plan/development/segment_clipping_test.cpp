#include "plan/development/segment_clipping.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/plan/development/face_fixture.h"

using namespace plan;
using ralvik_test::SegmentRow;

namespace {

// A visible piece as the test leaves it in the piece lists: x y z of its start and of its end.
using Piece = std::array<float, 6>;

class SegmentClippingTest : public ralvik_test::FaceTest {
 protected:
  std::vector<Piece> Pieces() const {
    std::vector<Piece> out;
    for (int k = 1; k <= B.PieceCount; ++k)
      out.push_back({B.PieceStartX(k), B.PieceStartY(k), B.PieceStartZ(k), B.PieceEndX(k),
                     B.PieceEndY(k), B.PieceEndZ(k)});
    return out;
  }
};

// Segments against the wall panel x 0..1000, z 0..500 at depth 100.
struct Case {
  const char* what;
  SegmentRow before;
  int result;
  int pieces;
  SegmentRow after;  // the row once the test ran
};

TEST_F(SegmentClippingTest, SegmentsAgainstAWall) {
  const Case cases[] = {
      {"behind, across two edges: the row keeps the second piece", {-100, 200, 250, 1100, 260, 250, 10},
       0, 2, {1000, 255, 250, 1100, 260, 250, 10}},
      {"behind, both ends inside", {100, 200, 100, 900, 200, 400, 10}, 0, 0,
       {100, 200, 100, 900, 200, 400, 10}},
      {"behind, end 1 inside: from the crossing on", {500, 200, 250, 1100, 200, 250, 10}, 0, 1,
       {1000, 200, 250, 1100, 200, 250, 10}},
      {"pierces inside: only the part in front", {400, 200, 250, 600, 0, 250, 10}, 0, 1,
       {500, 100, 250, 600, 0, 250, 10}},
      {"through the plane outside: joined again", {-300, 0, 200, 200, 200, -300, 10}, 0, 1,
       {-300, 0, 200, 200, 200, -300, 10}},
      {"within 13 of a corner: no crossing", {890, 200, -100, 1090, 200, 100, 10}, 0, 1,
       {890, 200, -100, 1090, 200, 100, 10}},
      {"30 from a corner: cut", {870, 200, -100, 1070, 200, 100, 10}, 0, 2,
       {1000, 200, 30, 1070, 200, 100, 10}},
      {"nearly vertical: ordered by z", {500, 200, -100, 505, 200, 600, 10}, 0, 2,
       {504, 200, 500, 505, 200, 600, 10}},
      {"along the top edge behind it", {-100, 200, 0, 1100, 200, 0, 10}, 0, 2,
       {1000, 200, 0, 1100, 200, 0, 10}},
      {"13 behind the plane at end 1, end 2 in front", {400, 113, 250, 600, 0, 250, 10}, 2, -1,
       {400, 113, 250, 600, 0, 250, 10}},
      {"14 behind: cut at the plane", {400, 114, 250, 600, 0, 250, 10}, 0, 1,
       {425, 100, 250, 600, 0, 250, 10}},
      {"on the plane, end 2 behind: clipped whole", {500, 100, 250, 1100, 300, 250, 10}, 0, 1,
       {1000, 267, 250, 1100, 300, 250, 10}},
      {"at the panel's front", {-100, 90, 250, 1100, 113, 250, 10}, 2, -1,
       {-100, 90, 250, 1100, 113, 250, 10}},
      {"in front", {-100, 50, 250, 1100, 99, 250, 10}, 2, -1, {-100, 50, 250, 1100, 99, 250, 10}},
      {"beside it, touching x", {1000, 200, 250, 1100, 200, 250, 10}, 0, 1,
       {1000, 200, 250, 1100, 200, 250, 10}},
      {"beside it", {1001, 200, 250, 1100, 200, 250, 10}, 2, -1, {1001, 200, 250, 1100, 200, 250, 10}},
      {"above it", {100, 200, -200, 900, 200, -1, 10}, 2, -1, {100, 200, -200, 900, 200, -1, 10}},
      {"touching its top", {100, 200, -200, 900, 200, 0, 10}, 0, 1, {100, 200, -200, 900, 200, 0, 10}},
      {"a point inside", {500, 200, 250, 505, 300, 255, 10}, 0, 0, {500, 200, 250, 505, 300, 255, 10}},
      {"a point outside", {1200, 200, 250, 1205, 300, 255, 10}, 2, -1,
       {1200, 200, 250, 1205, 300, 255, 10}},
  };
  const int p = AddWallPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int s = AddRow(c.before);
    B.PieceCount = -1;
    ClipSegmentByPanel(B, s, p, 4);
    EXPECT_EQ(B.HideTestResult, c.result);
    if (c.result == 0) {
      EXPECT_EQ(B.PieceCount, c.pieces);
    }
    EXPECT_EQ(Row(s), c.after);
  }
}

TEST_F(SegmentClippingTest, PiecesCarryInterpolatedDepths) {
  const int p = AddWallPanel();
  const int s = AddRow({-100, 200, 250, 1100, 260, 250, 10});
  ClipSegmentByPanel(B, s, p, 4);
  EXPECT_EQ(Pieces(), (std::vector<Piece>{{-100, 200, 250, 0, 205, 250}, {1000, 255, 250, 1100, 260, 250}}));

  // The nearly vertical segment: the crossings lie 3.6 apart in x but 500 apart in z.
  const int v = AddRow({500, 200, -100, 505, 200, 600, 10});
  ClipSegmentByPanel(B, v, p, 4);
  ASSERT_EQ(B.PieceCount, 2);
  EXPECT_FLOAT_EQ(B.PieceEndX(1), 500 + 5 * 100 / 700.0f);
  EXPECT_EQ(B.PieceEndZ(1), 0);
  EXPECT_FLOAT_EQ(B.PieceStartX(2), 500 + 5 * 600 / 700.0f);
  EXPECT_EQ(B.PieceStartZ(2), 500);
}

TEST_F(SegmentClippingTest, FrontPartsOfACutSegment) {
  const int p = AddWallPanel();
  // End 1 in front outside the outline, end 2 behind it and inside: the part behind is hidden,
  // the part in front alone is left.
  const int s = AddRow({-200, 0, 250, 200, 200, 250, 10});
  ClipSegmentByPanel(B, s, p, 4);
  EXPECT_EQ(B.SplitCase, 2);
  EXPECT_EQ(B.PieceCount, 1);
  EXPECT_EQ(Pieces(), (std::vector<Piece>{{-200, 0, 250, 0, 100, 250}}));
  EXPECT_EQ(B.FrontPartFlag, 0);

  // Pierced inside and leaving the outline behind it: the front part cannot join the piece
  // that starts at the crossing and comes last.
  const int t = AddRow({1100, 300, 250, 600, -100, 250, 10});
  ClipSegmentByPanel(B, t, p, 4);
  EXPECT_EQ(B.SplitCase, 1);
  EXPECT_EQ(Pieces(), (std::vector<Piece>{{1100, 300, 250, 1000, 220, 250}, {850, 100, 250, 600, -100, 250}}));
  EXPECT_EQ(Row(t), (SegmentRow{850, 100, 250, 600, -100, 250, 10}));
}

TEST_F(SegmentClippingTest, CrossingsCloserThanTheToleranceKeepOneSlot) {
  // A sliver panel 12 tenths high: a vertical line meets its top and bottom 12 apart. The two
  // count as one crossing, kept in the first slot, and the part below the sliver is given up.
  const int p = AddPanel({0, 100, 0}, {1000, 100, 0}, {1000, 100, 12}, {0, 100, 12});
  const int s = AddRow({500, 200, -100, 500, 200, 200, 10});
  ClipSegmentByPanel(B, s, p, 4);
  EXPECT_EQ(B.HideTestResult, 0);
  EXPECT_EQ(B.PieceCount, 1);
  EXPECT_EQ(Row(s), (SegmentRow{500, 200, -100, 500, 200, 0, 10}));
}

TEST_F(SegmentClippingTest, AnEdgeOnPanelAnswersOneWhereverTheSegment) {
  const int p = AddEdgeOnPanel();
  const int s = AddRow({-5000, 900, 3000, -4000, 900, 3000, 10});
  ClipSegmentByPanel(B, s, p, 4);
  EXPECT_EQ(B.HideTestResult, 1);
}

}  // namespace
