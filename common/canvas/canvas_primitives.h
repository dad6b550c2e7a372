#pragma once
// The canvas primitives both programs draw with: each draws one figure on the canvas surface
// in one colour of the standard 16-colour palette (0-15). Coordinates and radii are read as
// single-precision canvas units; the primitives keep no state of their own, the surface keeps
// its current point, draw mode, line width and fill between calls. No primitive sets the draw
// mode.
//
// PrimLine and PrimArc are in common/canvas/plan_primitives.h.

#include <cstdint>

namespace platform {
class Surface;
}

namespace common {

// Solid line from the surface's current point (left by the last line or print) to (x, y).
void PrimLineTo(platform::Surface& s, float x, float y, int16_t colour);
// Styled lines: dotted, dash-dot and dash-dot-dot; the surface is solid again afterwards,
// whatever style it had before.
void PrimDotLine(platform::Surface& s, float x1, float y1, float x2, float y2, int16_t colour);
void PrimDashDotLine(platform::Surface& s, float x1, float y1, float x2, float y2,
                     int16_t colour);
void PrimDashDotDotLine(platform::Surface& s, float x1, float y1, float x2, float y2,
                        int16_t colour);
// Outline of the axis-parallel rectangle with opposite corners (x1, y1) and (x2, y2).
void PrimBox(platform::Surface& s, float x1, float y1, float x2, float y2, int16_t colour);
// The same rectangle filled solid in the colour, whatever the surface's fill settings.
void PrimFilledBox(platform::Surface& s, float x1, float y1, float x2, float y2,
                   int16_t colour);
// Full circle, drawn with the surface's fill style and fill colour.
void PrimCircle(platform::Surface& s, float x, float y, float radius, int16_t colour);
// A disc: solid fill in the colour for the one circle; the surface is left with a transparent
// fill and a black fill colour, whatever it had before.
void PrimFilledCircle(platform::Surface& s, float x, float y, float radius, int16_t colour);

}  // namespace common
