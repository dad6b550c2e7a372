// The detailed plan's texts and dimensions: a text one character an item, a dimension as its two
// end dots, its line, its two extension lines and its figure, each an item of its own.
#include <cstdlib>

#include "common/text/cp932_codes.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/sheet_annotation.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/shell/program.h"
#include "plan/shell/text_dialogs.h"

namespace plan::detail {

namespace {

constexpr int16_t kVerticalFigure = 1, kHorizontalFigure = 2;
constexpr int kCellTenths = 150;
constexpr int16_t kDotRadius = 10;
constexpr int kSpace = 0x20, kWideSpace = 0x8140;

// Asks the figure (the default padded to five characters) and stores it at the point.
void DimensionFigure(PlanProgram& P, const QString& proposed, int16_t px, int16_t py,
                     int16_t orientation) {
  P.DialogValue = (proposed + QStringLiteral("     ")).left(5);
  AskDimension(P);
  const double v = common::Int(common::Val(P.DialogValue));
  if (v <= 0) return;
  const FigureFields f = FigureFieldsOf(v);
  AppendDetailItem(P, px, py, common::ToInt16(int64_t{orientation} * 10 + f.low), f.high,
                   kEntityDimensionFigure);
}

}  // namespace

void DetailText(PlanProgram& P, int16_t x, int16_t y) {
  P.DialogValue = QString();
  AskText(P);
  const QString text = P.DialogValue;
  if (text.isEmpty()) return;
  // A character the code page cannot hold comes back from the codec as "?".
  for (const int code : common::Cp932CharacterCodes(text)) {
    if (code == kSpace || code == kWideSpace) continue;
    const int w = code >= 1 && code <= 255 ? 2 : 1;
    AppendDetailItem(P, x, y, 0, static_cast<int16_t>(static_cast<uint16_t>(code)),
                     kEntityTextCharacter);
    x = common::CInt(x + static_cast<double>(kCellTenths) / w);
  }
}

void DetailDimensionLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int16_t x3, int16_t y3) {
  // Ordered as a decorative line's ends: left to right, top to bottom.
  OrderDecorativeEnds(x1, y1, x2, y2);
  // Only horizontal and vertical dimensions exist.
  if (x1 != x2 && y1 != y2) return;
  const bool vertical = x1 == x2;
  const int32_t L = vertical ? y2 - y1 : x2 - x1;
  if (L <= 0) return;
  AppendDetailItem(P, x1, y1, kDotRadius, 0, kEntityFullCircle);
  AppendDetailItem(P, x2, y2, kDotRadius, 0, kEntityFullCircle);
  AppendDetailItemOrdered(P, x1, y1, x2, y2, kEntitySolidLine);
  int16_t px = x1, py = y1;
  if (vertical) {
    AppendDetailItemOrdered(P, x1, y1, x3, y1, kEntitySolidLine);
    AppendDetailItemOrdered(P, x1, y2, x3, y2, kEntitySolidLine);
    py = common::CInt((static_cast<double>(y1) + y2) / 2);
  } else {
    AppendDetailItemOrdered(P, x1, y1, x1, y3, kEntitySolidLine);
    AppendDetailItemOrdered(P, x2, y1, x2, y3, kEntitySolidLine);
    px = common::CInt((static_cast<double>(x1) + x2) / 2);
  }
  const double mm = common::Int(L / 48.0 * (P.ModuleMm / 2.0) / 10.0);
  DimensionFigure(P, common::CStr(mm), px, py, vertical ? kVerticalFigure : kHorizontalFigure);
}

void DetailDimensionText(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int32_t across = std::abs(int32_t{x2} - x1);
  const int32_t along = std::abs(int32_t{y2} - y1);
  DimensionFigure(P, QString(), x1, y1, across > along ? kHorizontalFigure : kVerticalFigure);
}

}  // namespace plan::detail
