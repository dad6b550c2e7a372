// The views that keep the plan loaded leave it as drawn: after the bird's-eye on each floor
// (the floor moves back and forth, the palette's options, new eye points) and the interior
// perspective at new viewpoints on each floor, the plan's element and room rows, their counts
// and the tables' shapes are those of the plan as loaded, and the plan canvas the mode redraws
// is the canvas of the plan as drawn, pixel for pixel. The house has two floors, every
// wall drawn whole from corner to corner under its doors, windows and fusuma, which the views
// read in pieces up to them.
#include <QImage>
#include <QRadioButton>
#include <string>
#include <vector>

#include "plan/display/plan_redraw.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_sakuz.h"
#include "plan/store/drawing_store.h"
#include "shell_fixture.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/support/differing_pixels.h"
#include "tests/support/plan_rows.h"

using namespace plan;

namespace {

using differing_pixels::DifferingPixels;
using plan_rows::PlanRows;

class ViewsLeaveThePlan : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseSavedHouse(authored_houses::kGableTwoFloors);
    P.DrawingCode = 0;
    ASSERT_TRUE(DrawingLoad(P));
    drawn = std::make_unique<PlanRows>(P);
  }

  // The plan canvas as the mode showed it after `step`, kept to be held against the canvas of
  // the plan as drawn.
  struct Shown {
    std::string step;
    int floor;
    QImage canvas;
  };

  // The tables after `step` hold the plan as drawn.
  void ExpectPlanAsDrawn(const std::string& step) {
    EXPECT_TRUE(PlanRows(P) == *drawn) << "after " << step;
  }
  // ... and the plan canvas the mode redrew after `step`.
  void KeepCanvas(const std::string& step) {
    ExpectPlanAsDrawn(step);
    shown.push_back({step, P.CurrentFloor, P.FormSakuz().Surface().Image().copy()});
  }
  // The canvases kept, held against the plan as drawn loaded again and redrawn on the same
  // canvas, floor by floor.
  void ExpectCanvasesAsDrawn() {
    P.DrawingCode = 0;
    ASSERT_TRUE(DrawingLoad(P));
    for (const Shown& s : shown) {
      P.CurrentFloor = static_cast<int16_t>(s.floor);
      PlanRedraw(P);
      EXPECT_EQ(DifferingPixels(s.canvas, P.FormSakuz().Surface().Image()), 0) << "after " << s.step;
    }
  }

  FormTnew& Palette() { return P.FormTnew(); }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  // A palette option, which brings the plan canvas, redrawn (the box or the delete option
  // chosen first when the option already stands chosen).
  void Option(int i) {
    if (Palette().Option1[size_t(i)]->isChecked())
      Palette().Option1[i == 3 ? 1 : 3]->setChecked(true);
    Palette().Option1[size_t(i)]->setChecked(true);
    ASSERT_EQ(P.CanvasIsPlan, 1);
  }

  std::unique_ptr<PlanRows> drawn;
  std::vector<Shown> shown;
};

TEST_F(ViewsLeaveThePlan, TheBirdsEyeOnEachFloorWithTheFloorMovesAndThePalette) {
  M().Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, kModeBirdsEye);
  ASSERT_EQ(P.DrawingCode, 3);
  ExpectPlanAsDrawn("the first build");
  Option(0);
  KeepCanvas("the eye-point option");
  Click(300, 400);
  ExpectPlanAsDrawn("a new eye point");
  // Up to floor 2 and the box option there, down to floor 1 and the delete option, twice.
  for (int move = 1; move <= 4; ++move) {
    const bool up = move % 2 == 1;
    const std::string step = std::string(up ? "move up " : "move down ") + std::to_string(move);
    if (up) M().Vmenu2_Click();
    else M().Vmenu3_Click();
    ASSERT_EQ(P.CurrentFloor, up ? 2 : 1) << step;
    ASSERT_EQ(P.DrawingCode, 3) << step;
    KeepCanvas(step);
    Option(up ? 1 : 3);
    KeepCanvas("the option after " + step);
  }
  ExpectCanvasesAsDrawn();
}

TEST_F(ViewsLeaveThePlan, TheInteriorAtNewViewpointsOnEachFloor) {
  M().Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, kModeInteriorPerspective);
  // Two viewpoints on each floor: in the west room looking north, in the east room looking
  // west through the fusuma (upstairs, the door).
  const struct {
    int floor;
    float x1, y1, x2, y2;
  } views[] = {{1, 96, 240, 96, 48}, {1, 400, 144, 48, 144}, {2, 96, 240, 96, 48},
               {2, 400, 144, 48, 144}};
  for (const auto& v : views) {
    const std::string step = "the viewpoint (" + std::to_string(int(v.x1)) + ", " +
                             std::to_string(int(v.y1)) + ") on floor " + std::to_string(v.floor);
    if (P.CurrentFloor != v.floor) {
      if (v.floor > P.CurrentFloor) M().Vmenu2_Click();
      else M().Vmenu3_Click();
      KeepCanvas("the move to floor " + std::to_string(v.floor));
    }
    Option(0);
    Click(v.x1, v.y1);
    Click(v.x2, v.y2);
    ASSERT_EQ(P.DrawingCode, 3);
    ASSERT_GT(P.InteriorView.ViewSettings(1, 1), 1) << step;
    ExpectPlanAsDrawn(step);
    Option(1);
    KeepCanvas("the furniture option after " + step);
  }
  M().Vmenu3_Click();
  KeepCanvas("the move back to floor 1");
  ExpectCanvasesAsDrawn();
}

}  // namespace
