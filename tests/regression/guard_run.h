#pragma once
// One house through every view of both programs, as the guard and the listing property test run
// it: saved in a folder of its own as the sample writer saves it, then each view of RalvikPlan
// from its menu (guard_plan_views.h), RalvikFrame's first layouts where asked
// (guard_first_layouts.h) and its take-off (guard_takeoff.h), each picture and figure a row.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "plan/shell/program.h"
#include "plan/shell/plan_startup.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/regression/guard_first_layouts.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_plan_views.h"
#include "tests/regression/guard_table.h"
#include "tests/regression/guard_takeoff.h"
#include "tests/regression/guard_ui.h"

namespace view_guard {

// The rooms of a floor that get the interior's looks and the development faces: the first ones
// listed. The views' starts, not their eyes, take the guard's time: each room's development
// faces start the view anew, as a user does.
constexpr size_t kRoomsAFloor = 2;

// What a run takes besides RalvikPlan's views and the take-off.
struct RunOptions {
  bool times = false;         // print how long each view took
  bool firstLayouts = false;  // RalvikFrame's foundation, sill and column first layouts first
  // The views run ("exterior", "elevation", "birdseye", "interior", "development", "detail",
  // "layout", "takeoff"); empty for every one.
  std::vector<std::string> views;
  bool Runs(const char* view) const {
    return views.empty() || std::find(views.begin(), views.end(), view) != views.end();
  }
};

// The house saved in a folder of its own for the views: the program folder with the fitting
// library and DATA/ beside it. False with a row saying why where the house was not saved.
inline bool SaveForTheViews(GuardUi& ui, const House& house, const QTemporaryDir& dir,
                     std::vector<Row>& rows) {
  const QString program = dir.path() + "/";
  const QString data = program + "DATA/";
  QDir().mkpath(data);
  // The fitting library the views draw registered fittings from.
  QFile::copy(QStringLiteral(RALVIK_BUILT_DATA "MUTGDAT.X"), program + "MUTGDAT.X");
  QString error;
  if (!bay_and_part_wall_houses::DescribeAndSave(ui, house.text, data, &error)) {
    rows.push_back(
        {house.name, "house", "saved", "not saved: " + error.simplified().toStdString()});
    return false;
  }
  ui.Take();
  return true;
}

// The house as its file lists it, saved and loaded as the views load it.
inline bool AsListedOf(GuardUi& ui, const House& house, AsListed& asListed) {
  QTemporaryDir dir;
  std::vector<Row> unsaved;
  if (!SaveForTheViews(ui, house, dir, unsaved)) return false;
  plan::PlanProgram P{ui};
  plan::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/DATA/";
  P.ProjectName = house.project;
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  ui.Take();
  asListed.plan = SurveyOf(P, RoomsAFloor(house, kRoomsAFloor), asListed.floors);
  asListed.rows = PlanRowsOf(P, asListed.floors);
  return true;
}

// Every view of the house, its rows added to `rows`; `asListed` the house as its file lists it
// where `house` is listed otherwise.
inline void RunHouse(const House& house, std::vector<Row>& rows, const RunOptions& options,
                     const AsListed* asListed = nullptr) {
  QTemporaryDir dir;
  const QString program = dir.path() + "/";
  const QString data = program + "DATA/";
  GuardUi ui;
  if (!SaveForTheViews(ui, house, dir, rows)) return;
  std::string spent;
  const auto timed = [&](const char* view, const std::function<void()>& run) {
    if (!options.Runs(view)) return;
    QElapsedTimer clock;
    clock.start();
    run();
    spent += " " + std::string(view) + " " + std::to_string(clock.elapsed());
  };
  {
    PlanViews views(ui, program, house, rows, kRoomsAFloor, asListed);
    timed("exterior", [&] { views.Exterior(); });
    timed("elevation", [&] { views.Elevations(); });
    timed("birdseye", [&] { views.BirdsEye(); });
    timed("interior", [&] { views.Interior(); });
    timed("development", [&] { views.Development(); });
    timed("detail", [&] { views.Detail(); });
  }
  if (options.firstLayouts) timed("layout", [&] { FirstLayouts(ui, data, house, rows); });
  timed("takeoff", [&] { TakeOff(ui, data, house, rows); });
  if (options.times) std::printf("  %s:%s\n", house.name.c_str(), spent.c_str());
}

inline void RunHouse(const House& house, std::vector<Row>& rows, bool times,
                     const AsListed* asListed = nullptr) {
  RunOptions options;
  options.times = times;
  RunHouse(house, rows, options, asListed);
}

}  // namespace view_guard
