#pragma once
// Drawers of stored items that both programs share: they take an item's fields as the drawing
// tables keep them (16-bit, coordinates and radii in tenths of a canvas unit) and draw it with
// the canvas primitives. Each program keeps its own rounding around them where it has one.

#include <QString>
#include <cstdint>

namespace platform {
class Surface;
}

namespace common {

// The text a stored character code stands for: one byte for 1-255, otherwise the two bytes of
// the code read as unsigned (lead byte high; codes above 32767 are stored negative). Code 0 is
// no character.
QString CharacterOfCode(int16_t code);

// Character n (0 for the first) of a text whose first cell has its lower left corner at
// (x, y) tenths. Characters stand 15 units apart; the glyph is printed in the surface's text
// colour only when the zoom is above 0 (10 point at zoom 2, 8 point at zoom 1, the size
// unchanged otherwise), its top-left corner 14 units above the cell's base; the cell outline -
// 13 units wide for a two-byte character, 6.5 for a one-byte one (right edge to the nearest
// unit), 14 high - is always drawn in magenta (5).
void DrawTextCharacter(platform::Surface& s, float planZoom, int16_t x, int16_t y, int16_t n,
                       int16_t code);

// A dimension figure at its reference point (x, y) tenths: code is orientation x 10 + the
// value's last digit, high the value without it; the value is formed in 32 bits. The digits,
// size 8 and 7 units apart, are centred on the reference point, 10 units above it (any
// orientation but 1) or 10 units left of it running up the screen (orientation 1). The sign is
// never drawn.
void DrawDimensionFigure(platform::Surface& s, int16_t x, int16_t y, int16_t code,
                         int16_t high);

// The rectangle outline with the stored corners divided by 10, the quotients exact.
void DrawStoredBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour);

// Circle or arc around (x, y) tenths of radius tenths (single precision, not made whole); start
// in thousandths of a radian, the end (kind - 1005) thousandths. A start of 0 with an end
// beyond 6.27 is the full circle.
void DrawCircleOrArc(platform::Surface& s, int16_t x, int16_t y, int16_t radius, int16_t start,
                     int16_t kind, int16_t colour);

}  // namespace common
