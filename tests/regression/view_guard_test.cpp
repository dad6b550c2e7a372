// The regression guard: every house of tests/regression/houses/ through every view the two
// programs generate from a plan, each picture held as a digest of its joined lines in one table,
// tests/regression/view_digests.txt. A change that moves a digest shows here: it names the
// cause in its commit and takes the table anew.
//
// Each house is written as the sample writer writes it (its "# element KIND" lines stored as
// their kinds, tests/fixtures/bay_and_part_wall_houses.h) and saved, then driven as a user
// drives the programs, each view from its menu (guard_plan_views.h, guard_takeoff.h):
//   exterior     the exterior perspective with hidden lines at two slider settings everyone gets
//                and those the house asks for ("# guard ..." lines, guard_house.h);
//   elevation    the four faces of a new elevation;
//   birdseye     every floor with hidden lines from the first view's eye, from beyond the
//                floor's south-west corner and from the eyes the house asks for, the floors
//                reached by the floor moves; "plan_at_start" and "plan_after_moves" hold the
//                loaded plan's elements after the view's start and after moving a floor up and
//                back ("f1=16>21": 16 drawn, 21 held);
//   interior     from the middle of the first two rooms of each floor looking east and north,
//                and the looks the house asks for, hidden lines;
//   development  the four faces of each of those rooms picked at its middle, and of the picks
//                the house asks for;
//   detail       every floor of a new detailed plan;
//   takeoff      RalvikFrame's roof-line file, each category of the take-off's result, and the
//                figures the walls' outline and the eaves give, as the result writes them.
// A row is "<house> <view> <setting> <digest>": the picture's stretches and the hash of them
// (guard_digest.h), or what the boxes nobody foresaw said ("error 9", "box ..."), so that the
// guard holds today's behaviour, faults included; a view that cannot start (a house without a
// roof) has one row ("exterior start", "elevation faces", "development ...:faces").
//
// On a mismatch every row that moved is printed in the table's own form,
// "<house> <view> <setting> <old> -> <new>", with the rows gone and the rows new. To take the
// table anew from the current build, from the source folder:
//   RALVIK_GUARD_WRITE=tests/regression/view_digests.txt build-test/tests/test_regression
// With RALVIK_GUARD_ONLY=<word>,<word> only the houses whose names hold one of the words run,
// and only their rows are compared (and written); RALVIK_GUARD_TIMES=1 prints how long each
// house and each of its views took. Under the test build the guard takes some 70 s on one core
// of a machine busy with other builds, twice that when it is very busy: the time goes to the
// views' starts (a new drawing's tables and windows each time), hardly to their eyes.
//
// The same houses are run listed otherwise too, each house drawn by clicking its parts in another
// order (guard_listing.h: each floor's elements, rooms and roof faces reversed, and shuffled with
// a fixed seed): every row must be the table's row of the house as listed, save the rows named
// below with why (FollowsTheListing); a row that differs
// is printed as "<house> <view> <setting> <as listed> -> <listing> <digest>". The rooms looked
// into are those the house as listed lists first. And each house is run as listed with every wall
// clicked the other way (its ends swapped), which must draw and count the same too: only the
// plan's own rows (the plan a view leaves as drawn) hold the walls' other ends. Each listing is a
// test of its own (ViewGuardReversed, ViewGuardShuffled, ViewGuardTurned) and ctest runs each as
// an entry of its own (test_regression_reversed, test_regression_shuffled,
// test_regression_turned) beside the house as listed, so that they take the time of one on as
// many cores; taking the table anew runs the houses as listed only.
//
// RALVIK_GUARD_DUMP=<folder> writes each row's picture there as its stretches, one file a row
// named by its key (a listing's in a folder of its name within), and with
// RALVIK_GUARD_DUMP_PIECES=1 the pieces the view drew before they were joined: what differs
// between two rows, to read or compare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/regression/guard_compare.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_listing.h"
#include "tests/regression/guard_plan_views.h"
#include "tests/regression/guard_run.h"
#include "tests/regression/guard_table.h"
#include "tests/regression/guard_takeoff.h"
#include "tests/regression/guard_ui.h"

namespace view_guard {
namespace {

const QString kGuardFolder = QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/");

const std::vector<std::string> kTableHeader = {
    "The regression guard's digests (tests/regression/view_guard_test.cpp): house, view, setting,",
    "digest. Written by the test with RALVIK_GUARD_WRITE set; a change that moves a row names "
    "why."};

QStringList OnlyWords() {
  return QString::fromLocal8Bit(qgetenv("RALVIK_GUARD_ONLY")).split(',', Qt::SkipEmptyParts);
}

// The rows of a house listed otherwise that may differ from the house as listed, each with why:
// matched by a word of the house's name ("" any house), the view and the start of the setting
// ("" any).
struct Excepted {
  const char* house;
  const char* view;
  const char* setting;
  const char* why;
};

// What follows the listing by design, besides the order of the lines of the rows held also as a
// set (guard_digest.h DigestOfListedText), whose sets must be the same.
const std::vector<Excepted>& FollowsTheListing() {
  static const std::vector<Excepted> rows{
      // A pick opens the first room of the list holding the picked point: every room of this
      // house is drawn over one whole-floor room, so the pick opens another room by the listing.
      {"grid_building_whole_floor_room", "development", "f1@-700,-200",
       "a pick among rooms drawn one over another opens the first of them in the room list"},
  };
  return rows;
}

constexpr const char* kListedAsDrawn =
    "the take-off lists its rooms, fittings and members and the roof-line file its lines in the "
    "order they were drawn: the same lines, in another order";

// Why the row `r` of a house listed otherwise may differ from `held`, the row of the house as
// listed; null where it may not.
const char* LetOff(const Row& r, const std::string& held, Listing listing) {
  if (listing == Listing::kWallsTurned && SamePlanTurned(r.view, r.setting, held, r.digest))
    return kPlanAsDrawnTurned;
  const size_t a = held.find(kInAnyOrder), b = r.digest.find(kInAnyOrder);
  if (a != std::string::npos && b != std::string::npos && held.substr(a) == r.digest.substr(b))
    return kListedAsDrawn;
  for (const Excepted& e : FollowsTheListing())
    if (r.house.find(e.house) != std::string::npos && (*e.view == 0 || r.view == e.view) &&
        r.setting.rfind(e.setting, 0) == 0)
      return e.why;
  return nullptr;
}

bool Chosen(const House& house, const QStringList& only) {
  if (only.isEmpty()) return true;
  for (const QString& word : only)
    if (QString::fromStdString(house.name).contains(word)) return true;
  return false;
}

TEST(ViewGuard, EveryHouseThroughEveryViewKeepsItsDigests) {
  QApplication::setQuitOnLastWindowClosed(false);
  const std::vector<House> houses = Houses(kGuardFolder + "houses/");
  ASSERT_FALSE(houses.empty());
  const QStringList only = OnlyWords();
  const bool times = !qgetenv("RALVIK_GUARD_TIMES").isEmpty();
  std::vector<Row> rows;
  std::set<std::string> run;
  for (const House& house : houses) {
    if (!Chosen(house, only)) continue;
    run.insert(house.name);
    QElapsedTimer clock;
    clock.start();
    RunHouse(house, rows, times);
    if (times)
      std::printf("%-45s %6lld ms\n", house.name.c_str(), static_cast<long long>(clock.elapsed()));
  }
  ASSERT_FALSE(run.empty()) << "no house's name contains one of RALVIK_GUARD_ONLY's words";

  std::vector<Row> table;
  std::string error;
  const bool read = ReadTable(kGuardFolder + "view_digests.txt", table, error);
  std::map<std::string, std::string> held;
  for (const Row& r : table)
    if (!held.emplace(r.Key(), r.digest).second)
      ADD_FAILURE() << "the table holds " << r.Key() << " twice";
  std::set<std::string> keys;
  std::vector<std::string> moved;
  for (const Row& r : rows) {
    if (!keys.insert(r.Key()).second) ADD_FAILURE() << "two rows for " << r.Key();
    const auto at = held.find(r.Key());
    if (at == held.end()) {
      moved.push_back("new: " + r.Text());
    } else if (at->second != r.digest) {
      moved.push_back(r.Key() + " " + at->second + " -> " + r.digest);
    }
  }
  for (const Row& r : table)
    if (run.count(r.house) != 0 && keys.count(r.Key()) == 0) moved.push_back("gone: " + r.Text());

  const QString write = QString::fromLocal8Bit(qgetenv("RALVIK_GUARD_WRITE"));
  if (!write.isEmpty()) {
    // The rows of the houses not run stay as the table holds them.
    std::vector<Row> all;
    for (const Row& r : table)
      if (run.count(r.house) == 0) all.push_back(r);
    all.insert(all.end(), rows.begin(), rows.end());
    std::stable_sort(all.begin(), all.end(),
                     [](const Row& a, const Row& b) { return a.house < b.house; });
    ASSERT_TRUE(WriteTable(write, kTableHeader, all)) << "cannot write " << write.toStdString();
    for (const std::string& m : moved) std::printf("  %s\n", m.c_str());
    std::printf("%zu rows written to %s, %zu moved\n", all.size(), write.toLocal8Bit().constData(),
                moved.size());
    return;
  }
  ASSERT_TRUE(read) << error;
  std::string told;
  for (const std::string& m : moved) told += "\n  " + m;
  EXPECT_TRUE(moved.empty())
      << moved.size() << " of " << rows.size()
      << " rows moved (take the table anew with RALVIK_GUARD_WRITE, and name the "
         "cause in the commit):"
      << told;
}

// Every house listed otherwise (guard_listing.h) through every view: each row as the table
// holds it for the house as listed, save the rows let off above.
void HoldsItsDigestsListed(Listing listing) {
  if (!qgetenv("RALVIK_GUARD_WRITE").isEmpty())
    GTEST_SKIP() << "the table is taken from the houses as listed";
  QApplication::setQuitOnLastWindowClosed(false);
  const std::vector<House> houses = Houses(kGuardFolder + "houses/");
  ASSERT_FALSE(houses.empty());
  const QStringList only = OnlyWords();
  const bool times = !qgetenv("RALVIK_GUARD_TIMES").isEmpty();
  std::vector<Row> table;
  std::string error;
  ASSERT_TRUE(ReadTable(kGuardFolder + "view_digests.txt", table, error)) << error;
  std::map<std::string, std::string> held;
  for (const Row& r : table) held.emplace(r.Key(), r.digest);

  if (!DumpFolder().isEmpty()) {
    // The pictures of the house as listed in the folder, those listed otherwise in a folder
    // within it named by the listing.
    DumpFolder() += QString("/") + ListingName(listing);
    QDir().mkpath(DumpFolder());
  }
  std::vector<Row> rows;
  std::set<std::string> run;
  for (const House& house : houses) {
    if (!Chosen(house, only)) continue;
    run.insert(house.name);
    QElapsedTimer clock;
    clock.start();
    House relisted = house;
    relisted.text = Relisted(house.text, listing);
    GuardUi ui;
    AsListed asListed;
    if (AsListedOf(ui, house, asListed)) {
      RunHouse(relisted, rows, times, &asListed);
    } else {
      rows.push_back({house.name, "house", "saved", "not saved as listed"});
    }
    if (times)
      std::printf("%-45s %6lld ms\n", house.name.c_str(), static_cast<long long>(clock.elapsed()));
  }
  ASSERT_FALSE(run.empty()) << "no house's name contains one of RALVIK_GUARD_ONLY's words";

  std::set<std::string> keys;
  std::vector<std::string> moved;
  std::map<std::string, std::vector<std::string>> letOff;
  for (const Row& r : rows) {
    keys.insert(r.Key());
    const auto at = held.find(r.Key());
    if (at != held.end() && at->second == r.digest) continue;
    const std::string seen = r.Key() + " " + (at == held.end() ? "(no row)" : at->second) +
                             " -> " + ListingName(listing) + " " + r.digest;
    if (const char* why = at == held.end() ? nullptr : LetOff(r, at->second, listing)) {
      letOff[why].push_back(seen);
    } else {
      moved.push_back(seen);
    }
  }
  for (const Row& r : table)
    if (run.count(r.house) != 0 && keys.count(r.Key()) == 0)
      moved.push_back("gone " + std::string(ListingName(listing)) + ": " + r.Text());
  for (const auto& [why, seen] : letOff) {
    std::printf("%zu rows let off (%s)%s\n", seen.size(), why.c_str(), times ? ":" : "");
    if (times)
      for (const std::string& s : seen) std::printf("  %s\n", s.c_str());
  }
  std::string told;
  for (const std::string& m : moved) told += "\n  " + m;
  EXPECT_TRUE(moved.empty()) << moved.size() << " of " << rows.size()
                             << " rows differ from the house as listed (the same house listed "
                             << ListingName(listing) << " must draw and count the same):" << told;
}

TEST(ViewGuardReversed, EveryHouseListedInReverseGivesTheDigestsOfTheHouseAsListed) {
  HoldsItsDigestsListed(Listing::kReversed);
}

TEST(ViewGuardShuffled, EveryHouseListedShuffledGivesTheDigestsOfTheHouseAsListed) {
  HoldsItsDigestsListed(Listing::kShuffled);
}

TEST(ViewGuardTurned, EveryHouseWithItsWallsClickedTheOtherWayGivesTheDigestsOfTheHouseAsListed) {
  HoldsItsDigestsListed(Listing::kWallsTurned);
}

}  // namespace
}  // namespace view_guard
