// Floor and face moves of the view menu, and the status labels they write.
#include <QLineEdit>

#include "plan/sheet_editor/form_ritu.h"
#include "plan/input/form_heim.h"
#include "plan/perspective/form_tnew.h"
#include "plan/roof/form_yane.h"
#include "plan/shell/mode_labels.h"
#include "shell_fixture.h"

using namespace plan;

namespace {

// Runs the view menu's moves and checks the floor number in P.CurrentFloor together with the
// status text each move writes. In the elevation and development modes the same field holds the
// face number, so floors and faces share one counter and the mode decides how it is limited and
// labelled. Each test starts with a project chosen; some open a drawing through the menu, others
// just set P.DrawingMode and call the handlers.
class FloorMoves : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
  }
};

TEST_F(FloorMoves, Labels) {
  P.FloorArea(1) = 45.5f;
  // Areas show two decimals. 0.125 is exact in a float, so the expected 0.13 fixes that a half is
  // rounded up; 1234.567 becomes 1234.57.
  P.FloorArea(2) = 0.125f;
  P.FloorArea(3) = 1234.567f;
  EXPECT_EQ(FloorLabel(P, 1), " 1階 45.50㎡");
  EXPECT_EQ(FloorLabel(P, 2), " 2階 0.13㎡");
  EXPECT_EQ(FloorLabel(P, 3), " 3階 1234.57㎡");
  EXPECT_EQ(ShortFloorLabel(2), " 2階 ");
  EXPECT_EQ(ElevationFaceLabel(4), " 4面");
  const char* letters[] = {"B面", "C面", "D面", "E面"};
  for (int face = 1; face <= 4; ++face) EXPECT_EQ(DevelopmentFaceLabel(face), letters[face - 1]);
}

TEST_F(FloorMoves, UpAndDownStopAtTheHouseFloors) {
  M().Fmenu21_Click();
  // Set after the drawing is started, whose empty plan leaves floor 1 at 0.00.
  P.FloorArea(2) = 30.0f;
  P.FloorArea(3) = 12.25f;
  struct Step {
    QAction* item;
    int floor;
    const char* label;
  };
  // The steps build on each other: the floor runs 1, 2, 3, 3, 2, so both ends are hit once.
  const Step steps[] = {{M().Vmenu3, 1, " 1階 0.00㎡"},  // already on floor 1
                        {M().Vmenu2, 2, " 2階 30.00㎡"},
                        {M().Vmenu2, 3, " 3階 12.25㎡"},
                        {M().Vmenu2, 3, " 3階 12.25㎡"},  // the top floor of three
                        {M().Vmenu3, 2, " 2階 30.00㎡"}};
  for (const Step& s : steps) {
    s.item->trigger();
    EXPECT_EQ(P.CurrentFloor, s.floor);
    EXPECT_EQ(Status(), s.label);
  }
}

TEST_F(FloorMoves, OneStoreyHouseAllowsNoMove) {
  M().Fmenu21_Click();
  // Element 9 holds the number of floors, the upper limit of a move.
  P.BuildingSettings(9) = 1;
  for (QAction* item : {M().Vmenu2, M().Vmenu3, M().Vmenu6, M().Vmenu7}) item->trigger();
  EXPECT_EQ(P.CurrentFloor, 1);
}

TEST_F(FloorMoves, OverlayKeepsTheFloor) {
  M().Fmenu21_Click();
  M().Vmenu2_Click();
  // A marker text: a label written by the overlay items would replace it.
  M().Label2[5]->setText("unchanged");
  M().Vmenu6_Click();
  M().Vmenu7_Click();
  EXPECT_EQ(P.CurrentFloor, 2);
  EXPECT_EQ(Status(), "unchanged");
}

TEST_F(FloorMoves, RoofPaletteShowsTheGirderHeightOfTheNewFloor) {
  M().Fmenu24_Click();
  // Changed while the palette is already open, so the new value can reach its boxes only through
  // the floor move.
  P.BuildingSettings(3) = 5850;
  M().Vmenu2_Click();
  EXPECT_EQ(P.FormYane().Text1[0]->text(), "5850");
  EXPECT_EQ(P.FormYane().Text1[3]->text(), "5850");
}

TEST_F(FloorMoves, FacesRunFromOneToFour) {
  P.DrawingMode = kModeDevelopment;
  P.DrawingCode = 9;
  P.CurrentFloor = 1;
  M().Vmenu5_Click();
  EXPECT_EQ(P.CurrentFloor, 1);
  M().Vmenu4_Click();
  EXPECT_EQ(Status(), "C面");
  // From face 2 the four moves give 3, 4, 4, 4: the last face holds and does not wrap round to the
  // first.
  for (int i = 0; i < 4; ++i) M().Vmenu4_Click();
  EXPECT_EQ(P.CurrentFloor, 4);
  EXPECT_EQ(Status(), "E面");
  // The face number 4 carries over into the elevation mode, where one move back gives 3 and the
  // label uses digits instead of letters.
  P.DrawingMode = kModeElevation;
  M().Vmenu5_Click();
  EXPECT_EQ(Status(), " 3面");
}

TEST_F(FloorMoves, ModesWhereTheMovesDoNothing) {
  struct Case {
    int16_t mode;
    // A pointer to the handler itself, so the mode check inside it is tested whether or not the
    // menu item is enabled.
    void (MDIHForm::*move)();
  };
  const Case cases[] = {{kModeSectionDetail, &MDIHForm::Vmenu2_Click},
                        {kModeElevation, &MDIHForm::Vmenu2_Click},
                        {kModeSitePlan, &MDIHForm::Vmenu2_Click},
                        {kModePlanInput, &MDIHForm::Vmenu4_Click},
                        {kModeInteriorPerspective, &MDIHForm::Vmenu6_Click},
                        {kModeIdle, &MDIHForm::Vmenu2_Click}};
  for (const Case& c : cases) {
    P.DrawingMode = c.mode;
    // Floor 2 leaves room in both directions, so an unchanged number is not just the effect of a
    // limit.
    P.CurrentFloor = 2;
    M().Label2[5]->setText("x");
    (M().*c.move)();
    EXPECT_EQ(P.CurrentFloor, 2) << c.mode;
    EXPECT_EQ(Status(), "x") << c.mode;
  }
}

TEST_F(FloorMoves, InteriorPerspectiveUpResetsTheToolDownKeepsIt) {
  P.DrawingMode = kModeInteriorPerspective;
  P.CurrentTool = 4;
  M().Vmenu2_Click();
  EXPECT_EQ(P.CurrentTool, 0);
  // Set again because the upward move has just cleared it; the move down must leave it at 4.
  P.CurrentTool = 4;
  M().Vmenu3_Click();
  EXPECT_EQ(P.CurrentTool, 4);
  EXPECT_EQ(Status(), " 1階 0.00㎡");
}

TEST_F(FloorMoves, PlanDetailShowsTheShortLabel) {
  P.DrawingMode = kModeDetailedPlan;
  M().Vmenu2_Click();
  EXPECT_EQ(Status(), " 2階 ");
}

}  // namespace
