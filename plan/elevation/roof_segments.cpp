// The roof as 3-D segments for the elevations: each roof line of a face once, the detail
// lines and polygons of its kind, then the tile lines; a line entered twice in the same
// direction (ends within 39) is taken once.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kDuplicateTolerance = 40;
constexpr int kTileLineClass = 9;
// The last buffer index a detail segment may take; a roof line's own copy may take one more.
constexpr int kLastDetailIndex = 1499;

}  // namespace

// With oz taken upward, the offset is t long and square to the line; oz reduces to t * lp / l3,
// and plumb is the straight-up distance to the same parallel line. For t = 40 and a run of 30, 0,
// 40: ox = 32, oy = 0, oz = 24, plumb = 66.7. dx and dy must not both be zero, as the plan length
// divides.
SlopeShift SlopeOffset(double t, double dx, double dy, double dz) {
  const double l3 = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double lp = std::sqrt(dx * dx + dy * dy);
  return {t / l3 * dx * dz / lp, t / l3 * dy * dz / lp,
          std::fabs(t / l3 * dz * (-dz) / lp + t / lp * l3), std::fabs(t / lp * l3)};
}

// Rounds S1, S2 and C into the next free row; once the buffer is full, further segments are
// dropped silently.
void ElevationSetup::AppendSegment() {
  if (RoofSegmentCount > kLastDetailIndex) return;
  int16_t v[7] = {common::CInt(S1.x), common::CInt(S1.y), common::CInt(S1.z), common::CInt(S2.x),
                  common::CInt(S2.y), common::CInt(S2.z), common::CInt(C)};
  // End 1 gets the smaller x, its y and level moving with it; ends of equal x keep their order.
  if (v[0] > v[3]) {
    std::swap(v[0], v[3]);
    std::swap(v[1], v[4]);
    std::swap(v[2], v[5]);
  }
  for (int f = 0; f < 7; ++f) Buffer(f + 1, RoofSegmentCount) = v[f];
  ++RoofSegmentCount;
}

void ElevationSetup::AppendFullSegment() {
  S1.x = A.x;
  S1.y = A.y;
  S2.x = B.x;
  S2.y = B.y;
  AppendSegment();
}

// Takes the corners from V in order. NextPolygon starts behind the face outlines, so
// BuildRoofFaceOutlines has to run first; polygons past the table's end are dropped.
void ElevationSetup::AppendPolygon(int vertices) {
  if (NextPolygon > kElevationPolygons) return;
  for (int v = 0; v < vertices; ++v) {
    W.Polygons(1, NextPolygon, v + 1) = common::CInt(V[v].x);
    W.Polygons(2, NextPolygon, v + 1) = common::CInt(V[v].y);
    W.Polygons(3, NextPolygon, v + 1) = common::CInt(V[v].z);
  }
  W.PolygonCount(2, NextPolygon) = static_cast<int16_t>(vertices);
  W.PolygonCount(1, NextPolygon) = NextPolygon;
  ++NextPolygon;
}

// A and B are working copies that the hip and ridge details draw in, while dx, dy, dz, Lp and L3
// keep describing the whole line.
void ElevationSetup::AddRoofLineDetails(int line) {
  A = {static_cast<float>(P.RoofLines(1, 1, line)), static_cast<float>(P.RoofLines(1, 2, line)),
       static_cast<float>(P.RoofLines(1, 3, line))};
  B = {static_cast<float>(P.RoofLines(1, 4, line)), static_cast<float>(P.RoofLines(1, 5, line)),
       static_cast<float>(P.RoofLines(1, 6, line))};
  dx = static_cast<double>(B.x) - A.x;
  dy = static_cast<double>(B.y) - A.y;
  dz = static_cast<double>(B.z) - A.z;
  Lp = std::sqrt(dx * dx + dy * dy);
  L3 = std::sqrt(dx * dx + dy * dy + dz * dz);
  C = 1;
  switch (common::Mod(P.RoofLines(1, 7, line), 100)) {
    case common::kEavesFascia: AddEavesDetails(); break;
    case common::kVerge: AddVergeDetails(line); break;
    case common::kRidge: AddRidgeDetails(); break;
    case common::kHip: AddHipDetails(); break;
    default: break;
  }
}

// Uses up the roof plan: field 7 of each line taken is zeroed. FaceOfRoofLine must already be
// filled, since lines without a face are skipped.
void ElevationSetup::CollectRoofSegments() {
  RoofSegmentCount = 1;
  const int rows = P.RoofCounts(1, 1, 1) - 1;
  auto& R = P.RoofLines;
  auto near = [&](int i, int j, int f) {
    return std::abs(common::ToInt16(R(1, f, i) - R(1, f, j))) < kDuplicateTolerance;
  };
  // Worked out on the roof plan whole, before its lines are taken one by one.
  TopEdges = FreeTopEdges();
  for (int i = 1; i <= rows; ++i) {
    if (R(1, 7, i) == 0 || FaceOfRoofLine.at(i) < 1) continue;
    for (int j = 1; j <= rows; ++j) {
      if (j == i || R(1, 7, j) == 0) continue;
      // End 1 is compared with end 1 and end 2 with end 2, so a line entered in reverse is not a
      // duplicate.
      bool same = true;
      for (int f = 1; f <= 6 && same; ++f) same = near(i, j, f);
      if (same) R(1, 7, j) = 0;
    }
    if (RoofSegmentCount <= kElevationSegmentRows) {
      // The line's own copy keeps its ends as entered, without the ordering by x of AppendSegment.
      for (int f = 1; f <= 6; ++f) Buffer(f, RoofSegmentCount) = R(1, f, i);
      Buffer(7, RoofSegmentCount) = 1;
      ++RoofSegmentCount;
    }
    const int kind = common::Mod(R(1, 7, i), 100);
    if (kind >= common::kEavesFascia && kind <= common::kHip) AddRoofLineDetails(i);
    for (const TopEdge& edge : TopEdges)
      if (edge.line == i) AddTopEdgeSoffit(edge);
    R(1, 7, i) = 0;
  }

  W.Segments.ReDim(1, 7, 1, kElevationSegmentRows);
  int n = 1;
  auto room = [&] { return n <= kElevationSegmentRows; };
  for (int k = 1; k <= RoofSegmentCount - 1 && room(); ++k) {
    if (Buffer(7, k) <= 0) continue;
    for (int f = 1; f <= 7; ++f) W.Segments(f, n) = Buffer(f, k);
    ++n;
  }
  FirstTileRow = static_cast<int16_t>(n);
  for (int t = 1; t <= P.RoofCounts(1, 1, 2) - 1 && room(); ++t) {
    if (P.RoofTileLines(1, 7, t) <= 0) continue;
    for (int f = 1; f <= 6; ++f) W.Segments(f, n) = P.RoofTileLines(1, f, t);
    // The tile line's own value stays readable above the class: 3 becomes 309.
    W.Segments(7, n) = common::ToInt16(P.RoofTileLines(1, 7, t) * 100 + kTileLineClass);
    ++n;
  }
  // The count now means one past the last row of W.Segments, no longer of P.RoofLines, so steps
  // that walk the roof lines by it must come earlier.
  P.RoofCounts(1, 1, 1) = static_cast<int16_t>(n);
}

}  // namespace plan
