// The interior of a bay window and of hanging and waist walls (垂壁, 腰壁) however the walls
// under and around them were drawn: a bay's front whole under its fitting, in pieces up to it or
// module by module with a piece under it; the house's wall whole under the bay's waist wall
// (出窓腰壁), in pieces up to it or module by module; partitions whole under a 垂壁 passage and a
// 腰壁 counter, in pieces up to them or module by module; every listing; the house left of and
// above the origin, to the lower right and turned a quarter. Each look shows the picture of the
// drawing in pieces, which rays from the eye confirm, and the rooms beyond a passage or a
// counter are seen through it.
//
// Module 1820, foundation 500 mm, girder 3000 mm: the floor at 6150, the storey's top at
// CInt(6150 - 3000 x 960 / 1820) = 4568 above the floor's CInt(6150 - 500 x 960 / 1820) = 5886,
// so the ceiling at 4568 + 6150 - 5886 = 4832. The wall 105 mm thick: 96 / 1820 x 105 x 10 =
// 55.38 tenths, the inset of a part wall's ends CInt(55.38 / 1.5) = 37.
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "tests/plan/interior/interior_looks.h"

namespace {

using namespace interior_looks;
namespace bh = bay_and_part_wall_houses;

constexpr double kCeilingZ = 4832;
constexpr double kInset = 37;

// The ways a wall is drawn under what stands in it.
enum class Drawn { kWhole, kPieces, kByModule };
const char* DrawnName(Drawn d) {
  return d == Drawn::kWhole ? "whole" : d == Drawn::kPieces ? "in pieces" : "by module";
}

// The house's walls (the sample writer's "wall" lines) drawn `d` under what lies on them.
QString HouseWalls(const QString& description, Drawn d) {
  if (d == Drawn::kPieces) return authored_houses::WithWallsSplitAtOpenings(description);
  if (d == Drawn::kByModule)
    return authored_houses::WithWallsByModule(description, authored_houses::PieceOrder::kAlternate);
  return description;
}

// kBayNorth with a front of kind `kind` (302 出窓2枚戸, 306 出窓ﾌｨｯｸｽ), 900 mm under an 1800 mm
// head, drawn `front`; the house's north wall across the bay's mouth drawn `house`.
QString BayHouse(int kind, int field6, Drawn front, Drawn house) {
  const QString base = HouseWalls(QString::fromUtf8(bh::kBayNorth), house);
  QString lines = bh::BayFront(kind, field6, 900, 1800, front == Drawn::kWhole);
  if (front == Drawn::kByModule) lines += QStringLiteral("wall 120 0 168 0 # element 301\n");
  return base + lines;
}

// A level line of the model (the view frame's plan, as the build leaves it, the sight along its
// y): its height and length, and how far ahead of the eye its middle lies.
struct LevelLine {
  double z, length, ahead;
};

class InteriorBayAndPartWallsTest : public LooksTest {
 protected:
  // The level lines of the model of the look last built.
  std::vector<LevelLine> LevelLines() const {
    const plan::InteriorViewWork& W = P.InteriorView;
    const double eyeY = W.ViewParams(1, kEyeY);
    std::vector<LevelLine> out;
    for (int n = 1; n < W.ModelSegmentCount; ++n) {
      if (W.Entities2D(1, 3, n) != W.Entities2D(1, 6, n)) continue;
      const double x1 = W.Entities2D(1, 1, n), y1 = W.Entities2D(1, 2, n);
      const double x2 = W.Entities2D(1, 4, n), y2 = W.Entities2D(1, 5, n);
      out.push_back({double(W.Entities2D(1, 3, n)), std::hypot(x2 - x1, y2 - y1),
                     std::fabs((y1 + y2) / 2 - eyeY)});
    }
    return out;
  }

  // How many level lines of the last model lie at height z, `length` long, `ahead` of the eye
  // (any distance where ahead is negative), each within 2.
  int CountLevel(double z, double length, double ahead = -1) const {
    int n = 0;
    for (const LevelLine& l : LevelLines())
      if (std::fabs(l.z - z) < 0.5 && std::fabs(l.length - length) <= 2 &&
          (ahead < 0 || std::fabs(l.ahead - ahead) <= 2))
        ++n;
    return n;
  }

  // kBayNorth's bay looked at straight from `look` ({1, 144, 200, 144, 0}) in each drawing: its
  // front stands 2000 ahead of the eye and its sides (480 long) 1760 ahead at their middles. The
  // fitting's opening under its 1800 mm head: from 6150 - CInt(1830 x 960 / 1820) = 5185 down by
  // CInt(900 x 960 / 1820) = 475 to 5660; the bay's frame 30 above and 50 below, at 5155 and
  // 5710, runs along the front's two pieces beside the fitting (240 each) and along both sides.
  void ExpectTheBaysFrame(const std::vector<std::pair<std::string, QString>>& drawings,
                          const Look& look) {
    for (const auto& [what, drawing] : drawings) {
      SCOPED_TRACE(what);
      Views(drawing, {look});
      for (const double z : {5155.0, 5710.0}) {
        EXPECT_EQ(CountLevel(z, 240, 2000), 2) << "the front beside the fitting at " << z;
        EXPECT_EQ(CountLevel(z, 480, 1760), 2) << "the sides at " << z;
      }
    }
  }

  // Every drawing of `drawings` (the first is the reference, judged by rays), every listing of
  // the reference's walls drawn whole, and the whole drawing moved and turned: the reference's
  // pictures.
  void ExpectOnePicture(const std::vector<std::pair<std::string, QString>>& drawings,
                        const std::vector<Look>& looks, double depth) {
    const std::vector<View> reference = Views(drawings[0].second, looks, looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
      SCOPED_TRACE(Where(looks[i]));
      EXPECT_GT(reference[i].picture.size(), 10u);
      HeldByRays(reference[i].sight);
    }
    const auto expectReference = [&](const std::vector<View>& views, const std::string& what) {
      SCOPED_TRACE(what);
      ASSERT_EQ(views.size(), reference.size());
      for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(Where(looks[i]));
        for (const auto& d : joined_lines::Differences(reference[i].picture, views[i].picture, 3,
                                                       "only in pieces", "only this"))
          ADD_FAILURE() << d;
      }
    };
    for (size_t k = 1; k < drawings.size(); ++k)
      expectReference(Views(drawings[k].second, looks), drawings[k].first);
    const QString& whole = drawings.back().second;
    for (const auto& [listing, relist] : authored_houses::Relistings())
      expectReference(Views(relist(whole), looks), drawings.back().first + ", " + listing);
    std::vector<Look> upLeft, lowerRight, turned;
    for (const Look& l : looks) {
      upLeft.push_back(MovedLook(l, -6, -5));
      lowerRight.push_back(MovedLook(l, 7, 5));
      turned.push_back(TurnedLook(l, depth));
    }
    expectReference(Views(authored_houses::Moved(whole, -6, -5), upLeft),
                    drawings.back().first + ", left of and above the origin");
    expectReference(Views(authored_houses::Moved(whole, 7, 5), lowerRight),
                    drawings.back().first + ", lower right");
    expectReference(Views(authored_houses::Turned(whole), turned),
                    drawings.back().first + ", turned a quarter");
  }
};

// kBayNorth: the 洋室 0..288 x 48..240, the bay 96..192 x 0..48 beyond the house's north wall.
// From the room toward the bay, across it and from a corner: the bay's box (its floor, its
// sides and its front at y 0 with the fitting) beyond the mouth, for each front kind. Drawn whole
// the front lost the bay's walls, and the house's wall drawn whole across the mouth under the
// bay's waist wall closed the bay off.
TEST_F(InteriorBayAndPartWallsTest, ABayShowsOneBoxHoweverItsFrontAndTheHouseWallAreDrawn) {
  const std::vector<Look> looks{{1, 144, 200, 144, 0}, {1, 250, 200, 100, 20},
                                {1, 40, 150, 150, 10}};
  for (const auto& [kind, field6] : {std::pair<int, int>{302, 6}, std::pair<int, int>{306, 0}}) {
    SCOPED_TRACE(kind);
    std::vector<std::pair<std::string, QString>> drawings;
    for (const Drawn house : {Drawn::kPieces, Drawn::kByModule, Drawn::kWhole})
      for (const Drawn front : {Drawn::kPieces, Drawn::kByModule, Drawn::kWhole})
        drawings.push_back({std::string("house wall ") + DrawnName(house) + ", front " +
                                DrawnName(front),
                            BayHouse(kind, field6, front, house)});
    ExpectOnePicture(drawings, looks, 240);
    ExpectTheBaysFrame(drawings, looks[0]);
  }
}

// kBayNorth's bay (its front whole under a 出窓2枚戸) with a side or the front clicked in two
// pieces meeting end to end where nothing else meets them (BayWallsInTwo): the picture of the bay
// with its walls clicked whole from the room toward the bay, across it and from a corner, which
// rays confirm, in every listing and place; by hand, looking straight at the bay, its frame runs
// along each side whole and along the front's pieces beside the fitting (ExpectTheBaysFrame).
// (Taken each apart, the pieces parted the frame's lines at the joint and stood a line between
// them there.)
TEST_F(InteriorBayAndPartWallsTest, ABayWallClickedInTwoShowsTheWallClickedWhole) {
  const std::vector<Look> looks{
      {1, 144, 200, 144, 0}, {1, 250, 200, 100, 20}, {1, 40, 150, 150, 10}};
  const QString whole = BayHouse(302, 6, Drawn::kWhole, Drawn::kWhole);
  const std::vector<bh::Drawing> inTwo = bh::BayWallsInTwo(whole);
  ASSERT_EQ(inTwo.size(), 6u);
  std::vector<std::pair<std::string, QString>> drawings{{"bay walls whole", whole}};
  for (const bh::Drawing& d : inTwo) drawings.push_back({d.name, d.description});
  ExpectOnePicture(drawings, looks, 240);
  ExpectOnePicture({drawings[0], drawings[2]}, looks, 240);
  ExpectTheBaysFrame(drawings, looks[0]);
}

// Two bays side by side sharing a side line (TwoBaysHouse): the shared side drawn once, twice
// (each bay's own), once in two pieces and twice with one in two (the last also with the house's
// walls module by module): one picture from the room toward the bays, across them and from a
// corner, which rays confirm, in every listing and place. By hand, looking from (160, 200) toward
// the bays, their frames (5155 and 5710) run along the fronts' four pieces beside the fittings
// (240 each, 2000 ahead) and along the sides whole (480, 1760 ahead at their middles), the shared
// side's once for each bay that draws it as its own.
TEST_F(InteriorBayAndPartWallsTest, TwoBaysSharingASideShowOnePictureHoweverItIsDrawn) {
  using bh::Shared;
  const std::vector<Look> looks{
      {1, 160, 200, 160, 0}, {1, 350, 200, 150, 20}, {1, 40, 150, 250, 10}};
  std::vector<std::pair<std::string, QString>> drawings;
  for (const Shared shared :
       {Shared::kOnce, Shared::kTwice, Shared::kOnceInTwo, Shared::kTwiceOneInTwo})
    drawings.push_back({bh::SharedName(shared), bh::TwoBaysHouse(shared, 6, 0)});
  drawings.push_back(
      {drawings[3].first + ", walls by module", HouseWalls(drawings[3].second, Drawn::kByModule)});
  ExpectOnePicture(drawings, looks, 240);
  for (const auto& [what, drawing] : drawings) {
    SCOPED_TRACE(what);
    Views(drawing, {looks[0]});
    for (const double z : {5155.0, 5710.0}) {
      EXPECT_EQ(CountLevel(z, 240, 2000), 4) << "the fronts beside the fittings at " << z;
      int sides = 0;
      for (const LevelLine& l : LevelLines()) {
        if (std::fabs(l.z - z) >= 0.5 || std::fabs(l.ahead - 1760) > 2) continue;
        EXPECT_NEAR(l.length, 480, 2) << "a side at " << z;
        ++sides;
      }
      // The shared side once for each bay whose own wall it is.
      const bool twice = what.rfind(bh::SharedName(Shared::kTwice), 0) == 0;
      EXPECT_EQ(sides, twice ? 4 : 3) << z;
    }
  }
}

// kPassage: a 和室 (0..192), an LDK (192..384) and a 台所 (384..576), 0..192 deep; a 垂壁 over
// the passage x 192, y 48..144, and a 腰壁 under the counter x 384, y 24..120. However the
// partitions are drawn, the LDK looks through the passage into the 和室 and over the counter
// into the 台所, and the part walls are what their elements draw: the 垂壁's band under the
// ceiling, level lines at the ceiling, 10, 450 and 470 below it, from end to end less the inset
// (960 - 2 x 37 = 886); the 腰壁's box, CInt(1100 / 1000 x 48 x 10) = 528 high (its top at 6150
// - 528 = 5622), its long sides 886 and its ends 2 x 37 = 74. Drawn whole the partitions stood
// as solid walls, and neither room beyond was seen.
TEST_F(InteriorBayAndPartWallsTest, APassageAndACounterShowTheRoomsBeyondHoweverThePartitionsAreDrawn) {
  const QString passage = QString::fromUtf8(bh::kPassage);
  const std::vector<Look> looks{{1, 300, 96, 0, 96}, {1, 250, 72, 576, 72},
                                {1, 560, 170, 200, 60}, {1, 500, 150, 300, 60}};
  const std::vector<std::pair<std::string, QString>> drawings{
      {"in pieces", HouseWalls(passage, Drawn::kPieces)},
      {"by module", HouseWalls(passage, Drawn::kByModule)},
      {"by module along",
       authored_houses::WithWallsByModule(passage, authored_houses::PieceOrder::kAlong)},
      {"whole", passage}};
  ExpectOnePicture(drawings, looks, 192);
  for (const auto& [what, drawing] : drawings) {
    SCOPED_TRACE(what);
    // From (300, 96) toward the 和室: the 垂壁 108 ahead, the 和室's west wall 300 ahead.
    Views(drawing, {looks[0]});
    for (const double z : {kCeilingZ, kCeilingZ + 10, kCeilingZ + 450, kCeilingZ + 470})
      EXPECT_EQ(CountLevel(z, 960 - 2 * kInset, 1080), 1) << "垂壁 at " << z;
    bool farWall = false;
    for (const LevelLine& l : LevelLines())
      farWall = farWall || (l.z == kFloorZ && std::fabs(l.ahead - 3000) <= 2);
    EXPECT_TRUE(farWall) << "the 和室's west wall seen through the passage";
    // From (250, 72) toward the 台所: the 腰壁 134 ahead, the 台所's east wall 326 ahead.
    Views(drawing, {looks[1]});
    EXPECT_EQ(CountLevel(5622, 960 - 2 * kInset), 2);
    EXPECT_EQ(CountLevel(5622, 2 * kInset), 2);
    farWall = false;
    for (const LevelLine& l : LevelLines())
      farWall = farWall || (l.z == kFloorZ && std::fabs(l.ahead - 3260) <= 2);
    EXPECT_TRUE(farWall) << "the 台所's east wall seen over the counter";
  }
}

}  // namespace
