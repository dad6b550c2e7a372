/*
 * Checks the state SetStartupValues gives a PlanProgram and what Report does with an error number.
 * Each test builds its own PlanProgram on the fixture's scripted ui, so nothing carries over
 * between them. The first two run SetStartupValues and then read the tables; the last goes
 * straight to Report.
 */
#include "plan/shell/program.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_ui_fixture.h"

using namespace plan;

namespace {

class StartupValues : public ralvik_test::ScriptedUiTest {};

TEST_F(StartupValues, TablesAndWordsAfterStartUp) {
  PlanProgram P(ui);
  // Stale values go in first, so the checks below show that the call overwrites them: the 40 at
  // (1, 3) must come back as 1.
  P.DrawingMode = 5;
  P.ProjectName = "OLD";
  P.PlanElementCount(1, 3) = 40;
  SetStartupValues(P, "/opt/ralvik/");
  EXPECT_EQ(P.ProgramFolder, "/opt/ralvik/");
  EXPECT_EQ(P.Folders(1), "/opt/ralvik/DATA/");
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.ProjectName, "");
  EXPECT_EQ(P.PlanZoom, 1.0f);
  EXPECT_EQ(P.ModuleMm, 1820);
  // Counts name the next free row, so 1 means empty.
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_EQ(P.ClickStep, 0);
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(P.PlanElementCount(1, f), 1);
    EXPECT_EQ(P.PlanLineCount(1, f), 1);
    EXPECT_EQ(P.PlanRoomCount(f), 1);
    EXPECT_EQ(P.FloorArea(f), 0.0f);
  }
  const int building[15] = {500, 3000, 6000, 9000, 12000, 15000, 1, 105, 3, 1820, 0, 0, 0, 0, 0};
  // The table counts from 1 and the array from 0: k = 7 is compared with building[6], which is 1.
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(P.BuildingSettings(k), building[k - 1]) << k;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(P.RoofCounts(1, 1, k), 1);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(P.EntityCount2D(k), 1);
  EXPECT_EQ(P.RoofLines.UBound(3), 2);
  EXPECT_EQ(P.Entities2D.UBound(1), 4);
  EXPECT_EQ(P.LineList.UBound(2), 2);
}

TEST_F(StartupValues, PlanTablesHaveRoomBeyondEveryModeLimit) {
  // A plan that was never saved gets the same shapes as a loaded one, so the modes' own
  // capacity checks are what a user meets at 3000 / 4500 / 1000, never a subscript error.
  PlanProgram P(ui);
  SetStartupValues(P, "/p/");
  struct Row { common::VbArray<int16_t>* table; int fields, items; };
  // Row holds pointers so that the writes below reach P's own tables.
  for (Row r : {Row{&P.PlanElements, 9, 3010}, Row{&P.PlanLines, 8, 4510}, Row{&P.PlanRooms, 8, 1010}}) {
    EXPECT_EQ(r.table->LBound(3), 0);
    EXPECT_EQ(r.table->UBound(3), r.items);
    EXPECT_EQ(r.table->UBound(1), r.fields);
    EXPECT_EQ(r.table->UBound(2), 5);
    (*r.table)(r.fields, 5, r.items) = 1;
    // For PlanElements, item 3010 is writable and 3011 throws.
    EXPECT_THROW((*r.table)(r.fields, 5, r.items + 1) = 1, platform::RuntimeError);
  }
  // Everything starts empty.
  EXPECT_EQ(P.PlanElements(5, 1, 1), 0);
}

TEST_F(StartupValues, ReportEnablesThisProgramsMainWindow) {
  PlanProgram P(ui);
  QWidget main;
  // Disabled beforehand, so the last check passes only if Report enables it.
  main.setEnabled(false);
  P.MainWindow = &main;
  // Queued before the call because Report takes its answer while running.
  ui.Answer(platform::MsgResult::Retry);
  EXPECT_EQ(P.Report(70), 1);
  EXPECT_EQ(P.ErrorReportAnswer, 1);
  EXPECT_TRUE(main.isEnabled());
}

}  // namespace
