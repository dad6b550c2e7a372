#include "frame/foundation/member_geometry.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/plan_geometry/line_ends.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/structural_primitives.h"
#include "platform/surface.h"

namespace frame {

void DrawObliqueBand(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour) {
  const double m = static_cast<double>(y2 - y1) / (x2 - x1);
  for (int k = -21; k <= 21; k += 8) {
    const double d = std::sqrt(static_cast<double>(k) * k / (m * m + 1)) * (k < 0 ? -1 : 1);
    const double e = -m * d;
    PrimLine(s, (x1 + e) / 10, (y1 + d) / 10, (x2 + e) / 10, (y2 + d) / 10, colour);
  }
}

Stroke SquareStroke(int16_t dx, int16_t dy, double halfSquare, int16_t px, int16_t py) {
  const double ddx = dx, ddy = dy;
  const int16_t w = common::CInt(std::sqrt(halfSquare * ddy * ddy / (ddx * ddx + ddy * ddy)));
  const double along = w * ddx / ddy;
  return {common::ToInt16(px - w), common::CInt(py + along), common::ToInt16(px + w),
          common::CInt(py - along)};
}

bool MemberHit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t px, int16_t py,
               int16_t tolerance) {
  // In the order the tables store a member, whichever order it came in: a clean-up that joins
  // near-upright footings leaves them from their upper end, whatever their x.
  common::PutEndsInOrder(x1, y1, x2, y2);
  if (!(x1 <= px + tolerance && x2 >= px - tolerance)) return false;
  if (x1 == x2 || y1 == y2) return y1 <= py + tolerance && y2 >= py - tolerance;
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::abs(dx) >= std::abs(dy)) return std::abs(py - (dy / dx * (px - x1) + y1)) < tolerance;
  return std::abs(px - (dx / dy * (py - y1) + x1)) < tolerance;
}

}  // namespace frame
