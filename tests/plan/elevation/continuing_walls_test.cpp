// The elevations of houses drawn both ways a newcomer draws them: every wall whole from corner
// to corner with its openings laid over it, and every wall in pieces up to each opening's
// ends. Both show the same lines, and plumb lines only where the outside of the house turns:
// not where an inner wall meets an outer one, nor above a lower roof where a bay's or a wing's
// side wall meets the main wall. A house turned a quarter shows the same faces in their new
// order.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

// A plumb line is longer than any opening's frame (a 2000 mm door is 1055 tenths high) and
// runs at least a storey (3000 mm less the 500 mm foundation, 1319 tenths).
constexpr double kPlumbLength = 1200;

struct TwoFormCase {
  const authored_houses::House* house;
  // The places along each face (faces 1 to 4) where an outer wall turns, counted by hand
  // from the plan: the box's two corners on every face; the L's south face (face 1) and east
  // face (face 4) also see the wing's corner (x 1920 and y 2880) between.
  std::array<int, 4> turns;
};

using FourFaces = std::array<std::vector<joined_lines::Segment>, 4>;
// What a test expects of each face (faces 1 to 4 of the house as drawn): the places across the
// face its measure finds, or nothing to hold the face to but the first drawing's lines.
using Places = std::array<std::optional<std::set<int>>, 4>;
using Measure = std::function<std::set<int>(const std::vector<joined_lines::Segment>&)>;

class ContinuingWallsTest : public HouseFacesTest {
 protected:
  // The house `plain` drawn every way a newcomer draws its walls and listed in every order (as
  // written, backwards, the openings first or last, and shuffled), then the last of those (module
  // by module, every other piece first, shuffled) moved away from the origin and turned a
  // quarter (north becomes east: face f is seen as face f + 1). Every drawing shows on each face
  // the places `measure` finds that `expected` gives, and the lines of the first drawing.
  void ExpectInEveryDrawing(const QString& plain, const Places& expected, const Measure& measure,
                            const QString& name);
};

void ContinuingWallsTest::ExpectInEveryDrawing(const QString& plain, const Places& expected,
                                               const Measure& measure, const QString& name) {
  FourFaces reference;
  const auto check = [&](const FourFaces& faces, const std::string& what, int turns) {
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE(f + 1);
      const auto& face = faces[(f + turns) % 4];
      EXPECT_GT(face.size(), 20u);
      if (expected[f]) {
        EXPECT_EQ(measure(face), *expected[f]);
      }
      if (!reference[f].empty())
        for (const auto& d :
             joined_lines::Differences(reference[f], face, 3, "whole, as written", what.c_str()))
          ADD_FAILURE() << d;
    }
    if (reference[0].empty()) reference = faces;
  };
  const QString last = ForEveryDrawing(plain, [&](const std::string& what, const QString& drawn) {
    const auto faces = Faces(drawn);
    if (reference[0].empty()) Shoot(faces, name);
    check(faces, what, 0);
  });
  {
    SCOPED_TRACE("moved");
    check(Faces(authored_houses::Moved(last, 7, 5)), "moved", 0);
  }
  SCOPED_TRACE("turned");
  check(Faces(authored_houses::Turned(last)), "turned", 1);
}

// The places across a face where plumb lines stand.
std::set<int> PlumbPlaces(const std::vector<joined_lines::Segment>& face) {
  std::set<int> out;
  for (const auto& line : joined_lines::Join(face, 3)) {
    if (std::fabs(line.angle - joined_lines::kPi / 2) > 1e-3) continue;
    for (const auto& [from, to] : line.stretches)
      if (to - from > kPlumbLength) out.insert(int(std::lround(-line.offset)));
  }
  return out;
}

// The stretches of the level lines at height `level` across a face, joined.
std::vector<std::pair<double, double>> LevelStretches(
    const std::vector<joined_lines::Segment>& face, double level) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (line.angle < 1e-3 && std::fabs(line.offset - level) < 1) return line.stretches;
  return {};
}

// The ground floor's line, where its base line runs: 500 mm up, 6150 - 500 × 960 / 1820.
constexpr double kBaseLineLevel = 5886;

// The houses drawn every way a newcomer draws their walls (authored_houses::WallForms), as they
// stand and with an opening flush at each of two corners: every form shows the faces of the walls
// drawn whole (pieces on one line joined), with plumb lines only where the outer walls turn and
// one base line under the ground floor from its first corner to its last, under every fitting of
// the floor (an opening at a corner, or a piece drawn under an opening, cut it short).
TEST_F(ContinuingWallsTest, WallsWholeOrInPiecesShowOneFaceWithPlumbLinesOnlyWhereTheyTurn) {
  const TwoFormCase cases[] = {
      {&authored_houses::kGableOneFloor, {2, 2, 2, 2}},
      {&authored_houses::kGableTwoFloors, {2, 2, 2, 2}},
      {&authored_houses::kHipped, {2, 2, 2, 2}},
      {&authored_houses::kLHouse, {3, 2, 2, 3}},
      // The upper floor's corner over the lean-to (y 2880) is shorter than a storey: below
      // (AnUpperCornerOverALeanToEndsOnItsRoof).
      {&authored_houses::kLeanTo, {2, 2, 2, 2}},
  };
  for (const TwoFormCase& c : cases)
    for (const bool corners : {false, true}) {
      SCOPED_TRACE(std::string(c.house->name) + (corners ? " with openings at corners" : ""));
      const QString plain = QString::fromUtf8(c.house->description);
      const QString whole = corners ? authored_houses::WithOpeningsAtCorners(plain) : plain;
      std::array<std::vector<joined_lines::Segment>, 4> reference;
      for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
        SCOPED_TRACE(form.name);
        const auto faces = Faces(form.draw(whole));
        for (int f = 0; f < 4; ++f) {
          SCOPED_TRACE(f + 1);
          EXPECT_GT(faces[f].size(), 20u);
          if (!reference[f].empty())
            for (const auto& d : joined_lines::Differences(reference[f], faces[f], 3,
                                                           "only whole", form.name))
              ADD_FAILURE() << d;
          const std::set<int> turns = PlumbPlaces(faces[f]);
          EXPECT_EQ(turns.size(), size_t(c.turns[f]));
          if (turns.empty()) continue;
          const auto base = LevelStretches(faces[f], kBaseLineLevel);
          EXPECT_EQ(base.size(), 1u);
          if (base.empty()) continue;
          EXPECT_LE(base.front().first, *turns.begin() + 1);
          EXPECT_GE(base.back().second, *turns.rbegin() - 1);
        }
        if (reference[0].empty()) reference = faces;
      }
    }
}

// Houses with openings flush at their outer corners, drawn every way a newcomer draws the walls
// and listed in every order (as written, backwards, the openings first or last, and shuffled):
// in the form drawn module by module each corner opening has a wall piece exactly under it, and
// the other wall at the corner may come before or after that piece and the opening. Every face
// shows a plumb line at every outer corner it sees, and the same lines whatever the form and
// order, where the house lies and turned a quarter.
//
// The places, worked from the plan: a face is set with the middle of its span at 5600, and the
// roofs overhang their walls alike on both sides, so the middle of the walls comes to 5600.
//   kCornerWindowBox: 288 × 192 units; from the south and the north (faces 1, 3) the corners
//     stand 5600 ± 1440, from the west and the east (faces 2, 4) 5600 ± 960.
//   kPorchHouse: 384 × 288 units, the porch cut from the south-east corner.
//     Face 1 (x' = x, the house's middle x 1920 at 5600, so x' = x + 3680): the south-west
//     corner (x 0) 3680, the south wall's turn into the porch (x 2880) 6560, the porch's north
//     wall turning into the east wall (x 3840) 7520.
//     Face 2 (x' = y + 4160): the west wall's ends y 0 and 2880 at 4160 and 7040; the porch is
//     behind the rooms.
//     Face 3 (x' = 11200 - x, the middle 9280 at 5600): the north wall's ends 7520 and 3680.
//     Face 4 (x' = 7500 - y, the middle 6060 at 5600): the north-east corner (y 0) 7040, the
//     porch's outer corner (y 1920), where the east window ends flush, 5120, and the porch's
//     inner corner with the south wall (y 2880), beside the entrance door, 4160.
TEST_F(ContinuingWallsTest, AnOuterCornerKeepsItsPlumbLineWhateverOrderTheElementsAreListedIn) {
  struct CornerCase {
    const authored_houses::House* house;
    std::array<std::set<int>, 4> places;
  };
  const CornerCase cases[] = {
      {&authored_houses::kCornerWindowBox,
       {{{4160, 7040}, {4640, 6560}, {4160, 7040}, {4640, 6560}}}},
      {&authored_houses::kPorchHouse,
       {{{3680, 6560, 7520}, {4160, 7040}, {3680, 7520}, {4160, 5120, 7040}}}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.house->name);
    ExpectInEveryDrawing(QString::fromUtf8(c.house->description),
                         {c.places[0], c.places[1], c.places[2], c.places[3]}, PlumbPlaces,
                         QString::fromUtf8(c.house->name));
  }
}

// kSashPartition: a one-module partition meets the south wall where a sliding window stands
// across its end, as drawn before the rooms (no room on either side of the partition to tell it
// from an outer wall). The outside of the house turns only at the box's corners; the partition,
// behind the south wall, makes no plumb line through the window, however the walls are drawn
// (whole, the input parting the south wall at the partition; in pieces up to the window; module
// by module) and listed, moved and turned. Worked from the plan as kCornerWindowBox's: from the
// south and the north the corners 5600 ± 1440, from the west and the east 5600 ± 960. (Before,
// with the south wall whole the partition's foot at x 192, 6080, drew a storey-high line
// through the window.)
TEST_F(ContinuingWallsTest, AnInnerWallMeetingTheOuterWallUnderAWindowMakesNoPlumbLine) {
  ExpectInEveryDrawing(QString::fromUtf8(authored_houses::kSashPartition.description),
                       {std::set<int>{4160, 7040}, std::set<int>{4640, 6560},
                        std::set<int>{4160, 7040}, std::set<int>{4640, 6560}},
                       PlumbPlaces, QStringLiteral("SASHPT"));
}

// The places across a face where an upright line stands (more than kInBand of it) between the
// levels `top` and `bottom`.
constexpr double kInBand = 50;
Measure UprightsBetween(double top, double bottom) {
  return [top, bottom](const std::vector<joined_lines::Segment>& face) {
    std::set<int> out;
    for (const auto& line : joined_lines::Join(face, 3)) {
      if (std::fabs(line.angle - joined_lines::kPi / 2) > 1e-3) continue;
      for (const auto& [from, to] : line.stretches)
        if (std::min(to, bottom) - std::max(from, top) > kInBand)
          out.insert(int(std::lround(-line.offset)));
    }
    return out;
  };
}

// A bay's and a wing's side walls meet the main wall under a lower roof. Above that roof, up to
// the higher roof's fascia, the outside of the house does not turn where they meet it (the house
// is closed over the lower roof): the upright lines in that band are the main block's corners
// alone, however the walls are drawn and listed, moved and turned. Worked from the plan, each
// face set with the middle of its span, eaves to eaves, at 5600:
//   kBayHipAndGable from the east (face 4): the main eaves 455 mm out at girder 3000, 4304 +
//     0.4 x 240 = 4400, their fascia down to 4440; the bay's hipped roof meets the wall at 4639.
//     The span y -24..312, its middle 144 at 5600: the main corners y 0 and 288 stand at 7040
//     and 4160; none where the bay's side walls (y 72 and 216, 6320 and 4880) meet the wall.
//   kSteppedL from the south (face 1): the main shed's eaves y 336 at 4496, their fascia down to
//     4536; the wing's shed rises to 4639 at y 336. The span x -48..480, its middle 216 at 5600:
//     the main block's south-east corner (x 432) at 7760; none where the wing's side wall (x
//     192, 5360) meets the main wall, nor at the west wall (x 0, 3440), which runs on whole to
//     the wing's corner.
// (Before, the main wall's corner line where a side wall meets it ran up to the higher roof in
// the listings where it came before the bay's or the wing's own corner in front of it.)
TEST_F(ContinuingWallsTest, ABaysOrAWingsSideWallMakesNoPlumbLineAboveTheLowerRoof) {
  struct SideWallCase {
    const authored_houses::House* house;
    int face;             // the face that looks at the bay or the wing
    double top, bottom;   // the higher roof's fascia and the lower roof's top along the wall
    std::set<int> places;
  };
  const SideWallCase cases[] = {
      {&authored_houses::kBayHipAndGable, 4, 4440, 4639, {4160, 7040}},
      {&authored_houses::kSteppedL, 1, 4536, 4639, {7760}},
  };
  for (const SideWallCase& c : cases) {
    SCOPED_TRACE(c.house->name);
    Places expected;
    expected[c.face - 1] = c.places;
    ExpectInEveryDrawing(QString::fromUtf8(c.house->description), expected,
                         UprightsBetween(c.top, c.bottom), QString::fromUtf8(c.house->name));
  }
}

// kCanopyHouse from the south (face 1): a porch roof (x 336..420, eaves 2400 mm at y 432 falling
// 2 in 10 from the wall at y 384) on the ground floor of a two-storey wall that runs whole from x
// 0 to 432 (3440 to 7760 across the face, the middle 216 at 5600). Above the porch the wall runs
// on up to the storey's top, 6150 - 3500 x 960 / 1820 = 4304; the porch roof's top against the
// wall is 2400 + 455 x 0.2 = 2491 mm up, 6150 - 2991 x 960 / 1820 = 4572. Between those levels the
// wall is blank across its whole width: the north lean-to's eaves behind the house show only
// beyond its ends, in every drawing. (Before, with the wall drawn in pieces, a piece or an opening
// ending under the porch took the porch roof for its own, its top fell to it, and the lean-to's
// eaves showed through the wall over x 6459..7605.)
TEST_F(ContinuingWallsTest, APorchRoofOnATwoStoreyWallLeavesTheWallAboveItClosed) {
  const double storeyTop = 4304, porchTop = 4572, left = 3440, right = 7760;
  const Measure through = [&](const std::vector<joined_lines::Segment>& face) {
    std::set<int> out;
    for (const auto& s : face) {
      const double lo = std::min(s.y1, s.y2), hi = std::max(s.y1, s.y2);
      const double from = std::min(s.x1, s.x2), to = std::max(s.x1, s.x2);
      if (hi > storeyTop + 1 && lo < porchTop - 1 && to > left + 1 && from < right - 1)
        out.insert(int(std::lround(from)));
    }
    return out;
  };
  Places expected;
  expected[0] = std::set<int>{};
  ExpectInEveryDrawing(QString::fromUtf8(authored_houses::kCanopyHouse.description), expected,
                       through, QStringLiteral("CANOPY"));
}

// kLeanTo seen from the west (face 2) and the east (face 4): the upper floor's wall runs flush
// down into the ground floor's, and where the upper floor's south wall turns (y 2880) the
// lean-to's roof meets the corner, at 4304 - 0.4 x 960 = 3920 (its girder height, 4304, at its
// eaves wall y 3840, rising 0.4 a tenth over the 960 tenths to the upper wall). Below it the
// upper wall, the lean-to's gable and the ground floor's wall are one flat wall: the corner's
// plumb line runs from the upper roof down to the lean-to's roof, not on to the upper floor's
// foot at 4304, with or without an opening at the corners.
TEST_F(ContinuingWallsTest, AnUpperCornerOverALeanToEndsOnItsRoof) {
  const QString plain = QString::fromUtf8(authored_houses::kLeanTo.description);
  for (const QString& text : {plain, authored_houses::WithOpeningsAtCorners(plain)}) {
    const auto faces = Faces(text);
    for (const int f : {2, 4}) {
      SCOPED_TRACE(f);
      const std::set<int> places = PlumbPlaces(faces[f - 1]);
      ASSERT_EQ(places.size(), 2u);
      // The north wall (y 0) is the face's left end from the west, its right end from the east.
      const double corner = f == 2 ? *places.begin() + 2880 : *places.rbegin() - 2880;
      std::vector<std::pair<double, double>> upright;
      for (const auto& line : joined_lines::Join(faces[f - 1], 3))
        if (std::fabs(line.angle - joined_lines::kPi / 2) < 1e-3 &&
            std::fabs(-line.offset - corner) < 1)
          upright = line.stretches;
      // Above the lean-to the corner's line; under it only the end of the lean-to's verge board
      // at the wall (40 tenths across the slope, 43 upright), nothing reaching down towards the
      // upper floor's foot.
      ASSERT_FALSE(upright.empty());
      EXPECT_LT(upright.front().first, 2880);
      EXPECT_NEAR(upright.front().second, 3920, 1);
      for (const auto& [from, to] : upright) EXPECT_LT(to, 4000) << from << ".." << to;
    }
  }
}

// The L whose wing's window, flush at its corner, had its sash clicked again after its shoji was
// put beside it (authored_houses.h: the shoji keeps its pair code, the sash has none), every way
// its walls are drawn, the window drawn from the corner or from its inner jamb: the faces of the
// L without the shoji, drawn whole. The shoji stands inside, in its sash's opening. (Taken for
// a window of its own, it cut the wing's east wall where its end touches it, 40 from the corner:
// drawn from the corner, face 4 drew a storey-high plumb line there in every form.)
TEST_F(ContinuingWallsTest, AShojiBesideItsSashClickedAgainAddsNothingToTheFaces) {
  for (const bool fromInnerJamb : {false, true}) {
    SCOPED_TRACE(fromInnerJamb ? "drawn from the inner jamb" : "drawn from the corner");
    QString text = QString::fromUtf8(authored_houses::kRedrawnSashL.description);
    if (fromInnerJamb) text = authored_houses::WithOpeningsReversed(text);
    QStringList withoutShoji = text.split(QLatin1Char('\n'));
    withoutShoji.removeIf([](const QString& line) { return line.contains(QStringLiteral(" 22002 ")); });
    const auto house = Faces(withoutShoji.join(QLatin1Char('\n')));
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(form.name);
      const auto faces = Faces(form.draw(text));
      for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f + 1);
        EXPECT_GT(faces[f].size(), 20u);
        for (const auto& d : joined_lines::Differences(house[f], faces[f], 3, "without the shoji", form.name))
          ADD_FAILURE() << d;
      }
    }
  }
}

// A house turned a quarter (north becomes east) is the same house: its four elevations are
// the original's faces, each moved on by one, and after two and three quarters by two and three,
// line for line where the house stands in the middle of each face. The ridges' end lines and end
// faces and the hips' closing lines among them, which a ridge or a hip along the other axis, or
// entered from its other end, once drew otherwise.
TEST_F(ContinuingWallsTest, ATurnedHouseShowsTheSameFacesInTheirNewOrder) {
  for (const auto* house : {&authored_houses::kGableOneFloor, &authored_houses::kHipped,
                            &authored_houses::kHipAndGable, &authored_houses::kCrossGable}) {
    SCOPED_TRACE(house->name);
    QString description = QString::fromUtf8(house->description);
    const auto faces = Faces(description);
    for (int turns = 1; turns <= 3; ++turns) {
      description = authored_houses::Turned(description);
      const auto turned = Faces(description);
      for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(turns * 10 + f + 1);
        EXPECT_GT(faces[f].size(), 20u);
        for (const auto& d : joined_lines::Differences(faces[f], turned[(f + turns) % 4], 3,
                                                       "as drawn", "turned"))
          ADD_FAILURE() << d;
      }
    }
  }
}

}  // namespace
}  // namespace elevation_test
