#pragma once
// A row of N copies of one built exterior model, side by side along x: the roof faces of every
// copy first (the roof faces stay one block, as the model keeps them), then the segments and
// the wall pieces of every floor, each copy shifted one house width and a gap further east.
// Used by the hidden-line benchmarks and by the tests that compare passes on a longer row.

#include <algorithm>
#include <cstdint>

#include "plan/shell/program.h"

namespace house_row {

// Replaces the model in the plan tables by `n` copies of it; false when a copy would not fit
// the tables (the model is then left as n - 1 or fewer copies would make it).
inline bool BuildRow(plan::PlanProgram& P, int n, int gap = 2000) {
  const int roofEnd = P.ViewSettings(1, 5), faceEnd = P.ViewSettings(1, 2);
  const int segEnd = P.ViewSettings(1, 1);
  int minX = INT16_MAX, maxX = INT16_MIN;
  for (int f = 1; f < faceEnd; ++f)
    for (int v = 1; v <= P.PlanElementCount(1, f); ++v) {
      minX = std::min<int>(minX, P.PlanElements(1, f, v));
      maxX = std::max<int>(maxX, P.PlanElements(1, f, v));
    }
  for (int i = 1; i < segEnd; ++i) {
    minX = std::min<int>({minX, P.PlanLines(1, 1, i), P.PlanLines(4, 1, i)});
    maxX = std::max<int>({maxX, P.PlanLines(1, 1, i), P.PlanLines(4, 1, i)});
  }
  const int step = maxX - minX + gap;
  const int roofs = roofEnd - 1, others = faceEnd - roofEnd, segs = segEnd - 1;
  if (int64_t{maxX} + int64_t{step} * (n - 1) > 32000) return false;
  if (roofs * n + others * n >= 400 || segs * n >= 3800) return false;
  for (int floor = 1; floor <= P.BuildingSettings(9); ++floor)
    if (P.PlanRoomCount(floor) * n > 400) return false;

  const auto elements = P.PlanElements, counts = P.PlanElementCount;
  int to = 1;
  auto copyFace = [&](int from, int dx) {
    for (int v = 1; v <= counts(1, from); ++v)
      for (int k = 1; k <= 9; ++k)
        P.PlanElements(k, to, v) = int16_t(elements(k, from, v) + (k == 1 ? dx : 0));
    P.PlanElementCount(1, to) = counts(1, from);
    P.PlanElementCount(2, to) = counts(2, from) == from ? int16_t(to) : counts(2, from);
    ++to;
  };
  for (int c = 0; c < n; ++c)
    for (int f = 1; f < roofEnd; ++f) copyFace(f, c * step);
  P.ViewSettings(1, 5) = int16_t(to);
  for (int c = 0; c < n; ++c)
    for (int f = roofEnd; f < faceEnd; ++f) copyFace(f, c * step);
  P.ViewSettings(1, 2) = int16_t(to);

  for (int c = 1; c < n; ++c)
    for (int i = 1; i <= segs; ++i)
      for (int k = 1; k <= 8; ++k)
        P.PlanLines(k, 1, c * segs + i) =
            int16_t(P.PlanLines(k, 1, i) + ((k == 1 || k == 4) ? c * step : 0));
  P.ViewSettings(1, 1) = int16_t(segs * n + 1);

  for (int floor = 1; floor <= P.BuildingSettings(9); ++floor) {
    const int pieces = P.PlanRoomCount(floor);
    for (int c = 1; c < n; ++c)
      for (int k = 1; k <= pieces; ++k)
        for (int field = 1; field <= 8; ++field)
          P.PlanRooms(field, floor, c * pieces + k) = int16_t(
              P.PlanRooms(field, floor, k) + ((field == 1 || field == 3) ? c * step : 0));
    P.PlanRoomCount(floor) = int16_t(pieces * n);
  }
  P.ViewSettings(1, 3) = int16_t(P.ViewSettings(1, 3) + step * (n - 1) / 2);
  P.ViewSettings(1, 6) = int16_t(P.ViewSettings(1, 6) + step * (n - 1));
  return true;
}

}  // namespace house_row
