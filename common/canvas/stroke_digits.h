#pragma once
// Dimension figures written with line strokes in canvas units, so that they scale with the
// canvas like the rest of the drawing. Callers compose a number digit by digit.

#include <cstdint>

namespace platform {
class Surface;
}

namespace common {

// One decimal digit 0-9 in black, its box's top-left corner at (x, y) in canvas units; size is
// the box's long side (stroke unit size / 6). Orientation 1 turns the digit a quarter turn
// counter-clockwise on the screen (read from bottom to top, box 6 x 4 units of size / 6); any
// other orientation is upright (box 4 x 6). A digit outside 0-9 draws nothing. The surface's
// draw mode and line style are used as they stand.
void DrawStrokeDigit(platform::Surface& s, int16_t orientation, int16_t x, int16_t y,
                     int16_t digit, int16_t size);

}  // namespace common
