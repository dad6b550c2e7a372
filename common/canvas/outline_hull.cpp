/*
 * Builds a convex hull per face from its outline points and answers whether a segment passes clear
 * of it. Reset must make room first, because Set ignores a face number outside that room. Set
 * turns a face's points into a run of edges in one shared array and notes the run in the face's
 * range, which Has and Clear then read. The sorting and hull buffers are members, so their storage
 * is reused from one face to the next.
 */
#include "common/canvas/outline_hull.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// Twice the signed area of triangle o, a, b: positive when b lies to the left of the way from o to
// a, zero when the three are in line.
double Cross(const OutlineHulls::Point& o, const OutlineHulls::Point& a,
             const OutlineHulls::Point& b) {
  return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

}  // namespace

void OutlineHulls::Reset(int faces) {
  faces_.assign(std::max(faces, 0), {});
  edges_.clear();
}

void OutlineHulls::Set(int f, const std::vector<Point>& outline) {
  if (f < 0 || f >= static_cast<int>(faces_.size())) return;
  // The monotone chain: corners counter-clockwise (x to the right, z upward), collinear points
  // dropped. A face set again leaves its old edges unused.
  sorted_ = outline;
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  sorted_.erase(std::unique(sorted_.begin(), sorted_.end(),
                            [](const Point& a, const Point& b) { return a.x == b.x && a.z == b.z; }),
                sorted_.end());
  size_t k = 0;
  if (sorted_.size() >= 3) {
    hull_.resize(2 * sorted_.size());
    for (const Point& p : sorted_) {
      while (k >= 2 && Cross(hull_[k - 2], hull_[k - 1], p) <= 0) --k;
      hull_[k++] = p;
    }
    // The lower chain already ends at the last sorted point, so the way back starts one before it.
    // `lower` keeps the popping from eating into the finished lower chain.
    for (size_t i = sorted_.size() - 1, lower = k + 1; i-- > 0;) {
      while (k >= lower && Cross(hull_[k - 2], hull_[k - 1], sorted_[i]) <= 0) --k;
      hull_[k++] = sorted_[i];
    }
    --k;  // the last corner repeats the first
  }
  Range& range = faces_[size_t(f)];
  range.begin = range.end = static_cast<int>(edges_.size());
  // Points on one line leave k at 2, and fewer than three distinct points leave it at 0. The range
  // then stays empty, which Has reports as no hull.
  if (k < 3) return;
  for (size_t i = 0; i < k; ++i) {
    const Point& p = hull_[i];
    const Point& q = hull_[(i + 1) % k];
    const double dx = q.x - p.x, dz = q.z - p.z, length = std::hypot(dx, dz);
    // With the corners counter-clockwise, (dz, -dx) points outward: a bottom edge running to
    // growing x gets (0, -1).
    edges_.push_back({float(p.x), float(p.z), float(dz / length), float(-dx / length)});
  }
  range.end = static_cast<int>(edges_.size());
}

bool OutlineHulls::Has(int f) const {
  return f >= 0 && f < static_cast<int>(faces_.size()) &&
         faces_[size_t(f)].end > faces_[size_t(f)].begin;
}

bool OutlineHulls::Clear(int f, double x1, double z1, double x2, double z2,
                         double margin) const {
  if (!Has(f)) return false;
  const Edge* begin = edges_.data() + faces_[size_t(f)].begin;
  const Edge* end = edges_.data() + faces_[size_t(f)].end;
  for (const Edge* e = begin; e != end; ++e) {
    if ((x1 - e->x) * e->nx + (z1 - e->z) * e->nz > margin &&
        (x2 - e->x) * e->nx + (z2 - e->z) * e->nz > margin)
      return true;
  }
  // The corners' sides of the segment's line, scaled by its length: no square root here.
  const double dx = x2 - x1, dz = z2 - z1, length2 = dx * dx + dz * dz;
  // A segment of no length has no line to test against, so only the edge test above can clear it.
  if (length2 == 0) return false;
  // `side` below is the distance times the segment's length, so the margin is scaled alike. For
  // (0, 0) - (10, 0) and margin 2, reach2 is 400: a corner at z = 3 gives 30 squared, 900, and is
  // beyond.
  const double reach2 = margin * margin * length2;
  bool left = true, right = true;
  for (const Edge* e = begin; e != end && (left || right); ++e) {
    const double side = (e->z - z1) * dx - (e->x - x1) * dz;
    const bool beyond = side * side > reach2;
    left = left && side > 0 && beyond;
    right = right && side < 0 && beyond;
  }
  return left || right;
}

}  // namespace common
