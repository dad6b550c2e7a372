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

TEST(RandomHouses, ASeedGivesOneHouseAndSeedsDiffer) {
  const QString a = random_houses::RandomHouse(7, "R00007");
  EXPECT_EQ(S(a), S(random_houses::RandomHouse(7, "R00007")));
  EXPECT_NE(S(a), S(random_houses::RandomHouse(8, "R00007")));
  EXPECT_TRUE(a.contains("project R00007\n"));
}

}  // namespace
}  // namespace view_guard
