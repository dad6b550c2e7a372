// The sill plan's command processor: clicked points become SillElements, deleted, saved.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/text/jis.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/member_geometry.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/text_dialogs.h"

namespace frame {

namespace {

// The last index that may be filled. SillCount is the next free index, 1 for an empty table, so it
// may reach 1000 after the last store.
constexpr int16_t kMaxSillElements = 999;
constexpr int16_t kHitTolerance = 20;

// The two points of the click pattern in tenths of a canvas unit.
struct Points {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// In the two-point patterns the second point is still the cursor. With three points both ends are
// clicks, and the cursor is left for DimensionLine to read as the third. Otherwise the cursor is
// the only point and the second stays (0, 0).
Points TakeSillPoints(const FrameProgram& P) {
  Points p;
  switch (P.ToolPhase) {
    case common::kTwoPointLine:
    case common::kTwoPointRectangle:
    case common::kCircle:
      p = {common::ToTenths(P.ClickX(1)), common::ToTenths(P.ClickY(1)), common::ToTenths(P.CursorX), common::ToTenths(P.CursorY)};
      break;
    case common::kThreePoints:
      p = {common::ToTenths(P.ClickX(1)), common::ToTenths(P.ClickY(1)), common::ToTenths(P.ClickX(2)), common::ToTenths(P.ClickY(2))};
      break;
    default:
      p = {common::ToTenths(P.CursorX), common::ToTenths(P.CursorY), 0, 0};
      break;
  }
  return p;
}

// An oblique pair is exchanged as whole points, so y may still fall afterwards: (300, 100)-(100,
// 200) becomes (100, 200)-(300, 100). JoistArea and the rectangle delete therefore sort each axis
// themselves.
void Normalise(Points& p) {
  if (p.y1 == p.y2 && p.x1 > p.x2) std::swap(p.x1, p.x2);
  if (p.x1 == p.x2 && p.y1 > p.y2) std::swap(p.y1, p.y2);
  if (p.x1 != p.x2 && p.y1 != p.y2 && p.x1 > p.x2) {
    std::swap(p.x1, p.x2);
    std::swap(p.y1, p.y2);
  }
}

// A dimension figure of n mm (n >= 0, 32 bits) at the anchor: only its last five digits stay.
bool StoreSillFigure(FrameProgram& P, int16_t x, int16_t y, int16_t orientation, int32_t n) {
  // The figure is packed into the fields of the second point: n = 12345 with orientation 2 gives
  // code 25 and high 1234. These are not coordinates, so the store must not put them in order.
  const int16_t code = static_cast<int16_t>(orientation * 10 + n % 10);
  const int16_t high = static_cast<int16_t>((n % 100000) / 10);
  return StoreSillElement(P, x, y, code, high, kSillDimensionFigure, false);
}

void JoistArea(FrameProgram& P, Points p, int16_t kind) {
  // Two points on one axis line span no area and give a single joist.
  if (p.x1 == p.x2 || p.y1 == p.y2) {
    StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, kind);
    return;
  }
  if (p.x1 > p.x2) std::swap(p.x1, p.x2);
  if (p.y1 > p.y2) std::swap(p.y1, p.y2);
  const JoistSettings settings = ReadJoistSettings(P);
  // The sign is dropped further down; zero or more than 1000 mm either way is refused with a beep.
  int spacing = common::CInt(common::Val(settings.spacing));
  if (std::abs(spacing) > 1000 || spacing == 0) {
    P.ui.Beep();
    return;
  }
  spacing = std::abs(spacing);
  const int16_t step = JoistSpacingStep(P, spacing);
  // A step that rounds to nothing would lay the same joist until the table is full.
  if (step <= 0) {
    P.ui.Beep();
    return;
  }
  FillJoistArea(P, p.x1, p.y1, p.x2, p.y2, step, kind, settings.direction == 1);
}

void Text(FrameProgram& P, const Points& p) {
  P.DialogValue = QString();
  AskText(P);
  if (P.DialogValue.isEmpty()) return;
  int16_t x = p.x1;
  for (QChar c : P.DialogValue) {
    // A blank is not stored and does not move the next character.
    if (c == QChar(0x3000) || c == QChar(' ')) continue;
    const int16_t code = common::ShiftJisCode(c);
    // A code above 255 moves the next character on by 300 tenths, any other by 150: from x = 1000
    // to 1300 or 1150. When the table fills up, the characters already stored stay.
    const int w = code > 255 ? 1 : 2;
    if (!StoreSillElement(P, x, p.y1, 0, code, kSillText, false)) return;
    x = common::CInt(x + 300.0 / w);
  }
}

void DimensionLine(FrameProgram& P, Points p) {
  Normalise(p);
  if (p.x1 != p.x2 && p.y1 != p.y2) {
    P.ui.Beep();
    return;
  }
  const bool vertical = p.x1 == p.x2;
  const int32_t length = vertical ? p.y2 - p.y1 : p.x2 - p.x1;
  if (length <= 0) {
    P.ui.Beep();
    return;
  }
  // The line, its two leaders and the figure are separate elements; a full table stops the
  // sequence and leaves the earlier ones in place.
  if (!StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, kSillDimensionLine)) return;
  int16_t ax, ay;
  if (vertical) {
    // The cursor, the third point, only sets how far the leaders run from the line; its other
    // coordinate is not used.
    const int16_t c = common::ToTenths(P.CursorX);
    if (!StoreSillElement(P, p.x1, p.y1, c, p.y1, kSillDimensionLine)) return;
    if (!StoreSillElement(P, p.x1, p.y2, c, p.y2, kSillDimensionLine)) return;
    ax = p.x1;
    ay = common::CInt((p.y1 + p.y2) / 2.0);
  } else {
    const int16_t c = common::ToTenths(P.CursorY);
    if (!StoreSillElement(P, p.x1, p.y1, p.x1, c, kSillDimensionLine)) return;
    if (!StoreSillElement(P, p.x2, p.y1, p.x2, c, kSillDimensionLine)) return;
    ax = common::CInt((p.x1 + p.x2) / 2.0);
    ay = p.y1;
  }
  // 480 tenths stand for ModuleMm / 2 mm. With ModuleMm 1820 a length of 960 gives 20 * 910 / 10 =
  // 1820 mm; a fraction is cut off, not rounded.
  const int32_t n = common::ToInt32(
      static_cast<int64_t>(common::Fix(length / 48.0 * (P.ModuleMm / 2.0) / 10)));
  StoreSillFigure(P, ax, ay, vertical ? 1 : 2, n);
}

void DimensionText(FrameProgram& P, const Points& p) {
  if (p.x1 == p.x2 && p.y1 == p.y2) {
    P.ui.Beep();
    return;
  }
  // The first point is the anchor and the second only gives the direction; equal extents count as
  // orientation 1.
  const int16_t orientation = std::abs(p.x2 - p.x1) > std::abs(p.y2 - p.y1) ? 2 : 1;
  P.DialogValue = QString();
  AskDimension(P);
  if (P.DialogValue.isEmpty()) return;
  const int32_t n =
      common::ToInt32(static_cast<int64_t>(common::Fix(common::Val(P.DialogValue))));
  // The fraction is cut off before this test, so an answer of 0.9 stores nothing.
  if (n <= 0) return;
  StoreSillFigure(P, p.x1, p.y1, orientation, n);
}

void ClearAndRedrawSills(FrameProgram& P) {
  // A delete only zeroes the kind in the table, so the canvas has to be set up anew before the
  // remaining elements are drawn.
  P.ForkSakuz().DspInit();
  SillRedraw(P);
}

}  // namespace

// Only reports. Unlike the foundation's store nothing is thrown: StoreSillElement returns false,
// and a caller storing in a loop must stop on it, or the message comes up again for each further
// element.
void ReportSillCapacity(FrameProgram& P) {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("データの最大容量に達しました。保存して終って下さい。"),
              platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
              QStringLiteral("確認"));
}

bool StoreSillElement(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int16_t kind, bool normalise) {
  if (normalise) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    if (x1 == x2 && y1 > y2) std::swap(y1, y2);
  }
  if (P.SillCount > kMaxSillElements) {
    ReportSillCapacity(P);
    return false;
  }
  const int i = P.SillCount;
  const int16_t fields[] = {x1, y1, x2, y2, kind};
  for (int k = 0; k < 5; ++k) P.SillElements(k + 1, i) = fields[k];
  const int16_t kept = P.ClickStep;
  // The drawing routine is handed no index, so ClickStep carries it for the moment. The tool's own
  // click count is put back before returning.
  P.ClickStep = static_cast<int16_t>(i);
  ++P.SillCount;
  // A sill stored outside the first layout is followed by DivideSills, which works on the whole
  // table, so everything is redrawn instead of the one element.
  if (kind == kSillMember && P.CurrentTool != kToolFirstLayout) {
    DivideSills(P);
    SillRedraw(P);
  } else {
    DrawSillElement(P);
  }
  P.ClickStep = kept;
  return true;
}

int16_t JoistSpacingStep(const FrameProgram& P, int spacingMm) {
  // With ModuleMm 1820 a spacing of 455 mm gives 48 / 1820 * 455 * 20 = 240 tenths.
  return common::CInt(48.0 / P.ModuleMm * spacingMm * 20);
}

bool FillJoistArea(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t step, int16_t kind, bool horizontal) {
  // Joists across the direction (from `lo` to `hi`) at positions along it.
  const int16_t lo = horizontal ? x1 : y1, hi = horizontal ? x2 : y2;
  const int16_t first = horizontal ? y1 : x1, last = horizontal ? y2 : x2;
  auto joist = [&](int16_t at) {
    return horizontal ? StoreSillElement(P, lo, at, hi, at, kind)
                      : StoreSillElement(P, at, lo, at, hi, kind);
  };
  // The outer joists lie 10 tenths inside the area and are stored first. For 0 to 960 with step
  // 240 they are at 10 and 950, followed by 250, 490 and 730.
  const int16_t a = common::ToInt16(first + 10), b = common::ToInt16(last - 10);
  if (!joist(a) || !joist(b)) return false;
  for (int i = 1;; ++i) {
    const int16_t at = common::ToInt16(a + static_cast<int64_t>(i) * step);
    if (!joist(at)) return false;
    // Ending one step before b keeps a joist that would fall exactly on b from being laid twice.
    // The step must be positive, which JoistArea checks before calling.
    if (at >= b - step) return true;
  }
}

void DeleteSillAtPoint(FrameProgram& P, int16_t px, int16_t py) {
  for (int i = 1; i <= P.SillCount; ++i) {
    const int16_t x1 = P.SillElements(1, i), y1 = P.SillElements(2, i);
    const int16_t x2 = P.SillElements(3, i), y2 = P.SillElements(4, i);
    const int16_t k = P.SillElements(5, i);
    if (k == 0) continue;
    bool hit;
    bool beep = false;
    if (k == 13 || k == 14) {
      hit = x1 <= px && px <= x1 + 160 && y1 - 160 <= py && py <= y1;
    } else if (k == kSillDimensionFigure) {
      // x2 / 10 gives back the orientation packed by StoreSillFigure: code 25 is orientation 2.
      // The hit box reaches 70 to the left of the anchor for orientation 1, otherwise 70 towards
      // smaller y.
      if (x2 / 10 == 1)
        hit = x1 - 70 <= px && px <= x1 && y1 - 100 < py && py < y1 + 100;
      else
        hit = x1 - 100 < px && px < x1 + 100 && y1 - 70 <= py && py <= y1;
    } else {
      hit = MemberHit(x1, y1, x2, y2, px, py, kHitTolerance);
      beep = true;
    }
    if (!hit) continue;
    if (beep) P.ui.Beep();
    // The loop goes on, so every element under the point is deleted. The slot keeps its place with
    // kind 0 and SillCount does not change.
    P.SillElements(5, i) = 0;
  }
}

void DeleteSillInRectangle(FrameProgram& P, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) {
  if (X1 > X2) std::swap(X1, X2);
  if (Y1 > Y2) std::swap(Y1, Y2);
  const int last = std::max(P.SillCount - 1, 1);
  for (int i = 1; i <= last; ++i) {
    const int x1 = P.SillElements(1, i), y1 = P.SillElements(2, i);
    const int x2 = P.SillElements(3, i), y2 = P.SillElements(4, i);
    const int16_t k = P.SillElements(5, i);
    bool inside = false;
    if (k == kSillDimensionFigure) {
      if (x2 / 10 == 1)
        inside = X1 <= x1 && x1 + 7 <= X2 && Y1 <= y1 - 10 && y1 + 10 <= Y2;
      else
        inside = X1 <= x1 - 10 && x1 + 10 <= X2 && Y1 <= y1 && y1 + 7 <= Y2;
    } else if (k == kSillText) {
      inside = X1 <= x1 && x1 + 150 <= X2 && Y1 <= y1 - 150 && y1 <= Y2;
    } else if ((k >= 1 && k <= 6) || (k >= 9 && k <= 11) || (k >= 15 && k <= 18)) {
      // Members are stored with x1 <= x2, so one test for each side is enough in x. An oblique
      // member may run either way in y, so both its ends are tested against both sides.
      inside = X1 <= x1 && x2 <= X2 && Y1 <= y1 && y1 <= Y2 && Y1 <= y2 && y2 <= Y2;
    }
    if (!inside) continue;
    P.SillElements(5, i) = 0;
    P.ui.Beep();
  }
}

void SillCommand(FrameProgram& P) {
  const bool unsaved = P.DrawingCode == 0;
  common::Guard g = P.MakeGuard();
  if (P.CurrentTool == kToolFirstLayout || P.CurrentTool == kToolRefresh) {
    g.run([&] {
      LoadSillStockLengths(P);
      if (P.CurrentTool != kToolFirstLayout) return;
      P.CurrentFloor = 1;
      // A count of 1 means an empty table; a plan that already has elements is not laid out again.
      if (P.SillCount == 1) SillAutoLayout(P);
    });
    return;
  }
  g.run([&] {
    const int16_t tool = P.CurrentTool;
    Points p = TakeSillPoints(P);
    // For the two single-point tools the second point may be (0, 0), and ordering would exchange
    // it with the clicked one: (500, 300) would become (0, 0). For the dimension text it could
    // exchange the anchor with the direction point.
    if (tool != kSillToolDimensionText && tool != kSillToolText && tool != kSillToolDeleteAtPoint)
      Normalise(p);
    switch (tool) {
      case kSillToolSill: StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, kSillMember); break;
      case kSillToolSleeper: StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, kSillSleeper); break;
      case kSillToolBrace: StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, kSillBrace); break;
      case kSillToolLedger: StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, kSillJoistLedger); break;
      case kSillToolWesternJoists: JoistArea(P, p, kSillWesternJoist); break;
      case kSillToolJapaneseJoists: JoistArea(P, p, kSillJapaneseJoist); break;
      case kSillToolSolidLine:
      case kSillToolDashedLine:
      case kSillToolDashDotLine:
        // The three line kinds lie 3 above their tools, so a change to either numbering must keep
        // that distance.
        StoreSillElement(P, p.x1, p.y1, p.x2, p.y2, static_cast<int16_t>(tool + 3));
        break;
      case kSillToolDimensionLine: DimensionLine(P, p); break;
      case kSillToolDimensionText: DimensionText(P, p); break;
      case kSillToolText: Text(P, p); break;
      case kSillToolDeleteAtPoint:
        DeleteSillAtPoint(P, p.x1, p.y1);
        ClearAndRedrawSills(P);
        break;
      case kSillToolDeleteInRectangle:
        DeleteSillInRectangle(P, p.x1, p.y1, p.x2, p.y2);
        ClearAndRedrawSills(P);
        break;
      case kToolQuantityList:
        // The list tidies the table only while DrawingCode is 0; a save does so every time.
        if (unsaved) TidySills(P);
        WriteSillQuantityList(P);
        break;
      case kToolSave: {
        // Tidied first, so that the quantities are computed from the same table that is saved.
        // WorkTable and DrawingCode must both be set before the save call.
        TidySills(P);
        // The saved plan keeps its quantities in the header the take-off reads.
        const SillQuantityTable q = ComputeSillQuantities(P);
        for (int r = 1; r <= 30; ++r) P.WorkTable(1, r) = q[static_cast<size_t>(r)];
        P.DrawingCode = 300;
        SaveStructuralDrawing(P);
        break;
      }
      default: break;
    }
  });
}

}  // namespace frame
