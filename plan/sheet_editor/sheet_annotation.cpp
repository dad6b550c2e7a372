/*
 * Turns the user's clicks and dialog answers into annotation items stored with StoreEntity2D on
 * the current face. A text becomes one item per character, a dimension line becomes ticks, lines
 * and a figure. Both dimension tools end in AskAndStoreFigure, which asks for the value and packs
 * it into two fields through FigureFieldsOf.
 */
#include "plan/sheet_editor/sheet_annotation.h"

#include <cstdlib>
#include <string>

#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/program.h"
#include "plan/shell/text_dialogs.h"
#include "platform/text_codec.h"

namespace plan {

namespace {

// The orientation is stored as the tens of the figure's third field, above the last digit of the
// value.
constexpr int16_t kVerticalFigure = 1;
constexpr int16_t kHorizontalFigure = 2;
constexpr int kCellTenths = 150;
// Tick sizes are circle radii in tenths: 10 is one canvas unit, 20 is two.
constexpr int16_t kDevelopmentTick = 10;
constexpr int16_t kElevationTick = 20;
constexpr int16_t kDevelopmentCode = 9;

// The character's Shift_JIS code, lead byte high, as a signed 16-bit value; a character the
// code page cannot hold comes back from the codec as "?".
int16_t CharacterCode(const QString& c) {
  const std::string bytes = platform::ToCp932(c);
  if (bytes.empty()) return 0;
  unsigned code = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() > 1) code = code * 256 + static_cast<unsigned char>(bytes[1]);
  // Two-byte codes have a lead byte of 0x81 or more and so come out negative: 0x82A0 becomes
  // -32096. ElevationText relies on this to tell them from single-byte codes.
  return static_cast<int16_t>(static_cast<uint16_t>(code));
}

// Asks the value (default in the box) and stores the figure at the anchor.
void AskAndStoreFigure(PlanProgram& P, int16_t x, int16_t y, int16_t orientation,
                       const QString& proposed) {
  P.DialogValue = proposed.left(5) + QStringLiteral("     ");
  AskDimension(P);
  if (P.DialogValue.isEmpty()) return;
  // Text that holds no number reads as 0 and, like a value below 1, stores nothing.
  const double v = common::Int(common::Val(P.DialogValue));
  if (v <= 0) return;
  const FigureFields f = FigureFieldsOf(v);
  // A horizontal 12345 is stored as 2 * 10 + 5 = 25 and 1234.
  StoreEntity2D(P, x, y, common::ToInt16(int64_t{orientation} * 10 + f.low), f.high, kEntityDimensionFigure);
}

}  // namespace

// Split because five digits, up to 99999, do not fit one 16-bit field. Of a longer value only the
// last five digits remain.
FigureFields FigureFieldsOf(double value) {
  const QString s = (QStringLiteral("00000") + common::Str(value)).right(5);
  return {common::CInt(common::Val(s.left(4))), common::CInt(common::Val(s.right(1)))};
}

void ElevationText(PlanProgram& P, int16_t x, int16_t y) {
  P.DialogValue = QString();
  AskText(P);
  const QString text = P.DialogValue;
  for (int i = 0; i < text.size();) {
    // A character outside the basic plane is one character of two UTF-16 units.
    const int units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString c = text.mid(i, units);
    i += units;
    // A space of either width stores nothing and leaves x where it is.
    if (c == QStringLiteral(" ") || c == QString(QChar(0x3000))) continue;
    const int16_t code = CharacterCode(c);
    // Single-byte characters take half a cell: after one at x = 100 the next starts at 175, after
    // a two-byte one at 250.
    const int cell = code >= 1 && code <= 255 ? kCellTenths / 2 : kCellTenths;
    StoreEntity2D(P, x, y, 0, code, kEntityTextCharacter);
    x = common::ToInt16(int64_t{x} + cell);
  }
}

void ElevationDimensionLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int16_t cx, int16_t cy) {
  OrderDecorativeEnds(x1, y1, x2, y2);
  const bool vertical = x1 == x2;
  // Measured along one axis only; ends that differ in x at all count as horizontal. The difference
  // is positive only with the ends in order, hence the ordering first.
  const int length = vertical ? y2 - y1 : x2 - x1;
  if (length < 1) {
    P.ui.Beep();
    return;
  }
  const int16_t tick = P.DrawingCode == kDevelopmentCode ? kDevelopmentTick : kElevationTick;
  StoreEntity2D(P, x1, y1, tick, 0, kEntityFullCircle);
  StoreEntity2D(P, x2, y2, tick, 0, kEntityFullCircle);
  StoreOrderedEntity2D(P, x1, y1, x2, y2, kEntitySolidLine);
  int16_t ax = x1, ay = y1;
  if (vertical) {
    // The extension lines leave both ends at right angles and stop at the third click's
    // coordinate.
    StoreOrderedEntity2D(P, x1, y1, cx, y1, kEntitySolidLine);
    StoreOrderedEntity2D(P, x1, y2, cx, y2, kEntitySolidLine);
    ay = common::CInt((y1 + y2) / 2.0);
  } else {
    StoreOrderedEntity2D(P, x1, y1, x1, cy, kEntitySolidLine);
    StoreOrderedEntity2D(P, x2, y1, x2, cy, kEntitySolidLine);
    ax = common::CInt((x1 + x2) / 2.0);
  }
  // One module (960 tenths) is ModuleMm millimetres; whole millimetres are proposed.
  const int64_t mm = int64_t{length} * P.ModuleMm / 960;
  // With ModuleMm 910 a length of 1000 proposes 947, the remainder dropped. The lines are already
  // stored, so an empty answer leaves them without a figure.
  AskAndStoreFigure(P, ax, ay, vertical ? kVerticalFigure : kHorizontalFigure,
                    common::CStr(mm));
}

void ElevationDimensionFigure(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int across = std::abs(int{x2} - x1);
  const int along = std::abs(int{y2} - y1);
  // Equal extents, including two clicks on one point, give a vertical figure. No value is
  // proposed.
  AskAndStoreFigure(P, x1, y1, across > along ? kHorizontalFigure : kVerticalFigure, QString());
}

}  // namespace plan
