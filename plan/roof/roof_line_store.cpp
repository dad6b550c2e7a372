// The one writer of new roof lines: appends a line to RoofLines with the face number, floor,
// overhang and eaves height of the command, draws it, and guards the table's capacity.
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/display/roof_redraw.h"
#include "plan/roof/roof_command_run.h"
#include "plan/shell/program.h"

namespace plan {

void RoofCommandRun::StoreRoofLine(int16_t x1, int16_t y1, int16_t h1, int16_t x2, int16_t y2,
                                   int16_t h2, int16_t kind) {
  if (std::abs(x2 - x1) < 3 && std::abs(y2 - y1) < 3) return;  // too short to be a line
  if (x1 > x2) {
    common::SwapIntegers(x1, x2);
    common::SwapIntegers(y1, y2);
    common::SwapIntegers(h1, h2);
  } else if (x1 == x2 && y1 > y2) {
    common::SwapIntegers(y1, y2);
    common::SwapIntegers(h1, h2);
  }
  const int n = P.RoofCounts(1, 1, 1);
  RoofLinesAdded = 1;
  if (n > kRoofLineLimit) {
    RefuseFull();
    throw EndCommand{};
  }
  const int16_t fields[9] = {x1,
                             y1,
                             h1,
                             x2,
                             y2,
                             h2,
                             common::ToInt16(kind + 100 * int64_t{P.RoofCounts(1, 1, 3)}),
                             common::ToInt16(P.CurrentFloor + 10 * int64_t{OverhangMm}),
                             EavesHeightMm};
  for (int f = 1; f <= 9; ++f) P.RoofLines(1, f, n) = fields[f - 1];
  P.RoofCounts(1, 1, 1) = common::ToInt16(n + 1);
  ++FaceItemsStored;

  P.ClickStep = static_cast<int16_t>(n);
  DrawRoofLine(P, canvas_);
  P.ClickStep = 0;
  if (P.ToolPhase == common::kKeptChain) P.ToolPhase = common::kPolygon;
}

}  // namespace plan
