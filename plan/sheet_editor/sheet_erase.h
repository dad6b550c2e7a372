#pragma once
// Removing items of face CurrentFloor: every item a click hits, or every item lying inside a
// rectangle. A removed item keeps its slot with kind 0; the face is redrawn afterwards.

#include <cstdint>

namespace plan {

struct PlanProgram;

// The two ends of an arc item (centre x, y, radius, start in thousandths of a radian, kind
// carrying the end angle), ordered as a decorative line's ends.
struct ArcChord {
  int16_t sx = 0, sy = 0, ex = 0, ey = 0;
};
ArcChord ArcChordOf(int16_t cx, int16_t cy, int16_t radius, int16_t start, int16_t kind);

// True for an arc as the editor stores it (kind 1000 and above ending in 5); other kinds of
// 1000 and above are full circles.
bool IsArcKind(int16_t kind);

// A text character's cell: 15 canvas units wide, left of it the baseline's left end moved on
// by the character's offset in whole cells (0 as the editor stores texts; the generated
// drawings and labels keep one point and count the cells).
constexpr int kTextCell = 150;
int TextCellLeft(int x, int offset);

// Removes every item hit by the click (px, py): lines and figures with a beep, arcs (by their
// chord), rectangle outlines and text characters without. Full circles, tile patterns and the
// protected lines (kinds 8, 9) stay.
void DeleteAtPoint(PlanProgram& P, int16_t px, int16_t py);
// Removes every item lying wholly inside the rectangle of the two corners, each with a beep.
void DeleteInRectangle(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace plan
