/*
 * Turns one plan element, given as end points or a centre plus its stored parameters, into lines,
 * boxes, circles and arcs on a surface. Slanted walls and sliding doors, and the other openings at
 * any angle, are worked out along and across the element through common::OpeningAxis, as a
 * distance from E1 and an offset from the axis; the remaining shapes are computed directly in x
 * and y. The sliding door passes its storm shutter to one of two box helpers, and the swing door
 * calls SwingLeaf once per leaf. Nothing is kept here between calls, but the order inside a drawer
 * matters where PrimLineTo goes on from the point the previous line ended at.
 */
#include "frame/shell/underlay_element_drawers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/canvas/opening_drawers.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/structural_primitives.h"
#include "platform/surface.h"

namespace frame {

namespace {

constexpr double kPi = std::numbers::pi;

// A whole-unit line between two points given in double precision.
void RoundedLine(platform::Surface& s, double x1, double y1, double x2, double y2,
                 int16_t colour) {
  PrimLine(s, common::CInt(x1), common::CInt(y1), common::CInt(x2), common::CInt(y2), colour);
}

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Canvas units a millimetre of a section column measures, times 48 (half of 96 to the
// module): half the size in canvas units.
double HalfSize(int16_t mm, int16_t moduleMm) {
  // Computed in floating point and left unrounded, so callers round only after adding the centre:
  // 105 mm in a 910 mm module gives about 5.54.
  return 48.0 * static_cast<double>(mm) / static_cast<double>(moduleMm);
}

// The box of an axis-parallel door where `at` puts it, written in (along, across) coordinates.
void AxisShutterBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                    const common::ShutterBoxPlace& at, int16_t colour) {
  // Along is y for a vertical door and x otherwise. The box starts at the door end e, g points
  // from there away from the opening, and t is the signed depth to the chosen side.
  const bool vertical = x1 == x2;
  const double along1 = vertical ? y1 : x1;
  const double along2 = vertical ? y2 : x2;
  const double a = vertical ? x1 : y1;
  const double e = at.atLargerEnd ? std::max(along1, along2) : std::min(along1, along2);
  const double g = at.atLargerEnd ? 1 : -1;
  const double t = at.towardLarger ? 12 : -12;
  // Swaps (along, across) back to (x, y) for a vertical door, so the three lines below serve both
  // directions.
  auto line = [&](double p1, double q1, double p2, double q2, bool dotted) {
    const int16_t ax = common::CInt(vertical ? q1 : p1), ay = common::CInt(vertical ? p1 : q1);
    const int16_t bx = common::CInt(vertical ? q2 : p2), by = common::CInt(vertical ? p2 : q2);
    if (dotted)
      PrimDotLine(s, ax, ay, bx, by, colour);
    else
      PrimLine(s, ax, ay, bx, by, colour);
  };
  // For a door (100, 200)-(196, 200) with the box at the larger end and toward larger y: the long
  // side runs (196, 212)-(240, 212), the end cap (240, 212)-(240, 204), and the dotted line (196,
  // 206)-(232, 206).
  line(e, a + t, e + 44 * g, a + t, false);
  line(e + 44 * g, a + t, e + 44 * g, a + t / 3, false);
  line(e, a + t / 2, e + 36 * g, a + t / 2, true);
}

// The box of an oblique door where `at` puts it, stepped along the door line by its slope k.
void ObliqueShutterBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                       const common::ShutterBoxPlace& at, int16_t colour) {
  // Needs x1 != x2; the sliding door comes here only when both coordinates differ.
  const double k = static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1);
  // Picks the end by its x whichever way the door is stored: with the larger end wanted, E1 is
  // taken when x1 > x2, and with the smaller wanted, when x1 < x2.
  const bool takeFirst = at.atLargerEnd == (x1 > x2);
  const double bx = takeFirst ? x1 : x2, by = takeFirst ? y1 : y2;
  const double outward = at.atLargerEnd ? 1 : -1;
  const double root = std::sqrt(1 + k * k);
  const double o = at.towardLarger ? 12 : -12;
  // 44 / root is the x part of 44 units along the line. qy is then taken from the already rounded
  // qx, which keeps the far corner close to the door line: with k = 0.75, root is 1.25, 35.2
  // rounds to 35 and y moves on by 26.25 before rounding.
  const double qx = common::CInt(bx + outward * 44 / root);
  const double qy = common::CInt((qx - bx) * k + by);
  // (nx, ty) is the 12-unit step square to the door, direction (-k, 1) / root. With k = 0.75 and o
  // = 12, ty is 9.6 rounded to 10, and nx is -7.5 rounded to -8.
  const double ty = common::CInt(o / root);
  const double nx = common::CInt(-k * ty);
  RoundedLine(s, qx, qy, qx + nx, qy + ty, colour);
  RoundedLine(s, bx + nx, by + ty, qx + nx, qy + ty, colour);
  PrimDotLine(s, common::CInt(bx + nx / 2), common::CInt(by + ty / 2), common::CInt(qx + nx / 2), common::CInt(qy + ty / 2), colour);
}

// One swing-door leaf from E1 = (x1, y1) on the axis a of the whole opening: flag 1 hinged
// near the far end of the length L, any other flag near E1.
void SwingLeaf(platform::Surface& s, const common::OpeningAxis& a, double x1, double y1,
               double L, int flag, bool sideDigit, double h, int16_t colour) {
  const double side = sideDigit ? 1 : -1;
  double d1, d2, base;
  // d1 and d2 place the leaf's two parallel lines, one unit apart, with d2 on the side the leaf
  // swings over. base is the arc's start angle for a door running toward +x, counterclockwise from
  // +x: a hinge near E1 swinging up the canvas starts at 0, one at the far end swinging up starts
  // at a quarter turn.
  if (flag == 1) {
    d1 = L - 2 * h;
    d2 = d1 - 1;
    base = kPi / 2 + (sideDigit ? kPi / 2 : 0);
  } else {
    d1 = 2 * h;
    d2 = 2 * h + 1;
    base = sideDigit ? 3 * kPi / 2 : 0;
  }
  // The open leaf reaches from h to L - 2h off the axis, so the arc's radius is L - 3h: 78 for L =
  // 96 and h = 6.
  const double r1 = side * (L - 2 * h);
  const double r2 = side * h;
  auto px = [&](double t, double q) { return x1 + t * a.dx + q * a.nx; };
  auto py = [&](double t, double q) { return y1 + t * a.dy + q * a.ny; };
  RoundedLine(s, px(d1, r1), py(d1, r1), px(d1, r2), py(d1, r2), colour);
  RoundedLine(s, px(d2, r1), py(d2, r1), px(d2, r2), py(d2, r2), colour);
  const double D = -a.dy;
  // This is the arcsine of D written with atan, D being negated because y grows downward. The
  // 1.00001 keeps the root above zero for a vertical door, where D is 1 or -1, at the cost of
  // about 0.18 degrees.
  double start = base + std::atan(D / std::sqrt(1.00001 - D * D));
  // Both angles are brought back into 0 to 2 pi: a start of -30 degrees becomes 330, and the end,
  // 420, becomes 60.
  if (start < 0) start += 2 * kPi;
  double end = start + kPi / 2;
  if (end > 2 * kPi) end -= 2 * kPi;
  PrimArc(s, common::CInt(px(d2, r2)), common::CInt(py(d2, r2)), std::fabs(r1 - r2), start, end, colour);
}

}  // namespace

void UnderlayDrawWall(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      double h, int16_t colour) {
  // An element whose ends coincide also lands here and gives a square of side 2h, so the axis
  // below is built only from two distinct points.
  if (x1 == x2 || y1 == y2) {
    // From h before the lower end to h past the higher one, whichever end was stored first.
    PrimBox(s, std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h,
            std::max(y1, y2) + h, colour);
    return;
  }
  const common::OpeningAxis a(x1, y1, x2, y2);
  const double L = a.L;
  // The outline is one continuous path: each PrimLineTo starts where the line before it ended, so
  // these four calls must stay together and in this order.
  PrimLine(s, a.X(0, -h), a.Y(0, -h), a.X(L, -h), a.Y(L, -h), colour);
  PrimLineTo(s, a.X(L, h), a.Y(L, h), colour);
  PrimLineTo(s, a.X(0, h), a.Y(0, h), colour);
  PrimLineTo(s, a.X(0, -h), a.Y(0, -h), colour);
}

void UnderlayDrawSlidingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2, int16_t field6, int16_t field7, double h,
                             int16_t colour) {
  int n = common::OpeningSideCode(field6);
  // n is the number of panels, and n - 1 ticks separate them; a stored 0 counts as two panels,
  // giving one tick in the middle.
  if (n == 0) n = 2;
  if (x1 != x2 && y1 != y2) {
    const common::OpeningAxis a(x1, y1, x2, y2);
    const double L = a.L;
    // The circle sits beside the middle of the door, moved 8 units on each axis by the sign of the
    // normal alone, so its distance from the line varies with the slope.
    PrimCircle(s, common::CInt((x1 + x2) / 2.0) + 8 * Sign(a.nx), (y1 + y2) / 2.0 + 8 * Sign(a.ny), 4,
               colour);
    RoundedLine(s, a.X(h), a.Y(h), a.X(L - h), a.Y(L - h), colour);
    for (int i = 1; i <= n - 1; ++i) {
      // The tick position is rounded only when drawn, unlike the axis-parallel branch, where the
      // step itself is rounded first: three panels over 100 units give ticks at 33 and 66 there,
      // but 33.3 and 66.7 along a slanted door.
      const double t = i * L / n;
      RoundedLine(s, a.X(t, -8), a.Y(t, -8), a.X(t, 8), a.Y(t, 8), colour);
    }
  } else {
    const bool vertical = x1 == x2;
    // Signed, so for a door stored from its larger end the step is negative and the ticks still
    // run from E1 to E2.
    const int length = vertical ? y2 - y1 : x2 - x1;
    const int step = common::CInt(static_cast<double>(length) / n);
    for (int i = 1; i <= n - 1; ++i) {
      const int p = (vertical ? y1 : x1) + i * step;
      if (vertical)
        RoundedLine(s, x1 - 8, p, x1 + 8, p, colour);
      else
        RoundedLine(s, p, y1 - 8, p, y1 + 8, colour);
    }
    // Only one coordinate differs in this branch, so either comparison gives the direction from E1
    // to E2, and the h inset falls inside the opening at both ends.
    const double sg = (x1 > x2 || y1 > y2) ? -1 : 1;
    const double ux = vertical ? 0 : 1, uy = vertical ? 1 : 0;
    RoundedLine(s, x1 + sg * h * ux, y1 + sg * h * uy, x2 - sg * h * ux, y2 - sg * h * uy,
                colour);
  }
  if (field7 < 0) return;
  common::ShutterBoxPlace at;
  // The place is used only when the pattern yields one; otherwise the door stays without a box.
  if (!common::FindShutterBoxPlace(common::OpeningPattern(field6), x1 == x2, at)) return;
  if (x1 != x2 && y1 != y2)
    ObliqueShutterBox(s, x1, y1, x2, y2, at, colour);
  else
    AxisShutterBox(s, x1, y1, x2, y2, at, colour);
}

void UnderlayDrawColumn(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        double h, int16_t lineColour, int16_t fillColour) {
  // (0, 0) is no direction, so it can stand for an unturned column.
  if (x2 == 0 && y2 == 0) {
    PrimFilledBox(s, common::CInt(x1 - h), common::CInt(y1 - h), common::CInt(x1 + h), common::CInt(y1 + h), fillColour);
    return;
  }
  const double a = x2 / 1000.0, b = y2 / 1000.0;
  auto kx = [&](double p) { return common::CInt(x1 + h * p); };
  auto ky = [&](double q) { return common::CInt(y1 + h * q); };
  // With (a, b) as cosine and sine, K1 to K4 are the square's corners (1, 1), (1, -1), (-1, -1)
  // and (-1, 1) turned by that angle and scaled by h. For h = 10 and (600, 800) they lie at (-2,
  // 14), (14, 2), (2, -14) and (-14, -2) from the centre.
  const int16_t k1x = kx(a - b), k1y = ky(a + b);
  const int16_t k2x = kx(a + b), k2y = ky(b - a);
  const int16_t k3x = kx(b - a), k3y = ky(-a - b);
  const int16_t k4x = kx(-a - b), k4y = ky(a - b);
  PrimLine(s, k4x, k4y, k3x, k3y, fillColour);
  PrimLine(s, k1x, k1y, k2x, k2y, fillColour);
  // Goes on from K2, where the line above ended, and so draws the diagonal; putting another line
  // in between would move its start.
  PrimLineTo(s, k4x, k4y, lineColour);
  PrimLine(s, k4x, k4y, k1x, k1y, fillColour);
  // Drawn as the stored drawing has always shown it: a short line from K1, so a turned column
  // shows the one diagonal K2-K4.
  PrimLine(s, k1x, k1y, kx(b - a), ky(a + b), lineColour);
  PrimLine(s, k3x, k3y, k2x, k2y, fillColour);
}

void UnderlayDrawSwingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                           int16_t y2, int16_t field6, double h, int16_t colour,
                           int16_t openingColour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  PrimDotLine(s, x1, y1, x2, y2, openingColour);
  const int m = common::OpeningEndCode(field6);
  const bool sideDigit = common::OpeningSideCode(field6) != 0;
  if (m >= 2) {
    // Each leaf is drawn as if for an opening half as long, the first hinged near E1 and the
    // second near E2. Both use the axis of the whole opening, so rounding the middle point does
    // not tilt the second one.
    SwingLeaf(s, a, x1, y1, a.L / 2, 0, sideDigit, h, colour);
    // The second leaf hangs from the middle of the opening.
    x1 = common::CInt((x1 + x2) / 2.0);
    y1 = common::CInt((y1 + y2) / 2.0);
    SwingLeaf(s, a, x1, y1, a.L / 2, 1, sideDigit, h, colour);
  } else {
    SwingLeaf(s, a, x1, y1, a.L, m, sideDigit, h, colour);
  }
}

void UnderlayDrawShutter(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         double h, int16_t colour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  PrimDashDotDotLine(s, common::CInt(a.X(h)), common::CInt(a.Y(h)), common::CInt(a.X(a.L - h)), common::CInt(a.Y(a.L - h)), colour);
}

void UnderlayDrawHangingWall(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2, double h, int16_t colour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  // The left face first, then the right one.
  for (const double q : {-h, h}) {
    PrimDotLine(s, common::CInt(a.X(h, q)), common::CInt(a.Y(h, q)), common::CInt(a.X(a.L - h, q)), common::CInt(a.Y(a.L - h, q)), colour);
  }
}

void UnderlayDrawHalfColumnVertical(platform::Surface& s, int16_t x, int16_t y, double h,
                                    int16_t colour) {
  PrimFilledBox(s, common::CInt(x - 1), common::CInt(y - h), common::CInt(x + 1), common::CInt(y + h), colour);
}

void UnderlayDrawHalfColumnHorizontal(platform::Surface& s, int16_t x, int16_t y, double h,
                                      int16_t colour) {
  PrimFilledBox(s, common::CInt(x - h), common::CInt(y - 1), common::CInt(x + h), common::CInt(y + 1), colour);
}

void UnderlayDrawFoldingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2, int16_t field6, int16_t openingColour,
                             int16_t colour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  PrimDotLine(s, x1, y1, x2, y2, openingColour);
  const double side = common::OpeningSideCode(field6) != 0 ? 1 : -1;
  const double L = a.L;
  // F is where the V starts, leaving 1.5 units to the nearer end of the opening. For L = 96 the V
  // stands at 1.5, 25.5 and 49.5 along the line, or at 46.5, 70.5 and 94.5 for leaf code 1, its
  // tip 24 off the line.
  const double F = common::OpeningEndCode(field6) == 1 ? L / 2 - 1.5 : 1.5;
  const int16_t ax = common::CInt(a.X(F)), ay = common::CInt(a.Y(F));
  const int16_t bx = common::CInt(a.X(F + L / 4, side * L / 4)), by = common::CInt(a.Y(F + L / 4, side * L / 4));
  const int16_t cx = common::CInt(a.X(F + L / 2)), cy = common::CInt(a.Y(F + L / 2));
  PrimLine(s, ax, ay, bx, by, colour);
  PrimLine(s, bx, by, cx, cy, colour);
}

void UnderlayDrawHColumnVertical(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                                 int16_t field7, int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(field6, moduleMm), b = HalfSize(field7, moduleMm);
  const double ta = 0.1 * a, tb = 0.1 * b;
  // Two flanges across the top and bottom, their thickness measured inward from the outer edge,
  // then the web along y; the web is 2 * ta wide, twice the tenth used for a flange.
  PrimFilledBox(s, common::CInt(x - a), common::CInt(y - b), common::CInt(x + a), common::CInt(y - b + tb), colour);
  PrimFilledBox(s, common::CInt(x - a), common::CInt(y + b), common::CInt(x + a), common::CInt(y + b - tb), colour);
  PrimFilledBox(s, common::CInt(x - ta), common::CInt(y - b), common::CInt(x + ta), common::CInt(y + b), colour);
}

void UnderlayDrawHColumnHorizontal(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                                   int16_t field7, int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(field6, moduleMm), b = HalfSize(field7, moduleMm);
  const double ta = 0.1 * a, tb = 0.1 * b;
  // The same section turned a quarter: flanges at the left and right edges, the web along x.
  PrimFilledBox(s, common::CInt(x - a), common::CInt(y - b), common::CInt(x - a + ta), common::CInt(y + b), colour);
  PrimFilledBox(s, common::CInt(x + a), common::CInt(y - b), common::CInt(x + a - ta), common::CInt(y + b), colour);
  PrimFilledBox(s, common::CInt(x - a), common::CInt(y - tb), common::CInt(x + a), common::CInt(y + tb), colour);
}

void UnderlayDrawSquareColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                              int16_t field7, int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(field6, moduleMm), b = HalfSize(field7, moduleMm);
  const double ta = 0.1 * a, tb = 0.1 * b;
  PrimBox(s, common::CInt(x - a), common::CInt(y - b), common::CInt(x + a), common::CInt(y + b), colour);
  PrimBox(s, common::CInt(x - a + ta), common::CInt(y - b + tb), common::CInt(x + a - ta), common::CInt(y + b - tb), colour);
}

void UnderlayDrawRoundColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                             int16_t moduleMm, int16_t colour) {
  const double r = HalfSize(field6, moduleMm);
  PrimCircle(s, x, y, r, colour);
  PrimCircle(s, x, y, 0.9 * r, colour);
}

void UnderlayDrawRcColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                          int16_t field7, int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(field6, moduleMm), b = HalfSize(field7, moduleMm);
  // The edges are rounded once and shared by the fill and the hatch, so the clipped lines end
  // exactly on the filled rectangle's edges.
  const int left = common::CInt(x - a), right = common::CInt(x + a), top = common::CInt(y - b), bottom = common::CInt(y + b);
  PrimFilledBox(s, left, top, right, bottom, colour);
  const int H = std::abs(bottom - top);
  constexpr int16_t kHatch = 7;
  int x1 = 0;
  // Each line runs from the top edge down to the left, so over the height H it moves H to the
  // left. The first group starts at left + 7, + 10 and + 13, the next at left + 19.
  for (int i = 0;; ++i) {
    for (int j = 1; j <= 3; ++j) {
      int x0 = left + 4 + 12 * i + 3 * j, y0 = top;
      x1 = x0 - H;
      int y1 = bottom;
      // Cuts the line at the left edge. This must come before the cut at the right edge, which
      // works back from the x1 and y1 found here. In a box 20 wide and 30 high, the line from x0 =
      // 25 first ends at (0, 25) and then starts at (20, 5).
      if (x1 < left) {
        x1 = left;
        y1 = top + (x0 - left);
      }
      if (x0 > right) {
        x0 = right;
        y0 = y1 - (right - x1);
      }
      if (x1 < right) PrimLine(s, x0, y0, x1, y1, kHatch);
    }
    // x1 holds the lower end of the group's last, rightmost line; once that reaches the right
    // edge, later groups would lie wholly outside. x0 grows by 12 a round, so the loop ends for
    // any size.
    if (x1 >= right) break;
  }
}

void UnderlayDrawRcRoundColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                               int16_t moduleMm, int16_t colour) {
  // The fill style belongs to the surface and outlasts this call, so it is set back to transparent
  // after the disc; otherwise circles meant as outlines, such as those of the round column, would
  // be filled too.
  s.SetFillStyle(platform::vbFSSolid);
  s.SetFillColor(platform::QBColor(colour));
  PrimCircle(s, x, y, HalfSize(field6, moduleMm), colour);
  s.SetFillStyle(platform::vbFSTransparent);
}

}  // namespace frame
