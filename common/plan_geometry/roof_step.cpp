#include "common/plan_geometry/roof_step.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

constexpr double kOnLine = 4;        // tenths off the other line's plan line
constexpr double kShortest = 10;     // tenths of common stretch
constexpr double kLevelSlack = 10;   // height values that still make one line

}  // namespace

bool RoofStepBetween(const RoofEdgeLine& a, const RoofEdgeLine& b, RoofStep& step) {
  const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, length = std::hypot(dx, dy);
  if (length <= kShortest || std::hypot(b.x2 - b.x1, b.y2 - b.y1) <= kShortest) return false;
  const double ux = dx / length, uy = dy / length;
  // Along a's line from its first end, and off it.
  auto along = [&](double x, double y) { return (x - a.x1) * ux + (y - a.y1) * uy; };
  auto off = [&](double x, double y) { return std::fabs((x - a.x1) * uy - (y - a.y1) * ux); };
  if (off(b.x1, b.y1) > kOnLine || off(b.x2, b.y2) > kOnLine) return false;
  const double b1 = along(b.x1, b.y1), b2 = along(b.x2, b.y2);
  if (b1 == b2) return false;
  const double from = std::max(0.0, std::min(b1, b2)), to = std::min(length, std::max(b1, b2));
  if (to - from <= kShortest) return false;
  auto heightA = [&](double s) { return a.z1 + (a.z2 - a.z1) * s / length; };
  auto heightB = [&](double s) { return b.z1 + (b.z2 - b.z1) * (s - b1) / (b2 - b1); };
  const double d1 = heightA(from) - heightB(from), d2 = heightA(to) - heightB(to);
  if (std::fabs(d1) <= kLevelSlack || std::fabs(d2) <= kLevelSlack || (d1 > 0) != (d2 > 0))
    return false;
  const bool aHigher = d1 < 0;  // smaller height values lie higher
  step.x1 = a.x1 + ux * from, step.y1 = a.y1 + uy * from;
  step.x2 = a.x1 + ux * to, step.y2 = a.y1 + uy * to;
  step.top1 = aHigher ? heightA(from) : heightB(from);
  step.foot1 = aHigher ? heightB(from) : heightA(from);
  step.top2 = aHigher ? heightA(to) : heightB(to);
  step.foot2 = aHigher ? heightB(to) : heightA(to);
  return true;
}

}  // namespace common
