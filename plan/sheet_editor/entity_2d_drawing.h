#pragma once
// The items of the elevations, development views and layout plan (Entities2D, indexed face,
// field 1-5, item): one item drawn by its kind, and a whole face drawn again. The drawer reads
// only the tables, CurrentFloor, ClickStep and PlanZoom, so every 2D drawing shares it.
//
// Kinds (field 5) as drawn, in palette colours:
//   1, 8, 9, 10 solid line QB 0 · 2 dotted QB 0 · 3 dash-dot QB 0 · 4 solid QB 11 · 5 solid QB 6
//   6 rectangle outline QB 0 · 7 running-bond tile joints inside the rectangle QB 0
//   11 one text character with its cell frame · 12 a dimension figure in stroke digits
//   1001 and above: circle or arc QB 0, the end angle (kind - 1005) / 1000 radians
//   0 (deleted) and 13-1000: nothing.
//
// The canvas primitives are the plan display's (canvas_primitives.h): PrimLine, PrimDotLine,
// PrimDashDotLine, PrimBox, PrimCircle and PrimArc, in whole canvas units.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

enum Entity2DKind : int16_t {
  kEntityEmpty = 0,
  kEntitySolidLine = 1,
  kEntityDottedLine = 2,
  kEntityDashDotLine = 3,
  kEntityCyanLine = 4,
  kEntityBrownLine = 5,
  kEntityRectangle = 6,
  kEntityTiles = 7,
  kEntityGeneratedLine = 8,
  kEntityGeneratedLine2 = 9,
  kEntityOpeningLine = 10,
  kEntityTextCharacter = 11,
  kEntityDimensionFigure = 12,
  kEntityFirstCircle = 1001,
  // The editor's full circle: start 0, end angle 6.279 radians.
  kEntityFullCircle = 7284,
};

// Draws item ClickStep of face CurrentFloor of Entities2D on the plan canvas, in the canvas's
// current draw mode.
void DrawEntity2D(PlanProgram& P);
// The same on any surface.
void DrawEntity2D(PlanProgram& P, platform::Surface& canvas);

// The tile joints of kind 7 inside the rectangle (a, b)-(c, d) tenths, a <= c and b <= d: rows
// about 48 tenths high, tiles 60 tenths long, joints shifted by half a tile from row to row.
void DrawTilePattern(platform::Surface& s, int16_t a, int16_t b, int16_t c, int16_t d,
                     int16_t colour);

}  // namespace plan
