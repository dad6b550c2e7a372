// The room delete: rooms and lines inside the area go, lines across its border are cut back.
#include <algorithm>

#include "plan/rooms/area_cut.h"
#include "plan/rooms/room_command.h"
#include "plan/shell/program.h"

namespace plan {

void DeleteRooms(PlanProgram& P, RoomWork& w) {
  const CutArea area{std::min(w.X1, w.X2), std::min(w.Y1, w.Y2), std::max(w.X1, w.X2),
                     std::max(w.Y1, w.Y2)};
  ClearAreaAndRedraw(P, area, kRoomDeleteRules,
                     [&](float x1, float y1, float x2, float y2, int16_t kind) {
                       SetRoomLine(w, x1, y1, x2, y2, kind);
                       StoreRoomLine(P, w);
                     });
}

}  // namespace plan
