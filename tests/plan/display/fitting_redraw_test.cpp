// The redraw of the fitting setting: fittings in the colour of their setting state with their
// running numbers, the structure in fixed colours, only the lines of kind 6.
#include "plan/display/fitting_redraw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/canvas/plan_primitives.h"
#include "plan/display/plan_redraw.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace plan {
namespace {

using ralvik_test::AddOpening;

class FittingRedrawTest : public ralvik_test::ScriptedUiTest {
 protected:
  FittingRedrawTest() {
    SetStartupValues(P, "/tmp/");
    P.CurrentFloor = 1;
    P.DrawingMode = kModeFittings;
    canvas.Scale(-976, -489, 1616, 1335);
  }

  // The figures as runs of one colour ("fig 12"), and each label as "print <text> <colour>
  // at x,y".
  std::vector<std::string> Story() {
    std::vector<std::string> out;
    for (const platform::SurfaceCall& c : canvas.Calls()) {
      if (c.name == "Print") {
        out.push_back("print " + c.text.toStdString() + " " + QbOf(c.foreColor) + " at " +
                      Num(c.args[0]) + "," + Num(c.args[1]));
        continue;
      }
      if (c.name == "Scale") continue;
      const size_t at = c.name == "PSet" ? 2 : c.name == "Circle" || c.name == "Arc" ? 3 : 4;
      const std::string run = "fig " + QbOf(static_cast<int32_t>(c.args.at(at)));
      if (out.empty() || out.back() != run) out.push_back(run);
    }
    return out;
  }
  static std::string QbOf(int32_t rgb) {
    for (int n = 0; n < 16; ++n)
      if (platform::QBColor(n) == rgb) return std::to_string(n);
    return "rgb";
  }
  static std::string Num(double v) {
    QString s = QString::number(v, 'f', 1);
    return s.toStdString();
  }
  std::vector<std::string> Prints() {
    std::vector<std::string> out;
    for (const std::string& s : Story())
      if (s.rfind("print", 0) == 0) out.push_back(s);
    return out;
  }

  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

TEST_F(FittingRedrawTest, EachFittingInItsStateColourFollowedByItsNumber) {
  // field 7: 1 not set (black), 2 set (light red), -1800 interior (light blue).
  AddOpening(P, 1, common::kSlidingDoor, 960, 0, 1920, 0, 2000, 1, 0);
  AddOpening(P, 1, common::kFixedWindow, 3840, 480, 3840, 1440, 0, 2, 0);
  AddOpening(P, 1, common::kSwingDoor, 2400, 1920, 2880, 1920, 0, -1800, -1800);
  AddOpening(P, 1, common::kFoldingDoor, 0, 480, 0, 960, 0, 0, 0);
  FittingRedraw(P, canvas);
  const std::vector<std::string> want = {
      "fig 0",  "print 1 12 at 139.5,-5.0",  // a set fitting gets a blue number, others red
      "fig 12", "print 2 9 at 379.5,91.0",
      "fig 9",  "print 3 12 at 259.5,187.0",
      "fig 0",  "print 4 12 at -4.5,67.0",
  };
  EXPECT_EQ(Story(), want);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(FittingRedrawTest, DeletedRowsAreLeftOutAndRenumberTheFittingsAfterThem) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  // A slanted window: its number at the midpoint of its whole-unit ends, not rounded.
  AddOpening(P, 1, common::kFixedWindow, 0, 2400, 970, 3370, 0, 0, 0);
  FittingRedraw(P, canvas);
  EXPECT_EQ(Prints(), (std::vector<std::string>{
                          "print 1 9 at 139.5,-5.0", "print 2 9 at 379.5,91.0",
                          "print 3 9 at 259.5,187.0", "print 4 12 at 44.0,283.5"}));
  P.PlanElements(5, 1, 2) = 0;  // the sliding door
  P.PlanElements(5, 1, 1) = 0;  // a wall: numbers never count walls
  canvas.ClearCalls();
  FittingRedraw(P, canvas);
  EXPECT_EQ(Prints(), (std::vector<std::string>{"print 1 9 at 379.5,91.0",
                                                "print 2 9 at 259.5,187.0",
                                                "print 3 12 at 44.0,283.5"}));
}

TEST_F(FittingRedrawTest, StructureInFixedColoursAndOnlyLinesOfKindSix) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  ralvik_test::AddElement(P, 1, 301, 0, 2000, 960, 2000);  // a bay-window wall
  ralvik_test::AddElement(P, 1, common::kHangingWall, 0, 2200, 960, 2200);
  ralvik_test::AddElement(P, 1, common::kWaistWall, 0, 2300, 960, 2300);
  ralvik_test::AddColumn(P, 1, 0, 0);
  ralvik_test::AddElement(P, 1, common::kHalfColumnVertical, 1920, 960, 0, 0);
  ralvik_test::AddLine(P, 1, 6, 0, 2500, 960, 2500);
  FittingRedraw(P, canvas);

  std::set<std::string> boxColours, filledColours;
  int kindSix = 0;
  for (const platform::SurfaceCall& c : canvas.Calls()) {
    if (c.name == "Box") boxColours.insert(QbOf(static_cast<int32_t>(c.args[4])));
    if (c.name == "BoxFilled") filledColours.insert(QbOf(static_cast<int32_t>(c.args[4])));
    if (c.name == "Line" && c.args[4] == platform::QBColor(3)) {
      ++kindSix;
      EXPECT_EQ(c.args, (std::vector<double>{0, 250, 96, 250, double(platform::QBColor(3))}));
    }
  }
  // Walls of every kind dark blue; the column QB 6, the half column QB 9 (rooms are RGB).
  EXPECT_EQ(boxColours, (std::set<std::string>{"1"}));
  EXPECT_TRUE(filledColours.count("6") && filledColours.count("9"));
  // The kind-1 line, the arcs, the text and the dimension are not drawn.
  EXPECT_EQ(kindSix, 1);
  // Of the arcs and circles only the swing door's swing and the sliding door's marker.
  EXPECT_EQ(canvas.Calls("Arc").size(), 1u);
  EXPECT_EQ(canvas.Calls("Circle").size(), 1u);
  EXPECT_EQ(Prints().size(), 3u);
}

TEST_F(FittingRedrawTest, ThePlanRedrawOfTheFittingModeIsThisRedraw) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  FittingRedraw(P, canvas);
  const std::vector<std::string> direct = Story();
  canvas.ClearCalls();
  P.ClickStep = 5;
  DrawPlanFloor(P, canvas);
  EXPECT_EQ(Story(), direct);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(FittingRedrawTest, OnlyFittingKindsHaveASymbolWithEndsRoundedHalfToEven) {
  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  struct Case {
    int16_t kind;
    bool drawn;
  };
  const Case cases[] = {{1, false},  {3, false},  {8, false}, {9, false},  {12, false},
                        {18, false}, {0, false},  {2, true},  {302, true}, {4, true},
                        {5, true},   {6, true},   {7, true},  {11, true},  {311, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    P.PlanElementCount(1, 1) = 1;
    const int i = ralvik_test::AddElement(P, 1, c.kind, 1235, 0, 1235, 965);
    canvas.ClearCalls();
    P.ClickStep = static_cast<int16_t>(i);
    DrawFittingSymbol(P, canvas, h, 13);
    EXPECT_EQ(!canvas.Calls().empty(), c.drawn);
    for (const platform::SurfaceCall& call : canvas.Calls()) {
      if (call.name == "Print") continue;
      const size_t at = call.name == "Circle" || call.name == "Arc" ? 3 : 4;
      EXPECT_EQ(call.args.at(at), platform::QBColor(13));
    }
  }
  // 1235 tenths are 124 units (123.5 to even), 1225 are 122.
  P.PlanElementCount(1, 1) = 1;
  int i = ralvik_test::AddElement(P, 1, common::kFixedWindow, 1235, 0, 1235, 960);
  canvas.ClearCalls();
  P.ClickStep = static_cast<int16_t>(i);
  DrawFittingSymbol(P, canvas, h, 0);
  EXPECT_EQ(canvas.Calls("Line").at(0).args.at(0), 124);
  i = ralvik_test::AddElement(P, 1, common::kFixedWindow, 1225, 0, 1225, 960);
  canvas.ClearCalls();
  P.ClickStep = static_cast<int16_t>(i);
  DrawFittingSymbol(P, canvas, h, 0);
  EXPECT_EQ(canvas.Calls("Line").at(0).args.at(0), 122);
}

}  // namespace
}  // namespace plan
