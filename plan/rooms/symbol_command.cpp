// The command of the symbol mode: reads the clicked points, drops a click pair that lies too
// close together, chooses the tool routine, and holds the store every tool appends through.
#include <QLabel>
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/line_drawers.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

// Two points closer than this in both directions (2 canvas units) are an unsteady double
// click, not a shape.
constexpr int kMinimumSpan = 20;

using ToolRoutine = bool (*)(PlanProgram&, SymbolWork&);

// Gives nullptr for a tool without a routine, and SymbolCommand then stores nothing. The lambdas
// capture nothing because a ToolRoutine is a plain function pointer.
ToolRoutine RoutineFor(int16_t tool) {
  switch (tool) {
    case kSolidLineTool:
    case kDottedLineTool:
    case kDashDotLineTool: return &DecorativeLine;
    case kRectangleTool: return &SymbolRectangle;
    case kCircleTool: return &SymbolCircle;
    case kArcTool: return &ThreePointArc;
    case kHatchHorizontal:
    case kHatchVertical:
    case kHatchRising:
    case kHatchFalling: return &Hatching;
    case kTextTool: return &SymbolText;
    case kDimensionLineTool: return &DimensionLine;
    case kDimensionFigureTool: return &DimensionFigure;
    case kDeleteSymbolTool: return &DeleteSymbolAtPoint;
    case kDeleteSymbolRange:
      return [](PlanProgram& P, SymbolWork& w) {
        OrderSymbolPoints(w);
        return DeleteSymbolsInArea(P, w);
      };
    case kCutFaceTool:
      return [](PlanProgram& P, SymbolWork& w) {
        OrderSymbolPoints(w);
        return CutSymbolFace(P, w);
      };
    case kPrepareLineSymbol:
      return [](PlanProgram& P, SymbolWork& w) {
        // Zeroes the click store, while w keeps the points read before it.
        P.ClickX(1) = 0;
        P.ClickY(1) = 0;
        P.ClickX(2) = 0;
        P.ClickY(2) = 0;
        return PlaceRegisteredLineSymbol(P, w);
      };
    case kPlaceLineSymbol: return &PlaceRegisteredLineSymbol;
    default: return nullptr;
  }
}

// These tools take the two points as opposite corners, so x and y may be sorted apart; for a line
// that could turn its slope around.
bool IsBoxOrderedTool(int16_t tool) {
  return (tool >= kHatchHorizontal && tool <= kHatchFalling) || tool == kDeleteSymbolRange;
}

}  // namespace

int16_t SymbolTenths(float c) { return common::CInt(static_cast<double>(c) * 10.0); }

// Exchanging a slanted pair whole keeps its slope: (300,100)-(100,200) becomes
// (100,200)-(300,100).
void OrderSymbolPoints(SymbolWork& w) {
  if (w.y1 == w.y2 && w.x1 > w.x2) {
    common::SwapIntegers(w.x1, w.x2);
  } else if (w.x1 == w.x2 && w.y1 > w.y2) {
    common::SwapIntegers(w.y1, w.y2);
  } else if (w.x1 != w.x2 && w.y1 != w.y2 && w.x1 > w.x2) {
    common::SwapIntegers(w.x1, w.x2);
    common::SwapIntegers(w.y1, w.y2);
  }
}

// SegmentHit takes x1 as the left end and y1 of a vertical item as the upper one, so an item
// stored out of this order could not be hit along its length.
bool OrderSymbolEnds(PlanProgram& P, SymbolWork& w) {
  SymbolItem& it = w.item;
  if (it.x1 > it.x2) {
    common::SwapIntegers(it.x1, it.x2);
    common::SwapIntegers(it.y1, it.y2);
  }
  if (it.x1 == it.x2 && it.y1 > it.y2) common::SwapIntegers(it.y1, it.y2);
  return StoreSymbolLine(P, w);
}

bool StoreSymbolLine(PlanProgram& P, SymbolWork& w) {
  const int floor = P.CurrentFloor;
  const int16_t n = P.PlanLineCount(1, floor);
  // PlanLineCount is the next free row, so rows 1 to n - 1 are taken. Row 4500 is the last one
  // filled, and the count then stops at 4501.
  if (n > kSymbolStoreLimit) {
    P.ui.MsgBox(QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡"),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
                QStringLiteral("確認"));
    return false;
  }
  P.PlanLines(1, floor, n) = w.item.x1;
  P.PlanLines(2, floor, n) = w.item.y1;
  P.PlanLines(3, floor, n) = w.item.x2;
  P.PlanLines(4, floor, n) = w.item.y2;
  P.PlanLines(5, floor, n) = w.item.kind;
  w.item.kind = 0;
  P.PlanLineCount(1, floor) = common::ToInt16(int64_t{n} + 1);
  // DrawPlanLine gets no row argument: ClickStep names the new row around the call and goes back
  // to 0 after. The row and the raised count are in place before the draw.
  P.ClickStep = n;
  DrawPlanLine(P, P.FormSakuz().Surface());
  P.ClickStep = 0;
  return true;
}

// Points go from canvas units to stored tenths in w, then pass the double-click test and the
// corner sort before the tool runs, all of it inside the guard.
void SymbolCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    P.DrawingCode = 2;
    SymbolWork w;
    common::ClickedPoints c = common::ReadClickedPoints(P);
    // A pattern with no points of its own is read at the cursor.
    if (c.count == 0) c = {1, P.CursorX, P.CursorY, 0, 0};
    w.x1 = SymbolTenths(c.x1);
    w.y1 = SymbolTenths(c.y1);
    w.x2 = SymbolTenths(c.x2);
    w.y2 = SymbolTenths(c.y2);

    const bool twoPoints = P.ToolPhase == common::kTwoPointLine ||
                           P.ToolPhase == common::kTwoPointRectangle ||
                           P.ToolPhase == common::kThreePoints;
    if (twoPoints) {
      const int16_t dx = common::ToInt16(int32_t{w.x1} - w.x2);
      const int16_t dy = common::ToInt16(int32_t{w.y1} - w.y2);
      // Both spans must be short to drop the pair: 15 by 5 is dropped, 15 by 300 goes on.
      if (std::abs(dx) < kMinimumSpan && std::abs(dy) < kMinimumSpan) return;
    }
    if (IsBoxOrderedTool(P.CurrentTool)) {
      if (w.x1 > w.x2) common::SwapIntegers(w.x1, w.x2);
      if (w.y1 > w.y2) common::SwapIntegers(w.y1, w.y2);
    }
    // The routine's result is not needed, as nothing follows it here.
    if (ToolRoutine routine = RoutineFor(P.CurrentTool)) routine(P, w);
  });
}

}  // namespace plan
