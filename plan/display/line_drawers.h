#pragma once
// The plan's lines, texts and dimension figures: every PlanLine row that is not a wall, column
// or opening. DrawPlanLine draws one row by its line kind; the small drawers below it take
// stored values (tenths of a canvas unit) and draw with the canvas primitives.
//
// Line kinds as drawn (palette colours):
//   1, 5, 6, 7, 13 solid QB 3 · 2 dotted QB 3 · 3 dash-dot QB 3 · 4 dimension line, solid QB 0
//   9 one text character · 10 a dimension figure · 11 solid QB 2 · 12 solid QB 6
//   14 rectangle outline QB 3 · 1000 and above circle or arc QB 3
//   0 and below (deleted), 8 and 15-999: nothing.

#include <QString>
#include <cstdint>

#include "common/canvas/plan_primitives.h"
#include "common/canvas/stored_item_drawers.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

using common::DrawStoredLine;

// Draws row ClickStep of CurrentFloor of PlanLines in copy-pen mode. The stored row is not
// changed: its fields are handed on as copies.
void DrawPlanLine(PlanProgram& P, platform::Surface& canvas);

// Stored lines and boxes: the four tenths / 10 rounded half to even, then the primitive.
void DrawStoredDottedLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                          int16_t colour);
void DrawStoredDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           int16_t colour);
void DrawStoredBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour);

// Character n (0 for the first) of a text whose first cell has its lower left corner at
// (x, y) tenths; code is the character's Shift_JIS code (one byte when 1-255). x and y become
// the whole units of the text's start. Characters stand 15 units apart; the glyph is printed in
// the canvas's text colour only when the zoom is above 0 (size 10 at zoom 2, 8 at zoom 1), the
// cell outline - 13 units wide for a two-byte character, 6.5 for a one-byte one, 14 high - is
// always drawn in QB 5. The colour argument is not used.
void DrawTextCharacter(platform::Surface& s, float planZoom, int16_t& x, int16_t& y, int16_t n,
                       int16_t code, int16_t colour);

// A dimension figure at its reference point (x, y) tenths (whole units afterwards): field 3 is
// orientation x 10 + the value's last digit, field 4 the value without it. The digits, size 8
// and 7 units apart, are centred on the reference point, 10 units above it (orientation 0) or
// 10 units left of it running up the screen (orientation 1). The sign is never drawn.
void DrawDimensionFigure(platform::Surface& s, int16_t& x, int16_t& y, int16_t field3,
                         int16_t field4);

// Circle or arc around (x, y) tenths of radius tenths; start in thousandths of a radian, the
// end (kind - 1005) thousandths. A start of 0 with an end beyond 6.27 is the full circle.
using common::DrawCircleOrArc;

// The text a stored character code stands for: one byte for 1-255, otherwise the two bytes of
// the code read as unsigned (lead byte high). Code 0 is no character.
using common::CharacterOfCode;

}  // namespace plan
