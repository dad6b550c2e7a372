#pragma once
// The inner shoji and its sash: the plan input stores an inner shoji as a sliding door of its
// own, 40 tenths beside the sliding sash it belongs to. The wall runs, the room runs, the
// take-off and the first layouts read the plan without it: it stands in its sash's opening, no
// wall, no opening and no window of its own. Which of two doors beside each other is the shoji
// is told here alone, the same whichever way they were listed or clicked.

#include <vector>

#include "common/files/plan_lengths.h"
#include "common/files/plan_tables.h"

namespace common {

// Whether elements `a` and `b` of `floor` stand as a sliding sash and its inner shoji, either
// way round: the plan input stores an inner shoji as a sliding door of its own, 40 tenths
// beside the sliding sash it belongs to, both marked with a pair code (field 6 of 10000 or
// more). A sash clicked again after its shoji was put beside it (deleted and drawn anew) has no
// code: one of the two with the code is enough; and either may run the other way. At a corner
// window the shoji stops short of its sash's end by its 40 tenths at an outer corner and runs
// on past it by as much at the inner corner of an L, where it meets the other leg's shoji. b is
// the one asked of as the shoji, beside a.
bool InnerShojiPair(const PlanTables& T, int floor, int a, int b);

// Whether a wall of `floor` stands in the line of sliding door `element` over it or meeting one
// of its ends (its ends within 20 tenths of the door's line, running along it), directly or
// across the openings standing on from that end in the line, end to end (a waist wall, another
// window: a wall in pieces up to each opening ends at theirs): a sash stands in its wall, drawn
// on through it, in pieces up to each of its ends or module by module; its inner shoji, 40
// tenths beside it, in none.
bool StandsInAWall(const PlanTables& T, int floor, int element);

// Whether element `element` of `floor` is an inner shoji: of a pair above, the one with the pair
// code standing off the rooms' sides (the sash stands on its wall, along a room's side); of two
// alike, the one with the code beside a sash without one; of two with the code alike beside the
// rooms, the one in no wall's line beside the one in a wall's (drawn on through it or up to its
// ends); with no wall either, the one without a fitting height (field 7) beside the one with it;
// and only where nothing of that tells them apart the one lying after the other by its ends
// (lesser end first), whatever order they were stored in. It stands in its sash's opening: no
// wall, no opening and no window of its own.
bool IsInnerShoji(const PlanTables& T, int floor, int element);
// The same, its partner looked for only among `slidingDoors`, every sliding door of the floor
// (FloorSlidingDoors): a caller asking of many elements gathers them once.
bool IsInnerShoji(const PlanTables& T, int floor, int element, const std::vector<int>& slidingDoors);
// The floor's sliding doors, in table order: only a sliding door is a shoji or its sash.
std::vector<int> FloorSlidingDoors(const PlanTables& T, int floor);

// Leaves out of a room's stretches (elements of `floor`) every inner shoji. Of a pair that
// both bound the room, the one along the room's side is the sash; of two alike, as IsInnerShoji
// tells them apart.
void DropInnerShojis(const PlanTables& T, int floor, std::vector<RoomStretch>& stretches);

}  // namespace common
