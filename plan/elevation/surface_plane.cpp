// The hiding surfaces of a face: their planes and bounding boxes, the point test in plan and
// the surfaces the wall pass adds.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"

namespace plan {

namespace {

// The plan point test's own tolerance, in tenths.
constexpr double kPlanPointTolerance = 3;
// A surface narrower than this in the face hides nothing worth a surface.
constexpr double kNarrowestSurface = 20;

struct Vertex {
  int64_t x, d, h;
};

bool InLine(const Vertex& a, const Vertex& b, const Vertex& c) {
  const int64_t ux = b.x - a.x, ud = b.d - a.d, uh = b.h - a.h;
  const int64_t vx = c.x - a.x, vd = c.d - a.d, vh = c.h - a.h;
  return ud * vh - uh * vd == 0 && uh * vx - ux * vh == 0 && ux * vd - ud * vx == 0;
}

// Moves a bound to v when v lies more than tol beyond it.
void Widen(int16_t& lo, int16_t& hi, int16_t v, double tol) {
  if (std::abs(hi - v) > tol && hi < v) hi = v;
  if (std::abs(v - lo) > tol && v < lo) lo = v;
}

}  // namespace

FaceWork::FaceWork() {
  Segments.ReDim(1, 7, 1, kElevationFaceRows);
  Outlines.ReDim(1, 3, 1, kElevationFaceSurfaces, 1, kElevationFaceVertices);
  Info.ReDim(1, 3, 1, kElevationFaceSurfaces);
  PieceEnds.assign(size_t(kElevationFaceRows) + 1, {});
  HasPieceEnds.assign(size_t(kElevationFaceRows) + 1, 0);
}

void FaceWork::StoreEnds(int r, const FacePiece& piece) {
  Segments(1, r) = common::CInt(piece.start.x);
  Segments(2, r) = common::CInt(piece.start.depth);
  Segments(3, r) = common::CInt(piece.start.height);
  Segments(4, r) = common::CInt(piece.end.x);
  Segments(5, r) = common::CInt(piece.end.depth);
  Segments(6, r) = common::CInt(piece.end.height);
  if (r >= 0 && size_t(r) < PieceEnds.size()) {
    PieceEnds[size_t(r)] = {piece.start.x, piece.start.depth, piece.start.height,
                            piece.end.x,   piece.end.depth,   piece.end.height};
    HasPieceEnds[size_t(r)] = 1;
  }
}

FacePiece FaceWork::Ends(int r) const {
  FacePiece e{{double(Segments(1, r)), double(Segments(2, r)), double(Segments(3, r))},
              {double(Segments(4, r)), double(Segments(5, r)), double(Segments(6, r))}};
  if (r < 0 || size_t(r) >= PieceEnds.size() || !HasPieceEnds[size_t(r)]) return e;
  const auto& v = PieceEnds[size_t(r)];
  for (int k = 0; k < 6; ++k)
    if (common::CInt(v[size_t(k)]) != Segments(k + 1, r)) return e;
  return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
}

void ElevationGenerator::SurfacePlaneAndBounds(int n) {
  const int p = SurfaceIndex;
  if (n > kMostVertices) n = kMostVertices;
  for (int c = 1; c <= 3; ++c) F.Outlines(c, p, n + 1) = F.Outlines(c, p, 1);
  std::array<Vertex, kMostVertices + 1> v{};
  for (int k = 1; k <= n; ++k) v[k] = {F.Outlines(1, p, k), F.Outlines(2, p, k), F.Outlines(3, p, k)};
  // The plane goes through the first three vertices that do not lie on one line: a point the
  // user set on an edge must not cost the outline its surface.
  int i1 = 0, i2 = 0, i3 = 0;
  for (int i = 1; i <= n && i3 == 0; ++i)
    for (int j = i + 1; j <= n && i3 == 0; ++j)
      for (int k = j + 1; k <= n; ++k)
        if (!InLine(v[i], v[j], v[k])) {
          i1 = i, i2 = j, i3 = k;
          break;
        }
  int64_t a = 0, b = 0, c = 0, d = 0;
  if (i3 != 0) {
    const auto [x1, d1, h1] = v[i1];
    const auto [x2, d2, h2] = v[i2];
    const auto [x3, d3, h3] = v[i3];
    d = x1 * d2 * h3 + x3 * d1 * h2 + x2 * d3 * h1 - x3 * d2 * h1 - x1 * d3 * h2 - x2 * d1 * h3;
    a = d2 * h3 - d3 * h2 - d1 * h3 + d3 * h1 + d1 * h2 - d2 * h1;
    b = x3 * h2 - x2 * h3 + x1 * h3 - x3 * h1 - x1 * h2 + x2 * h1;
    c = x2 * d3 - x3 * d2 - x1 * d3 + x3 * d1 + x1 * d2 - x2 * d1;
  }
  F.A[p] = static_cast<double>(a);
  F.B[p] = static_cast<double>(b);
  F.C[p] = static_cast<double>(c);
  F.D[p] = static_cast<double>(d);
  if (std::llabs(d) <= 1) F.Info(1, p) = 0;
  F.MinX[p] = F.MaxX[p] = F.Outlines(1, p, 1);
  F.MinDepth[p] = F.MaxDepth[p] = F.Outlines(2, p, 1);
  F.MinHeight[p] = F.MaxHeight[p] = F.Outlines(3, p, 1);
  for (int k = 2; k <= n; ++k) {
    Widen(F.MinX[p], F.MaxX[p], F.Outlines(1, p, k), ClipTolerance);
    Widen(F.MinDepth[p], F.MaxDepth[p], F.Outlines(2, p, k), ClipTolerance);
    Widen(F.MinHeight[p], F.MaxHeight[p], F.Outlines(3, p, k), ClipTolerance);
  }
}

int16_t ElevationGenerator::PointInSurface(int16_t px, int16_t pd, int q) const {
  const double tol = kPlanPointTolerance;
  const int n = std::min<int>(F.Info(1, q), kMostVertices);
  std::array<double, 11> cross{};
  int count = 0;
  for (int v = 1; v <= n; ++v) {
    const double xa = F.Outlines(1, q, v), da = F.Outlines(2, q, v);
    const double xb = F.Outlines(1, q, v + 1), db = F.Outlines(2, q, v + 1);
    if (std::abs(xa - xb) <= tol) continue;
    if (px < std::min(xa, xb) || px > std::max(xa, xb)) continue;
    if ((std::abs(xa - px) <= tol && std::abs(da - pd) <= tol) ||
        (std::abs(xb - px) <= tol && std::abs(db - pd) <= tol))
      return 1;
    const double dc = (db - da) / (xb - xa) * (px - xa) + da;
    if (dc < std::min(da, db) || dc > std::max(da, db)) continue;
    bool twice = false;
    for (int k = 0; k < count; ++k) twice = twice || std::abs(cross[k] - dc) <= tol;
    // A corner crossed by two edges counts once.
    if (!twice && count < static_cast<int>(cross.size())) cross[count++] = dc;
  }
  int beyond = 0, before = 0;
  for (int k = 0; k < count; ++k) {
    if (std::abs(pd - cross[k]) <= tol) return 1;
    if (pd < cross[k] - tol) ++beyond;
    if (pd > cross[k] + tol) ++before;
  }
  if (beyond == 0 || before == 0) return 0;
  if (beyond == 1 || before == 1) return 1;
  return (beyond % 2 == 1 || before % 2 == 1) ? 1 : 0;
}

void ElevationGenerator::OrderWallPassSurfaces() {
  // The surfaces the roof-level searches read (up to RoofSearchEnd) keep their numbers.
  const int first = std::max<int>(OutlineLimit, RoofSearchEnd + 1);
  const int last = F.SurfaceCount - 1;
  if (last - first < 1) return;
  struct Surface {
    int16_t count, nearest;
    std::array<int16_t, 3 * kElevationFaceVertices> corners;
  };
  std::vector<Surface> surfaces;
  for (int p = first; p <= last; ++p) {
    Surface s{F.Info(1, p), F.Info(3, p), {}};
    for (int v = 1; v <= kElevationFaceVertices; ++v)
      for (int c = 1; c <= 3; ++c) s.corners[size_t(3 * (v - 1) + c - 1)] = F.Outlines(c, p, v);
    surfaces.push_back(s);
  }
  // Nearest first, then by their corners: a segment is cut by the surfaces in this order, and
  // the tolerances of a cut make what is left of it depend on the order.
  std::stable_sort(surfaces.begin(), surfaces.end(), [](const Surface& a, const Surface& b) {
    return std::tie(a.nearest, a.count, a.corners) < std::tie(b.nearest, b.count, b.corners);
  });
  for (int p = first; p <= last; ++p) {
    const Surface& s = surfaces[size_t(p - first)];
    F.Info(1, p) = s.count;
    F.Info(2, p) = static_cast<int16_t>(p);
    F.Info(3, p) = s.nearest;
    for (int v = 1; v <= kElevationFaceVertices; ++v)
      for (int c = 1; c <= 3; ++c) F.Outlines(c, p, v) = s.corners[size_t(3 * (v - 1) + c - 1)];
  }
}

void ElevationGenerator::AddSurface() {
  if (std::abs(WorkQuad[0].x - WorkQuad[1].x) < kNarrowestSurface) return;
  if (F.SurfaceCount > kElevationFaceSurfaces) return;
  const int p = F.SurfaceCount;
  for (int k = 1; k <= 4; ++k) {
    F.Outlines(1, p, k) = common::CInt(WorkQuad[k - 1].x);
    F.Outlines(2, p, k) = common::CInt(WorkQuad[k - 1].depth);
    F.Outlines(3, p, k) = common::CInt(WorkQuad[k - 1].height);
  }
  F.Info(1, p) = 4;
  F.Info(2, p) = static_cast<int16_t>(p);
  F.Info(3, p) = common::CInt(WorkQuad[0].depth < WorkQuad[1].depth ? WorkQuad[0].depth
                                                                     : WorkQuad[1].depth);
  F.SurfaceCount = static_cast<int16_t>(p + 1);
}

}  // namespace plan
