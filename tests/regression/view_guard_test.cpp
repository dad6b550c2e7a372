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

#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_plan_views.h"
#include "tests/regression/guard_table.h"
#include "tests/regression/guard_takeoff.h"
#include "tests/regression/guard_ui.h"

namespace view_guard {
namespace {

const QString kGuardFolder = QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/");
// The rooms of a floor that get the interior's looks and the development faces: the first ones
// listed. The views' starts, not their eyes, take the guard's time: each room's development
// faces start the view anew, as a user does.
constexpr size_t kRoomsAFloor = 2;

const std::vector<std::string> kTableHeader = {
    "The regression guard's digests (tests/regression/view_guard_test.cpp): house, view, setting,",
    "digest. Written by the test with RALVIK_GUARD_WRITE set; a change that moves a row names "
    "why."};

// Every view of the house, its rows added to `rows`.
void RunHouse(const House& house, std::vector<Row>& rows, bool times) {
  QTemporaryDir dir;
  const QString program = dir.path() + "/";
  const QString data = program + "DATA/";
  QDir().mkpath(data);
  // The fitting library the views draw registered fittings from.
  QFile::copy(QStringLiteral(RALVIK_BUILT_DATA "MUTGDAT.X"), program + "MUTGDAT.X");
  GuardUi ui;
  QString error;
  if (!bay_and_part_wall_houses::DescribeAndSave(ui, house.text, data, &error)) {
    rows.push_back(
        {house.name, "house", "saved", "not saved: " + error.simplified().toStdString()});
    return;
  }
  ui.Take();
  std::string spent;
  const auto timed = [&](const char* view, const std::function<void()>& run) {
    QElapsedTimer clock;
    clock.start();
    run();
    spent += " " + std::string(view) + " " + std::to_string(clock.elapsed());
  };
  {
    PlanViews views(ui, program, house, rows, kRoomsAFloor);
    timed("exterior", [&] { views.Exterior(); });
    timed("elevation", [&] { views.Elevations(); });
    timed("birdseye", [&] { views.BirdsEye(); });
    timed("interior", [&] { views.Interior(); });
    timed("development", [&] { views.Development(); });
    timed("detail", [&] { views.Detail(); });
  }
  timed("takeoff", [&] { TakeOff(ui, data, house, rows); });
  if (times) std::printf("  %s:%s\n", house.name.c_str(), spent.c_str());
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
  const QStringList only =
      QString::fromLocal8Bit(qgetenv("RALVIK_GUARD_ONLY")).split(',', Qt::SkipEmptyParts);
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

}  // namespace
}  // namespace view_guard
