// The floor copy of the Edit menu (tool 45): the live lines, rooms and elements of the current
// floor appended to a floor chosen in FormKai, which takes over the floor area and becomes the
// current floor.
#include <memory>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/draw_input_command.h"
#include "plan/input/form_kai.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// One plan table of the floors as the copy sees it: a row, its field count and its next free
// row on a floor.
struct FloorTable {
  common::VbArray<int16_t>& rows;
  int fields;
  int limit;
  int16_t& (*count)(PlanProgram&, int floor);
};

int16_t& LineCount(PlanProgram& P, int f) { return P.PlanLineCount(1, f); }
int16_t& RoomCount(PlanProgram& P, int f) { return P.PlanRoomCount(f); }
int16_t& ElementCount(PlanProgram& P, int f) { return P.PlanElementCount(1, f); }

int LiveRows(PlanProgram& P, const FloorTable& t, int floor) {
  int live = 0;
  for (int j = 1; j < t.count(P, floor); ++j)
    if (t.rows(5, floor, j) > 0) ++live;
  return live;
}

void AppendLiveRows(PlanProgram& P, const FloorTable& t, int from, int to) {
  int16_t n = t.count(P, to);
  for (int j = 1; j < t.count(P, from); ++j) {
    if (t.rows(5, from, j) <= 0) continue;
    for (int field = 1; field <= t.fields; ++field) t.rows(field, to, n) = t.rows(field, from, j);
    n = common::ToInt16(int32_t{n} + 1);
  }
  t.count(P, to) = n;
}

// The floor the user picks, 0 when the dialog was left without one. An answer the dialog
// should not have given is refused with a beep and asked again.
int AskTargetFloor(PlanProgram& P) {
  for (;;) {
    P.DialogValue = QString();
    auto form = std::make_unique<FormKai>(P, P.MainWindow);
    form->Form_Load();
    P.ui.ShowModal(*form);
    const QString answer = P.DialogValue;
    if (answer.isEmpty()) return 0;
    const double floor = common::Val(answer);
    if (floor != P.CurrentFloor && floor >= 1 && floor <= P.BuildingSettings(9))
      return common::CInt(floor);
    P.ui.Beep();
  }
}

}  // namespace

bool CopyFloor(PlanProgram& P, DrawInputWork&) {
  const int target = AskTargetFloor(P);
  if (target == 0) return true;
  const int from = P.CurrentFloor;
  const FloorTable tables[3] = {
      {P.PlanLines, common::kPlanLineFields, common::kPlanLineLimit, &LineCount},
      {P.PlanRooms, common::kPlanRoomFields, common::kPlanRoomLimit, &RoomCount},
      {P.PlanElements, common::kPlanElementFields, common::kPlanElementLimit, &ElementCount},
  };
  // All or nothing: a copy that would pass a table's limit on the target floor is refused
  // before anything is written, as a single entry beyond the limit is.
  for (const FloorTable& t : tables) {
    if (t.count(P, target) - 1 + LiveRows(P, t, from) > t.limit) {
      ShowCapacityMessage(P);
      return false;
    }
  }
  for (const FloorTable& t : tables) AppendLiveRows(P, t, from, target);
  P.FloorArea(target) = P.FloorArea(from);
  P.CurrentFloor = static_cast<int16_t>(target);
  return true;
}

}  // namespace plan
