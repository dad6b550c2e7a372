// The details of swing doors, single sliding doors, windows and shutters, on an outline set by
// hand along +x (frame step (20, 0)) and checked by the lines offered to the store.
#include <cmath>

#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_work.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan::interior;

namespace {

class InteriorDoorsTest : public interior_test::InteriorTest {
 protected:
  // An outline from (0, 0) to (length, 0) between top and bottom; fitting code and height.
  ModelWork& Outline(int16_t length, int16_t top, int16_t bottom, int16_t code, int16_t height) {
    ModelWork& b = W().Build();
    b.RecordOffered = true;
    b.Offered.clear();
    b.SegmentCount = kRoomSegments + 1;
    b.ElemDX = length, b.ElemDY = 0, b.ElemLength = length;
    b.FaceV1X = 0, b.FaceV1Y = 0, b.FaceV2X = length, b.FaceV2Y = 0;
    b.OpeningLength = length;
    b.OutlineTop = top, b.OutlineBottom = bottom;
    b.FrameStepX = 20, b.FrameStepY = 0;
    b.ElemParam = code, b.FittingHeight = height;
    return b;
  }
  size_t Lines() { return W().Build().Offered.size(); }
};

TEST_F(InteriorDoorsTest, OneLeafWithOrWithoutATransom) {
  struct Case {
    int16_t code, height;
    size_t lines;
    int16_t leafTop;  // the leaf frame's top
  };
  for (const Case c : {Case{10000, 2180, 8, 1020}, {10000, 2181, 12, 1220}, {0, 2400, 12, 1220}}) {
    ModelWork& b = Outline(960, 1000, 2000, c.code, c.height);
    DoorShape(W(), b);
    ASSERT_EQ(Lines(), c.lines) << c.height;
    EXPECT_EQ(b.Offered[c.lines - 4].z1, c.leafTop) << c.height;
    EXPECT_EQ(b.Offered[c.lines - 4].x1, 20);
  }
  // The transom's inner frame T + 20 … T + 160.
  EXPECT_EQ(W().Build().Offered[4].z1, 1020);
  EXPECT_EQ(W().Build().Offered[6].z1, 1160);
}

TEST_F(InteriorDoorsTest, TwoLeavesWithPanes) {
  struct Case {
    int innerHeight;
    int panes;
  };
  // L / 2 = 260: one pane column per leaf.
  for (const Case c : {Case{541, 8}, {540, 6}, {421, 6}, {420, 4}, {301, 4}, {300, 2}}) {
    ModelWork& b = Outline(520, 1000, int16_t(1040 + c.innerHeight), 20000, 1800);
    DoorShape(W(), b);
    EXPECT_EQ(Lines(), size_t(12 + 2 * 4 * c.panes)) << c.innerHeight;
    EXPECT_EQ(b.OutlineTop, 1000);  // everything restored
  }
  // H = 600: 8 panes of 47, from 30 below the inner top with gaps of 20.
  ModelWork& b = Outline(520, 1000, 1640, 30000, 1800);
  DoorShape(W(), b);
  EXPECT_EQ(b.Offered[12].z1, 1050);
  EXPECT_EQ(b.Offered[14].z1, 1097);
  EXPECT_EQ(b.Offered[16].z1, 1117);
  EXPECT_EQ(b.Offered[18].z1, 1164);
  // L / 2 = 261: a quarter-length column and a second one in each leaf.
  Outline(522, 1000, 1640, 20000, 1800);
  DoorShape(W(), W().Build());
  EXPECT_EQ(Lines(), size_t(12 + 4 * 4 * 8));
}

TEST_F(InteriorDoorsTest, SingleSlidingDoorHalvesAndTheFloorLines) {
  for (const auto& [code, firstX] : {std::pair<int16_t, int16_t>{0, 480}, {10000, 0}}) {
    ModelWork& b = Outline(960, 1000, 2000, code, 1800);
    SingleSlidingDoorShape(W(), b);
    ASSERT_EQ(Lines(), 8u);
    EXPECT_EQ(std::min(b.Offered[0].x1, b.Offered[0].x2), firstX) << code;
    EXPECT_EQ(std::max(b.Offered[0].x1, b.Offered[0].x2), firstX + 480) << code;
    EXPECT_EQ(b.FittingHeight, 1750);
  }
}

TEST_F(InteriorDoorsTest, WindowsAndShutters) {
  ModelWork& b = Outline(960, 1000, 2000, 0, 1100);
  FramedOpeningShape(W(), b);
  ASSERT_EQ(Lines(), 8u);
  EXPECT_EQ(b.Offered[4], (OfferedSegment{20, 0, 1020, 940, 0, 1020}));
  // Inner height 130: slats 60 and 120 below the inner top; 40: one, below the bottom.
  struct Case {
    int16_t bottom;
    std::vector<int16_t> slats;
  };
  for (const Case& c : {Case{1151, {1080, 1140}}, {1061, {1080}}}) {
    ModelWork& s = Outline(960, 1000, c.bottom, 0, 1800);
    ShutterShape(W(), s);
    ASSERT_EQ(Lines(), 8 + c.slats.size()) << c.bottom;
    for (size_t i = 0; i < c.slats.size(); ++i) {
      EXPECT_EQ(s.Offered[8 + i], (OfferedSegment{20, 0, c.slats[i], 940, 0, c.slats[i]}));
    }
  }
}

}  // namespace
