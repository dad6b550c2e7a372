#pragma once
// Tiny faces made in code for the generation's tests: rows of seven fields and outlines given
// vertex by vertex.
#include <array>
#include <vector>

#include "plan/elevation/elevation_work.h"

namespace elevation_test {

using Seg = std::array<int, 7>;
using Pts = std::vector<std::array<int, 3>>;

// An outline at the next surface number of G, its plane and bounds computed with `tol`.
inline int AddOutline(plan::ElevationGenerator& G, const Pts& v, double tol) {
  const int p = G.F.SurfaceCount;
  for (size_t k = 0; k < v.size(); ++k)
    for (int c = 0; c < 3; ++c) G.F.Outlines(c + 1, p, k + 1) = static_cast<int16_t>(v[k][c]);
  G.F.Info(1, p) = static_cast<int16_t>(v.size());
  G.F.Info(2, p) = static_cast<int16_t>(p);
  G.F.SurfaceCount = static_cast<int16_t>(p + 1);
  G.SurfaceIndex = static_cast<int16_t>(p);
  G.ClipTolerance = tol;
  G.SurfacePlaneAndBounds(G.F.Info(1, p));
  return p;
}

}  // namespace elevation_test
