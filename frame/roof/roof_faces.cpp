// Roof faces of a roof-line run: the roof plan's loose lines chained into one outline a face,
// and the plane and extent of every outline.
#include <algorithm>
#include <cmath>

#include "frame/roof/roof_lines.h"

namespace frame {

namespace {

struct Point3 {
  int16_t x, y, h;
  bool operator==(const Point3&) const = default;
};

Point3 LineEnd(const RoofLinesWork& W, int n, int end) {
  const int f = end == 1 ? 1 : 4;
  return {W.PlanRoofLines(f, n), W.PlanRoofLines(f + 1, n), W.PlanRoofLines(f + 2, n)};
}

void SetVertex(RoofLinesWork& W, int face, int v, const Point3& p) {
  W.RoofFaces(1, face, v) = p.x;
  W.RoofFaces(2, face, v) = p.y;
  W.RoofFaces(3, face, v) = p.h;
}

// The edge from vertex v to the next one takes line n's kind, overhang and eaves height.
void SetEdge(RoofLinesWork& W, int face, int v, int n) {
  W.RoofFaces(4, face, v) = static_cast<int16_t>(W.PlanRoofLines(7, n) % 10);
  W.RoofFaces(5, face, v) = W.PlanRoofLines(8, n);
  W.RoofFaces(6, face, v) = W.PlanRoofLines(9, n);
}

bool OfFace(const RoofLinesWork& W, int n, int face) {
  return W.RoofLineUsed(n) != 10 && W.PlanRoofLines(7, n) / 100 == face;
}

struct Plane {
  double A, B, C, D;
};

Plane PlaneOf(const RoofLinesWork& W, int f, int i, int j, int k) {
  const double x1 = W.RoofFaces(1, f, i), y1 = W.RoofFaces(2, f, i), h1 = W.RoofFaces(3, f, i);
  const double x2 = W.RoofFaces(1, f, j), y2 = W.RoofFaces(2, f, j), h2 = W.RoofFaces(3, f, j);
  const double x3 = W.RoofFaces(1, f, k), y3 = W.RoofFaces(2, f, k), h3 = W.RoofFaces(3, f, k);
  Plane p{};
  p.D = x1 * y2 * h3 + x3 * y1 * h2 + x2 * y3 * h1 - x3 * y2 * h1 - x1 * y3 * h2 - x2 * y1 * h3;
  p.A = y2 * h3 - y3 * h2 - y1 * h3 + y3 * h1 + y1 * h2 - y2 * h1;
  p.B = x3 * h2 - x2 * h3 + x1 * h3 - x3 * h1 - x1 * h2 + x2 * h1;
  p.C = x2 * y3 - x3 * y2 - x1 * y3 + x3 * y1 + x1 * y2 - x2 * y1;
  return p;
}

}  // namespace

void BuildRoofFaces(RoofLinesWork& W) {
  const int lines = W.RoofPlanCounts(1) - 1;
  const int lastFace = std::max(1, W.RoofPlanCounts(3) - 1);
  for (int F = 1; F <= lastFace; ++F) {
    int n = 1;
    while (n <= lines && !OfFace(W, n, F)) ++n;
    if (n > lines) continue;
    const Point3 S = LineEnd(W, n, 2);
    Point3 P = LineEnd(W, n, 1);
    SetVertex(W, F, 1, S);
    SetVertex(W, F, 2, P);
    SetEdge(W, F, 1, n);
    W.RoofLineUsed(n) = 10;
    int v = 3;
    for (;;) {
      int m = 1;
      int fromEnd = 0;
      for (; m <= lines; ++m) {
        if (!OfFace(W, m, F)) continue;
        if (LineEnd(W, m, 2) == P) fromEnd = 2;
        else if (LineEnd(W, m, 1) == P) fromEnd = 1;
        if (fromEnd != 0) break;
      }
      if (fromEnd == 0) {  // the outline stays open
        W.RoofFaceVertexCount(F) = static_cast<int16_t>(v - 1);
        break;
      }
      P = LineEnd(W, m, fromEnd == 2 ? 1 : 2);
      W.RoofLineUsed(m) = 10;
      if (P == S) {
        SetEdge(W, F, v - 1, m);
        W.RoofFaceVertexCount(F) = static_cast<int16_t>(v - 1);
        break;
      }
      SetVertex(W, F, v, P);
      SetEdge(W, F, v - 1, m);
      ++v;
    }
  }
  W.RoofLineUsed.Fill(0);
}

void PrepareFacePlane(RoofLinesWork& W) {
  const int f = W.FaceIndex;
  const int n = W.RoofFaceVertexCount(f);
  W.CurrentFaceVertices = static_cast<int16_t>(n);
  // Close the outline: the copy of vertex 1 after the last one (a face of 20 vertices has no
  // slot for it, which the run reports).
  for (int c = 1; c <= 3; ++c) W.RoofFaces(c, f, n + 1) = W.RoofFaces(c, f, 1);
  // The plane of the first three vertices, in order, that are not on one line: an outline
  // that begins with a straight run along an edge keeps its face.
  Plane plane{};
  bool found = false;
  for (int i = 1; i <= n && !found; ++i)
    for (int j = i + 1; j <= n && !found; ++j)
      for (int k = j + 1; k <= n && !found; ++k) {
        plane = PlaneOf(W, f, i, j, k);
        found = plane.A != 0 || plane.B != 0 || plane.C != 0;
      }
  if (!found) plane = {};
  W.FacePlaneD(f) = plane.D;
  W.FacePlaneA(f) = plane.A;
  W.FacePlaneB(f) = plane.B;
  W.FacePlaneC(f) = plane.C;
  if (std::abs(plane.D) < 1) W.RoofFaceVertexCount(f) = 0;
  W.MatchTolerance = 0;
  W.FaceMinX(f) = W.FaceMaxX(f) = W.RoofFaces(1, f, 1);
  W.FaceMinY(f) = W.FaceMaxY(f) = W.RoofFaces(2, f, 1);
  W.FaceMinH(f) = W.FaceMaxH(f) = W.RoofFaces(3, f, 1);
  for (int k = 2; k <= n; ++k) {
    W.FaceMinX(f) = std::min(W.FaceMinX(f), W.RoofFaces(1, f, k));
    W.FaceMaxX(f) = std::max(W.FaceMaxX(f), W.RoofFaces(1, f, k));
    W.FaceMinY(f) = std::min(W.FaceMinY(f), W.RoofFaces(2, f, k));
    W.FaceMaxY(f) = std::max(W.FaceMaxY(f), W.RoofFaces(2, f, k));
    W.FaceMinH(f) = std::min(W.FaceMinH(f), W.RoofFaces(3, f, k));
    W.FaceMaxH(f) = std::max(W.FaceMaxH(f), W.RoofFaces(3, f, k));
  }
}

void FacePlanesStep(RoofLinesWork& W) {
  for (int f = 1; f <= W.NextFaceNumber - 1; ++f) {
    if (W.RoofFaceVertexCount(f) == 0) continue;
    W.FaceIndex = static_cast<int16_t>(f);
    PrepareFacePlane(W);
  }
  for (int f = W.NextFaceNumber; f <= kNoFacePlaneLast; ++f) W.FacePlaneD(f) = kNoFacePlane;
  W.FirstAreaFace = 1;
  W.LastAreaFace = W.NextFaceNumber;
}

}  // namespace frame
