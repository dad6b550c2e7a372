#pragma once
// The drawing primitives both programs carry in identical form, each drawing on its own
// program's canvas surface: the real-valued line, the arc, the stored line in tenths, and the
// half wall thickness every plan-type drawer of walls and openings starts from.
//
// Colours are indexes 0-15 of the standard 16-colour palette. Coordinates, radii and lengths
// are canvas units (96 to the planning module); stored coordinates are tenths of a unit.

#include <cstdint>

namespace platform {
class Surface;
}

namespace common {

// Int(96 / module x wall) / 2 + 0.1 canvas units, in double precision and in that order: the
// order decides where 96 x wall / module is a whole number (module 1932, wall 161 gives 3.6,
// not 4.1). 2.6 for a 105 mm wall on the 1820 mm module.
double HalfWallThickness(int16_t moduleMm, int16_t wallMm);

// Solid line from (x1, y1) to (x2, y2); the coordinates are taken to single precision first.
// The surface's current point is (x2, y2) afterwards, from which PrimLineTo continues.
void PrimLine(platform::Surface& s, double x1, double y1, double x2, double y2, int16_t colour);

// Arc of the circle of the radius around (x, y), counter-clockwise on the screen from start
// to end (radians, 0 pointing right, pi/2 up the screen). Radius and angles in single
// precision.
void PrimArc(platform::Surface& s, int16_t x, int16_t y, double radius, double start,
             double end, int16_t colour);

// A stored line: the four tenths divided by 10 and rounded half to even, drawn with PrimLine.
void DrawStoredLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                    int16_t colour);

}  // namespace common
