// The window move: a frame around a window's lines, then the new height of its top edge. The
// frame waits in the point table (in tenths) while the canvas collects the one click.
#include <cmath>

#include "common/canvas/canvas_primitives.h"
#include "common/vb/tool_state.h"
#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kLightMagenta = 13;
// A moved frame's bottom must stay above this, the click below the other (tenths).
constexpr int32_t kLowestBottom = 10470;
constexpr int32_t kHighestClick = -3450;

int32_t NearestWhole(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

void KeepFrame(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (y2 < y1) common::SwapIntegers(y1, y2);
  P.ClickX(1) = x1;
  P.ClickY(1) = y1;
  P.ClickX(2) = x2;
  P.ClickY(2) = y2;
  common::PrimBox(P.FormSakuz().Surface(), x1 / 10.0f, y1 / 10.0f, x2 / 10.0f, y2 / 10.0f,
                  kLightMagenta);
  P.ToolPhase = common::kSingleClick;
}

void MoveFrame(PlanProgram& P, int16_t clickY) {
  const int32_t left = NearestWhole(P.ClickX(1)), top = NearestWhole(P.ClickY(1));
  const int32_t right = NearestWhole(P.ClickX(2)), bottom = NearestWhole(P.ClickY(2));
  const int32_t dY = clickY - top;
  P.ToolPhase = common::kTwoPointRectangle;
  if (!(bottom + dY < kLowestBottom && clickY > kHighestClick)) return P.ui.Beep();
  if (dY == 0) return;
  const int face = P.CurrentFloor;
  for (int n = 1; n < P.EntityCount2D(face); ++n) {
    if (P.Entities2D(face, 5, n) != kEntityOpeningLine) continue;
    int16_t& y1 = P.Entities2D(face, 2, n);
    int16_t& y2 = P.Entities2D(face, 4, n);
    if (P.Entities2D(face, 1, n) >= left && P.Entities2D(face, 3, n) <= right && y1 >= top &&
        y2 <= bottom) {
      y1 = static_cast<int16_t>(y1 + dY);
      y2 = static_cast<int16_t>(y2 + dY);
    }
  }
  ElevationRedraw(P);
}

}  // namespace

void WindowMove(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (P.ToolPhase == common::kTwoPointRectangle) {
    KeepFrame(P, x1, y1, x2, y2);
  } else {
    MoveFrame(P, y1);
  }
}

}  // namespace plan
