#pragma once
// The detailed plan's tests: the main window with a project chosen, the editor open on five
// floors, items put and read back directly, and completed clicks handed to the command as the
// canvas hands them (points in tenths, read back from canvas units).

#include <array>
#include <vector>

#include "common/vb/tool_state.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/shell/mode_forms.h"
#include "plan/store/drawing_store.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan::detail_test {

using Item = std::array<int16_t, 5>;
using platform::MsgResult;

class DetailTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
  }

  // Five empty floors as a load of request 16 shapes them.
  void EmptyFloors() {
    P.Entities2D.ReDim(1, 5, 1, 5, 1, kDetailFloorCapacity);
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
  }

  // The editor open on five empty floors of mode 20.
  void OpenEditor() {
    EmptyFloors();
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = 1820;
    P.DrawingMode = kModeDetailedPlan;
    P.DrawingCode = 3;
    DetailShow(P);
  }

  void Put(int floor, const Item& item) {
    const int n = P.EntityCount2D(floor);
    for (int k = 1; k <= 5; ++k) P.Entities2D(floor, k, n) = item[k - 1];
    P.EntityCount2D(floor) = static_cast<int16_t>(n + 1);
  }
  // Fills the floor with copies of the item up to `count` items stored.
  void Fill(int floor, int count, const Item& item) {
    while (P.EntityCount2D(floor) <= count) Put(floor, item);
  }

  std::vector<Item> Items(int floor = 1) {
    std::vector<Item> out;
    for (int n = 1; n < P.EntityCount2D(floor); ++n)
      out.push_back({P.Entities2D(floor, 1, n), P.Entities2D(floor, 2, n),
                     P.Entities2D(floor, 3, n), P.Entities2D(floor, 4, n),
                     P.Entities2D(floor, 5, n)});
    return out;
  }

  void Tool(int16_t tool, int16_t phase) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
  }
  // A completed click pattern in canvas units: the first click, then the cursor.
  void Click(float x1, float y1, float x2, float y2) {
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = x2;
    P.CursorY = y2;
    DetailCommand(P);
  }

  // The stored detailed plan written as the save menu writes it.
  void Save() {
    P.DrawingCode = 1100;
    ASSERT_TRUE(DrawingSave(P));
  }
  QString HsPath() { return P.Folders(1) + P.ProjectName + ".HS"; }
};

}  // namespace plan::detail_test
