#pragma once
// Rooms as coloured areas of the plan, and the labels of the room-number view: the running
// numbers of the fittings and the names and numbers of the rooms.
//
// A PlanRoom row is one of three forms, told apart in this order:
//   four-corner outline  |field 5| > 100: a black closed outline, no fill, no name. Fields 2-8
//                        hold 10 x coordinate + 10000 (sign ignored), field 1 10 x coordinate;
//                        corners (1, 2), (3, 4), (5, 6), (7, 8).
//   three-point room     field 8 >= 10000: corners (1, 2), (3, 4), (6, 7), code in field 5,
//                        room number + 10000 in field 8; a QB 8 outline flood-filled from its
//                        centroid in the room colour.
//   rectangle room       otherwise: corners (1, 2) and (3, 4), code in field 5, room number in
//                        field 8.
// Code 0 is a deleted row. Codes 1-22 have a name and a colour (common/files/plan_tables.h); any
// other code has no name and is filled black.

#include <QString>
#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Draws row ClickStep of CurrentFloor of PlanRooms in copy-pen mode. A rectangle in the room
// allocation (DrawingMode 1) is filled to its corners and outlined in QB 8; in every other mode
// it is a light-grey band of the room band width on either side of its border around the
// coloured inside. A three-point fill leaves the fill style transparent and the fill colour 0.
void DrawRoom(PlanProgram& P, platform::Surface& canvas);

// The room-number view of CurrentFloor: fitting numbers in QB 9, then every named room's name
// and number in QB 12 at its centre, and one beep when the floor has rooms. Font name
// "ＭＳ ゴシック" at size 9; size and text colour are put back after each label. Leaves
// ClickStep at the room count (0 on a floor without rooms).
void DrawRoomNames(PlanProgram& P, platform::Surface& canvas);

// The forms of a room row, and the drawing of the two forms that the roof mode's footprint of
// the floor above shares with DrawRoom: the black four-corner outline, and the three-point room
// outlined in QB 8 and flood-filled in the fill colour from its rounded centroid up to QB 8
// (not when the centroid lies on the first corner's row or column of whole units; the seed is
// the device pixel the centroid truncates to). Row `row` of floor `floor` of PlanRooms.
bool IsFourCornerOutline(int16_t field5);
bool IsThreePointRoom(int16_t field8);
void DrawRoomOutline(const PlanProgram& P, platform::Surface& canvas, int floor, int row);
void DrawThreePointRoom(const PlanProgram& P, platform::Surface& canvas, int floor, int row,
                        int32_t fill);

// The fill colour of a room code: the table's colour for 1-22, otherwise 0 (black).
int32_t RoomFillColour(int16_t code);

// Half the room band, in whole canvas units: wall / 2 x (96 / module), rounded half to even
// (3 for a 105 mm wall on the 1820 mm module).
int16_t RoomBandHalfWidth(int16_t moduleMm, int16_t wallMm);

// A room number 10 x letter + digit as its two half-width characters ("A1" for 11); a part
// that is 0 while the other is not is a slash ("A/" for 10, "/5" for 5); 0 is no number.
QString RoomNumberText(int16_t number);

// The kinds of element that carry a fitting number: 2, 4, 5, 6, 7 and 11 (kind modulo 100).
bool IsFittingKind(int16_t kindField);

// Writes a fitting number (or any short label) with its top-left corner at
// (mx - length / 2 x 9, my - 5) in size 9 and the given palette colour, keeping the canvas's
// font size and text colour.
void DrawFittingNumber(platform::Surface& s, double mx, double my, int n, int16_t colour);
// The number n of fitting `row` of CurrentFloor at the middle of its ends in whole units (a
// vertical or horizontal one on its line, not rounded), by DrawFittingNumber.
void DrawElementFittingNumber(const PlanProgram& P, platform::Surface& s, int row, int n,
                              int16_t colour);

}  // namespace plan
