/*
 * Draws a decimal digit as polylines taken from constant tables on a small grid. DrawStrokeDigit
 * picks the table by the digit's value, scales and if need be turns each point, and walks the
 * strokes one after another. The walk has no bounds test inside a stroke, so it relies on the form
 * of the tables: each stroke has at least two points and is closed by kEnd, the last one included.
 */
#include "common/canvas/stroke_digits.h"

#include <span>

#include "platform/surface.h"

namespace common {

namespace {

// A point of the 5 x 7 stroke grid: X to the right, Y downward; {-1, -1} ends a stroke.
struct GridPoint {
  int8_t X, Y;
};
// Grid coordinates are not negative, so a negative X alone tells the end mark from a point.
constexpr GridPoint kEnd{-1, -1};

constexpr GridPoint kDigit0[] = {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1},
                                 {1, 0}, kEnd};
// Two strokes: the flag with the stem, then the foot, each with its own end mark.
constexpr GridPoint kDigit1[] = {{1, 2}, {2, 0}, {2, 6}, kEnd, {1, 6}, {3, 6}, kEnd};
constexpr GridPoint kDigit2[] = {{0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {0, 5}, {0, 6},
                                 {4, 6}, kEnd};
constexpr GridPoint kDigit3[] = {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}, kEnd,
                                 {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, kEnd};
constexpr GridPoint kDigit4[] = {{4, 4}, {0, 4}, {0, 3}, {3, 0}, {3, 6}, kEnd};
constexpr GridPoint kDigit5[] = {{4, 0}, {0, 0}, {0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6},
                                 {0, 5}, kEnd};
constexpr GridPoint kDigit6[] = {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6},
                                 {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}, kEnd};
constexpr GridPoint kDigit7[] = {{0, 0}, {4, 0}, {2, 3}, {2, 6}, kEnd};
constexpr GridPoint kDigit8[] = {{3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0},
                                 {4, 1}, {4, 2}, {3, 3}, {4, 4}, {4, 5}, {3, 6},
                                 {1, 6}, {0, 5}, {0, 4}, {1, 3}, kEnd};
constexpr GridPoint kDigit9[] = {{4, 2}, {3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0},
                                 {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, kEnd};

// Indexed by the digit itself, so the order of the entries matters.
constexpr std::span<const GridPoint> kDigits[10] = {kDigit0, kDigit1, kDigit2, kDigit3, kDigit4,
                                                    kDigit5, kDigit6, kDigit7, kDigit8, kDigit9};

}  // namespace

void DrawStrokeDigit(platform::Surface& s, int16_t orientation, int16_t x, int16_t y,
                     int16_t digit, int16_t size) {
  const double u = size / 6.0;
  if (digit < 0 || digit > 9) return;
  const int32_t black = platform::QBColor(0);
  auto canvasX = [&](const GridPoint& p) {
    // The quarter turn makes the grid's Y run to the right and its X run up. At size 6, where u is
    // 1, the upright top-left corner (0, 0) lands at (x, y + 4) and the top-right corner (4, 0) at
    // (x, y).
    return static_cast<float>(orientation == 1 ? x + p.Y * u : x + p.X * u);
  };
  auto canvasY = [&](const GridPoint& p) {
    return static_cast<float>(orientation == 1 ? y + (4 - p.X) * u : y + p.Y * u);
  };
  const std::span<const GridPoint> strokes = kDigits[digit];
  size_t i = 0;
  while (i < strokes.size()) {
    // First line of a stroke from its given start point, the rest from the current point.
    s.Line(canvasX(strokes[i]), canvasY(strokes[i]), canvasX(strokes[i + 1]),
           canvasY(strokes[i + 1]), black);
    // Line used up two points; each LineTo adds one more until the end mark. For digit 1 the
    // second stroke starts at index 4, and the walk ends at 7, the table's size.
    i += 2;
    for (; strokes[i].X >= 0; ++i) s.LineTo(canvasX(strokes[i]), canvasY(strokes[i]), black);
    ++i;  // past the stroke's end mark
  }
}

}  // namespace common
