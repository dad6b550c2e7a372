/*
 * Thin helpers that convert coordinates and palette indexes to what the surface takes;
 * DrawStoredLine goes through PrimLine, so both draw alike.
 */
#include "common/canvas/plan_primitives.h"

#include "common/vb/vb_numeric.h"
#include "platform/surface.h"

namespace common {

double HalfWallThickness(int16_t moduleMm, int16_t wallMm) {
  const double perMm = 96.0 / static_cast<double>(moduleMm);
  // Int drops the fraction before the halving: module 1820 and wall 105 give about 5.54, then 5,
  // then 2.6.
  return Int(perMm * static_cast<double>(wallMm)) / 2.0 + 0.1;
}

void PrimLine(platform::Surface& s, double x1, double y1, double x2, double y2, int16_t colour) {
  s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
         static_cast<float>(y2), platform::QBColor(colour));
}

void PrimArc(platform::Surface& s, int16_t x, int16_t y, double radius, double start,
             double end, int16_t colour) {
  s.Arc(x, y, static_cast<float>(radius), platform::QBColor(colour), static_cast<float>(start),
        static_cast<float>(end));
}

void DrawStoredLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                    int16_t colour) {
  // Halves go to the even neighbour: 25 tenths become 2, 35 become 4.
  PrimLine(s, CInt(x1 / 10.0), CInt(y1 / 10.0), CInt(x2 / 10.0), CInt(y2 / 10.0), colour);
}

}  // namespace common
