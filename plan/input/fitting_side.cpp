/*
 * Tells on which side of an opening the rooms lie, and turns a palette shutter digit into the
 * stored one. A test point is set off at a right angle from the middle of the element and compared
 * with the rooms of the current floor, rectangles and triangles each in their own way. The
 * resulting flag feeds the digit exchange, so the side has to be found first.
 */
#include "plan/input/fitting_side.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int32_t kOffset = 100;        // ten canvas units
constexpr int32_t kBayOffset = 340;     // a bay window stands out further
constexpr int16_t kThreePointMark = 10000;
constexpr int16_t kPorch = 6;
constexpr int16_t kVeranda = 18;
constexpr int16_t kOutlineCodes = 100;  // codes beyond are outlines without a room

struct Point {
  double x, y;
};

bool Between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Whether T lies in the triangle P1 P2 P3: the line from T through P3 meets the side P1-P2
// at I, and T lies between I and P3. Products of stored values in 64 bits.
bool InTriangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3,
                int64_t tx, int64_t ty) {
  // At P3 itself there is no line from T through P3 to follow.
  if (tx == x3 && ty == y3) return false;
  const int64_t a1 = y2 - y1, b1 = x1 - x2, c1 = x1 * (y2 - y1) - y1 * (x2 - x1);
  const int64_t a2 = y3 - ty, b2 = tx - x3, c2 = tx * (y3 - ty) - ty * (x3 - tx);
  const int64_t det = a1 * b2 - b1 * a2;
  // The line through T and P3 runs parallel to P1-P2, so there is no single crossing point.
  if (det == 0) return false;
  const Point I{static_cast<double>(b2 * c1 - b1 * c2) / static_cast<double>(det),
                static_cast<double>(a1 * c2 - a2 * c1) / static_cast<double>(det)};
  return Between(static_cast<double>(tx), I.x, static_cast<double>(x3)) &&
         Between(static_cast<double>(ty), I.y, static_cast<double>(y3)) &&
         Between(I.x, static_cast<double>(x1), static_cast<double>(x2)) &&
         Between(I.y, static_cast<double>(y1), static_cast<double>(y2));
}

}  // namespace

int16_t FindInteriorSide(const PlanProgram& P, int index) {
  const int floor = P.CurrentFloor;
  const int32_t x1 = P.PlanElements(1, floor, index), y1 = P.PlanElements(2, floor, index);
  const int32_t x2 = P.PlanElements(3, floor, index), y2 = P.PlanElements(4, floor, index);
  // The bay offset of 300 shows in the hundreds digit: 304 gives 3, 4 gives 0.
  const bool bay = common::IntDiv(common::Mod(P.PlanElements(5, floor, index), 1000), 100) == 3;
  const int32_t d = bay ? kBayOffset : kOffset;
  const int32_t mx = common::CLng((x1 + x2) / 2.0);
  const int32_t my = common::CLng((y1 + y2) / 2.0);
  int32_t tx, ty;
  if (x1 == x2) {
    tx = x1 - d;
    ty = my;
  } else if (y1 == y2) {
    tx = mx;
    ty = y1 + d;
  } else {
    // The step is perpendicular to the element and d long. From (0, 0) to (400, 300), m is 0.75,
    // so the point moves 80 in y and -60 in x, from (200, 150) to (140, 230).
    const double m = static_cast<double>(y2 - y1) / (x2 - x1);
    ty = common::CLng(my + d / std::sqrt(m * m + 1));
    tx = common::CLng(mx - m * (ty - my));
  }

  const int rooms = P.PlanRoomCount(floor);
  for (int r = 1; r < rooms; ++r) {
    const int16_t code = P.PlanRooms(5, floor, r);
    if (code == 0 || code == kPorch || code == kVeranda || std::abs(code) > kOutlineCodes)
      continue;
    const int32_t f1 = P.PlanRooms(1, floor, r), f2 = P.PlanRooms(2, floor, r);
    const int32_t f3 = P.PlanRooms(3, floor, r), f4 = P.PlanRooms(4, floor, r);
    bool inside;
    if (P.PlanRooms(8, floor, r) < kThreePointMark) {
      // Needs the smaller corner in fields 1 and 2; with the corners the other way round nothing
      // would match.
      inside = f1 <= tx && tx <= f3 && f2 <= ty && ty <= f4;
    } else {
      inside = InTriangle(f1, f2, f3, f4, P.PlanRooms(6, floor, r), P.PlanRooms(7, floor, r),
                          tx, ty);
    }
    if (inside) return 1;
  }
  return 0;
}

// A left shutter becomes 3 or 1 and a right one 2 or 4, the first of each pair when the flag is 1.
int16_t ShutterBoxDigit(int16_t paletteDigit, int16_t interiorSide) {
  switch (paletteDigit) {
    case 3: return interiorSide == 1 ? 3 : 1;  // 左雨戸
    case 4: return interiorSide == 1 ? 2 : 4;  // 右雨戸
    default: return paletteDigit;              // none, linked and roller shutters keep theirs
  }
}

}  // namespace plan
