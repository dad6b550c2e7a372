#pragma once
// The plan canvas primitives: the only place where the element, line, room and roof drawers
// touch the drawing surface. Each draws one figure in one palette colour (0-15); they keep no
// state of their own, the surface keeps its current point, draw mode, line style and fill
// between calls. No primitive sets the draw mode.
//
// PrimLine and PrimArc are the ones both programs share (common/canvas/plan_primitives.h). The others
// take whole canvas units (16-bit) for their coordinates and reals for radii, and draw through
// the single-precision core both programs share (common/canvas/canvas_primitives.h).

#include <cstdint>

#include "common/canvas/plan_primitives.h"
#include "common/vb/vb_numeric.h"

namespace platform {
class Surface;
}

namespace plan {

using common::PrimArc;
using common::PrimLine;

// Whole canvas units, rounded as CInt rounds: from a real, and from tenths of a unit.
inline int16_t R(double v) { return common::CInt(v); }
inline int16_t Whole(int16_t tenths) { return common::CInt(tenths / 10.0); }

// Solid line from the surface's current point (left by PrimLine or PrimLineTo) to (x, y).
void PrimLineTo(platform::Surface& s, int16_t x, int16_t y, int16_t colour);
// Styled lines: dotted, dash-dot and dash-dot-dot; the surface is solid again afterwards.
void PrimDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                 int16_t colour);
void PrimDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour);
void PrimDashDotDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        int16_t colour);
// Outline of the axis-parallel rectangle with opposite corners (x1, y1) and (x2, y2); never
// filled, whatever the surface's fill settings (they are the same afterwards).
void PrimBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
             int16_t colour);
// The same rectangle filled solid in the colour, whatever the surface's fill settings.
void PrimFilledBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour);
// Full circle; drawn with the surface's fill style and fill colour, so a solid fill set
// beforehand gives a disc.
void PrimCircle(platform::Surface& s, int16_t x, int16_t y, double radius, int16_t colour);

}  // namespace plan
