// Whether a picture point lies inside a projected face outline: crossings of the vertical line
// through the point with the outline's edges, counted above and below the point apart. Points
// within 3 tenths of the outline count as on it, and so as inside. The interior view's faces
// are tested by the same rule.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plan/perspective/exterior_hidden_lines.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/face_outline_contains.h"

namespace plan {

namespace {

constexpr double kOnOutline = 3;
constexpr int kMaxEdges = kFaceOutlineMaxEdges;

}  // namespace

bool FaceOutlineContains(const double* xs, const double* zs, int n, double px, double pz) {
  double crossings[kMaxEdges + 1];
  int count = 0, above = 0, below = 0;
  auto vertical = [&](int k) { return std::fabs(xs[k] - xs[k + 1]) <= kOnOutline; };
  auto edge = [&](int k) { return (k - 1 + n) % n + 1; };  // edge k, 1 .. n, round the outline
  // A run of vertical edges (corners one above the other) that the line passes along crosses
  // the outline once when the edges before and after the run lie on opposite sides of the
  // line, as at any other corner, and not at all when the outline turns back there. Those two
  // edges then give no crossing of their own at the run's ends.
  bool byRun[kMaxEdges + 1] = {};
  for (int k = 1; k <= n; ++k) {
    if (!vertical(k) || vertical(edge(k - 1))) continue;  // each run from its first edge
    int last = k, edges = 1;
    while (edges < n && vertical(edge(last + 1))) last = edge(last + 1), ++edges;
    if (edges >= n) break;  // every edge vertical: no width, nothing within
    double lo = xs[k], hi = xs[k], zLo = zs[k], zHi = zs[k];
    for (int j = k, e = 0; e < edges; j = edge(j + 1), ++e) {
      lo = std::min(lo, xs[j + 1]), hi = std::max(hi, xs[j + 1]);
      zLo = std::min(zLo, zs[j + 1]), zHi = std::max(zHi, zs[j + 1]);
    }
    if (px < lo || px > hi) continue;
    if (pz >= zLo - kOnOutline && pz <= zHi + kOnOutline) return true;  // on the run
    const int before = edge(k - 1), after = edge(last + 1);
    byRun[before] = byRun[after] = true;
    if ((xs[before] - px) * (xs[after + 1] - px) < 0) {
      if (pz < zLo) ++above; else ++below;
    }
  }
  for (int k = 1; k <= n; ++k) {
    const double ex1 = xs[k], ez1 = zs[k], ex2 = xs[k + 1], ez2 = zs[k + 1];
    if (std::fabs(ex1 - ex2) <= kOnOutline) continue;
    if (px < std::min(ex1, ex2) || px > std::max(ex1, ex2)) continue;
    if ((std::fabs(ex1 - px) <= kOnOutline && std::fabs(ez1 - pz) <= kOnOutline) ||
        (std::fabs(ex2 - px) <= kOnOutline && std::fabs(ez2 - pz) <= kOnOutline)) {
      return true;
    }
    if (byRun[k]) continue;
    // An edge spans its x-range with its right end left out: at a vertex the line passes
    // through, the two edges that meet there cross it once; at a vertex where the outline turns
    // back, twice or not at all, however close together those crossings lie.
    if (px >= std::max(ex1, ex2)) continue;
    const double zc = (ez2 - ez1) / (ex2 - ex1) * (px - ex1) + ez1;
    if (zc < std::min(ez1, ez2) || zc > std::max(ez1, ez2)) continue;
    crossings[++count] = zc;
  }
  for (int m = 1; m <= count; ++m) {
    const double dz = pz - crossings[m];
    if (std::fabs(dz) <= kOnOutline) return true;
    if (dz < -kOnOutline) ++above; else ++below;
  }
  if (above == 0 || below == 0) return false;
  return above % 2 == 1 && below % 2 == 1;
}

double DepthWithinFaceOutline(const double* xs, const double* zs, int n, double px, double pz) {
  bool inside = false;
  double nearest = HUGE_VAL;
  for (int k = 1; k <= n; ++k) {
    const double x1 = xs[k], z1 = zs[k], x2 = xs[k + 1], z2 = zs[k + 1];
    if ((z1 > pz) != (z2 > pz) && x1 + (pz - z1) / (z2 - z1) * (x2 - x1) > px) inside = !inside;
    const double dx = x2 - x1, dz = z2 - z1, length2 = dx * dx + dz * dz;
    const double t =
        length2 > 0 ? std::clamp(((px - x1) * dx + (pz - z1) * dz) / length2, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, std::hypot(x1 + t * dx - px, z1 + t * dz - pz));
  }
  return inside ? nearest : -nearest;
}

void OutlineContainsPoint(const ExteriorViewWork& W, HiddenLineWork& H) {
  const int f = H.TestFace;
  const int n = std::min(H.FaceVertexCount, kMaxEdges);
  double xs[kMaxEdges + 2], zs[kMaxEdges + 2];
  for (int k = 1; k <= n + 1; ++k) {
    xs[k] = W.Entities2D(1, f, k);
    zs[k] = W.Entities2D(3, f, k);
  }
  H.PointInside = FaceOutlineContains(xs, zs, n, H.TestPointX, H.TestPointZ) ? 1 : 0;
}

}  // namespace plan
