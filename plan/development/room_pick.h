#pragma once
// The pick of a room for a new development view and what it does to the plan of the current
// floor: the picked room becomes the floor's only room, the elements its walls cannot show are
// deleted, the rest compacted, and every wall end without a column gets one.

#include <cstdint>

namespace plan {

struct PlanProgram;

// A room's extent in stored units: a rectangle's two corners, a three-point room's three.
struct RoomBox {
  int16_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

RoomBox RoomBoxOf(const PlanProgram& P, int k);
// The first pickable room of the current floor whose box holds (x, y), or 0. Porches, stairs,
// verandas and bay-window rooms are never picked.
int FindPickedRoom(const PlanProgram& P, int16_t x, int16_t y, RoomBox& box);
// The four passes over the box's sides (top, right, bottom, left) that delete what sticks out
// past a side or lies behind a wall on it (side_pruning.cpp). A wall beyond the box is judged as
// the whole wall line it stands in, however it was drawn; a wall on a side that runs on past a
// corner goes, but its stretch along the room still hides what lies behind that side.
void PruneBehindRoomSides(PlanProgram& P, const RoomBox& box);
// Closes the gaps of the deleted elements and appends a column at every free wall end.
void CompactWithEndColumns(PlanProgram& P);

}  // namespace plan
