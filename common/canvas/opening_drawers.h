#pragma once
// The opening symbols both programs carry in identical form (the fixed window and the single
// sliding door), and the pieces every opening drawer reads: the digits of an opening's code
// and the frame of its axis.
//
// Coordinates are canvas units; h is the half wall thickness; colours are palette indexes.

#include <cstdint>

namespace platform {
class Surface;
}

namespace common {

// Digits of an opening's code (element field 6), read with truncating division, the
// remainder keeping the sign of the code.
// Ten-thousands: the end code of single sliding, folding and swing doors (0 first end,
// 1 second end, 2 double door).
int16_t OpeningEndCode(int16_t code);
// Thousands: the panel count of a sliding door, the side code of the other doors.
int16_t OpeningSideCode(int16_t code);
// Last two digits: the fitting pattern number.
int16_t OpeningPattern(int16_t code);
// The code of an element of `kind` (field 5) once its two ends were exchanged: a swing,
// single sliding or folding door keeps its hinge at the same end of the opening (a double door
// has none) and its leaf on the same side; every other element keeps its code. Error 6 when
// the result leaves 16 bits.
int16_t ExchangedOpeningCode(int16_t kind, int16_t code);

// Where the storm-shutter box (戸袋) of a sliding door stands beside it, on the plan itself and not
// as the door happened to be drawn. The fitting setting stores a handed storm shutter as one of
// four variants, the 1st to 4th pattern of each group 5-8, 17-20, 23-26 and 29-32, chosen from
// 左雨戸 or 右雨戸 and the side the rooms lie on: variants 1 and 4 stand on the side the
// interior-side test looks at (larger y; the smaller x of a vertical door), which then has no
// room, 2 and 3 on the other side; variants 1 and 2 at the end with the smaller x (smaller y on
// a vertical door), 3 and 4 at the other. So the box stands outside, at the end the user named
// as seen from outside, whichever end the door was clicked from.
struct ShutterBoxPlace {
  bool atLargerEnd;   // beside the end with the larger x (larger y on a vertical door)
  bool towardLarger;  // on the side of larger y (larger x on a vertical door)
};
// The place of the box of a door with that pattern, false when the pattern carries none.
// `vertical`: the door's two ends have the same x.
bool FindShutterBoxPlace(int16_t pattern, bool vertical, ShutterBoxPlace& place);
// The same place seen along the door from (x1, y1) to (x2, y2): beside its second end, and on
// its +n side (the right of that direction on the screen).
struct ShutterBoxAlong {
  bool atSecondEnd;
  bool onRight;
};
ShutterBoxAlong AlongTheDoor(const ShutterBoxPlace& place, double x1, double y1, double x2,
                             double y2);

// The axis of a two-point element: its first end P1, length L, unit direction d from P1 to P2
// and the normal n = (-dy, dx) (down the screen for an element running to growing x).
struct OpeningAxis {
  OpeningAxis(double x1, double y1, double x2, double y2);
  // An element whose ends coincide has no direction; the drawers leave it out.
  bool Empty() const { return L == 0; }
  // P1 + t d + q n.
  double X(double t, double q = 0) const { return x1 + t * dx + q * nx; }
  double Y(double t, double q = 0) const { return y1 + t * dy + q * ny; }

  double x1, y1, L, dx, dy, nx, ny;
};

// Fixed window: one line along the axis, shortened by h at both ends, each end rounded to
// whole units.
void DrawFixedWindow(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
                     int16_t colour);

// Single sliding door: three close lines over the half of the opening the leaf stands in, one
// line over the other half on the far side, and a cross line, all rounded to whole units.
// The end code puts the leaf at the first end (0) or the second (1); side code 0 draws the
// far-side line on the -n side of the axis, any other on the +n side.
void DrawSingleSlidingDoor(platform::Surface& s, double x1, double y1, double x2, double y2,
                           int16_t code, double h, int16_t colour);

}  // namespace common
