// The elevations of a 片流れ's high side overhanging its wall, and of one-floor wings whose lower
// roofs run into the main block's wall under its eaves (shed_and_wing_houses.h): every face of
// every drawing, at the origin, moved away from it and turned a quarter, draws every edge of the
// closed house (traced from the plan, house_outlines.h) that parallel rays from its side see
// (elevation_edges_check.h); and the lines worked out by hand stand where the geometry puts them.
#include <QString>
#include <array>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "plan/elevation/elevation_generation.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/exterior_edge_houses.h"
#include "tests/fixtures/shed_and_wing_houses.h"
#include "tests/plan/elevation/elevation_edges_check.h"
#include "tests/plan/elevation/house_faces.h"
#include "tests/plan/perspective/house_outlines.h"
#include "tests/support/joined_lines.h"

namespace elevation_test {
namespace shed_and_wing_faces {

using FourFaces = std::array<std::vector<joined_lines::Segment>, 4>;

// Where a drawing is put: as drawn, moved away from the origin either way, turned a quarter.
struct Placement {
  const char* name;
  QString (*place)(const QString&);
};
QString AsDrawn(const QString& d) { return d; }
QString UpLeft(const QString& d) { return authored_houses::Moved(d, -6, -5); }
QString LowerRight(const QString& d) { return authored_houses::Moved(d, 7, 5); }
const Placement kPlacements[] = {{"at the origin", AsDrawn},
                                 {"left of and above the origin", UpLeft},
                                 {"lower right", LowerRight},
                                 {"turned a quarter", authored_houses::Turned}};

// The foundation's top of a one-floor house (module 1820, foundation 500 mm).
constexpr double kFloorLevel = 5886;

class ShedAndWingFacesTest : public HouseFacesTest {
 protected:
  // The faces of the house `text` draws, each held against the closed house's own edges.
  FourFaces FacesWithEveryEdge(const QString& text) {
    const FourFaces faces = FacesWithElements(text);
    auto closed = SavedClosedHouse();
    if (!closed) {
      ADD_FAILURE() << "no closed outline";
      return faces;
    }
    closed_house::House& house = *closed;
    house.AddVerandaParapets(P);
    for (const auto& face : house_outlines::FreePostFaces(P, house)) house.AddFace(face);
    house.SetBoardDepth(house_edges::kSoffitDepth - 5);
    const double floorLevel = house.Level(1);
    const auto edges = house_edges::OwnEdges(house, floorLevel);
    for (int f = 1; f <= 4; ++f)
      for (const std::string& wrong : elevation_edges::Missing(
               house, edges, faces[size_t(f - 1)], f, floorLevel, house.GroundPlan()))
        ADD_FAILURE() << wrong;
    return faces;
  }

  // The house every way it is put, every face held against its closed house; the faces as drawn.
  FourFaces ExpectEveryEdgeEveryWhere(const QString& text) {
    FourFaces asDrawn;
    for (const Placement& at : kPlacements) {
      SCOPED_TRACE(at.name);
      const FourFaces faces = FacesWithEveryEdge(at.place(text));
      if (at.place == AsDrawn) asDrawn = faces;
    }
    return asDrawn;
  }

  // The house every way it is put and every way its walls are drawn, every face held against its
  // closed house; the faces as put and as each form draws them.
  std::vector<FourFaces> ExpectEveryEdgeEveryForm(const QString& text) {
    std::vector<FourFaces> drawings{ExpectEveryEdgeEveryWhere(text)};
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string("walls ") + form.name);
      drawings.push_back(FacesWithEveryEdge(form.draw(text)));
    }
    return drawings;
  }
};

// The left end of the foundation's top across a face: where the house's first wall across the
// face stands.
double LeftEnd(const std::vector<joined_lines::Segment>& face) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (line.angle < 1e-3 && std::fabs(line.offset - kFloorLevel) < 1 && !line.stretches.empty())
      return line.stretches.front().first;
  ADD_FAILURE() << "no foundation top";
  return 0;
}

// What of the segment from (x1, y1) to (x2, y2) no line of the face draws.
std::vector<std::string> Undrawn(const std::vector<joined_lines::Segment>& face, double x1,
                                 double y1, double x2, double y2) {
  return joined_lines::Uncovered({{x1, y1, x2, y2}}, face, 3, "expected");
}

// A box 0..384 x 0..288 under one shed falling each of the four ways, its high side overhanging
// its wall by 24 or right over it. Falling south, the north face (face 3) draws the north wall's
// top where it meets the soffit, 50 under the roof's plane over the wall (4304 - 0.3 x 2880 =
// 3440): a level line at 3490 over the wall's whole width, 3840 (it was left out whole: 3840
// missing). Flush, the high side is the wall's top and no line stands 50 under it.
TEST_F(ShedAndWingFacesTest, TheWallTopUnderAShedsHighSideIsDrawn) {
  for (const char falls : {'S', 'N', 'E', 'W'}) {
    for (const bool overhanging : {true, false}) {
      SCOPED_TRACE(std::string("falling ") + falls + (overhanging ? ", overhanging" : ", flush"));
      const FourFaces faces =
          ExpectEveryEdgeEveryWhere(shed_and_wing_houses::ShedBox(falls, overhanging));
      if (falls != 'S') continue;
      const double left = LeftEnd(faces[2]);
      const auto undrawn = Undrawn(faces[2], left, 3490, left + 3840, 3490);
      if (overhanging) {
        for (const std::string& u : undrawn) ADD_FAILURE() << u;
      } else {
        EXPECT_FALSE(undrawn.empty());
      }
    }
  }
}

// PorchUnderHighSide: from the north (face 3) the porch's back wall (y 960) shows its top where
// it meets the high side's soffit, 50 under the roof's plane over it (4304 - 0.3 x 1920 = 3728):
// a level line at 3778 across the porch, x 0..1440 (1440..3360 across the recess), up to the
// porch's post at x 0 (64 wide). It was left out whole (1378 tenths of the case's porch); the
// soffit and its line were laid along the north wall only. Every face of each house against
// the closed house, the porch's post standing in it, every way the walls are drawn, moved and
// turned.
TEST_F(ShedAndWingFacesTest, APorchSetBackUnderAShedsHighSideShowsItsWallsTops) {
  for (const bool recess : {false, true}) {
    for (const bool flush : {false, true}) {
      SCOPED_TRACE(std::string(recess ? "a recess" : "a porch") +
                   (flush ? ", the edge flush" : ", the edge overhanging"));
      const QString text = shed_and_wing_houses::PorchUnderHighSide(recess, flush);
      for (const FourFaces& faces : ExpectEveryEdgeEveryForm(text)) {
        // Across face 3, x' = left + 4800 - x.
        const double left = LeftEnd(faces[2]);
        const double from = recess ? left + 1440 : left + 3360;
        const double to = recess ? left + 3360 : left + 4760;
        for (const std::string& u : Undrawn(faces[2], from, 3778, to, 3778)) ADD_FAILURE() << u;
      }
    }
  }
}

// kFlushWingL (case 101's house): the main block's south-east corner (3840, 1920) stands above
// the wing's roof (4620 over the wing's east wall, which runs on flush from the main block's
// gable wall) up to the main roof (4304 over the main walls). From the south (face 1) it shows
// from the wing's roof up to the main eaves' fascia, which hangs to 4304 + 0.4 x 240 + 40 = 4440
// in front of it: 180 tenths, which were left out. kShedWingL, kHipAndGableWingsU and
// kVerandaLeanToL: every edge of every face.
TEST_F(ShedAndWingFacesTest, TheCornerAboveAOneFloorWingsRoofIsDrawn) {
  const FourFaces flush =
      ExpectEveryEdgeEveryWhere(QString::fromUtf8(exterior_edge_houses::kFlushWingL.description));
  const double left = LeftEnd(flush[0]);
  for (const std::string& u : Undrawn(flush[0], left + 3840, 4440, left + 3840, 4620))
    ADD_FAILURE() << u;
  {
    SCOPED_TRACE("shed wing");
    ExpectEveryEdgeEveryWhere(QString::fromUtf8(shed_and_wing_houses::kShedWingL.description));
  }
  {
    SCOPED_TRACE("hip and gable wings");
    ExpectEveryEdgeEveryWhere(
        QString::fromUtf8(shed_and_wing_houses::kHipAndGableWingsU.description));
  }
}

// kShedAndHipGableWingsU from the east (face 4, x' = left + 4800 - y): the shed wing's court
// corner (1920, 4800) stands behind the east wing (its room in front over the same width) from
// the shed's soffit over the court wall (4332 + 50) down to the east wing's roof over its south
// wall (4620), whose hip's tile body (40 over the hip) hides the last 40: the line from 4382 to
// 4580. The court wall behind the east wing's room was left out whole, its corner with it (the
// case's 120 tenths missing). The faces are the same however the elements are listed.
TEST_F(ShedAndWingFacesTest, AShedWingsCornerShowsAboveTheOtherWingsRoof) {
  const QString text = QString::fromUtf8(shed_and_wing_houses::kShedAndHipGableWingsU.description);
  const FourFaces faces = ExpectEveryEdgeEveryWhere(text);
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(std::string("walls ") + form.name);
    FacesWithEveryEdge(form.draw(text));
  }
  const double left = LeftEnd(faces[3]);
  for (const std::string& u : Undrawn(faces[3], left, 4382, left, 4580)) ADD_FAILURE() << u;
  for (const auto& [listing, relist] : authored_houses::Relistings()) {
    SCOPED_TRACE(listing);
    const FourFaces relisted = FacesWithElements(relist(text));
    for (int f = 0; f < 4; ++f)
      for (const auto& d : joined_lines::Differences(faces[size_t(f)], relisted[size_t(f)], 3,
                                                     "as written", listing.c_str()))
        ADD_FAILURE() << "face " << f + 1 << ": " << d;
  }
}

// kVerandaLeanToL from the west (face 2, x across = y): the lean-to's west verge (x 720) rises
// from its eaves (y 4080, 4616) to the main south wall (y 2880, 4376). The main roof's south-west
// verge board, hanging 65 under its verge (3728 at y 1440, falling 0.4 to 4400 at y 3120), covers
// it from y 2919, where its lower edge (3793 + 0.3995 x (y - 1440)) meets the verge (4376 + 0.2 x
// (y - 2880)), to y 3102, where it crosses the board's end cut: the verge shows from there to its
// eaves, 978 tenths. It was drawn 61 lower (its board's lower edge kept, the verge and the tile
// rows' ends dropped: 1001 tenths missing).
TEST_F(ShedAndWingFacesTest, AVerandaLeanTosVergeIsDrawnOnItsLine) {
  const FourFaces faces =
      ExpectEveryEdgeEveryWhere(QString::fromUtf8(shed_and_wing_houses::kVerandaLeanToL.description));
  const double left = LeftEnd(faces[1]);
  const auto verge = [&](double y) { return 4376 + 0.2 * (y - 2880); };
  for (const std::string& u : Undrawn(faces[1], left + 3110, verge(3110), left + 4080, verge(4080)))
    ADD_FAILURE() << u;
}

// PorchAtCornerUnderHighSide: from the north (face 3, x' = left + 5248 - x, the foundation's top
// starting behind the porch's post, x 5248..5312) the porch's back wall (y 1440) shows its top
// where it meets the high side's soffit, 50 under the roof's plane over it (4304 - 0.3 x 1440 =
// 3872): a level line at 3922 across the porch from the post to x 3840, whether or not a 垂壁
// hangs across the porch's mouth: the 垂壁 hangs from the storey's top (4304), far under the roof
// there, and is no wall under the high side. With it the line was left out whole (1378 tenths:
// the 垂壁 was taken for the wall under the high side, the soffit laid along its line). Every face
// against the closed house, every way the walls are drawn, moved and turned.
TEST_F(ShedAndWingFacesTest, APorchsBackWallUnderAHighSideShowsItsTopPastABandAcrossItsMouth) {
  for (const bool band : {false, true}) {
    SCOPED_TRACE(band ? "a 垂壁 across the mouth" : "the mouth open");
    const QString text = shed_and_wing_houses::PorchAtCornerUnderHighSide(band);
    for (const FourFaces& faces : ExpectEveryEdgeEveryForm(text)) {
      const double left = LeftEnd(faces[2]);
      for (const std::string& u : Undrawn(faces[2], left + 4, 3922, left + 1404, 3922))
        ADD_FAILURE() << u;
    }
  }
}

// HighSideOverBay: from the north (face 3, x' = left + 4320 - x) the north wall's top where it
// meets the high side's soffit, 50 under the roof's plane over it (4304 - 0.35 x 2400 = 3464): a
// level line at 3514 over the wall's whole width, x 4320..0, over the bay's mouth (x 2880..1440)
// too: the house wall runs on above the bay, whose front stands on the high side's line. With
// the wall drawn in pieces up to the bay's mouth the line was left out over the bay (1440
// tenths). Drawn whole, every face against the closed house, moved and turned; every way the
// walls are drawn, and in pieces up to the mouth (no closed outline), the line by hand.
TEST_F(ShedAndWingFacesTest, TheWallTopUnderAHighSideRunsOnOverABay) {
  const QString whole = shed_and_wing_houses::HighSideOverBay(true);
  std::vector<FourFaces> drawings{ExpectEveryEdgeEveryWhere(whole)};
  // The other forms take the wall in pieces up to the bay's waist wall too: no closed outline.
  for (const authored_houses::WallForm& form : authored_houses::WallForms())
    drawings.push_back(FacesWithElements(form.draw(whole)));
  drawings.push_back(FacesWithElements(shed_and_wing_houses::HighSideOverBay(false)));
  for (const FourFaces& faces : drawings) {
    const double left = LeftEnd(faces[2]);
    for (const std::string& u : Undrawn(faces[2], left, 3514, left + 4320, 3514)) ADD_FAILURE() << u;
  }
}

// The stretches, along the plumb line at face x `x`, that the face's lines draw (within 3).
std::vector<std::pair<double, double>> PlumbStretches(const std::vector<joined_lines::Segment>& face,
                                                      double x) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (std::fabs(line.angle - joined_lines::kPi / 2) < 1e-3 && std::fabs(line.offset + x) < 3)
      return line.stretches;
  return {};
}

// ShedOverL, drawn as one L-shaped face or as the same plane in two faces: every face against
// the closed house, moved and turned, and the lines at the notch by hand (the roof stands
// 4304 - 0.3 x (2880 - y) over y, in tenths):
// - from the north (face 3, x' = left + 3840 - x) the east block's north wall y 144 meets the
//   soffit under the block's high side 50 under the roof's plane over it (3872): a level line at
//   3922 from the wing's east wall x 192 to the block's east end x 384 (drawn as one face before
//   the line along the notch's foot was kept a top edge, it was left out over x 216..384);
// - from the east (face 4, x' = left + 2880 - y) the notch's verge x 216 over the wing runs from
//   the wing's high side (y -24, 3368) down to the block's high side (y 120, 3800); drawn as two
//   faces its stretch over the notch (1448 tenths) was left out: the line passed through the end
//   face of the block's ridge tiles (80 x 20) within the clip's tolerance of its corner, and
//   everything past that end face was taken as hidden;
// - drawn as one face, from the north the notch's verge board, seen end-on, hangs at x' left +
//   1680 from under the body of the wing's ridge tiles (20 under the high side, 3388) to its foot
//   at the lower end: the board's two layers 20 and 40 across the verge (whose run 1440 rises
//   432: 60 x 1440 / 1503.4 less the step of 20 along it, 20 x 432 / 1503.4), 3800 + 19.2 - 5.7
//   + 38.3 = 3852; nothing of the board hangs lower, over the notch's corner, where the roof has
//   no edge. Drawn as two faces, the two faces' verges along x 216 hang their boards on down to
//   the block's north wall (3872 + 63 = 3935): the boards of a drawn verge, left as they are.
TEST_F(ShedAndWingFacesTest, TheNotchOfAShedOverAnLIsDrawnWhereTheRoofEnds) {
  for (const bool oneFace : {true, false}) {
    SCOPED_TRACE(oneFace ? "one face" : "two faces");
    const FourFaces faces = ExpectEveryEdgeEveryWhere(shed_and_wing_houses::ShedOverL(oneFace));
    const double north = LeftEnd(faces[2]), east = LeftEnd(faces[3]);
    for (const std::string& u : Undrawn(faces[2], north, 3922, north + 1920, 3922))
      ADD_FAILURE() << u;
    for (const std::string& u : Undrawn(faces[3], east + 1680, 3800, east + 3120, 3368))
      ADD_FAILURE() << u;
    if (!oneFace) continue;
    const auto board = PlumbStretches(faces[2], north + 1680);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_NEAR(board[0].first, 3389, 2);
    EXPECT_NEAR(board[0].second, 3852, 1);
  }
}

}  // namespace shed_and_wing_faces
}  // namespace elevation_test
