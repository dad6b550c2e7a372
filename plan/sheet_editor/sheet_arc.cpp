// The three-point arc: the circle through the start, the end and a middle point, computed the
// way the stored drawings were made (directions in whole degrees, the chord's frame in single
// precision), so that arcs drawn now match the old ones to the tenth.
#include <cmath>
#include <limits>

#include "common/plan_geometry/line_ends.h"
#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kLargestRadius = 30000;  // tenths
constexpr int16_t kArcKindBase = 1005;

// The nearest whole number, a half going to the even neighbour.
double Nearest(double v) { return std::nearbyint(v); }

// A sine value as a direction in whole degrees.
double Deg(double s) {
  if (s > 0.999999) return 90;
  if (s < -0.999999) return -90;
  return Nearest(std::asin(s) * 180 / kPi);
}

// The direction of (x, y) seen from the centre, counter-clockwise on the screen from the
// direction of increasing x, 0 to 2π.
float AngleFrom(double cx, double cy, double x, double y) {
  const double dx = x - cx, dy = y - cy;
  const double r = Nearest(std::sqrt(dx * dx + dy * dy));
  const double q = r == 0 ? 0 : std::fabs(dy / r);
  double a = q > 0.999999 ? kPi / 2 : std::asin(q);
  if ((dx < 0 && dy < 0) || (dx > 0 && dy > 0)) a = kPi / 2 - a;
  int k = 0;
  if (dx < 0 && dy < 0) {
    k = 1;
  } else if (dx <= 0 && dy >= 0) {
    k = 2;
  } else if (dx > 0 && dy > 0) {
    k = 3;
  }
  return static_cast<float>(k * kPi / 2 + a);
}

bool FitsField(double v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

}  // namespace

void ThreePointArc(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                   int16_t y3) {
  common::PutEndsInOrder(x1, y1, x2, y2);
  const double dx = x2 - x1, dy = y1 - y2, dx3 = x3 - x1, dy3 = y1 - y3;
  const double L = Nearest(std::sqrt(dx * dx + dy * dy));
  const double L3 = Nearest(std::sqrt(dx3 * dx3 + dy3 * dy3));
  if (L < 1 || L3 < 1) return P.ui.Beep();
  const double A = Deg(dy / L);
  double B = Deg(dy3 / L3);
  if (dx3 < 0 && dy3 < 0) {
    B = -180 - B;
  } else if (dx3 < 0 && dy3 > 0) {
    B = 180 - B;
  } else if (dx3 < 0 && dy3 == 0) {
    B = 180;
  }
  const double D = A - B;
  if (D > 90 || D < -90) return P.ui.Beep();
  const float xp = static_cast<float>(L3 * std::cos(D * kPi / 180));
  const float yp = static_cast<float>(L3 * std::sin(D * kPi / 180));
  if (yp == 0 || xp <= 0 || xp > L) return P.ui.Beep();
  const double x = xp, y = yp;
  const double lift = L * x - x * x - y * y;
  const double R = std::sqrt(lift * lift / (4 * y * y) + L * L / 4);
  if (R > kLargestRadius) return P.ui.Beep();
  double u = Nearest(L / 2), v = Nearest(lift / (2 * y));
  const double slope = dy / L;
  if (slope >= 0.0000001 || slope <= -0.0000001) {
    const double d = Nearest(std::sqrt(u * u + v * v));
    const double C = Deg(v / d) + A;
    u = Nearest(d * std::cos(C * kPi / 180));
    v = Nearest(d * std::sin(C * kPi / 180));
  }
  const double cx = x1 + u, cy = y1 - v;
  // A centre beyond the stored field's range has no item to hold it.
  if (!FitsField(cx) || !FitsField(cy)) return P.ui.Beep();
  const float angle1 = AngleFrom(cx, cy, x1, y1);
  const float angle2 = AngleFrom(cx, cy, x2, y2);
  const float angle3 = AngleFrom(cx, cy, x3, y3);
  const bool sweepHolds = angle2 <= angle1 ? (angle2 <= angle3 && angle3 <= angle1)
                                           : (angle3 >= angle2 || angle3 <= angle1);
  const float start = sweepHolds ? angle2 : angle1;
  const float end = sweepHolds ? angle1 : angle2;
  const int endHundredths = static_cast<int>(Nearest(static_cast<double>(end) * 1000)) / 10;
  StoreEntity2D(P, static_cast<int16_t>(cx), static_cast<int16_t>(cy),
                static_cast<int16_t>(Nearest(R)),
                static_cast<int16_t>(Nearest(static_cast<double>(start) * 1000)),
                static_cast<int16_t>(kArcKindBase + 10 * endHundredths));
}

}  // namespace plan
