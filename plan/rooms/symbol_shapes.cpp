// The short symbol tools: decorative lines, the rectangle, the circle, texts, dimension lines
// and free dimension figures.
#include <QString>
#include <string>

#include "common/vb/vb_numeric.h"
#include "plan/rooms/symbol_command.h"
#include "plan/shell/program.h"
#include "plan/shell/text_dialogs.h"
#include "platform/text_codec.h"

namespace plan {

namespace {

// Characters of a text stand this far apart, in stored units.
constexpr int kCharacterPitch = 150;
// The dots at the two ends of a dimension line: radius in stored units.
constexpr int16_t kDimensionDotRadius = 20;
// Dimension figures: vertical (measuring along y), horizontal (along x).
constexpr int16_t kVerticalFigure = 1;
constexpr int16_t kHorizontalFigure = 2;

constexpr unsigned char kBlank = 0x20;
constexpr int kFullWidthBlank = 0x8140;

// (a + b) / 2 as the system forms it: the 16-bit sum, then halved and rounded.
int16_t Middle(int16_t a, int16_t b) { return common::CInt(common::Sum16(a, b) / 2.0); }

bool StoreLine(PlanProgram& P, SymbolWork& w, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
               int16_t kind) {
  w.item = {x1, y1, x2, y2, kind};
  return OrderSymbolEnds(P, w);
}

bool StoreCircle(PlanProgram& P, SymbolWork& w, int16_t x, int16_t y, int16_t radius) {
  w.item = {x, y, radius, 0, kFullCircleKind};
  return StoreSymbolLine(P, w);
}

// A figure of value mm (above 0) with its bottom centre at (x, y): the value without its last
// digit in field 4, orientation x 10 + the last digit in field 3.
bool StoreFigure(PlanProgram& P, SymbolWork& w, int16_t x, int16_t y, int16_t orientation,
                 int32_t value) {
  const int16_t lastDigit = static_cast<int16_t>(value % 10);
  w.item = {x, y, common::ToInt16(int64_t{orientation} * 10 + lastDigit),
            common::ToInt16(value / 10), kDimensionFigureKind};
  return StoreSymbolLine(P, w);
}

}  // namespace

bool DecorativeLine(PlanProgram& P, SymbolWork& w) {
  OrderSymbolPoints(w);
  return StoreLine(P, w, w.x1, w.y1, w.x2, w.y2, static_cast<int16_t>(P.CurrentTool + 1));
}

bool SymbolRectangle(PlanProgram& P, SymbolWork& w) {
  if (w.x1 > w.x2) common::SwapIntegers(w.x1, w.x2);
  if (w.y1 > w.y2) common::SwapIntegers(w.y1, w.y2);
  // Top, bottom, left, right; always solid.
  return StoreLine(P, w, w.x1, w.y1, w.x2, w.y1, kSolidLineKind) &&
         StoreLine(P, w, w.x1, w.y2, w.x2, w.y2, kSolidLineKind) &&
         StoreLine(P, w, w.x1, w.y1, w.x1, w.y2, kSolidLineKind) &&
         StoreLine(P, w, w.x2, w.y1, w.x2, w.y2, kSolidLineKind);
}

bool SymbolCircle(PlanProgram& P, SymbolWork& w) {
  // The canvas keeps the radius its rubber band shows in ClickX(2).
  const int16_t radius = SymbolTenths(P.ClickX(2));
  if (!StoreCircle(P, w, w.x1, w.y1, radius)) return false;
  P.ClickX(2) = 0;
  return true;
}

bool SymbolText(PlanProgram& P, SymbolWork& w) {
  int16_t x = w.x1;
  P.DialogValue = QString();
  AskText(P);
  const QString text = P.DialogValue;
  if (text.isEmpty()) return false;
  // One item per character, its Shift_JIS code as a signed 16-bit value. Blanks store nothing
  // and take no room.
  const std::string bytes = platform::ToCp932(text);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int code = lead;
    if (platform::IsCp932LeadByte(lead) && i + 1 < bytes.size()) {
      code = lead * 256 + static_cast<unsigned char>(bytes[++i]);
    }
    if (code == kBlank || code == kFullWidthBlank) continue;
    w.item = {x, w.y1, 0, static_cast<int16_t>(static_cast<uint16_t>(code)), kTextCharacterKind};
    if (!StoreSymbolLine(P, w)) return false;
    x = common::Sum16(x, kCharacterPitch);
  }
  return true;
}

bool DimensionLine(PlanProgram& P, SymbolWork& w) {
  OrderSymbolPoints(w);
  const bool horizontal = w.x1 != w.x2;
  const int16_t length = horizontal ? common::Diff16(w.x2, w.x1) : common::Diff16(w.y2, w.y1);
  const int16_t orientation = horizontal ? kHorizontalFigure : kVerticalFigure;
  if (!StoreCircle(P, w, w.x1, w.y1, kDimensionDotRadius)) return false;
  if (!StoreCircle(P, w, w.x2, w.y2, kDimensionDotRadius)) return false;
  if (!StoreLine(P, w, w.x1, w.y1, w.x2, w.y2, kDimensionLineKind)) return false;

  // The extension lines reach to the third click, both from the first point's x or y.
  int16_t anchorX, anchorY;
  if (horizontal) {
    const int16_t reach = SymbolTenths(P.CursorY);
    if (!StoreLine(P, w, w.x1, w.y1, w.x1, reach, kDimensionLineKind)) return false;
    if (!StoreLine(P, w, w.x2, w.y1, w.x2, reach, kDimensionLineKind)) return false;
    anchorX = Middle(w.x1, w.x2);
    anchorY = w.y1;
  } else {
    const int16_t reach = SymbolTenths(P.CursorX);
    if (!StoreLine(P, w, w.x1, w.y1, reach, w.y1, kDimensionLineKind)) return false;
    if (!StoreLine(P, w, w.x1, w.y2, reach, w.y2, kDimensionLineKind)) return false;
    anchorX = w.x1;
    anchorY = Middle(w.y1, w.y2);
  }
  // 960 stored units are one module of ModuleMm mm; the figure shows whole millimetres.
  const double mm = length / 48.0 * (P.ModuleMm / 2.0) / 10.0;
  const int32_t value = common::CLng(common::Int(mm));
  return StoreFigure(P, w, anchorX, anchorY, orientation, value);
}

bool DimensionFigure(PlanProgram& P, SymbolWork& w) {
  const int32_t across = std::abs(int32_t{w.x2} - w.x1);
  const int32_t along = std::abs(int32_t{w.y2} - w.y1);
  const int16_t orientation = across > along ? kHorizontalFigure : kVerticalFigure;
  P.DialogValue = QString();
  AskDimension(P);
  const double typed = common::Val(P.DialogValue);
  if (typed == 0) return false;
  const int32_t value = common::CLng(common::Int(typed));
  if (value <= 0) return true;
  return StoreFigure(P, w, w.x1, w.y1, orientation, value);
}

}  // namespace plan
