#include "plan/development/hidden_lines.h"

#include <gtest/gtest.h>

#include "bench/development_full_face.h"
#include "common/canvas/box_bins.h"
#include "tests/plan/development/face_fixture.h"

using namespace plan;
using ralvik_test::SegmentRow;

namespace {

class HiddenLinesTest : public ralvik_test::FaceTest {
 protected:
  // Panels as the face model leaves them: appended, their planes not yet computed.
  int AppendOnly(PanelVertex v1, PanelVertex v2, PanelVertex v3, PanelVertex v4) {
    const int p = B.PanelCount;
    AppendPanel(B, v1, v2, v3, v4);
    return p;
  }
};

TEST_F(HiddenLinesTest, WithoutPanelsEverySegmentStays) {
  const SegmentRow a{-100, 200, 250, 1100, 260, 250, 10};
  const SegmentRow b{100, 50, 0, 100, 50, 900, 101};
  AddRow(a);
  AddRow(b);
  RemoveHiddenLines(B);
  EXPECT_EQ(Row(1), a);
  EXPECT_EQ(Row(2), b);
  EXPECT_EQ(B.FaceSegmentCount, 3);
}

TEST_F(HiddenLinesTest, AHiddenSegmentMeetsNoFurtherPanel) {
  AppendOnly({0, 100, 0}, {1000, 100, 0}, {1000, 100, 500}, {0, 100, 500});
  AppendOnly({0, 100, 50}, {1000, 100, 50}, {500, 300, 50}, {0, 300, 50});  // edge-on
  AddRow({100, 200, 100, 900, 200, 400, 102});
  RemoveHiddenLines(B);
  EXPECT_EQ(B.FaceSegments(7, 1), 0);
  // The edge-on panel was never reached, so nothing dropped it.
  EXPECT_EQ(B.PanelInfo(1, 2), 4);

  // A segment beside the wall reaches it, and drops it for the rest of the face.
  AddRow({2000, 200, 100, 2900, 200, 400, 102});
  RemoveHiddenLines(B);
  EXPECT_EQ(B.PanelInfo(1, 2), 0);
  EXPECT_EQ(B.FaceSegments(7, 2), 102);
}

TEST_F(HiddenLinesTest, AppendedPiecesMeetTheLaterPanels) {
  // A chevron cuts the level line into three pieces; a wall in front of everything follows and
  // hides all three, the two appended as rows of their own too.
  AppendOnly({0, 100, 0}, {500, 100, 200}, {1000, 100, 0}, {500, 100, 500});
  AppendOnly({-500, 150, -500}, {2000, 150, -500}, {2000, 150, 1000}, {-500, 150, 1000});
  AddRow({-100, 200, 100, 1100, 200, 100, 101});
  RemoveHiddenLines(B);
  ASSERT_EQ(B.FaceSegmentCount, 4);
  EXPECT_EQ(B.FaceSegments(7, 1), 0);
  EXPECT_EQ(Row(2), (SegmentRow{-100, 200, 100, 100, 200, 100, 0}));
  EXPECT_EQ(Row(3), (SegmentRow{250, 200, 100, 750, 200, 100, 0}));

  // A wall in front of x 0 to 900 only: the chevron leaves x -100 to 100, 250 to 750 and 900
  // to 1100 of the line; the wall takes the second and the part of the first beyond x 0; the
  // third, beside it, stays.
  B.PanelCount = 1;
  B.FaceSegmentCount = 1;
  AppendOnly({0, 100, 0}, {500, 100, 200}, {1000, 100, 0}, {500, 100, 500});
  AppendOnly({0, 150, -500}, {900, 150, -500}, {900, 150, 1000}, {0, 150, 1000});
  AddRow({-100, 200, 100, 1100, 200, 100, 101});
  RemoveHiddenLines(B);
  ASSERT_EQ(B.FaceSegmentCount, 4);
  EXPECT_EQ(Row(1), (SegmentRow{900, 200, 100, 1100, 200, 100, 101}));
  EXPECT_EQ(Row(2), (SegmentRow{-100, 200, 100, 0, 200, 100, 101}));
  EXPECT_EQ(Row(3), (SegmentRow{250, 200, 100, 750, 200, 100, 0}));
}

TEST_F(HiddenLinesTest, PiecesUnderFiveTenthsAreLeftOut) {
  struct Case {
    float x1, z1, x2, z2;
    bool appended;
  };
  const Case cases[] = {
      {100, 100, 104, 104, false},
      {100, 100, 105, 100, true},
      {100, 100, 100, 95, true},
      {100, 100, 95.5f, 104.5f, false},
      {100.5f, 2.5f, 110.5f, 3.5f, true},
  };
  const int s = AddRow({0, 0, 0, 1000, 0, 0, 101});
  B.PieceCount = 6;
  for (int k = 1; k <= 5; ++k) {
    B.PieceStartX(k) = cases[k - 1].x1, B.PieceStartZ(k) = cases[k - 1].z1;
    B.PieceEndX(k) = cases[k - 1].x2, B.PieceEndZ(k) = cases[k - 1].z2;
    B.PieceStartY(k) = 20.5f, B.PieceEndY(k) = 21.5f;
  }
  AppendVisiblePieces(B, s);
  ASSERT_EQ(B.FaceSegmentCount, 5);
  EXPECT_EQ(Row(2), (SegmentRow{100, 20, 100, 105, 22, 100, 101}));
  EXPECT_EQ(Row(3), (SegmentRow{100, 20, 100, 100, 22, 95, 101}));
  EXPECT_EQ(Row(4), (SegmentRow{100, 20, 2, 110, 22, 4, 101}));
}

TEST_F(HiddenLinesTest, AFullTableStillFinishes) {
  AppendOnly({0, 100, 0}, {500, 100, 200}, {1000, 100, 0}, {500, 100, 500});
  AddRow({-100, 200, 100, 1100, 200, 100, 101});
  B.FaceSegmentCount = 1500;  // rows 2 to 1499 are deleted ones
  RemoveHiddenLines(B);
  EXPECT_EQ(B.FaceSegmentCount, 1500);
  EXPECT_EQ(Row(1), (SegmentRow{900, 200, 100, 1100, 200, 100, 101}));
  EXPECT_EQ(B.FaceSegments(7, 1500), 0);
}

}  // namespace

namespace {

// The broad phase changes nothing: on full faces (400 panels, 1499 segments, several seeds)
// every row, every appended piece and every panel switched off are the same with it as when
// every segment meets every panel.
TEST(HiddenLinesBroadPhase, FullFacesComeOutTheSame) {
  for (uint32_t seed : {12345u, 7u, 2026u}) {
    SCOPED_TRACE(seed);
    const plan::DevelopmentBuild face = full_face::FullFace(seed);
    plan::DevelopmentBuild every = face, broad = face;
    common::gHiddenLineBroadPhase = false;
    plan::RemoveHiddenLines(every);
    common::gHiddenLineBroadPhase = true;
    plan::RemoveHiddenLines(broad);
    ASSERT_EQ(broad.FaceSegmentCount, every.FaceSegmentCount);
    int hidden = 0;
    for (int s = 1; s < every.FaceSegmentCount; ++s) {
      for (int f = 1; f <= 7; ++f)
        ASSERT_EQ(broad.FaceSegments(f, s), every.FaceSegments(f, s)) << "row " << s;
      hidden += every.FaceSegments(7, s) == 0;
    }
    EXPECT_GT(hidden, 0);
    for (int p = 1; p < every.PanelCount; ++p)
      ASSERT_EQ(broad.PanelInfo(1, p), every.PanelInfo(1, p)) << "panel " << p;
  }
}

}  // namespace
