// Whether a picture point lies within a projected face: a square and a triangle, points on
// vertices and edges, beside the face, inside, and vertical lines through vertices.
#include <gtest/gtest.h>

#include "plan/interior/interior_hidden_lines.h"
#include "plan/interior/interior_view_work.h"

using plan::InteriorViewWork;
using plan::interior::PointInFaceTest;

namespace {

// Face 1 with the given (x', z') corners, vertex 1 repeated after the last.
void SetFace(InteriorViewWork& W, const std::vector<std::pair<int16_t, int16_t>>& corners) {
  const int n = static_cast<int>(corners.size());
  for (int v = 1; v <= n + 1; ++v) {
    const auto& c = corners[(v - 1) % n];
    W.PerspPolygons(1, 1, v) = c.first;
    W.PerspPolygons(3, 1, v) = c.second;
  }
}

TEST(InteriorPointInFace, SquareAndTriangle) {
  InteriorViewWork W;
  struct Case {
    const char* what;
    double x, z;
    bool covered;
  };
  SetFace(W, {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}});
  const Case square[] = {
      {"inside", 1500, 1500, true},
      {"within 3 of a vertex", 1002, 997, true},
      {"4 off a vertex, outside", 996, 1500, false},
      {"within 3 of an edge's height", 1500, 2003, true},
      {"4 below the edge", 1500, 2004, false},
      {"beside all vertices", 2500, 1500, false},
      {"above, crossings on one side only", 1500, 500, false},
      {"on an upright edge", 2000, 1500, true},
  };
  for (const Case& c : square) EXPECT_EQ(PointInFaceTest(W, 1, 4, c.x, c.z), c.covered) << c.what;
  // A triangle with its apex at the top: the vertical line through the apex meets the outline
  // there once.
  SetFace(W, {{1000, 2000}, {1500, 1000}, {2000, 2000}});
  const Case triangle[] = {
      {"inside", 1500, 1500, true},
      {"through the apex, below it", 1500, 1900, true},
      {"through the apex, above it", 1500, 900, false},
      {"outside a slanted edge", 1100, 1200, false},
      {"inside near a slanted edge", 1300, 1500, true},
  };
  for (const Case& c : triangle) EXPECT_EQ(PointInFaceTest(W, 1, 3, c.x, c.z), c.covered) << c.what;
  // A face that takes no part (vertex count 0) covers nothing.
  EXPECT_FALSE(PointInFaceTest(W, 1, 0, 1500, 1500));
}

}  // namespace
