// The faces of the interior picture as the hidden-line view meets them: whether a picture point
// lies within a face's projected outline.
#include "plan/interior/interior_hidden_lines.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/face_outline_contains.h"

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
