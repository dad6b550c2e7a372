// Placeholders until the stairs and the room delete come with their tools.
#include "plan/rooms/room_command.h"

namespace plan {

void BuildStairs(PlanProgram& P, RoomWork& w) {}
void DeleteRooms(PlanProgram& P, RoomWork& w) {}

}  // namespace plan
