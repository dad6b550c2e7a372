#pragma once
// Lengths both programs read off the plan the same way: the width a fitting is drawn at, and the
// run of walls along a room's sides, which the room-area schedule and the take-off's room
// finishes both turn into wall areas and trims.
//
// Walls are never cut at an opening: a wall is drawn on through its windows and doors, and the
// opening is an element of its own on top of it; a wall may also run on along several rooms.
// So a room's run is the length its stretches of walls and openings cover, each stretch of
// its sides once, and every element counts for a room only with the part that bounds it.
// Coordinates are stored tenths of a canvas unit (960 to the module).

#include <cstdint>
#include <optional>
#include <vector>

#include "common/files/plan_tables.h"

namespace common {

// A straight piece of a plan element, end to end.
struct WallStretch {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Element `element` of `floor` whole, from its end 1 to its end 2.
WallStretch ElementStretch(const PlanTables& T, int floor, int element);

// The width in mm of a fitting drawn from (x1, y1) to (x2, y2), as the fitting list gives it:
// its length in canvas units (along an axis exactly, otherwise the diagonal), made whole, at
// ModuleMm over 96 canvas units, made whole (halves to the even neighbour).
int16_t FittingWidthMm(int x1, int y1, int x2, int y2, int moduleMm);

// The stretch of `element` that belongs to the rectangle room between the corners (left, top)
// and (right, bottom) as stored: the whole element when both its ends lie in the closed
// rectangle (on its border or inside), otherwise the part of it that lies on one of the
// room's sides, when it runs along that side's line; nothing for an element that only crosses
// the border or meets a corner.
std::optional<WallStretch> RectangleRoomStretch(int left, int top, int right, int bottom, const WallStretch& element);

// The same for the three-point room with the corners (ax, ay), (bx, by) and (cx, cy), in
// either turn: the whole element when both its ends lie in the closed triangle, otherwise the
// part of it that lies on one of the room's edges (a to b, b to c, c to a), when it runs along
// that edge's line, running the way the edge does; nothing for an element that only crosses
// the border or meets a corner, and nothing for corners on one line, which enclose no room.
// Decided exactly on the stored whole numbers, a slanting edge as well as the others.
std::optional<WallStretch> TriangleRoomStretch(int ax, int ay, int bx, int by, int cx, int cy,
                                               const WallStretch& element);

// The length of one stretch in tenths, made whole (halves to the even neighbour).
int32_t StretchLength(const WallStretch& s);

// The length the stretches cover together, tenths: stretches on one straight line that
// overlap or meet are taken as one, so a wall drawn on through an opening and the opening on it
// count their common length once. The length of each line is made whole (halves to even).
int32_t CoveredLength(const std::vector<WallStretch>& stretches);

}  // namespace common
