#pragma once
// Which way round an arc through three points is stored: the arcs are drawn counter-clockwise
// on the screen from their start angle to their end angle, so of the two arcs between the ends
// the one that passes the third point must be the one that sweep covers.

namespace common {

// Whether angle a lies on the counter-clockwise sweep from `from` to `to` (all in [0, 2 pi),
// the sweep wrapping past 0 when `to` is below `from`); the ends count as on it.
bool OnSweep(double a, double from, double to);

}  // namespace common
