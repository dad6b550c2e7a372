#pragma once
// The plan symbols of doors and windows: sliding doors with their storm-shutter boxes, swing
// and double doors, folding doors; the single sliding door is shared by both programs
// (common/canvas/opening_drawers.h). Each symbol covers the opening only; the wall around it is its
// own element. Arguments: the two ends in canvas units, the opening's code (element field 6),
// the half wall thickness h and palette colours.

#include <cstdint>

#include "common/canvas/opening_drawers.h"

namespace platform {
class Surface;
}

namespace plan {

using common::DrawSingleSlidingDoor;

// Sliding door of N panels (thousands digit of the code; 0 reads as 2): marker circle, axis
// and panel ticks; and the storm-shutter box when field 7 is not negative and the fitting
// pattern carries one.
void DrawSlidingDoor(platform::Surface& s, double x1, double y1, double x2, double y2,
                     int16_t code, int16_t field7, double h, int16_t colour);

// Swing door (end code 0 or 1) or double door (end code 2): the dotted axis in the axis colour,
// the leaf in the open position and its quarter-circle swing. A double door writes the
// opening's midpoint into (x1, y1), from which its second leaf is drawn.
void DrawSwingDoor(platform::Surface& s, int16_t& x1, int16_t& y1, int16_t x2, int16_t y2,
                   int16_t code, double h, int16_t colour, int16_t axisColour);

// Folding door: the dotted axis in the axis colour and the folded leaves as a V over half the
// opening from its pivot end. The module is not used by the symbol.
void DrawFoldingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t code, int16_t moduleMm, int16_t axisColour, int16_t colour);

}  // namespace plan
