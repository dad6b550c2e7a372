#pragma once
// The room allocation as the user meets it: a project chosen, "部屋割付設定" chosen from the
// menu, the palette and the canvas open. Rooms are entered by clicks on the canvas in user
// coordinates (free pitch, so a click lands where it is made); stored units are ten times them.

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <string>

#include "common/files/plan_tables.h"
#include "plan/display/line_drawers.h"
#include "plan/rooms/form_heya.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace rooms_test {

constexpr int16_t kFreePitch = 6;

// Fields 1-8 of a room or of a line.
using Row = std::array<int16_t, 8>;

class RoomsTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    M().Fmenu20_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeRooms);
    P.PitchIndex = kFreePitch;
  }

  plan::FormSakuz& Canvas() { return P.FormSakuz(); }
  plan::FormHeya& Palette() { return P.FormHeya(); }

  // Picks room kind `entry` of the list, as the user does.
  void PickRoom(int entry) {
    Palette().Combo1->setCurrentIndex(entry);
    Palette().Combo1_Click();
  }
  void ThreePoints() { Palette().Option2[1]->setChecked(true); }
  void Choose(int option) { Palette().Option1[option]->setChecked(true); }

  void Move(float x, float y) { Canvas().Picture3_MouseMove(0, 0, x, y); }
  void Click(float x, float y) {
    Move(x, y);
    Canvas().Picture3_MouseDown(1, 0, x, y);
  }
  // A room by its diagonal, in stored units (multiples of 10 land exactly).
  void Diagonal(int x1, int y1, int x2, int y2) {
    Click(x1 / 10.0f, y1 / 10.0f);
    Click(x2 / 10.0f, y2 / 10.0f);
  }

  // An empty floor again, as a fresh project has it.
  void ClearFloor() { common::ResetPlanCounts(P); }

  int Rooms(int floor = 1) { return P.PlanRoomCount(floor) - 1; }
  int Lines(int floor = 1) { return P.PlanLineCount(1, floor) - 1; }
  Row Room(int i, int floor = 1) {
    Row r{};
    for (int f = 0; f < 8; ++f) r[f] = P.PlanRooms(f + 1, floor, i);
    return r;
  }
  // Fields 1-5 of a line; 6-8 are 0.
  Row Line(int i, int floor = 1) {
    Row r{};
    for (int f = 0; f < 5; ++f) r[f] = P.PlanLines(f + 1, floor, i);
    return r;
  }
  // The kinds of lines from..to, one after the other ("9" for a character), and the characters.
  std::string Kinds(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) {
      const int16_t kind = P.PlanLines(5, 1, i);
      s += std::to_string(kind);
    }
    return s;
  }
  QString Characters(int from, int to) {
    QString s;
    for (int i = from; i <= to; ++i) {
      if (P.PlanLines(5, 1, i) == 9) s += plan::CharacterOfCode(P.PlanLines(4, 1, i));
    }
    return s;
  }
  QString Msg() { return M().Msg->text(); }
};

// Fields 1-5 of a line.
inline Row LineRow(int x1, int y1, int x2, int y2, int kind) {
  return Row{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
             static_cast<int16_t>(y2), static_cast<int16_t>(kind), 0, 0, 0};
}

}  // namespace rooms_test
