#pragma once
// Clearing a rectangular area of face CurrentFloor: items inside are removed, lines crossing
// the border are cut back to it (a line crossing the whole area splits in two), the face is
// redrawn. Circles, arcs, texts, figures, rectangle outlines and tiles are never cut, and the
// protected lines of the generated drawings (kinds 8, 9) are left alone.

#include <cstdint>

namespace plan {

struct PlanProgram;

void FaceCut(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace plan
