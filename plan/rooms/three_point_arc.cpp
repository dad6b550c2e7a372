// The arc through three points: start, end and a point the arc passes between them. The centre
// is found in the chord's own frame and turned back into the plan by whole-degree angles, so
// it may lie a few stored units off; the radius is the exact one.
#include <cmath>

#include "common/canvas/arc_sweep.h"
#include "common/plan_geometry/line_ends.h"
#include "common/vb/vb_numeric.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/three_point_arc.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"

namespace plan {

namespace {

constexpr double kSineZero = 1E-07;
constexpr double kSineOne = 0.999999;
constexpr double kLargestRadius = 30000;

// The angle of a sine in radians, with the system's clamp near the poles.
double ArcSine(double s, double pi) {
  if (s > kSineOne) return pi / 2;
  if (s < -kSineOne) return -pi / 2;
  return std::atan(s / std::sqrt(1 - s * s));
}

// The length of (a, b) in double precision.
double Length(double a, double b) { return std::sqrt(a * a + b * b); }

int16_t ArcSineDegrees(double s, double pi) { return common::CInt(ArcSine(s, pi) * 180 / pi); }

// The angle of (qx, qy) about the centre, y downward, counter-clockwise on the screen, in
// [0, 2 pi); single precision.
float AngleAbout(int16_t qx, int16_t qy, double pi, bool roundDistance) {
  const double exact = Length(qx, qy);
  const double rho = roundDistance ? common::CInt(exact) : exact;
  // A point on the rounded centre has no angle.
  if (rho == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  const float t = roundDistance ? std::fabs(static_cast<float>(qy) / static_cast<float>(rho))
                                : std::fabs(static_cast<float>(qy / rho));
  const float halfPi = static_cast<float>(pi / 2);
  float base;
  if (t < kSineZero) {
    base = 0;
  } else if (t > kSineOne) {
    base = halfPi;
  } else {
    base = static_cast<float>(std::atan(t / std::sqrt(1 - static_cast<double>(t) * t)));
  }
  if ((qx < 0 && qy < 0) || (qx > 0 && qy > 0)) base = halfPi - base;
  int quarter = 0;
  if (qx < 0 && qy < 0) {
    quarter = 1;
  } else if (qx <= 0 && qy >= 0) {
    quarter = 2;
  } else if (qy > 0 && qx > 0) {
    quarter = 3;
  }
  return base + static_cast<float>(quarter) * halfPi;
}

bool Refuse(PlanProgram& P) {
  P.ui.Beep();
  return false;
}

}  // namespace

bool ThreePointArcItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                       int16_t y3, double pi, const ArcRounding& rounding,
                       std::array<int16_t, 5>& item) {
  // P1 the left end of the chord, the upper one of a vertical chord.
  common::PutEndsInOrder(x1, y1, x2, y2);
  // Differences counted upward.
  const float ax = common::Diff16(x2, x1), ay = common::Diff16(y1, y2);
  const float px = common::Diff16(x3, x1), py = common::Diff16(y1, y3);
  const double chord = Length(ax, ay);
  const double reach = Length(px, py);
  if (chord < 1 || reach < 1) return Refuse(P);
  const double s1 = ay / chord, s3 = py / reach;

  const int16_t A = ArcSineDegrees(s1, pi);
  int16_t B = ArcSineDegrees(s3, pi);
  if (px < 0 && py < 0) B = common::ToInt16(-180 - B);
  if (px < 0 && py > 0) B = common::ToInt16(180 - B);
  const int16_t D = common::Diff16(A, B);
  if (D > 90 || D < -90) return Refuse(P);

  // P3 in the chord's frame: u along the chord from P1, v off it (positive below).
  const float u = static_cast<float>(reach * std::cos(D * pi / 180));
  const float v = static_cast<float>(reach * std::sin(D * pi / 180));
  const float L = static_cast<float>(chord);
  if (v == 0) return Refuse(P);
  if (u <= 0 || u > L) return Refuse(P);
  const double l = L, du = u, dv = v;
  const double lift = l * du - du * du - dv * dv;
  const double r = std::sqrt(l * l / 4 + lift * lift / (4 * dv * dv));
  if (r > kLargestRadius) return Refuse(P);

  const int16_t radius = common::CInt(r);
  int16_t h = common::CInt(L / 2);
  int16_t k = common::CInt((u * L - u * u - v * v) / (2 * v));
  // Turned back into the plan's axes unless the chord is horizontal.
  if (std::fabs(s1) >= kSineZero) {
    const double exact = Length(h, k);
    const double d = rounding.roundCentreDistance ? common::CInt(exact) : exact;
    const double kd = static_cast<double>(k) / d;
    const int16_t E = std::fabs(kd) < kSineZero ? 0 : ArcSineDegrees(kd, pi);
    const int16_t F = common::Sum16(E, A);
    h = common::CInt(d * std::cos(F * pi / 180));
    k = common::CInt(d * std::sin(F * pi / 180));
  }
  const int16_t cx = common::Sum16(x1, h), cy = common::Diff16(y1, k);

  const bool whole = rounding.roundPointDistance;
  float start = AngleAbout(common::Diff16(x1, cx), common::Diff16(y1, cy), pi, whole);
  float end = AngleAbout(common::Diff16(x2, cx), common::Diff16(y2, cy), pi, whole);
  const float through = AngleAbout(common::Diff16(x3, cx), common::Diff16(y3, cy), pi, whole);
  // The item is drawn counter-clockwise from the end to the start: that sweep must pass the
  // third point, else the ends change places.
  if (!common::OnSweep(through, end, start)) std::swap(start, end);

  const int16_t startCode = common::CInt(start * 1000.0f);
  item = {cx, cy, radius, common::CInt(end * 1000.0f),
          common::ToInt16(1005 + 10 * int64_t{common::IntDiv(startCode, 10)})};
  return true;
}

bool ThreePointArc(PlanProgram& P, SymbolWork& w) {
  std::array<int16_t, 5> item{};
  if (!ThreePointArcItem(P, w.x1, w.y1, w.x2, w.y2, SymbolTenths(P.CursorX), SymbolTenths(P.CursorY),
                         w.Pi, ArcRounding{}, item)) {
    return false;
  }
  w.item = {item[0], item[1], item[2], item[3], item[4]};
  return StoreSymbolLine(P, w);
}

}  // namespace plan
