// The faces of the interior picture as the hidden-line view meets them: whether a picture point
// lies within a face's projected outline; the faces' planes; the cut and clip of one segment by
// one face.
#include "plan/interior/interior_hidden_lines.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/face_outline_contains.h"

#include <algorithm>
#include <cstdint>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"

namespace plan::interior {

namespace {

constexpr int kMaxCorners = 4;

}  // namespace

bool PointInFaceTest(const InteriorViewWork& W, int face, int n, double x, double z) {
  if (n < 1 || n > kMaxCorners) return false;
  double xs[kMaxCorners + 2], zs[kMaxCorners + 2];
  for (int v = 1; v <= n + 1; ++v) {
    xs[v] = W.PerspPolygons(1, face, v);
    zs[v] = W.PerspPolygons(3, face, v);
  }
  return FaceOutlineContains(xs, zs, n, x, z);
}

}  // namespace plan::interior

namespace plan::interior {

namespace {

constexpr double kTolerance = 20;
// Picture units are tenths of a canvas pixel.
constexpr double kHalfPixel = 5;

// Crossings the tolerance sets aside as cut points: within it of the edge's corner (the line
// passes by the corner) or of the segment's own end. They cut nothing of their own, but a
// stretch is not decided whole across them: the parts between them are decided each by its own
// midpoint, so that a line passing close by a corner keeps what lies beside the face and loses
// what lies within it (a face of four edges gives at most four).
struct SetAsidePoints {
  static constexpr int kCapacity = 4;
  double X[kCapacity]{}, Z[kCapacity]{};
  int Count = 0;

  void Add(double x, double z) {
    if (Count < kCapacity) X[Count] = x, Z[Count] = z, ++Count;
  }
};

void AddPiece(VisiblePieces& p, double x1, double y1, double z1, double x2, double y2, double z2) {
  if (p.Count >= VisiblePieces::kCapacity) return;
  const int k = ++p.Count;
  p.X1[k] = x1, p.Y1[k] = y1, p.Z1[k] = z1;
  p.X2[k] = x2, p.Y2[k] = y2, p.Z2[k] = z2;
}

}  // namespace

void FacePlaneSetup(InteriorViewWork& W, int face) {
  const int n = W.PerspPolygonInfo(8, face);
  for (int c = 1; c <= 3; ++c) W.PerspPolygons(c, face, n + 1) = W.PerspPolygons(c, face, 1);
  const double x1 = W.PerspPolygons(1, face, 1), y1 = W.PerspPolygons(2, face, 1),
               z1 = W.PerspPolygons(3, face, 1);
  const double x2 = W.PerspPolygons(1, face, 2), y2 = W.PerspPolygons(2, face, 2),
               z2 = W.PerspPolygons(3, face, 2);
  const double x3 = W.PerspPolygons(1, face, 3), y3 = W.PerspPolygons(2, face, 3),
               z3 = W.PerspPolygons(3, face, 3);
  // The determinant is kept in single precision after each half, as the plane's d is stored.
  float d = static_cast<float>(x1 * y2 * z3 + x3 * y1 * z2 + x2 * y3 * z1 - x3 * y2 * z1);
  d = static_cast<float>(d - x1 * y3 * z2 - x2 * y1 * z3);
  W.PolygonBounds(1, face) =
      static_cast<float>(y2 * z3 - y3 * z2 - y1 * z3 + y3 * z1 + y1 * z2 - y2 * z1);
  W.PolygonBounds(2, face) =
      static_cast<float>(x3 * z2 - x2 * z3 + x1 * z3 - x3 * z1 - x1 * z2 + x2 * z1);
  W.PolygonBounds(3, face) =
      static_cast<float>(x2 * y3 - x3 * y2 - x1 * y3 + x3 * y1 + x1 * y2 - x2 * y1);
  W.PolygonBounds(4, face) = d;
  // The corners are whole numbers: three that span a plane give a normal of at least a unit.
  // (d, the plane's value at the corners, is 0 wherever the plane passes through the picture's
  // origin, a face at depth value 0 facing the eye, which only the house's place on the plan
  // decides: it tells nothing of the face.)
  if (Abs(W.PolygonBounds(1, face)) < 1.0 && Abs(W.PolygonBounds(2, face)) < 1.0 &&
      Abs(W.PolygonBounds(3, face)) < 1.0) {
    W.PerspPolygonInfo(8, face) = 0;
  }
  // Box fields: 2/3 x', 4/5 d', 6/7 z' (least, greatest).
  for (int c = 1; c <= 3; ++c) {
    int32_t lo = W.PerspPolygons(c, face, 1), hi = lo;
    for (int v = 2; v <= n; ++v) {
      const int32_t p = W.PerspPolygons(c, face, v);
      if (p > hi) hi = p;
      else if (p < lo) lo = p;
    }
    W.PerspPolygonInfo(2 * c, face) = lo;
    W.PerspPolygonInfo(2 * c + 1, face) = hi;
  }
}

int SegmentHideByFace(InteriorViewWork& W, int seg, int face, int split, const SegmentExtent& extent,
                      int n, VisiblePieces& pieces, const PicturePoint* cut) {
  pieces.Count = 0;
  double x1 = W.PerspSegments(1, seg), y1 = W.PerspSegments(2, seg), z1 = W.PerspSegments(3, seg);
  double x2 = W.PerspSegments(4, seg), y2 = W.PerspSegments(5, seg), z2 = W.PerspSegments(6, seg);

  // The cut at the face's plane: the part in front is set aside and given back at the end.
  bool frontPending = false;
  double front[6]{};
  if (split == kStartBehind || split == kStartInFront) {
    float ix, iy, iz;
    if (cut) {
      ix = static_cast<float>(cut->x), iy = static_cast<float>(cut->d), iz = static_cast<float>(cut->z);
    } else {
      const double a = W.PolygonBounds(1, face), b = W.PolygonBounds(2, face),
                   c = W.PolygonBounds(3, face), d = W.PolygonBounds(4, face);
      const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
      const float num = static_cast<float>(d - x1 * a - y1 * b - z1 * c);
      const float den = static_cast<float>(dx * a + dy * b + dz * c);
      const double t = static_cast<double>(num) / den;
      ix = static_cast<float>(x1 + t * dx), iy = static_cast<float>(y1 + t * dy),
      iz = static_cast<float>(z1 + t * dz);
    }
    // Found on the model, a crossing close beside the eye may lie nearer than a depth value
    // reaches: it lies in front of everything the picture holds, and is held at the limit, as a
    // row's own end there is. Across and up and down it lies on the row, between its ends.
    const PictureRange range = PictureRangeOf(W.ViewParams(1, kEyeX), W.ViewParams(1, kEyeY));
    iy = std::clamp(iy, static_cast<float>(range.lo[1]), static_cast<float>(range.hi[1]));
    if (split == kStartBehind) {
      front[0] = ix, front[1] = iy, front[2] = iz, front[3] = x2, front[4] = y2, front[5] = z2;
      x2 = common::CLng(ix), y2 = common::CLng(iy), z2 = common::CLng(iz);
    } else {
      front[0] = x1, front[1] = y1, front[2] = z1, front[3] = ix, front[4] = iy, front[5] = iz;
      x1 = common::CLng(ix), y1 = common::CLng(iy), z1 = common::CLng(iz);
    }
    frontPending = true;
  }

  // The segment's screen line; the products outgrow 32 bits.
  const int64_t A = static_cast<int64_t>(z2 - z1), B = static_cast<int64_t>(x1 - x2);
  const int64_t C = A * static_cast<int64_t>(x1) + B * static_cast<int64_t>(z1);
  int m = 0;
  SetAsidePoints setAside;
  const bool alongX = Abs(x1 - x2) > kTolerance;
  const bool alongZ = Abs(z1 - z2) > kTolerance;
  if (alongX || alongZ) {
    for (int e = 1; e <= n; ++e) {
      const int64_t xa = W.PerspPolygons(1, face, e), za = W.PerspPolygons(3, face, e);
      const int64_t xb = W.PerspPolygons(1, face, e + 1), zb = W.PerspPolygons(3, face, e + 1);
      const int64_t A2 = zb - za, B2 = xa - xb, C2 = A2 * xa + B2 * za;
      const int64_t det = A * B2 - B * A2;
      if (Abs(static_cast<double>(det)) <= kTolerance) continue;
      const double X = static_cast<double>(C * B2 - B * C2) / static_cast<double>(det);
      const double Z = static_cast<double>(A * C2 - C * A2) / static_cast<double>(det);
      if (X < extent.MinX - 1 || X > extent.MaxX + 1) continue;
      if (Z < extent.MinZ - 1 || Z > extent.MaxZ + 1) continue;
      const bool atEnd = (Abs(X - x1) <= kTolerance && Abs(Z - z1) <= kTolerance) ||
                         (Abs(X - x2) <= kTolerance && Abs(Z - z2) <= kTolerance);
      double p, pa, pb;
      if (Abs(static_cast<double>(xa - xb)) > kTolerance) {
        p = X, pa = static_cast<double>(xa), pb = static_cast<double>(xb);
      } else if (Abs(static_cast<double>(za - zb)) > kTolerance) {
        p = Z, pa = static_cast<double>(za), pb = static_cast<double>(zb);
      } else {
        continue;
      }
      const bool atCorner = Abs(pa - p) <= kTolerance || Abs(pb - p) <= kTolerance;
      if (!atCorner && ((pa - p) * (pa - pb) < 0 || (pb - p) * (pb - pa) < 0)) continue;
      double q, q1, q2;
      if (alongX) q = X, q1 = x1, q2 = x2;
      else q = Z, q1 = z1, q2 = z2;
      if ((q1 - q2) * (q1 - q) < 0 || (q2 - q1) * (q2 - q) < 0) continue;
      if (atEnd || atCorner) {
        setAside.Add(X, Z);
        continue;
      }
      bool duplicate = false;
      for (int k = 1; k <= m; ++k) {
        if (Abs(W.ScratchPoints(1, k) - X) <= kTolerance &&
            Abs(W.ScratchPoints(2, k) - Z) <= kTolerance) {
          duplicate = true;
          break;
        }
      }
      if (duplicate) continue;
      ++m;
      W.ScratchPoints(1, m) = static_cast<float>(X);
      W.ScratchPoints(2, m) = static_cast<float>(Z);
    }
  }

  auto depthAt = [&](double x, double z, double ownEnd) {
    if (alongX) return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
    if (z1 != z2) return (y2 - y1) / (z2 - z1) * (z - z1) + y1;
    return ownEnd;
  };
  const double p1 = alongX ? x1 : z1;
  auto along = [&](double x, double z) { return Abs((alongX ? x : z) - p1); };
  auto covered = [&](double sx, double sz, double ex, double ez) {
    return PointInFaceTest(W, face, n, (sx + ex) / 2, (sz + ez) / 2);
  };
  // One stretch of the segment, from (sx, sy, sz) to (ex, ey, ez), is kept or dropped by its
  // midpoint; with points set aside inside it, the parts between them are decided each by its
  // own midpoint, and a run of parts kept together is one piece (the whole stretch when every
  // part is kept), unless no longer than the tolerance.
  auto decide = [&](double sx, double sy, double sz, double ex, double ey, double ez) {
    double cx[SetAsidePoints::kCapacity], cz[SetAsidePoints::kCapacity];
    int c = 0;
    const double from = along(sx, sz), to = along(ex, ez);
    for (int k = 0; k < setAside.Count; ++k) {
      const double a = along(setAside.X[k], setAside.Z[k]);
      if (a <= from || a >= to) continue;
      int at = c++;
      for (; at > 0 && along(cx[at - 1], cz[at - 1]) > a; --at) cx[at] = cx[at - 1], cz[at] = cz[at - 1];
      cx[at] = setAside.X[k], cz[at] = setAside.Z[k];
    }
    if (c == 0) {
      if (!covered(sx, sz, ex, ez)) AddPiece(pieces, sx, sy, sz, ex, ey, ez);
      return;
    }
    // A short run is no piece of its own: dropped, unless it runs on from the cut at the
    // face's plane, where it goes on with the part in front of the plane (a line passing just
    // beyond the face's edge shows down to the edge, not only to where it meets the plane).
    auto keep = [&](double bx, double by, double bz, double fx, double fy, double fz) {
      if (Abs(fx - bx) <= kTolerance && Abs(fz - bz) <= kTolerance) {
        if (split == kStartInFront && bx == x1 && bz == z1) {
          front[3] = fx, front[4] = fy, front[5] = fz;
        } else if (split == kStartBehind && fx == x2 && fz == z2) {
          front[0] = bx, front[1] = by, front[2] = bz;
        }
        return;
      }
      AddPiece(pieces, bx, by, bz, fx, fy, fz);
    };
    bool open = false;
    double rx = 0, ry = 0, rz = 0;
    for (int k = 0; k <= c; ++k) {
      const double bx = k == 0 ? sx : cx[k - 1], bz = k == 0 ? sz : cz[k - 1];
      const double fx = k == c ? ex : cx[k], fz = k == c ? ez : cz[k];
      if (!covered(bx, bz, fx, fz)) {
        if (!open) open = true, rx = bx, ry = k == 0 ? sy : depthAt(bx, bz, sy), rz = bz;
      } else if (open) {
        keep(rx, ry, rz, bx, depthAt(bx, bz, ey), bz);
        open = false;
      }
    }
    if (open) keep(rx, ry, rz, ex, ey, ez);
  };
  if (m == 0) {
    decide(x1, y1, z1, x2, y2, z2);
  } else {
    // Crossings in order from the start, the axis the segment runs along.
    const int axis = alongX ? 1 : 2;
    for (int i = 1; i <= m - 1; ++i)
      for (int j = i + 1; j <= m; ++j)
        if (Abs(W.ScratchPoints(axis, j) - p1) < Abs(W.ScratchPoints(axis, i) - p1)) {
          common::SwapVariants(W.ScratchPoints(1, i), W.ScratchPoints(1, j));
          common::SwapVariants(W.ScratchPoints(2, i), W.ScratchPoints(2, j));
        }
    double sx = x1, sz = z1;
    for (int k = 1; k <= m + 1; ++k) {
      const double ex = k <= m ? W.ScratchPoints(1, k) : x2;
      const double ez = k <= m ? W.ScratchPoints(2, k) : z2;
      const bool tooShort = Abs(ex - sx) <= kTolerance && Abs(ez - sz) <= kTolerance;
      if (!tooShort) decide(sx, depthAt(sx, sz, y1), sz, ex, depthAt(ex, ez, y2), ez);
      sx = ex, sz = ez;
    }
  }

  if (frontPending) {
    // The front part joins a piece that begins or ends near it, unless the gap between them
    // lies within the face and is half a pixel long or more: a part hidden there stays hidden.
    auto bridges = [&](double ax, double az, double bx, double bz) {
      return (Abs(ax - bx) < kHalfPixel && Abs(az - bz) < kHalfPixel) || !covered(ax, az, bx, bz);
    };
    bool joined = false;
    for (int k = 1; k <= pieces.Count && !joined; ++k) {
      if (Abs(front[3] - pieces.X1[k]) <= kTolerance && Abs(front[4] - pieces.Y1[k]) <= kTolerance &&
          Abs(front[5] - pieces.Z1[k]) <= kTolerance &&
          bridges(front[3], front[5], pieces.X1[k], pieces.Z1[k])) {
        pieces.X1[k] = front[0], pieces.Y1[k] = front[1], pieces.Z1[k] = front[2];
        joined = true;
      } else if (Abs(front[0] - pieces.X2[k]) <= kTolerance &&
                 Abs(front[1] - pieces.Y2[k]) <= kTolerance &&
                 Abs(front[2] - pieces.Z2[k]) <= kTolerance &&
                 bridges(pieces.X2[k], pieces.Z2[k], front[0], front[2])) {
        pieces.X2[k] = front[3], pieces.Y2[k] = front[4], pieces.Z2[k] = front[5];
        joined = true;
      }
    }
    if (!joined) AddPiece(pieces, front[0], front[1], front[2], front[3], front[4], front[5]);
  }

  if (pieces.Count > 0) StorePieceInRow(W, pieces, pieces.Count, seg);
  return pieces.Count;
}

void StorePieceInRow(InteriorViewWork& W, const VisiblePieces& pieces, int k, int row) {
  W.PerspSegments(1, row) = common::CLng(pieces.X1[k]);
  W.PerspSegments(2, row) = common::CLng(pieces.Y1[k]);
  W.PerspSegments(3, row) = common::CLng(pieces.Z1[k]);
  W.PerspSegments(4, row) = common::CLng(pieces.X2[k]);
  W.PerspSegments(5, row) = common::CLng(pieces.Y2[k]);
  W.PerspSegments(6, row) = common::CLng(pieces.Z2[k]);
}

}  // namespace plan::interior
