// The sloped area of the roof faces.
#include <gtest/gtest.h>

#include <vector>

#include "common/vb/vb_numeric.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

class RoofArea : public RoofLinesTest {
 protected:
  // Face 1 from the vertices, its plane prepared; the area added to a sum of 0.
  double AreaOf(const std::vector<std::array<int16_t, 3>>& v) {
    frame::RoofLinesWork W;
    const int n = static_cast<int>(v.size());
    for (int k = 1; k <= n; ++k)
      for (int f = 1; f <= 3; ++f) W.RoofFaces(f, 1, k) = v[static_cast<size_t>(k - 1)][static_cast<size_t>(f - 1)];
    W.RoofFaceVertexCount(1) = static_cast<int16_t>(n);
    W.FaceIndex = 1;
    frame::PrepareFacePlane(W);
    W.CurrentFaceVertices = static_cast<int16_t>(n);
    frame::RoofAreaStep(P, W);
    return W.RoofAreaSum;
  }
};

TEST_F(RoofArea, FacesAddTheirPlanAreaTimesTheTrueSlope) {
  const double module = 1.82;
  const double slope = std::sqrt(960.0 * 960 + 480 * 480) / 960;  // 1.118
  const struct {
    const char* what;
    std::vector<std::array<int16_t, 3>> v;
    double m2;
    int16_t tenths;
  } cases[] = {
      {"flat square", {{0, 0, 4000}, {960, 0, 4000}, {960, 960, 4000}, {0, 960, 4000}}, module * module, 33},
      {"the other way round", {{0, 0, 4000}, {0, 960, 4000}, {960, 960, 4000}, {960, 0, 4000}}, module * module, 33},
      // A rise of 20 is flat; 21 slopes (by the plane, a hair).
      {"rise 20", {{0, 0, 4000}, {960, 0, 4000}, {960, 960, 3980}, {0, 960, 3980}}, module * module, 33},
      {"rise 21",
       {{0, 0, 4000}, {960, 0, 4000}, {960, 960, 3979}, {0, 960, 3979}},
       module * module * std::sqrt(960.0 * 960 + 21 * 21) / 960, 33},
      // 2 x 1 module drawn eaves, eaves, ridge: the sloped vertex 3 lies off the fall line
      // of vertex 1, yet the face slopes by its plane.
      {"2 x 1 module, rise 480",
       {{0, 0, 4480}, {1920, 0, 4480}, {1920, 960, 4000}, {0, 960, 4000}}, 2 * module * module * slope, 74},
      // The same face begun with three vertices along the eaves keeps its plane and its area.
      {"2 x 1 module, begun along the eaves",
       {{0, 0, 4480}, {960, 0, 4480}, {1920, 0, 4480}, {1920, 960, 4000}, {0, 960, 4000}},
       2 * module * module * slope, 74},
      {"triangle", {{0, 0, 4000}, {960, 0, 4000}, {0, 960, 4000}}, module * module / 2, 17},
  };
  for (const auto& c : cases) {
    const double area = AreaOf(c.v);
    EXPECT_NEAR(area, c.m2, 1e-9) << c.what;
    EXPECT_EQ(common::CInt(area * 10), c.tenths) << c.what;
  }
}

}  // namespace
}  // namespace roof_lines_test
