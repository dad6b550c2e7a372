// Until the fitting list comes, "設定リスト" computes the room-area schedule it ends with.
#include "common/vb/guarded.h"
#include "plan/input/fitting_pickers.h"
#include "plan/schedule/room_area_schedule.h"
#include "plan/shell/program.h"

namespace plan {

void ShowFittingList(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] { BuildRoomAreaSchedule(P, g); });
}

}  // namespace plan
