// Hatching: a rectangle filled with parallel solid lines at the palette's spacing, horizontal,
// vertical or at 45 degrees either way. Each line is an ordinary solid line item.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/rooms/symbol_command.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

int16_t Times(int16_t a, int16_t b) { return common::ToInt16(int32_t{a} * b); }

bool StoreHatchLine(PlanProgram& P, SymbolWork& w, int16_t x1, int16_t y1, int16_t x2,
                    int16_t y2) {
  w.item = {x1, y1, x2, y2, kSolidLineKind};
  return OrderSymbolEnds(P, w);
}

}  // namespace

bool Hatching(PlanProgram& P, SymbolWork& w) {
  if (w.x1 > w.x2) common::SwapIntegers(w.x1, w.x2);
  if (w.y1 > w.y2) common::SwapIntegers(w.y1, w.y2);
  const int16_t tool = P.CurrentTool;
  // The spacing in stored units: 960 of them to a module of ModuleMm mm.
  int16_t s = common::CInt(HatchSpacingMm(P) * 10.0 / P.ModuleMm * 96);
  if (tool == kHatchRising || tool == kHatchFalling) s = common::CInt(s * std::sqrt(2.0));
  // A spacing that rounds to nothing (a module far beyond any house) would store the same
  // line until the floor is full.
  if (s <= 0) return true;
  const int16_t h = common::ToInt16(std::abs(int32_t{w.y2} - w.y1));

  for (int16_t k = 1;; k = common::Sum16(k, 1)) {
    // Formed in 32 bits: the steps of a diagonal hatching reach the box's width and height
    // together, beyond 16 bits in a large box whose every coordinate still fits. Only the
    // ends are 16-bit values.
    const int32_t step = int32_t{k} * s;
    switch (tool) {
      case kHatchHorizontal: {
        const int16_t y = common::Sum16(w.y1, step);
        if (!(y < common::Diff16(w.y2, s))) return true;
        if (!StoreHatchLine(P, w, w.x1, y, w.x2, y)) return false;
        break;
      }
      case kHatchVertical: {
        const int16_t x = common::Sum16(w.x1, step);
        if (!(x < common::Diff16(w.x2, s))) return true;
        if (!StoreHatchLine(P, w, x, w.y1, x, w.y2)) return false;
        break;
      }
      default: {
        // One end on the top edge (rising) or the bottom edge (falling), the other h to its
        // left on the opposite edge; each end slides along the line onto the left or right
        // edge where it lies beyond. `down` is the way y goes from the first end's edge.
        const bool rising = tool == kHatchRising;
        const int16_t down = rising ? 1 : -1;
        int16_t a = common::Sum16(w.x1, step), aY = rising ? w.y1 : w.y2;
        int16_t b = common::Diff16(a, h), bY = rising ? w.y2 : common::Diff16(w.y2, h);
        if (b < w.x1) {
          b = w.x1;
          bY = common::Sum16(aY, Times(down, common::Diff16(a, w.x1)));
        }
        if (a > w.x2) {
          a = w.x2;
          aY = common::Diff16(bY, Times(down, common::Diff16(w.x2, b)));
        }
        if (!(b < w.x2)) return true;
        if (!StoreHatchLine(P, w, a, aY, b, bY)) return false;
        break;
      }
    }
  }
}

}  // namespace plan
