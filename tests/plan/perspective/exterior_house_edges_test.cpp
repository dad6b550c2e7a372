// The exterior perspective draws the edges the house has: the corner above a lower roof (an upper
// floor over a lean-to, an L's wing flush with the main block under a lower roof, two lean-tos
// meeting at the upper floor's corner), the line where a gable wall meets the soffit of a verge
// clicked nearer the wall or further out than the eaves, the line under a lean-to's verge up to
// the upper floor's corner drawn without a room, the foundation band's foot under a 腰壁 counter in
// an outer wall, and a bay window with a room drawn in it (the house wall closed across the bay's
// mouth). Each picture is held against the closed house's own edges seen by exact rays
// (house_edges_check.h: a check that draws its own lines, so that it sees a line the model never
// builds) and against what the closed house hides (closed_house_check.h); every way the walls are
// drawn, moved left of and above the origin and to the lower right, and turned a quarter.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "tests/fixtures/exterior_edge_houses.h"
#include "tests/fixtures/roof_corner_houses.h"
#include "tests/fixtures/cut_corner_houses.h"
#include "tests/fixtures/shed_and_wing_houses.h"
#include "tests/plan/perspective/house_edges_fixture.h"
#include "tests/support/joined_lines.h"

namespace house_edges_test {
namespace {

// ---------------------------------------------------------------------------------------------
// The corner above a lower roof.

// Heights: 6150 - h x 960 / 1820 for h mm above the ground; the ground floor's girders at 3000
// (its walls' top 4304), the upper floor's at 6000 (2721); a roof meets its girder height over
// its eaves wall.
//
// kUpperOverLeanTo: the upper floor's south-east corner (2880, 0) stands from the lean-to's top
// (3536) up to 25 under the gable over it (2721 at its eaves wall: 2746), as its two walls end
// there; below the lean-to's top the floors' south walls lie in one plane and no line stands.
// (The edge ran from the upper floor's floor, 4304, up to the lean-to's top only, whatever roof
// the lean-to's top edge, passing through the corner, was taken for.) The north-east corner
// (2880, 3360) the same. Without the upper room the corner columns stay in the model, and their
// faces drew the edge; with it nothing did: 462 to 497 tenths of each corner missing.
//
// kFlushWingL: the east wall (x 3840) runs whole from the main block's north wall to the wing's
// south wall; its top steps at the main block's south wall (y 1920) from the main gable (4304
// over the main block's eaves walls, 4329 25 under it) down to the wing's roof (girder 2400,
// 4620 over the wing's eaves walls): the main block rises above the wing's roof there, and its
// south-east corner stands from 4620 up to 4329. (Nothing was drawn there: 126 to 226 tenths.)
//
// kPlainLeanToCorner: the ground floor's south wall (y 4800) under the south lean-to (falling
// from 3872 at y 3840 to 4412 at y 5040: 4304 over the wall) and, east of x 4800, under the east
// lean-to (3872 at x 4800): the house under the east lean-to rises above the south one there, an
// edge from 4304 up to 3897 (81 to 254 tenths missing).
TEST_F(HouseEdgesTest, TheCornerAboveALowerRoofIsDrawn) {
  const ClosedAtOrigin upper{{Box(0, 0, 4800, 3360), Box(0, 0, 2880, 3360)}, {}};
  const ClosedAtOrigin wing{
      {{{0, 0}, {3840, 0}, {3840, 3840}, {1920, 3840}, {1920, 1920}, {0, 1920}}}, {}};
  // The plain corner is closed under the east lean-to's top edge where it runs on past the upper
  // wall's end, over the south lean-to's verge (exterior_roof_corners_test.cpp).
  const ClosedAtOrigin twoLeanTos{
      {Box(0, 0, 5760, 4800), Box(0, 0, 4800, 3840)},
      {{Point3{4800, 3840, 3872}, Point3{4800, 5040, 4412}, Point3{4800, 5040, 3872}}}};
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kUpperOverLeanTo.description), upper,
                  {{45, 25, 70}, {135, 25, 70}, {20, 15, 60}, {160, 15, 60}});
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kFlushWingL.description), wing,
                  {{270, 15, 50}, {200, 60, 100}, {315, 20, 60}, {360, 15, 50}});
  ExpectEveryEdge(QString::fromUtf8(roof_corner_houses::kPlainLeanToCorner.description),
                  twoLeanTos,
                  {{45, 25, 70}, {20, 15, 60}, {315, 25, 70}, {300, 15, 60}, {340, 20, 60}});

  // The edges by hand.
  Open(QString::fromUtf8(exterior_edge_houses::kUpperOverLeanTo.description), kAtTheOrigin,
       upper);
  Look({45, 25, 70});
  EXPECT_EQ(CornersAt(2880, 0), (std::vector<std::array<int, 2>>{{2746, 3536}, {2746, 3536}}));
  EXPECT_EQ(CornersAt(2880, 3360),
            (std::vector<std::array<int, 2>>{{2746, 3536}, {2746, 3536}}));
  Open(QString::fromUtf8(exterior_edge_houses::kFlushWingL.description), kAtTheOrigin, wing);
  Look({270, 15, 50});
  EXPECT_EQ(CornersAt(3840, 1920), (std::vector<std::array<int, 2>>{{4329, 4620}}));
  Open(QString::fromUtf8(roof_corner_houses::kPlainLeanToCorner.description), kAtTheOrigin,
       twoLeanTos);
  Look({45, 25, 70});
  EXPECT_EQ(CornersAt(4800, 4800), (std::vector<std::array<int, 2>>{{3897, 4304}}));
}

// ---------------------------------------------------------------------------------------------
// The lines under the roof's edges, and the foundation's foot.

// A verge clicked 24 out under eaves 48 out (the gable walls x 0 and 4800, the verges at -240
// and 5040; 747 tenths of the line where each gable wall meets the verge's soffit were missing,
// the line standing 240 inside the house), and one clicked 48 out under eaves 24 out (the line
// stood 240 out in the air): each wall line runs on its gable wall. kUpperOverLeanTo without the
// upper room: the line under the lean-to's verge on the ground floor's south wall runs from the
// upper floor's corner (x 2880) to the lean-to's eaves wall (it started one overhang, 480, east
// of the corner: 215 to 230 tenths missing).
TEST_F(HouseEdgesTest, TheWallLineUnderAVergeRunsAlongTheWallUnderIt) {
  const ClosedAtOrigin box{{Box(0, 0, 4800, 2880)}, {}};
  const std::vector<Eye> round{{45, 20, 60}, {135, 20, 60}, {225, 20, 60}, {315, 20, 60}};
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kShortVergeGable.description), box,
                  round);
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kLongVergeGable.description), box,
                  round);
  ExpectEveryEdge(exterior_edge_houses::UpperOverLeanToWithoutUpperRoom(),
                  {{Box(0, 0, 4800, 3360), Box(0, 0, 2880, 3360)}, {}},
                  {{45, 25, 70}, {135, 25, 70}, {20, 15, 60}, {160, 15, 60}});
}

// kCounterBox: the foundation band's foot (the ground line, 6150) runs on under the counter
// (x 1920..2880 in the south wall y 2880), as its top (the floor level, 5886) does: 491 to 764
// tenths of it were missing, however the wall was drawn. (The counter is open over its 腰壁, which
// the closed house is not: only the edges left out are looked at.)
TEST_F(HouseEdgesTest, TheFoundationRunsOnUnderACounterInAnOuterWall) {
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kCounterBox.description),
                  {{Box(0, 0, 4800, 2880)}, {}},
                  {{360, 15, 50}, {20, 35, 100}, {30, 10, 40}, {330, 10, 40}, {45, 20, 60},
                   {315, 20, 60}},
                  false);
}

// ---------------------------------------------------------------------------------------------
// A bay window with a room drawn in it.

// The bay boxes (exterior_edge_houses::BayBox) on one floor and on the upper floor of two, the
// front whole and in pieces, with the 出窓 room, a 洋室 drawn in the bay and no room: every picture
// from the eyes over the bay's side is that of the bay without a room, draws nothing the house
// closed across the mouth hides and leaves out none of its edges. With a room drawn in the bay
// the house wall stood open across the mouth from the ground (or the upper floor) to the eaves:
// plumb lines at the mouth's ends, no foundation band across it, the far wall seen through the
// hole (998 to 2859 tenths drawn that the closed house hides), the bay's top board gone.
TEST_F(HouseEdgesTest, ABaysRoomLeavesTheHouseWallClosedAcrossItsMouth) {
  const std::vector<Eye> eyes{{270, 15, 50}, {300, 20, 60}, {240, 30, 70}, {330, 25, 60},
                              {250, 45, 40}};
  for (const int floors : {1, 2}) {
    const ClosedAtOrigin closed{
        std::vector<std::vector<PlanPoint>>(size_t(floors), Box(0, 0, 2880, 1920)), {}};
    for (const bool whole : {true, false}) {
      for (const WhereDrawn& at : {kAtTheOrigin, kWhereDrawn[0], kWhereDrawn[1], kWhereDrawn[2]}) {
        SCOPED_TRACE(std::to_string(floors) + " floors, front " + (whole ? "whole" : "in pieces") +
                     ", " + at.name);
        std::vector<std::vector<Stroke>> without;
        for (const int room : {0, 19, 3}) {
          SCOPED_TRACE("room " + std::to_string(room));
          Open(exterior_edge_houses::BayBox(floors, floors, whole, room), at, closed);
          for (size_t e = 0; e < eyes.size(); ++e) {
            const std::vector<Stroke> drawn = Look(eyes[e]);
            for (const std::string& wrong : Wrong(eyes[e], drawn)) ADD_FAILURE() << wrong;
            if (room == 0) {
              without.push_back(drawn);
              continue;
            }
            std::vector<joined_lines::Segment> a, b;
            for (const Stroke& k : without[e]) a.push_back({k.x1, k.z1, k.x2, k.z2});
            for (const Stroke& k : drawn) b.push_back({k.x1, k.z1, k.x2, k.z2});
            for (const auto& d : joined_lines::Differences(a, b, 3, "no room", "a room in the bay"))
              ADD_FAILURE() << "eye " << eyes[e].angle << ":" << eyes[e].height << ": " << d;
          }
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A 片流れ's high side, and one-floor wings whose lower roofs run into the main wall under its
// eaves. The closed houses are traced from the plans (house_outlines.h): each floor's outline,
// the verandas' parapets and the main wall standing up above a wing's roof.

// The eyes that see a shed box's high side falling `falls`: from across it, low and near, and
// high and far, and from either corner beside it (360 from the south, 90 from the west).
std::vector<Eye> HighSideEyes(char falls) {
  const int across = falls == 'S' ? 180 : falls == 'N' ? 360 : falls == 'E' ? 90 : 270;
  const auto turn = [&](int by) { return (across + by + 359) % 360 + 1; };
  return {{turn(0), 12, 50}, {turn(20), 60, 100}, {turn(-45), 20, 60}, {turn(45), 20, 60}};
}

// Whether the model holds a segment of the roof-edge boards (attribute 1) from a to b, either way
// round, within a tenth.
bool HasBoardSegment(const plan::PlanProgram& P, std::array<int, 3> a, std::array<int, 3> b) {
  for (int s = 1; s < P.ViewSettings(1, 1); ++s) {
    if (P.PlanLines(7, 1, s) % 1000 != 1) continue;
    const std::array<int, 3> p{P.PlanLines(1, 1, s), P.PlanLines(2, 1, s), P.PlanLines(3, 1, s)};
    const std::array<int, 3> q{P.PlanLines(4, 1, s), P.PlanLines(5, 1, s), P.PlanLines(6, 1, s)};
    const auto near = [](const std::array<int, 3>& u, const std::array<int, 3>& v) {
      return std::abs(u[0] - v[0]) <= 1 && std::abs(u[1] - v[1]) <= 1 && std::abs(u[2] - v[2]) <= 1;
    };
    if ((near(p, a) && near(q, b)) || (near(p, b) && near(q, a))) return true;
  }
  return false;
}

// A box 0..3840 x 0..2880 under one shed (3 寸) falling each of the four ways, its high side 240
// out beyond its wall or right over it. The wall under an overhanging high side meets the
// soffit 50 under the roof's plane over it: falling south, the roof stands 4304 over the south
// wall (girder 3000) and 4304 - 0.3 x 2880 = 3440 over the north wall, so the line runs from
// (0, 0) to (3840, 0) at 3490 (the edge 72 higher, 3368, at y -240). Its corner lines stopped
// under the soffit with nothing joining them: 2620 to 3982 tenths missing from the eyes across
// the high side. Flush, the high side is the wall's top and nothing more is laid there.
TEST_F(HouseEdgesTest, TheWallTopUnderAShedsHighSideIsDrawn) {
  const ClosedAtOrigin traced{{}, {}, true};
  for (const char falls : {'S', 'N', 'E', 'W'}) {
    for (const bool overhanging : {true, false}) {
      SCOPED_TRACE(std::string("falling ") + falls + (overhanging ? ", overhanging" : ", flush"));
      ExpectEveryEdge(shed_and_wing_houses::ShedBox(falls, overhanging), traced,
                      HighSideEyes(falls));
    }
  }
  // The line by hand, falling south; falling north the same over the south wall (y 2880).
  Open(shed_and_wing_houses::ShedBox('S', true), kAtTheOrigin, traced);
  Look(HighSideEyes('S')[0]);
  EXPECT_TRUE(HasBoardSegment(P, {0, 0, 3490}, {3840, 0, 3490}));
  Open(shed_and_wing_houses::ShedBox('N', true), kAtTheOrigin, traced);
  Look(HighSideEyes('N')[0]);
  EXPECT_TRUE(HasBoardSegment(P, {0, 2880, 3490}, {3840, 2880, 3490}));
  Open(shed_and_wing_houses::ShedBox('S', false), kAtTheOrigin, traced);
  Look(HighSideEyes('S')[0]);
  EXPECT_FALSE(HasBoardSegment(P, {0, 0, 3490}, {3840, 0, 3490}));
}

// PorchUnderHighSide: the high side's soffit and the line where the walls meet it run along each
// wall under the edge, the nearest along each stretch of it: over the porch (or the recess) its
// back wall y 960, 3728 under the roof, so the line at 3778 from x 0 to 1440 (x 1440 to 3360 in
// the recess); over the rest the north wall (3490, where the edge overhangs it). The porch's
// side wall x 1440 meets the soffit along its top from the north wall's line (3490) to the back
// wall (3778), as do the recess's x 1440 and 3360. Flush, the high side is the north wall's top
// and only the porch's (the recess's) walls get the lines. The soffit and the lines were laid
// along the north wall only: from the case's eyes 107 to 1297 tenths of the back wall's top and
// the side wall's sloping top missing. The porch's post stands in the closed house
// (house_outlines::FreePostFaces). With the edge flush the post stands half outside the roof,
// and the view tops that half at the storey's top: its far corner edge shows above it from high
// eyes (the post's own faces, nothing of the soffits), so the flush porch is held to the edges
// it leaves out only.
TEST_F(HouseEdgesTest, APorchSetBackUnderAShedsHighSideMeetsItsSoffit) {
  const ClosedAtOrigin traced{{}, {}, true};
  const std::vector<Eye> eyes{{180, 12, 50}, {135, 20, 60}, {200, 60, 100}, {225, 20, 60},
                              {110, 25, 60}, {240, 15, 50}};
  for (const bool recess : {false, true}) {
    for (const bool flush : {false, true}) {
      SCOPED_TRACE(std::string(recess ? "a recess" : "a porch") +
                   (flush ? ", the edge flush" : ", the edge overhanging"));
      ExpectEveryEdge(shed_and_wing_houses::PorchUnderHighSide(recess, flush), traced, eyes,
                      recess || !flush);
      Open(shed_and_wing_houses::PorchUnderHighSide(recess, flush), kAtTheOrigin, traced);
      Look(eyes[0]);
      const int porchFrom = recess ? 1440 : 0, porchTo = recess ? 3360 : 1440;
      EXPECT_TRUE(HasBoardSegment(P, {porchFrom, 960, 3778}, {porchTo, 960, 3778}));
      EXPECT_TRUE(HasBoardSegment(P, {1440, 0, 3490}, {1440, 960, 3778}));
      EXPECT_EQ(HasBoardSegment(P, {3360, 0, 3490}, {3360, 960, 3778}), recess);
      EXPECT_EQ(HasBoardSegment(P, {1440, 0, 3490}, {4800, 0, 3490}), !recess && !flush);
      EXPECT_EQ(HasBoardSegment(P, {3360, 0, 3490}, {4800, 0, 3490}), recess && !flush);
    }
  }
}

// kShedWingL: the wing's shed (girder 2000, 1.5 寸) stands 4831 over the wing's east wall (x 3840)
// and 4831 - 0.15 x 1920 = 4543 over its west wall (x 1920), its high edge 240 further out
// (4507): the west wall's top under it runs from the main wall (y 1920) to the wing's south wall
// (y 3840) at 4593. kHipAndGableWingsU: the hip wing and the gable wing run into the main south
// wall under the main eaves, each flush with one end of the main block: the main block's corners
// (0, 1920) and (5760, 1920) stand above the wings' roofs. kVerandaLeanToL: the lean-to over the
// veranda (no walls under it) beside the wing's 入母屋. kFlushWingL: case 101's flush wing.
TEST_F(HouseEdgesTest, AWingsLowerRoofRunningIntoTheMainWallLeavesTheEdgesDrawn) {
  const ClosedAtOrigin traced{{}, {}, true};
  ExpectEveryEdge(QString::fromUtf8(shed_and_wing_houses::kShedWingL.description), traced,
                  {{90, 15, 50}, {45, 20, 60}, {135, 25, 70}, {360, 15, 50}});
  ExpectEveryEdge(QString::fromUtf8(shed_and_wing_houses::kHipAndGableWingsU.description), traced,
                  {{360, 15, 50}, {20, 40, 80}, {300, 20, 60}, {60, 20, 60}});
  ExpectEveryEdge(QString::fromUtf8(shed_and_wing_houses::kVerandaLeanToL.description), traced,
                  {{360, 25, 70}, {30, 25, 60}, {90, 15, 50}, {45, 20, 60}});
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kFlushWingL.description), traced,
                  {{360, 15, 50}, {270, 15, 50}, {45, 20, 60}});

  Open(QString::fromUtf8(shed_and_wing_houses::kShedWingL.description), kAtTheOrigin, traced);
  Look({90, 15, 50});
  EXPECT_TRUE(HasBoardSegment(P, {1920, 1920, 4593}, {1920, 3840, 4593}));
}

// kWingRoofAtMainEavesL: the wing's gable starts at the main eaves line (y 2160) with a verge,
// the wing's walls running on under the main eaves to the main wall (y 1920). The step between
// the wing's verges and the main eaves above them closes the house over the wing's walls only,
// from x 1920 to 3840, its plumb lines there from the wing's roof over the walls (4779) up to the
// eaves (4412); out to the wing's eaves (x 1680 and 4080) it stood in the open over the wing's
// overhang and hid the inner corner (1920, 1920) above the wing's roof from the south-west. The
// east wall runs on under the main verge's end past the main block's corner (3840, 1920) to the
// eaves line: the line where it meets the soffit runs on from 4304 + 50 there to 4412 + 50
// (it ended at the corner, the wall's top under the eaves' corner missing from the north-east).
TEST_F(HouseEdgesTest, AWingsRoofStartingAtTheMainEavesLeavesTheEdgesDrawn) {
  const ClosedAtOrigin traced{{}, {}, true};
  const QString text = QString::fromUtf8(shed_and_wing_houses::kWingRoofAtMainEavesL.description);
  ExpectEveryEdge(text, traced, {{30, 25, 60}, {225, 40, 80}, {20, 15, 50}, {135, 25, 70}});

  Open(text, kAtTheOrigin, traced);
  Look({30, 25, 60});
  EXPECT_TRUE(HasBoardSegment(P, {1920, 2160, 4779}, {1920, 2160, 4412}));
  EXPECT_TRUE(HasBoardSegment(P, {3840, 2160, 4779}, {3840, 2160, 4412}));
  EXPECT_FALSE(HasBoardSegment(P, {1680, 2160, 4851}, {1680, 2160, 4412}));
  EXPECT_FALSE(HasBoardSegment(P, {4080, 2160, 4851}, {4080, 2160, 4412}));
  EXPECT_TRUE(HasBoardSegment(P, {3840, 1920, 4354}, {3840, 2160, 4462}));
  // The west wall ends at the main block's corner: its line ends there.
  EXPECT_FALSE(HasBoardSegment(P, {0, 1920, 4354}, {0, 2160, 4462}));
}

// PorchAtCornerUnderHighSide: the high side's soffit runs back over the porch to its back wall
// (y 1440), whose top meets it at 3922 (4304 - 0.3 x 1440 + 50) from x 3840 to 5280, whether or
// not a 垂壁 hangs across the porch's mouth: hanging from the storey's top (4304), far under the
// roof there, it is no wall under the high side. With it the soffit was laid along the 垂壁's
// line and the back wall's top left out (743 + 738 tenths from 225:20:60, 942 from 180:12:50, 996
// + 277 from 200:60:100).
TEST_F(HouseEdgesTest, APorchsBackWallMeetsTheHighSidesSoffitPastABandAcrossItsMouth) {
  const ClosedAtOrigin traced{{}, {}, true};
  const std::vector<Eye> eyes{{180, 12, 50}, {225, 20, 60}, {200, 60, 100}, {135, 20, 60}};
  for (const bool band : {false, true}) {
    SCOPED_TRACE(band ? "a 垂壁 across the mouth" : "the mouth open");
    ExpectEveryEdge(shed_and_wing_houses::PorchAtCornerUnderHighSide(band), traced, eyes, false);
    Open(shed_and_wing_houses::PorchAtCornerUnderHighSide(band), kAtTheOrigin, traced);
    Look(eyes[0]);
    EXPECT_TRUE(HasBoardSegment(P, {3840, 1440, 3922}, {5280, 1440, 3922}));
    EXPECT_FALSE(HasBoardSegment(P, {3840, 0, 3490}, {5280, 0, 3490}));
  }
}

// HighSideOverBay: the north wall's top meets the high side's soffit at 3514 (4304 - 0.35 x 2400
// + 50) over its whole width, x 0..4320, over the bay's mouth (1440..2880) too: the house wall
// runs on above the bay, whose front stands on the high side's line. The view takes the walls in
// pieces up to the bay's waist wall: the line was cut over the bay's width (1202 tenths from
// 180:12:50, 763 from 135:20:60, 751 from 225:20:60), however the north wall was drawn.
TEST_F(HouseEdgesTest, TheWallTopUnderAHighSideRunsOnOverABay) {
  const ClosedAtOrigin traced{{}, {}, true};
  ExpectEveryEdge(shed_and_wing_houses::HighSideOverBay(true), traced,
                  {{180, 12, 50}, {135, 20, 60}, {225, 20, 60}}, false);
  for (const bool wallAcrossMouth : {true, false}) {
    SCOPED_TRACE(wallAcrossMouth ? "the wall drawn across the mouth" : "the wall up to the mouth");
    Open(shed_and_wing_houses::HighSideOverBay(wallAcrossMouth), kAtTheOrigin, traced);
    Look({180, 12, 50});
    EXPECT_TRUE(HasBoardSegment(P, {0, 0, 3514}, {4320, 0, 3514}));
  }
}

}  // namespace
}  // namespace house_edges_test

namespace house_edges_test {
namespace {
// The box with its north-west and south-east corners cut at 45° under a flat roof, seen from the
// south-east and the south across its slanting wall: no edge of the closed house in sight left
// out, the foundation's lines and the ground line under the slanting wall among them.
TEST_F(HouseEdgesTest, TheBandUnderASlantingWallIsDrawnFromTheSouthEast) {
  const ClosedAtOrigin traced{{}, {}, true};
  Open(cut_corner_houses::CutCornerHouse(QStringLiteral("CUTSE"), QString(), true), kAtTheOrigin, traced);
  if (HasFatalFailure()) return;
  for (const Eye& eye : std::vector<Eye>{{315, 20, 60}, {300, 25, 60}, {330, 40, 80}, {345, 15, 70}})
    for (const std::string& wrong : Wrong(eye, Look(eye), false)) ADD_FAILURE() << wrong;
}
}  // namespace
}  // namespace house_edges_test
