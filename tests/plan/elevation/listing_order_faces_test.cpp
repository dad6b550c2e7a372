// The four elevation faces the same, stretch for stretch, whatever order the house's elements,
// rooms and roof faces were listed in. A segment is cut by each surface in front of it in the
// order the surfaces were laid down, and the pieces a cut leaves are cut again by the surfaces
// after it: cut from their rounded ends, a piece cut again ended a unit off its segment's line,
// by the order of the surfaces (the random guard house with a bay and a 垂壁, face 2: a roof
// line sloping from (3807, 4681) ended at x 4011 on 4599 or 4600 by the listing). The house is
// the guard's, in each of its wall forms (whole, in pieces up to each opening, module by
// module).
#include <QFile>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/listing_order_houses.h"
#include "tests/plan/elevation/house_faces.h"
#include "tests/regression/guard_digest.h"
#include "tests/regression/guard_listing.h"
#include "tests/support/joined_lines.h"

namespace elevation_test {
namespace {

// The house text `name`.txt in `folder` (below the source tree).
QString HouseText(const char* folder, const std::string& name) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/") + QString::fromUtf8(folder) + "/" +
          QString::fromStdString(name) + ".txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}
QString GuardHouseText(const std::string& name) {
  return HouseText("tests/regression/houses", name);
}
// The small houses of this file, in tests/plan/elevation/listed_houses.
QString ListedHouseText(const std::string& name) {
  return HouseText("tests/plan/elevation/listed_houses", name);
}

class ListingOrderFacesTest : public HouseFacesTest {
 protected:
  // Each face's stretches, joined and in the order of their values, as the guard digests them.
  std::array<std::vector<std::array<long, 4>>, 4> Stretches(const QString& description) {
    const auto faces = FacesWithElements(description);
    std::array<std::vector<std::array<long, 4>>, 4> out;
    for (size_t f = 0; f < 4; ++f) out[f] = view_guard::CanonicalStretches(faces[f]);
    return out;
  }
};

TEST_F(ListingOrderFacesTest, EveryFaceIsTheSameInEveryListing) {
  for (const char* form : {"whole", "in_pieces", "by_module"}) {
    const std::string name = std::string("random_bay_hanging_wall_") + form;
    SCOPED_TRACE(name);
    const QString text = GuardHouseText(name);
    ASSERT_FALSE(text.isEmpty());
    const auto listed = Stretches(text);
    if (HasFatalFailure()) return;
    for (size_t f = 0; f < 4; ++f) EXPECT_FALSE(listed[f].empty()) << "face " << f + 1;
    for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
      SCOPED_TRACE(r.name);
      const QString relisted = r.relist(text);
      if (relisted == text) continue;  // two roof faces shuffled may stay as they were
      const auto faces = Stretches(relisted);
      for (size_t f = 0; f < 4; ++f) EXPECT_EQ(faces[f], listed[f]) << "face " << f + 1;
    }
  }
}

// Small houses whose faces came out otherwise by the order their elements and rooms were listed
// in, or by the way their walls were clicked, and two whole random houses that did. Each draws
// one picture in every listing and with its walls clicked the other way.
struct ListedHouse {
  const char* name;
  const char* file;  // in tests/plan/elevation/listed_houses
};
const ListedHouse kListedHouses[] = {
    // Two rooms of an open plan in front of a wall with a wall turning away behind at its end:
    // its corner shows only above the higher of the two rooms' fronts (here not at all).
    {"two rooms in front of a corner", "two_rooms_in_front_of_a_corner"},
    // A wall and a post on it under a shed: the wall drawn in two pieces at the post, joined
    // into one surface whose ends keep their tops.
    {"a wall with a post under a shed", "wall_with_a_post_under_a_shed"},
    // Two posts one behind the other under an upper floor's shed: the edges of the farther one
    // show above the nearer one's only.
    {"two posts in a line", "two_posts_in_a_line"},
    // Two walls one behind the other, each topped under its own roof: a roof line behind both
    // shows above the higher of their tops.
    {"two walls behind a verge", "two_walls_behind_a_verge"},
    // A door 0.4 units off straight, standing alone.
    {"a door off straight", "door_off_straight"},
    // A whole house: a notch under 垂壁 bands to a free post, open-plan rooms in front of walls
    // at several depths.
    {"a notched house", "notched_house"},
    // A whole house under two shed faces meeting at unequal heights, a band of hanging walls
    // round a veranda in front of a verge: a verge line behind a post and a band beside it.
    {"a house behind a veranda band", "house_behind_a_veranda_band"},
    // A sash with its shutter's box 4 units outside the wall, under two lean-tos overlapping
    // over the sash: the wall's line is the wall's, however the box and the wall are listed.
    {"a shutter under two lean-tos", "shutter_under_two_lean_tos"},
};

class SmallHouseFacesTest : public ListingOrderFacesTest {
 protected:
  // Its elements and rooms listed backwards and shuffled, and its walls clicked the other way,
  // `text` draws the faces it draws as listed. (Its roof faces stay as listed: a house with more
  // than one roof line gives each face the values of the roof line before it.)
  void ExpectOnePicture(const QString& text) {
    const auto listed = Stretches(text);
    if (HasFatalFailure()) return;
    using listing_order_houses::Relisted;
    const std::vector<std::pair<std::string, QString>> others{
        {"walls clicked the other way", view_guard::WithWallsTurned(text)},
        {"elements backwards", Relisted(text, true, false, false, 0)},
        {"elements shuffled", Relisted(text, true, false, false, 7)},
        {"rooms backwards", Relisted(text, false, true, false, 0)},
        {"elements and rooms shuffled", Relisted(text, true, true, false, 11)}};
    for (const auto& [name, other] : others) {
      SCOPED_TRACE(name);
      if (other == text) continue;
      const auto faces = Stretches(other);
      for (size_t f = 0; f < 4; ++f) EXPECT_EQ(faces[f], listed[f]) << "face " << f + 1;
    }
  }
};

TEST_F(SmallHouseFacesTest, EachDrawsOnePictureInEveryListing) {
  for (const ListedHouse& h : kListedHouses) {
    SCOPED_TRACE(h.name);
    ExpectOnePicture(ListedHouseText(h.file));
  }
  for (const char* name : {"random_bay_hanging_wall_whole", "l_hip_diagonal_wall"}) {
    SCOPED_TRACE(name);
    ExpectOnePicture(GuardHouseText(name));
  }
}

// The wall x 404 (y 188 to 428) under two lean-tos: the one over y 164..284 falls away from
// y 284 (level 3872) to y 164 (4412), the other over y 260..452 falls to its eaves at x 428
// (3728 at x 308, 4448 at x 428). Under both (y 260..284) the wall stops under the lower, the
// second, at 3728 + 720 x 96 / 120 = 4304; beyond y 260 under the first only, at
// 3872 + 540 x 24 / 120 = 3980 there. Face 1 sees the wall end-on: its top's step at y 260 is a
// plumb line from 3980 to 4304, in whichever order the shutter's box, the sash and the wall
// are listed.
TEST_F(SmallHouseFacesTest, AWallUnderTwoLeanTosStepsWhereTheLowerEnds) {
  const QString text = ListedHouseText("shutter_under_two_lean_tos");
  for (const QString& listed :
       {text, listing_order_houses::Relisted(text, true, false, false, 0)}) {
    const auto faces = FacesWithElements(listed);
    int steps = 0;
    for (const auto& l : faces[0])
      if (l.x1 == l.x2 && std::min(l.y1, l.y2) == 3980 && std::max(l.y1, l.y2) == 4304) ++steps;
    EXPECT_EQ(steps, 1);
  }
}

// The door 0.4 units off straight draws on the faces that see it across (1 and 3) what the
// same door drawn straight draws.
TEST_F(SmallHouseFacesTest, ADoorOffStraightDrawsAsTheStraightDoor) {
  const QString off = ListedHouseText("door_off_straight");
  QString straight = off;
  straight.replace(QStringLiteral("200 711.4"), QStringLiteral("200 711"));
  const auto a = Stretches(off), b = Stretches(straight);
  EXPECT_EQ(a[0], b[0]);
  EXPECT_EQ(a[2], b[2]);
}

// The guard's L with a veranda lean-to (girder 3000, 4 寸: its south eaves y 312 at 4304 + 0.4 x
// 240 = 4400, x -240..6000) and a wing's 入母屋 in front of it (x 3600..6000, hipped at its south
// end: the hip from (5040, 5040) at 4404 down to the eaves corner (6000, 6000), its board's top 41
// above it, from 4363 at x 5040 to 4642 at x 5971). From the south (face 1) the main eaves line
// shows right of the wing's roof from where the hip board's top passes under it, x 5040 + 37 x
// 931 / 279 = 5163.5, to its end at x 6000; the board hides it from the board's end, x 5040, to
// there. (It stopped at 5163.5 and was left out beyond it, and drawn behind the board.)
TEST_F(SmallHouseFacesTest, TheMainEavesShowsBesideAWingsHipBoard) {
  const auto faces = FacesWithElements(GuardHouseText("l_veranda_lean_to_verge"));
  // Across face 1, x' = x + c: c from the eaves line's left end, x -240.
  std::vector<joined_lines::Segment> eaves;
  for (const auto& l : faces[0])
    if (l.y1 == 4400 && l.y2 == 4400) eaves.push_back(l);
  ASSERT_FALSE(eaves.empty());
  double left = 1e9;
  for (const auto& l : eaves) left = std::min({left, l.x1, l.x2});
  const double c = left + 240;
  for (const std::string& u :
       joined_lines::Uncovered({{c + 5166, 4400, c + 6000, 4400}}, eaves, 2, "expected"))
    ADD_FAILURE() << u;
  EXPECT_EQ(joined_lines::Uncovered({{c + 5043, 4400, c + 5160, 4400}}, eaves, 2, "hidden").size(),
            1u);
}

// The guard's U with a hip wing west and a gable wing east (the east wing's ridge x 5760 running
// to its verge y 5280; its ridge board's lines at 4312, 4322 and 4332). From the west (face 2)
// the three run from behind the west wing's hip, its board's top falling 3 in 10 towards the
// viewer's right, to the verge: each starts 10 / 0.3 = 33.3 further right than the one 10 above
// it, and all end at the verge. (The middle one was left out whole.)
TEST_F(SmallHouseFacesTest, AFarRidgeBoardShowsItsThreeLinesPastANearHip) {
  const auto faces = FacesWithElements(GuardHouseText("u_hip_and_gable_wings"));
  std::array<std::array<double, 2>, 3> ends{};
  for (size_t k = 0; k < 3; ++k) {
    const double h = 4312 + 10.0 * double(k);
    // The stretch of the line at h that reaches furthest right: the one up to the verge.
    double from = 1e9, to = -1e9;
    for (const auto& l : joined_lines::Join(faces[1], 1))
      if (std::fabs(l.angle) < 1e-6 && std::fabs(l.offset - h) < 0.5)
        for (const auto& [a, b] : l.stretches)
          if (b > to) from = a, to = b;
    ASSERT_LT(from + 1000, to) << "no ridge board line at " << h;
    ends[k] = {from, to};
  }
  for (size_t k = 1; k < 3; ++k) {
    EXPECT_NEAR(ends[k][0] - ends[k - 1][0], 33.3, 1.5);
    EXPECT_NEAR(ends[k][1], ends[0][1], 1);
  }
}

}  // namespace
}  // namespace elevation_test
