#include "common/canvas/opening_drawers.h"

#include <cmath>

#include "common/canvas/plan_primitives.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"

namespace common {

int16_t OpeningEndCode(int16_t code) { return static_cast<int16_t>(IntDiv(code, 10000)); }

int16_t OpeningSideCode(int16_t code) {
  return static_cast<int16_t>(Mod(IntDiv(code, 1000), 10));
}

int16_t OpeningPattern(int16_t code) { return static_cast<int16_t>(Mod(code, 100)); }

int16_t ExchangedOpeningCode(int16_t kind, int16_t code) {
  const int32_t k = Mod(kind, 100);
  if (k != kSwingDoor && k != kSingleSlidingDoor && k != kFoldingDoor) return code;
  int32_t e = IntDiv(code, 10000);
  const int32_t d = Mod(IntDiv(code, 1000), 10);
  if (e != 2) e = 1 - e;
  return ToInt16(e * 10000 + (1 - d) * 1000 + Mod(code, 1000));
}

namespace {

// The variant 1-4 of a fitting pattern, 0 for a pattern without a box.
int ShutterBoxVariant(int16_t pattern) {
  for (const int first : {5, 17, 23, 29}) {
    if (pattern >= first && pattern <= first + 3) return pattern - first + 1;
  }
  return 0;
}

}  // namespace

bool FindShutterBoxPlace(int16_t pattern, bool vertical, ShutterBoxPlace& place) {
  const int v = ShutterBoxVariant(pattern);
  if (v == 0) return false;
  place.atLargerEnd = v == 3 || v == 4;
  // The side of the interior-side test: larger y, or the smaller x of a vertical door.
  const bool testedSide = v == 1 || v == 4;
  place.towardLarger = vertical ? !testedSide : testedSide;
  return true;
}

ShutterBoxAlong AlongTheDoor(const ShutterBoxPlace& place, double x1, double y1, double x2,
                             double y2) {
  const bool vertical = x1 == x2;
  // Whether the door runs towards the larger end; its +n side is then the larger y of a door
  // along x and the smaller x of one along y.
  const bool forward = vertical ? y2 > y1 : x2 > x1;
  return {place.atLargerEnd == forward,
          vertical ? place.towardLarger != forward : place.towardLarger == forward};
}

OpeningAxis::OpeningAxis(double x1_, double y1_, double x2, double y2) : x1(x1_), y1(y1_) {
  L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  dx = L == 0 ? 0 : (x2 - x1) / L;
  dy = L == 0 ? 0 : (y2 - y1) / L;
  nx = -dy;
  ny = dx;
}

void DrawFixedWindow(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
                     int16_t colour) {
  const OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  PrimLine(s, CInt(a.X(h)), CInt(a.Y(h)), CInt(a.X(a.L - h)), CInt(a.Y(a.L - h)), colour);
}

void DrawSingleSlidingDoor(platform::Surface& s, double x1, double y1, double x2, double y2,
                           int16_t code, double h, int16_t colour) {
  const OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  const int16_t lv = OpeningEndCode(code);
  const double sg = OpeningSideCode(code) == 0 ? -1.0 : 1.0;
  const double L = a.L;
  double t1, t2;
  if (lv == 1) {
    t1 = L / 2 - h;
    t2 = h;
  } else {
    t1 = h;
    t2 = L / 2 - h;
  }
  const double u1 = t1 + (L - 2 * h) / 2;
  const double u2 = t2 + (L - 2 * h) / 2;
  auto line = [&](double ta, double tb, double q) {
    PrimLine(s, CInt(a.X(ta, q)), CInt(a.Y(ta, q)), CInt(a.X(tb, q)), CInt(a.Y(tb, q)), colour);
  };
  // The leaf's half: three close lines on the near side.
  for (const double q : {-sg, -2 * sg, -1.5 * sg}) line(t1, u1, q);
  // The other half on the far side.
  line(t2, u2, 1.2 * sg);
  // The cross line over the far half.
  const double w = t2 + (L - 2 * h) / 4;
  PrimLine(s, CInt(a.X(w, 1.2 * sg - 10)), CInt(a.Y(w, 1.2 * sg - 10)),
           CInt(a.X(w, 1.2 * sg + 14)), CInt(a.Y(w, 1.2 * sg + 14)), colour);
}

}  // namespace common
