// The area tool (polygons clicked on the canvas, added to the floor's figure) and the two delete
// tools (every element under a point or inside a box, painted over and marked deleted).

#include <QColor>
#include <QImage>
#include <QLabel>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/input/plan_input_mode.h"
#include "plan/display/plan_redraw.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;
using input_test::Row;

namespace {

using input_test::Pt;

class FloorAreaTool : public PlanInputTest {
 protected:
  void SetUp() override {
    PlanInputTest::SetUp();
    P.ModuleMm = 1820;
    Palette().Option1[8]->setChecked(true);
    ASSERT_EQ(P.CurrentTool, 42);
  }
  void Polygon(const std::vector<Pt>& points) {
    for (const Pt& p : points) Click(p.x, p.y);
  }
};

TEST_F(FloorAreaTool, AddsEachPolygonsAreaAndShowsTheFloorsFigure) {
  struct Case {
    const char* what;
    std::vector<Pt> points;  // the last on the first
    float added;             // square metres
  };
  const Case cases[] = {
      {"two modules square, clockwise",
       {{100, 100}, {292, 100}, {292, 292}, {100, 292}, {100, 100}}, 13.2496f},
      {"the same, counter-clockwise",
       {{100, 100}, {100, 292}, {292, 292}, {292, 100}, {100, 100}}, 13.2496f},
      {"one module square", {{0, 0}, {96, 0}, {96, 96}, {0, 96}, {0, 0}}, 3.3124f},
      // Loops of 12288 and 3072 square units turning opposite ways: their difference.
      {"self-crossing", {{0, 0}, {192, 0}, {0, 192}, {96, 192}, {0, 0}}, 3.3124f},
      {"two distinct corners", {{10, 10}, {200, 10}, {10, 10}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.FloorArea(1) = 0;
    M().Label2[5]->setText("x");
    const int beeps = ui.beeps();
    Polygon(c.points);
    EXPECT_FLOAT_EQ(P.FloorArea(1), c.added);
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_EQ(P.ClickStep, 0);
  }
  EXPECT_EQ(Status(), " 1階 0.00㎡");

  // The first polygon and its figure, then a second added to it.
  P.FloorArea(1) = 0;
  Polygon(cases[0].points);
  EXPECT_EQ(Status(), " 1階 13.25㎡");
  Polygon(cases[2].points);
  EXPECT_FLOAT_EQ(P.FloorArea(1), 13.2496f + 3.3124f);
  EXPECT_EQ(Status(), " 1階 16.56㎡");
  EXPECT_EQ(P.FloorArea(2), 0.0f);
}

TEST_F(FloorAreaTool, OutlinesThePolygonInMagenta) {
  Polygon({{100, 100}, {292, 100}, {292, 292}, {100, 100}});
  platform::PixelSurface& s = Canvas().Surface();
  Move(0, 400);  // the cursor away
  EXPECT_EQ(s.Point(200, 100), platform::QBColor(13));
  EXPECT_EQ(s.Point(292, 200), platform::QBColor(13));
  EXPECT_EQ(s.Point(196, 196), platform::QBColor(13));  // the closing edge
}

class DeleteTools : public PlanInputTest {
 protected:
  void SetUp() override {
    PlanInputTest::SetUp();
    P.ModuleMm = 1820;
    P.BuildingSettings(8) = 105;
  }
  std::vector<int> Kinds() {
    std::vector<int> k;
    for (int i = 1; i <= Count(); ++i) k.push_back(P.PlanElements(5, 1, i));
    return k;
  }
};

TEST_F(DeleteTools, DeleteOneDeletesEveryElementUnderThePoint) {
  // 1 a wall and 2 a door on it, 3 a wall crossing both, 4 and 5 two walls in line meeting at
  // (3000, 1000), 6 a column, 7 a sloped wall rising 1 in 2, 8 a kind no drawer knows.
  auto build = [&] {
    P.PlanElementCount(1, 1) = 1;
    ralvik_test::AddWall(P, 1, 1000, 500, 2000, 500);
    ralvik_test::AddOpening(P, 1, common::kSwingDoor, 1200, 500, 1800, 500, 1000, 0, 0);
    ralvik_test::AddWall(P, 1, 1500, 0, 1500, 1000);
    ralvik_test::AddWall(P, 1, 2000, 1000, 3000, 1000);
    ralvik_test::AddWall(P, 1, 3000, 1000, 4000, 1000);
    ralvik_test::AddColumn(P, 1, 4000, 2000);
    ralvik_test::AddWall(P, 1, 1000, 3000, 2000, 2500);
    ralvik_test::AddElement(P, 1, 19, 500, 4000, 700, 4000);
  };
  struct Case {
    const char* what;
    Pt click;             // canvas units
    std::vector<int> gone;  // rows deleted, in order, one beep each
  };
  const Case cases[] = {
      {"wall, door and a crossing wall", {150, 50}, {1, 2, 3}},
      {"the shared end of two walls in line", {300, 100}, {4, 5}},
      {"a tenth beside a horizontal wall", {300, 100.1f}, {}},
      {"the column's point", {400, 200}, {6}},
      {"inside the column's outline, off its point", {400.5f, 200}, {}},
      {"sloped, 1.9 units below its line", {150, 276.9f}, {7}},  // the line is at 275.0
      {"sloped, exactly 2 units below", {150, 277}, {}},
      {"sloped, beyond its left end", {99.9f, 300}, {}},
      {"a kind no drawer knows", {60, 400}, {8}},
  };
  Palette().Option1[6]->setChecked(true);
  ASSERT_EQ(P.CurrentTool, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    std::vector<int> before = Kinds();
    const int beeps = ui.beeps();
    Click(c.click.x, c.click.y);
    std::vector<int> expected = before;
    for (int i : c.gone) expected[i - 1] = 0;
    EXPECT_EQ(Kinds(), expected);
    EXPECT_EQ(ui.beeps(), beeps + static_cast<int>(c.gone.size()));
    EXPECT_EQ(Count(), 8);
  }
}

TEST_F(DeleteTools, DeleteRangeTakesWhatLiesWhollyInsideWhicheverWayTheBoxIsDragged) {
  // Box (100, 100)-(200, 200) in canvas units: 1 inside with an end on the border, 2 one end
  // a tenth outside, 3 a column on the border, 4 a column outside; a line and a room inside
  // and a wall on floor 2 stay.
  auto build = [&] {
    for (int f = 1; f <= 2; ++f) P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, 1) = 1;
    P.PlanRoomCount(1) = 1;
    ralvik_test::AddWall(P, 1, 1000, 1500, 1800, 1500);
    ralvik_test::AddWall(P, 1, 1200, 1200, 2001, 1200);
    ralvik_test::AddColumn(P, 1, 2000, 2000);
    ralvik_test::AddColumn(P, 1, 2001, 2000);
    ralvik_test::AddLine(P, 1, 1, 1200, 1200, 1800, 1800);
    ralvik_test::AddRoom(P, 1, 2, 1200, 1200, 1800, 1800);
    ralvik_test::AddWall(P, 2, 1200, 1500, 1800, 1500);
  };
  const Pt corners[4][2] = {{{100, 100}, {200, 200}},
                            {{200, 200}, {100, 100}},
                            {{100, 200}, {200, 100}},
                            {{200, 100}, {100, 200}}};
  Palette().Option1[7]->setChecked(true);
  ASSERT_EQ(P.CurrentTool, 41);
  for (const auto& c : corners) {
    build();
    const int beeps = ui.beeps();
    Click(c[0].x, c[0].y);
    Click(c[1].x, c[1].y);
    EXPECT_EQ(Kinds(), (std::vector<int>{0, 1, 0, 3}));
    EXPECT_EQ(ui.beeps(), beeps + 2);
    EXPECT_EQ(P.PlanLines(5, 1, 1), 1);
    EXPECT_EQ(P.PlanRooms(5, 1, 1), 2);
    EXPECT_EQ(P.PlanElements(5, 2, 1), 1);
  }
  // The row keeps its values; the next element goes in after it.
  EXPECT_EQ(Element(1), (Row{1000, 1500, 1800, 1500, 0, 0, 0}));
  EXPECT_EQ(P.PlanElementCount(1, 1), 5);
}

TEST_F(DeleteTools, NothingOfADeletedElementStaysOnTheCanvasAtAFreePitch) {
  // Ends at odd tenths, drawn at whole units: the paint-over must cover the same pixels.
  P.PlanElementCount(1, 1) = 1;
  ralvik_test::AddWall(P, 1, 1004, 1006, 2006, 1006);
  ralvik_test::AddOpening(P, 1, common::kSwingDoor, 1254, 1006, 1756, 1006, 1000, 0, 0);
  ralvik_test::AddOpening(P, 1, common::kSlidingDoor, 1004, 2504, 2006, 2504, 2000, 0, 0);
  ralvik_test::AddOpening(P, 1, common::kFoldingDoor, 2504, 1004, 2504, 1996, 1000, 0, 0);
  ralvik_test::AddColumn(P, 1, 3006, 1004);
  ralvik_test::AddElement(P, 1, common::kSquareColumn, 3506, 2004, 0, 0, 300, 300);
  const int16_t count = P.PlanElementCount(1, 1);
  platform::PixelSurface& s = Canvas().Surface();
  P.PlanElementCount(1, 1) = 1;
  PlanRedraw(P);
  const QImage empty = s.Image().copy();
  P.PlanElementCount(1, 1) = count;
  PlanRedraw(P);
  ASSERT_NE(s.Image(), empty);

  P.CurrentTool = 41;
  P.ToolPhase = common::kTwoPointRectangle;
  P.ClickX(1) = 90;
  P.ClickY(1) = 90;
  P.CursorX = 400;
  P.CursorY = 300;
  DrawInputCommand(P);
  ASSERT_EQ(ui.beeps(), 6);
  // Where an element was, the canvas is white or as it was without the elements.
  const QImage& after = s.Image();
  const QRgb white = QColor(Qt::white).rgb();
  int left = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (after.pixel(x, y) != empty.pixel(x, y) && after.pixel(x, y) != white) ++left;
  EXPECT_EQ(left, 0);
}

}  // namespace
