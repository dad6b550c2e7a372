#pragma once
// The plan input as the user meets it: a project chosen, "図面入力" started from the menu, the
// palette and the canvas open. Tools are chosen on the palette's lists and points clicked on the
// canvas in user coordinates (free pitch, so a click lands where it is made).

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "plan/input/form_heim.h"
#include "plan/input/plan_input_mode.h"
#include "tests/plan/shell/shell_fixture.h"

namespace input_test {

// A canvas point.
struct Pt {
  float x, y;
};

constexpr int16_t kFreePitch = 6;

// Fields 1-7 of a plan element.
using Row = std::array<int16_t, 7>;

class PlanInputTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    M().Fmenu21_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModePlanInput);
    P.PitchIndex = kFreePitch;
  }

  plan::FormSakuz& Canvas() { return P.FormSakuz(); }
  plan::FormHeim& Palette() { return P.FormHeim(); }

  // Chooses entry `entry` of the list of option group `group` (0 draft ... 4 fittings), as the
  // user picks it from the drop-down.
  void Pick(int group, int entry) {
    plan::FormHeim& h = Palette();
    QComboBox* lists[5] = {h.Combo1, h.Combo2, h.Combo3, h.Combo4, h.Combo5};
    lists[group]->setCurrentIndex(entry);
    switch (group) {
      case 0: h.Combo1_Click(); break;
      case 1: h.Combo2_Click(); break;
      case 2: h.Combo3_Click(); break;
      case 3: h.Combo4_Click(); break;
      case 4: h.Combo5_Click(); break;
    }
  }
  // The palette entry of tool 0-38 (list group and entry).
  void PickTool(int tool) {
    if (tool <= 2) return Pick(0, tool);
    if (tool <= 10) return Pick(1, tool - 3);
    if (tool <= 20) return Pick(2, tool - 11);
    if (tool <= 27) return Pick(3, tool - 21);
    Pick(4, tool - 28);
  }

  void Move(float x, float y) { Canvas().Picture3_MouseMove(0, 0, x, y); }
  void Click(float x, float y) {
    Move(x, y);
    Canvas().Picture3_MouseDown(1, 0, x, y);
  }

  int Count(int floor = 1) { return P.PlanElementCount(1, floor) - 1; }
  Row Element(int i, int floor = 1) {
    Row r{};
    for (int f = 0; f < 7; ++f) r[f] = P.PlanElements(f + 1, floor, i);
    return r;
  }
  QString Msg() { return M().Msg->text(); }
};

}  // namespace input_test
