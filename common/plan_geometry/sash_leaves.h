#pragma once
// Which side of a sash stands outside, and which way its leaves run. A sliding sash of two,
// three or four leaves is drawn along its line from one end to the other, and where two leaves
// meet the one toward the far end stands in front. Seen from outside the leaf on the right
// stands in front whichever way the sash was clicked: the leaves run from the sash's first end
// when its outside lies on the right of its line as clicked (the room on its left), from its
// second end when the outside lies on its left. A sash with no outside told (a room on both sides
// or on neither, or a side no view could tell) runs from the lesser of its ends, by x then y.
// The exterior and the bird's-eye both draw a sash's leaves so.

#include <cstdint>

#include "common/plan_geometry/house_rooms.h"

namespace common {

// A plan vector, tenths.
struct PlanVector {
  double x = 0, y = 0;
};

// The outside of opening (x1, y1)-(x2, y2) of kind word `word` on the floor of `rooms`: a unit
// plan vector across its line toward the side with no room beside it (HouseRooms::CountsBeside),
// the other side having one, looked at 80 tenths either side of its middle; (0, 0) where both
// sides or neither have one. A view asks it of every sash of a floor: it reads the floor's rooms
// once for all of them.
PlanVector OpeningOutside(const HouseRooms& rooms, int16_t word, double x1, double y1, double x2,
                          double y2);

// Whether the leaves of sash (x1, y1)-(x2, y2) whose outside lies toward `outside` ((0, 0):
// not told) run from its second end to its first.
bool LeavesRunFromSecondEnd(double x1, double y1, double x2, double y2, PlanVector outside);

}  // namespace common
