/*
 * Draws column cross-sections centred on a plan position, turning millimetre sizes into half
 * extents so that each shape is laid out as the centre plus or minus a half. Coordinates stay
 * fractional until R makes each one whole on its own. The draw functions are independent of one
 * another and share HalfSize; only the concrete disc sets the surface's fill style itself.
 */
#include "plan/display/section_columns.h"

#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int16_t kHatchColour = 7;

// Half a section's size in canvas units: mm / module x 48, in that order.
double HalfSize(int16_t mm, int16_t moduleMm) { return mm / static_cast<double>(moduleMm) * 48; }

}  // namespace

// Flanges are laid inward from the outer edges, so the overall size holds. The web takes ta on
// either side of x, a tenth of the full width: 910 mm on an 1820 mm module gives a = 24 and ta =
// 2.4.
void DrawHColumnVertical(platform::Surface& s, double x, double y, int16_t sizeX, int16_t sizeY,
                         int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(sizeX, moduleMm), b = HalfSize(sizeY, moduleMm);
  const double ta = 0.1 * a, tb = 0.1 * b;
  PrimFilledBox(s, R(x - a), R(y - b), R(x + a), R(y - b + tb), colour);
  PrimFilledBox(s, R(x - a), R(y + b), R(x + a), R(y + b - tb), colour);
  PrimFilledBox(s, R(x - ta), R(y - b), R(x + ta), R(y + b), colour);
}

void DrawHColumnHorizontal(platform::Surface& s, double x, double y, int16_t sizeX,
                           int16_t sizeY, int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(sizeX, moduleMm), b = HalfSize(sizeY, moduleMm);
  const double ta = 0.1 * a, tb = 0.1 * b;
  PrimFilledBox(s, R(x - a), R(y - b), R(x - a + ta), R(y + b), colour);
  PrimFilledBox(s, R(x + a), R(y - b), R(x + a - ta), R(y + b), colour);
  PrimFilledBox(s, R(x - a), R(y - tb), R(x + a), R(y + tb), colour);
}

void DrawSquareColumn(platform::Surface& s, double x, double y, int16_t sizeX, int16_t sizeY,
                      int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(sizeX, moduleMm), b = HalfSize(sizeY, moduleMm);
  const double ta = 0.1 * a, tb = 0.1 * b;
  PrimBox(s, R(x - a), R(y - b), R(x + a), R(y + b), colour);
  PrimBox(s, R(x - a + ta), R(y - b + tb), R(x + a - ta), R(y + b - tb), colour);
}

void DrawRcColumn(platform::Surface& s, double x, double y, int16_t sizeX, int16_t sizeY,
                  int16_t moduleMm, int16_t colour) {
  const double a = HalfSize(sizeX, moduleMm), b = HalfSize(sizeY, moduleMm);
  const double X1 = x - a, Y1 = y - b, X2 = x + a, Y2 = y + b;
  PrimFilledBox(s, R(X1), R(Y1), R(X2), R(Y2), colour);
  const int H = R(std::abs(Y2 - Y1));
  // Groups of three diagonals rising to the right, 3 units apart, a group every 12 units,
  // each cut at the section's left and right sides.
  int xb = 0;
  // With X1 = Y1 = 100 and X2 = Y2 = 124, the first group starts at xa = 107, 110 and 113. The
  // fourth ends with xb = 125, past the right side, which skips that line and stops the loop.
  int k = 0;
  do {
    for (int j = 1; j <= 3; ++j) {
      int xa = R(X1 + 4 + 12 * k + 3 * j);
      int ya = R(Y1);
      xb = xa - H;
      int yb = R(Y2);
      // The left cut has to come before the right one: it needs the uncut xa to find where the
      // 45-degree line meets the left side.
      if (xb < X1) {
        xb = R(X1);
        yb = R(Y1 + (xa - X1));
      }
      if (xa > X2) {
        xa = R(X2);
        ya = R(yb - (X2 - xb));
      }
      if (xb < X2) PrimLine(s, xa, ya, xb, yb, kHatchColour);
    }
    ++k;
  } while (xb < X2);
}

void DrawRoundColumn(platform::Surface& s, double x, double y, int16_t diameter,
                     int16_t moduleMm, int16_t colour) {
  const double r = HalfSize(diameter, moduleMm);
  PrimCircle(s, R(x), R(y), r, colour);
  PrimCircle(s, R(x), R(y), 0.9 * r, colour);
}

void DrawRcRoundColumn(platform::Surface& s, double x, double y, int16_t diameter,
                       int16_t moduleMm, int16_t colour) {
  const double r = HalfSize(diameter, moduleMm);
  // Set before the circle, so that it comes out as a disc.
  s.SetFillStyle(platform::vbFSSolid);
  s.SetFillColor(platform::QBColor(colour));
  PrimCircle(s, R(x), R(y), r, colour);
  s.SetFillStyle(platform::vbFSTransparent);
}

}  // namespace plan
