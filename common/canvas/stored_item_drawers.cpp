/*
 * Turns the 16-bit fields of stored items into calls of the canvas primitives. Text cells,
 * dimension figures and arc centres first bring their reference point to whole units through
 * Whole, and offsets within the item are added after that; boxes and radii keep their fractions.
 * Character codes become text through CharacterOfCode, and figures are drawn digit by digit with
 * DrawStrokeDigit.
 */
#include "common/canvas/stored_item_drawers.h"

#include <string>

#include "common/canvas/canvas_primitives.h"
#include "common/canvas/plan_primitives.h"
#include "common/canvas/stroke_digits.h"
#include "common/vb/vb_numeric.h"
#include "platform/surface.h"
#include "platform/text_codec.h"

namespace common {

namespace {

// Stored tenths to the nearest whole canvas unit, halves to even.
int16_t Whole(int16_t tenths) { return CInt(tenths / 10.0); }

constexpr int16_t kTextCellColour = 5;
// Characters of a text stand this far apart; a cell is this high.
constexpr int kCharacterPitch = 15;
constexpr int kCellHeight = 14;
// Dimension figures: digit size, pitch, and the distance from the reference point.
constexpr int16_t kDigitSize = 8;
constexpr double kDigitPitch = 7;
constexpr int kFigureDistance = 10;

const QString kTextFont = QStringLiteral("ＭＳ ゴシック");

}  // namespace

QString CharacterOfCode(int16_t code) {
  // The unsigned view brings back lead bytes above 7F: -32096 becomes 33440, hex 82A0, and so the
  // bytes 82 and A0.
  const auto u = static_cast<uint16_t>(code);
  if (u == 0) return {};
  std::string bytes;
  if (u <= 255) {
    bytes.push_back(static_cast<char>(u));
  } else {
    bytes.push_back(static_cast<char>(u >> 8));
    bytes.push_back(static_cast<char>(u & 0xFF));
  }
  return platform::FromCp932(bytes);
}

void DrawTextCharacter(platform::Surface& s, float planZoom, int16_t x, int16_t y, int16_t n,
                       int16_t code) {
  x = Whole(x);
  y = Whole(y);
  // Halves the cell for a one-byte code. Code 0 keeps the full width, so its empty cell is still
  // outlined.
  const int w = (code >= 1 && code <= 255) ? 2 : 1;
  // A 16-bit sum in the drawing tables' arithmetic: beyond 32767 it is an overflow.
  const int16_t cellX = CInt(static_cast<int32_t>(x) + kCharacterPitch * n);
  if (planZoom > 0) {
    if (planZoom == 2) {
      s.SetFontSize(10);
    } else if (planZoom == 1) {
      s.SetFontSize(8);
    }
    s.SetFontName(kTextFont);
    s.SetCurrentX(cellX);
    s.SetCurrentY(y - kCellHeight);
    s.Print(CharacterOfCode(code));
  }
  PrimBox(s, cellX, CInt(y - kCellHeight), CInt(cellX + 13.0 / w), y, kTextCellColour);
}

void DrawDimensionFigure(platform::Surface& s, int16_t x, int16_t y, int16_t code,
                         int16_t high) {
  // Code 13 with high 364 means orientation 1 and value 3643.
  const int16_t orientation = static_cast<int16_t>(code / 10);
  // Formed in 32 bits: a figure above 32767 mm is drawn, not an overflow inside a redraw.
  const int32_t value = static_cast<int32_t>(high) * 10 + code % 10;
  x = Whole(x);
  y = Whole(y);
  const QString text = Str(static_cast<int64_t>(value));
  const int m = static_cast<int>(text.size());
  // The first character of the text is the place of the sign, so the digits start at the second
  // and number m - 1.
  for (int i = 2; i <= m; ++i) {
    // Half the figure's width to the left, then one pitch per digit: four digits start at -14, -7,
    // 0 and 7. For odd counts the halves round to even, so three digits start at -10, -4 and 4.
    const int off = CInt(-3.5 * (m - 1) + kDigitPitch * (i - 2));
    const QChar ch = text[i - 1];
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) continue;
    const auto digit = static_cast<int16_t>(ch.unicode() - u'0');
    if (orientation == 1) {
      // Later digits go up the screen. A digit is placed by its top edge, which is the far end of
      // its cell in this reading direction, hence the extra 7.
      DrawStrokeDigit(s, orientation, static_cast<int16_t>(x - kFigureDistance),
                      static_cast<int16_t>(y - (off + 7)), digit, kDigitSize);
    } else {
      DrawStrokeDigit(s, orientation, static_cast<int16_t>(x + off),
                      static_cast<int16_t>(y - kFigureDistance), digit, kDigitSize);
    }
  }
}

void DrawStoredBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour) {
  PrimBox(s, static_cast<float>(x1 / 10.0), static_cast<float>(y1 / 10.0),
          static_cast<float>(x2 / 10.0), static_cast<float>(y2 / 10.0), colour);
}

void DrawCircleOrArc(platform::Surface& s, int16_t x, int16_t y, int16_t radius, int16_t start,
                     int16_t kind, int16_t colour) {
  const int16_t cx = Whole(x), cy = Whole(y);
  const float r = static_cast<float>(radius / 10.0);
  const float from = static_cast<float>(start / 1000.0);
  // Kind 2576 ends the arc at 1.571, a quarter turn from 0; kind 7288 gives 6.283, which with
  // start 0 takes the full circle.
  const float to = static_cast<float>((kind - 1005) / 1000.0);
  if (from == 0 && to > 6.27f) {
    PrimCircle(s, cx, cy, r, colour);
  } else {
    PrimArc(s, cx, cy, r, from, to, colour);
  }
}

}  // namespace common
