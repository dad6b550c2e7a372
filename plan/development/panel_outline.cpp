/*
 * Answers the geometric questions that ClipSegmentByPanel asks while it cuts a segment at a
 * panel's outline in the x-z view. Results go back through the shared DevelopmentBuild: the inside
 * test sets InsidePanel, which the next call overwrites, so it must be read in between. Crossings
 * collect in CrossingX and CrossingZ under PieceCount, which the caller clears first and later
 * reuses for the number of pieces. The depth functions then read the segment's row, so they must
 * run before a piece is stored over it.
 */
#include "plan/development/panel_outline.h"

#include <cmath>
#include <cstdlib>

namespace plan {

namespace {

// A difference within the tolerance counts as none.
int16_t Snapped(int16_t d, int tolerance) { return std::abs(d) <= tolerance ? 0 : d; }

bool IsOdd(int count) { return count % 2 != 0; }

// The depth of segment s at a point of it: the ratio of the 16-bit differences in double, the
// distance from end 1 in single precision, product and sum in double, the result a single.
float DepthAlong(const DevelopmentBuild& B, int s, float px, float pz, int16_t pointDepth) {
  const int16_t x1 = B.FaceSegments(1, s), y1 = B.FaceSegments(2, s), z1 = B.FaceSegments(3, s);
  const int16_t x2 = B.FaceSegments(4, s), y2 = B.FaceSegments(5, s), z2 = B.FaceSegments(6, s);
  double ratio;
  float along;
  // Any difference in x makes x the measure, otherwise z. From (x 0, depth 100) to (x 200, depth
  // 300), px 50 gives depth 150.
  if (x1 != x2) {
    ratio = static_cast<double>(Diff16(y2, y1)) / Diff16(x2, x1);
    along = px - static_cast<float>(x1);
  } else if (z1 != z2) {
    ratio = static_cast<double>(Diff16(y2, y1)) / Diff16(z2, z1);
    along = pz - static_cast<float>(z1);
  } else {
    return pointDepth;
  }
  return common::CSng(y1 + ratio * static_cast<double>(along));
}

}  // namespace

void PointInPanel(DevelopmentBuild& B, int p, int px, int pz) {
  const int T = B.HideTolerance;
  const int n = B.PanelInfo(1, p);
  int c = 0;
  B.InsidePanel = 0;
  for (int k = 1; k <= n; ++k) {
    const int16_t xa = B.PanelX(p, k), za = B.PanelZ(p, k);
    const int16_t xb = B.PanelX(p, k + 1), zb = B.PanelZ(p, k + 1);
    // Passing over edges this steep also keeps the division for the ratio below away from zero.
    if (std::abs(Diff16(xa, xb)) <= T) continue;
    if ((std::abs(Diff16(xa, px)) <= T && std::abs(Diff16(za, pz)) <= T) ||
        (std::abs(Diff16(xb, px)) <= T && std::abs(Diff16(zb, pz)) <= T)) {
      B.InsidePanel = 1;
      break;
    }
    const int64_t da = Snapped(Diff16(xa, px), T);
    const int64_t db = Snapped(Diff16(xb, px), T);
    // A negative product means px lies beyond that end. For an edge from x 0 to 100, px 150 is
    // dropped, but px 110 is within 13 of the end, snaps to 0 and still counts.
    if (da * Diff16(xa, xb) < 0 || db * Diff16(xb, xa) < 0) continue;
    ++c;
    const double ratio = static_cast<double>(Diff16(zb, za)) / Diff16(xb, xa);
    B.PanelCrossingZ(c) = common::CSng(za + ratio * Diff16(px, xa));
    // The new crossing is already in slot c; stepping c back drops it and lets the next one
    // overwrite it.
    for (int j = 1; j < c; ++j) {
      if (std::fabs(B.PanelCrossingZ(j) - B.PanelCrossingZ(c)) <= T) {
        --c;
        break;
      }
    }
  }
  if (B.InsidePanel == 1) return;

  int below = 0;
  int above = 0;
  for (int j = 1; j <= c; ++j) {
    const float d = static_cast<float>(pz) - B.PanelCrossingZ(j);
    if (std::fabs(d) <= T) {
      B.InsidePanel = 1;
      break;
    }
    // The test above has ruled out gaps within T, so this means a crossing with z greater than pz.
    if (d < T)
      ++below;
    else if (d > T)
      ++above;
  }
  // Zero is even, so a point with all its crossings on one side stays outside.
  if (IsOdd(below) && IsOdd(above)) B.InsidePanel = 1;
}

void AddCollinearEdgeEnds(DevelopmentBuild& B, int s, int xa, int za, int xb, int zb) {
  const int T = B.HideTolerance;
  const bool alongX = B.FaceSegments(1, s) != B.FaceSegments(4, s);
  const int a1 = alongX ? B.FaceSegments(1, s) : B.FaceSegments(3, s);
  const int a2 = alongX ? B.FaceSegments(4, s) : B.FaceSegments(6, s);
  const int e1 = alongX ? xa : za;
  const int e2 = alongX ? xb : zb;
  // Both products are positive only for a point between the ends; snapping turns a near end into
  // 0, which fails. On a segment from 0 to 1000, an edge end at 400 is added and one at 1005 is
  // not.
  const int64_t p1 = Snapped(Diff16(a1, e1), T), q1 = Snapped(Diff16(a1, a2), T);
  const int64_t p2 = Snapped(Diff16(a2, e1), T), q2 = Snapped(Diff16(a2, a1), T);
  const int64_t r1 = Snapped(Diff16(a1, e2), T), r2 = Snapped(Diff16(a2, e2), T);
  const bool startInside = p1 * q1 > 0 && p2 * q2 > 0;
  const bool endInside = r1 * q1 > 0 && r2 * q2 > 0;
  if (startInside) AddCrossing(B, xa, za);
  if (endInside) AddCrossing(B, xb, zb);
}

void AddCrossing(DevelopmentBuild& B, double x, double z) {
  ++B.PieceCount;
  B.CrossingX(B.PieceCount) = x;
  B.CrossingZ(B.PieceCount) = z;
}

void PieceStartDepth(DevelopmentBuild& B, int s, int k) {
  B.PieceStartY(k) = DepthAlong(B, s, B.PieceStartX(k), B.PieceStartZ(k), B.FaceSegments(2, s));
}

void PieceEndDepth(DevelopmentBuild& B, int s, int k) {
  B.PieceEndY(k) = DepthAlong(B, s, B.PieceEndX(k), B.PieceEndZ(k), B.FaceSegments(5, s));
}

}  // namespace plan
