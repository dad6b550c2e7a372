// The plane routines of a roof-line run. They keep the work's shared values as their inputs
// and results, because the steps read what a routine leaves behind (the line coefficients, the
// last edge looked at, the tolerance).
#include <algorithm>
#include <array>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines.h"

namespace frame {

namespace {

constexpr double kCrossTolerance = 15;

void Coefficients(RoofLinesWork& W) {
  W.CrossResult = 0;
  W.MatchTolerance = kCrossTolerance;
  W.Line1DY = W.SegBY - W.SegAY;
  W.Line1DX = W.SegBX - W.SegAX;
  W.Line1C = W.Line1DY * W.SegAX - W.Line1DX * W.SegAY;
  W.Line2DY = W.EdgeBY - W.EdgeAY;
  W.Line2DX = W.EdgeBX - W.EdgeAX;
  W.Line2C = W.Line2DY * W.EdgeAX - W.Line2DX * W.EdgeAY;
  W.CrossDet = W.Line1DX * W.Line2DY - W.Line1DY * W.Line2DX;
  W.CrossNumX = W.Line1DX * W.Line2C - W.Line2DX * W.Line1C;
  W.CrossNumY = W.Line1DY * W.Line2C - W.Line2DY * W.Line1C;
}

// Whether the crossing lies within the span of a-b: along x when the piece runs more than the
// tolerance in x, else along y.
bool InSpan(const RoofLinesWork& W, double ax, double ay, double bx, double by) {
  if (std::abs(ax - bx) > kCrossTolerance) return Between(W.CrossX, ax, bx);
  return Between(W.CrossY, ay, by);
}

bool Near(double ax, double ay, double bx, double by, double tolerance) {
  return std::abs(ax - bx) <= tolerance && std::abs(ay - by) <= tolerance;
}

// Whether the outline turns back at vertex k, the end of edge k - 1 and the start of edge k:
// their other ends lie on one side of the half-line from vertex 1 through (px, py). Crossings of
// the two edges near k are then two (the half-line enters the face and leaves it again, or it
// only touches the outline), not one crossing met on both edges.
bool TurnsBackAt(const RoofLinesWork& W, int f, int k, double px, double py) {
  const double ax = W.RoofFaces(1, f, 1), ay = W.RoofFaces(2, f, 1);
  auto side = [&](int v) {
    return (px - ax) * (W.RoofFaces(2, f, v) - ay) - (py - ay) * (W.RoofFaces(1, f, v) - ax);
  };
  const double before = side(k - 1), after = side(k + 1);
  return (before > 0 && after > 0) || (before < 0 && after < 0);
}

// Whether (px, py) lies on the outline edge of face f from vertex k to the next: within the
// crossing tolerance of the edge's line, between its ends. The scan of PointInRoofFace sees a
// point on the other edges where the line from vertex 1 through it meets them at it; along the
// two edges at vertex 1 that line runs on the edge itself and meets it nowhere.
bool OnOutlineEdge(const RoofLinesWork& W, int f, int k, double px, double py) {
  const int n = W.RoofFaceVertexCount(f);
  const double ax = W.RoofFaces(1, f, k), ay = W.RoofFaces(2, f, k);
  const double bx = W.RoofFaces(1, f, NextVertex(k, n)), by = W.RoofFaces(2, f, NextVertex(k, n));
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  if (length2 == 0) return false;
  const double across = (dx * (py - ay) - dy * (px - ax)) / std::sqrt(length2);
  const double along = (dx * (px - ax) + dy * (py - ay)) / length2;
  return std::abs(across) <= kCrossTolerance && along >= 0 && along <= 1;
}

}  // namespace

void RayEdgeCrossing(RoofLinesWork& W) {
  Coefficients(W);
  if (W.CrossMode == 3) return;
  if (std::abs(W.CrossDet) <= kCrossTolerance) return;
  W.CrossResult = 1;
  W.CrossX = W.CrossNumX / W.CrossDet;
  W.CrossY = W.CrossNumY / W.CrossDet;
  if (Near(W.SegAX, W.SegAY, W.CrossX, W.CrossY, kCrossTolerance)) {
    W.CrossResult = 2;
    return;
  }
  if (!InSpan(W, W.EdgeAX, W.EdgeAY, W.EdgeBX, W.EdgeBY)) {
    W.CrossResult = 0;
    return;
  }
  if (Near(W.SegBX, W.SegBY, W.CrossX, W.CrossY, kCrossTolerance)) return;
  bool beyond = false;
  if (std::abs(W.SegAX - W.SegBX) > kCrossTolerance)
    beyond = W.SegAX >= W.SegBX ? W.CrossX < W.SegBX : W.CrossX > W.SegBX;
  else
    beyond = W.SegAY >= W.SegBY ? W.CrossY < W.SegBY : W.CrossY > W.SegBY;
  if (!beyond) W.CrossResult = 0;
}

void SegmentCrossing(RoofLinesWork& W) {
  Coefficients(W);
  if (std::abs(W.CrossDet) <= kCrossTolerance) {
    W.CrossResult = std::abs(W.CrossNumX) <= kCrossTolerance && std::abs(W.CrossNumY) <= kCrossTolerance ? 2 : 0;
    return;
  }
  W.CrossResult = 1;
  W.CrossX = W.CrossNumX / W.CrossDet;
  W.CrossY = W.CrossNumY / W.CrossDet;
  if (W.CrossMode == 1) {
    if (std::abs(W.SegAX - W.SegBX) > kCrossTolerance) {
      if (!Between(W.CrossX, W.SegAX, W.SegBX)) W.CrossResult = 3;
    } else if (!Between(W.CrossY, W.SegAY, W.SegBY)) {
      W.CrossResult = 4;
    }
    if (!InSpan(W, W.EdgeAX, W.EdgeAY, W.EdgeBX, W.EdgeBY)) {
      W.CrossResult = 0;
      return;
    }
    if (Near(W.CrossX, W.CrossY, W.SegBX, W.SegBY, kCrossTolerance)) W.CrossResult = 5;
    return;
  }
  // A wall segment: a touch at one of its ends is no cut.
  if (Near(W.CrossX, W.CrossY, W.SegAX, W.SegAY, kCrossTolerance) ||
      Near(W.CrossX, W.CrossY, W.SegBX, W.SegBY, kCrossTolerance) ||
      !InSpan(W, W.SegAX, W.SegAY, W.SegBX, W.SegBY) || !InSpan(W, W.EdgeAX, W.EdgeAY, W.EdgeBX, W.EdgeBY))
    W.CrossResult = 0;
}

void PointInRoofFace(RoofLinesWork& W) {
  const int f = W.FaceIndex;
  const int n = W.RoofFaceVertexCount(f);
  W.CurrentFaceVertices = static_cast<int16_t>(n);
  W.CrossingCount = 0;
  W.SegAX = W.RoofFaces(1, f, 1);
  W.SegAY = W.RoofFaces(2, f, 1);
  const double px = W.SegBX, py = W.SegBY;
  bool onOutline = Near(W.SegAX, W.SegAY, px, py, W.MatchTolerance) ||
                   (n >= 3 && (OnOutlineEdge(W, f, 1, px, py) || OnOutlineEdge(W, f, n, px, py)));
  // The edge each crossing was found on.
  std::array<int, 51> crossingEdge{};
  for (int k = 2; k <= n - 1 && !onOutline; ++k) {
    W.EdgeAX = W.RoofFaces(1, f, k);
    W.EdgeAY = W.RoofFaces(2, f, k);
    W.EdgeBX = W.RoofFaces(1, f, k + 1);
    W.EdgeBY = W.RoofFaces(2, f, k + 1);
    if (Near(W.EdgeAX, W.EdgeAY, px, py, W.MatchTolerance) || Near(W.EdgeBX, W.EdgeBY, px, py, W.MatchTolerance)) {
      onOutline = true;
      break;
    }
    W.CrossMode = 1;
    SegmentCrossing(W);
    if (W.CrossResult == 5) {
      onOutline = true;
      break;
    }
    if (W.CrossResult != 3 && W.CrossResult != 4) continue;
    const double X = W.CrossX;
    const int16_t Y = common::CInt(W.CrossY);
    if (W.CrossResult == 3 && (X - W.SegAX) * (px - W.SegAX) < 0) continue;
    if (W.CrossResult == 4 && (Y - W.SegAY) * (py - W.SegAY) < 0) continue;
    bool repeat = false;
    for (int j = 1; j <= W.CrossingCount && !repeat; ++j)
      repeat = std::abs(X - W.CrossingX(j)) <= W.CrossingTolerance &&
               std::abs(Y - W.CrossingY(j)) <= W.CrossingTolerance &&
               !(crossingEdge[static_cast<size_t>(j)] == k - 1 && TurnsBackAt(W, f, k, px, py));
    if (repeat) continue;
    W.CrossingCount = static_cast<int16_t>(W.CrossingCount + 1);
    W.CrossingX(W.CrossingCount) = common::CInt(X);
    W.CrossingY(W.CrossingCount) = Y;
    crossingEdge[static_cast<size_t>(W.CrossingCount)] = k;
  }
  W.InsideFace = onOutline || W.CrossingCount % 2 == 1 ? 1 : 0;
}

void VectorAngle(RoofLinesWork& W) {
  const double dx = W.AngleDX, dy = W.AngleDY;
  if (dx == 0) {
    W.VectorAngleValue = dy > 0 ? W.Pi / 2 : 3.0 / 2 * W.Pi;
    return;
  }
  double a = std::atan(dy / dx);
  if (dx < 0) a += W.Pi;
  else if (dy < 0) a += 2 * W.Pi;
  W.VectorAngleValue = a;
}

}  // namespace frame
