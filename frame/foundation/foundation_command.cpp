// The foundation plan's command processor: the clicked points of the palette's tools become
// FoundationElements, are deleted, measured and saved.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/text/jis.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/foundation/member_geometry.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/text_dialogs.h"
#include "platform/pixel_surface.h"

namespace frame {

namespace {

// Runs one foundation tool per call: FoundationCommand takes P.CurrentTool, turns the clicks into
// points A and B in tenths, and adds to, deletes from or saves P.FoundationElements. A row holds
// x1, y1, x2, y2 and its kind, and P.FoundationCount is the number of the next free row, so a
// table without rows has 1. Rows stored here go through AppendFoundationElement, which also draws
// them. Deleting only sets the kind to 0; Save has the table closed up before it measures and
// writes it.
constexpr float kMaxFoundationElements = 999;

// The numbers count: RunTool makes the kind of a footing as tool + 1 and that of a plain line as
// tool + 2, so 0, 1 and 7 to 9 cannot be renumbered alone.
enum FoundationTool : int16_t {
  kToolContinuous = 0,
  kToolBlock = 1,
  kToolIsolated = 2,
  kToolAnchorBolt = 3,
  kToolVent = 4,
  kToolSlab = 5,
  kToolPostStone = 6,
  kToolSolidLine = 7,
  kToolDashedLine = 8,
  kToolDashDotLine = 9,
  kToolDimensionLine = 10,
  kToolDimensionFigure = 11,
  kToolText = 12,
  kToolDeleteAtPoint = 13,
  kToolDeleteInRectangle = 14,
};

struct Point {
  int16_t x = 0, y = 0;
};

// Point A and point B of the click pattern, in tenths.
std::pair<Point, Point> TakePoints(const FrameProgram& P) {
  // With three points both come from stored clicks, which leaves the cursor free as the third;
  // DimensionLine reads it there. With two, the cursor itself is point B.
  switch (P.ToolPhase) {
    case common::kTwoPointLine:
    case common::kTwoPointRectangle:
    case common::kCircle:
      return {{common::ToTenths(P.ClickX(1)), common::ToTenths(P.ClickY(1))}, {common::ToTenths(P.CursorX), common::ToTenths(P.CursorY)}};
    case common::kThreePoints:
      return {{common::ToTenths(P.ClickX(1)), common::ToTenths(P.ClickY(1))},
              {common::ToTenths(P.ClickX(2)), common::ToTenths(P.ClickY(2))}};
    default: return {{common::ToTenths(P.CursorX), common::ToTenths(P.CursorY)}, {0, 0}};
  }
}

// The minimum distance and the ordering of a point pair; false when the pair is too close.
bool OrderPair(Point& a, Point& b) {
  // Both differences must be under 20 to refuse a pair: (100, 100) and (115, 300) pass, (100, 100)
  // and (115, 115) do not.
  if (std::abs(a.x - b.x) < 20 && std::abs(a.y - b.y) < 20) return false;
  // An oblique pair changes places as a whole, since swapping x alone would mirror the line: (500,
  // 100), (200, 400) becomes (200, 400), (500, 100).
  if (a.y == b.y && a.x > b.x)
    std::swap(a.x, b.x);
  else if (a.x == b.x && a.y > b.y)
    std::swap(a.y, b.y);
  else if (a.x != b.x && a.y != b.y && a.x > b.x)
    std::swap(a, b);
  return true;
}

// Deletion only zeroes the kind, so the picture is rebuilt from the rows that are left. AnchorBolt
// reads footing colours back from the canvas, and a deleted footing still standing there would go
// on taking bolts.
void ClearAndRedraw(FrameProgram& P) {
  P.ForkSakuz().DspInit();
  FoundationRedraw(P);
}

// A dimension figure of v mm (v > 0): orientation x 10 + last digit, then the digits before it
// of the last five.
void StoreFigure(FrameProgram& P, int16_t x, int16_t y, int16_t orientation, int64_t v) {
  // 1365 with orientation 2 is stored as 25 and 136; the remainder by 100000 keeps the fourth
  // field at 9999 or less, within int16. StoreFoundationElement is not used, as its ordering would
  // take these fields for a second end and swap them with x and y.
  AppendFoundationElement(P, x, y, static_cast<int16_t>(orientation * 10 + v % 10),
                          static_cast<int16_t>((v % 100000) / 10), kFoundationDimensionFigure);
}

void AnchorBolt(FrameProgram& P, Point p) {
  // The canvas pixel under the click decides, not the table. 12 and 13 are the colours
  // DrawFoundationElement gives the two footing kinds, so a click on another colour is dropped.
  const int32_t colour =
      P.ForkSakuz().Surface().Point(common::CInt(p.x / 10.0), common::CInt(p.y / 10.0));
  if (colour == platform::QBColor(12) || colour == platform::QBColor(13))
    StoreFoundationElement(P, p.x, p.y, p.x, p.y, kFoundationAnchorBolt);
}

void Vent(FrameProgram& P, Point p) {
  const FootingHit f = FindFootingAt(P, p.x, p.y);
  if (f.answer == 0) return;
  // The 4 tenths each way keep the two ends apart so that DrawVent can tell the direction; with
  // equal ends a vent on a horizontal footing would be drawn upright.
  if (f.answer == 1 && f.x1 == f.x2) {
    StoreFoundationElement(P, p.x, common::ToInt16(p.y - 4), p.x, common::ToInt16(p.y + 4),
                           kFoundationVent);
  } else if (f.answer == 1) {
    StoreFoundationElement(P, common::ToInt16(p.x - 4), p.y, common::ToInt16(p.x + 4), p.y,
                           kFoundationVent);
  } else {
    const double fx = f.x2 - f.x1, fy = f.y2 - f.y1;
    // Answer 2 comes only for a footing whose x and y both differ, so L is above zero. The vent
    // runs 80 each way along it: for fx 300 and fy 400, L is 500, dx 48 and dy 64.
    const double L = std::sqrt(fx * fx + fy * fy);
    const double dx = 80 * fx / L, dy = 80 * fy / L;
    StoreFoundationElement(P, common::CInt(p.x - dx), common::CInt(p.y - dy),
                           common::CInt(p.x + dx), common::CInt(p.y + dy), kFoundationVent);
  }
}

// Stores four rows: the measured line, a line from each end to the cursor's x or y, and the figure
// at the middle. An oblique pair counts as horizontal, so only its x distance is measured.
void DimensionLine(FrameProgram& P, Point a, Point b) {
  const bool horizontal = a.x != b.x;
  const int16_t o = horizontal ? 2 : 1;
  // D is in tenths, and 480 of them make half a module: with ModuleMm 910, D 960 gives 960 / 48 x
  // 455 / 10 = 910 mm.
  const int32_t D = horizontal ? b.x - a.x : b.y - a.y;
  StoreFoundationElement(P, a.x, a.y, b.x, b.y, kFoundationDimensionLine);
  Point at;
  if (!horizontal) {
    const int16_t cx = common::ToTenths(P.CursorX);
    StoreFoundationElement(P, a.x, a.y, cx, a.y, kFoundationDimensionLine);
    StoreFoundationElement(P, a.x, b.y, cx, b.y, kFoundationDimensionLine);
    at = {a.x, common::CInt((a.y + b.y) / 2.0)};
  } else {
    const int16_t cy = common::ToTenths(P.CursorY);
    StoreFoundationElement(P, a.x, a.y, a.x, cy, kFoundationDimensionLine);
    StoreFoundationElement(P, b.x, a.y, b.x, cy, kFoundationDimensionLine);
    at = {common::CInt((a.x + b.x) / 2.0), a.y};
  }
  // The ordered pair measures from left to right (top to bottom), so D is never negative.
  const double v = common::Int(D / 48.0 * (P.ModuleMm / 2.0) / 10);
  StoreFigure(P, at.x, at.y, o, common::CLng(v));
}

// RunTool neither orders nor refuses this pair, so only equal points are turned away here. A gives
// the place of the figure, the longer side of the pair its orientation, a tie counting as 1.
void DimensionFigure(FrameProgram& P, Point a, Point b) {
  if (a.x == b.x && a.y == b.y) {
    P.ui.Beep();
    return;
  }
  const int16_t o = std::abs(b.x - a.x) > std::abs(b.y - a.y) ? 2 : 1;
  // Cleared first, so that text left from an earlier dialog is not taken for an answer to this
  // one.
  P.DialogValue = QString();
  AskDimension(P);
  if (P.DialogValue.isEmpty()) return;
  const double value = common::Val(P.DialogValue);
  if (value == 0) return;
  const double v = common::Int(value);
  // Int comes before this test, so 0.5 has become 0 and is dropped, as a negative number is;
  // StoreFigure needs v above 0.
  if (v > 0) StoreFigure(P, a.x, a.y, o, common::CLng(v));
}

// Stores one row a character, with 0 in the third field and the code in the fourth. Codes from 256
// move x on by 300, smaller ones by 150: two of the smaller from x 1000 stand at 1000 and 1150.
void Text(FrameProgram& P, Point p) {
  P.DialogValue = QString();
  AskText(P);
  if (P.DialogValue.isEmpty()) return;
  int16_t x = p.x;
  for (QChar c : P.DialogValue) {
    if (c == QChar(0x3000) || c == QChar(' ')) continue;
    const int16_t code = common::ShiftJisCode(c);
    AppendFoundationElement(P, x, p.y, 0, code, kFoundationText);
    const int w = code >= 256 ? 1 : 2;
    x = common::CInt(x + 300.0 / w);
  }
}

void DeleteSlabs(FrameProgram& P) {
  P.ui.Beep();
  if (P.ui.MsgBox(QStringLiteral("土間コンクリートを削除しますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 2,
                  QStringLiteral("削除確認")) != platform::MsgResult::Yes)
    return;
  P.ui.Beep();
  const int n = common::CInt(P.FoundationCount);
  for (int i = 1; i <= n; ++i) {
    const int16_t k = P.FoundationElements(5, i);
    if (k == kFoundationSlabEdge || k == kFoundationSlabFill) P.FoundationElements(5, i) = 0;
  }
  ClearAndRedraw(P);
}

void Save(FrameProgram& P) {
  // The order matters: merging first keeps overlapping footings from being measured twice, and
  // WorkTable must be filled before SaveStructuralDrawing, which re-dimensions it once the file is
  // written.
  CleanUpFoundationTable(P);
  FoundationQuantities q;
  MeasureFoundation(P, q);
  q(7) = common::CInt(MeasureSlabArea(P) * 10);
  for (int i = 1; i <= 8; ++i) P.WorkTable(1, i) = q(i);
  RemoveDuplicateFootings(P);
  // SaveStructuralDrawing splits 200 into save kind 2 and a remaining code of 0. It leaves the
  // outcome in P.DrawingSaved as well as in its result.
  P.DrawingCode = 200;
  SaveStructuralDrawing(P);
}

void FirstLayout(FrameProgram& P) {
  FoundationFirstLayout(P);
  if (P.FoundationCount > 1) RemoveDuplicateFootings(P);
  // The layout leaves the tool word as the start expects it before it sets the user's tool.
  P.CurrentTool = 1;
}

void RunTool(FrameProgram& P) {
  const int16_t tool = P.CurrentTool;
  if (tool == kToolFirstLayout) {
    FirstLayout(P);
    return;
  }
  auto [a, b] = TakePoints(P);
  // The tools named in the test below skip the pair check: the figure makes its own, and the
  // others use no points, so two clicks close together must not stop a save.
  const bool paired = P.ToolPhase == common::kTwoPointLine ||
                      P.ToolPhase == common::kTwoPointRectangle ||
                      P.ToolPhase == common::kThreePoints;
  if (paired && tool != kToolDimensionFigure && tool != kToolDeleteSlabs &&
      tool != kToolQuantityList && tool != kToolSave && !OrderPair(a, b))
    return;
  switch (tool) {
    case kToolContinuous:
    case kToolBlock:
      StoreFoundationElement(P, a.x, a.y, b.x, b.y, static_cast<int16_t>(tool + 1));
      break;
    case kToolIsolated: StoreFoundationElement(P, a.x, a.y, a.x, a.y, kFootingIsolated); break;
    case kToolPostStone:
      StoreFoundationElement(P, a.x, a.y, a.x, a.y, kFoundationPostStone);
      break;
    case kToolAnchorBolt: AnchorBolt(P, a); break;
    case kToolVent: Vent(P, a); break;
    case kToolSlab: AddSlabArea(P); break;
    case kToolSolidLine:
    case kToolDashedLine:
    case kToolDashDotLine:
      StoreFoundationElement(P, a.x, a.y, b.x, b.y, static_cast<int16_t>(tool + 2));
      break;
    case kToolDimensionLine: DimensionLine(P, a, b); break;
    case kToolDimensionFigure: DimensionFigure(P, a, b); break;
    case kToolText: Text(P, a); break;
    case kToolDeleteAtPoint:
      DeleteFoundationAt(P, a.x, a.y);
      ClearAndRedraw(P);
      break;
    case kToolDeleteInRectangle:
      DeleteFoundationInRectangle(P, a.x, a.y, b.x, b.y);
      ClearAndRedraw(P);
      break;
    case kToolDeleteSlabs: DeleteSlabs(P); break;
    case kToolQuantityList: WriteFoundationQuantities(P); break;
    case kToolSave: Save(P); break;
    default: break;
  }
}

}  // namespace

void AppendFoundationElement(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                             int16_t kind) {
  // Row 999 is the last that can be written; it leaves the count at 1000 and the next call is
  // refused. The throw ends the whole tool, so a text or dimension is not carried on past the full
  // table.
  if (P.FoundationCount > kMaxFoundationElements) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("データの最大容量に達しました。保存して終って下さい。"),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
                QStringLiteral("確認"));
    throw FoundationTableFull{};
  }
  const int n = common::CInt(P.FoundationCount);
  const int16_t fields[] = {x1, y1, x2, y2, kind};
  for (int f = 0; f < 5; ++f) P.FoundationElements(f + 1, n) = fields[f];
  // DrawFoundationElement takes its row number from ClickStep, so the caller's value is set aside
  // for the drawing and put back after it.
  const int16_t kept = P.ClickStep;
  P.ClickStep = static_cast<int16_t>(n);
  DrawFoundationElement(P);
  P.ClickStep = kept;
  P.FoundationCount += 1.0f;
}

// Puts the end with the lesser x first, or the lesser y on a vertical line. It suits only rows
// whose four fields are two real ends; figures and text go straight to AppendFoundationElement.
void StoreFoundationElement(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int16_t kind) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  } else if (x1 == x2 && y1 > y2) {
    std::swap(y1, y2);
  }
  AppendFoundationElement(P, x1, y1, x2, y2, kind);
}

// Tries the rows in table order and returns the first hit: answer 1 is a horizontal or vertical
// footing, 2 an oblique one, 0 none.
FootingHit FindFootingAt(const FrameProgram& P, int16_t px, int16_t py) {
  const int last = common::CInt(P.FoundationCount) - 1;
  for (int i = 1; i <= last; ++i) {
    const int16_t kind = P.FoundationElements(5, i);
    if (kind != kFootingContinuous && kind != kFootingBlock) continue;
    const int16_t x1 = P.FoundationElements(1, i), y1 = P.FoundationElements(2, i);
    const int16_t x2 = P.FoundationElements(3, i), y2 = P.FoundationElements(4, i);
    // The reach is 10 beyond the footing's extent: a vertical one at x 500 takes clicks from x 490
    // to 510.
    if (!(std::min(x1, x2) <= px + 10 && std::max(x1, x2) >= px - 10)) continue;
    if (x1 == x2 || y1 == y2) {
      if (std::min(y1, y2) < py + 10 && std::max(y1, y2) > py - 10) return {1, x1, y1, x2, y2};
    } else if (MemberHit(x1, y1, x2, y2, px, py, 20)) {
      // The shared test measures from the first end with the sign kept, so the mirror image
      // of a steep footing about that end is no hit.
      return {2, x1, y1, x2, y2};
    }
  }
  return {};
}

// Each row under the point goes, not just the first. Rows keep their place with kind 0, so the
// numbers of the others do not shift during the loop.
void DeleteFoundationAt(FrameProgram& P, int16_t px, int16_t py) {
  const int n = common::CInt(P.FoundationCount);
  for (int i = 1; i <= n; ++i) {
    const int x1 = P.FoundationElements(1, i), y1 = P.FoundationElements(2, i);
    const int x2 = P.FoundationElements(3, i), y2 = P.FoundationElements(4, i);
    const int16_t kind = P.FoundationElements(5, i);
    bool hit = false;
    switch (kind) {
      // Slab rows are passed over, so a click cannot take one line out of a slab; DeleteSlabs
      // removes them together.
      case 0:
      case kFoundationSlabEdge:
      case kFoundationSlabFill: break;
      // The point of a character is its lower left corner: one at (1000, 1000) is hit from x 1000
      // to 1160 and y 840 to 1000.
      case kFoundationText:
      case 14: hit = x1 <= px && px <= x1 + 160 && y1 - 160 <= py && py <= y1; break;
      case kFoundationDimensionFigure:
        // The tens digit of the third field is the orientation StoreFigure put there: 15 gives 1,
        // 25 gives 2.
        if (x2 / 10 == 1)
          hit = x1 - 70 <= px && px <= x1 && y1 - 100 < py && py < y1 + 100;
        else
          hit = x1 - 100 < px && px < x1 + 100 && y1 - 70 <= py && py <= y1;
        break;
      default:
        if (!(std::min(x1, x2) <= px + 8 && std::max(x1, x2) >= px - 8)) break;
        if (x1 == x2 || y1 == y2)
          hit = std::min(y1, y2) <= py + 8 && std::max(y1, y2) >= py - 8;
        else
          hit = MemberHit(common::ToInt16(x1), common::ToInt16(y1), common::ToInt16(x2),
                          common::ToInt16(y2), px, py, 20);
        break;
    }
    if (!hit) continue;
    P.FoundationElements(5, i) = 0;
    P.ui.Beep();
  }
}

void DeleteFoundationInRectangle(FrameProgram& P, int16_t xa, int16_t ya, int16_t xb,
                                 int16_t yb) {
  // OrderPair sorts an oblique pair by x alone, so the y of the corners can still come either way
  // round.
  const int xl = std::min(xa, xb), xh = std::max(xa, xb);
  const int yl = std::min(ya, yb), yh = std::max(ya, yb);
  const int last = common::CInt(P.FoundationCount) - 1;
  for (int i = 1; i <= last; ++i) {
    const int x1 = P.FoundationElements(1, i), y1 = P.FoundationElements(2, i);
    const int x2 = P.FoundationElements(3, i), y2 = P.FoundationElements(4, i);
    const int16_t kind = P.FoundationElements(5, i);
    bool inside = false;
    switch (kind) {
      case 3: case 4: case 5: case 6: case 7:
        inside = xl <= x1 && x1 <= xh && yl <= y1 && y1 <= yh;
        break;
      case kFoundationDimensionFigure:
      case kFoundationText:
        // A text row has 0 in its third field and so takes the second box.
        if (x2 / 10 == 1)
          inside = x1 >= xl && x1 + 7 <= xh && y1 - 10 >= yl && y1 + 10 <= yh;
        else
          inside = x1 - 10 >= xl && x1 + 10 <= xh && y1 >= yl && y1 + 7 <= yh;
        break;
      // x1 against the left side and x2 against the right is enough because rows are stored with
      // x1 <= x2. On an oblique line either y may be the greater, so both are tested against both
      // sides.
      case 1: case 2: case 9: case 10: case 11: case 16: case 17: case 18:
        inside = x1 >= xl && x2 <= xh && yl <= y1 && y1 <= yh && yl <= y2 && y2 <= yh;
        break;
      default: break;
    }
    if (!inside) continue;
    P.FoundationElements(5, i) = 0;
    P.ui.Beep();
  }
}

void FoundationCommand(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  try {
    g.run([&] { RunTool(P); });
  } catch (const FoundationTableFull&) {
    // The full table's message was shown; the rest of the call is dropped.
  }
}

}  // namespace frame
