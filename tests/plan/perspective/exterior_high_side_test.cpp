// A shed's high side over a wall with something in the wall's line under it, against the closed
// house's rays: the line where the wall meets the soffit runs along the top of the wall the roof
// overhangs, whatever stands in its line below.
//   - a porch at the north-east corner under the high side, a 垂壁 across its mouth from the
//     north wall's end to the porch's post: the 垂壁 stops under the ceiling, and the soffit
//     reaches back to the porch's back wall, whose top and side wall's top are drawn;
//   - a 出窓 on the north wall under the high side, its front on the edge's line: the house wall
//     stands on above the bay to the soffit, its top drawn across the bay's width.
#include <string>
#include <vector>

#include "tests/plan/perspective/house_edges_fixture.h"

namespace house_edges_test {
namespace {

// One floor x 0..528, y 0..288 under a shed falling south (pitch 3, its high side at y -24); the
// porch x 384..528, y 0..144 on a post (528, 0), its back wall 168 behind the high side.
const char* const kPorchUnderHighSide = R"(project HIPRCH
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 40.0
zoom 1.0
floor 1
wall 0 0 384 0
wall 384 0 384 144
wall 384 144 528 144
wall 528 144 528 288
wall 528 288 0 288
wall 0 288 0 0
wall 192 0 192 288
column 0 0
column 192 0
column 384 0
column 528 0
column 384 144
column 528 144
column 528 288
column 192 288
column 0 288
window 48 0 144 0 101 900 2000
window 240 0 336 0 101 900 2000
element 11 384 48 384 96 85 2000 2000
door 432 144 480 144 46 -2000 -2000
element 7 528 192 528 240 14 1800 2000
window 528 192 528 240 1 900 2000
sliding 48 288 144 288 2102 1800 2000
sliding 48 284 144 284 22102 0 0
sliding 288 288 432 288 2102 1800 2000
window 0 96 0 192 1 900 2000
door 192 144 192 192 46 -2000 -2000
hanging 384 0 528 0
room 6 384 0 528 144
room 2 0 0 192 288
room 3 192 0 384 288
room 3 384 144 528 288
roof 3000 455 3.0 0
roofface -24 -24 552 -24 552 312 -24 312 -24 -24   264 312
)";

// One floor x 0..432, y 0..240 under a shed falling south (pitch 3.5, its high side at y -24); the
// bay x 144..288 on the north wall 24 deep with its room, a roomless bay on the east wall, a
// post-less corner window with inner shoji at the south-west corner.
const char* const kBayUnderHighSide = R"(project HIBAY
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 30.0
zoom 1.0
floor 1
wall 0 0 432 0
wall 432 0 432 240
wall 432 240 0 240
wall 0 240 0 0
wall 288 0 288 240
column 0 0
column 288 0
column 432 0
column 432 240
column 288 240
element 318 144 0 288 0 0 0 0
element 301 144 0 144 -24 0 0 0
element 301 144 -24 288 -24 0 0 0
element 301 288 -24 288 0 0 0 0
element 306 168 -24 264 -24 0 900 1800
element 303 144 0 0 0 0 0 0
element 303 288 0 0 0 0 0 0
element 318 432 96 432 192 0 0 0
element 301 432 96 456 96 0 0 0
element 301 456 96 456 192 0 0 0
element 301 456 192 432 192 0 0 0
element 306 456 120 456 168 0 900 1800
element 303 432 96 0 0 0 0 0
element 303 432 192 0 0 0 0 0
sliding 0 240 96 240 2102 1800 2000
sliding 4 236 96 236 22102 0 0
sliding 0 240 0 144 2102 1800 2000
sliding 4 236 4 144 22102 0 0
window 336 240 384 240 101 900 2000
door 288 96 288 144 46 -2000 -2000
room 3 0 0 288 240
room 2 288 0 432 240
room 3 144 -24 288 0
roof 3000 455 3.5 0
roofface -24 -24 456 -24 456 264 -24 264 -24 -24   216 264
)";

TEST_F(HouseEdgesTest, TheWallUnderAShedsHighSideIsTheWallBehindAPorchsHangingWall) {
  tileLines = false;
  Open(QString::fromUtf8(kPorchUnderHighSide), kAtTheOrigin, {{}, {}, true});
  if (HasFatalFailure()) return;
  for (const Eye& eye : std::vector<Eye>{{225, 20, 60}, {180, 12, 50}, {200, 60, 100}})
    for (const std::string& wrong : Wrong(eye, Look(eye))) ADD_FAILURE() << wrong;
}

// From the north-north-east high (200:60:100) the closed house, which has no box for the roomless
// bay on the east wall, sees the south-east corner behind it: that eye is left out.
TEST_F(HouseEdgesTest, TheWallUnderAShedsHighSideRunsOnAboveABay) {
  tileLines = false;
  Open(QString::fromUtf8(kBayUnderHighSide), kAtTheOrigin, {{}, {}, true});
  if (HasFatalFailure()) return;
  for (const Eye& eye : std::vector<Eye>{{180, 12, 50}, {135, 20, 60}, {225, 20, 60}})
    for (const std::string& wrong : Wrong(eye, Look(eye))) ADD_FAILURE() << wrong;
}

}  // namespace
}  // namespace house_edges_test
