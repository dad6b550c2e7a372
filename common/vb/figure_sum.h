#pragma once
// A figure summed from several terms, the same whichever order the terms come in. Added one by
// one in the order of a listing, each addition rounded to the double nearest it, the same terms
// listed otherwise came out either side of a hundredth (6.3699... against 6.3700...), and the
// cut to hundredths made them a hundredth apart.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/vb/vb_numeric.h"

namespace common {

// The sum of `terms` in millionths: the terms added smallest first and their sum rounded once,
// half to even as CLng rounds. The same whichever order the terms come in, and a sum that is a
// whole number of hundredths by hand is that number, not a double just short of it.
inline double MillionthsOfSum(std::vector<double> terms) {
  std::sort(terms.begin(), terms.end());
  double sum = 0;
  for (const double t : terms) sum += t;
  return RoundedInRange(sum * 1e6, -9.0e15, 9.0e15);
}

// That sum.
inline double SumInAnyOrder(std::vector<double> terms) { return MillionthsOfSum(std::move(terms)) / 1e6; }

// That sum cut down to hundredths, as the take-off cuts its figures: one that is a whole number
// of hundredths by hand is cut at that hundredth, not a hundredth below it where the double fell
// just short (0.3 + 0.3 + 0.72 as 1.3199999999999998); one that is not is cut as ever (8.59996
// to 8.59). The figure is given as the double that the line writers' own cut
// (Int(q * 100) / 100) keeps at those hundredths.
inline double SumCutToHundredths(std::vector<double> terms) {
  const double n = Int(MillionthsOfSum(std::move(terms)) / 1e4);  // whole hundredths, cut down
  double q = n / 100.0;
  while (Int(q * 100.0) < n) q = std::nextafter(q, HUGE_VAL);
  return q;
}

}  // namespace common
