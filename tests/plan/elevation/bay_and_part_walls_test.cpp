// The elevations of a bay window and of hanging and waist walls (垂壁, 腰壁) however the walls
// under and around them were drawn: a bay's front whole under its fitting, in pieces up to it or
// module by module with a piece under it; the house's walls whole under the bay's waist wall
// (出窓腰壁), the 垂壁 and the 腰壁, in pieces up to them or module by module; every listing; the
// house left of and above the origin, to the lower right and turned a quarter. Each shows the
// faces of the drawing in pieces, its lines worked out by hand.
//
// Module 1820, foundation 500 mm, girder 3000 mm: the storey's top 6150 - 3500 x 960 / 1820 =
// 4303.85, the floor line 6150 - 500 x 960 / 1820 = 5886.26 (the base line at 5886). A bay
// fitting 900 mm high under an 1800 mm head: its opening from CInt(5886.26 - CInt(1920 x 960 /
// 1820)) = 4873 down by CInt(900 x 960 / 1820) = 475 to 5348; the bay's frame 30 above and 50
// below: 4843 to 5398.
#include <QString>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/exterior_edge_houses.h"
#include "tests/plan/elevation/elevation_edges_check.h"
#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

using FourFaces = std::array<std::vector<joined_lines::Segment>, 4>;
using Stretches = std::vector<std::pair<double, double>>;

// A 4 x 2 module box (walls 0..384 x 0..192) parted at x 192 into a 洋室 and an LDK, under a
// gable along x (ridge y 96, eaves and verges 910 mm (48) out); in its south wall (y 192), drawn
// whole from corner to corner, a 垂壁 over an open passage from x 48 to 144 and a 腰壁 under a
// counter opening from 240 to 336; a window north.
const char* const kPartWallBox =
    "project PARTW\n"
    "module 1820\n"
    "building 500 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\n"
    "area 1 26.5\n"
    "zoom 1.0\n"
    "floor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 192\nwall 0 192 384 192\nwall 0 0 0 192\n"
    "wall 192 0 192 192\n"
    "column 0 0\ncolumn 192 0\ncolumn 384 0\ncolumn 384 192\ncolumn 192 192\ncolumn 0 192\n"
    "window 48 192 144 192 0 0 0 # element 8\n"
    "window 240 192 336 192 0 0 0 # element 18\n"
    "window 48 0 144 0 101 900 2000\n"
    "room 3 0 0 192 192\n"
    "room 4 192 0 384 192\n"
    "roof 3000 910 4.0 0\n"
    "roofface -48 240 432 240 432 96 -48 96 -48 240  192 240\n"
    "roofface -48 -48 432 -48 432 96 -48 96 -48 -48  192 -48\n";

using bay_and_part_wall_houses::BayHouse;
using bay_and_part_wall_houses::Front;
using bay_and_part_wall_houses::FrontName;

// The joined stretches of the level lines at height `level` across a face.
Stretches LevelAt(const std::vector<joined_lines::Segment>& face, double level) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (line.angle < 1e-3 && std::fabs(line.offset - level) < 1) return line.stretches;
  return {};
}

// The joined stretches (top to foot) of the plumb lines at `x` across a face.
Stretches PlumbAt(const std::vector<joined_lines::Segment>& face, double x) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (std::fabs(line.angle - joined_lines::kPi / 2) < 1e-3 && std::fabs(line.offset + x) < 1)
      return line.stretches;
  return {};
}

// Whether one of the stretches covers from `from` to `to` (within 1).
bool Covers(const Stretches& stretches, double from, double to) {
  for (const auto& [a, b] : stretches)
    if (a <= from + 1 && b >= to - 1) return true;
  return false;
}

// The left end of the base line on face 2 (the house's west wall, y 48 at L) and the right end
// on face 4 (y 48 at R): where a bay's side from the mouth (y 48) to the front (y 0) shows its
// frame, from L - 480 to L on face 2 and from R to R + 480 on face 4.
std::pair<double, double> SideFaceEnds(const FourFaces& faces) {
  const Stretches west = LevelAt(faces[1], 5886), east = LevelAt(faces[3], 5886);
  EXPECT_EQ(west.size(), 1u);
  EXPECT_EQ(east.size(), 1u);
  return {west.empty() ? 0 : west.front().first, east.empty() ? 0 : east.back().second};
}

// The bays' frame (4843 to 5398) with its sides: on face 3 from `northFrom` to `northTo`, and
// the outer sides' beyond the house's north corners, from L - 480 to L on face 2 and from R to
// R + 480 on face 4 (SideFaceEnds).
void ExpectBayFrames(const FourFaces& faces, double northFrom, double northTo) {
  const auto [westL, eastR] = SideFaceEnds(faces);
  const struct {
    int face;
    double from, to;
  } boxes[] = {{3, northFrom, northTo}, {2, westL - 480, westL}, {4, eastR, eastR + 480}};
  for (const auto& box : boxes) {
    SCOPED_TRACE("face " + std::to_string(box.face));
    const auto& face = faces[size_t(box.face - 1)];
    for (const double level : {4843, 5398})
      EXPECT_TRUE(Covers(LevelAt(face, level), box.from, box.to)) << level;
    for (const double x : {box.from, box.to})
      EXPECT_TRUE(Covers(PlumbAt(face, x), 4843, 5398)) << x;
  }
}

// Where a drawing is put: its description moved or turned (a turned house's face f is seen as
// face f + 1).
struct WhereDrawn {
  const char* name;
  QString (*place)(const QString&);
  int turns;
};
QString UpLeft(const QString& d) { return authored_houses::Moved(d, -6, -5); }
QString LowerRight(const QString& d) { return authored_houses::Moved(d, 7, 5); }
const WhereDrawn kWhereDrawn[] = {{"left of and above the origin", UpLeft, 0},
                                  {"lower right", LowerRight, 0},
                                  {"turned a quarter", authored_houses::Turned, 1}};

class BayAndPartWallFacesTest : public HouseFacesTest {
 protected:
  // Every face of `faces` (turned `turns` quarters) draws the lines of the reference's face.
  void ExpectReference(const FourFaces& reference, const FourFaces& faces, const std::string& what,
                       int turns = 0) {
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE("face " + std::to_string(f + 1));
      for (const auto& d : joined_lines::Differences(reference[size_t(f)],
                                                     faces[size_t((f + turns) % 4)], 3,
                                                     "in pieces", what.c_str()))
        ADD_FAILURE() << d;
    }
  }
  // `drawn` in every listing, then placed every way: the reference's faces.
  void ExpectEveryListingAndPlace(const FourFaces& reference, const QString& drawn,
                                  const std::string& what) {
    for (const auto& [listing, relist] : authored_houses::Relistings()) {
      SCOPED_TRACE(listing);
      ExpectReference(reference, FacesWithElements(relist(drawn)), what + ", " + listing);
    }
    for (const WhereDrawn& at : kWhereDrawn) {
      SCOPED_TRACE(at.name);
      ExpectReference(reference, FacesWithElements(at.place(drawn)), what + ", " + at.name,
                      at.turns);
    }
  }
};

// kBayNorth with a gable, its fitting 900 mm high under an 1800 mm head: a 出窓2枚戸 (302) or
// a 出窓ﾌｨｯｸｽ (306). From the north (face 3, x' = 11200 - x) the base line runs under the house's
// whole north wall, x 288 to 0 (from L to L + 2880), across the bay's mouth too: the bay's waist
// wall stands on the house's outside, the bay's own room (出窓) drawn beyond it being the bay's,
// not the house's. (Taken for a room of the house, it put the waist wall between two rooms; the
// waist wall left the face and the base line stopped at the mouth's ends, L + 960 and L + 1920.)
// The bay's frame spans its front, x 192 to 96 (L + 960 to L + 1920), level
// at 4843 and 5398, with its sides there. From the west (face 2, x' = y) and the east (face 4,
// x' = 7500 - y) the base line runs under the house's side wall (y 48 to 240) and the bay's side
// wall (y 0 to 48) shows its frame beyond the house's north corner: 480 before the line's left
// end L on face 2, after its right end R on face 4. Drawn whole, the front lent no heights to
// the side walls (they reach the fitting only through the front's pieces) and neither they nor
// the front beside the fitting showed a frame; drawn in pieces, the side walls found it only
// where the elements between came in the right order.
TEST_F(BayAndPartWallFacesTest, ABayShowsOneBoxHoweverItsFrontAndTheHouseWallAreDrawn) {
  for (const auto& [kind, field6] : {std::pair<int, int>{302, 6}, std::pair<int, int>{306, 0}}) {
    SCOPED_TRACE(kind);
    const FourFaces reference = FacesWithElements(
        authored_houses::WithWallsSplitAtOpenings(BayHouse(kind, field6, Front::kPieces)));
    Shoot(reference, QStringLiteral("bay%1").arg(kind));
    const Stretches north = LevelAt(reference[2], 5886);
    ASSERT_EQ(north.size(), 1u);
    const double northL = north[0].first;
    EXPECT_EQ(north, (Stretches{{northL, northL + 2880}}));
    for (const int face : {2, 4}) {
      const Stretches s = LevelAt(reference[size_t(face - 1)], 5886);
      EXPECT_EQ(s.size(), 1u);
      if (!s.empty()) {
        EXPECT_NEAR(s.front().second - s.front().first, 1920, 1);
      }
    }
    ExpectBayFrames(reference, northL + 960, northL + 1920);
    for (const Front front : {Front::kWhole, Front::kPieces, Front::kByModule})
      for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
        const std::string what = std::string(FrontName(front)) + ", walls " + form.name;
        SCOPED_TRACE(what);
        ExpectReference(reference, FacesWithElements(form.draw(BayHouse(kind, field6, front))),
                        what);
      }
    SCOPED_TRACE("every listing and place");
    ExpectEveryListingAndPlace(reference, BayHouse(kind, field6, Front::kWhole), "front whole");
    ExpectEveryListingAndPlace(
        reference,
        authored_houses::WithWallsByModule(BayHouse(kind, field6, Front::kByModule),
                                           authored_houses::PieceOrder::kAlternate),
        "front and walls by module");
  }
}

// kBayNorth's bay, its front whole under a 出窓2枚戸, with a side or the front clicked in two
// pieces meeting end to end where nothing else meets them (BayWallsInTwo): the faces of the bay
// with its walls clicked whole, in every listing and place. By hand no plumb line stands at the
// joint across the frame (4843 to 5398): a side's joint at y shows at L - 10 (48 - y) on face 2
// and at R + 10 (48 - y) on face 4; the front's joint at x at the north base line's left end
// + 10 (288 - x) on face 3. (Taken each apart, the pieces drew the line there, twice.)
TEST_F(BayAndPartWallFacesTest, ABayWallClickedInTwoShowsTheWallClickedWhole) {
  const QString whole = BayHouse(302, 6, Front::kWhole);
  const FourFaces reference = FacesWithElements(whole);
  const auto [westL, eastR] = SideFaceEnds(reference);
  const Stretches north = LevelAt(reference[2], 5886);
  ASSERT_FALSE(north.empty());
  const double northL = north.front().first;
  const std::vector<bay_and_part_wall_houses::Drawing> inTwo =
      bay_and_part_wall_houses::BayWallsInTwo(whole);
  ASSERT_EQ(inTwo.size(), 6u);
  // Each drawing's joint: the face it shows on and its x there, in the order of BayWallsInTwo.
  const std::pair<int, double> joints[] = {{2, westL - 80},    {2, westL - 240},
                                           {4, eastR + 400},   {4, eastR + 240},
                                           {3, northL + 1800}, {3, northL + 1080}};
  for (size_t k = 0; k < inTwo.size(); ++k) {
    SCOPED_TRACE(inTwo[k].name);
    const FourFaces faces = FacesWithElements(inTwo[k].description);
    ExpectReference(reference, faces, inTwo[k].name);
    EXPECT_FALSE(Covers(PlumbAt(faces[size_t(joints[k].first - 1)], joints[k].second), 4843, 5398));
  }
  SCOPED_TRACE("every listing and place");
  ExpectEveryListingAndPlace(reference, inTwo[1].description, inTwo[1].name);
  ExpectEveryListingAndPlace(reference, inTwo[5].description, inTwo[5].name);
}

// Two bays side by side sharing a side line (TwoBaysHouse): the shared side drawn once, twice
// (each bay's own), once in two pieces and twice with one in two: one set of faces, in every
// listing and place, and with the house's walls module by module. By hand: from the north (face
// 3) the base line runs under the whole north wall (L to L + 3840), across both mouths (the bays'
// 出窓 rooms are the bays', not the house's: taken for the house's, they broke it at the mouths'
// ends); the frame runs along both fronts, from L + 960 (x 288) to L + 2880 (x 96), with its
// sides there; from the west and the east the outer sides' frames
// beyond the house's corner (L - 480 to L on face 2, R to R + 480 on face 4), and no plumb line
// across the frame at the shared side's joints (y 24 and 16: L - 240 and L - 320 on face 2,
// R + 240 and R + 320 on face 4).
TEST_F(BayAndPartWallFacesTest, TwoBaysSharingASideShowOneSetOfFacesHoweverItIsDrawn) {
  using bay_and_part_wall_houses::Shared;
  const FourFaces reference =
      FacesWithElements(bay_and_part_wall_houses::TwoBaysHouse(Shared::kOnce, 6, 0));
  const Stretches north = LevelAt(reference[2], 5886);
  ASSERT_EQ(north.size(), 1u);
  const double northL = north[0].first;
  EXPECT_EQ(north, (Stretches{{northL, northL + 3840}}));
  ExpectBayFrames(reference, northL + 960, northL + 2880);
  const auto [westL, eastR] = SideFaceEnds(reference);
  for (const Shared shared : {Shared::kTwice, Shared::kOnceInTwo, Shared::kTwiceOneInTwo}) {
    const std::string what = bay_and_part_wall_houses::SharedName(shared);
    SCOPED_TRACE(what);
    const QString drawn = bay_and_part_wall_houses::TwoBaysHouse(shared, 6, 0);
    const FourFaces faces = FacesWithElements(drawn);
    ExpectReference(reference, faces, what);
    for (const double y : {240.0, 320.0}) {
      EXPECT_FALSE(Covers(PlumbAt(faces[1], westL - y), 4843, 5398)) << y;
      EXPECT_FALSE(Covers(PlumbAt(faces[3], eastR + y), 4843, 5398)) << y;
    }
    ExpectEveryListingAndPlace(reference, drawn, what);
  }
  SCOPED_TRACE("walls by module");
  ExpectReference(reference,
                  FacesWithElements(authored_houses::WithWallsByModule(
                      bay_and_part_wall_houses::TwoBaysHouse(Shared::kTwiceOneInTwo, 6, 0),
                      authored_houses::PieceOrder::kAlternate)),
                  "walls by module");
}

// kPartWallBox from the south (face 1, x' = x): the base line starts at the house's west corner
// (L) and stops under the passage, where no wall stands: from L to L + 480 and from L + 1440 to
// L + 3840, under the counter's 腰壁 too. The wall ends at the passage's and the counter's sides
// (x 48, 144, 240, 336: L + 480, 1440, 2400, 3360) with a plumb line from above the 垂壁's lower
// edge down to the ground; the 垂壁's lower edge 450 under the storey's top (4753.85: 4754), 20
// in from its ends; the 腰壁 a parapet 528 over the floor line (5358.26: 5358), its coping 20
// lower (5378) and its foot 200 under the floor line (6086), between the counter's sides. Drawn
// whole, the wall ran on through the passage and over the counter: no plumb line at their sides
// and the base line unbroken.
TEST_F(BayAndPartWallFacesTest, AHangingWallPassageAndAWaistWallCounterInAnOuterWallEveryWay) {
  const QString house = QString::fromUtf8(kPartWallBox);
  const FourFaces reference = FacesWithElements(authored_houses::WithWallsSplitAtOpenings(house));
  Shoot(reference, QStringLiteral("partwalls"));
  const auto& south = reference[0];
  const Stretches base = LevelAt(south, 5886);
  ASSERT_EQ(base.size(), 2u);
  const double left = base[0].first;
  EXPECT_NEAR(base[0].second - left, 480, 1);
  EXPECT_NEAR(base[1].first - left, 1440, 1);
  EXPECT_NEAR(base[1].second - left, 3840, 1);
  for (const double side : {480, 1440, 2400, 3360})
    EXPECT_TRUE(Covers(PlumbAt(south, left + side), 4754, 6150)) << side;
  EXPECT_EQ(LevelAt(south, 4754), (Stretches{{left + 500, left + 1420}}));
  for (const double level : {5358, 5378, 6086})
    EXPECT_EQ(LevelAt(south, level), (Stretches{{left + 2400, left + 3360}})) << level;
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    ExpectReference(reference, FacesWithElements(form.draw(house)), form.name);
  }
  SCOPED_TRACE("every listing and place");
  ExpectEveryListingAndPlace(reference, house, "whole");
  ExpectEveryListingAndPlace(
      reference, authored_houses::WithWallsByModule(house, authored_houses::PieceOrder::kAlternate),
      "by module");
}

// exterior_edge_houses::BayBox: a bay on the east wall of a one-floor box, and on the upper floor
// of a two-floor one, its front whole and in pieces. From the east (face 4, x' = 7500 - y, the
// house's walls from L at y 1920 to L + 1920) the base line runs under the whole east wall (L to
// L + 1920), across the bay's mouth; at the mouth's ends (y 1440 and 480: L + 480 and L + 1440)
// the only upright lines are the bay's frame and posts, within the frame's band: 4843 to 5398 on
// the ground floor (above), 3261 to 3816 on the upper floor (its floor line 4303.85: the opening
// top CInt(4303.85 - 1013) = 3291, its bottom 3291 + 475 = 3766). With the bay's 出窓 room or a
// 洋室 drawn in the bay, anywhere and turned, every face is that of the bay without a room. (The
// room was taken for one of the house's: the waist wall across the mouth and the house wall under
// it left the faces, plumb lines stood at the mouth's ends from the ground, or the upper floor's
// foot, to the eaves, and the base line stopped there: 2422 tenths drawn and 928 missing.) At the
// origin each face, with and without a room, draws every edge of the house closed across the
// mouth that parallel rays from its side see (elevation_edges_check.h).
TEST_F(BayAndPartWallFacesTest, ABaysRoomLeavesTheHouseWallClosedAcrossItsMouth) {
  const std::vector<closed_house::PlanPoint> box{{0, 0}, {2880, 0}, {2880, 1920}, {0, 1920}};
  const auto expectEveryEdge = [&](const FourFaces& faces, int floors) {
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    ASSERT_TRUE(plan::DrawingLoad(P));
    P.ModuleMm = P.BuildingSettings(10);
    closed_house::House house(P, std::vector<std::vector<closed_house::PlanPoint>>(
                                     size_t(floors), box));
    house.SetBoardDepth(house_edges::kSoffitDepth - 5);
    const double floorLevel = house.Level(1);
    const auto edges = house_edges::OwnEdges(house, floorLevel);
    for (int f = 1; f <= 4; ++f)
      for (const std::string& wrong :
           elevation_edges::Missing(house, edges, faces[size_t(f - 1)], f, floorLevel, box))
        ADD_FAILURE() << wrong;
  };
  for (const int floors : {1, 2}) {
    const double frameTop = floors == 1 ? 4843 : 3261, frameFoot = floors == 1 ? 5398 : 3816;
    for (const bool whole : {true, false}) {
      const std::string what =
          std::to_string(floors) + " floors, front " + (whole ? "whole" : "in pieces");
      SCOPED_TRACE(what);
      const FourFaces reference =
          FacesWithElements(exterior_edge_houses::BayBox(floors, floors, whole, 0));
      expectEveryEdge(reference, floors);
      const auto& east = reference[3];
      const Stretches base = LevelAt(east, 5886);
      ASSERT_EQ(base.size(), 1u);
      const double left = base[0].first;
      EXPECT_NEAR(base[0].second - left, 1920, 1);
      for (const double end : {480, 1440}) {
        const Stretches uprights = PlumbAt(east, left + end);
        EXPECT_TRUE(Covers(uprights, frameTop, frameFoot)) << end;
        for (const auto& [from, to] : uprights)
          EXPECT_TRUE(from >= frameTop - 1 && to <= frameFoot + 1)
              << end << ": " << from << ".." << to;
      }
      for (const int room : {19, 3}) {
        const QString drawn = exterior_edge_houses::BayBox(floors, floors, whole, room);
        const std::string withRoom = what + ", room " + std::to_string(room);
        SCOPED_TRACE(withRoom);
        const FourFaces faces = FacesWithElements(drawn);
        expectEveryEdge(faces, floors);
        ExpectReference(reference, faces, withRoom);
        for (const WhereDrawn& at : kWhereDrawn) {
          SCOPED_TRACE(at.name);
          ExpectReference(reference, FacesWithElements(at.place(drawn)), withRoom + ", " + at.name,
                          at.turns);
        }
      }
    }
  }
}

}  // namespace
}  // namespace elevation_test
