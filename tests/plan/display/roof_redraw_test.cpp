// The roof-mode redraw: roof lines by kind and floor, tile lines by their whole floor field,
// the footprint of the floor above and the structure in roof-mode colours.
#include "plan/display/roof_redraw.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "plan/display/plan_redraw.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace plan {
namespace {

class RoofRedrawTest : public ralvik_test::ScriptedUiTest {
 protected:
  RoofRedrawTest() {
    SetStartupValues(P, "/tmp/");
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
    P.DrawingMode = kModeRoof;
    canvas.Scale(-976, -489, 1616, 1335);
  }
  // A roof line of the kind field and floor field along y = y units.
  void Roof(int16_t kind, int16_t floor, int y) {
    ralvik_test::AddRoofLine(P, kind % 100, kind / 100, floor % 10, floor / 10, 0, y * 10, 0,
                             960, y * 10, 0, 0);
  }

  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

TEST_F(RoofRedrawTest, RoofLinesOfTheFloorInTheLookOfTheirKind) {
  for (int16_t k = 1; k <= 7; ++k) Roof(k, 2, 10 * k);
  Roof(101, 2, 80);  // an eaves fascia
  Roof(108, 2, 90);  // kind 8: not drawn
  Roof(3, 12, 100);  // floor 12 mod 10 = 2
  Roof(3, 1, 110);   // another floor
  Roof(0, 2, 120);   // not in use
  P.CurrentFloor = 2;
  RoofRedraw(P, canvas);
  const auto line = [](int y) { return std::vector<double>{0, double(y), 96, double(y)}; };
  ExpectFigures(canvas, {{"Line", line(10), 13},  // RGB 255, 0, 255 = QB 13
                         {"Line", line(20), 12},
                         {"Line", line(30), 13},
                         {"Line", line(40), 12},
                         {"Line", line(50), 14, platform::vbDot},
                         {"Line", line(60), 13, platform::vbDot},
                         {"Line", line(70), 12},
                         {"Line", line(80), 13},
                         {"Line", line(100), 13}});
  EXPECT_EQ(P.ClickStep, 0);
  // On floor 1 only the one line of floor 1.
  canvas.ClearCalls();
  P.CurrentFloor = 1;
  RoofRedraw(P, canvas);
  ExpectFigures(canvas, {{"Line", line(110), 13}});
}

TEST_F(RoofRedrawTest, DrawRoofLineDrawsNothingPastTheLastRowOrForRowZero) {
  Roof(2, 1, 10);
  P.CurrentFloor = 1;
  for (int16_t step : {0, 2, 3}) {
    P.ClickStep = step;
    DrawRoofLine(P, canvas);
  }
  EXPECT_TRUE(ralvik_test::Figures(canvas).empty());
  P.ClickStep = 1;
  DrawRoofLine(P, canvas);
  EXPECT_EQ(ralvik_test::Figures(canvas).size(), 1u);
}

TEST_F(RoofRedrawTest, TileLinesOnlyOnTheFloorOfTheirWholeFloorField) {
  ralvik_test::AddTileLine(P, 2, 0, 100, 960, 100);
  ralvik_test::AddTileLine(P, 12, 0, 200, 960, 200);  // never drawn
  ralvik_test::AddTileLine(P, 1, 0, 300, 960, 300);
  const int unused = ralvik_test::AddTileLine(P, 2, 0, 400, 960, 400);
  P.RoofTileLines(1, 7, unused) = 0;
  P.CurrentFloor = 2;
  RoofRedraw(P, canvas);
  ExpectFigures(canvas, {{"Line", {0, 10, 96, 10}, 0}});
}

TEST_F(RoofRedrawTest, TheFloorAboveIsADarkBlueFootprintInAGreyFrame) {
  ralvik_test::AddRoom(P, 2, 5, 100, 200, 500, 600);  // any code: all rooms look the same
  ralvik_test::AddRoom(P, 2, 0, 100, 200, 500, 600);  // deleted: no footprint
  ralvik_test::AddThreePointRoom(P, 2, 3, 0, 0, 300, 0, 0, 300);
  const int outline = ralvik_test::AddRoom(P, 2, -10500, 100, 10200, 10500, 10200);
  P.PlanRooms(6, 2, outline) = 10600;
  P.PlanRooms(7, 2, outline) = 10100;
  P.PlanRooms(8, 2, outline) = 10600;
  P.CurrentFloor = 1;
  RoofRedraw(P, canvas);
  // Frame width R(105 / 2 x 96 / 1820) = 3.
  ExpectFigures(canvas, {{"BoxFilled", {10, 20, 50, 60}, 8},
                         {"BoxFilled", {13, 23, 47, 57}, 1},
                         {"Line", {0, 0, 30, 0}, 8},
                         {"Line", {30, 0, 0, 30}, 8},
                         {"Line", {0, 30, 0, 0}, 8},
                         {"Line", {10, 20, 50, 20}, 0},
                         {"Line", {50, 20, 50, 60}, 0},
                         {"Line", {50, 60, 10, 60}, 0},
                         {"Line", {10, 60, 10, 20}, 0}});
}

TEST_F(RoofRedrawTest, FootprintFillIsDarkBlueAndNoneOnTheTopFloor) {
  ralvik_test::AddThreePointRoom(P, 2, 3, 0, 0, 300, 0, 0, 300);
  ralvik_test::AddThreePointRoom(P, 3, 3, 0, 0, 300, 0, 0, 300);
  P.CurrentFloor = 1;
  RoofRedraw(P, canvas);
  const auto fills = canvas.Calls("FloodFill");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].fillColor, platform::QBColor(1));
  EXPECT_EQ(canvas.FillStyle(), platform::vbFSTransparent);
  EXPECT_EQ(canvas.FillColor(), 0);
  // With two floors, floor 2 is the top one: its own room only, nothing of floor 3.
  canvas.ClearCalls();
  P.CurrentFloor = 2;
  P.BuildingSettings(9) = 2;
  RoofRedraw(P, canvas);
  ASSERT_EQ(canvas.Calls("FloodFill").size(), 1u);
  EXPECT_EQ(canvas.Calls("FloodFill")[0].fillColor, platform::RGB(255, 204, 51));
}

TEST_F(RoofRedrawTest, StructureInRoofColoursAndNoPlanLines) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  ralvik_test::AddColumn(P, 1, 0, 0);
  P.PlanRoomCount(1) = 1;  // the structure alone
  P.CurrentFloor = 1;
  P.PlanZoom = 2;
  DrawPlanFloor(P, canvas);
  std::set<int32_t> colours;
  for (const auto& f : ralvik_test::Figures(canvas))
    colours.insert(static_cast<int32_t>(f.args[ralvik_test::ColourIndex(f.name)]));
  EXPECT_EQ(colours, (std::set<int32_t>{platform::QBColor(1), platform::QBColor(6)}));
  EXPECT_TRUE(canvas.Calls("Print").empty());
  // The kind-3 column at (0, 0) is the last figure: a square of side 2h filled QB 6.
  const auto figures = ralvik_test::Figures(canvas);
  EXPECT_EQ(figures.back().name, "BoxFilled");
  EXPECT_EQ(figures.back().args, (std::vector<double>{-3, -3, 3, 3, double(platform::QBColor(6))}));
}

}  // namespace
}  // namespace plan
