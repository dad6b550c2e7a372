// The column marks over the structural canvas: the plan's columns of this floor, and the
// column plan's columns of the floors above and below by mode and column kind.

#include "frame/shell/underlay.h"
#include "underlay_fixture.h"

using frame_test::UnderlayTest;

namespace {

class ColumnOverlays : public UnderlayTest {
 protected:
  ColumnOverlays() {
    ShapeColumnPlan();
    P.BuildingSettings(9) = 3;
  }
};

using V = std::vector<std::string>;

TEST_F(ColumnOverlays, PlanColumnsShuttersAndHangingWallsGetYellowSquares) {
  const int kinds[] = {3, 7, 8, 103, 1003, 303, 307, 308, 1, 9, -3, 0};
  int x = 1000;
  for (int k : kinds) AddElement(1, x += 100, 2005, 0, 0, k);
  AddElement(2, 1000, 2000, 0, 0, 3);  // another floor
  canvas.SetDrawMode(platform::vbNotXorPen);
  P.ClickStep = 4;
  frame::ColumnOverlay(P, canvas);
  const V expected = {"BoxFilled 108 198.5 112 202.5 c6", "BoxFilled 118 198.5 122 202.5 c6",
                      "BoxFilled 128 198.5 132 202.5 c6", "BoxFilled 138 198.5 142 202.5 c6",
                      "BoxFilled 148 198.5 152 202.5 c6"};
  EXPECT_EQ(Drawn(), expected);
  for (const platform::SurfaceCall& c : canvas.Calls()) EXPECT_EQ(c.drawMode, platform::vbCopyPen);
  EXPECT_EQ(canvas.DrawMode(), platform::vbCopyPen);
  EXPECT_EQ(P.ClickStep, 4);
}

// The floor above, in the roof-framing plan and in every other mode; the floor below alike in
// every mode. Each column alone on floor 2 at (100.3, 200.5), seen from floor 1 (above) and
// from floor 3 (below): the roof-framing marks stand at the rounded centre (100, 200), the
// crosses of the other modes at the exact one.
TEST_F(ColumnOverlays, NeighbouringFloorMarksByModeAndKind) {
  const V small = {"Line 95 195 105 205 c0", "Line 95 205 105 195 c0"};
  const V large = {"Line 88.3 188.5 112.3 212.5 c0", "Line 88.3 212.5 112.3 188.5 c0"};
  auto with = [](V first, const V& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  struct Case {
    int kind;
    V roofFraming, other;
  };
  const Case cases[] = {
      {201, with({"Box 90 188 110 210 c0"}, small), large},  // a 4 m column
      {101, with({"Circle 100 200 12 c0"}, small), large},   // a through column
      {200, with({"Circle 100 200 12 c0"}, small), large},   // 200 is not above 200
      {1, small, large},
      {13, small, {}},  // a text character of the column plan
      {7, {}, {}},
      {8, {}, {}},
      {0, {}, {}},
      {-1, {}, {}},
  };
  for (const Case& c : cases) {
    P.ColumnCount(1, 1, 2) = 1;
    AddColumn(2, 1003, 2005, c.kind);
    for (int16_t mode : {frame::kModeRoofFraming, frame::kModeColumn, frame::kModeSill}) {
      P.DrawingMode = mode;
      P.CurrentFloor = 1;
      canvas.ClearCalls();
      frame::UpperColumnOverlay(P, canvas);
      EXPECT_EQ(Drawn(), mode == frame::kModeRoofFraming ? c.roofFraming : c.other)
          << "above, kind " << c.kind << ", mode " << mode;
      P.CurrentFloor = 3;
      canvas.ClearCalls();
      frame::LowerColumnOverlay(P, canvas);
      EXPECT_EQ(Drawn(), c.other) << "below, kind " << c.kind << ", mode " << mode;
      EXPECT_EQ(P.CurrentFloor, 3);
    }
  }
}

// Neither the top floor nor the first has a neighbour on that side: nothing drawn, no box.
TEST_F(ColumnOverlays, NoFloorAboveTheTopNorBelowTheFirst) {
  for (int f = 1; f <= 4; ++f) AddColumn(f, 1000, 2000, 1);
  P.CurrentFloor = 3;
  frame::UpperColumnOverlay(P, canvas);
  P.CurrentFloor = 1;
  frame::LowerColumnOverlay(P, canvas);
  EXPECT_TRUE(canvas.Calls().empty());
  P.CurrentFloor = 2;
  frame::UpperColumnOverlay(P, canvas);
  frame::LowerColumnOverlay(P, canvas);
  EXPECT_EQ(canvas.Calls().size(), 4u);
}

// The neighbouring floors' marks keep the canvas's pen: after a mouse move it is the not-xor
// pen, and a second run takes the marks away again.
TEST_F(ColumnOverlays, NeighbourMarksDrawInThePenTheCanvasHas) {
  AddColumn(2, 1000, 2000, 1);
  canvas.SetDrawMode(platform::vbNotXorPen);
  frame::UpperColumnOverlay(P, canvas);
  ASSERT_EQ(canvas.Calls().size(), 2u);
  for (const platform::SurfaceCall& c : canvas.Calls()) EXPECT_EQ(c.drawMode, platform::vbNotXorPen);
  EXPECT_EQ(canvas.DrawMode(), platform::vbNotXorPen);
}

}  // namespace
