#pragma once
// The four previews of the registered-symbol picker: the symbol turned by 0, 90, 180 and 270
// degrees into boxes 0, 1, 2 and 3, each box scaled to the turned frame with a margin. A plan
// symbol ("MUHDAT.X") is drawn element by element as the plan shows it; a line symbol
// ("MULDAT.X") with lines, boxes and arcs in dark red. Each call reads the library anew.

#include <array>
#include <cstdint>
#include <vector>

#include "common/files/symbol_library.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

using PreviewBoxes = std::array<platform::Surface*, 4>;

// Clears the boxes and draws plan symbol n of the plan-symbol library in four turns. A symbol
// that is not in the file leaves the boxes blank.
void PreviewPlanSymbol(PlanProgram& P, int n, const PreviewBoxes& boxes);
// The same for line symbol n; a missing symbol shows its all-zero frame, a point.
void PreviewLineSymbol(PlanProgram& P, int n, const PreviewBoxes& boxes);

// ---- the steps, for the tests ----

// Moves the frame's first corner to the origin; point elements (kinds 3, 9, 10) move only
// their first point. Returns the frame's width and height in canvas units.
struct PreviewExtent {
  int16_t w = 0, h = 0;
};
PreviewExtent NormalisePlanSymbol(std::vector<common::PlanSymbolEntry>& rows);
// One quarter turn, counter-clockwise on the screen: every element's ends put in order again
// (a sliding door keeps the order the turn gives it) with the door codes following an exchange,
// then the turned frame moved to the origin.
PreviewExtent TurnPlanSymbolQuarter(std::vector<common::PlanSymbolEntry>& rows);

// One element of a plan symbol on a preview box, by its kind: the plan's drawers of walls,
// columns, doors and windows, a plain line for kind 19, nothing for the others. A zero-length
// door, window, shutter, hanging wall or folding door is run-time error 6: it has no direction.
void DrawPreviewElement(platform::Surface& s, const common::PlanSymbolEntry& e, double h,
                        int16_t moduleMm);

// The sliding door of the previews: the line along the opening, and across an oblique one the
// ticks between its panels.
void Hei02(platform::Surface& s, double x1, double y1, double x2, double y2, int16_t code,
           double h, int16_t colour);

}  // namespace plan
