#pragma once
// A row of N copies of one built exterior model, side by side along x: the roof faces of every
// copy first (the roof faces stay one block, as the model keeps them), then the segments and
// the wall pieces of every floor, each copy shifted one house width and a gap further east.
// Used by the hidden-line benchmarks and by the tests that compare passes on a longer row.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/files/plan_tables.h"
#include "common/vb/vb_array.h"
#include "plan/exterior_model/exterior_model_tables.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/shell/program.h"

namespace house_row {

// A copy of a three-dimensional table with its upper bounds raised to hi1, hi2, hi3 (each at
// least its own): what ReDim Preserve cannot do for the first two.
inline void Grow(common::VbArray<int16_t>& a, int hi1, int hi2, int hi3) {
  common::VbArray<int16_t> g;
  hi1 = std::max(hi1, a.UBound(1)), hi2 = std::max(hi2, a.UBound(2));
  hi3 = std::max(hi3, a.UBound(3));
  g.ReDim(a.LBound(1), hi1, a.LBound(2), hi2, a.LBound(3), hi3);
  for (int i = a.LBound(1); i <= a.UBound(1); ++i)
    for (int j = a.LBound(2); j <= a.UBound(2); ++j)
      for (int k = a.LBound(3); k <= a.UBound(3); ++k) g(i, j, k) = a(i, j, k);
  a = std::move(g);
}

// Raises the exterior model's tables and the view's capacities for a row of `n` houses: only
// the benchmarks of rows longer than the program's tables hold call this.
inline void GrowExteriorTables(plan::PlanProgram& P, int n) {
  const int faces = plan::kModelFaces * n, rows = std::min(32000, plan::kModelSegmentRows * n);
  Grow(P.PlanElements, 0, faces, 0);
  common::VbArray<int16_t> counts;
  counts.ReDim(1, 2, 1, faces);
  for (int k = 1; k <= 2; ++k)
    for (int f = 1; f <= P.PlanElementCount.UBound(2); ++f) counts(k, f) = P.PlanElementCount(k, f);
  P.PlanElementCount = std::move(counts);
  Grow(P.PlanLines, 0, 0, rows + 1);
  Grow(P.PlanRooms, 0, 0, P.PlanRooms.UBound(3) * n);
  P.ExteriorView.FaceRows = faces;
  P.ExteriorView.PictureRows = rows + 1;
}

// Copies per line of a row: longer rows go on in further lines behind the first (along y),
// since 16-bit coordinates hold about four houses across.
constexpr int kAcross = 4;

// Replaces the model in the plan tables by `n` copies of it: up to kAcross side by side along
// x, further copies in lines behind them along y. False when the copies would not fit the
// tables or 16-bit coordinates (the model is then left as it was). With `grow` the tables are
// raised first (GrowExteriorTables), so only the coordinates limit the row.
inline bool BuildRow(plan::PlanProgram& P, int n, int gap = 2000, bool grow = false) {
  if (grow) GrowExteriorTables(P, n);
  const int roofEnd = P.ViewSettings(1, 5), faceEnd = P.ViewSettings(1, 2);
  const int segEnd = P.ViewSettings(1, 1);
  int minX = INT16_MAX, maxX = INT16_MIN, minY = INT16_MAX, maxY = INT16_MIN;
  auto extend = [&](int x, int y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (int f = 1; f < faceEnd; ++f)
    for (int v = 1; v <= P.PlanElementCount(1, f); ++v)
      extend(P.PlanElements(1, f, v), P.PlanElements(2, f, v));
  for (int i = 1; i < segEnd; ++i) {
    extend(P.PlanLines(1, 1, i), P.PlanLines(2, 1, i));
    extend(P.PlanLines(4, 1, i), P.PlanLines(5, 1, i));
  }
  const int across = std::min(n, kAcross), lines = (n + kAcross - 1) / kAcross;
  const int step = maxX - minX + gap, stepY = maxY - minY + gap;
  auto dx = [&](int c) { return c % kAcross * step; };
  auto dy = [&](int c) { return c / kAcross * stepY; };
  const int roofs = roofEnd - 1, others = faceEnd - roofEnd, segs = segEnd - 1;
  if (int64_t{maxX} + int64_t{step} * (across - 1) > 32000 ||
      int64_t{maxY} + int64_t{stepY} * (lines - 1) > 32000)
    return false;
  const int faceRows = P.PlanElementCount.UBound(2), segRows = P.PlanLines.UBound(3) - 50;
  if (roofs * n + others * n >= faceRows || segs * n >= segRows) return false;
  for (int floor = 1; floor <= P.BuildingSettings(9); ++floor)
    if (P.PlanRoomCount(floor) * n > P.PlanRooms.UBound(3)) return false;

  const auto elements = P.PlanElements, counts = P.PlanElementCount;
  int to = 1;
  auto copyFace = [&](int from, int c) {
    for (int v = 1; v <= counts(1, from); ++v)
      for (int k = 1; k <= 9; ++k)
        P.PlanElements(k, to, v) =
            int16_t(elements(k, from, v) + (k == 1 ? dx(c) : k == 2 ? dy(c) : 0));
    P.PlanElementCount(1, to) = counts(1, from);
    P.PlanElementCount(2, to) = counts(2, from) == from ? int16_t(to) : counts(2, from);
    ++to;
  };
  for (int c = 0; c < n; ++c)
    for (int f = 1; f < roofEnd; ++f) copyFace(f, c);
  P.ViewSettings(1, 5) = int16_t(to);
  for (int c = 0; c < n; ++c)
    for (int f = roofEnd; f < faceEnd; ++f) copyFace(f, c);
  P.ViewSettings(1, 2) = int16_t(to);

  for (int c = 1; c < n; ++c)
    for (int i = 1; i <= segs; ++i)
      for (int k = 1; k <= 8; ++k)
        P.PlanLines(k, 1, c * segs + i) = int16_t(
            P.PlanLines(k, 1, i) + ((k == 1 || k == 4) ? dx(c) : (k == 2 || k == 5) ? dy(c) : 0));
  P.ViewSettings(1, 1) = int16_t(segs * n + 1);

  for (int floor = 1; floor <= P.BuildingSettings(9); ++floor) {
    const int pieces = P.PlanRoomCount(floor);
    for (int c = 1; c < n; ++c)
      for (int k = 1; k <= pieces; ++k)
        for (int field = 1; field <= 8; ++field)
          P.PlanRooms(field, floor, c * pieces + k) =
              int16_t(P.PlanRooms(field, floor, k) +
                      ((field == 1 || field == 3) ? dx(c) : (field == 2 || field == 4) ? dy(c) : 0));
    P.PlanRoomCount(floor) = int16_t(pieces * n);
  }
  P.ViewSettings(1, 3) = int16_t(P.ViewSettings(1, 3) + step * (across - 1) / 2);
  P.ViewSettings(1, 4) = int16_t(P.ViewSettings(1, 4) + stepY * (lines - 1) / 2);
  P.ViewSettings(1, 6) = int16_t(P.ViewSettings(1, 6) + step * (across - 1));
  return true;
}

// A view model of edge rows (field 1-7 of edges(1, field, row): x in fields 1 and 4) and faces
// of at most four corners (faces(face, coordinate, corner): x coordinate 1, corners counted in
// corners(1, 1, face)) replaced by `n` copies: up to kAcross side by side along x, further
// lines behind them along coordinate `deep` (edge fields deep and deep + 3). Edges of copy c
// follow those of copy c - 1, and so do the faces. `push` moves every copy, the first too,
// that much further along `deep` (a room model pushed away from an eye inside it). False when
// the copies would not fit `edgeRows` edges, `faceRows` faces or 16-bit coordinates (the model
// is then left as it was).
inline bool BuildViewModelRow(common::VbArray<int16_t>& edges, int& edgeEnd,
                              common::VbArray<int16_t>& faces, common::VbArray<int16_t>& corners,
                              int& faceEnd, int n, int edgeRows, int faceRows, int deep,
                              int push = 0, int gap = 200) {
  const int edgeCount = edgeEnd - 1, faceCount = faceEnd - 1;
  if (edgeCount < 1 || edgeCount * n >= edgeRows || faceCount * n >= faceRows) return false;
  int minX = INT16_MAX, maxX = INT16_MIN, minD = INT16_MAX, maxD = INT16_MIN;
  for (int i = 1; i <= edgeCount; ++i)
    for (int k : {0, 3}) {
      minX = std::min<int>(minX, edges(1, 1 + k, i)), maxX = std::max<int>(maxX, edges(1, 1 + k, i));
      minD = std::min<int>(minD, edges(1, deep + k, i));
      maxD = std::max<int>(maxD, edges(1, deep + k, i));
    }
  const int across = std::min(n, kAcross), lines = (n + kAcross - 1) / kAcross;
  const int step = maxX - minX + gap, stepD = maxD - minD + gap;
  if (int64_t{maxX} + int64_t{step} * (across - 1) > 32000 ||
      int64_t{maxD} + push + int64_t{stepD} * (lines - 1) > 32000)
    return false;
  // The first copy last: the others are made from it as it stands.
  for (int c = n - 1; c >= 0; --c) {
    const int dx = c % kAcross * step, dd = c / kAcross * stepD + push;
    if (c == 0 && dd == 0) break;
    for (int i = 1; i <= edgeCount; ++i)
      for (int k = 1; k <= 7; ++k)
        edges(1, k, c * edgeCount + i) = int16_t(
            edges(1, k, i) + ((k == 1 || k == 4) ? dx : (k == deep || k == deep + 3) ? dd : 0));
    for (int f = 1; f <= faceCount; ++f) {
      const int to = c * faceCount + f;
      corners(1, 1, to) = corners(1, 1, f);
      for (int v = 1; v <= corners(1, 1, f); ++v)
        for (int k = 1; k <= 3; ++k)
          faces(to, k, v) = int16_t(faces(f, k, v) + (k == 1 ? dx : k == deep ? dd : 0));
    }
  }
  edgeEnd = edgeCount * n + 1;
  faceEnd = faceCount * n + 1;
  return true;
}

// The loaded plan and roof plan replaced by `n` copies, kAcross side by side along x and
// further lines behind along y: the elements and rooms of every floor, the roof lines with
// their faces renumbered after the copies before them, the tile lines with their faces. False
// when the copies would not fit the tables or 16-bit values (the plan is then left as it was).
inline bool BuildPlanRow(plan::PlanProgram& P, int n, int gap = 2000) {
  constexpr int kFloors = common::kFloors, kThreeCorners = 1000;
  int minX = INT16_MAX, maxX = INT16_MIN, minY = INT16_MAX, maxY = INT16_MIN;
  auto extend = [&](int x, int y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (int fl = 1; fl <= kFloors; ++fl)
    for (int e = 1; e < P.PlanElementCount(1, fl); ++e) {
      if (P.PlanElements(5, fl, e) == 0) continue;
      extend(P.PlanElements(1, fl, e), P.PlanElements(2, fl, e));
      extend(P.PlanElements(3, fl, e), P.PlanElements(4, fl, e));
    }
  const int roofRows = P.RoofCounts(1, 1, 1) - 1, tileRows = P.RoofCounts(1, 1, 2) - 1;
  const int faces = P.RoofCounts(1, 1, 3) - 1;
  for (int i = 1; i <= roofRows; ++i) {
    extend(P.RoofLines(1, 1, i), P.RoofLines(1, 2, i));
    extend(P.RoofLines(1, 4, i), P.RoofLines(1, 5, i));
  }
  if (minX > maxX) return false;
  const int across = std::min(n, kAcross), lines = (n + kAcross - 1) / kAcross;
  const int step = maxX - minX + gap, stepY = maxY - minY + gap;
  if (int64_t{maxX} + int64_t{step} * (across - 1) > 32000 ||
      int64_t{maxY} + int64_t{stepY} * (lines - 1) > 32000 || (faces + 1) * n * 100 > 32000)
    return false;
  for (int fl = 1; fl <= kFloors; ++fl)
    if ((P.PlanElementCount(1, fl) - 1) * n >= P.PlanElements.UBound(3) ||
        (P.PlanRoomCount(fl) - 1) * n >= P.PlanRooms.UBound(3))
      return false;
  Grow(P.RoofLines, 0, 0, roofRows * n + 1);
  Grow(P.RoofTileLines, 0, 0, tileRows * n + 1);
  auto dx = [&](int c) { return c % kAcross * step; };
  auto dy = [&](int c) { return c / kAcross * stepY; };
  for (int fl = 1; fl <= kFloors; ++fl) {
    const int elements = P.PlanElementCount(1, fl) - 1, rooms = P.PlanRoomCount(fl) - 1;
    for (int c = 1; c < n; ++c) {
      for (int e = 1; e <= elements; ++e)
        for (int k = 1; k <= common::kPlanElementFields; ++k)
          P.PlanElements(k, fl, c * elements + e) = int16_t(
              P.PlanElements(k, fl, e) + (k == 1 || k == 3 ? dx(c) : k == 2 || k == 4 ? dy(c) : 0));
      for (int r = 1; r <= rooms; ++r) {
        const bool three = P.PlanRooms(8, fl, r) >= kThreeCorners;
        for (int k = 1; k <= common::kPlanRoomFields; ++k) {
          const bool x = k == 1 || k == 3 || (three && k == 6);
          const bool y = k == 2 || k == 4 || (three && k == 7);
          P.PlanRooms(k, fl, c * rooms + r) =
              int16_t(P.PlanRooms(k, fl, r) + (x ? dx(c) : y ? dy(c) : 0));
        }
      }
    }
    P.PlanElementCount(1, fl) = int16_t(elements * n + 1);
    P.PlanRoomCount(fl) = int16_t(rooms * n + 1);
  }
  for (int c = 1; c < n; ++c) {
    for (int i = 1; i <= roofRows; ++i)
      for (int k = 1; k <= common::kRoofLineFields; ++k) {
        int v = P.RoofLines(1, k, i);
        if (k == 1 || k == 4) v += dx(c);
        if (k == 2 || k == 5) v += dy(c);
        if (k == 7 && v > 0) v += c * faces * 100;  // face x 100 + kind
        P.RoofLines(1, k, c * roofRows + i) = int16_t(v);
      }
    for (int t = 1; t <= tileRows; ++t)
      for (int k = 1; k <= common::kRoofTileLineFields; ++k) {
        int v = P.RoofTileLines(1, k, t);
        if (k == 1 || k == 4) v += dx(c);
        if (k == 2 || k == 5) v += dy(c);
        if (k == 7 && v > 0) v += c * faces;  // the face
        P.RoofTileLines(1, k, c * tileRows + t) = int16_t(v);
      }
  }
  P.RoofCounts(1, 1, 1) = int16_t(roofRows * n + 1);
  P.RoofCounts(1, 1, 2) = int16_t(tileRows * n + 1);
  P.RoofCounts(1, 1, 3) = int16_t(faces * n + 1);
  return true;
}

}  // namespace house_row
