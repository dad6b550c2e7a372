#include "plan/display/line_drawers.h"

#include <string>

#include "common/stroke_digits.h"
#include "common/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/shell/program.h"
#include "platform/surface.h"
#include "platform/text_codec.h"

namespace plan {

namespace {

// Stored tenths to the nearest whole canvas unit, halves to even.
int16_t Whole(int16_t tenths) { return common::CInt(tenths / 10.0); }

constexpr int16_t kLineColour = 3;
constexpr int16_t kDimensionLineColour = 0;
constexpr int16_t kLine11Colour = 2;
constexpr int16_t kLine12Colour = 6;
constexpr int16_t kTextCellColour = 5;
constexpr int16_t kTextKind = 9;
constexpr int16_t kDimensionFigureKind = 10;
constexpr int16_t kCircleKinds = 1000;

// Characters of a text stand this far apart; a cell is this high.
constexpr int kCharacterPitch = 15;
constexpr int kCellHeight = 14;
// Dimension figures: digit size, pitch, and the distance from the reference point.
constexpr int16_t kDigitSize = 8;
constexpr double kDigitPitch = 7;
constexpr int kFigureDistance = 10;

const QString kTextFont = QStringLiteral("ＭＳ ゴシック");

// A two-point primitive of the canvas in whole units.
using TwoPointPrimitive = void (*)(platform::Surface&, int16_t, int16_t, int16_t, int16_t,
                                   int16_t);

// A stored figure: the four tenths to whole units, then the primitive.
void DrawStored(TwoPointPrimitive primitive, platform::Surface& s, int16_t x1, int16_t y1,
                int16_t x2, int16_t y2, int16_t colour) {
  primitive(s, Whole(x1), Whole(y1), Whole(x2), Whole(y2), colour);
}

}  // namespace

QString CharacterOfCode(int16_t code) {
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

void DrawStoredDottedLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                          int16_t colour) {
  DrawStored(PrimDotLine, s, x1, y1, x2, y2, colour);
}

void DrawStoredDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           int16_t colour) {
  DrawStored(PrimDashDotLine, s, x1, y1, x2, y2, colour);
}

void DrawStoredBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour) {
  DrawStored(PrimBox, s, x1, y1, x2, y2, colour);
}

void DrawTextCharacter(platform::Surface& s, float planZoom, int16_t& x, int16_t& y, int16_t n,
                       int16_t code, int16_t colour) {
  x = Whole(x);
  y = Whole(y);
  const int w = (code >= 1 && code <= 255) ? 2 : 1;
  const int cellX = x + kCharacterPitch * n;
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
  PrimBox(s, common::CInt(cellX), common::CInt(y - kCellHeight),
          common::CInt(cellX + 13.0 / w), y, kTextCellColour);
}

void DrawDimensionFigure(platform::Surface& s, int16_t& x, int16_t& y, int16_t field3,
                         int16_t field4) {
  const int16_t orientation = static_cast<int16_t>(field3 / 10);
  // Formed in 32 bits: a figure above 32767 mm is drawn, not an overflow inside a redraw.
  const int32_t value = static_cast<int32_t>(field4) * 10 + field3 % 10;
  x = Whole(x);
  y = Whole(y);
  const QString text = common::Str(static_cast<int64_t>(value));
  const int m = static_cast<int>(text.size());
  for (int i = 2; i <= m; ++i) {
    const int off = common::CInt(-3.5 * (m - 1) + kDigitPitch * (i - 2));
    const QChar ch = text[i - 1];
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) continue;
    const auto digit = static_cast<int16_t>(ch.unicode() - u'0');
    if (orientation == 1) {
      common::DrawStrokeDigit(s, orientation, static_cast<int16_t>(x - kFigureDistance),
                              static_cast<int16_t>(y - (off + 7)), digit, kDigitSize);
    } else {
      common::DrawStrokeDigit(s, orientation, static_cast<int16_t>(x + off),
                              static_cast<int16_t>(y - kFigureDistance), digit, kDigitSize);
    }
  }
}

void DrawCircleOrArc(platform::Surface& s, int16_t x, int16_t y, int16_t radius, int16_t start,
                     int16_t kind, int16_t colour) {
  const int16_t cx = Whole(x), cy = Whole(y);
  const double r = radius / 10.0;
  const float from = static_cast<float>(start / 1000.0);
  const float to = static_cast<float>((kind - 1005) / 1000.0);
  if (from == 0 && to > 6.27f) {
    PrimCircle(s, cx, cy, r, colour);
  } else {
    PrimArc(s, cx, cy, r, from, to, colour);
  }
}

void DrawPlanLine(PlanProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  const int floor = P.CurrentFloor;
  const int row = P.ClickStep;
  const int16_t kind = P.PlanLines(5, floor, row);
  if (kind <= 0) return;
  int16_t f1 = P.PlanLines(1, floor, row);
  int16_t f2 = P.PlanLines(2, floor, row);
  const int16_t f3 = P.PlanLines(3, floor, row);
  const int16_t f4 = P.PlanLines(4, floor, row);
  if (kind >= kCircleKinds) {
    DrawCircleOrArc(canvas, f1, f2, f3, f4, kind, kLineColour);
    return;
  }
  switch (kind) {
    case 1:
    case 5:
    case 6:
    case 7:
    case 13:
      DrawStoredLine(canvas, f1, f2, f3, f4, kLineColour);
      break;
    case 2:
      DrawStoredDottedLine(canvas, f1, f2, f3, f4, kLineColour);
      break;
    case 3:
      DrawStoredDashDotLine(canvas, f1, f2, f3, f4, kLineColour);
      break;
    case 4:
      DrawStoredLine(canvas, f1, f2, f3, f4, kDimensionLineColour);
      break;
    case kTextKind:
      DrawTextCharacter(canvas, P.PlanZoom, f1, f2, f3, f4, 0);
      break;
    case kDimensionFigureKind:
      DrawDimensionFigure(canvas, f1, f2, f3, f4);
      break;
    case 11:
      DrawStoredLine(canvas, f1, f2, f3, f4, kLine11Colour);
      break;
    case 12:
      DrawStoredLine(canvas, f1, f2, f3, f4, kLine12Colour);
      break;
    case 14:
      DrawStoredBox(canvas, f1, f2, f3, f4, kLineColour);
      break;
    default:  // 8 and 15-999 are not drawn
      break;
  }
}

}  // namespace plan
