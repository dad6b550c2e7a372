/*
 * Plain comparisons decide: from 6 to 1 holds 0.5, not 3.
 */
#include "common/canvas/arc_sweep.h"

namespace common {

bool OnSweep(double a, double from, double to) {
  return from <= to ? (from <= a && a <= to) : (a >= from || a <= to);
}

}  // namespace common
