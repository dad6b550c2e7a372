// Hatching, tiles and rafter ends: rectangles filled with generated items.
#include <cmath>
#include <cstdlib>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr double kModuleTenths = 960;
constexpr int kRafterWidth = 20;
constexpr int kRafterTop = 10;
constexpr int kRafterBottom = 50;
constexpr double kRafterSpacing = 160;

void OrderCorners(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  if (x2 < x1) common::SwapIntegers(x1, x2);
  if (y2 < y1) common::SwapIntegers(y1, y2);
}

void StoreLine(PlanProgram& P, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  StoreOrderedEntity2D(P, static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                       static_cast<int16_t>(x2), static_cast<int16_t>(y2), kEntitySolidLine);
}

}  // namespace

int16_t HatchSpacing(const QString& pitchText, int16_t moduleMm) {
  // The field checks its range only when it loses the focus, which a canvas click need not
  // bring about; a pitch of 0 would never advance the lines.
  double pitch = common::Val(pitchText);
  HatchSpacingMm(pitch);
  // One module spans 960 tenths: a pitch of 100 with module 1820 gives 52.7, rounded to 53. The
  // module must not be 0; SettleEditorViewSettings sees to that before the command runs.
  const double s = std::nearbyint(pitch / moduleMm * kModuleTenths);
  return static_cast<int16_t>(s < 1 ? 1 : s);
}

void Hatching(PlanProgram& P, int16_t tool, int16_t spacing, int16_t x1, int16_t y1, int16_t x2,
              int16_t y2) {
  // If the face fills up, the exception from StoreLine leaves the loop and the lines stored so far
  // remain.
  HatchingLines(tool, spacing, x1, y1, x2, y2,
                [&P](int32_t a, int32_t b, int32_t c, int32_t d) { StoreLine(P, a, b, c, d); });
}

void HatchingLines(int16_t tool, int16_t spacing, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   const std::function<void(int32_t, int32_t, int32_t, int32_t)>& line) {
  OrderCorners(x1, y1, x2, y2);
  const int32_t S = spacing, X1 = x1, Y1 = y1, X2 = x2, Y2 = y2, H = Y2 - Y1;
  for (int32_t i = 1;; ++i) {
    if (tool == kElevHatchHorizontal) {
      const int32_t y = Y1 + S * i;
      // A line must lie more than one spacing before the far edge: from 0 to 200 with S = 53,
      // lines fall at 53 and 106, and 159 ends the loop.
      if (y >= Y2 - S) break;
      line(X1, y, X2, y);
    } else if (tool == kElevHatchHorizontal + 1) {
      const int32_t x = X1 + S * i;
      if (x >= X2 - S) break;
      line(x, Y1, x, Y2);
    } else {
      // Falling to the left from the top edge (8) or rising to the left from the bottom (9).
      const int32_t dir = tool == kElevHatchUpward ? -1 : 1;
      const int32_t near = tool == kElevHatchUpward ? Y2 : Y1;
      const int32_t far = tool == kElevHatchUpward ? Y1 : Y2;
      // Each line runs at 45 degrees to the far edge, H further left, and is then clipped at both
      // sides. In a rectangle 300 wide and 200 high with S = 50, tool 8 and i = 7 give (350, 0) to
      // (150, 200), whose first end is clipped to (300, 50). S is thus the distance along the
      // edge, not across the lines.
      int32_t ux = X1 + S * i, uy = near;
      int32_t wx = ux - H, wy = far;
      if (wx < X1) {
        wx = X1;
        wy = near + dir * (ux - X1);
      }
      if (ux > X2) {
        uy = wy - dir * (X2 - wx);
        ux = X2;
      }
      if (wx >= X2) break;
      line(ux, uy, wx, wy);
    }
  }
}

void Tiles(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  OrderCorners(x1, y1, x2, y2);
  StoreLine(P, x1, y1, x2, y1);
  StoreLine(P, x2, y1, x2, y2);
  StoreLine(P, x1, y2, x2, y2);
  StoreLine(P, x1, y1, x1, y2);
  // The border consists of separate lines that a click can delete, while the pattern item stays.
  StoreEntity2D(P, x1, y1, x2, y2, kEntityTiles);
}

void RafterEnds(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2) {
  if (x2 < x1) common::SwapIntegers(x1, x2);
  // One rafter width is taken off so that the last rafter ends at x2. From 0 to 520, W = 500 gives
  // n = 3 and step = 166.67, with rafters at 0, 167, 333 and 500. A short span leaves n and step
  // at 0, which stores one rafter at x1.
  const int32_t W = std::abs(int32_t{x2} - x1) - kRafterWidth;
  int32_t n = 0;
  double step = 0;
  if (W > 4) {
    n = static_cast<int32_t>(std::nearbyint(W / kRafterSpacing));
    if (n > 0) step = static_cast<double>(W) / n;
  }
  for (int32_t i = 1; i <= n + 1; ++i) {
    const auto x = static_cast<int32_t>(std::nearbyint(x1 + (i - 1) * step));
    StoreEntity2D(P, static_cast<int16_t>(x), static_cast<int16_t>(y1 + kRafterTop),
                  static_cast<int16_t>(x + kRafterWidth), static_cast<int16_t>(y1 + kRafterBottom),
                  kEntityRectangle);
  }
}

}  // namespace plan
