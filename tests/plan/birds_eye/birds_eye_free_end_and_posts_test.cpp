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

// The description with every wall drawn in pieces meeting at each column standing on its line
// between its ends; every other line as it stands.
QString WithWallsCutAtColumns(const QString& description) {
  std::vector<std::array<double, 2>> columns;
  for (const QString& line : description.split('\n')) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() >= 3 && w[0] == "column") columns.push_back({w[1].toDouble(), w[2].toDouble()});
  }
  QStringList out;
  for (const QString& line : description.split('\n')) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() != 5 || w[0] != "wall") {
      out << line;
      continue;
    }
    const double x1 = w[1].toDouble(), y1 = w[2].toDouble(), x2 = w[3].toDouble(), y2 = w[4].toDouble();
    const double dx = x2 - x1, dy = y2 - y1;
    std::vector<double> cuts{0, 1};
    for (const auto& [x, y] : columns) {
      if ((x - x1) * dy != (y - y1) * dx) continue;
      const double t = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
      if (t > 0 && t < 1) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t c = 0; c + 1 < cuts.size(); ++c)
      out << QStringLiteral("wall %1 %2 %3 %4")
                 .arg(x1 + cuts[c] * dx)
                 .arg(y1 + cuts[c] * dy)
                 .arg(x1 + cuts[c + 1] * dx)
                 .arg(y1 + cuts[c + 1] * dy);
  }
  return out.join('\n');
}

// A house with posts at its corners, one standing free in the room, and (`inTheWalls`) posts
// standing in its walls' lines.
struct PostHouse {
  const char* name;
  const char* project;
  const char* house;  // the corner and free posts
  const char* posts;  // the posts in the walls' lines
  int depth;          // the largest wall y, tenths
  std::vector<Eye> eyes;
  QString Text(bool inTheWalls) const {
    return HouseText(project, house) + (inTheWalls ? QString::fromUtf8(posts) : QString());
  }
};

const PostHouse kPostHouses[] = {
    // A box of 5 x 3 modules (0..480 x 0..288), a window in the south wall; a post in the middle
    // of the north wall, one in the east wall, two in the west wall and four along the south
    // wall, two of them at the window's ends.
    {"box",
     "POSTS",
     "wall 0 0 480 0\nwall 480 0 480 288\nwall 480 288 0 288\nwall 0 288 0 0\n"
     "column 0 0\ncolumn 480 0\ncolumn 480 288\ncolumn 0 288\n"
     "column 240 144\n"
     "window 192 288 288 288 101 900 2000\n"
     "room 2 0 0 480 288\n",
     "column 240 0\ncolumn 480 144\ncolumn 0 96\ncolumn 0 192\n"
     "column 96 288\ncolumn 192 288\ncolumn 288 288\ncolumn 384 288\n",
     2880,
     {{7680, 4610, 50, 75}, {7680, 4610, 75, 75}, {3200, 3200, 75}, {-1500, -1500, 60}, {2400, 6000, 100}}},
    // A box of 4 x 3 modules with its two north corners cut by slanting walls, from (0, 96) to
    // (96, 0) and from (288, 0) to (384, 96): a post in the middle of each slanting wall and one
    // in the north wall.
    {"cut corners",
     "POSTC",
     "wall 0 96 96 0\nwall 96 0 288 0\nwall 288 0 384 96\nwall 384 96 384 288\n"
     "wall 384 288 0 288\nwall 0 288 0 96\n"
     "column 0 96\ncolumn 96 0\ncolumn 288 0\ncolumn 384 96\ncolumn 384 288\ncolumn 0 288\n"
     "column 192 144\n"
     "room 2 0 0 384 288\n",
     "column 48 48\ncolumn 336 48\ncolumn 192 0\n",
     2880,
     {{6000, 4000, 50}, {6000, -2000, 75}, {3200, 3200, 75}, {1000, 1000, 60}}},
};

// The ways the walls with posts in them are drawn: whole over the posts, in pieces meeting at
// each post, module by module (the box's posts on module lines, so at the joints of the pieces), each
// shown as drawn; and whole, saved (the save's clean-up cuts the walls at the posts).
struct PostForm {
  const char* name;
  QString (*draw)(const QString&);
  bool saved;
};
QString Unchanged(const QString& d) { return d; }
QString ModuleByModule(const QString& d) {
  return authored_houses::WithWallsByModule(d, authored_houses::PieceOrder::kAlternate);
}
const PostForm kPostForms[] = {{"walls whole over the posts", Unchanged, false},
                               {"walls in pieces meeting at the posts", WithWallsCutAtColumns, false},
                               {"walls by module", ModuleByModule, false},
                               {"walls whole, saved", Unchanged, true}};

class BirdsEyePosts : public BirdsEyeVisibility {
 protected:
  void Show(const PostForm& form, const QString& text) {
    if (form.saved) ShowSaved(text);
    else ShowAsDrawn(text);
  }
};

// A post in a wall's line is the wall's own: it adds no edge to the model, however the wall was
// drawn. The model's storey-high edges are those of the house without those posts: one at each
// side of each corner (where a corner post adds nothing) and the four of the post standing free
// in the room. (A post where a wall's pieces met in line, or on a wall drawn whole, got a box as
// thick as the wall: storey-high edges down both of its flat faces and a square on its top.)
TEST_F(BirdsEyePosts, APostInAWallsLineAddsNothingWhileAFreePostStandsAsABox) {
  for (const PostHouse& h : kPostHouses) {
    ShowAsDrawn(h.Text(false));
    const std::vector<std::array<int, 2>> reference = StoreyHighVerticals(kTop);
    if (std::string(h.name) == "box") {
      // The corners' joints 36.5 out and in, made whole halves to even; the free post at (2400,
      // 1440), t = 36.67 across x (2363.33, 2436.67) and round(t) = 37 across y, made whole.
      const std::vector<std::array<int, 2>> byHand{
          {-36, -36},   {-36, 2916},  {36, 36},     {36, 2844},   {2363, 1403}, {2363, 1477},
          {2437, 1403}, {2437, 1477}, {4764, 36},   {4764, 2844}, {4836, -36},  {4836, 2916}};
      EXPECT_EQ(reference, byHand);
    } else {
      // The free post's four corners are among them.
      for (const std::array<int, 2> corner : {std::array<int, 2>{1883, 1403}, {1883, 1477},
                                              {1957, 1403}, {1957, 1477}})
        EXPECT_TRUE(std::binary_search(reference.begin(), reference.end(), corner))
            << corner[0] << ", " << corner[1];
    }
    for (const PostForm& form : kPostForms)
      for (const Listing listing : kListings) {
        SCOPED_TRACE(std::string(h.name) + ", " + form.name + ", " +
                     authored_houses::ListingName(listing));
        Show(form, Listed(form.draw(h.Text(true)), listing));
        EXPECT_EQ(StoreyHighVerticals(kTop), reference);
      }
  }
}

// From eyes round the house, low and high, the case's eye among them: what rays see, and the
// picture of the house without the posts in its walls, every way the walls are drawn and
// listed, and wherever the house is put.
TEST_F(BirdsEyePosts, PostsInTheWallsGiveThePictureOfTheHouseWithoutThem) {
  for (const PostHouse& h : kPostHouses) {
    std::vector<std::vector<PictureSegment>> reference;
    ShowAsDrawn(h.Text(false));
    ExpectOnePicture(h.eyes, std::string(h.name) + "_without_posts", reference);
    for (const PostForm& form : kPostForms) {
      const QString text = form.draw(h.Text(true));
      for (const Listing listing : kListings) {
        const std::string label =
            std::string(h.name) + ", " + form.name + ", " + authored_houses::ListingName(listing);
        SCOPED_TRACE(label);
        Show(form, Listed(text, listing));
        ExpectOnePicture(h.eyes, label, reference);
      }
      for (const WhereDrawn& at : kEveryCorner) {
        const std::string label = std::string(h.name) + ", " + form.name + ", " + at.name;
        SCOPED_TRACE(label);
        Show(form, PutThere(text, at));
        ExpectOnePicture(
            h.eyes, label, reference, [&](const Eye& e) { return EyeThere(e, at, h.depth); },
            [&](const PictureSegment& s) { return BackFromThere(s, at, h.depth); });
      }
    }
  }
}

}  // namespace
