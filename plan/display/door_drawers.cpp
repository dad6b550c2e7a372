#include "plan/display/door_drawers.h"

#include <algorithm>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "platform/surface.h"

namespace plan {

namespace {

int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The angles of the door swings are worked with this value of pi.
constexpr double kPi = 3.14159;

// The storm-shutter box 44 units long beyond one end of a sliding door, 12 units off its axis,
// where `at` puts it: a side line, an end line (to a third of the depth on a door along an axis)
// and a dotted centre line.
void DrawShutterBoxMark(platform::Surface& s, double x1, double y1, double x2, double y2,
                        const common::ShutterBoxPlace& at, int16_t colour) {
  const double e = at.towardLarger ? 12.0 : -12.0;
  if (x1 != x2 && y1 != y2) {
    // From the end B, 44 units along the door away from it; the depth F square to the door.
    const bool atFirst = at.atLargerEnd == (x1 > x2);
    const int Bx = R(atFirst ? x1 : x2);
    const int By = R(atFirst ? y1 : y2);
    const double a = at.atLargerEnd ? 44 : -44;
    const double k = (y2 - y1) / (x2 - x1);
    const int F = R(Sgn(e) * std::sqrt(e * e / (k * k + 1)));
    const int px = R(-k * F);
    const int Qx = R(Sgn(a) * std::sqrt(a * a / (k * k + 1)) + Bx);
    const int Qy = R(By + k * (Qx - Bx));
    PrimLine(s, Qx, Qy, Qx + px, Qy + F, colour);
    PrimLine(s, Bx + px, By + F, Qx + px, Qy + F, colour);
    PrimDotLine(s, R(Bx + px / 2.0), R(By + F / 2.0), R(Qx + px / 2.0), R(Qy + F / 2.0), colour);
    return;
  }
  if (x1 != x2) {  // horizontal
    if (!at.atLargerEnd) {
      const int xa = R(std::min(x1, x2));
      PrimLine(s, xa, R(y1 + e), xa - 44, R(y1 + e), colour);
      PrimLine(s, xa - 44, R(y1 + e), xa - 44, R(y1 + e / 3), colour);
      PrimDotLine(s, R(xa), R(y1 + e / 2), R(xa - 36), R(y1 + e / 2), colour);
    } else {
      const int xb = R(std::max(x1, x2));
      PrimLine(s, xb, R(y1 + e), xb + 44, R(y1 + e), colour);
      PrimLine(s, xb + 44, R(y1 + e), xb + 44, R(y1 + e / 3), colour);
      PrimDotLine(s, R(xb), R(y1 + e / 2), R(xb + 36), R(y1 + e / 2), colour);
    }
  } else {  // vertical
    if (!at.atLargerEnd) {
      const int ya = R(std::min(y1, y2));
      PrimLine(s, R(x1 + e), ya, R(x1 + e), ya - 44, colour);
      PrimLine(s, R(x1 + e), ya - 44, R(x1 + e / 3), ya - 44, colour);
      PrimDotLine(s, R(x1 + e / 2), R(ya), R(x1 + e / 2), R(ya - 36), colour);
    } else {
      const int yb = R(std::max(y1, y2));
      PrimLine(s, R(x1 + e), yb, R(x1 + e), yb + 44, colour);
      PrimLine(s, R(x1 + e), yb + 44, R(x1 + e / 3), yb + 44, colour);
      PrimDotLine(s, R(x1 + e / 2), R(yb), R(x1 + e / 2), R(yb + 36), colour);
    }
  }
}

// One leaf of a swing door hinged at end lv (1: near the far end of the length L from P1,
// otherwise near P1), on the sg side of the axis: the open leaf and its quarter swing.
void DrawSwingLeaf(platform::Surface& s, const common::OpeningAxis& ax, double x1, double y1,
                   double L, int lv, int side, double h, int16_t colour) {
  const double sg = side == 0 ? -1.0 : 1.0;
  double a, b, base;
  if (lv == 1) {
    a = L - 2 * h;
    b = a - 1;
    base = kPi / 2;
  } else {
    a = 2 * h;
    b = a + 1;
    base = 0;
  }
  if (side != 0) base = base + (lv == 1 ? kPi / 2 : 3 * kPi / 2);
  const double r1 = (L - 2 * h) * sg;
  const double r2 = h * sg;
  auto X = [&](double t, double q) { return x1 + t * ax.dx + q * ax.nx; };
  auto Y = [&](double t, double q) { return y1 + t * ax.dy + q * ax.ny; };
  PrimLine(s, R(X(a, r1)), R(Y(a, r1)), R(X(a, r2)), R(Y(a, r2)), colour);
  PrimLine(s, X(b, r1), Y(b, r1), X(b, r2), Y(b, r2), colour);
  // The swing from the closed position along the opening to the open leaf's tip. The root
  // never reaches 0, so a vertical opening turns by 1.5676 rather than pi/2.
  const double sigma = -ax.dy;
  const double t = std::atan(sigma / std::sqrt(1.00001 - sigma * sigma));
  double start = base + t;
  double end;
  if (start < 0) {
    start = start + 2 * kPi;
    end = start - 3 * kPi / 2;
    if (end < 0) end = end + 2 * kPi;
  } else {
    end = start + kPi / 2;
    if (end > 2 * kPi) end = end - 2 * kPi;
  }
  PrimArc(s, R(X(b, r2)), R(Y(b, r2)), std::abs(r1 - r2), start, end, colour);
}

}  // namespace

void DrawSlidingDoor(platform::Surface& s, double x1, double y1, double x2, double y2,
                     int16_t code, int16_t field7, double h, int16_t colour) {
  int N = common::OpeningSideCode(code);
  if (N == 0) N = 2;
  if (x1 != x2 && y1 != y2) {
    const common::OpeningAxis a(x1, y1, x2, y2);
    const double Mx = (x1 + x2) / 2, My = (y1 + y2) / 2;
    PrimCircle(s, R(R(Mx) + 8 * Sgn(a.nx)), R(My + 8 * Sgn(a.ny)), 4, colour);
    PrimLine(s, R(a.X(h)), R(a.Y(h)), R(a.X(a.L - h)), R(a.Y(a.L - h)), colour);
    for (int i = 1; i <= N - 1; ++i) {
      const double t = i * a.L / N;
      PrimLine(s, R(a.X(t, -8)), R(a.Y(t, -8)), R(a.X(t, 8)), R(a.Y(t, 8)), colour);
    }
  } else if (x1 == x2) {
    const int16_t cy = R((y1 + y2) / 2);
    PrimCircle(s, y1 > y2 ? R(x1 + 16) : R(x1 - 16), cy, 4, colour);
    const double step = R(R(y2 - y1) / static_cast<double>(N));
    const int tickX = R(x1 - 8);
    for (int i = 1; i <= N - 1; ++i) {
      const double ty = R(y1) + i * step;
      PrimLine(s, tickX, ty, tickX + 16, ty, colour);
    }
    const double sd = y1 > y2 ? -1 : 1;
    PrimLine(s, R(x1), R(y1 + sd * h), R(x2), R(y2 - sd * h), colour);
  } else {
    const int16_t cx = R((x1 + x2) / 2);
    PrimCircle(s, cx, x1 > x2 ? R(y1 - 16) : R(y1 + 16), 4, colour);
    const double step = R(R(x2 - x1) / static_cast<double>(N));
    const int tickY = R(y1 - 8);
    for (int i = 1; i <= N - 1; ++i) {
      const double tx = R(x1) + i * step;
      PrimLine(s, tx, tickY, tx, tickY + 16, colour);
    }
    const double sd = x1 > x2 ? -1 : 1;
    PrimLine(s, R(x1 + sd * h), R(y1), R(x2 - sd * h), R(y2), colour);
  }
  if (field7 >= 0) {
    common::ShutterBoxPlace at;
    if (common::FindShutterBoxPlace(common::OpeningPattern(code), x1 == x2, at))
      DrawShutterBoxMark(s, x1, y1, x2, y2, at, colour);
  }
}

void DrawSwingDoor(platform::Surface& s, int16_t& x1, int16_t& y1, int16_t x2, int16_t y2,
                   int16_t code, double h, int16_t colour, int16_t axisColour) {
  const common::OpeningAxis ax(x1, y1, x2, y2);
  if (ax.Empty()) return;
  PrimDotLine(s, x1, y1, x2, y2, axisColour);
  const int lv = common::OpeningEndCode(code);
  const int side = common::OpeningSideCode(code);
  if (lv > 1) {
    // Double door: two leaves of half the opening, hinged near both ends; the second one
    // measured from the midpoint, which the caller gets back in (x1, y1).
    const double half = ax.L / 2;
    DrawSwingLeaf(s, ax, x1, y1, half, 0, side, h, colour);
    x1 = R((x1 + x2) / 2.0);
    y1 = R((y1 + y2) / 2.0);
    DrawSwingLeaf(s, ax, x1, y1, half, 1, side, h, colour);
  } else {
    DrawSwingLeaf(s, ax, x1, y1, ax.L, lv, side, h, colour);
  }
}

void DrawFoldingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t code, int16_t moduleMm, int16_t axisColour, int16_t colour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  PrimDotLine(s, x1, y1, x2, y2, axisColour);
  const double sg = common::OpeningSideCode(code) == 0 ? -1.0 : 1.0;
  const double L = a.L;
  const double t1 = common::OpeningEndCode(code) == 1 ? L / 2 - 1.5 : 1.5;
  const int16_t apexX = R(a.X(t1 + L / 4, sg * (L / 4)));
  const int16_t apexY = R(a.Y(t1 + L / 4, sg * (L / 4)));
  PrimLine(s, R(a.X(t1)), R(a.Y(t1)), apexX, apexY, colour);
  PrimLine(s, apexX, apexY, R(a.X(t1 + L / 2)), R(a.Y(t1 + L / 2)), colour);
}

}  // namespace plan
