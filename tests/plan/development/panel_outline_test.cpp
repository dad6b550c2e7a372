#include "plan/development/panel_outline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/plan/development/face_fixture.h"

using namespace plan;
using ralvik_test::SegmentRow;

namespace {

class PanelOutlineTest : public ralvik_test::FaceTest {
 protected:
  std::vector<std::pair<double, double>> Crossings() const {
    std::vector<std::pair<double, double>> out;
    for (int i = 1; i <= B.PieceCount; ++i) out.push_back({B.CrossingX(i), B.CrossingZ(i)});
    return out;
  }
};

TEST_F(PanelOutlineTest, PointsInAndOutOfARectangle) {
  const int p = AddWallPanel();
  struct Case {
    int x, z, inside;
  };
  const Case cases[] = {
      {500, 250, 1},   // one crossing above, one below
      {500, 600, 0},   // both above
      {500, 510, 1},   // within 13 of the bottom edge
      {500, 514, 0},
      {1010, 250, 1},  // within 13 of the right edge's x: top and bottom still reach it
      {1014, 250, 0},
      {13, 13, 1},     // on vertex 1 within the tolerance
      {-14, 0, 0},
      {500, -13, 1},
      {-200, 250, 0},
  };
  for (const Case& c : cases) {
    B.InsidePanel = 7;
    PointInPanel(B, p, c.x, c.z);
    EXPECT_EQ(B.InsidePanel, c.inside) << c.x << ", " << c.z;
  }
}

TEST_F(PanelOutlineTest, ACrossingAtASharedVertexCountsOnce) {
  // A diamond: the vertical through x 500 meets two edges at its top vertex and two at its
  // bottom vertex. Counted twice each, the inside point would have two crossings on each side.
  const int p = AddPanel({0, 100, 250}, {500, 100, 0}, {1000, 100, 250}, {500, 100, 500});
  PointInPanel(B, p, 500, 250);
  EXPECT_EQ(B.InsidePanel, 1);
  EXPECT_EQ(B.PanelCrossingZ(1), 0.0f);
  EXPECT_EQ(B.PanelCrossingZ(2), 500.0f);
  PointInPanel(B, p, 500, 700);
  EXPECT_EQ(B.InsidePanel, 0);
  PointInPanel(B, p, 200, 250);
  EXPECT_EQ(B.InsidePanel, 1);
  PointInPanel(B, p, 100, 50);
  EXPECT_EQ(B.InsidePanel, 0);
}

TEST_F(PanelOutlineTest, CollinearEdgeEndsInsideTheSegment) {
  struct Case {
    SegmentRow segment;
    int xa, za, xb, zb;
    std::vector<std::pair<double, double>> added;
  };
  const SegmentRow level{100, 0, 0, 500, 0, 0, 10};
  const Case cases[] = {
      {level, 0, 0, 600, 0, {}},                            // covers the segment
      {level, 200, 0, 700, 0, {{200, 0}}},                  // starts inside
      {level, 700, 0, 200, 0, {{200, 0}}},                  // ends inside
      {level, 300, 0, 200, 0, {{300, 0}, {200, 0}}},        // wholly inside, start first
      {level, 113, 0, 487, 0, {}},                          // within 13 of both ends
      {level, 114, 0, 486, 0, {{114, 0}, {486, 0}}},
      {{50, 0, 100, 50, 0, 500, 10}, 50, 200, 50, 300, {{50, 200}, {50, 300}}},  // along z
      {{50, 0, 500, 50, 0, 100, 10}, 50, 200, 50, 300, {{50, 200}, {50, 300}}},  // bottom up
      // x1 − x2 = 5: compared along x, where the segment is no longer than the tolerance.
      {{105, 0, 0, 100, 0, 400, 10}, 103, 100, 102, 300, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xa << "," << c.za << " " << c.xb << "," << c.zb);
    const int s = AddRow(c.segment);
    B.PieceCount = 0;
    AddCollinearEdgeEnds(B, s, c.xa, c.za, c.xb, c.zb);
    EXPECT_EQ(Crossings(), c.added);
  }
}

TEST_F(PanelOutlineTest, StartDepthAlongTheSegment) {
  struct Case {
    SegmentRow segment;
    float x, z, depth;
  };
  const Case cases[] = {
      {{0, 100, 0, 1000, 300, 0, 10}, 250, 0, 150},
      {{0, 100, 0, 1000, 300, 0, 10}, 333.5f, 999, 166.7f},
      {{50, 100, 0, 50, 200, 400, 10}, 50, 100, 125},  // vertical: along z
      {{50, 100, 40, 50, 200, 40, 10}, 900, 900, 100},  // a point: y1 whatever the piece
  };
  for (const Case& c : cases) {
    const int s = AddRow(c.segment);
    B.PieceStartX(3) = c.x;
    B.PieceStartZ(3) = c.z;
    PieceStartDepth(B, s, 3);
    EXPECT_FLOAT_EQ(B.PieceStartY(3), c.depth);
    B.PieceEndX(3) = c.x;
    B.PieceEndZ(3) = c.z;
    PieceEndDepth(B, s, 3);
    // A point's end takes y2.
    EXPECT_FLOAT_EQ(B.PieceEndY(3), c.segment[0] == c.segment[3] && c.segment[2] == c.segment[5]
                                        ? c.segment[4]
                                        : c.depth);
  }
}

}  // namespace
