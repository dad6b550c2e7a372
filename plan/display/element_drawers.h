#pragma once
// Drawing of one plan element: the dispatcher by element kind, and the drawers of walls,
// columns, shutters, hanging walls and half columns. The door and window symbols are in
// door_drawers.h, the section columns (H, hollow, reinforced concrete) in section_columns.h.
//
// The drawers take canvas units (real: the dispatcher passes whole units, the delete tools
// the stored tenths / 10 with their fractions), the half wall thickness h and palette
// colours; they change none of their arguments.

#include <cstdint>
#include <optional>

#include "common/canvas/opening_drawers.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

using common::DrawFixedWindow;

// The palette colours one drawing mode gives the plan elements. The plan canvas and the roof
// plan draw the same elements with the same drawers; only these colours differ, so each mode
// states its own table beside its redraw.
struct ElementColours {
  int16_t element;    // walls, fittings, shutters, hanging walls
  int16_t bayWindow;  // the element colour of a bay-window element (hundreds digit 3 of field 5)
  int16_t waistWall;
  // The column outline; empty: the element colour (bay-window colour included).
  std::optional<int16_t> columnLine;
  int16_t columnFill;
  int16_t halfColumn;
  int16_t sectionColumn;  // H, square, round and reinforced-concrete columns
  int16_t doorAxis;       // swing and folding doors' second colour
};

// Draws row ClickStep of CurrentFloor of PlanElements in copy-pen mode: the ends through
// ItemX1 ... ItemY2 (tenths / 10, rounded half to even, kept after the call), the element
// colour QB 3 for a bay-window element (hundreds digit 3 of field 5) else QB 0, and the
// drawer of the kind field 5 mod 100. A deleted row (kind 0) and kinds outside 1-18 draw
// nothing.
void DrawElement(PlanProgram& P, platform::Surface& canvas);

// The dispatcher behind DrawElement: row ClickStep of CurrentFloor with half wall thickness h
// in the given colours, in the canvas's current draw mode; ItemX1 ... ItemY2 as DrawElement.
void DrawElementInColours(PlanProgram& P, platform::Surface& canvas, double h,
                          const ElementColours& colours);

// Wall and waist wall. Axis-parallel: the box grown by h on every side. Oblique: the outline
// of the wall's two faces, not extended beyond the ends.
void DrawWall(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
              int16_t colour);
// Column at (x1, y1). With (x2, y2) = (0, 0) a solid square of side 2h in the fill colour;
// otherwise (x2, y2) / 1000 is its direction (cosine, sine) and it is the square outline in
// the fill colour with both diagonals in the line colour.
void DrawColumn(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
                int16_t lineColour, int16_t fillColour);
// Shutter: the fixed window's line, dash-dot-dot.
void DrawShutter(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
                 int16_t colour);
// Hanging wall: two dotted lines along the wall's faces, no end lines.
void DrawHangingWall(platform::Surface& s, double x1, double y1, double x2, double y2,
                     double h, int16_t colour);
// Half columns: a filled box 2 units wide across the wall thickness.
void DrawHalfColumnVertical(platform::Surface& s, double x, double y, double h, int16_t colour);
void DrawHalfColumnHorizontal(platform::Surface& s, double x, double y, double h,
                              int16_t colour);

}  // namespace plan
