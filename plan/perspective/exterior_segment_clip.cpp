// The cutting of one projected segment by one face of the exterior view: the split at the
// face's plane and the clip against its outline on the picture, with the depth carried along
// every piece so that later faces can test the pieces again.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_hidden_lines.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/face_outline_contains.h"

namespace plan {

namespace {

using common::CInt;
using common::CSng;

// A crossing this close to the segment's extent still counts as within it.
constexpr double kExtentSlack = 1;
// A picture point this close to a face's outline lies on it: the outline's corners and the
// segment's ends are projected to whole tenths.
constexpr double kOnFaceOutline = 1;

struct Ends {
  int16_t x1, depth1, z1, x2, depth2, z2;
};

Ends SegmentEnds(const ExteriorViewWork& W, int s) {
  const int16_t* row = W.RoofLines.Record(1, 6, s);
  return {row[0], row[1], row[2], row[3], row[4], row[5]};
}

// The depth of the start (atEnd false) or end of piece m, along the segment with ends s.
double PieceDepth(const Ends& s, const HiddenLineWork& H, int m, bool atEnd) {
  const double px = H.VisiblePieces[atEnd ? 4 : 1][m];
  const double pz = H.VisiblePieces[atEnd ? 6 : 3][m];
  const double depthRise = common::Diff16(s.depth2, s.depth1);
  if (std::abs(common::Diff16(s.x1, s.x2)) <= kHiddenLineTolerance) {
    if (s.z1 == s.z2) return atEnd ? s.depth2 : s.depth1;
    return depthRise / common::Diff16(s.z2, s.z1) * (pz - s.z1) + s.depth1;
  }
  return depthRise / common::Diff16(s.x2, s.x1) * (px - s.x1) + s.depth1;
}

// The outline of the face under test, vertices 1 .. n + 1: the pass's copy, or read from the
// view's tables once a clip.
struct Outline {
  static constexpr int kMostVertices = 16;
  const double* x = nullptr;
  const double* z = nullptr;
  int n = 0;
  double readX[kMostVertices + 1], readZ[kMostVertices + 1];
};

void ReadOutline(const ExteriorViewWork& W, const HiddenLineWork& H, Outline& o) {
  const int f = H.TestFace;
  const FaceOutlineStore* kept = H.Outlines;
  if (kept != nullptr && kept->Corners(f) != 0 && kept->Corners(f) == H.FaceVertexCount) {
    o.n = H.FaceVertexCount;
    o.x = kept->X(f);
    o.z = kept->Z(f);
    return;
  }
  o.n = std::min(H.FaceVertexCount, Outline::kMostVertices - 1);
  for (int k = 1; k <= o.n + 1; ++k) {
    o.readX[k] = W.Entities2D(1, f, k);
    o.readZ[k] = W.Entities2D(3, f, k);
  }
  o.x = o.readX;
  o.z = o.readZ;
}

// How far the picture point lies within the face's outline; negative outside.
double Depth(const Outline& o, double x, double z) {
  return DepthWithinFaceOutline(o.x, o.z, std::min(o.n, kFaceOutlineMaxEdges), x, z);
}

// Whether the point lies within the face's outline or on it.
bool Covers(const Outline& o, double x, double z) { return Depth(o, x, z) >= -kOnFaceOutline; }

// Whether the face hides the stretch from a to b, middle m, of a segment behind its plane: m
// lies within the outline, or on it with the stretch running along the outline (the points
// halfway to either end on it or within). A line is hidden where it passes behind the face,
// never where it runs beside its outline, however close, nor where it only touches it.
bool Hides(const Outline& o, HiddenLineWork& H, double ax, double az, double bx, double bz,
           double mx, double mz) {
  H.TestPointX = mx;
  H.TestPointZ = mz;
  const double d = Depth(o, mx, mz);
  const bool alongOutline = d >= -kOnFaceOutline && Covers(o, (ax + mx) / 2, (az + mz) / 2) &&
                            Covers(o, (mx + bx) / 2, (mz + bz) / 2);
  const bool hidden = d > kOnFaceOutline || alongOutline;
  H.PointInside = hidden ? 1 : 0;
  return hidden;
}

// Whether the segment, at its point (xi, zi), passes from outside the outline to inside it or
// back: the points a tolerance before and after it along the segment lie on different sides.
bool PassesIntoOutline(const Outline& o, const Ends& s, double xi, double zi) {
  const double dx = s.x2 - s.x1, dz = s.z2 - s.z1, length = std::hypot(dx, dz);
  const double ux = dx / length * kHiddenLineTolerance, uz = dz / length * kHiddenLineTolerance;
  return Covers(o, xi - ux, zi - uz) != Covers(o, xi + ux, zi + uz);
}

// The crossing of the segment's line with outline edge k, when it is a cut point.
bool CutPointOnEdge(const Outline& o, const HiddenLineWork& H, const Ends& s, int k,
                    double& xi, double& zi) {
  const double ex1 = o.x[k], ez1 = o.z[k];
  const double ex2 = o.x[k + 1], ez2 = o.z[k + 1];
  const double Ae = ez2 - ez1, Be = ex1 - ex2, Ce = Ae * ex1 + Be * ez1;
  const double A = H.SegmentLineA, B = H.SegmentLineB, C = H.SegmentLineC;
  const double det = A * Be - B * Ae;
  if (std::fabs(det) <= kHiddenLineTolerance) return false;
  xi = (C * Be - B * Ce) / det;
  zi = (A * Ce - C * Ae) / det;
  // Within the segment's extent, as it stood before any split, give or take one tenth.
  auto outside = [](double v, double lo, double hi) {
    if (std::fabs(v - lo) <= kExtentSlack || std::fabs(v - hi) <= kExtentSlack) return false;
    return v < lo || v > hi;
  };
  if (outside(xi, H.SegmentMinX, H.SegmentMaxX) || outside(zi, H.SegmentMinZ, H.SegmentMaxZ))
    return false;
  if ((std::fabs(xi - s.x1) <= kHiddenLineTolerance && std::fabs(zi - s.z1) <= kHiddenLineTolerance) ||
      (std::fabs(xi - s.x2) <= kHiddenLineTolerance && std::fabs(zi - s.z2) <= kHiddenLineTolerance))
    return false;
  // On the edge, away from its vertices. At a vertex (within the tolerance of one, before or
  // beyond it) the crossing cuts only where the segment passes there from outside the outline
  // to inside it: a stretch across that corner would otherwise be judged whole by its middle.
  double ue1 = ex1, ue2 = ex2, ui = xi;
  if (std::fabs(ex1 - ex2) <= kHiddenLineTolerance) {
    if (std::fabs(ez1 - ez2) <= kHiddenLineTolerance) return false;
    ue1 = ez1, ue2 = ez2, ui = zi;
  }
  const bool atVertex =
      std::fabs(ue1 - ui) <= kHiddenLineTolerance || std::fabs(ue2 - ui) <= kHiddenLineTolerance;
  if (atVertex && !PassesIntoOutline(o, s, xi, zi)) return false;
  if (!atVertex && ((ue1 - ui) * (ue1 - ue2) < 0 || (ue2 - ui) * (ue2 - ue1) < 0)) return false;
  // On the segment.
  double s1 = s.x1, s2 = s.x2, si = xi;
  if (std::abs(common::Diff16(s.x1, s.x2)) <= kHiddenLineTolerance) {
    if (std::abs(common::Diff16(s.z1, s.z2)) <= kHiddenLineTolerance) return false;
    s1 = s.z1, s2 = s.z2, si = zi;
  }
  if ((s1 - si) * (s1 - s2) < 0 || (s2 - si) * (s2 - s1) < 0) return false;
  return true;
}

int FindCutPoints(ExteriorViewWork& W, const HiddenLineWork& H, const Outline& o,
                  const Ends& s) {
  int n = 0;
  for (int k = 1; k <= o.n; ++k) {
    double xi = 0, zi = 0;
    if (!CutPointOnEdge(o, H, s, k, xi, zi)) continue;
    bool duplicate = false;
    for (int m = 1; m <= n && !duplicate; ++m)
      duplicate = std::fabs(W.ScratchPoints(1, m) - xi) <= kHiddenLineTolerance &&
                  std::fabs(W.ScratchPoints(2, m) - zi) <= kHiddenLineTolerance;
    if (duplicate) continue;
    ++n;
    W.ScratchPoints(1, n) = CSng(xi);
    W.ScratchPoints(2, n) = CSng(zi);
  }
  return n;
}

// Cut points 1..n by their distance from the segment's start, an exchange sort that swaps
// only on a strictly smaller distance.
void SortCutPoints(ExteriorViewWork& W, const Ends& s, int n) {
  const bool alongZ = std::abs(common::Diff16(s.x1, s.x2)) <= kHiddenLineTolerance;
  auto distance = [&](int i) -> float {
    return alongZ ? std::fabs(W.ScratchPoints(2, i) - float(s.z1))
                  : std::fabs(W.ScratchPoints(1, i) - float(s.x1));
  };
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (distance(j) < distance(i)) {
        common::SwapVariants(W.ScratchPoints(1, i), W.ScratchPoints(1, j));
        common::SwapVariants(W.ScratchPoints(2, i), W.ScratchPoints(2, j));
      }
}

void StorePiece(HiddenLineWork& H, int m, const double v[6]) {
  for (int f = 0; f < 6; ++f) H.VisiblePieces[f + 1][m] = v[f];
}

// The remainder in front of the plane joins the piece it continues, or becomes a piece.
void MergeRemainder(HiddenLineWork& H, int& count) {
  const double* r = H.PlaneRemainder;
  auto near = [](const double* a, const double* b) {
    for (int k = 0; k < 3; ++k)
      if (std::fabs(a[k] - b[k]) > kHiddenLineTolerance) return false;
    return true;
  };
  for (int m = 1; m <= count && H.RemainderPending == 1; ++m) {
    const double start[3] = {H.VisiblePieces[1][m], H.VisiblePieces[2][m], H.VisiblePieces[3][m]};
    const double end[3] = {H.VisiblePieces[4][m], H.VisiblePieces[5][m], H.VisiblePieces[6][m]};
    if (near(r + 4, start)) {
      for (int f = 1; f <= 3; ++f) H.VisiblePieces[f][m] = r[f];
      H.RemainderPending = 0;
    } else if (near(r + 1, end)) {
      for (int f = 4; f <= 6; ++f) H.VisiblePieces[f][m] = r[f];
      H.RemainderPending = 0;
    }
  }
  if (H.RemainderPending == 1) {
    ++count;
    StorePiece(H, count, r + 1);
    H.RemainderPending = 0;
  }
}

}  // namespace

void SplitSegmentAtFacePlane(ExteriorViewWork& W, HiddenLineWork& H) {
  const int s = H.TestSegment, f = H.TestFace;
  const Ends e = SegmentEnds(W, s);
  const int16_t dx = common::Diff16(e.x2, e.x1), dd = common::Diff16(e.depth2, e.depth1), dz = common::Diff16(e.z2, e.z1);
  const float a = W.PolygonBounds(1, f), b = W.PolygonBounds(2, f);
  const float c = W.PolygonBounds(3, f), d = W.PolygonBounds(4, f);
  const float numerator = d - a * float(e.x1) - b * float(e.depth1) - c * float(e.z1);
  const float denominator = a * float(dx) + b * float(dd) + c * float(dz);
  const double t = double(numerator) / double(denominator);
  const double px = e.x1 + t * dx, pd = e.depth1 + t * dd, pz = e.z1 + t * dz;
  double* r = H.PlaneRemainder;
  if (H.PlaneSplitCase == 1) {
    r[1] = px, r[2] = pd, r[3] = pz, r[4] = e.x2, r[5] = e.depth2, r[6] = e.z2;
    W.RoofLines(4, s) = CInt(px);
    W.RoofLines(5, s) = CInt(pd);
    W.RoofLines(6, s) = CInt(pz);
  } else {
    r[1] = e.x1, r[2] = e.depth1, r[3] = e.z1, r[4] = px, r[5] = pd, r[6] = pz;
    W.RoofLines(1, s) = CInt(px);
    W.RoofLines(2, s) = CInt(pd);
    W.RoofLines(3, s) = CInt(pz);
  }
  H.RemainderPending = 1;
}

double InterpolatePieceDepth(const ExteriorViewWork& W, const HiddenLineWork& H, int m,
                             bool atEnd) {
  return PieceDepth(SegmentEnds(W, H.TestSegment), H, m, atEnd);
}

void ClipSegmentToFaceOutline(ExteriorViewWork& W, HiddenLineWork& H) {
  const Ends s = SegmentEnds(W, H.TestSegment);
  int count = 0;
  const bool tooShort =
      std::abs(common::Diff16(s.x1, s.x2)) <= kHiddenLineTolerance && std::abs(common::Diff16(s.z1, s.z2)) <= kHiddenLineTolerance;
  Outline outline;
  ReadOutline(W, H, outline);
  const int n = tooShort ? 0 : FindCutPoints(W, H, outline, s);
  if (n == 0) {
    // The middle of the whole segment, however far across the sheet the picture lies.
    const double mx = (double(s.x1) + s.x2) / 2, mz = (double(s.z1) + s.z2) / 2;
    if (!Hides(outline, H, s.x1, s.z1, s.x2, s.z2, mx, mz)) {
      const double whole[6] = {double(s.x1), double(s.depth1), double(s.z1),
                               double(s.x2), double(s.depth2), double(s.z2)};
      StorePiece(H, ++count, whole);
    }
  } else {
    SortCutPoints(W, s, n);
    double ax = s.x1, az = s.z1;
    bool joins = false;  // the stretch before was seen: a seen stretch continues its piece
    for (int k = 1; k <= n + 1; ++k) {
      const double bx = k <= n ? double(W.ScratchPoints(1, k)) : double(s.x2);
      const double bz = k <= n ? double(W.ScratchPoints(2, k)) : double(s.z2);
      const bool tiny = std::fabs(ax - bx) <= kHiddenLineTolerance && std::fabs(az - bz) <= kHiddenLineTolerance;
      const bool seen = !tiny && !Hides(outline, H, ax, az, bx, bz, (ax + bx) / 2, (az + bz) / 2);
      if (seen) {
        const int m = joins ? count : ++count;
        if (!joins) {
          H.VisiblePieces[1][m] = ax;
          H.VisiblePieces[3][m] = az;
          H.VisiblePieces[2][m] = PieceDepth(s, H, m, false);
        }
        H.VisiblePieces[4][m] = bx;
        H.VisiblePieces[6][m] = bz;
        H.VisiblePieces[5][m] = PieceDepth(s, H, m, true);
      }
      joins = seen;
      ax = bx, az = bz;
    }
  }
  if (H.RemainderPending == 1) MergeRemainder(H, count);
  H.VisiblePieceCount = count;
  if (count >= 1) {
    int16_t* row = W.RoofLines.Record(1, 6, H.TestSegment);
    for (int f = 1; f <= 6; ++f) row[f - 1] = CInt(H.VisiblePieces[f][count]);
  }
}

}  // namespace plan
