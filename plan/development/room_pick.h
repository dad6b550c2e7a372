#pragma once
// The pick of a room for a new development view and what it does to the plan of the current
// floor, in a copy of the plan of its own that the build reads: the picked room becomes the
// floor's only room, the walls are taken in pieces up to their openings, the elements the
// room's walls cannot show are deleted, the rest compacted, and every wall end without a column
// gets one. The loaded plan stays as drawn.

#include <cstdint>
#include <vector>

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
// The boxes of the current floor's rooms besides room `picked` that are spaces of their own: every
// room drawn but a 床の間 or a bay-window room (出窓), which are parts of the wall of the room they
// open off. Taken before the pick makes the picked room the floor's only room.
std::vector<RoomBox> SpacesBeside(const PlanProgram& P, int picked);
// The floor's hanging and waist walls read from joint to joint and its walls taken in pieces up
// to each door, window, hanging and waist wall (a bay's walls up to the bay's own fittings, the
// house wall open across the bay's mouth), however they were drawn, in the pick's copy of the
// plan (P.Development.PlanCopy; a caller without one works on tables of its own, which become
// the copy); then the four passes over
// the box's sides (top, right, bottom, left) that delete what sticks out past a side, then what
// lies behind a wall, fitting, hanging or waist wall on it, whatever order the elements are
// listed in (side_pruning.cpp). A wall beyond the box is judged as the whole run of walls and
// openings it stands in; a wall on a side that runs on past a corner goes, but its stretch along
// the room still hides what lies behind that side; a door or window standing on a side stays,
// however far past a corner it reaches. The recesses the room's walls run on into past a corner
// (a 床の間) are found first, their backs the faces' reach (P.Development.FaceReach); a pocket that
// another room (`spacesBeside`, SpacesBeside) is drawn over is no recess. A wall left beyond an
// open side, its end in the line of a side across it, stays only in such a recess.
void PruneBehindRoomSides(PlanProgram& P, const RoomBox& box,
                          const std::vector<RoomBox>& spacesBeside = {});
// Closes the gaps of the deleted elements and appends a column at every free wall end: where a
// wall ends, not where a door or window standing in its line carries it on. The copy has the
// room for the columns that the plan as drawn has.
void CompactWithEndColumns(PlanProgram& P);

}  // namespace plan
