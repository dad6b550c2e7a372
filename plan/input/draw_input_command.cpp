// The command of the plan input: reads the clicked points, puts the two ends in order, chooses
// the tool routine, and holds the element store every tool appends through.
#include <array>

#include "common/vb/guarded.h"
#include "common/files/plan_tables.h"
#include "common/plan_geometry/line_ends.h"
#include "common/canvas/plan_primitives.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/element_drawers.h"
#include "plan/input/draw_input_command.h"
#include "plan/input/plan_input_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

// Tools whose two ends are put in order before the tool runs: the draft shapes, walls, the
// plain column, the double doors, the fixed windows and shutter, and the delete range. Doors
// with a hinge, pocket or pivot side order their own ends (they record which end it was), and
// sliding doors keep their clicked direction.
bool OrdersEnds(int16_t tool) {
  switch (tool) {
    case 0:
    case 1:
    case 31:
    case 32:
    case 33:
    case 37:
    case 38:
    case 41: return true;
    default: return tool >= 3 && tool <= 11;
  }
}

bool IsBayTool(int16_t tool) {
  switch (tool) {
    case 8:
    case 9:
    case 10:
    case 20:
    case 25:
    case 26:
    case 27: return true;
    default: return tool >= 34 && tool <= 38;
  }
}

using ToolRoutine = bool (*)(PlanProgram&, DrawInputWork&);

ToolRoutine RoutineFor(int16_t tool) {
  if (tool >= 0 && tool <= 2) return &DraftShapeInput;
  if (tool >= 3 && tool <= 10) return &WallInput;
  if (tool >= 11 && tool <= 20) return &ColumnInput;
  if (tool == kInnerShoji) return &AttachInnerShoji;
  if (tool >= 21 && tool <= 27) return &SlidingDoorInput;
  if (tool >= 28 && tool <= 38) return &FittingInput;
  switch (tool) {
    case kPlaceSymbol:
    case kLoadSymbol: return &RegisteredSymbolInput;
    case kDeleteOne:
    case kDeleteRange: return &DeleteElements;
    case kFloorAreaTool: return &ComputeFloorArea;
    case kMirrorY: return &MirrorFloorY;
    case kMirrorX: return &MirrorFloorX;
    case kCopyFloorTool: return &CopyFloor;
    default: return nullptr;
  }
}

}  // namespace

void ShowCapacityMessage(PlanProgram& P) {
  P.ui.MsgBox(QStringLiteral("データの容量に達しました｡保存して終って下さい｡"),
              platform::MsgButtons::OK, platform::MsgIcon::Critical, 1,
              QStringLiteral("平面図入力エラー"));
}

bool IsOnePointKind(int16_t k) {
  return k == common::kColumn || k == common::kHalfColumnVertical ||
         k == common::kHalfColumnHorizontal ||
         (k >= common::kHColumnVertical && k <= common::kRcRoundColumn);
}

int16_t ToTenths(float c) { return common::CInt(static_cast<double>(c) * 10.0); }

bool StoreElement(PlanProgram& P, WorkElement& W) {
  const int floor = P.CurrentFloor;
  W.NewIndex = P.PlanElementCount(1, floor);
  if (W.NewIndex > kElementStoreLimit) {
    ShowCapacityMessage(P);
    return false;
  }
  const int16_t stored = static_cast<int16_t>(W.Kind + (W.IsBay == 1 ? 300 : 0));
  // An element already there is the same one whichever way either was clicked: a sliding door
  // keeps the direction it was clicked in, and one clicked back over it is no second door.
  // The new element's ends in order, once; a stored one whose first x is neither end's is none.
  const std::array<int16_t, 4> ends = common::EndsInOrder(std::array<int16_t, 4>{W.X1, W.Y1, W.X2, W.Y2});
  for (int i = 1; i < W.NewIndex; ++i) {
    const int16_t x1 = P.PlanElements(1, floor, i);
    if ((x1 != ends[0] && x1 != ends[2]) || common::Mod(P.PlanElements(5, floor, i), 100) != W.Kind) continue;
    if (common::EndsInOrder(std::array<int16_t, 4>{x1, P.PlanElements(2, floor, i), P.PlanElements(3, floor, i),
                                                   P.PlanElements(4, floor, i)}) == ends) {
      W.NewIndex = 0;
      break;
    }
  }
  if (W.NewIndex == 0) {
    // A wall's end column that is already there is simply not added again.
    const bool wallEndColumn =
        (P.CurrentTool == kColumnWallColumn || P.CurrentTool == kColumnWall) &&
        W.Kind == common::kColumn;
    if (!wallEndColumn) P.ui.Beep();
    return true;
  }
  const int row = W.NewIndex;
  P.PlanElements(1, floor, row) = W.X1;
  P.PlanElements(2, floor, row) = W.Y1;
  P.PlanElements(3, floor, row) = W.X2;
  P.PlanElements(4, floor, row) = W.Y2;
  P.PlanElements(5, floor, row) = stored;
  P.PlanElements(6, floor, row) = W.Param6;
  P.PlanElements(7, floor, row) = W.Param7;
  P.PlanElementCount(1, floor) = common::ToInt16(int64_t{row} + 1);
  P.ViewSettings(1, 15) = 1;
  return true;
}

bool StoreAndDraw(PlanProgram& P, WorkElement& W) {
  if (!StoreElement(P, W)) return false;
  P.ClickStep = W.NewIndex;
  if (W.NewIndex != 0) DrawElement(P, P.FormSakuz().Surface());
  return true;
}

void DrawInputCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    DrawInputWork w;
    w.HalfWall = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
    WorkElement& W = w.W;

    const common::ClickedPoints c = common::ReadClickedPoints(P);
    W.X1 = ToTenths(c.x1);
    W.Y1 = ToTenths(c.y1);
    W.X2 = ToTenths(c.x2);
    W.Y2 = ToTenths(c.y2);

    const bool twoEnds = P.ToolPhase == common::kTwoPointLine ||
                         P.ToolPhase == common::kTwoPointRectangle ||
                         P.ToolPhase == common::kThreePoints;
    if (twoEnds && OrdersEnds(P.CurrentTool)) {
      // Left end first; a vertical segment from its upper end (y grows downward).
      if (W.Y1 == W.Y2 && W.X1 > W.X2) {
        common::SwapIntegers(W.X1, W.X2);
      } else if (W.X1 == W.X2 && W.Y1 > W.Y2) {
        common::SwapIntegers(W.Y1, W.Y2);
      } else if (W.X1 != W.X2 && W.Y1 != W.Y2 && W.X1 > W.X2) {
        common::SwapIntegers(W.X1, W.X2);
        common::SwapIntegers(W.Y1, W.Y2);
      }
    }
    W.IsBay = IsBayTool(P.CurrentTool) ? 1 : 0;

    if (ToolRoutine routine = RoutineFor(P.CurrentTool)) {
      if (!routine(P, w)) return;
    }
    P.ClickStep = 0;
  });
}

}  // namespace plan
