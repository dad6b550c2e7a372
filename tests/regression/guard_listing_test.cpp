// The other listings the guard and the listing property test draw a house in: the same lines,
// each group (elements, rooms, boxes, roof faces) in another order in the places its lines held,
// or every wall clicked the other way; and the random houses, the same for the same seed.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>

#include "tests/fixtures/random_houses.h"
#include "tests/regression/guard_listing.h"

namespace view_guard {
namespace {

const QString kHouse = QStringLiteral(
    "project LST\n"
    "floor 1\n"
    "wall 0 0 96 0\n"
    "el 96 0 96 96 1 0 0 0\n"
    "hanging 0 48 96 48\n"
    "window 24 0 72 0 1 900 2000 # element 7\n"
    "room 3 0 0 96 96\n"
    "tri 2 0 0 96 0 96 48\n"
    "box 10 10 20 20 70 0\n"
    "box 30 30 40 40 200 30\n"
    "roof 3000 455 4.0 0\n"
    "roofface -24 -24 120 -24 120 48 -24 48 -24 -24  48 -24\n"
    "roof 2400 455 3.0 0\n"
    "roofface -24 48 120 48 120 120 -24 120 -24 48  48 120");

std::string S(const QString& s) { return s.toStdString(); }

QStringList Sorted(QStringList l) {
  std::sort(l.begin(), l.end());
  return l;
}

TEST(GuardListing, ReversedKeepsEachGroupInItsPlacesAndEachFaceWithItsRoof) {
  const QStringList r = Relisted(kHouse, Listing::kReversed).split('\n');
  const auto lines = [](const QStringList& l) { return S(l.join(" | ")); };
  EXPECT_EQ(lines(r.mid(2, 4)), lines({"window 24 0 72 0 1 900 2000 # element 7",
                                       "hanging 0 48 96 48", "el 96 0 96 96 1 0 0 0",
                                       "wall 0 0 96 0"}));
  EXPECT_EQ(lines(r.mid(6, 2)), lines({"tri 2 0 0 96 0 96 48", "room 3 0 0 96 96"}));
  EXPECT_EQ(lines(r.mid(8, 2)), lines({"box 30 30 40 40 200 30", "box 10 10 20 20 70 0"}));
  // The second face first, after its own roof line; the first after its; the roof line the
  // section left in force last.
  EXPECT_EQ(lines(r.mid(10)), lines({"roof 2400 455 3.0 0",
                                     "roofface -24 48 120 48 120 120 -24 120 -24 48  48 120",
                                     "roof 3000 455 4.0 0",
                                     "roofface -24 -24 120 -24 120 48 -24 48 -24 -24  48 -24",
                                     "roof 2400 455 3.0 0"}));
}

TEST(GuardListing, ShuffledHoldsTheSameLines) {
  for (uint32_t seed : {1u, 2u, 182u}) {
    const QString s = Relisted(kHouse, Listing::kShuffled, seed);
    QStringList lines = s.split('\n'), original = kHouse.split('\n');
    lines.removeAll("roof 2400 455 3.0 0");
    lines.removeAll("roof 3000 455 4.0 0");
    original.removeAll("roof 2400 455 3.0 0");
    original.removeAll("roof 3000 455 4.0 0");
    EXPECT_EQ(S(Sorted(lines).join(" | ")), S(Sorted(original).join(" | "))) << seed;
  }
}

TEST(GuardListing, WallsTurnedSwapsTheEndsOfWallsAndPartWallsOnly) {
  const QStringList t = WithWallsTurned(kHouse).split('\n');
  EXPECT_EQ(S(t[2]), "wall 96 0 0 0");
  EXPECT_EQ(S(t[3]), "el 96 96 96 0 1 0 0 0");
  EXPECT_EQ(S(t[4]), "hanging 96 48 0 48");
  EXPECT_EQ(S(t[5]), "window 24 0 72 0 1 900 2000 # element 7");
  EXPECT_EQ(WallLines(kHouse), 3);
  // One at a time: only the second wall.
  const QStringList one = WithWallsTurned(kHouse, 1).split('\n');
  EXPECT_EQ(S(one[2]), "wall 0 0 96 0");
  EXPECT_EQ(S(one[3]), "el 96 96 96 0 1 0 0 0");
  EXPECT_EQ(S(one[4]), "hanging 0 48 96 48");
  // A bay's wall written with its kind keeps the kind after its turned ends.
  EXPECT_EQ(S(WithWallsTurned("wall 1 2 3 4 # element 301")), "wall 3 4 1 2 # element 301");
}

// The house drawn otherwise still: the walls in pieces, the house turned a quarter. Each case a
// text and what it must become, worked out by hand.
TEST(GuardListing, WallsInPiecesByModuleAndTurnedAQuarter) {
  struct Case {
    const char* what;
    QString (*draw)(const QString&);
    const char* text;
    const char* drawn;
  };
  const Case cases[] = {
      // Cut at the ends of the sash; the door a few tenths off the east wall's line cut on the
      // line, the pieces clicked from the wall's first point, each keeping the wall's comment.
      {"in pieces", &WithWallsInPieces,
       "floor 1\nwall 0 0 96 0 #id 0\nsliding 24 0 48 0 2102 900 2000\nwall 96 96 96 0\n"
       "door 96.3 72 96.3 24 81 2000 2000",
       "floor 1\nwall 0 0 24 0 #id 0\nwall 24 0 48 0 #id 0\nwall 48 0 96 0 #id 0\n"
       "sliding 24 0 48 0 2102 900 2000\nwall 96 96 96 72\nwall 96 72 96 24\nwall 96 24 96 0\n"
       "door 96.3 72 96.3 24 81 2000 2000"},
      // A slanting wall cut at its window's ends; a hanging wall over a wall cuts it too; a bay's
      // wall carried by its comment stays whole.
      {"in pieces, slanting", &WithWallsInPieces,
       "wall 0 48 48 0\nwindow 12 36 36 12 1 900 2000\nwall 0 96 96 96\nhanging 48 96 96 96\n"
       "wall 0 0 0 48 # element 301\nsliding 0 12 0 36 2102 900 2000",
       "wall 0 48 12 36\nwall 12 36 36 12\nwall 36 12 48 0\nwindow 12 36 36 12 1 900 2000\n"
       "wall 0 96 48 96\nwall 48 96 96 96\nhanging 48 96 96 96\nwall 0 0 0 48 # element 301\n"
       "sliding 0 12 0 36 2102 900 2000"},
      // The grid from the floor's westmost and northmost wall points (10, 20), each floor its own;
      // the slanting wall whole.
      {"by module", &WithWallsByModule,
       "floor 1\nwall 10 20 106 20\nwall 106 20 106 140\nwall 10 20 30 40\nfloor 2\nwall 0 0 96 0",
       "floor 1\nwall 10 20 58 20\nwall 58 20 106 20\nwall 106 20 106 68\nwall 106 68 106 116\n"
       "wall 106 116 106 140\nwall 10 20 30 40\nfloor 2\nwall 0 0 48 0\nwall 48 0 96 0"},
      // About (48, 48), the walls' middle (48, 24) taken to the grid, a half upwards: (x, y) to
      // (96 - y, x).
      // The room's corners in order again; the upright H-section post level.
      {"turned a quarter", &TurnedQuarter,
       "wall 0 0 96 0\nwall 96 0 96 48\nroom 3 0 0 96 48 #id 4\nel 10 10 0 0 12 150 150 0\n"
       "column 96 48\nbox 10 10 20 30 70 0\nroofface -24 -24 120 -24 120 72 -24 72 -24 -24  48 -24",
       "wall 96 0 96 96\nwall 96 96 48 96\nroom 3 48 0 96 96 #id 4\nel 86 10 0 0 13 150 150 0\n"
       "column 48 96\nbox 66 10 86 20 70 0\nroofface 120 -24 120 120 24 120 24 -24 120 -24 120 48"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S(c.draw(QString::fromUtf8(c.text))), std::string(c.drawn)) << c.what;
}

TEST(RandomHouses, ASeedGivesOneHouseAndSeedsDiffer) {
  const QString a = random_houses::RandomHouse(7, "R00007");
  EXPECT_EQ(S(a), S(random_houses::RandomHouse(7, "R00007")));
  EXPECT_NE(S(a), S(random_houses::RandomHouse(8, "R00007")));
  EXPECT_TRUE(a.contains("project R00007\n"));
}

}  // namespace
}  // namespace view_guard
