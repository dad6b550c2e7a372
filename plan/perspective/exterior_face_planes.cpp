#include "plan/perspective/exterior_face_planes.h"

#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_view_work.h"

namespace plan {

namespace {

struct Vertex {
  double x, y, z;
};

Vertex VertexOf(const ExteriorViewWork& W, int face, int v) {
  return {double(W.Entities2D(1, face, v)), double(W.Entities2D(2, face, v)),
          double(W.Entities2D(3, face, v))};
}

// True when c lies on the line through a and b (exact: the coordinates are whole numbers).
bool OnOneLine(const Vertex& a, const Vertex& b, const Vertex& c) {
  const int64_t ux = int64_t(b.x - a.x), uy = int64_t(b.y - a.y), uz = int64_t(b.z - a.z);
  const int64_t vx = int64_t(c.x - a.x), vy = int64_t(c.y - a.y), vz = int64_t(c.z - a.z);
  return uy * vz - uz * vy == 0 && uz * vx - ux * vz == 0 && ux * vy - uy * vx == 0;
}

// How far c lies from the line through a and b.
double OffLine(const Vertex& a, const Vertex& b, const Vertex& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  return std::sqrt(cx * cx + cy * cy + cz * cz) / std::sqrt(ux * ux + uy * uy + uz * uz);
}

// A vertex this near the line of the first two lies on it but for the rounding of the
// projected corners: a corner the model sets on an edge of the face.
constexpr double kOnEdgeLine = 3;

// The first three vertices of the outline that span a plane: vertex 1, the first that differs
// from it, and the first after that off their line by more than the projection's rounding (a
// corner the model sets on the edge between them spans a sliver whose plane the rounding
// turns); where none is, the first off their line at all. False when every vertex is on one
// line.
bool PlaneVertices(const ExteriorViewWork& W, int face, int n, Vertex out[3]) {
  out[0] = VertexOf(W, face, 1);
  int second = 0;
  for (int v = 2; v <= n && second == 0; ++v) {
    const Vertex p = VertexOf(W, face, v);
    if (p.x != out[0].x || p.y != out[0].y || p.z != out[0].z) second = v;
  }
  if (second == 0) return false;
  out[1] = VertexOf(W, face, second);
  int third = 0;
  for (int v = second + 1; v <= n; ++v) {
    const Vertex p = VertexOf(W, face, v);
    if (OnOneLine(out[0], out[1], p)) continue;
    if (third == 0) third = v;
    if (OffLine(out[0], out[1], p) > kOnEdgeLine) {
      third = v;
      break;
    }
  }
  if (third == 0) return false;
  out[2] = VertexOf(W, face, third);
  return true;
}

// A running sum kept in single precision after every term, as the plane table holds it.
float SumOfTerms(std::initializer_list<double> terms) {
  float sum = 0;
  bool first = true;
  for (double t : terms) {
    sum = first ? common::CSng(t) : common::CSng(double(sum) + t);
    first = false;
  }
  return sum;
}

}  // namespace

void ComputeFacePlanes(ExteriorViewWork& W) {
  const int limit = W.values.FaceLimit;
  for (int f = 1; f <= limit - 1; ++f) {
    if (W.EntityCount2D(1, f) != 0) ComputeFacePlane(W, f);
  }
  for (int f = limit; f <= kMarkedFaceSlots; ++f) W.PolygonBounds(4, f) = kUnusedPlane;
}

void ComputeFacePlane(ExteriorViewWork& W, int f) {
  const int n = W.EntityCount2D(1, f);
  for (int k = 1; k <= 3; ++k) W.Entities2D(k, f, n + 1) = W.Entities2D(k, f, 1);

  Vertex p[3];
  const bool spans = PlaneVertices(W, f, n, p);
  if (!spans) {
    p[1] = VertexOf(W, f, n >= 2 ? 2 : 1);
    p[2] = VertexOf(W, f, n >= 3 ? 3 : 1);
  }
  const auto [x1, y1, z1] = p[0];
  const auto [x2, y2, z2] = p[1];
  const auto [x3, y3, z3] = p[2];
  W.PolygonBounds(4, f) = SumOfTerms({x1 * y2 * z3, x3 * y1 * z2, x2 * y3 * z1, -(x3 * y2 * z1),
                                      -(x1 * y3 * z2), -(x2 * y1 * z3)});
  W.PolygonBounds(1, f) = SumOfTerms({y2 * z3, -(y3 * z2), -(y1 * z3), y3 * z1, y1 * z2, -(y2 * z1)});
  W.PolygonBounds(2, f) = SumOfTerms({x3 * z2, -(x2 * z3), x1 * z3, -(x3 * z1), -(x1 * z2), x2 * z1});
  W.PolygonBounds(3, f) = SumOfTerms({x2 * y3, -(x3 * y2), -(x1 * y3), x3 * y1, x1 * y2, -(x2 * y1)});
  // Only an outline that spans no plane is dropped: a face whose plane passes through the
  // origin of its coordinates has d = 0 and is a face all the same (seen from straight in
  // front, a wall's projected depth is 0 all over).
  if (!spans) W.EntityCount2D(1, f) = 0;

  for (int k = 1; k <= 3; ++k) {
    W.EntityCount2D(3 + 2 * k, f) = W.Entities2D(k, f, 1);
    W.EntityCount2D(4 + 2 * k, f) = W.Entities2D(k, f, 1);
  }
  for (int v = 2; v <= n; ++v) {
    for (int k = 1; k <= 3; ++k) {
      const int16_t c = W.Entities2D(k, f, v);
      if (c > W.EntityCount2D(4 + 2 * k, f)) W.EntityCount2D(4 + 2 * k, f) = c;
      if (c < W.EntityCount2D(3 + 2 * k, f)) W.EntityCount2D(3 + 2 * k, f) = c;
    }
  }
}

void RoofHeightAtPoints(const ExteriorViewWork& W, int roofLimit, int count,
                        RoofQueryPoint points[]) {
  for (int p = 0; p < count; ++p) points[p].hits = 0;
  for (int i = 1; i <= roofLimit - 1; ++i) {
    for (int p = 0; p < count; ++p) {
      RoofQueryPoint& q = points[p];
      if (!RoofPolygonOver(W, i, q.x, q.y)) continue;
      const double height = W.PolygonBounds(3, i) == 0
                                ? q.fallback
                                : double(RoofPlaneHeight(W, i, float(q.x), float(q.y)));
      ++q.hits;
      if (q.result < height) {
        q.result = height;
        q.face = i;
      }
    }
  }
}

bool RoofPolygonOver(const ExteriorViewWork& W, int i, int16_t x, int16_t y) {
  if (x < W.EntityCount2D(5, i) || x > W.EntityCount2D(6, i) || y < W.EntityCount2D(7, i) ||
      y > W.EntityCount2D(8, i))
    return false;
  return RoofPolygonContainsPoint(W, i, x, y) == 1;
}

float RoofPlaneHeight(const ExteriorViewWork& W, int i, float x, float y) {
  const float a = W.PolygonBounds(1, i), b = W.PolygonBounds(2, i);
  const float c = W.PolygonBounds(3, i), d = W.PolygonBounds(4, i);
  return (d - a * x - b * y) / c;
}

int RoofPolygonContainsPoint(const ExteriorViewWork& W, int i, int16_t px, int16_t py) {
  constexpr int T = 10;
  const int n = W.EntityCount2D(1, i);
  double crossings[10];
  int count = 0;
  for (int k = 1; k <= n; ++k) {
    const int xa = W.Entities2D(1, i, k), ya = W.Entities2D(2, i, k);
    const int xb = W.Entities2D(1, i, k + 1), yb = W.Entities2D(2, i, k + 1);
    if (std::abs(xa - xb) <= T) continue;
    if (px < std::min(xa, xb) || px > std::max(xa, xb)) continue;
    if ((std::abs(xa - px) <= T && std::abs(ya - py) <= T) ||
        (std::abs(xb - px) <= T && std::abs(yb - py) <= T))
      return 1;
    const double yc = double(yb - ya) / double(xb - xa) * double(px - xa) + ya;
    if (yc < std::min(ya, yb) || yc > std::max(ya, yb)) continue;
    bool shared = false;
    for (int e = 0; e < count && !shared; ++e) shared = std::fabs(crossings[e] - yc) <= T;
    if (!shared) crossings[count++] = yc;
  }
  int beyond = 0, before = 0;
  for (int e = 0; e < count; ++e) {
    if (std::fabs(py - crossings[e]) <= T) return 1;
    if (crossings[e] > py + T) ++beyond;
    if (crossings[e] < py - T) ++before;
  }
  return (beyond % 2 == 1 || before % 2 == 1) ? 1 : 0;
}

}  // namespace plan
