#pragma once
// The project the store tests work in: "HOUSE" in a temporary project folder, with the
// system date held at 1 April 2024 so that the index entries written are always the same.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "plan/shell/program.h"
#include "platform/process.h"
#include "tests/support/damaged_bytes.h"
#include "tests/support/scripted_ui_fixture.h"

namespace ralvik_test {

class HouseProjectTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Init(P);
  }
  // A program at its start-up values working on "HOUSE" in the temporary folder.
  void Init(plan::PlanProgram& Q) {
    plan::SetStartupValues(Q, dir.path() + "/");
    Q.Folders(1) = dir.path() + "/";
    Q.ProjectName = "HOUSE";
  }
  // The project's file with this extension (".PLN" ...).
  QString Path(const char* ext) const { return dir.path() + "/HOUSE" + ext; }

  platform::SystemDateOverride date{QDate(2024, 4, 1)};
  QTemporaryDir dir;
  plan::PlanProgram P{ui};
};

}  // namespace ralvik_test
