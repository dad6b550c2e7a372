// The openings of the plan input: sliding doors, the inner shoji beside a sliding door, single
// sliding, folding, swing and double doors, fixed windows and shutters. An opening is an
// element of its own beside the walls; its code (field 6) records its panels, or at which end
// its pocket, pivot or hinge lies and to which side it opens.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/canvas/plan_primitives.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/door_drawers.h"
#include "plan/input/draw_input_command.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

// How far an inner shoji stands beside its door, in tenths.
constexpr int kShojiOffset = 40;

// Puts the ends in order (left end first, a vertical opening from its upper end) and answers
// the end code: 1 when the first click became the second end, else 0.
int16_t OrderOpeningEnds(WorkElement& W) {
  const int16_t x0 = W.X1, y0 = W.Y1;
  if (W.Y1 == W.Y2 && W.X1 > W.X2) {
    common::SwapIntegers(W.X1, W.X2);
  } else if (W.X1 == W.X2 && W.Y1 > W.Y2) {
    common::SwapIntegers(W.Y1, W.Y2);
  } else if (W.X1 != W.X2 && W.Y1 != W.Y2 && W.X1 > W.X2) {
    common::SwapIntegers(W.X1, W.X2);
    common::SwapIntegers(W.Y1, W.Y2);
  }
  return (W.X1 != x0 || W.Y1 != y0) ? 1 : 0;
}

// The side code of (x3, y3) against the ordered opening: 0 right of a vertical one or above a
// horizontal or oblique one, 1 left, below or on its line.
int16_t OpeningSideOfPoint(const WorkElement& W, int16_t x3, int16_t y3) {
  if (W.X1 == W.X2) return x3 > W.X1 ? 0 : 1;
  if (W.Y1 == W.Y2) return y3 < W.Y1 ? 0 : 1;
  const double dx = W.X2 - W.X1, dy = W.Y2 - W.Y1;
  const double xF =
      (W.X1 * dy * dy + x3 * dx * dx + dx * dy * (y3 - W.Y1)) / (dx * dx + dy * dy);
  const double yF = W.Y1 + (xF - W.X1) * dy / dx;
  return y3 < yF ? 0 : 1;
}

// Whether (cx, cy) lies on the sliding door (x1, y1)-(x2, y2): within its x range, and within
// its y range for an axis-parallel one or less than a tenth above or below an oblique one.
bool HitsDoor(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t cx, int16_t cy) {
  if (cx < std::min(x1, x2) || cx > std::max(x1, x2)) return false;
  if (x1 == x2 || y1 == y2) return cy >= std::min(y1, y2) && cy <= std::max(y1, y2);
  const double yLine = double(y2 - y1) / std::abs(x2 - x1) * std::abs(cx - x1) + y1;
  return yLine - 1 < cy && cy < yLine + 1;
}

}  // namespace

bool SlidingDoorInput(PlanProgram& P, DrawInputWork& w) {
  WorkElement& W = w.W;
  int panels = P.CurrentTool - 19;
  if (P.CurrentTool > 23) panels -= 4;
  W.Kind = common::kSlidingDoor;
  W.Param6 = static_cast<int16_t>(panels * 1000);
  W.Param7 = 0;
  // Stored as clicked: a sliding door keeps the direction it was drawn in.
  return StoreAndDraw(P, W);
}

bool FittingInput(PlanProgram& P, DrawInputWork& w) {
  WorkElement& W = w.W;
  const int16_t tool = P.CurrentTool;
  W.Param7 = 0;
  switch (tool) {
    case 32:
    case 38:
      W.Kind = common::kFixedWindow;
      W.Param6 = 0;
      return StoreAndDraw(P, W);
    case kShutterTool:
      W.Kind = common::kShutter;
      W.Param6 = 0;
      return StoreAndDraw(P, W);
    default:
      break;
  }
  int16_t end = OrderOpeningEnds(W);
  const int16_t side = OpeningSideOfPoint(W, ToTenths(P.CursorX), ToTenths(P.CursorY));
  switch (tool) {
    case 28:
    case 34: W.Kind = common::kSingleSlidingDoor; break;
    case 29:
    case 35: W.Kind = common::kFoldingDoor; break;
    case 31:
    case 37:
      W.Kind = common::kSwingDoor;
      end = 2;
      break;
    default: W.Kind = common::kSwingDoor; break;
  }
  W.Param6 = static_cast<int16_t>(end * 10000 + side * 1000);
  return StoreAndDraw(P, W);
}

bool AttachInnerShoji(PlanProgram& P, DrawInputWork& w) {
  WorkElement& W = w.W;
  const int floor = P.CurrentFloor;
  const int16_t cx = W.X1, cy = W.Y1;
  int door = 0;
  const int count = P.PlanElementCount(1, floor);
  for (int i = 1; i < count; ++i) {
    if (common::Mod(P.PlanElements(5, floor, i), 100) != common::kSlidingDoor) continue;
    if (HitsDoor(P.PlanElements(1, floor, i), P.PlanElements(2, floor, i),
                 P.PlanElements(3, floor, i), P.PlanElements(4, floor, i), cx, cy)) {
      door = i;
      break;
    }
  }
  if (door == 0) return true;

  W.X1 = P.PlanElements(1, floor, door);
  W.Y1 = P.PlanElements(2, floor, door);
  W.X2 = P.PlanElements(3, floor, door);
  W.Y2 = P.PlanElements(4, floor, door);
  const bool vertical = W.X1 == W.X2;
  P.ui.Beep();
  const platform::MsgResult answer = P.ui.MsgBox(
      QStringLiteral("◎取付け方向は") +
          (vertical ? QStringLiteral("左側ですか？") : QStringLiteral("下側ですか？")),
      platform::MsgButtons::YesNo, platform::MsgIcon::None, 1, QStringLiteral("取付け方向"));
  const bool yes = answer == platform::MsgResult::Yes;
  const int s = yes ? -1 : 1;

  if (vertical) {
    W.X1 = common::ToInt16(W.X1 + kShojiOffset * s);
    W.X2 = common::ToInt16(W.X2 + kShojiOffset * s);
  } else if (W.Y1 == W.Y2) {
    W.Y1 = common::ToInt16(W.Y1 - kShojiOffset * s);
    W.Y2 = common::ToInt16(W.Y2 - kShojiOffset * s);
  } else {
    // Perpendicular to the door, 40 tenths long; Yes moves towards larger y.
    const double m = double(W.Y2 - W.Y1) / double(W.X2 - W.X1);
    const double v = -kShojiOffset * s;
    const double d = (v > 0 ? 1 : v < 0 ? -1 : 0) * std::sqrt(v * v / (m * m + 1));
    W.X1 = common::CInt(W.X1 - m * d);
    W.Y1 = common::CInt(W.Y1 + d);
    W.X2 = common::CInt(W.X2 - m * d);
    W.Y2 = common::CInt(W.Y2 + d);
  }

  const int16_t doorPair = yes ? 1 : 2;
  const int16_t shojiPair = yes ? 2 : 1;
  const int16_t lower = static_cast<int16_t>(common::Mod(P.PlanElements(6, floor, door), 10000));
  W.Kind = common::kSlidingDoor;
  W.IsBay = 0;
  W.Param6 = common::ToInt16(int64_t{lower} + shojiPair * 10000);
  W.Param7 = 0;
  if (!StoreElement(P, W)) return false;
  if (W.NewIndex == 0) return true;
  // The door takes its half of the pair only once the shoji is there: a refused shoji leaves
  // the door as it was.
  P.PlanElements(6, floor, door) = common::ToInt16(int64_t{lower} + doorPair * 10000);

  platform::Surface& canvas = P.FormSakuz().Surface();
  canvas.SetDrawMode(platform::vbCopyPen);
  DrawSlidingDoor(canvas, W.X1 / 10.0, W.Y1 / 10.0, W.X2 / 10.0, W.Y2 / 10.0, W.Param6,
                  W.Param7, w.HalfWall, 0);
  return true;
}

}  // namespace plan
