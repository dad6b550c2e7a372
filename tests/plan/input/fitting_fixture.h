#pragma once
// The fitting setting as the user meets it: a project chosen, "建具設定" started from the menu
// with the two-room floor in memory, the palette and the canvas open.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "plan/input/fitting_mode.h"
#include "plan/input/form_tategu.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace fitting_test {

// Elements of the two-room floor: the sliding door in the upper wall (rooms below it), the
// fixed window in the right wall (a room on its left), the swing door in the lower wall
// (nothing below it).
constexpr int kSlidingDoor = 2;
constexpr int kWindow = 5;
constexpr int kSwingDoor = 8;

// Fields 6-8 of an element.
using Fields = std::array<int16_t, 3>;

class FittingTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    M().Fmenu22_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeFittings);
    ralvik_test::AddTwoRoomFloor(P, 1);
  }

  plan::FormTategu& Palette() { return P.FormTategu(); }

  // Chooses a tool as a click on its option button does.
  void Tool(int tool) {
    Palette().Option1[tool]->setChecked(true);
    if (P.CurrentTool != tool) Palette().Option1_Click(tool);
  }
  // Ticks accessory boxes as mouse clicks do.
  void Tick(std::initializer_list<int> boxes) {
    for (int b : boxes) {
      Palette().Check1_MouseDown(b);
      Palette().Check1[b]->setChecked(!Palette().Check1[b]->isChecked());
    }
  }
  // A click at (x, y) canvas units on the canvas of the fitting setting.
  void ClickAt(float x, float y) {
    P.CursorX = x;
    P.CursorY = y;
    plan::FittingCommand(P);
  }
  Fields Of(int i) {
    return {P.PlanElements(6, 1, i), P.PlanElements(7, 1, i), P.PlanElements(8, 1, i)};
  }
};

}  // namespace fitting_test
