// A run of walls and openings carried on over every piece that reaches it end to end, however
// the pieces are listed. A wall cut where a shutter drawn four tenths off its line ends and
// where a wall meets it in a T: the lower piece, the shutter and the upper piece touch end to
// end. Walked once, the upper piece listed before the shutter was passed over before the
// shutter carried the run's end up to it: the run stopped at the shutter's end, four tenths off
// the wall's line, and the upper piece stood as a run of its own, the two faces overlapping and
// the picture a tenth otherwise where a line met their ends.
//
// Module 1820 and wall 105: T = 55, t = 36.67 and w = 36.5 after the first joint.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

// A wall along x 430 from (430, -1850) to (430, 1510); from its south end a wall west to
// (-1970, -1850), a corner; from (430, 550) a wall west to (-1970, 550), a T; and a shutter
// over the wall from y 1030 to 70, drawn at x 434.
QString ShutterHouse(bool wallTurned) {
  return QStringLiteral(
             "project RUNPC\n"
             "module 1820\n"
             "building 500 3000 6000 9000 12000 15000 1 105\n"
             "floors 1\n"
             "area 1 28.984\n"
             "zoom 1.0\n"
             "floor 1\n") +
         (wallTurned ? "wall 43 151 43 -185\n" : "wall 43 -185 43 151\n") +
         "wall 43 -185 -197 -185\n"
         "el 43.4 103 43.4 7 7 0 1800 2000\n"
         "wall 43 55 -197 55\n";
}

// Every way of drawing the house: the wall either way, its walls whole, in pieces and module by
// module, listed every way.
std::vector<std::pair<std::string, QString>> Forms() {
  std::vector<std::pair<std::string, QString>> out;
  for (const bool turned : {false, true})
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (const authored_houses::Relisting& listing : authored_houses::Relistings())
        out.push_back({std::string(turned ? "wall turned, " : "") + form.name + ", " + listing.name,
                       listing.relist(form.draw(ShutterHouse(turned)))});
  return out;
}

std::vector<std::tuple<int, int, int, int>> Sorted(const std::vector<PictureSegment>& drawn) {
  std::vector<std::tuple<int, int, int, int>> out;
  for (const PictureSegment& s : drawn) out.push_back({int(s.x1), int(s.y1), int(s.x2), int(s.y2)});
  std::sort(out.begin(), out.end());
  return out;
}

using BirdsEyeRunPieces = BirdsEyeVisibility;

// One storey-high hiding face stands on the wall's line the whole way: from a tenth inside the
// corner wall's side (-1850 - 36.5, made whole halves to even: -1886, a tenth in: -1885) to t
// beyond the free end (1510 + 36.67: 1547). Before, the shutter's end carried the run to
// (434, 1030): that face stood off the line, and the upper piece's own began at 1030 - t (993).
TEST_F(BirdsEyeRunPieces, OneFaceStandsOnTheWallsLineTheWholeWay) {
  for (const auto& [name, text] : Forms()) {
    SCOPED_TRACE(name);
    ShowSaved(text);
    for (const int y : {-1884, -1000, 300, 700, 1000, 1050, 1546})
      EXPECT_EQ(FacesOver(430, -1850, 430, 1510, 430, y), std::vector<int>{kTop}) << "at y " << y;
    for (const int y : {-1886, 1548})
      EXPECT_EQ(FacesOver(430, -1850, 430, 1510, 430, y), std::vector<int>{}) << "at y " << y;
  }
}

// From the first view's own eye, from beyond the west side and from the south: rays find the
// picture right, and every form draws the very picture of the house as written, to the tenth.
TEST_F(BirdsEyeRunPieces, EveryFormDrawsOnePictureToTheTenth) {
  const std::vector<Eye> eyes = {{3200, 3200, 75}, {-3650, 3250, 75}, {-500, -4000, 60}};
  std::vector<std::vector<std::tuple<int, int, int, int>>> reference;
  ShowSaved(ShutterHouse(false));
  for (const Eye& eye : eyes) {
    SCOPED_TRACE(std::to_string(eye.x) + ", " + std::to_string(eye.y));
    const std::vector<RayFailure> failures = HiddenLines(eye);
    for (size_t k = 0; k < failures.size() && k < 12; ++k) ADD_FAILURE() << failures[k].what;
    reference.push_back(Sorted(Drawn()));
  }
  for (const auto& [name, text] : Forms()) {
    SCOPED_TRACE(name);
    ShowSaved(text);
    for (size_t e = 0; e < eyes.size(); ++e) {
      LookFrom(eyes[e], kBirdsEyeHiddenLines);
      EXPECT_EQ(Sorted(Drawn()), reference[e]) << "from " << eyes[e].x << ", " << eyes[e].y;
    }
  }
}

}  // namespace
