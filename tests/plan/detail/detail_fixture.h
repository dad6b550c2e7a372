#pragma once
// The detailed plan's tests: the main window with a project chosen, the editor open on five
// floors, items put and read back directly, and completed clicks handed to the command as the
// canvas hands them (points in tenths, read back from canvas units).

#include <array>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/detail/detail_work.h"
#include "plan/detail/form_hsnew.h"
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

  // Empty plan tables of `floors` storeys at module 1820 and wall 105 mm, the counts at their
  // first free index: the small plans the fixture builders write start from here.
  void EmptyPlanAt1820(int16_t floors) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    common::SetDefaultBuildingSettings(P);
    P.BuildingSettings(8) = 105;
    P.BuildingSettings(9) = floors;
    P.ModuleMm = 1820;
    P.BuildingSettings(10) = 1820;
  }

  // The generation's state as its stages find it on floor 1 of a plan at module 1820: the
  // sheets open, every floor's rows counted from 1, the line work file open, the working copy
  // of the plan's elements taken (its walls in pieces up to the openings on them), indexed and
  // put in the order the stages walk them, and the wall faces shaped.
  void StartWork(detail::DetailWork& w) {
    OpenDetailSheets(P);
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    P.CurrentFloor = 1;
    w.lines.OpenOutput(w.Path(detail::kLineWorkFile));
    w.m = 96.0f / 1820.0f;
    w.H = 5040.0f / 1820.0f;
    w.elements = P.PlanElements;
    w.wallFaces.ReDim(1, 5, 1, 6020);
    detail::TakeWallsInPieces(P, w);
    detail::IndexFloor(P, w);
    detail::WalkOrder(P, w);
  }

  // A point of the plan's grid, in tenths: (32, 39) canvas units, where the sample stands, on
  // the quarter-module lines a click snaps to (every 24 units from the plan canvas's corner
  // (-976, -489)); (0, 0) lies off them. A detailed plan sets studs on those lines, so the
  // small plans the tests write from (0, 0) are moved here before a plan is made of them and
  // the rows read back moved back: answers worked out from (0, 0) hold as written.
  static constexpr int kGridX = 320, kGridY = 390;

  // The plan's elements and rooms on every floor moved by (dx, dy) tenths: both points of a
  // wall, an opening or a part wall, the one point of a column (a half column's second too).
  void MovePlan(int dx, int dy) {
    const auto move = [](int16_t& v, int d) { v = static_cast<int16_t>(v + d); };
    for (int f = 1; f <= P.PlanElementCount.UBound(2); ++f) {
      for (int i = 1; i < P.PlanElementCount(1, f); ++i) {
        const int kind = P.PlanElements(5, f, i) % 100;
        const bool twoPoints = kind == 1 || kind == 2 || (kind >= 4 && kind <= 8) ||
                               kind == 11 || kind == 18 ||
                               (P.PlanElements(1, f, i) == P.PlanElements(3, f, i) &&
                                P.PlanElements(2, f, i) == P.PlanElements(4, f, i));
        move(P.PlanElements(1, f, i), dx);
        move(P.PlanElements(2, f, i), dy);
        if (!twoPoints) continue;
        move(P.PlanElements(3, f, i), dx);
        move(P.PlanElements(4, f, i), dy);
      }
      for (int i = 1; i < P.PlanRoomCount(f); ++i) {
        move(P.PlanRooms(1, f, i), dx);
        move(P.PlanRooms(2, f, i), dy);
        move(P.PlanRooms(3, f, i), dx);
        move(P.PlanRooms(4, f, i), dy);
        if (P.PlanRooms(8, f, i) < 10000) continue;
        move(P.PlanRooms(6, f, i), dx);
        move(P.PlanRooms(7, f, i), dy);
      }
    }
  }
  // An item of the detailed plan moved by (dx, dy) tenths: both points of a line, a rectangle
  // or a tile area (kinds 1-10), the first of a character, a figure or an arc.
  static Item Moved(Item r, int dx, int dy) {
    r[0] = static_cast<int16_t>(r[0] + dx);
    r[1] = static_cast<int16_t>(r[1] + dy);
    if (r[4] >= 1 && r[4] <= 10) {
      r[2] = static_cast<int16_t>(r[2] + dx);
      r[3] = static_cast<int16_t>(r[3] + dy);
    }
    return r;
  }
  static std::vector<Item> FromGrid(std::vector<Item> rows) {
    for (Item& r : rows) r = Moved(r, -kGridX, -kGridY);
    return rows;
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
