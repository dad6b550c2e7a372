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
