#pragma once
// The symbol mode's deletes of line items of CurrentFloor: by one point (every item the point
// hits, each with a redraw and a beep) and by a rectangle (every item inside, a beep each, one
// redraw at the end). Rooms and plan elements are never touched. The symbol command's tools
// "削除（一点）" and "削除（範囲）", and the furniture delete of the perspectives through it, come
// down to these.

#include <cstdint>

#include "plan/rooms/area_cut.h"

namespace plan {

struct PlanProgram;

// Whether the click (px, py) hits line item `row` of CurrentFloor: text, figures and first-point
// items by their boxes, an arc near the chord between its ends (a full circle never), any other
// item near its segment.
bool LineItemHitAt(const PlanProgram& P, int row, int16_t px, int16_t py);
// Whether line item `row` of CurrentFloor lies inside the area: circles and arcs by the square
// of their centre +- radius, text and figures by their boxes, any other item by both ends.
bool LineItemInside(const PlanProgram& P, int row, const CutArea& area);

void DeleteLineItemsAt(PlanProgram& P, int16_t px, int16_t py);
void DeleteLineItemsIn(PlanProgram& P, const CutArea& area);

}  // namespace plan
