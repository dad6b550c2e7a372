// The bird's-eye view of a bay window and of hanging and waist walls (垂壁, 腰壁) however the walls
// under and around them were drawn (bay_and_part_wall_houses.h): a bay's front whole under its
// fitting, in pieces up to it or module by module with a piece under it; the house's walls whole
// under the bay's waist wall (出窓腰壁), the 垂壁 and the 腰壁, in pieces up to them or module by
// module; two listings; the house left of and above the origin, to the lower right and turned a
// quarter. The model by hand, the picture held against rays from the eye and against the
// drawing in pieces.
//
// Module 1820, wall 105 mm, storey 3000 mm. The model's levels are tenths above the floor line
// (negative up), 960 a module: the storey's top -CInt(3000 x 960 / 1820) = -1582. A bay fitting
// 900 mm high under an 1800 mm head: its opening from -CInt(1830 x 960 / 1820) = -965 down by
// CInt(900 x 960 / 1820) = 475 to -490; the bay's frame 30 above and 50 below: -995 and -440. A
// waist wall stands 528 high; a hanging wall adds nothing to this view: the passage under it is
// open from the floor to the storey's top.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

namespace houses = bay_and_part_wall_houses;
using authored_houses::Listed;
using authored_houses::Listing;

constexpr int kStoreyTop = -1582, kBayHigh = -995, kBayLow = -440, kWaistTop = -528;

// The ways the bay's front (96..192 at y 0) is drawn under its fitting (120..168): whole, in two
// pieces up to it, and module by module (the front is one module) with a piece under it.
QString BayHouse(int fittingKind, const char* front) {
  const int field6 = fittingKind == 302 ? 2102 : 101;
  const std::string f = front;
  QString lines = QString::fromUtf8(houses::kBayNorth) +
                  houses::BayFront(fittingKind, field6, 900, 1800, f == "whole");
  if (f == "by module") lines += QStringLiteral("wall 120 0 168 0 # element 301\n");
  return lines;
}

// The ways the house's walls are drawn: as written (whole under the bay's waist wall, the 垂壁
// and the 腰壁), in pieces up to them, and module by module.
struct WallForm {
  const char* name;
  QString (*draw)(const QString&);
};
QString AsWritten(const QString& d) { return d; }
QString ByModule(const QString& d) {
  return authored_houses::WithWallsByModule(d, authored_houses::PieceOrder::kAlternate);
}
const WallForm kWallForms[] = {{"walls whole", AsWritten},
                               {"walls in pieces", authored_houses::WithWallsSplitAtOpenings},
                               {"walls by module", ByModule}};

const WhereDrawn kWhereDrawn[] = {{"left of and above the origin", -6, -5, false},
                                  {"lower right", 7, 5, false},
                                  {"turned a quarter", 0, 0, true}};

struct Case {
  const char* name;
  QString house;  // as the reference draws it: every wall in pieces up to what stands in it
  std::vector<std::pair<std::string, QString>> forms;
  int depth;  // the largest wall y, tenths
  std::vector<Eye> eyes;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const int kind : {302, 306}) {
    Case c{kind == 302 ? "bay 302" : "bay 306",
           authored_houses::WithWallsSplitAtOpenings(BayHouse(kind, "in pieces")),
           {},
           2400,
           {{3200, 3200, 75}, {1440, -2400, 60, 75}, {-1500, -300, 75, 75}}};
    for (const char* front : {"whole", "in pieces", "by module"})
      for (const WallForm& form : kWallForms)
        c.forms.push_back({std::string("front ") + front + ", " + form.name, form.draw(BayHouse(kind, front))});
    cases.push_back(c);
  }
  const QString passage = QString::fromUtf8(houses::kPassage);
  Case c{"passage and counter",
         authored_houses::WithWallsSplitAtOpenings(passage),
         {},
         1920,
         {{3200, 3200, 75}, {2880, 960, 100, 75}, {-1000, 2800, 60, 75}}};
  for (const WallForm& form : kWallForms) c.forms.push_back({form.name, form.draw(passage)});
  cases.push_back(c);
  return cases;
}

class BirdsEyeBayAndPartWalls : public BirdsEyeVisibility {
 protected:
  void Show(const QString& text) { ShowSaved(text); }

  // `text` put `at` (`depth` the largest wall y, tenths, about which it turns), seen from `eyes`
  // moved or turned with it: what rays see, and, taken back, the pictures of `reference`.
  void ExpectPlacedPicture(const QString& text, const WhereDrawn& at, int depth,
                           const std::vector<Eye>& eyes, const std::string& name,
                           std::vector<std::vector<PictureSegment>>& reference) {
    const std::string label = name + ", " + at.name;
    SCOPED_TRACE(label);
    ShowSaved(PutThere(text, at));
    ExpectOnePicture(
        eyes, label, reference, [&](const Eye& e) { return EyeThere(e, at, depth); },
        [&](const PictureSegment& s) { return BackFromThere(s, at, depth); });
  }

  // A bay's frame (its edges above the fitting's head and below its sill) along the whole plan
  // line from a to b, in one stretch.
  void ExpectFrameAlong(int ax, int ay, int bx, int by) const {
    const int length = int(std::lround(std::hypot(bx - ax, by - ay)));
    for (const int level : {kBayHigh, kBayLow})
      EXPECT_EQ(LevelEdgesAlong(ax, ay, bx, by, level),
                (std::vector<std::pair<int, int>>{{0, length}}))
          << "the frame at " << level << " along (" << ax << ", " << ay << ")-(" << bx << ", "
          << by << ")";
  }

  // The model's plumb edges standing at plan point (x, y).
  int PlumbEdgesAt(int x, int y) const {
    int n = 0;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (e(1) == x && e(4) == x && e(3) == y && e(6) == y && e(2) != e(5)) ++n;
    }
    return n;
  }
};

// The bay's frame and the open mouth, the passage open from the floor to the storey's top and
// the counter's waist wall, by hand, every way the walls are drawn and listed. (Drawn whole, the
// bay's front found no heights and the bay was lost; the house wall stood storey-high across the
// bay's mouth, the passage and the counter.)
TEST_F(BirdsEyeBayAndPartWalls, TheModelStandsAsTheHouseIsBuiltHoweverTheWallsAreDrawn) {
  for (const Case& c : Cases())
    for (const auto& [name, text] : c.forms)
      for (const Listing listing : {Listing::kAsWritten, Listing::kBackwards}) {
        SCOPED_TRACE(std::string(c.name) + ", " + name + ", " + authored_houses::ListingName(listing));
        ShowSaved(Listed(text, listing));
        if (std::string(c.name) == "passage and counter") {
          // The partition at x 1920: storey-high up to the passage (y 480..1440), nothing in it.
          EXPECT_EQ(FacesOver(1920, 0, 1920, 1920, 1920, 240), std::vector<int>{kStoreyTop});
          EXPECT_EQ(FacesOver(1920, 0, 1920, 1920, 1920, 960), std::vector<int>{});
          // Its top edges run on both faces from the T's corners (w = 36.5 off the centre lines,
          // made whole halves to even: 36, 1884) up to the passage, pushed t = 36.67 into it.
          EXPECT_EQ(LevelEdgesAlong(1920, 0, 1920, 1920, kStoreyTop),
                    (std::vector<std::pair<int, int>>{{36, 517}, {1403, 1884}}));
          // The partition at x 3840: the counter's waist wall (y 240..1200) alone stands in it.
          EXPECT_EQ(FacesOver(3840, 0, 3840, 1920, 3840, 720), std::vector<int>{kWaistTop});
          // Its edges along both faces, pulled t in from its ends.
          EXPECT_EQ(LevelEdgesAlong(3840, 0, 3840, 1920, kWaistTop),
                    (std::vector<std::pair<int, int>>{{277, 1163}}));
        } else {
          // The bay's frame along its front (y 0, x 960..1920) and its sides, above the fitting's
          // head and below its sill.
          for (const int level : {kBayHigh, kBayLow}) {
            EXPECT_EQ(LevelEdgesAlong(960, 0, 1920, 0, level),
                      (std::vector<std::pair<int, int>>{{0, 960}}));
            EXPECT_EQ(LevelEdgesAlong(960, 0, 960, 480, level),
                      (std::vector<std::pair<int, int>>{{0, 480}}));
          }
          // The mouth (y 480, x 960..1920) open: no face stands in it, the wall's top edges run
          // from the corners (36.5 out, made whole halves to even: -36, 2916) up to it, pushed t
          // into it.
          EXPECT_EQ(FacesOver(0, 480, 2880, 480, 1440, 480), std::vector<int>{});
          EXPECT_EQ(LevelEdgesAlong(0, 480, 2880, 480, kStoreyTop),
                    (std::vector<std::pair<int, int>>{{-36, 997}, {1883, 2916}}));
        }
      }
}

// From eyes over and round each house, low and high: what rays see, and the picture of the
// walls in pieces, every way the walls are drawn, listed as written and backwards, and wherever
// the house is put, the eye moved or turned with it.
TEST_F(BirdsEyeBayAndPartWalls, EveryWayOfDrawingTheWallsGivesOnePicture) {
  for (const Case& c : Cases()) {
    std::vector<std::vector<PictureSegment>> reference;
    ShowSaved(c.house);
    ExpectOnePicture(c.eyes, std::string(c.name) + "_reference", reference);
    for (const auto& [name, text] : c.forms)
      for (const Listing listing : {Listing::kAsWritten, Listing::kBackwards}) {
        const std::string label = std::string(c.name) + ", " + name + ", " +
                                  authored_houses::ListingName(listing);
        SCOPED_TRACE(label);
        ShowSaved(Listed(text, listing));
        ExpectOnePicture(c.eyes, label, reference);
      }
    for (const WhereDrawn& at : kWhereDrawn)
      for (const auto& [name, text] : c.forms)
        ExpectPlacedPicture(text, at, c.depth, c.eyes, std::string(c.name) + ", " + name,
                            reference);
  }
}

// kBayNorth's bay (its front whole under a 出窓2枚戸) with a side or the front clicked in two
// pieces meeting end to end where nothing else meets them (BayWallsInTwo), listed as written and
// backwards, and two of them wherever the house is put: the picture of the bay's walls clicked
// whole, which rays confirm. By hand the model has no plumb edge at the joint, and the bay's frame
// runs along its sides (x 960 and 1920, y 0..480) and its front. (Taken each apart, the pieces
// stood an edge at the joint from the frame's foot to its top.)
TEST_F(BirdsEyeBayAndPartWalls, ABayWallClickedInTwoShowsTheWallClickedWhole) {
  const std::vector<Eye> eyes{{3200, 3200, 75}, {1440, -2400, 60, 75}, {-1500, -300, 75, 75}};
  const QString whole = BayHouse(302, "whole");
  const std::vector<houses::Drawing> inTwo = houses::BayWallsInTwo(whole);
  ASSERT_EQ(inTwo.size(), 6u);
  // The joints, tenths, in the order of BayWallsInTwo.
  const std::pair<int, int> joints[] = {{960, 400},  {960, 240}, {1920, 80},
                                        {1920, 240}, {1080, 0},  {1800, 0}};
  std::vector<std::vector<PictureSegment>> reference;
  Show(whole);
  ExpectOnePicture(eyes, "bay walls whole", reference);
  for (size_t k = 0; k < inTwo.size(); ++k)
    for (const Listing listing : {Listing::kAsWritten, Listing::kBackwards}) {
      const std::string label = inTwo[k].name + ", " + authored_houses::ListingName(listing);
      SCOPED_TRACE(label);
      Show(Listed(inTwo[k].description, listing));
      ExpectOnePicture(eyes, label, reference);
      EXPECT_EQ(PlumbEdgesAt(joints[k].first, joints[k].second), 0);
      ExpectFrameAlong(960, 0, 960, 480);
      ExpectFrameAlong(1920, 0, 1920, 480);
      ExpectFrameAlong(960, 0, 1920, 0);
    }
  for (const WhereDrawn& at : kWhereDrawn)
    for (const size_t k : {size_t(1), size_t(5)})
      ExpectPlacedPicture(inTwo[k].description, at, 2400, eyes, inTwo[k].name, reference);
}

// Two bays side by side sharing a side line (TwoBaysHouse): the shared side drawn once, twice
// (each bay's own), once in two pieces and twice with one in two, the house's walls whole, in
// pieces and module by module, as written and backwards, and the last wherever the house is put:
// one picture, which rays confirm. By hand each bay's frame runs along the fronts (y 0, from x
// 960 to 2880) and the outer sides (x 960 and 2880, y 0..480), and no plumb edge stands at a
// joint of the shared side (x 1920, y 240 and 160).
TEST_F(BirdsEyeBayAndPartWalls, TwoBaysSharingASideShowOnePictureHoweverItIsDrawn) {
  using houses::Shared;
  const std::vector<Eye> eyes{
      {3200, 3200, 75}, {1920, -2400, 60, 75}, {-1500, -300, 75, 75}, {4800, -600, 60, 75}};
  std::vector<std::vector<PictureSegment>> reference;
  for (const Shared shared :
       {Shared::kOnce, Shared::kTwice, Shared::kOnceInTwo, Shared::kTwiceOneInTwo})
    for (const WallForm& form : kWallForms)
      for (const Listing listing : {Listing::kAsWritten, Listing::kBackwards}) {
        const std::string label = std::string(houses::SharedName(shared)) + ", " + form.name +
                                  ", " + authored_houses::ListingName(listing);
        SCOPED_TRACE(label);
        Show(Listed(form.draw(houses::TwoBaysHouse(shared, 2102, 101)), listing));
        ExpectOnePicture(eyes, label, reference);
        EXPECT_EQ(PlumbEdgesAt(1920, 240) + PlumbEdgesAt(1920, 160), 0);
        ExpectFrameAlong(960, 0, 2880, 0);
        ExpectFrameAlong(960, 0, 960, 480);
        ExpectFrameAlong(2880, 0, 2880, 480);
      }
  for (const WhereDrawn& at : kWhereDrawn)
    ExpectPlacedPicture(houses::TwoBaysHouse(Shared::kTwiceOneInTwo, 2102, 101), at, 2400, eyes,
                        houses::SharedName(Shared::kTwiceOneInTwo), reference);
}

}  // namespace
