// The clip of one segment by one surface of a face: first by the surface's plane (what lies
// in front of it stays), then by its outline as seen in the face (what lies outside it stays).
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"

namespace plan {

namespace {

constexpr double kDepthTolerance = 13;
constexpr int kMostPieces = 9;
constexpr double kEmptySlot = 999999;

bool Near(const FacePoint& a, const FacePoint& b, double tol) {
  return std::abs(a.x - b.x) <= tol && std::abs(a.depth - b.depth) <= tol &&
         std::abs(a.height - b.height) <= tol;
}

// Zero within the tolerance.
double Snap(double v, double tol) { return std::abs(v) <= tol ? 0 : v; }

// A surface's outline as seen in the face: points 1 .. n + 1 (the last closes it), read from
// the tables once for the clip and both of its end tests.
struct OutlineView {
  int n = 0;
  std::array<double, kMostVertices + 2> x{}, h{};
};

OutlineView ReadOutline(const FaceWork& F, int p) {
  OutlineView o;
  o.n = std::min<int>(F.Info(1, p), kMostVertices);
  for (int k = 1; k <= o.n + 1 && o.n >= 1; ++k) {
    o.x[size_t(k)] = F.Outlines(1, p, k);
    o.h[size_t(k)] = F.Outlines(3, p, k);
  }
  return o;
}

// 1 when the point lies inside the outline or on it (within tol), else 0.
int16_t PointInOutline(const OutlineView& o, double px, double ph, double tol) {
  std::array<double, 11> heights{};
  int count = 0;
  for (int k = 1; k <= o.n; ++k) {
    const double ex1 = o.x[size_t(k)], eh1 = o.h[size_t(k)];
    const double ex2 = o.x[size_t(k) + 1], eh2 = o.h[size_t(k) + 1];
    if (std::abs(ex1 - ex2) <= tol) continue;
    if ((std::abs(ex1 - px) <= tol && std::abs(eh1 - ph) <= tol) ||
        (std::abs(ex2 - px) <= tol && std::abs(eh2 - ph) <= tol))
      return 1;
    const double u1 = Snap(ex1 - px, tol), u3 = Snap(ex2 - px, tol);
    if (u1 * (ex1 - ex2) < 0 || u3 * (ex2 - ex1) < 0) continue;
    const double e = (eh2 - eh1) / (ex2 - ex1) * (px - ex1) + eh1;
    bool twice = false;
    for (int j = 0; j < count; ++j) twice = twice || std::abs(heights[j] - e) <= tol;
    if (!twice) heights[count++] = e;
  }
  int smaller = 0, larger = 0;
  for (int j = 0; j < count; ++j) {
    if (std::abs(ph - heights[j]) <= tol) return 1;
    if (heights[j] < ph - tol) ++smaller;
    if (heights[j] > ph + tol) ++larger;
  }
  if (larger == 0 || smaller == 0) return 0;
  return (larger % 2 == 1 && smaller % 2 == 1) ? 1 : 0;
}

// Whether the point lies on the outline: within tol of one of its edges.
bool OnOutline(const OutlineView& o, double px, double ph, double tol) {
  for (int k = 1; k <= o.n; ++k) {
    const double ex = o.x[size_t(k) + 1] - o.x[size_t(k)], eh = o.h[size_t(k) + 1] - o.h[size_t(k)];
    const double len2 = ex * ex + eh * eh;
    double t = len2 > 0 ? ((px - o.x[size_t(k)]) * ex + (ph - o.h[size_t(k)]) * eh) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    if (std::hypot(px - o.x[size_t(k)] - t * ex, ph - o.h[size_t(k)] - t * eh) <= tol) return true;
  }
  return false;
}

// Whether v lies on the edge from r1 to r2 within tol of one of its ends (not beyond the edge
// by more than tol), on an edge longer than tol.
bool NearEdgeEnd(double r1, double r2, double v, double tol) {
  if (std::abs(r2 - r1) <= tol) return false;
  const double lo = std::min(r1, r2), hi = std::max(r1, r2);
  if (v < lo - tol || v > hi + tol) return false;
  return std::abs(v - r1) <= tol || std::abs(v - r2) <= tol;
}

// Of the places `atCorners` where the segment from (x1, h1) to (x2, h2) meets an edge of the
// outline within tol of the edge's vertex, those where it runs into the outline or out of it:
// the stretches of the segment either side, up to the next place it meets the outline (one of
// `crossings`, another corner, or its end), lie in their middles one clearly inside and one
// clearly outside, more than tol off the outline (a segment passing by a corner, or running on
// along an edge within tol of it, meets none there). Where both ends lie clearly inside or
// outside and the places so taken leave one crossing too few or too many between them (the
// stretch on one side too short to tell), the one corner left over is taken as well. A corner
// met by two edges, or where an edge's own crossing was taken, is one place.
std::vector<std::pair<double, double>> CornerCrossings(
    const OutlineView& outline, double x1, double h1, double x2, double h2, double tol,
    const std::vector<std::pair<double, double>>& crossings,
    const std::vector<std::pair<double, double>>& atCorners) {
  std::vector<std::pair<double, double>> out;
  if (atCorners.empty()) return out;
  const bool acrossX = std::abs(x1 - x2) > tol;
  // Places along the segment, 0 at end 1 and 1 at end 2.
  const auto along = [&](const std::pair<double, double>& p) {
    return acrossX ? (p.first - x1) / (x2 - x1) : (p.second - h1) / (h2 - h1);
  };
  const double near = tol / (acrossX ? std::abs(x2 - x1) : std::abs(h2 - h1));
  std::vector<double> places{0, 1}, taken;
  for (const auto& c : crossings) places.push_back(along(c)), taken.push_back(along(c));
  for (const auto& c : atCorners) places.push_back(along(c));
  std::sort(places.begin(), places.end());
  // 1 clearly inside, 0 clearly outside, -1 on the outline (within tol of it).
  const auto side = [&](double u) {
    const double x = x1 + u * (x2 - x1), h = h1 + u * (h2 - h1);
    if (OnOutline(outline, x, h, tol)) return -1;
    return int(PointInOutline(outline, x, h, tol));
  };
  const auto isTaken = [&](double u) {
    return std::any_of(taken.begin(), taken.end(), [&](double t) { return std::abs(t - u) <= near; });
  };
  std::vector<std::pair<double, double>> left;
  for (const auto& c : atCorners) {
    const double u = along(c);
    if (isTaken(u)) continue;
    const auto next = std::upper_bound(places.begin(), places.end(), u + near);
    const auto from = std::lower_bound(places.begin(), places.end(), u - near);
    const double after = next == places.end() ? 1 : *next;
    const double before = from == places.begin() ? 0 : *(from - 1);
    const int a = side((before + u) / 2), b = side((u + after) / 2);
    if (a < 0 || b < 0 || a == b) {
      if (std::none_of(left.begin(), left.end(),
                       [&](const std::pair<double, double>& l) { return std::abs(along(l) - u) <= near; }))
        left.push_back(c);
      continue;
    }
    taken.push_back(u);
    out.push_back(c);
  }
  const int start = side(0), end = side(1);
  if (start >= 0 && end >= 0 && left.size() == 1 &&
      (taken.size() + (start != end ? 1 : 0)) % 2 == 1 && !isTaken(along(left.front())))
    out.push_back(left.front());
  return out;
}

}  // namespace

void ElevationGenerator::TestSegmentDepth() {
  ClipTolerance = kDepthTolerance;
  ClipResult = 0;
  FrontPartFlag = 0;
  PieceCount = 0;
  int split = 0;
  const int i = SegmentIndex, p = SurfaceIndex;
  const double tol = kDepthTolerance;
  if (std::abs(F.B[p]) <= tol) {
    ClipResult = 1;
    return;
  }
  const double minDepth = F.MinDepth[p];
  {
    const double d1 = F.Segments(2, i), d2 = F.Segments(5, i);
    if ((std::abs(d1 - minDepth) <= tol && std::abs(d2 - minDepth) <= tol) ||
        (d1 < minDepth && d2 < minDepth)) {
      ClipResult = 2;
      return;
    }
    const int16_t x1 = F.Segments(1, i), x2 = F.Segments(4, i);
    const int16_t h1 = F.Segments(3, i), h2 = F.Segments(6, i);
    if (F.MaxX[p] < std::min(x1, x2) || std::max(x1, x2) < F.MinX[p] ||
        F.MaxHeight[p] < std::min(h1, h2) || std::max(h1, h2) < F.MinHeight[p]) {
      ClipResult = 2;
      return;
    }
  }
  for (;;) {
    const FacePiece ends = F.Ends(i);
    const double x1 = ends.start.x, d1 = ends.start.depth, h1 = ends.start.height;
    const double x2 = ends.end.x, d2 = ends.end.depth, h2 = ends.end.height;
    LineA = h2 - h1;
    LineB = x1 - x2;
    LineC = LineA * x1 + LineB * h1;
    if (split != 0) break;
    const double A = F.A[p], B = F.B[p], C = F.C[p], D = F.D[p];
    const double e1 = (D - A * x1 - C * h1) / B - d1;
    const double e2 = (D - A * x2 - C * h2) / B - d2;
    if (std::abs(e1) <= tol) {
      if (std::abs(e2) <= tol || e2 >= 0) {
        ClipResult = 2;
        return;
      }
      break;
    }
    if (e1 > tol) {
      if (std::abs(e2) <= tol || e2 > 0) {
        ClipResult = 2;
        return;
      }
      split = 2;
    } else {
      if (std::abs(e2) <= tol || e2 < 0) break;
      split = 1;
    }
    const double dx = x2 - x1, dd = d2 - d1, dh = h2 - h1;
    const double t = (D - A * x1 - B * d1 - C * h1) / (A * dx + B * dd + C * dh);
    const FacePoint cut{x1 + t * dx, d1 + t * dd, h1 + t * dh};
    FrontPartFlag = 1;
    // The part in front is kept; the segment goes on as the part behind, its cut end kept
    // unrounded beside the row.
    if (split == 1) {
      FrontPart = {cut, {x2, d2, h2}};
      F.StoreEnds(i, {{x1, d1, h1}, cut});
    } else {
      FrontPart = {{x1, d1, h1}, cut};
      F.StoreEnds(i, {cut, {x2, d2, h2}});
    }
  }
  ClipByOutline();
}

void ElevationGenerator::AddCrossing(double x, double h) {
  ++CrossingCount;
  CrossX[CrossingCount] = x;
  CrossH[CrossingCount] = h;
}

void ElevationGenerator::AddCollinearEdgeEnds(double ex1, double eh1, double ex2, double eh2) {
  const int i = SegmentIndex;
  const double tol = ClipTolerance;
  const FacePiece ends = F.Ends(i);
  const bool alongX = F.Segments(1, i) != F.Segments(4, i);
  const double s = alongX ? ends.start.x : ends.start.height;
  const double t = alongX ? ends.end.x : ends.end.height;
  const double e1 = alongX ? ex1 : eh1, e2 = alongX ? ex2 : eh2;
  const auto strictlyInside = [&](double e) {
    return Snap(s - e, tol) * Snap(s - t, tol) > 0 && Snap(t - e, tol) * Snap(t - s, tol) > 0;
  };
  if (strictlyInside(e1)) AddCrossing(ex1, eh1);
  if (strictlyInside(e2)) AddCrossing(ex2, eh2);
}

int16_t ElevationGenerator::PointInSurfaceView(double px, double ph) const {
  return PointInOutline(ReadOutline(F, SurfaceIndex), px, ph, ClipTolerance);
}

int ElevationGenerator::OrderCrossingsAlongSegment(double x1, double h1, bool acrossX, int16_t eIn) {
  const double tol = ClipTolerance;
  const int m = CrossingCount;
  std::array<double, 26> dist{};
  for (int k = 1; k <= m; ++k)
    dist[k] = acrossX ? std::abs(CrossX[k] - x1) : std::abs(CrossH[k] - h1);
  for (int r = 1; r <= m; ++r) OrderedX[r] = kEmptySlot;
  for (int k = 1; k <= m; ++k) {
    int r = 1, g = 0;
    for (int j = 1; j <= m; ++j) {
      if (j == k) continue;
      if (dist[j] < dist[k]) ++r;
      if (std::abs(dist[j] - dist[k]) <= tol) ++g;
    }
    if (g == 0 || ((r == 1 || r == m - g) && eIn == 0)) {
      OrderedX[r] = CrossX[k];
      OrderedH[r] = CrossH[k];
    }
  }
  if (OrderedX[m] == kEmptySlot) return -1;
  int filled = 0;
  for (int r = 1; r <= m; ++r) {
    if (OrderedX[r] == kEmptySlot) continue;
    ++filled;
    OrderedX[filled] = OrderedX[r];
    OrderedH[filled] = OrderedH[r];
  }
  return filled;
}

void ElevationGenerator::ClipByOutline() {
  const int i = SegmentIndex, p = SurfaceIndex;
  const double tol = ClipTolerance;
  const FacePiece ends = F.Ends(i);
  const double x1 = ends.start.x, d1 = ends.start.depth, h1 = ends.start.height;
  const double x2 = ends.end.x, d2 = ends.end.depth, h2 = ends.end.height;
  const double a = LineA, b = LineB, c = LineC;
  const OutlineView outline = ReadOutline(F, p);
  const int n = outline.n;
  CrossingCount = 0;
  const bool acrossX = std::abs(x1 - x2) > tol;
  // Crossings of an edge within tol of one of its vertices: where the segment passes by a corner
  // they are no crossing, but where it runs on into the outline or out of it there they are.
  std::vector<std::pair<double, double>> atCorners;
  if (acrossX || std::abs(h1 - h2) > tol) {
    for (int k = 1; k <= n; ++k) {
      const double ex1 = outline.x[size_t(k)], eh1 = outline.h[size_t(k)];
      const double ex2 = outline.x[size_t(k) + 1], eh2 = outline.h[size_t(k) + 1];
      const double a2 = eh2 - eh1, b2 = ex1 - ex2, c2 = a2 * ex1 + b2 * eh1;
      const double det = a * b2 - b * a2;
      const double nx = c * b2 - b * c2, nh = a * c2 - c * a2;
      if (std::abs(det) <= tol) {
        if (std::abs(nx) <= tol && std::abs(nh) <= tol) AddCollinearEdgeEnds(ex1, eh1, ex2, eh2);
        continue;
      }
      const double xi = nx / det, hi = nh / det;
      // Strictly inside the run from r1 to r2 and more than tol from both its ends.
      const auto within = [tol](double r1, double r2, double v) {
        const double u1 = r1 - v, u2 = r1 - r2, u3 = r2 - v, u4 = r2 - r1;
        if (std::abs(u1) <= tol || std::abs(u2) <= tol || std::abs(u3) <= tol ||
            std::abs(u4) <= tol)
          return false;
        return u1 * u2 >= 0 && u3 * u4 >= 0;
      };
      const bool alongEdgeX = std::abs(ex1 - ex2) > tol;
      const bool onEdge = alongEdgeX ? within(ex1, ex2, xi) : within(eh1, eh2, hi);
      const bool onSegment = acrossX ? within(x1, x2, xi) : within(h1, h2, hi);
      if (!onSegment) continue;
      if (onEdge) {
        AddCrossing(xi, hi);
      } else if (NearEdgeEnd(alongEdgeX ? ex1 : eh1, alongEdgeX ? ex2 : eh2,
                             alongEdgeX ? xi : hi, tol)) {
        atCorners.emplace_back(xi, hi);
      }
    }
  }
  std::vector<std::pair<double, double>> crossings;
  for (int k = 1; k <= CrossingCount; ++k) crossings.emplace_back(CrossX[k], CrossH[k]);
  for (const auto& [x, h] : CornerCrossings(outline, x1, h1, x2, h2, tol, crossings, atCorners))
    AddCrossing(x, h);
  const int16_t sIn = PointInOutline(outline, x1, h1, tol);
  const int16_t eIn = PointInOutline(outline, x2, h2, tol);
  int m = CrossingCount;
  int count = 0;
  // A segment that starts and ends outside the outline crosses it an even number of times. An
  // odd count means one crossing lay within the tolerance of a corner and could not be told
  // (a line passing through a surface hardly wider than the tolerance, such as a ridge tile's
  // end face): no stretch of it is known to lie inside, and it stays whole rather than lose
  // everything past its last crossing.
  if (sIn == 0 && eIn == 0 && m % 2 == 1) m = 0;
  const auto startDepth = [&](double xs, double hs) {
    if (x1 != x2) return d1 + (d2 - d1) / (x2 - x1) * (xs - x1);
    if (h1 != h2) return d1 + (d2 - d1) / (h2 - h1) * (hs - h1);
    return d1;
  };
  const auto endDepth = [&](double xe, double he) {
    if (x1 != x2) return d1 + (d2 - d1) / (x2 - x1) * (xe - x1);
    if (h1 != h2) return d1 + (d2 - d1) / (h2 - h1) * (he - h1);
    return d2;
  };
  if (m == 0) {
    if (sIn == 0 || eIn == 0) {
      VisiblePieces[1] = {{x1, d1, h1}, {x2, d2, h2}};
      count = 1;
    }
  } else {
    m = OrderCrossingsAlongSegment(x1, h1, acrossX, eIn);
    // An end on the outline (within the tolerance) counts as inside it; but where the stretch
    // from there up to the first crossing lies outside it, exactly, the pieces start at the end
    // (taken as inside, the segment's hidden stretches were kept and its visible ones dropped:
    // a verge running just under another roof's verge board, out of it and on).
    int16_t startIn = sIn;
    if (sIn == 1 && m >= 1 && OnOutline(outline, x1, h1, tol)) {
      const double mx = (x1 + OrderedX[1]) / 2, mh = (h1 + OrderedH[1]) / 2;
      if (PointInOutline(outline, mx, mh, 0) == 0) startIn = 0;
    }
    double sx = startIn == 1 ? OrderedX[1] : x1, sh = startIn == 1 ? OrderedH[1] : h1;
    for (int idx = startIn; idx <= m; idx += 2) {
      if (count == kMostPieces) break;
      ++count;
      if (idx != startIn) sx = OrderedX[idx], sh = OrderedH[idx];
      const double ex = idx + 1 > m ? x2 : OrderedX[idx + 1];
      const double eh = idx + 1 > m ? h2 : OrderedH[idx + 1];
      VisiblePieces[count] = {{sx, startDepth(sx, sh), sh}, {ex, endDepth(ex, eh), eh}};
    }
  }
  if (FrontPartFlag == 1) {
    for (int k = 1; k <= count && FrontPartFlag == 1; ++k) {
      if (Near(FrontPart.end, VisiblePieces[k].start, tol)) {
        VisiblePieces[k].start = FrontPart.start;
        FrontPartFlag = 0;
      } else if (Near(FrontPart.start, VisiblePieces[k].end, tol)) {
        VisiblePieces[k].end = FrontPart.end;
        FrontPartFlag = 0;
      }
    }
    if (FrontPartFlag == 1) {
      VisiblePieces[++count] = FrontPart;
      FrontPartFlag = 0;
    }
  }
  PieceCount = static_cast<int16_t>(count);
  if (count == 0) {
    // No piece from crossings that could not be ordered: the segment stays whole.
    if (sIn == 0 || eIn == 0) PieceCount = 1;
    return;
  }
  F.StoreEnds(i, VisiblePieces[count]);
}

}  // namespace plan
