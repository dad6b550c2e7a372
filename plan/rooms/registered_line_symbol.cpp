// Registered line symbols in the plan: tool 50 reads the symbol chosen on the palette and
// leaves the box of its turned frame for the canvas; tool 15 reads it again, asks, and stores
// every part at the clicked place, the symbol number on the first part.
#include <QLabel>
#include <cmath>

#include "common/files/plan_tables.h"
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/library/line_symbol_geometry.h"
#include "plan/rooms/form_kigo.h"
#include "plan/rooms/symbol_command.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

using common::CInt;
using common::LineSymbolEntry;
using common::ToInt16;

constexpr int16_t kLinePartBase = 12;  // line kind = attribute + 12
constexpr double kDegree = 0.017453277;

// The symbol as the palette names it, read, scaled and turned.
struct ChosenSymbol {
  int n = 0;
  int16_t a = 0;
  LineSymbolRows rows;
  SymbolExtent ext;
};

bool ReadChosenSymbol(PlanProgram& P, ChosenSymbol& s) {
  FormKigo& palette = P.FormKigo();
  const QString label = palette.Label3->text();
  s.n = label.isEmpty() ? 0 : static_cast<int>(common::Val(label.left(2)));
  if (s.n < 1 || s.n > common::kLibrarySymbols) return false;
  s.rows = common::ReadLineSymbol(common::ProgramFile(P, common::kLineSymbolLibraryFile), s.n);
  if (s.rows.empty()) return false;
  ScaleLineSymbol(s.rows, LineSymbolScale(P.ModuleMm));
  s.ext = RebaseLineSymbol(s.rows);
  s.a = CInt(common::Val(palette.Label4->text()));
  if (s.a < 0 || s.a > 270) s.a = 0;
  if (s.a > 0) {
    const int16_t sn = CInt(std::sin(s.a * kDegree));
    const int16_t cs = CInt(std::cos(s.a * kDegree));
    const int16_t ar = CInt(s.a / 90.0 * 1.570795 * 1000);
    s.ext = TurnLineSymbol(s.rows, sn, cs, ar, CInt(s.ext.w / 2.0), CInt(s.ext.h / 2.0));
  }
  return true;
}

// The cursor box: left and up of the cursor by ClickX/ClickY(1), right and down by (2), so
// that the cursor stands where the symbol's own lower left corner has turned to.
void PrepareBox(PlanProgram& P, const ChosenSymbol& s) {
  const SymbolCursorBox box = CursorBoxOf(s.a, s.ext);
  P.ClickX(1) = box.left, P.ClickY(1) = box.up, P.ClickX(2) = box.right, P.ClickY(2) = box.down;
}

// Stores a line-type part with its two heights, its ends in order.
bool StoreRegisteredLine(PlanProgram& P, SymbolWork& w, LineSymbolEntry part) {
  OrderSymbolPart(part);
  w.item = {part.x1, part.y1, part.x2, part.y2, ToInt16(int32_t{part.attribute} + kLinePartBase)};
  if (!StoreSymbolLine(P, w)) return false;
  const int16_t row = ToInt16(P.PlanLineCount(1, P.CurrentFloor) - 1);
  P.PlanLines(6, P.CurrentFloor, row) = part.upper;
  P.PlanLines(7, P.CurrentFloor, row) = part.lower;
  return true;
}

bool PlaceSymbol(PlanProgram& P, SymbolWork& w, const ChosenSymbol& s) {
  double px = 0, py = 0;
  SymbolCornerAtCursor(s.a, P.CursorX, P.CursorY, P.ClickX(1), P.ClickY(1), px, py);
  const int16_t ox = ToInt16(int32_t{CInt(px)} * 10);
  const int16_t oy = ToInt16(int32_t{CInt(py)} * 10);

  if (P.ui.MsgBox(QStringLiteral("表示した登録記号を入れますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("確認")) != platform::MsgResult::Yes) {
    return true;
  }
  const int floor = P.CurrentFloor;
  for (size_t i = 1; i < s.rows.size(); ++i) {
    LineSymbolEntry part = s.rows[i];
    part.x1 = ToInt16(int32_t{part.x1} + ox);
    part.y1 = ToInt16(int32_t{part.y1} + oy);
    if (part.IsCircle()) {
      w.item = {part.x1, part.y1, part.upper, part.x2, part.y2};
      if (!StoreSymbolLine(P, w)) return false;
    } else {
      part.x2 = ToInt16(int32_t{part.x2} + ox);
      part.y2 = ToInt16(int32_t{part.y2} + oy);
      if (!StoreRegisteredLine(P, w, part)) return false;
    }
    if (i == 1) P.PlanLines(8, floor, P.PlanLineCount(1, floor) - 1) = ToInt16(s.n);
  }
  return true;
}

}  // namespace

bool PlaceRegisteredLineSymbol(PlanProgram& P, SymbolWork& w) {
  ChosenSymbol s;
  if (!ReadChosenSymbol(P, s)) return true;
  if (P.CurrentTool == kPrepareLineSymbol) {
    PrepareBox(P, s);
    return true;
  }
  return PlaceSymbol(P, w, s);
}

}  // namespace plan
