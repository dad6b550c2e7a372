// The layout plan's command: the clicked points in tenths and their order, the storing of
// items, and the drawing tools (lines, rectangle, circle, arc, hatching, text, dimensions).
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>

#include "common/text/jis.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/rooms/three_point_arc.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/shell/text_dialogs.h"
#include "plan/site/form_haich.h"
#include "plan/site/layout_command.h"
#include "plan/site/layout_mode.h"

namespace plan {

namespace {

// A module below this, zero included, is replaced by the default before a tool divides by it.
constexpr int16_t kLeastModule = 1600;
constexpr int16_t kDefaultModule = 1820;
constexpr int16_t kTickRadius = 20;

// The last point of a command is the cursor, not a stored click. With three points only the first
// two are returned, and the arc and the dimension line read the cursor themselves. A single click
// leaves x2 and y2 at 0.
LayoutPoints PointsOfClick(const PlanProgram& P) {
  LayoutPoints p;
  switch (P.ToolPhase) {
    case common::kSingleClick:
      p.x1 = common::ToTenths(P.CursorX), p.y1 = common::ToTenths(P.CursorY);
      break;
    case common::kThreePoints:
      p.x1 = common::ToTenths(P.ClickX(1)), p.y1 = common::ToTenths(P.ClickY(1));
      p.x2 = common::ToTenths(P.ClickX(2)), p.y2 = common::ToTenths(P.ClickY(2));
      break;
    default:
      p.x1 = common::ToTenths(P.ClickX(1)), p.y1 = common::ToTenths(P.ClickY(1));
      p.x2 = common::ToTenths(P.CursorX), p.y2 = common::ToTenths(P.CursorY);
      break;
  }
  return p;
}

// Puts the left end first, or the upper end of a vertical line. A slanted line swaps both
// coordinates so its ends stay paired: (50,20)-(10,80) becomes (10,80)-(50,20).
void OrderLine(LayoutPoints& p) {
  if (p.y1 == p.y2 && p.x1 > p.x2) {
    std::swap(p.x1, p.x2);
  } else if (p.x1 == p.x2 && p.y1 > p.y2) {
    std::swap(p.y1, p.y2);
  } else if (p.x1 > p.x2) {
    std::swap(p.x1, p.x2);
    std::swap(p.y1, p.y2);
  }
}

// Sorts x and y separately, so the result is the upper left and lower right corner even if neither
// was clicked: (300,500)-(100,700) becomes (100,500)-(300,700). The hatching and the range tests
// need this order.
void OrderBox(LayoutPoints& p) {
  if (p.x1 > p.x2) std::swap(p.x1, p.x2);
  if (p.y1 > p.y2) std::swap(p.y1, p.y2);
}

// The hatch spacing in tenths: the palette's box by its own rule (10-500 mm, else 50).
int16_t HatchPitch(PlanProgram& P) {
  double mm = P.FormHaich.Loaded() ? common::Val(P.FormHaich().Text1->text()) : 100;
  HatchSpacingMm(mm);
  // One module is 960 tenths: 100 mm at a module of 1820 gives 52.7, rounded to 53.
  return common::CInt(mm / P.ModuleMm * 960);
}

void Hatching(PlanProgram& P, const LayoutPoints& b) {
  const int32_t p = HatchPitch(P);
  // Without a positive pitch the lines would not advance and the endless loop below would not
  // reach its return.
  if (p <= 0) return;
  const int32_t h = std::abs(int32_t{b.y2} - b.y1);
  for (int32_t n = 1;; ++n) {
    switch (P.CurrentTool) {
      case kLayoutHatchHorizontal: {
        const int32_t y = b.y1 + p * n;
        // Ends the hatching once a line would lie within one pitch of the far border. A box from y
        // 0 to 300 with pitch 53 gets lines at 53, 106, 159 and 212; 265 is not below 247.
        if (!(y < b.y2 - p)) return;
        StoreOrderedLayoutItem(P, b.x1, static_cast<int16_t>(y), b.x2, static_cast<int16_t>(y), kEntitySolidLine);
        break;
      }
      case kLayoutHatchVertical: {
        const int32_t x = b.x1 + p * n;
        if (!(x < b.x2 - p)) return;
        StoreOrderedLayoutItem(P, static_cast<int16_t>(x), b.y1, static_cast<int16_t>(x), b.y2, kEntitySolidLine);
        break;
      }
      case kLayoutHatchRising:
      case kLayoutHatchFalling: {
        const bool rising = P.CurrentTool == kLayoutHatchRising;
        int32_t ax = b.x1 + p * n, ay = rising ? b.y1 : b.y2;
        int32_t bx = ax - h, by = rising ? b.y2 : b.y2 - h;
        if (bx < b.x1) {
          by = rising ? b.y1 + (ax - b.x1) : b.y2 - (ax - b.x1);
          bx = b.x1;
        }
        if (ax > b.x2) {
          ay = rising ? by - (b.x2 - bx) : by + (b.x2 - bx);
          ax = b.x2;
        }
        // The lower left end has passed the right border, so no later line can touch the box.
        if (!(bx < b.x2)) return;
        StoreOrderedLayoutItem(P, common::ToInt16(ax), common::ToInt16(ay), common::ToInt16(bx),
                               common::ToInt16(by), kEntitySolidLine);
        break;
      }
      default: return;
    }
  }
}

void Text(PlanProgram& P, const LayoutPoints& p) {
  P.DialogValue = QString();
  AskText(P);
  if (P.DialogValue.isEmpty()) return;
  double x = p.x1;
  for (const QChar ch : P.DialogValue) {
    if (ch == QChar(0x3000) || ch == QChar(' ')) continue;
    const int code = common::ShiftJisCode(ch);
    StoreLayoutItem(P, common::CInt(x), p.y1, 0, static_cast<int16_t>(code), kEntityTextCharacter);
    // Codes 1 to 255 are half width and advance 75, others 150: a Latin letter at x 100 puts the
    // next character at 175. The test uses the int, before the stored code is narrowed to 16 bits.
    const int w = (code <= 0 || code >= 256) ? 1 : 2;
    x = common::CInt(x + 150.0 / w);
  }
}

// Asks the figure with `proposal` and stores it as a dimension figure at (x, y).
void AskDimensionFigure(PlanProgram& P, const QString& proposal, int direction, int16_t x, int16_t y) {
  // Padding makes an empty proposal five blanks, so the emptiness test does not catch it; blanks
  // have the value 0 and are turned away by the test for a positive figure.
  P.DialogValue = (proposal + QStringLiteral("     ")).left(5);
  AskDimension(P);
  if (P.DialogValue.isEmpty()) return;
  const double v = common::Int(common::Val(P.DialogValue));
  if (v <= 0) return;
  const int32_t whole = static_cast<int32_t>(v);
  // Splits the figure to fit 16-bit fields: field 3 holds the direction and the last digit, field
  // 4 the rest. A horizontal 1820 is stored as 20 and 182; the deletes read the direction back
  // from field 3.
  StoreLayoutItem(P, x, y, static_cast<int16_t>(direction * 10 + whole % 10),
                  common::ToInt16(whole / 10), kEntityDimensionFigure);
}

void DimensionLine(PlanProgram& P, const LayoutPoints& p) {
  const bool horizontal = p.x1 != p.x2;
  // Not negative, since RunTool has ordered the points.
  const int32_t L = horizontal ? int32_t{p.x2} - p.x1 : int32_t{p.y2} - p.y1;
  StoreLayoutItem(P, p.x1, p.y1, kTickRadius, 0, kEntityFullCircle);
  StoreLayoutItem(P, p.x2, p.y2, kTickRadius, 0, kEntityFullCircle);
  StoreOrderedLayoutItem(P, p.x1, p.y1, p.x2, p.y2, kEntitySolidLine);
  int16_t fx, fy;
  if (!horizontal) {
    // The third point counts only by its x here, by its y for a horizontal dimension: both
    // extension lines run to that level.
    const int16_t e = common::ToTenths(P.CursorX);
    StoreOrderedLayoutItem(P, p.x1, p.y1, e, p.y1, kEntitySolidLine);
    StoreOrderedLayoutItem(P, p.x1, p.y2, e, p.y2, kEntitySolidLine);
    fx = p.x1, fy = common::CInt((double(p.y1) + p.y2) / 2);
  } else {
    const int16_t e = common::ToTenths(P.CursorY);
    StoreOrderedLayoutItem(P, p.x1, p.y1, p.x1, e, kEntitySolidLine);
    StoreOrderedLayoutItem(P, p.x2, p.y1, p.x2, e, kEntitySolidLine);
    fx = common::CInt((double(p.x1) + p.x2) / 2), fy = p.y1;
  }
  // The reverse of the scale in HatchPitch, rounded down: L 960 at module 1820 is 20 * 910 / 10 =
  // 1820 mm.
  const double mm = common::Int(L / 48.0 * (P.ModuleMm / 2.0) / 10);
  // Asked after the lines are stored, so an empty answer leaves the dimension line without a
  // figure.
  AskDimensionFigure(P, QString::number(static_cast<int64_t>(mm)), horizontal ? 2 : 1, fx, fy);
}

void RunTool(PlanProgram& P, LayoutPoints p) {
  const int16_t tool = P.CurrentTool;
  // Circle, arc, text and dimension figure are in neither test, because their first point has a
  // meaning of its own that a swap would lose.
  if (tool <= kLayoutDashDotLine || tool == kLayoutDimensionLine) OrderLine(p);
  if (tool == kLayoutRectangle || (tool >= kLayoutHatchHorizontal && tool <= kLayoutHatchFalling) ||
      tool == kLayoutDeleteRange || tool == kLayoutFaceCut) {
    OrderBox(p);
  }
  switch (tool) {
    case kLayoutSolidLine:
    case kLayoutDottedLine:
    case kLayoutDashDotLine:
      // The line kinds run one above the tool numbers: the dotted line, tool 1, is stored as kind
      // 2.
      StoreOrderedLayoutItem(P, p.x1, p.y1, p.x2, p.y2, static_cast<int16_t>(tool + 1));
      break;
    case kLayoutRectangle:
      // Four separate items, so each side can later be deleted or cut alone. A face that fills up
      // midway keeps the sides already stored.
      StoreOrderedLayoutItem(P, p.x1, p.y1, p.x2, p.y1, kEntitySolidLine);
      StoreOrderedLayoutItem(P, p.x2, p.y1, p.x2, p.y2, kEntitySolidLine);
      StoreOrderedLayoutItem(P, p.x1, p.y2, p.x2, p.y2, kEntitySolidLine);
      StoreOrderedLayoutItem(P, p.x1, p.y1, p.x1, p.y2, kEntitySolidLine);
      break;
    case kLayoutCircle:
      // ClickX(2) holds the radius here, not a position; it goes into field 3, where CircleInside
      // expects it.
      StoreLayoutItem(P, p.x1, p.y1, common::ToTenths(P.ClickX(2)), 0, kEntityFullCircle);
      P.ClickX(2) = 0;
      break;
    case kLayoutArc: {
      std::array<int16_t, 5> item{};
      // Exact distances from the centre, unlike the symbol mode's.
      if (ThreePointArcItem(P, p.x1, p.y1, p.x2, p.y2, common::ToTenths(P.CursorX), common::ToTenths(P.CursorY), kLayoutPi,
                            ArcRounding{false, false}, item)) {
        StoreLayoutItem(P, item[0], item[1], item[2], item[3], item[4]);
      }
      break;
    }
    case kLayoutHatchHorizontal:
    case kLayoutHatchVertical:
    case kLayoutHatchRising:
    case kLayoutHatchFalling: Hatching(P, p); break;
    case kLayoutText: Text(P, p); break;
    case kLayoutDimensionLine: DimensionLine(P, p); break;
    case kLayoutDimensionFigure: {
      // The second point gives only the direction: from (100,100) to (180,130) is 80 across and 30
      // down, so 2, horizontal. Equal distances give 1, vertical.
      const int direction = std::abs(int32_t{p.x2} - p.x1) > std::abs(int32_t{p.y2} - p.y1) ? 2 : 1;
      AskDimensionFigure(P, QString(), direction, p.x1, p.y1);
      break;
    }
    case kLayoutDeleteOne: LayoutDeleteOne(P, p.x1, p.y1); break;
    case kLayoutDeleteRange: LayoutDeleteRange(P, p); break;
    case kLayoutFaceCut: LayoutFaceCut(P, p); break;
    default: break;
  }
}

}  // namespace

void StoreLayoutItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
  if (P.EntityCount2D(1) > kLayoutCapacity - 1) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("※この面には 内容がいっぱいで書けません｡"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QString());
    throw LayoutFaceFull{};
  }
  const int n = P.EntityCount2D(1);
  const int16_t v[5] = {x1, y1, x2, y2, kind};
  for (int f = 1; f <= 5; ++f) P.Entities2D(1, f, n) = v[f - 1];
  P.EntityCount2D(1) = static_cast<int16_t>(n + 1);
  if (P.FormSakuz.Loaded()) {
    // DrawLayoutEntity takes its item number from ClickStep, so the word is borrowed and put back;
    // otherwise the item number would stand as the click count.
    const int16_t step = P.ClickStep;
    P.ClickStep = static_cast<int16_t>(n);
    DrawLayoutEntity(P);
    P.ClickStep = step;
  }
}

void StoreOrderedLayoutItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int16_t kind) {
  // HitAt and the box tests take field 1 as the left end. A line stored from x 500 to 100 could
  // not be hit, as no x is both at least 490 and at most 110.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x1 == x2 && y1 > y2) std::swap(y1, y2);
  StoreLayoutItem(P, x1, y1, x2, y2, kind);
}

void LayoutCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // Settled before RunTool, because the hatch pitch and the dimension figure are both computed
    // from ModuleMm.
    if (P.ViewSettings(1, 2) < kLeastModule) P.ViewSettings(1, 2) = kDefaultModule;
    P.ModuleMm = P.ViewSettings(1, 2);
    if (P.MDIHForm.Loaded()) P.MDIHForm().Label2[1]->setText(QString::number(P.ModuleMm));
    try {
      RunTool(P, PointsOfClick(P));
    } catch (const LayoutFaceFull&) {
    }
  });
}

void LayoutPrompt(PlanProgram& P) {
  const int16_t step = P.ClickStep;
  auto two = [&](const char* object, const char* first, const char* next) {
    return QString::fromUtf8(object) + QString::fromUtf8(step == 0 ? first : next);
  };
  QString text;
  switch (P.CurrentTool) {
    case kLayoutRectangle:
    case kLayoutHatchHorizontal:
    case kLayoutHatchVertical:
    case kLayoutHatchRising:
    case kLayoutHatchFalling: text = two("表示領域の対角の", "始点", "終点"); break;
    case kLayoutCircle: text = two("円の", "中心点", "外周点"); break;
    case kLayoutArc:
      // The end is asked before the middle point, matching RunTool, which takes two clicks as the
      // ends and the cursor as the point between.
      text = QStringLiteral("円弧の") +
             (step == 0 ? QStringLiteral("始点") : step == 1 ? QStringLiteral("終点") : QStringLiteral("中間点"));
      break;
    case kLayoutText: text = QStringLiteral("文字を表示させる左側の下端"); break;
    case kLayoutDimensionLine:
      text = step == 0 ? QStringLiteral("寸法線の始点")
                       : step == 1 ? QStringLiteral("寸法線の終点") : QStringLiteral("引出線を延ばす位置");
      break;
    case kLayoutDimensionFigure: text = two("寸法を表示する", "位置の中心の下端", "方向"); break;
    case kLayoutDeleteOne: text = QStringLiteral("削除する線"); break;
    case kLayoutDeleteRange: text = two("削除する領域の対角の", "始点", "終点"); break;
    case kLayoutFaceCut: text = two("切り取る領域の対角の", "始点", "終点"); break;
    default: text = two("線の", "始点", "終点"); break;
  }
  P.MDIHForm().Msg->setText(QStringLiteral("◎") + text + QStringLiteral("を指示して下さい｡"));
}

}  // namespace plan
