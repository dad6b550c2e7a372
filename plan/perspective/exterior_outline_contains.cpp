// Whether a picture point lies inside a projected face outline: crossings of the vertical line
// through the point with the outline's edges, counted above and below the point apart. Points
// within 3 tenths of the outline count as on it, and so as inside.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plan/perspective/exterior_hidden_lines.h"
#include "plan/perspective/exterior_view_work.h"

namespace plan {

namespace {

constexpr double kOnOutline = 3;

}  // namespace

void OutlineContainsPoint(const ExteriorViewWork& W, HiddenLineWork& H) {
  const double px = H.TestPointX, pz = H.TestPointZ;
  const int f = H.TestFace;
  H.PointInside = 0;
  double crossings[11];
  int count = 0, above = 0, below = 0;
  for (int k = 1; k <= H.FaceVertexCount; ++k) {
    const double ex1 = W.Entities2D(1, f, k), ez1 = W.Entities2D(3, f, k);
    const double ex2 = W.Entities2D(1, f, k + 1), ez2 = W.Entities2D(3, f, k + 1);
    if (std::fabs(ex1 - ex2) <= kOnOutline) continue;
    if (px < std::min(ex1, ex2) || px > std::max(ex1, ex2)) continue;
    if ((std::fabs(ex1 - px) <= kOnOutline && std::fabs(ez1 - pz) <= kOnOutline) ||
        (std::fabs(ex2 - px) <= kOnOutline && std::fabs(ez2 - pz) <= kOnOutline)) {
      H.PointInside = 1;
      return;
    }
    const double zc = (ez2 - ez1) / (ex2 - ex1) * (px - ex1) + ez1;
    if (zc < std::min(ez1, ez2) || zc > std::max(ez1, ez2)) continue;
    crossings[++count] = zc;
    // A vertex shared by two edges crosses the line once.
    for (int m = 1; m <= count - 1; ++m) {
      if (std::fabs(crossings[m] - zc) <= kOnOutline) {
        --count;
        break;
      }
    }
  }
  for (int m = 1; m <= count; ++m) {
    const double dz = pz - crossings[m];
    if (std::fabs(dz) <= kOnOutline) {
      H.PointInside = 1;
      return;
    }
    if (dz < -kOnOutline) ++above; else ++below;
  }
  if (above == 0 || below == 0) return;
  if (above % 2 == 0) return;
  if (below % 2 == 1) H.PointInside = 1;
}

}  // namespace plan
