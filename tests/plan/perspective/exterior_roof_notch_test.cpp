// A shed roof over an L drawn as one L-shaped face, against the closed house's rays: the wall
// under the face's notch and the wing's verge end where the roof does.
#include <QString>
#include <string>
#include <vector>

#include "tests/fixtures/shed_and_wing_houses.h"
#include "tests/plan/perspective/house_edges_fixture.h"

namespace house_edges_test {
namespace {

const std::vector<Eye> kNotchEyes{{360, 12, 50}, {180, 12, 50}, {135, 20, 60}, {225, 20, 60},
                                  {200, 60, 100}, {45, 20, 60}};

// shed_and_wing_houses::ShedOverL drawn as one face: the line along the notch's foot (y 120,
// x 216..408) is the east block's high side, as it is where the plane is drawn as two faces, not an eaves: the
// wall under it meets the soffit from the wing's wall (x 192) to the block's east end (x 384),
// and the wing's verge has its gable over the wing's east wall up to the block's north wall,
// not 24 units east of them. Every picture meets the closed house's rays.
TEST_F(HouseEdgesTest, AShedOverAnLDrawnAsOneFaceMeetsTheClosedHousesRays) {
  tileLines = false;
  Open(shed_and_wing_houses::ShedOverL(true), kAtTheOrigin, {{}, {}, true});
  if (HasFatalFailure()) return;
  for (const Eye& eye : kNotchEyes)
    for (const std::string& wrong : Wrong(eye, Look(eye))) ADD_FAILURE() << wrong;
}

}  // namespace
}  // namespace house_edges_test
