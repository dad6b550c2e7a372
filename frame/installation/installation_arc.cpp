// The arc through three points. The centre is found in the chord's own frame and turned back
// into the plan by whole-degree angles, so it may lie a few tenths off; the radius is exact.
#include "frame/installation/installation_arc.h"

#include <cmath>

#include "common/canvas/arc_sweep.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "platform/runtime_error.h"

namespace frame {

namespace {

constexpr double kSineZero = 1E-07;
constexpr double kSineOne = 0.999999;
constexpr double kLargestRadius = 30000;

double ArcSine(double s) {
  if (s > kSineOne) return kPi / 2;
  if (s < -kSineOne) return -kPi / 2;
  return std::atan(s / std::sqrt(1 - s * s));
}

int16_t ArcSineDegrees(double s) { return common::CInt(ArcSine(s) * 180 / kPi); }

// The counter-clockwise screen angle of (qx, qy) about the centre (y downward), [0, 2 pi).
double AngleAbout(double qx, double qy) {
  const int16_t rho = common::CInt(std::sqrt(qx * qx + qy * qy));
  // A point on the rounded centre has no angle.
  if (rho == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  const double s = std::fabs(qy) / rho;
  double t;
  if (s < kSineZero) {
    t = 0;
  } else if (s > kSineOne) {
    t = kPi / 2;
  } else {
    t = std::atan(s / std::sqrt(1 - s * s));
  }
  if ((qx < 0 && qy < 0) || (qx > 0 && qy > 0)) t = kPi / 2 - t;
  int q = 0;
  if (qx < 0 && qy < 0) {
    q = 1;
  } else if (qx <= 0 && qy >= 0) {
    q = 2;
  } else if (qy > 0 && qx > 0) {
    q = 3;
  }
  return t + q * kPi / 2;
}

bool Refuse(FrameProgram& P) {
  P.ui.Beep();
  return true;
}

}  // namespace

bool StoreThreePointArc(FrameProgram& P, const InstallationFlavour& f, const InstallationPoints& p) {
  float ax = p.x1, ay = p.y1, bx = p.x2, by = p.y2;
  const int16_t mx = InstallationWhole(P.CursorX * 10.0f), my = InstallationWhole(P.CursorY * 10.0f);
  // A the left end of the chord, the upper one of a vertical chord.
  if (bx < ax || (ax == bx && by < ay)) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  // The vectors count y upward.
  const float cx = bx - ax, cy = ay - by;
  const float vx = mx - ax, vy = ay - my;
  const double chord = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
  const double reach = std::sqrt(static_cast<double>(vx) * vx + static_cast<double>(vy) * vy);
  if (chord < 1 || reach < 1) return Refuse(P);
  const double sc = cy / chord, sm = vy / reach;
  const int16_t chordAngle = ArcSineDegrees(sc);
  int16_t middleAngle = ArcSineDegrees(sm);
  if (vx < 0 && vy < 0) middleAngle = common::ToInt16(-180 - middleAngle);
  if (vx < 0 && vy > 0) middleAngle = common::ToInt16(180 - middleAngle);
  const int delta = chordAngle - middleAngle;
  if (delta > 90 || delta < -90) return Refuse(P);

  // M in the chord's frame: m1 along the chord from A, m2 across it.
  const double m1 = reach * std::cos(delta * kPi / 180);
  const double m2 = reach * std::sin(delta * kPi / 180);
  if (m2 == 0) return Refuse(P);
  if (m1 <= 0 || m1 > chord) return Refuse(P);
  const double lift = m1 * chord - m1 * m1 - m2 * m2;
  const double radius = std::sqrt(chord * chord / 4 + lift * lift / (4 * m2 * m2));
  if (radius > kLargestRadius) return Refuse(P);

  const int16_t r = InstallationWhole(radius);
  const int16_t u = InstallationWhole(chord / 2);
  const int16_t v = InstallationWhole((chord * m1 - m1 * m1 - m2 * m2) / (2 * m2));
  int16_t ox = u, oy = v;
  if (std::fabs(sc) >= kSineZero) {
    const int16_t d = InstallationWhole(std::sqrt(static_cast<double>(u) * u + static_cast<double>(v) * v));
    if (d == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
    const double s = static_cast<double>(v) / d;
    const int beta = std::fabs(s) < kSineZero ? 0 : ArcSineDegrees(s);
    const int gamma = beta + chordAngle;
    ox = InstallationWhole(d * std::cos(gamma * kPi / 180));
    oy = InstallationWhole(d * std::sin(gamma * kPi / 180));
  }
  const int16_t centreX = InstallationWhole(static_cast<double>(ax) + ox);
  const int16_t centreY = InstallationWhole(static_cast<double>(ay) - oy);

  const double ta = AngleAbout(static_cast<double>(ax) - centreX, static_cast<double>(ay) - centreY);
  const double tb = AngleAbout(static_cast<double>(bx) - centreX, static_cast<double>(by) - centreY);
  const double tm = AngleAbout(mx - centreX, my - centreY);
  // The arc is drawn counter-clockwise from its start to its end: of the two arcs between A and
  // B it is the one whose sweep passes M.
  double start = ta, end = tb;
  if (!common::OnSweep(tm, ta, tb)) std::swap(start, end);
  const int16_t endCode = InstallationWhole(1000 * end);
  const InstallationRow row{centreX, centreY, r, InstallationWhole(1000 * start),
                            common::ToInt16(kInstallationArcBase + 10 * int64_t{common::IntDiv(endCode, 10)})};
  return StoreInstallationRow(P, f, row);
}

}  // namespace frame
