// The bird's-eye view of a partition run to its free end through a door with a waist or hanging
// wall beyond it, and of posts standing in the walls' lines: every way a newcomer draws the walls
// (whole, in pieces up to each opening or meeting at each post, module by module), listed as
// written and backwards, the house put in every corner of the canvas and turned a quarter. The
// model by hand, the picture held against rays from the eye and against one form of the house.
//
// Module 1820, wall 105 mm, storey 3000 mm: the wall thickness T = Int(96 / 1820 x 105 x 10) = 55,
// the offset t = T / 1.5 = 36.67, the half-width after the first joint w = round(2t) / 2 = 36.5.
// Levels are tenths above the floor line (negative up), 960 a module: the storey's top
// -CInt(3000 x 960 / 1820) = -1582; a waist wall stands 528 high; a hanging wall adds nothing to
// this view (the passage under it is open from the floor to the storey's top).
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

using authored_houses::Listed;
using authored_houses::Listing;

// The storey's top is kTop (birds_eye_model_fixture.h).
constexpr int kCounterTop = -528;

const Listing kListings[] = {Listing::kAsWritten, Listing::kBackwards};

// Every corner of the canvas (left of and above the origin, and so on round to its lower right)
// and turned a quarter.
const WhereDrawn kEveryCorner[] = {{"left of and above the origin", -6, -5, false},
                                   {"above, to the right", 7, -5, false},
                                   {"below, to the left", -6, 5, false},
                                   {"lower right", 7, 5, false},
                                   {"turned a quarter", 0, 0, true}};

// A form of a house: its name and its description.
using Form = std::pair<std::string, QString>;

// What every house here starts with after its project's name: module 1820, wall 105 mm, storey
// 3000 mm, one floor.
const char* const kHouseHead =
    "module 1820\n"
    "building 500 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\n"
    "area 1 20.0\n"
    "zoom 1.0\n"
    "floor 1\n";

QString HouseText(const char* project, const char* body) {
  return QStringLiteral("project %1\n").arg(QString::fromUtf8(project)) + QString::fromUtf8(kHouseHead) +
         QString::fromUtf8(body);
}

// A box of 4 x 3 modules (0..384 x 0..288) with two partitions run from its walls to free ends
// inside: at x 192 from the north wall through a door (y 96..144) to a 腰壁 counter at its end
// (y 144..192); at x 288 from the south wall through a door (y 240..192) to a 垂壁 (y 192..96)
// over the passage at its end. Drawn whole, each partition runs on from its wall over its door
// to the waist or hanging wall.
const char* const kFreeEnds =
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 0 288 384 288\nwall 0 0 0 288\n"
    "wall 192 0 192 192\nwall 288 288 288 96\n"
    "column 0 0\ncolumn 384 0\ncolumn 384 288\ncolumn 0 288\n"
    "door 192 96 192 144 46 2000 2000\n"
    "window 192 144 192 192 0 0 0 # element 18\n"
    "door 288 240 288 192 46 2000 2000\n"
    "window 288 192 288 96 0 0 0 # element 8\n"
    "window 96 288 192 288 101 900 2000\n"
    "room 2 0 0 384 288\n";

// The ways the walls are drawn: whole, in pieces up to each opening, module by module (a piece
// under each opening) listed along each wall and every other piece first.
std::vector<Form> FreeEndForms() {
  const QString text = HouseText("FREND", kFreeEnds);
  return {{"walls whole", text},
          {"walls in pieces", authored_houses::WithWallsSplitAtOpenings(text)},
          {"walls by module", authored_houses::WithWallsByModule(text, authored_houses::PieceOrder::kAlong)},
          {"walls by module, every other first",
           authored_houses::WithWallsByModule(text, authored_houses::PieceOrder::kAlternate)}};
}

const std::vector<Eye> kFreeEndEyes = {
    {3300, 3100, 75}, {-1500, 1440, 50}, {4800, 1700, 50}, {1700, 6000, 60}, {5500, -1500, 100}};

using BirdsEyeFreeEnd = BirdsEyeVisibility;

// Each partition stands as it does drawn whole: its faces run from its wall over its door to the
// waist or hanging wall at its end, whichever pieces it was drawn in. (Drawn up to the door, the
// partition ended at the door's near end: its faces stopped at the door's surround, t short of
// the waist wall, a hole through the partition there.)
TEST_F(BirdsEyeFreeEnd, APartitionRunsOnOverItsDoorToTheWaistOrHangingWallAtItsEnd) {
  for (const auto& [name, text] : FreeEndForms())
    for (const Listing listing : kListings) {
      SCOPED_TRACE(name + ", " + authored_houses::ListingName(listing));
      ShowSaved(Listed(text, listing));
      // x 1920: the top edges on both faces from the T's corners (36.5 off the centre lines, made
      // whole halves to even: 36) over the door (960..1440) to the waist wall, pushed t beyond
      // the door's end (1476.67); the waist wall's own from there to its end pulled t in (1883).
      EXPECT_EQ(LevelEdgesAlong(1920, 0, 1920, 2880, kTop),
                (std::vector<std::pair<int, int>>{{36, 1477}}));
      EXPECT_EQ(LevelEdgesAlong(1920, 0, 1920, 2880, kCounterTop),
                (std::vector<std::pair<int, int>>{{1477, 1883}}));
      // Storey-high over the door, the waist wall alone beyond it.
      EXPECT_EQ(FacesOver(1920, 0, 1920, 2880, 1920, 1200), std::vector<int>{kTop});
      EXPECT_EQ(FacesOver(1920, 0, 1920, 2880, 1920, 1700), std::vector<int>{kCounterTop});
      // x 2880: from the hanging wall's end pushed t (1920 - 36.67) over the door (1920..2400)
      // to the T's corners (2880 - 36.5, made whole halves to even: 2844); nothing under the
      // hanging wall.
      EXPECT_EQ(LevelEdgesAlong(2880, 0, 2880, 2880, kTop),
                (std::vector<std::pair<int, int>>{{1883, 2844}}));
      EXPECT_EQ(FacesOver(2880, 0, 2880, 2880, 2880, 2200), std::vector<int>{kTop});
      EXPECT_EQ(FacesOver(2880, 0, 2880, 2880, 2880, 1400), std::vector<int>{});
    }
}

// From eyes round the house and low beside the free ends: what rays see, and the picture of the
// walls drawn whole, every way the walls are drawn and listed, and wherever the house is put.
TEST_F(BirdsEyeFreeEnd, EveryWayOfDrawingThePartitionsGivesOnePicture) {
  std::vector<std::vector<PictureSegment>> reference;
  ShowSaved(HouseText("FREND", kFreeEnds));
  ExpectOnePicture(kFreeEndEyes, "free_ends_reference", reference);
  for (const auto& [name, text] : FreeEndForms()) {
    for (const Listing listing : kListings) {
      const std::string label = name + ", " + authored_houses::ListingName(listing);
      SCOPED_TRACE(label);
      ShowSaved(Listed(text, listing));
      ExpectOnePicture(kFreeEndEyes, label, reference);
    }
    for (const WhereDrawn& at : kEveryCorner) {
      const std::string label = name + ", " + at.name;
      SCOPED_TRACE(label);
      ShowSaved(PutThere(text, at));
      ExpectOnePicture(
          kFreeEndEyes, label, reference, [&](const Eye& e) { return EyeThere(e, at, 2880); },
          [&](const PictureSegment& s) { return BackFromThere(s, at, 2880); });
    }
  }
}

}  // namespace
