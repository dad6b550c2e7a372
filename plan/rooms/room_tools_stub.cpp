// Placeholder until the room delete comes with its tool.
#include "plan/rooms/room_command.h"

namespace plan {

void DeleteRooms(PlanProgram& P, RoomWork& w) {}

}  // namespace plan
