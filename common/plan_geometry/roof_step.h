#pragma once
// Where two roof lines of one floor lie on one plan line at different heights, the roof steps
// there: the lower face's edge runs under the higher face's, and a vertical face (a short wall
// above the lower face) closes the step. The exterior model builds that face; the roof-line
// generator counts its wall area.

namespace common {

// A roof line: plan x, y in tenths of a canvas unit and a height value at each end (6150 the
// ground, smaller higher).
struct RoofEdgeLine {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

// The stretch over which two roof lines step: its plan ends and, at each end, the height value
// of the higher line (top) and of the lower one (foot).
struct RoofStep {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double top1 = 0, top2 = 0, foot1 = 0, foot2 = 0;
};

// Whether lines a and b lie on one plan line (within 4 tenths), share a stretch of it longer
// than 10 tenths, and stand apart there by more than 10 in height at both its ends, one of
// them above the other all along: the step in `step`.
bool RoofStepBetween(const RoofEdgeLine& a, const RoofEdgeLine& b, RoofStep& step);

}  // namespace common
