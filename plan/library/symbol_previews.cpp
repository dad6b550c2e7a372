/*
 * Draws a registered symbol into four boxes, one for each quarter turn. The rows are read from the
 * library, moved so that the frame starts at the origin, and then turned in place again and again,
 * with a drawing after each turn. Coordinates stay whole tenths of a canvas unit until they are
 * drawn, where they are divided by 10. Row 0 is the frame: it sets the scale of the box and is
 * drawn as a plain box, and the parts follow from row 1.
 */
#include "plan/library/symbol_previews.h"

#include <cmath>

#include "common/canvas/opening_drawers.h"
#include "common/canvas/plan_primitives.h"
#include "common/files/plan_tables.h"
#include "common/files/program_folder_files.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/display/door_drawers.h"
#include "plan/display/element_drawers.h"
#include "plan/display/section_columns.h"
#include "plan/library/line_symbol_geometry.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/surface.h"

namespace plan {

namespace {

using common::CInt;
using common::PlanSymbolEntry;
using common::ToInt16;

constexpr int16_t kPreviewFrameColour = 14;
constexpr int16_t kBayWindowColour = 3;
constexpr int16_t kDoorAxisColour = 6;
constexpr int16_t kHalfColumnColour = 5;
constexpr int16_t kSectionColour = 3;
constexpr int16_t kPlainLine = 19;
// A quarter turn in thousandths of a radian. It has to agree with the sine 1 and cosine 0 passed
// along with it, or arcs would turn by another amount than their centres.
constexpr int16_t kQuarterTurn = 1571;

// The last two digits choose the drawer; the hundreds digit only affects the colour, so 301 is
// drawn as kind 1 in the bay window colour.
int16_t Kind100(int16_t kind) { return static_cast<int16_t>(common::Mod(kind, 100)); }

bool IsPointKind(int16_t kind) {
  const int16_t k = Kind100(kind);
  return k == common::kColumn || k == common::kHalfColumnVertical ||
         k == common::kHalfColumnHorizontal;
}

// The longer side serves both directions, so a symbol keeps the same range whichever way it is
// turned: 30 x 40 and 40 x 30 both give -20 to 60 across and -15 to 55 down. The margins also keep
// the range from being empty when the frame is a point.
void ScaleBox(platform::Surface& s, PreviewExtent ext) {
  const double m = ext.w > ext.h ? ext.w : ext.h;
  s.Scale(-20, -15, m + 20, m + 15);
}

// Needs at least one row; the callers check that. The origin and the extent are taken before the
// loop, which sets the frame's first corner to 0 in its first pass.
PreviewExtent MoveToFrame(std::vector<PlanSymbolEntry>& rows) {
  const int16_t ox = rows[0].x1, oy = rows[0].y1;
  const PreviewExtent ext{CInt((int32_t{rows[0].x2} - ox) / 10.0),
                          CInt((int32_t{rows[0].y2} - oy) / 10.0)};
  for (size_t i = 0; i < rows.size(); ++i) {
    PlanSymbolEntry& e = rows[i];
    e.x1 = common::Diff16(e.x1, ox);
    e.y1 = common::Diff16(e.y1, oy);
    // The second pair of a point kind is no position, so it must not move with the origin. The
    // frame has two corners whatever its kind says.
    if (i == 0 || !IsPointKind(e.kind)) {
      e.x2 = common::Diff16(e.x2, ox);
      e.y2 = common::Diff16(e.y2, oy);
    }
  }
  return ext;
}

void DrawPlanSymbol(PlanProgram& P, platform::Surface& s, const std::vector<PlanSymbolEntry>& rows,
                    PreviewExtent ext) {
  ScaleBox(s, ext);
  s.Box(rows[0].x1 / 10.0, rows[0].y1 / 10.0, rows[0].x2 / 10.0, rows[0].y2 / 10.0,
        platform::QBColor(kPreviewFrameColour));
  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  for (size_t i = 1; i < rows.size(); ++i) {
    // Set again for every element, so that each starts in copy mode whatever the one before it
    // left.
    s.SetDrawMode(platform::vbCopyPen);
    DrawPreviewElement(s, rows[i], h, P.ModuleMm);
  }
}

// Needs a direction: a zero-length opening would divide 0 by 0.
void RequireLength(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) throw platform::RuntimeError(6);
}

using LineRows = LineSymbolRows;

void DrawLineSymbol(platform::Surface& s, const LineRows& rows, SymbolExtent ext) {
  ScaleBox(s, {ext.w, ext.h});
  const common::LineSymbolEntry& f = rows[0];
  s.Box(f.x1 / 10.0, f.y1 / 10.0, f.x2 / 10.0, f.y2 / 10.0, platform::QBColor(kPreviewFrameColour));
  const int32_t colour = platform::RGB(7, 0, 0);
  for (size_t i = 1; i < rows.size(); ++i) {
    const common::LineSymbolEntry& e = rows[i];
    switch (e.attribute) {
      case common::kSymbolLine:
        s.Line(e.x1 / 10.0, e.y1 / 10.0, e.x2 / 10.0, e.y2 / 10.0, colour);
        break;
      case common::kSymbolBox:
        s.Box(e.x1 / 10.0, e.y1 / 10.0, e.x2 / 10.0, e.y2 / 10.0, colour);
        break;
      case common::kSymbolCircle:
      case common::kSymbolArc:
        // The start angle is in thousandths of a radian. The end angle loses its last digit, which
        // is a code, and then the base of 100: 2575 gives 257, then 157, which is 1.57.
        s.Arc(e.x1 / 10.0, e.y1 / 10.0, e.upper / 10.0, colour, e.x2 / 1000.0,
              (common::IntDiv(e.y2, 10) - 100) / 100.0);
        break;
      default: break;
    }
  }
}

}  // namespace

PreviewExtent NormalisePlanSymbol(std::vector<PlanSymbolEntry>& rows) {
  if (rows.empty()) return {};
  return MoveToFrame(rows);
}

PreviewExtent TurnPlanSymbolQuarter(std::vector<PlanSymbolEntry>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    PlanSymbolEntry& e = rows[i];
    const bool twoPoints = i == 0 || !IsPointKind(e.kind);
    int16_t x = e.x1;
    e.x1 = e.y1;
    // The point (x, y) goes to (y, -x). A door from (100, 200) to (300, 200) lands on (200, -100)
    // and (200, -300), and the ordering below then makes (200, -300) its first end.
    e.y1 = ToInt16(-int32_t{x});
    if (!twoPoints) continue;
    x = e.x2;
    e.x2 = e.y2;
    e.y2 = ToInt16(-int32_t{x});
    if (Kind100(e.kind) == common::kSlidingDoor) continue;
    bool exchanged = false;
    if (e.x1 > e.x2) {
      common::SwapIntegers(e.x1, e.x2);
      common::SwapIntegers(e.y1, e.y2);
      exchanged = true;
    } else if (e.x1 == e.x2 && e.y1 > e.y2) {
      common::SwapIntegers(e.y1, e.y2);
      exchanged = true;
    }
    // The door code is read relative to the first end, so it has to change along with an exchange
    // of the ends.
    if (exchanged) e.param = common::ExchangedOpeningCode(e.kind, e.param);
  }
  if (rows.empty()) return {};
  // The ordering above looks at y only for equal x, so a frame 600 x 200 arrives here as (0,
  // 0)-(200, -600). The exchange makes (0, -600) its first corner, and the extent comes out as 20
  // x 60, not negative.
  if (rows[0].y1 > rows[0].y2) common::SwapIntegers(rows[0].y1, rows[0].y2);
  return MoveToFrame(rows);
}

void Hei02(platform::Surface& s, double x1, double y1, double x2, double y2, int16_t code,
           double h, int16_t colour) {
  // The thousands digit of the code is the number of panels, with 0 standing for two: 3002 has
  // three.
  int32_t panels = common::Mod(common::IntDiv(code, 1000), 10);
  if (panels == 0) panels = 2;
  if (x1 == x2 || y1 == y2) {
    // The sign pulls both ends inwards whichever way the opening runs: from y 50 to 10 with h 3
    // the line goes from 47 to 13. This branch divides by nothing, so a sliding door of zero
    // length can pass through it.
    const double k = (x1 > x2 || y1 > y2) ? -1 : 1;
    if (x1 == x2) {
      PrimLine(s, R(x1), R(y1 + k * h), R(x2), R(y2 - k * h), colour);
    } else {
      PrimLine(s, R(x1 + k * h), R(y1), R(x2 - k * h), R(y2), colour);
    }
    return;
  }
  const common::OpeningAxis a(x1, y1, x2, y2);
  // Across the opening, b units to the right of its direction.
  auto X = [&](double t, double b) { return R(a.x1 + t * a.dx - b * a.dy); };
  auto Y = [&](double t, double b) { return R(a.y1 + t * a.dy + b * a.dx); };
  PrimLine(s, X(h, 0), Y(h, 0), X(a.L - h, 0), Y(a.L - h, 0), colour);
  for (int i = 1; i < panels; ++i) {
    // One tick at each joint between panels, none at the ends: three panels on a length of 90 give
    // ticks at 30 and 60.
    const double t = i * a.L / panels;
    PrimLine(s, X(t, -8), Y(t, -8), X(t, 8), Y(t, 8), colour);
  }
}

void DrawPreviewElement(platform::Surface& s, const PlanSymbolEntry& e, double h,
                        int16_t moduleMm) {
  const double X1 = e.x1 / 10.0, Y1 = e.y1 / 10.0, X2 = e.x2 / 10.0, Y2 = e.y2 / 10.0;
  const int16_t f = common::Mod(common::IntDiv(e.kind, 100), 10) == 3 ? kBayWindowColour : 0;
  const int16_t k = Kind100(e.kind);
  // Checked before anything is drawn, so a refused element leaves no partial drawing of itself.
  // The sliding door is not in the list because Hei02 copes with equal ends.
  switch (k) {
    case common::kSwingDoor:
    case common::kSingleSlidingDoor:
    case common::kFixedWindow:
    case common::kShutter:
    case common::kHangingWall:
    case common::kFoldingDoor: RequireLength(X1, Y1, X2, Y2); break;
    default: break;
  }
  switch (k) {
    case common::kWall: DrawWall(s, X1, Y1, X2, Y2, h, f); break;
    case common::kSlidingDoor: Hei02(s, X1, Y1, X2, Y2, e.param, h, f); break;
    case common::kColumn: DrawColumn(s, X1, Y1, X2, Y2, h, f, kDoorAxisColour); break;
    case common::kSwingDoor: {
      int16_t x1 = R(X1), y1 = R(Y1);
      DrawSwingDoor(s, x1, y1, R(X2), R(Y2), e.param, h, f, kDoorAxisColour);
      break;
    }
    case common::kSingleSlidingDoor:
      common::DrawSingleSlidingDoor(s, X1, Y1, X2, Y2, e.param, h, f);
      break;
    case common::kFixedWindow: common::DrawFixedWindow(s, X1, Y1, X2, Y2, h, f); break;
    case common::kShutter: DrawShutter(s, X1, Y1, X2, Y2, h, f); break;
    case common::kHangingWall: DrawHangingWall(s, X1, Y1, X2, Y2, h, f); break;
    case common::kHalfColumnVertical: DrawHalfColumnVertical(s, X1, Y1, h, kHalfColumnColour); break;
    case common::kHalfColumnHorizontal:
      DrawHalfColumnHorizontal(s, X1, Y1, h, kHalfColumnColour);
      break;
    case common::kFoldingDoor:
      DrawFoldingDoor(s, R(X1), R(Y1), R(X2), R(Y2), e.param, moduleMm, kDoorAxisColour, f);
      break;
    // The section columns from here to the round RC column are placed by their first point alone
    // and pass their param on to the drawer.
    case common::kHColumnVertical:
      DrawHColumnVertical(s, X1, Y1, e.param, 0, moduleMm, kSectionColour);
      break;
    case common::kHColumnHorizontal:
      DrawHColumnHorizontal(s, X1, Y1, e.param, 0, moduleMm, kSectionColour);
      break;
    case common::kSquareColumn: DrawSquareColumn(s, X1, Y1, e.param, 0, moduleMm, kSectionColour); break;
    case common::kRoundColumn: DrawRoundColumn(s, X1, Y1, e.param, moduleMm, kSectionColour); break;
    case common::kRcColumn: DrawRcColumn(s, X1, Y1, e.param, 0, moduleMm, kSectionColour); break;
    case common::kRcRoundColumn:
      DrawRcRoundColumn(s, X1, Y1, e.param, moduleMm, kSectionColour);
      break;
    // Drawn as a wall, but in a fixed colour, so the hundreds digit has no effect on it.
    case common::kWaistWall: DrawWall(s, X1, Y1, X2, Y2, h, kDoorAxisColour); break;
    case kPlainLine: s.Line(X1, Y1, X2, Y2, platform::QBColor(0)); break;
    default: break;
  }
}

void PreviewPlanSymbol(PlanProgram& P, int n, const PreviewBoxes& boxes) {
  for (platform::Surface* b : boxes) b->Cls();
  std::vector<PlanSymbolEntry> rows =
      common::ReadPlanSymbol(common::ProgramFile(P, common::kPlanSymbolLibraryFile), n);
  if (rows.empty()) return;
  NormalisePlanSymbol(rows);
  // The turns add up on the same rows: 90, 180 and 270 degrees go to boxes 1, 2 and 3, and the
  // fourth turn brings the symbol upright again for box 0, since 4 % 4 is 0.
  for (int k = 1; k <= 4; ++k) {
    const PreviewExtent ext = TurnPlanSymbolQuarter(rows);
    DrawPlanSymbol(P, *boxes[k % 4], rows, ext);
  }
}

void PreviewLineSymbol(PlanProgram& P, int n, const PreviewBoxes& boxes) {
  for (platform::Surface* b : boxes) b->Cls();
  LineRows rows = common::ReadLineSymbol(common::ProgramFile(P, common::kLineSymbolLibraryFile), n);
  // An empty symbol is drawn from a zeroed list: its frame is a point.
  if (rows.empty()) rows.resize(1);
  // Scaling is done once, ahead of the turns, because it rounds to whole units. Re-basing follows
  // it, since scaling about the frame's centre moves the first corner, and the turns are then made
  // about the origin.
  ScaleLineSymbol(rows, LineSymbolScale(P.ModuleMm));
  RebaseLineSymbol(rows);
  for (int k = 1; k <= 4; ++k) {
    const SymbolExtent ext = TurnLineSymbol(rows, 1, 0, kQuarterTurn, 0, 0);
    DrawLineSymbol(*boxes[k % 4], rows, ext);
  }
}

}  // namespace plan
