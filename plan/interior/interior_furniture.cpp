// The interior perspective's furniture tools: boxes and registered furniture stored in the
// plan's lines of the current floor, where the next room model reads them back.
#include "plan/interior/interior_furniture.h"

#include <QLabel>
#include <QLineEdit>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/furniture.h"
#include "plan/display/line_drawers.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan::interior {

namespace {

using common::CInt;
using common::ToInt16;

constexpr int kLibraryKindBase = 12;
constexpr int kBoxKind = 2;
constexpr int kOutlineColour = 14;
constexpr int kCircleColour = 11;

// One furniture item as FurnitureItemStore takes it: corners in plan units, the library kind
// (1-4), the heights in cm, and the furniture's row (row 2 carries the furniture's number).
struct FurnitureItem {
  int16_t x1, y1, x2, y2;
  int kind;
  int16_t first, second;
  int row;
  int16_t chosen;
};

// Stores and draws one item, or refuses it with a beep once the floor holds 1200 items.
void FurnitureItemStore(PlanProgram& P, platform::Surface& plan, const FurnitureItem& it) {
  const int floor = P.CurrentFloor;
  if (P.PlanLineCount(1, floor) > kFurnitureItemLast) {
    P.ui.Beep();
    P.InteriorView.FurnitureRefused = true;
    if (P.MDIHForm.Loaded()) P.MDIHForm().Msg->setText(QStringLiteral("内容が多すぎます。"));
    return;
  }
  const int idx = P.PlanLineCount(1, floor);
  P.PlanLines(1, floor, idx) = it.x1;
  P.PlanLines(2, floor, idx) = it.y1;
  P.PlanLines(3, floor, idx) = it.x2;
  P.PlanLines(4, floor, idx) = it.y2;
  P.PlanLines(5, floor, idx) = ToInt16(it.kind + kLibraryKindBase);
  if (it.row == 2) P.PlanLines(8, floor, idx) = it.chosen;
  P.PlanLines(6, floor, idx) = it.first;
  P.PlanLines(7, floor, idx) = it.second;
  P.PlanLineCount(1, floor) = ToInt16(idx + 1);
  const int16_t kept = P.ClickStep;
  P.ClickStep = static_cast<int16_t>(idx);
  DrawPlanLine(P, plan);
  P.ClickStep = kept;
}

// Tool 4, on the second corner: the box outlined, then stored with the typed heights (mm to cm).
void FurnitureBox(PlanProgram& P, platform::Surface& plan) {
  int16_t x1 = CInt(P.ClickX(1) * 10), y1 = CInt(P.ClickY(1) * 10);
  int16_t x2 = CInt(P.CursorX * 10), y2 = CInt(P.CursorY * 10);
  if (x1 > x2) common::SwapIntegers(x1, x2);
  if (y1 > y2) common::SwapIntegers(y1, y2);
  plan.Box(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, platform::QBColor(kOutlineColour));
  const FormTnew& palette = P.FormTnew();
  const int16_t top = CInt(common::Val(palette.Text1->text()) / 10);
  const int16_t bottom = CInt(common::Val(palette.Text2->text()) / 10);
  FurnitureItemStore(P, plan, {x1, y1, x2, y2, kBoxKind, top, bottom, 1, 0});
}

// One circle or arc of a registered furniture as a plan circle item, drawn in QB 11.
void StoreFurnitureCircle(PlanProgram& P, platform::Surface& plan, int16_t x, int16_t y,
                          const common::LineSymbolEntry& e) {
  const int floor = P.CurrentFloor;
  if (P.PlanLineCount(1, floor) > kFurnitureCircleLast) return;
  const int idx = P.PlanLineCount(1, floor);
  const int16_t fields[5] = {x, y, e.Radius(), e.StartAngle(), e.EndCode()};
  for (int f = 1; f <= 5; ++f) P.PlanLines(f, floor, idx) = fields[f - 1];
  P.PlanLineCount(1, floor) = ToInt16(idx + 1);
  plan.Arc(x / 10.0, y / 10.0, e.Radius() / 10.0, platform::QBColor(kCircleColour),
           e.StartAngle() / 1000.0, (common::IntDiv(e.EndCode(), 10) - 100) / 100.0);
}

// Tool 5's commit: asked without a beep, then every row after the frame at the cursor frame.
void FurnitureCommit(PlanProgram& P, platform::Surface& plan, const RegisteredFurniture& f) {
  double cx = 0, cy = 0;
  SymbolCornerAtCursor(f.angle, P.CursorX, P.CursorY, P.ClickX(1), P.ClickY(1), cx, cy);
  const int32_t px = int32_t{CInt(cx)} * 10, py = int32_t{CInt(cy)} * 10;
  if (P.ui.MsgBox(QStringLiteral("選んだ記号を入れますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("登録記号入力")) != platform::MsgResult::Yes) {
    return;
  }
  for (size_t i = 1; i < f.rows.size(); ++i) {
    const common::LineSymbolEntry& e = f.rows[i];
    if (e.IsCircle()) {
      StoreFurnitureCircle(P, plan, ToInt16(e.x1 + px), ToInt16(e.y1 + py), e);
      continue;
    }
    int16_t y1 = ToInt16(e.y1 + py), y2 = ToInt16(e.y2 + py);
    // A box keeps its heights where they are; only its corners are put in order.
    if ((e.attribute == 2 || e.attribute == 4) && y1 > y2) common::SwapIntegers(y1, y2);
    FurnitureItemStore(P, plan,
                       {ToInt16(e.x1 + px), y1, ToInt16(e.x2 + px), y2, e.attribute, e.upper,
                        e.lower, static_cast<int>(i + 1), static_cast<int16_t>(f.n)});
  }
}

// Tools 9 and 5: the chosen furniture prepared anew from the library, then its cursor frame
// (9) or its placement (5).
void RegisteredFurnitureTool(PlanProgram& P, platform::Surface& plan) {
  const bool place = P.CurrentTool == kPlaceFurniture;
  if (!place)
    for (int k = 1; k <= 2; ++k) P.ClickX(k) = 0, P.ClickY(k) = 0;
  const FormTnew& palette = P.FormTnew();
  // The scale as the interior has always formed it, and the rows turned (so ordered) at 0
  // degrees too.
  const FurniturePreparation how{2000.0 / P.ModuleMm * 48 / 50, true};
  const RegisteredFurniture f =
      PrepareRegisteredFurniture(P, palette.Label3->text(), palette.Label5->text(), how);
  if (f.n == 0 || f.rows.empty()) return;
  if (place) FurnitureCommit(P, plan, f);
  else SetFurniturePlacementBox(P, f);
}

}  // namespace

void FurnitureTool(PlanProgram& P, platform::Surface& plan) {
  switch (P.CurrentTool) {
    case kFurnitureBox: FurnitureBox(P, plan); break;
    case kPlaceFurniture:
    case kPrepareFurniture: RegisteredFurnitureTool(P, plan); break;
    default: break;
  }
}

}  // namespace plan::interior
