// Furniture of the perspective views: boxes and lines stored with their heights, registered
// furniture read, scaled, turned and placed, and the picture handed over as a line list.
#include "plan/birds_eye/furniture.h"

#include <cmath>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/line_drawers.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

using common::CInt;
using common::ToInt16;

namespace {
// At 90 degrees this shortened value gives a sine just under 1 and a cosine of about 0.0000013,
// which CInt rounds to 1 and 0.
constexpr double kTurnPi = 3.14159;
constexpr int kLineKindBase = 12;
}  // namespace

// PlanLineCount holds the next free row, not the number of rows in use, so the new line goes in at
// the count and the count then moves up by one.
void StoreFurnitureLine(PlanProgram& P, float x1, float y1, float x2, float y2, int kindOffset,
                        int16_t first, int16_t second) {
  const int floor = P.CurrentFloor;
  // A full floor drops the line without a message, and the caller gets no sign of it.
  if (P.PlanLineCount(1, floor) > kFurnitureLastLine) return;
  const int n = P.PlanLineCount(1, floor);
  const int16_t fields[7] = {CInt(x1), CInt(y1), CInt(x2), CInt(y2),
                             ToInt16(kindOffset + kLineKindBase), first, second};
  for (int f = 1; f <= 7; ++f) P.PlanLines(f, floor, n) = fields[f - 1];
  P.PlanLineCount(1, floor) = ToInt16(n + 1);
  // ClickStep carries the new row's number only while DrawPlanLine runs, then returns to 0.
  P.ClickStep = static_cast<int16_t>(n);
  DrawPlanLine(P, P.FormSakuz().Surface());
  P.ClickStep = 0;
}

RegisteredFurniture PrepareRegisteredFurniture(PlanProgram& P, const QString& choice,
                                               const QString& angle,
                                               const FurniturePreparation& how) {
  RegisteredFurniture f;
  f.n = choice.isEmpty() ? 0 : CInt(common::Val(choice.left(2)));
  // Callers can tell a bad choice by n being 0, and an unreadable symbol by n being set while rows
  // is empty.
  if (f.n < 1 || f.n > common::kLibrarySymbols) {
    f.n = 0;
    return f;
  }
  // More than one whole record, or nothing; a missing library stays missing.
  f.rows = common::ReadLineSymbol(common::ProgramFile(P, common::kLineSymbolLibraryFile), f.n, 2);
  if (f.rows.empty()) return f;
  // Scaling comes before rebasing and turning, so the extents in ext are already in plan size. A
  // scale of 0 means the one derived from ModuleMm.
  ScaleLineSymbol(f.rows, how.scale != 0 ? how.scale : LineSymbolScale(P.ModuleMm));
  f.ext = RebaseLineSymbol(f.rows);
  f.angle = CInt(common::Val(angle));
  if (f.angle < 0 || f.angle > 270) f.angle = 0;
  // With turnAtZero the turn also runs at 0 degrees, with sn 0, cs 1 and m 0, and ext is then
  // taken from TurnLineSymbol.
  if (f.angle != 0 || how.turnAtZero) {
    const int16_t sn = CInt(std::sin(f.angle / 180.0 * kTurnPi));
    const int16_t cs = CInt(std::cos(f.angle / 180.0 * kTurnPi));
    // The angle in thousandths of a radian: 90 degrees gives 1570.795, stored as 1571.
    const int16_t m = CInt(kTurnPi / 2 * (f.angle / 90.0) * 1000);
    f.ext = TurnLineSymbol(f.rows, sn, cs, m, 0, 0);
  }
  return f;
}

// Call this before PlaceRegisteredFurniture, which reads the left and upper values back from slot
// 1 of ClickX and ClickY.
void SetFurniturePlacementBox(PlanProgram& P, const RegisteredFurniture& f) {
  const SymbolCursorBox box = CursorBoxOf(f.angle, f.ext);
  P.ClickX(1) = box.left, P.ClickY(1) = box.up, P.ClickX(2) = box.right, P.ClickY(2) = box.down;
}

void PlaceRegisteredFurniture(PlanProgram& P, const RegisteredFurniture& f) {
  double px = 0, py = 0;
  SymbolCornerAtCursor(f.angle, P.CursorX, P.CursorY, P.ClickX(1), P.ClickY(1), px, py);
  // Rounding comes before the multiplication, so 12.3 becomes 120, not 123. The product is 32-bit
  // because 4000 already gives 40000, beyond the 16-bit range.
  const int32_t ox = int32_t{CInt(px)} * 10, oy = int32_t{CInt(py)} * 10;
  P.ui.Beep();
  if (P.ui.MsgBox(QStringLiteral("選んだ記号を入れますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("登録記号入力")) != platform::MsgResult::Yes)
    return;
  const int floor = P.CurrentFloor;
  // Row 0 is never placed; the drawable entries start at 1.
  for (size_t i = 1; i < f.rows.size(); ++i) {
    const common::LineSymbolEntry& e = f.rows[i];
    if (!e.IsCircle()) {
      float y1 = ToInt16(e.y1 + oy), y2 = ToInt16(e.y2 + oy);
      // A box keeps its heights where they are; only its corners are put in order.
      if ((e.attribute == 2 || e.attribute == 4) && y1 > y2) common::SwapVariants(y1, y2);
      StoreFurnitureLine(P, ToInt16(e.x1 + ox), y1, ToInt16(e.x2 + ox), y2, e.attribute,
                         e.upper, e.lower);
      continue;
    }
    if (P.PlanLineCount(1, floor) > kFurnitureLastLine) continue;
    const int n = P.PlanLineCount(1, floor);
    // Only the centre is moved by the offset; x2 and y2 are copied unshifted, and kLineKindBase is
    // not added here.
    const int16_t fields[5] = {ToInt16(e.x1 + ox), ToInt16(e.y1 + oy), e.upper, e.x2, e.y2};
    for (int k = 1; k <= 5; ++k) P.PlanLines(k, floor, n) = fields[k - 1];
    P.PlanLineCount(1, floor) = ToInt16(n + 1);
    P.ClickStep = static_cast<int16_t>(n);
    DrawPlanLine(P, P.FormSakuz().Surface());
    P.ClickStep = 0;
  }
}

void ReleasePerspectiveModel(PlanProgram& P) {
  P.Entities2D.ReDim(0, 1, 0, 2, 0, 3);
  P.RoofLines.ReDim(0, 1, 0, 2, 0, 3);
  P.RoofTileLines.ReDim(0, 1, 0, 2, 0, 2);
  // The counts restart at 1 together with the arrays, since old counts would reach past the
  // shrunken bounds.
  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
}

// LineCount is both input and output: on entry it bounds PerspSegments, on exit LineList. A second
// call without rebuilding the segments would use the wrong bound.
void BuildEditLineList(PlanProgram& P) {
  const BirdsEyeViewWork& V = P.BirdsEye;
  const auto& S = V.PerspSegments;
  P.LineList.ReDim(1, 5, 1, 5000);
  int r = 1;
  for (int i = 1; i <= P.LineCount - 1; ++i) {
    if (S(7, i) == 0) continue;
    // Both differences must be under 5 to drop a segment: 4 by 4 goes, 4 by 5 stays.
    if (std::abs(S(1, i) - S(4, i)) < 5 && std::abs(S(3, i) - S(6, i)) < 5) continue;
    // The picture as the canvas showed it.
    int16_t x1 = common::Sum16(S(1, i), V.PictureShiftX);
    int16_t y1 = common::Sum16(S(3, i), V.PictureShiftY);
    int16_t x2 = common::Sum16(S(4, i), V.PictureShiftX);
    int16_t y2 = common::Sum16(S(6, i), V.PictureShiftY);
    // Ends run left to right, and verticals from the smaller y: (30,5)-(10,8) becomes
    // (10,8)-(30,5). Both coordinates swap together to keep the slope.
    if (x2 < x1) {
      common::SwapIntegers(x1, x2);
      common::SwapIntegers(y1, y2);
    } else if (x1 == x2 && y2 < y1) {
      common::SwapIntegers(y1, y2);
    }
    const int16_t row[5] = {x1, y1, x2, y2, 1};
    for (int f = 1; f <= 5; ++f) P.LineList(f, r) = row[f - 1];
    ++r;
  }
  // One past the last row written, so an empty picture leaves 1.
  P.LineCount = static_cast<int16_t>(r);
}

}  // namespace plan
