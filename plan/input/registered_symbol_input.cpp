// Registered plan symbols: tool 50 reads the symbol chosen on the palette and leaves its box at
// the cursor for the canvas; tool 39 reads it again and places it, turned by the chosen angle,
// with the box's corner at the clicked point.
#include <QLabel>
#include <cmath>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/element_drawers.h"
#include "plan/display/line_drawers.h"
#include "plan/input/draw_input_command.h"
#include "plan/input/form_heim.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

const QString kSymbolInputTitle = QStringLiteral("登録記号入力");
constexpr int16_t kSymbolLineKind = 19;
constexpr int kSymbolLineLimit = 4500;  // a line goes in while the next free row is at most this
constexpr int16_t kOtherSymbolItem = 999;

// One item of the symbol, as the library gives it and the command turns and moves it.
struct SymbolItem {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0, field6 = 0;
};

// The symbol being placed: its items (the frame first), turn and box.
struct RegisteredSymbol {
  int number = 0;
  int angle = 0;
  int16_t sin = 0, cos = 1;
  int16_t w = 0, h = 0;  // the frame's extent in canvas units
  std::vector<SymbolItem> items;
};

int16_t Kind100(int16_t kind) { return static_cast<int16_t>(common::Mod(kind, 100)); }

// Columns and half columns stand at their first point alone.
bool IsPointItem(const SymbolItem& item) {
  const int16_t k = Kind100(item.kind);
  return k == common::kColumn || k == common::kHalfColumnVertical ||
         k == common::kHalfColumnHorizontal;
}

// The whole units of a frame extent in tenths, halves to even.
int16_t Units(int16_t a, int16_t b) { return common::CInt((int32_t{b} - a) / 10.0); }

// The opening's end and side codes after its two ends were exchanged.
void FlipOpeningCode(SymbolItem& item) {
  item.field6 = common::ExchangedOpeningCode(item.kind, item.field6);
}

void RotatePoint(int16_t& x, int16_t& y, int16_t s, int16_t c) {
  const int32_t nx = int32_t{x} * c + int32_t{y} * s;
  const int32_t ny = int32_t{y} * c - int32_t{x} * s;
  x = common::ToInt16(nx);
  y = common::ToInt16(ny);
}

// Turns one item about the origin; every item but a sliding door is then put back in end
// order (left end, or upper end, first), its codes following the exchange. A sliding door
// keeps its direction, which its drawing reads.
void RotateSymbolItem(SymbolItem& item, bool isFrame, int16_t s, int16_t c) {
  RotatePoint(item.x1, item.y1, s, c);
  if (!isFrame && IsPointItem(item)) return;
  RotatePoint(item.x2, item.y2, s, c);
  if (Kind100(item.kind) == common::kSlidingDoor) return;
  if (item.x1 > item.x2) {
    std::swap(item.x1, item.x2);
    std::swap(item.y1, item.y2);
    FlipOpeningCode(item);
  } else if (item.x1 == item.x2 && item.y1 > item.y2) {
    std::swap(item.y1, item.y2);
    FlipOpeningCode(item);
  }
}

// Moves an item by (-fx, -fy): its first point always, its second unless it is a point item.
void Shift(SymbolItem& item, bool isFrame, int16_t fx, int16_t fy) {
  item.x1 = common::Diff16(item.x1, fx);
  item.y1 = common::Diff16(item.y1, fy);
  if (!isFrame && IsPointItem(item)) return;
  item.x2 = common::Diff16(item.x2, fx);
  item.y2 = common::Diff16(item.y2, fy);
}

void RotateRegisteredSymbol(RegisteredSymbol& sym) {
  SymbolItem& frame = sym.items[0];
  RotateSymbolItem(frame, true, sym.sin, sym.cos);
  if (frame.y1 > frame.y2) std::swap(frame.y1, frame.y2);
  const int16_t fx = frame.x1, fy = frame.y1;
  sym.w = Units(frame.x1, frame.x2);
  sym.h = Units(frame.y1, frame.y2);
  Shift(frame, true, fx, fy);
  for (size_t i = 1; i < sym.items.size(); ++i) {
    RotateSymbolItem(sym.items[i], false, sym.sin, sym.cos);
    Shift(sym.items[i], false, fx, fy);
  }
}

// The used entries of the symbol, read afresh at every run; a missing library is not created.
// False (after the message) when the symbol holds nothing.
bool ReadRegisteredSymbol(PlanProgram& P, RegisteredSymbol& sym) {
  sym.items.clear();
  const auto entries =
      common::ReadPlanSymbol(common::ProgramFile(P, common::kPlanSymbolLibraryFile), sym.number);
  for (const common::PlanSymbolEntry& e : entries)
    sym.items.push_back({e.x1, e.y1, e.x2, e.y2, e.kind, e.param});
  if (!sym.items.empty()) return true;
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("内容が登録されていません｡"), platform::MsgButtons::OK,
              platform::MsgIcon::None, 1, kSymbolInputTitle);
  return false;
}

// Reads the symbol, measures it from its frame's first point and turns it by the palette's
// angle. False when the command ends (no symbol chosen, or nothing registered under it).
bool PrepareSymbol(PlanProgram& P, RegisteredSymbol& sym) {
  FormHeim& palette = P.FormHeim();
  const QString entry = palette.Label6->text();
  const double number = entry.isEmpty() ? 0 : common::Val(entry.left(2));
  if (number < 1 || number > common::kLibrarySymbols) return false;
  sym.number = common::CInt(number);
  if (!ReadRegisteredSymbol(P, sym)) return false;

  SymbolItem& frame = sym.items[0];
  const int16_t fx = frame.x1, fy = frame.y1;
  sym.w = Units(frame.x1, frame.x2);
  sym.h = Units(frame.y1, frame.y2);
  Shift(frame, true, fx, fy);
  for (size_t i = 1; i < sym.items.size(); ++i) Shift(sym.items[i], false, fx, fy);

  const double angle = common::Val(palette.Label7->text());
  sym.angle = angle < 0 || angle > 270 ? 0 : common::CInt(angle);
  if (sym.angle != 0) {
    const double rad = sym.angle * 3.14159 / 180;
    sym.sin = common::CInt(std::sin(rad));
    sym.cos = common::CInt(std::cos(rad));
    RotateRegisteredSymbol(sym);
  }
  return true;
}

// Writes fields 1-7 at the floor's next free row, marks the plan changed and draws the row.
// No duplicate test and no bay-window offset: the symbol's kinds are stored as they stand.
void StoreSymbolElement(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        int16_t kind, int16_t field6) {
  const int floor = P.CurrentFloor;
  const int16_t row = P.PlanElementCount(1, floor);
  const int16_t fields[7] = {x1, y1, x2, y2, kind, field6, 0};
  for (int f = 1; f <= 7; ++f) P.PlanElements(f, floor, row) = fields[f - 1];
  P.PlanElementCount(1, floor) = common::ToInt16(int32_t{row} + 1);
  P.ViewSettings(1, 15) = 1;
  P.ClickStep = row;
  DrawElement(P, P.FormSakuz().Surface());
}

bool ElementRoom(const PlanProgram& P) {
  return P.PlanElementCount(1, P.CurrentFloor) < kElementStoreLimit;
}

// Places every item after the frame at the origin (ox, oy) in tenths. An item that finds its
// table full is left out without a word; the rest still goes in.
void PlaceRegisteredSymbol(PlanProgram& P, const RegisteredSymbol& sym, int16_t ox, int16_t oy) {
  if (P.ui.MsgBox(QStringLiteral("選んだ記号を入れますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1, kSymbolInputTitle) != platform::MsgResult::Yes)
    return;
  const int floor = P.CurrentFloor;
  platform::Surface& canvas = P.FormSakuz().Surface();
  for (size_t i = 1; i < sym.items.size(); ++i) {
    const SymbolItem& item = sym.items[i];
    const int16_t x1 = common::ToInt16(int32_t{item.x1} + ox);
    const int16_t y1 = common::ToInt16(int32_t{item.y1} + oy);
    int16_t x2 = 0, y2 = 0;
    if (!IsPointItem(item)) {
      x2 = common::ToInt16(int32_t{item.x2} + ox);
      y2 = common::ToInt16(int32_t{item.y2} + oy);
    }
    if (Kind100(item.kind) == kSymbolLineKind) {
      const int16_t row = P.PlanLineCount(1, floor);
      if (row > kSymbolLineLimit) continue;
      const int16_t fields[5] = {x1, y1, x2, y2, 1};
      for (int f = 1; f <= 5; ++f) P.PlanLines(f, floor, row) = fields[f - 1];
      P.PlanLineCount(1, floor) = common::ToInt16(int32_t{row} + 1);
      const int16_t step = P.ClickStep;
      P.ClickStep = row;
      DrawPlanLine(P, canvas);
      P.ClickStep = step;
      continue;
    }
    if (!ElementRoom(P)) continue;
    StoreSymbolElement(P, x1, y1, x2, y2, item.kind, item.field6);
    P.PlanElements(9, floor, P.ClickStep) =
        i == 1 ? static_cast<int16_t>(sym.number) : kOtherSymbolItem;
    // A timber building stands a column at each end of a plain wall.
    if (common::Mod(item.kind, 1000) == common::kWall && P.BuildingSettings(7) == 1) {
      const int16_t column = common::ToInt16(common::IntDiv(item.kind, 10) * 10 + 3);
      if (ElementRoom(P)) StoreSymbolElement(P, x1, y1, 0, 0, column, item.field6);
      if (ElementRoom(P)) StoreSymbolElement(P, x2, y2, 0, 0, column, item.field6);
    }
  }
}

}  // namespace

bool RegisteredSymbolInput(PlanProgram& P, DrawInputWork&) {
  if (P.CurrentTool == kLoadSymbol) {
    for (int i = 1; i <= 2; ++i) P.ClickX(i) = P.ClickY(i) = 0;
  }
  RegisteredSymbol sym;
  if (!PrepareSymbol(P, sym)) return false;

  if (P.CurrentTool == kLoadSymbol) {
    // Where the cursor sits on the box: lower left at 0 degrees, lower right at 90, upper
    // right at 180, upper left at 270.
    switch (sym.angle) {
      case 0: P.ClickX(2) = sym.w; P.ClickY(1) = sym.h; break;
      case 90: P.ClickX(1) = sym.w; P.ClickY(1) = sym.h; break;
      case 180: P.ClickX(1) = sym.w; P.ClickY(2) = sym.h; break;
      default: P.ClickX(2) = sym.w; P.ClickY(2) = sym.h; break;
    }
    return false;
  }

  double ox = P.CursorX, oy = P.CursorY;
  switch (sym.angle) {
    case 0: oy = P.CursorY - P.ClickY(1); break;
    case 90: ox = P.CursorX - P.ClickX(1); oy = P.CursorY - P.ClickY(1); break;
    case 180: ox = P.CursorX - P.ClickX(1); break;
    default: break;
  }
  const int16_t tx = common::ToInt16(int32_t{common::CInt(ox)} * 10);
  const int16_t ty = common::ToInt16(int32_t{common::CInt(oy)} * 10);
  PlaceRegisteredSymbol(P, sym, tx, ty);
  return true;
}

}  // namespace plan
