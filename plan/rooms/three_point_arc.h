#pragma once
// The arc through three points (start, end, a point the arc passes between them), as the symbol
// mode and the layout plan make it. The two differ only in what they round on the way: the
// symbol mode rounds the centre's distance in the chord's frame and each point's distance from
// the centre to whole tenths, the layout plan keeps both exact.

#include <array>
#include <cstdint>

namespace plan {

struct PlanProgram;

struct ArcRounding {
  bool roundCentreDistance = true;
  bool roundPointDistance = true;
};

// The arc item (centre x, y, radius, start angle in thousandths of a radian, kind 1005 + 10 x
// the end angle in hundredths) through (x1, y1), (x3, y3) and (x2, y2), in tenths; the ends
// are chosen so that the counter-clockwise sweep passes the third point. False, after a beep,
// when the points make no usable arc.
bool ThreePointArcItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                       int16_t y3, double pi, const ArcRounding& rounding,
                       std::array<int16_t, 5>& item);

}  // namespace plan
