// A shed roof over an L drawn as one L-shaped face, against the closed house's rays: the wall
// under the face's notch and the wing's verge end where the roof does.
#include <QString>
#include <string>
#include <vector>

#include "tests/plan/perspective/house_edges_fixture.h"

namespace house_edges_test {
namespace {

// An L (0..384 x 0..288 less its north-east quarter 192..384 x 0..144) under a shed falling south
// (girder 3000, pitch 3, eaves y 312, overhang 455 mm = 24 units): the wing x 0..192 reaches north
// to y 0, its high side at y -24, its east verge at x 216 over the notch; the east block's high
// side at y 120 over its north wall y 144. The roof is "%1".
QString NotchHouse(const QString& roof) {
  return QStringLiteral(R"(project NOTCHR
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 30.0
zoom 1.0
floor 1
wall 0 0 192 0
wall 192 0 192 144
wall 192 144 384 144
wall 384 144 384 288
wall 384 288 0 288
wall 0 288 0 0
column 0 0
column 192 0
column 192 144
column 384 144
column 384 288
column 0 288
window 48 0 144 0 101 900 2000
window 240 144 336 144 101 900 2000
sliding 96 288 240 288 2102 1800 2000
room 3 0 0 192 144
room 2 0 144 384 288
roof 3000 455 3.0 0
%1
)")
      .arg(roof);
}

const QString kOneFace =
    QStringLiteral("roofface -24 -24 216 -24 216 120 408 120 408 312 -24 312 -24 -24   96 312");

const std::vector<Eye> kNotchEyes{{360, 12, 50}, {180, 12, 50}, {135, 20, 60}, {225, 20, 60},
                                  {200, 60, 100}, {45, 20, 60}};

// The L's roof drawn as one face: the line along the notch's foot (y 120, x 216..408) is the
// east block's high side, as it is where the plane is drawn as two faces, not an eaves: the
// wall under it meets the soffit from the wing's wall (x 192) to the block's east end (x 384),
// and the wing's verge has its gable over the wing's east wall up to the block's north wall,
// not 24 units east of them. Every picture meets the closed house's rays.
TEST_F(HouseEdgesTest, AShedOverAnLDrawnAsOneFaceMeetsTheClosedHousesRays) {
  tileLines = false;
  Open(NotchHouse(kOneFace), kAtTheOrigin, {{}, {}, true});
  if (HasFatalFailure()) return;
  for (const Eye& eye : kNotchEyes)
    for (const std::string& wrong : Wrong(eye, Look(eye))) ADD_FAILURE() << wrong;
}

}  // namespace
}  // namespace house_edges_test
