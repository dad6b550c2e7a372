// The detailed plan's arc through three clicked points: the circle found from the chord and the
// middle point's direction in whole degrees, unsuitable points refused with one beep, and the
// one of the two arcs that passes through the middle point.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"

namespace plan::detail {

namespace {

constexpr double kLimit = 0.999999;
constexpr double kLevel = 0.0000001;
constexpr double kLargestRadius = 30000;
constexpr int32_t kDivisionByZero = 11;

// The whole-degree angle of a sine.
int WholeDegrees(double s) {
  if (s > kLimit) return 90;
  if (s < -kLimit) return -90;
  return common::CInt(std::atan(s / std::sqrt(1 - s * s)) * 180 / kPi);
}

// The angle of (x, y) about the centre, counter-clockwise on the canvas; r the distance used.
float AngleAbout(double dx, double dy, double r) {
  const double s = std::abs(dy) / r;
  float a;
  if (s < kLevel) {
    a = 0;
  } else if (s > kLimit) {
    a = kPi / 2;
  } else {
    a = static_cast<float>(std::atan(s / std::sqrt(1 - s * s)));
  }
  if (dx < 0 && dy < 0) return kPi - a;
  if (dx <= 0 && dy >= 0) return kPi + a;
  if (dx > 0 && dy > 0) return 2 * kPi - a;
  return a;
}

// Whether t lies on the counter-clockwise sweep from `from` to `to`.
bool OnSweep(float t, float from, float to) {
  if (from <= to) return t >= from && t <= to;
  return t >= from || t <= to;
}

}  // namespace

void ArcConstruction(PlanProgram& P, const ArcClicks& k) {
  if (k.d12 < 1 || k.d13 < 1) {
    P.ui.Beep();
    return;
  }
  const float s1 = k.ay / static_cast<float>(k.d12);
  const float s3 = k.by / static_cast<float>(k.d13);
  const int t1 = WholeDegrees(s1);
  int t3 = WholeDegrees(s3);
  if (k.bx < 0) t3 = k.by < 0 ? -t3 - 180 : 180 - t3;
  const int d = t1 - t3;
  if (d > 90 || d < -90) {
    P.ui.Beep();
    return;
  }
  const auto u = static_cast<float>(k.d13 * std::cos(d * kPi / 180.0));
  const auto v = static_cast<float>(k.d13 * std::sin(d * kPi / 180.0));
  if (v == 0 || u <= 0 || u > k.d12) {
    P.ui.Beep();
    return;
  }
  const double d12 = k.d12;
  const double lift = d12 * u - static_cast<double>(u) * u - static_cast<double>(v) * v;
  const double R = std::sqrt(lift * lift / (4.0 * v * v) + d12 * d12 / 4);
  if (R > kLargestRadius) {
    P.ui.Beep();
    return;
  }
  int16_t p = common::CInt(d12 / 2);
  int16_t q = common::CInt(lift / (2.0 * v));
  if (!(s1 > -kLevel && s1 < kLevel)) {
    // The offset turned by the chord's direction, in whole degrees.
    const int16_t rho = common::CInt(std::sqrt(static_cast<double>(p) * p +
                                               static_cast<double>(q) * q));
    if (rho == 0) throw platform::RuntimeError(kDivisionByZero);
    const double ratio = static_cast<double>(q) / rho;
    const int w = (ratio > -kLevel && ratio < kLevel) ? 0 : WholeDegrees(ratio);
    p = common::CInt(rho * std::cos((w + t1) * kPi / 180.0));
    q = common::CInt(rho * std::sin((w + t1) * kPi / 180.0));
  }
  const int16_t cx = common::CInt(static_cast<double>(k.x1) + p);
  const int16_t cy = common::CInt(static_cast<double>(k.y1) - q);
  const auto endAngle = [&](int16_t x, int16_t y, bool roundedDistance) {
    const double dx = static_cast<double>(x) - cx, dy = static_cast<double>(y) - cy;
    double r = std::sqrt(dx * dx + dy * dy);
    if (roundedDistance) r = common::CInt(r);
    return AngleAbout(dx, dy, r);
  };
  const float A1 = endAngle(k.x1, k.y1, true);
  const float A2 = endAngle(k.x2, k.y2, true);
  const float A3 = endAngle(k.x3, k.y3, false);
  float start = A1, end = A2;
  if (OnSweep(A3, A2, A1)) {
    start = A2;
    end = A1;
  }
  const int16_t endTenths = static_cast<int16_t>(common::CInt(static_cast<double>(end) * 1000) / 10);
  AppendDetailItem(P, cx, cy, common::CInt(R), common::CInt(static_cast<double>(start) * 1000),
                   common::CInt(1005 + 10 * static_cast<int32_t>(endTenths)));
}

}  // namespace plan::detail
