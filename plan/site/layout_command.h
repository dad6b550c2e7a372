#pragma once
// The inside of the layout plan's command (plan/site only): the clicked points of one call and
// the storing of items on face 1.

#include <cstdint>

namespace plan {

struct PlanProgram;

// The two points of one call in tenths of a canvas unit.
struct LayoutPoints {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Thrown once a full face has been reported: it ends the whole command; what was stored stays.
struct LayoutFaceFull {};

// Stores the item as the next of face 1 and draws it; on a full face a beep and
// "※この面には 内容がいっぱいで書けません｡", then LayoutFaceFull.
void StoreLayoutItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind);
// The same for a line, its left end first, of a vertical line the upper.
void StoreOrderedLayoutItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int16_t kind);

// The tools 13-15 on the box or the click.
void LayoutDeleteOne(PlanProgram& P, int16_t px, int16_t py);
void LayoutDeleteRange(PlanProgram& P, const LayoutPoints& box);
void LayoutFaceCut(PlanProgram& P, const LayoutPoints& box);

}  // namespace plan
