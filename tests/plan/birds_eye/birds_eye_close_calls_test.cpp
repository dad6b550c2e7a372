// The bird's-eye view where the hiding faces come within a tenth of the house's own edges: a
// house corner seen with the eye nearly in line with a wall's face, and a waist wall (a counter)
// standing free as an island and drawn in a wall. Held by hand and against rays on a closed
// model built from the plan (the walls and the counters as solid blocks), the house drawn left
// of and above the origin, at the lower right and turned a quarter with the eye.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

// A plain box (480 x 288 canvas units) left of and above the origin: walls whole, posts at the
// corners, no opening; a gable roof.
constexpr const char* kPlainBoxHouse = R"(project PBOX
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 40.0
zoom 1.0
floor 1
wall -880 -441 -400 -441
wall -400 -441 -400 -153
wall -400 -153 -880 -153
wall -880 -153 -880 -441
column -880 -441
column -400 -441
column -400 -153
column -880 -153
room 2 -880 -441 -400 -153
roof 3000 455 4.0 0
roofface -904 -465 -376 -465 -376 -297 -904 -297 -904 -465 -640 -465
roofface -904 -297 -376 -297 -376 -129 -904 -129 -904 -297 -640 -129)";

// A box at the lower right with a window in its north wall, a counter in its east wall from
// (1232, 951) to (1232, 1047) and an island from (1040, 999) to (1136, 999): waist walls (kind
// 18), 528 levels high.
constexpr const char* kCountersHouse = R"(project CNTR
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 40.0
zoom 1.0
floor 1
wall 752 855 1232 855
wall 1232 855 1232 1143
wall 1232 1143 752 1143
wall 752 1143 752 855
column 752 855
column 1232 855
column 1232 1143
column 752 1143
window 848 855 992 855 101 900 2000
window 1232 951 1232 1047 0 0 0 # element 18
window 1040 999 1136 999 0 0 0 # element 18
room 2 752 855 1232 1143
roof 3000 455 4.0 0
roofface 728 831 1256 831 1256 999 728 999 728 831 992 831
roofface 728 999 1256 999 1256 1167 728 1167 728 999 992 1167)";

constexpr double kStoreyTopLevel = -1582;      // the storey's top, model levels
constexpr double kCounterTopLevel = -528;   // a waist wall's top
constexpr double kHalfWallThick = 36.5;  // half a wall's thickness (73 tenths at a 105 post)

// The largest wall y of floor 1 or 0, tenths: a quarter turn takes (x, y) to (depth - y, x).
int LargestWallY(const QString& text) {
  int depth = 0;  // the origin for a house wholly above it
  for (const QString& line : text.split('\n'))
    if (line.startsWith(QStringLiteral("wall ")))
      for (int k : {2, 4}) depth = std::max(depth, 10 * line.split(' ')[k].toInt());
  return depth;
}

// A plan point of the house as drawn, there.
std::array<double, 2> PlacedThere(double x, double y, const WhereDrawn& at, int depth) {
  if (at.turned) return {depth - y, x};
  return {x + 960.0 * at.right, y + 960.0 * at.down};
}

// A solid block over the plan rectangle x0..x1, y0..y1 from the floor up to `top` (model
// levels): its four sides and its top, as faces in the check's space (the floor at 5000).
void AddSolidBlock(std::vector<std::vector<Point3>>& faces, double x0, double y0, double x1, double y1,
              double top) {
  const double f = 5000, t = 5000 + top;
  faces.push_back({{x0, t, y0}, {x1, t, y0}, {x1, f, y0}, {x0, f, y0}});
  faces.push_back({{x0, t, y1}, {x1, t, y1}, {x1, f, y1}, {x0, f, y1}});
  faces.push_back({{x0, t, y0}, {x0, t, y1}, {x0, f, y1}, {x0, f, y0}});
  faces.push_back({{x1, t, y0}, {x1, t, y1}, {x1, f, y1}, {x1, f, y0}});
  faces.push_back({{x0, t, y0}, {x1, t, y0}, {x1, t, y1}, {x0, t, y1}});
}

class BirdsEyeCloseCalls : public BirdsEyeVisibility {
 protected:
  // The walls of floor 1 round a rectangle, as the plan holds them: the least and greatest x
  // and y of their centre lines.
  std::array<double, 4> WallRectangle() const {
    std::array<double, 4> r{1e9, 1e9, -1e9, -1e9};
    for (int i = 1; i < P.PlanElementCount(1, 1); ++i) {
      if (P.PlanElements(5, 1, i) % 100 != 1) continue;
      for (int e : {1, 3}) {
        r[0] = std::min<double>(r[0], P.PlanElements(e, 1, i));
        r[1] = std::min<double>(r[1], P.PlanElements(e + 1, 1, i));
        r[2] = std::max<double>(r[2], P.PlanElements(e, 1, i));
        r[3] = std::max<double>(r[3], P.PlanElements(e + 1, 1, i));
      }
    }
    return r;
  }

  // The box's walls as one solid ring, built from their centre lines in the plan: its outer
  // and inner sides and its top.
  std::vector<std::vector<Point3>> BoxAsItStands() const {
    const auto [x0, y0, x1, y1] = WallRectangle();
    const double h = kHalfWallThick;
    std::vector<std::vector<Point3>> faces;
    const double f = 5000, t = 5000 + kStoreyTopLevel;
    for (double d : {h, -h}) {
      const double a0 = x0 - d, a1 = x1 + d, b0 = y0 - d, b1 = y1 + d;
      faces.push_back({{a0, t, b0}, {a1, t, b0}, {a1, f, b0}, {a0, f, b0}});
      faces.push_back({{a0, t, b1}, {a1, t, b1}, {a1, f, b1}, {a0, f, b1}});
      faces.push_back({{a0, t, b0}, {a0, t, b1}, {a0, f, b1}, {a0, f, b0}});
      faces.push_back({{a1, t, b0}, {a1, t, b1}, {a1, f, b1}, {a1, f, b0}});
    }
    faces.push_back({{x0 - h, t, y0 - h}, {x1 + h, t, y0 - h}, {x1 + h, t, y0 + h}, {x0 - h, t, y0 + h}});
    faces.push_back({{x0 - h, t, y1 - h}, {x1 + h, t, y1 - h}, {x1 + h, t, y1 + h}, {x0 - h, t, y1 + h}});
    faces.push_back({{x0 - h, t, y0 + h}, {x0 + h, t, y0 + h}, {x0 + h, t, y1 - h}, {x0 - h, t, y1 - h}});
    faces.push_back({{x1 - h, t, y0 + h}, {x1 + h, t, y0 + h}, {x1 + h, t, y1 - h}, {x1 - h, t, y1 - h}});
    return faces;
  }

  // The stretches of the box's four outer corners, storey-high, that rays from `eye` see on
  // the box as it stands and the picture leaves out.
  std::vector<RayFailure> CornersUnseen(const Eye& eye) {
    RayCheck check = CheckOfView(eye);
    for (const auto& face : BoxAsItStands()) check.AddFace(face);
    const auto [x0, y0, x1, y1] = WallRectangle();
    const double h = kHalfWallThick;
    for (double x : {x0 - h, x1 + h})
      for (double y : {y0 - h, y1 + h}) check.AddLine({x, 5000 + kStoreyTopLevel, y}, {x, 5000, y});
    return check.Unseen(Drawn());
  }

  // The rays meet each waist wall of the floor as a solid block up to its top, built from its
  // line in the plan (its ends a half wall short of the ends drawn, where the model ends it),
  // in place of the view's faces standing within it.
  void HoldAgainstTheCountersAsTheyStand() {
    standing = [this](std::vector<std::vector<Point3>>& faces) {
      for (int i = 1; i < P.PlanElementCount(1, 1); ++i) {
        if (P.PlanElements(5, 1, i) % 100 != 18) continue;
        const double ax = P.PlanElements(1, 1, i), ay = P.PlanElements(2, 1, i);
        const double bx = P.PlanElements(3, 1, i), by = P.PlanElements(4, 1, i);
        const double x0 = std::min(ax, bx), x1 = std::max(ax, bx);
        const double y0 = std::min(ay, by), y1 = std::max(ay, by);
        const bool alongX = x1 - x0 > y1 - y0;
        const double h = kHalfWallThick, end = 37;
        const double bx0 = alongX ? x0 + end : x0 - h, bx1 = alongX ? x1 - end : x1 + h;
        const double by0 = alongX ? y0 - h : y0 + end, by1 = alongX ? y1 + h : y1 - end;
        const auto within = [&](const Point3& p) {
          return p.v >= 5000 + kCounterTopLevel - 1 && p.x >= x0 - h - 1 && p.x <= x1 + h + 1 &&
                 p.y >= y0 - h - 1 && p.y <= y1 + h + 1;
        };
        faces.erase(std::remove_if(faces.begin(), faces.end(),
                                   [&](const std::vector<Point3>& c) {
                                     return std::all_of(c.begin(), c.end(), within);
                                   }),
                    faces.end());
        AddSolidBlock(faces, bx0, by0, bx1, by1, kCounterTopLevel);
      }
    };
  }
};

// Picture tenths a corner's edge may fall short at either end, where the wall tops and the
// floor lines meet it nearly edge-on (3 pixels).
constexpr double kCornerEndShort = 30;

const WhereDrawn kBoxPlaces[] = {
    {"as drawn", 0, 0, false}, {"lower right", 24, 20, false}, {"turned", 0, 0, true}};

// With the eye east of the box and a little south of its south face, the box's south-west corner
// falls a third of a tenth beside the end of the west wall's hiding face in the picture: no face
// hides it, and the whole storey-high edge is drawn (the whole tenths took it onto that face's
// edge and hid all but a fifth of it from the eye at 視点高 100). The same eye turned about the
// box to its north-east corner. By hand: the corner's edge drawn from the storey's top to the
// floor, 3 pixels short at most at either end (where the wall tops and the floor lines meet it
// nearly edge-on); rays on the walls as a solid ring built from the plan find no longer stretch
// of the box's outer corners visible and left out; rays on the view's own faces, and one
// picture wherever the box is drawn.
TEST_F(BirdsEyeCloseCalls, AHouseCornerBesideAFacesEdgeIsDrawnWhole) {
  const QString box = QString::fromUtf8(kPlainBoxHouse);
  const int depth = LargestWallY(box);
  struct Look {
    Eye eye;
    std::array<double, 2> corner;  // plan point of the outer corner seen beside a face
  };
  std::vector<Look> looks;
  for (int h : {50, 75, 100}) looks.push_back({{1950, -1100, h, 75}, {-8836.5, -1493.5}});
  for (int h : {75, 100}) looks.push_back({{-14750, -4840, h, 75}, {-3963.5, -4446.5}});
  std::vector<Eye> eyes;
  for (const Look& l : looks) eyes.push_back(l.eye);
  std::vector<std::vector<PictureSegment>> reference;
  for (const WhereDrawn& at : kBoxPlaces) {
    SCOPED_TRACE(at.name);
    ShowSaved(PutThere(box, at));
    ExpectOnePicture(
        eyes, std::string("plain_box_") + at.name, reference,
        [&](const Eye& e) { return EyeThere(e, at, depth); },
        [&](const PictureSegment& s) { return BackFromThere(s, at, depth); });
    for (const Look& l : looks) {
      const Eye eye = EyeThere(l.eye, at, depth);
      SCOPED_TRACE(std::to_string(eye.x) + ", " + std::to_string(eye.y) + " at " +
                   std::to_string(eye.height));
      LookFrom(eye, kBirdsEyeHiddenLines);
      // At 視点高 100 the storey-top end of the corner still falls 2.5 pixels short, where the
      // wall tops meet it; nothing more of it is left out.
      for (const RayFailure& f : CornersUnseen(eye))
        EXPECT_LE(std::hypot(f.where.x2 - f.where.x1, f.where.y2 - f.where.y1), kCornerEndShort)
            << f.what;
      const auto c = PlacedThere(l.corner[0], l.corner[1], at, depth);
      const auto [drawn, length] = DrawnAlong(eye, {c[0], kStoreyTopLevel, c[1]}, {c[0], 0, c[1]});
      EXPECT_GT(length, 2000);
      EXPECT_GE(drawn, length - 2 * kCornerEndShort) << "of " << length;
    }
  }
}

// An island (a waist wall standing free) is a solid block: its top hides its far foot from an
// eye over the room (its foot was drawn across the top, 797 tenths, as it had side faces only).
// A counter drawn in a wall is flush with the wall's faces: the wall's ends rise from the
// counter's top, and nothing runs down its flat faces at its ends (the wall's end lines ran from
// the storey's top to the floor, 800 tenths across each face at eye (5120, 7110)). By hand: the
// island's far foot not drawn, no edge of the model below the counter's top where it meets the
// wall's ends, and the wall's end lines from the storey's top to the counter's top; and what rays
// see with the counters as solid blocks, one picture wherever the house is drawn.
TEST_F(BirdsEyeCloseCalls, ACounterIsASolidBlockFlushWithTheWallItStandsIn) {
  const QString house = QString::fromUtf8(kCountersHouse);
  const int depth = LargestWallY(house);
  const WhereDrawn places[] = {
      {"as drawn", 0, 0, false}, {"up left", -20, -16, false}, {"turned", 0, 0, true}};
  const Eye overIsland{10880, 10150, 50, 75};
  const std::vector<Eye> eyes = {overIsland, {10880, 10150, 75, 75}, {5120, 7110, 50, 75},
                                 {5120, 7110, 75, 75}, {9600, 12500, 60, 75}};
  // The counter's ends in the east wall: where the wall's faces (x 12284 and 12356) meet them.
  const std::array<double, 2> ends[] = {{12284, 9547}, {12356, 9547}, {12284, 10433}, {12356, 10433}};
  HoldAgainstTheCountersAsTheyStand();
  std::vector<std::vector<PictureSegment>> reference;
  for (const WhereDrawn& at : places) {
    SCOPED_TRACE(at.name);
    ShowSaved(PutThere(house, at));
    for (const auto& e : ends) {
      const auto p = PlacedThere(e[0], e[1], at, depth);
      EXPECT_EQ(VerticalsAt(p[0], p[1]), (std::vector<std::pair<int, int>>{{-1582, -528}}))
          << "at " << p[0] << ", " << p[1];
    }
    ExpectOnePicture(
        eyes, std::string("counters_") + at.name, reference,
        [&](const Eye& e) { return EyeThere(e, at, depth); },
        [&](const PictureSegment& s) { return BackFromThere(s, at, depth); });
    const Eye eye = EyeThere(overIsland, at, depth);
    LookFrom(eye, kBirdsEyeHiddenLines);
    // The island's far foot, a half wall north of its line, between its ends.
    const auto a = PlacedThere(10437, 9953.5, at, depth), b = PlacedThere(11323, 9953.5, at, depth);
    EXPECT_LE(DrawnAlong(eye, {a[0], 0, a[1]}, {b[0], 0, b[1]}).first, RayCheck::kRun);
    for (const Eye& from : {overIsland, Eye{5120, 7110, 50, 75}}) {
      const Eye there = EyeThere(from, at, depth);
      LookFrom(there, kBirdsEyeHiddenLines);
      for (const auto& e : ends) {
        const auto p = PlacedThere(e[0], e[1], at, depth);
        EXPECT_LE(DrawnAlong(there, {p[0], kCounterTopLevel, p[1]}, {p[0], 0, p[1]}).first, RayCheck::kRun)
            << "at " << p[0] << ", " << p[1];
      }
    }
  }
}

}  // namespace

namespace {

// One room with a bay on its east wall: the bay's waist wall across its mouth (kind 318) is a
// part of the bay, not a counter.
constexpr const char* kBayRoomHouse = R"(project BAYRM
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 20.0
zoom 1.0
floor 1
wall 0 0 288 0
wall 288 0 288 192
wall 288 192 0 192
wall 0 192 0 0
column 0 0
column 288 0
column 288 192
column 0 192
window 288 48 288 144 0 0 0 # element 318
wall 288 48 312 48 # element 301
wall 312 48 312 144 # element 301
wall 312 144 288 144 # element 301
window 312 72 312 120 0 900 1800 # element 306
column 288 48 # element 303
column 288 144 # element 303
room 3 0 0 288 192
room 19 288 48 312 144
roof 3000 455 4.0 0
roofface -24 -24 336 -24 336 96 -24 96 -24 -24   144 -24
roofface -24 96 336 96 336 216 -24 216 -24 96   144 216)";

// The house wall's ends at a bay's mouth stand storey-high, as before counters stood flush in
// walls: the bay's own waist wall (the same kind within the bay's number) does not cut them
// short. By hand, the ends' corners a half wall into the mouth (y 517 and 1403) on both faces,
// as drawn and turned a quarter.
TEST_F(BirdsEyeCloseCalls, AWallEndAtABaysMouthStandsStoreyHigh) {
  const QString house = QString::fromUtf8(kBayRoomHouse);
  const int depth = LargestWallY(house);
  for (const WhereDrawn& at : {WhereDrawn{"as drawn", 0, 0, false}, WhereDrawn{"turned", 0, 0, true}}) {
    SCOPED_TRACE(at.name);
    ShowSaved(PutThere(house, at));
    for (double x : {2844.0, 2916.0})
      for (double y : {517.0, 1403.0}) {
        const auto p = PlacedThere(x, y, at, depth);
        const auto verticals = VerticalsAt(p[0], p[1]);
        EXPECT_NE(std::find(verticals.begin(), verticals.end(), std::pair<int, int>{-1582, 0}),
                  verticals.end())
            << "at " << p[0] << ", " << p[1];
      }
  }
}

}  // namespace
