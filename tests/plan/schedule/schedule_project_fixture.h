#pragma once
// The schedule windows' tests: an empty project in the shell's temporary folder, and the bytes
// of the files the windows write.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "common/files/plan_tables.h"
#include "tests/plan/shell/shell_fixture.h"

namespace schedule_test {

// The bytes of a file; "<missing>" where there is none, so that a missing file and an empty one
// tell apart.
inline QByteArray Bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

inline void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class ScheduleProjectTest : public shell_test::ShellTest {
 protected:
  // Empty plan tables with the default settings, a module of 1820 mm and `floors` floors;
  // project `name`, its files in DATA/.
  void SetUpProject(const QString& name, int floors) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    common::SetDefaultBuildingSettings(P);
    P.ModuleMm = 1820;
    P.BuildingSettings(9) = static_cast<int16_t>(floors);
    P.ProjectName = name;
    P.Folders(1) = dir.path() + "/DATA/";
  }
};

}  // namespace schedule_test
