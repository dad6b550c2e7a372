/*
 * Passes each plan drawing call on to the function of the same name in common, with the arguments
 * in the same order. Nothing is kept here between calls, so a line continued with PrimLineTo
 * depends on the point held by the surface.
 */
#include "plan/display/canvas_primitives.h"

#include "common/canvas/canvas_primitives.h"

namespace plan {

void PrimLineTo(platform::Surface& s, int16_t x, int16_t y, int16_t colour) {
  // The common:: qualifier is needed: without it the name would resolve to this function and call
  // itself without end.
  common::PrimLineTo(s, x, y, colour);
}

void PrimDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                 int16_t colour) {
  common::PrimDotLine(s, x1, y1, x2, y2, colour);
}

void PrimDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour) {
  common::PrimDashDotLine(s, x1, y1, x2, y2, colour);
}

void PrimDashDotDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        int16_t colour) {
  common::PrimDashDotDotLine(s, x1, y1, x2, y2, colour);
}

void PrimBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
             int16_t colour) {
  common::PrimBox(s, x1, y1, x2, y2, colour);
}

void PrimFilledBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour) {
  common::PrimFilledBox(s, x1, y1, x2, y2, colour);
}

void PrimCircle(platform::Surface& s, int16_t x, int16_t y, double radius, int16_t colour) {
  // The shared function takes a single-precision radius, hence the explicit narrowing.
  common::PrimCircle(s, x, y, static_cast<float>(radius), colour);
}

}  // namespace plan
