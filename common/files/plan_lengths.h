#pragma once
// Lengths both programs read off the plan the same way: the width a fitting is drawn at, and the
// run of walls along a room's sides, which the room-area schedule and the take-off's room
// finishes both turn into wall areas and trims.
//
// Walls are never cut at an opening: a wall is drawn on through its windows and doors, and the
// opening is an element of its own on top of it; a wall may also run on along several rooms.
// So a room's run is the length its stretches of walls and openings cover, each stretch of
// its sides once, and every element counts for a room only with the part that bounds it: a
// wall that runs on into a room past its border (a counter wall across an open room line, a
// wall through a room with open sides) stands in that room with the part of it within.
// Coordinates are stored tenths of a canvas unit (960 to the module).

#include <cstdint>
#include <optional>
#include <vector>

#include "common/files/plan_tables.h"

namespace common {

// A straight line through two whole points.
struct PlanLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A straight piece of a plan element, end to end.
struct WallStretch {
  WallStretch() = default;
  WallStretch(int x1, int y1, int x2, int y2, std::optional<PlanLine> along = std::nullopt, int faces = 1)
      : x1(x1), y1(y1), x2(x2), y2(y2), along(along), faces(faces) {}

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The line the stretch is taken along: the room's side for an element drawn with grid clicks
  // on a slanting side, whose ends lie a little off the side's line, so that it counts as the
  // part of that line its ends project onto; the element's own line for the part of it within
  // a room it runs into, whose ends, cut at the room's border and made whole, may lie a little
  // off that line. Empty: the stretch runs along its own line.
  std::optional<PlanLine> along;
  // The room's faces the stretch bounds: 1 along one of its sides, 2 for an element standing
  // inside the room (a wing wall, a wall across it), which has the room on both faces.
  int faces = 1;
};

// How far off a three-point room's edge, in tenths, an element's ends may lie and the element
// still run along that edge: three canvas units, within which a drawn element counts as upright
// or level too. Grid clicks on a slanting side land within it; it stays inside the body of a
// wall drawn on the side, and short of the 40 tenths an inner shoji stands beside its sash.
inline constexpr int kEdgeTolerance = 30;

// Element `element` of `floor` whole, from its end 1 to its end 2.
WallStretch ElementStretch(const PlanTables& T, int floor, int element);

// The width in mm of a fitting drawn from (x1, y1) to (x2, y2), as the fitting list gives it:
// its length in canvas units (along an axis exactly, otherwise the diagonal), made whole, at
// ModuleMm over 96 canvas units, made whole (halves to the even neighbour).
int16_t FittingWidthMm(int x1, int y1, int x2, int y2, int moduleMm);

// The stretch of `element` that belongs to the rectangle room between the corners (left, top)
// and (right, bottom) as stored: the whole element when both its ends lie in the closed
// rectangle (on its border or inside); otherwise the part of it that lies on one of the
// room's sides, when it runs along that side's line; otherwise the part of it within the
// rectangle, cut where it crosses the border (taken along the element's own line); nothing for
// an element that only meets the border or a corner. An element in the rectangle off its sides
// bounds 2 faces.
std::optional<WallStretch> RectangleRoomStretch(int left, int top, int right, int bottom, const WallStretch& element);

// The same for the three-point room with the corners (ax, ay), (bx, by) and (cx, cy), in
// either turn: the part of the element along one of the room's edges (a to b, b to c, c to a)
// when both its ends lie less than kEdgeTolerance off that edge's line, taken along the edge
// (`along`) and cut at its corners; otherwise the whole element, on both faces, when both its
// ends lie in the closed triangle; otherwise the part of it within the triangle, on both faces,
// cut where it crosses the border (taken along the element's own line); nothing for an element
// that only meets the border or a corner, and nothing for corners on one line, which enclose
// no room.
// `drawnIn`, where given, is the whole straight line of walls the element is a piece of (the
// wall as drawn whole, common::DrawnLines): the element runs along an edge only where that
// line's ends do, so a piece of a wall that runs at a slant to the edge, ending within the
// tolerance of it, is no stretch of the edge, as the wall drawn whole is none.
std::optional<WallStretch> TriangleRoomStretch(int ax, int ay, int bx, int by, int cx, int cy,
                                               const WallStretch& element,
                                               const PlanLine* drawnIn = nullptr);

// One element of the plan with the stretch of it that bounds a room.
struct RoomStretch {
  int element = 0;
  WallStretch stretch;
};

// The length of one stretch on one face in tenths, made whole (halves to the even neighbour);
// a stretch taken along a side is as long as the part of the side it covers.
int32_t StretchLength(const WallStretch& s);

// The length the stretches cover together, tenths: stretches on one straight line that
// overlap or meet are taken as one, so a wall drawn on through an opening and the opening on it
// count their common length once. The length of each line is made whole (halves to even) and
// counts once for each face its stretches bound.
int32_t CoveredLength(const std::vector<WallStretch>& stretches);

}  // namespace common
