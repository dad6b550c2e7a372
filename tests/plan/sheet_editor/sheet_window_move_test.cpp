// The window move: the frame kept between the two clicks and drawn in magenta, the window's
// lines moved to the new top, and the targets out of bounds.
#include <QRadioButton>

#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "tests/plan/sheet_editor/drawing_tools_fixture.h"

namespace plan::drawing_tools_test {
namespace {

const auto kMagenta = platform::QBColor(13);

// A window of kind-10 lines at (210-290, 210-290) with a wall line and a text inside the
// frame (200, 200)-(300, 300) and a window line reaching out of it.
const std::vector<Item> kFace = {
    {2100, 2100, 2900, 2100, 10}, {2100, 2100, 2100, 2900, 10}, {2100, 2900, 2900, 2900, 10},
    {2050, 2500, 2950, 2500, 1},  {2200, 2600, 0, 65, 11}, {1900, 2200, 2500, 2200, 10},
};

class WindowMoveTest : public DrawingToolsTest {
 protected:
  void SetUp() override {
    DrawingToolsTest::SetUp();
    for (const Item& i : kFace) Put(i);
    ElevationRedraw(P);
    Palette().Option1[4]->click();
  }
  std::vector<Item> Moved(int dY) {
    std::vector<Item> want = kFace;
    for (int i : {0, 1, 2}) {
      want[i][1] = static_cast<int16_t>(want[i][1] + dY);
      want[i][3] = static_cast<int16_t>(want[i][3] + dY);
    }
    return want;
  }
};

TEST_F(WindowMoveTest, TheWindowsLinesInsideTheFrameMoveToTheNewTop) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
  } cases[] = {{"from the upper left", 200, 200, 300, 300},
               {"from the lower left", 200, 300, 300, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    for (const Item& i : kFace) Put(i);
    ElevationRedraw(P);
    ASSERT_EQ(P.ToolPhase, common::kTwoPointRectangle);
    Click(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(P.ToolPhase, common::kSingleClick);
    EXPECT_EQ(P.ClickX(1), 2000);
    EXPECT_EQ(P.ClickY(1), 2000);
    EXPECT_EQ(P.ClickX(2), 3000);
    EXPECT_EQ(P.ClickY(2), 3000);
    EXPECT_EQ(Canvas().Point(250, 200), kMagenta);
    EXPECT_EQ(Canvas().Point(200, 250), kMagenta);
    Click(250, 190);  // 10 units higher
    EXPECT_EQ(Items(), Moved(-100));
    EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
    EXPECT_NE(Canvas().Point(250, 200), kMagenta);  // redrawn
    EXPECT_EQ(Canvas().Point(250, 200), platform::QBColor(0));  // the window's moved top
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(WindowMoveTest, ClickingTheFramesOwnTopMovesNothingAndKeepsTheFrame) {
  Click(200, 200, 300, 300);
  Click(250, 200);
  EXPECT_EQ(Items(), kFace);
  EXPECT_EQ(Canvas().Point(250, 200), kMagenta);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
}

TEST_F(WindowMoveTest, TargetsOutOfBoundsBeep) {
  struct Case {
    const char* what;
    float y;
    int beeps;
  } cases[] = {{"bottom to 1047 units", 947, 1},
               {"bottom just above", 946.9f, 0},
               {"click at -345", -345, 1},
               {"click just below", -344.9f, 0}};
  int beeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    for (const Item& i : kFace) Put(i);
    Click(200, 200, 300, 300);
    Click(250, c.y);
    beeps += c.beeps;
    EXPECT_EQ(ui.beeps(), beeps);
    EXPECT_EQ(Items() == kFace, c.beeps == 1);
    EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  }
}

}  // namespace
}  // namespace plan::drawing_tools_test
