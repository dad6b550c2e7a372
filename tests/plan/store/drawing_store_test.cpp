// The plan branch of the drawing load and save: files, index entry, clean-up and round trips.
#include "plan/store/drawing_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/files/plan_file.h"
#include "common/files/project_index.h"
#include "plan/shell/program.h"
#include "platform/process.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/store/house_project_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using namespace ralvik_test;
using platform::MsgResult;

// Fixture for round trips through plan::DrawingSave and plan::DrawingLoad. A test fills a
// program's tables, saves them, then loads into a program or reads the files and index entry back.
// The count tables hold the next free index, so an empty table has count 1 and three stored items
// give 4.
class DrawingStoreTest : public HouseProjectTest {
 protected:
  // A small two-storey plan with a roof: walls, a column, openings, rooms, text, a dimension.
  void BuildHouse(plan::PlanProgram& Q) {
    AddWall(Q, 1, 0, 0, 1920, 0);
    AddWall(Q, 1, 1920, 0, 1920, 1440);
    AddWall(Q, 1, 1920, 1440, 0, 1440);
    AddWall(Q, 1, 0, 1440, 0, 0);
    AddColumn(Q, 1, 960, 0);
    AddOpening(Q, 1, 2, 240, 1440, 720, 1440, 2, 2000, 2000);
    AddOpening(Q, 1, 6, 1920, 480, 1920, 960, 1, 1100, 1800);
    AddRoom(Q, 1, 3, 0, 0, 960, 1440);
    AddRoom(Q, 1, 4, 960, 0, 1920, 1440);
    AddText(Q, 1, 300, 700, static_cast<int16_t>(0x82A0));
    AddDimension(Q, 1, 0, -240, 1920, -240, 960, -260, 3640);
    AddWall(Q, 2, 0, 0, 960, 0);
    AddWall(Q, 2, 960, 0, 960, 960);
    AddRoom(Q, 2, 2, 0, 0, 960, 960);
    // Four decimals on purpose: the file keeps three, so 25.1234 comes back as 25.123.
    Q.FloorArea(1) = 25.1234f;
    Q.FloorArea(2) = 8.28f;
    // The roof tables get their bounds before the first roof line goes in: ten fields by 500
    // lines, and nine fields by 1500 tile lines.
    Q.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    Q.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
    AddRoofLine(Q, 1, 1, 2, 910, -60, -60, 3310, 1980, -60, 3310, 5800);
    AddRoofLine(Q, 3, 1, 2, 910, 480, 720, 2926, 1440, 720, 2926, 5800);
    Q.RoofCounts(1, 1, 3) = 2;
    Q.PerspectiveZoom = 1.5f;
  }
  // The hundreds of the code choose what is saved: 100 writes both plan files and sets both of
  // their flags, 200 sets only the second flag. A save leaves code % 100 behind, so the code must
  // be set again before each call.
  bool Save(plan::PlanProgram& Q, int16_t code = 100) {
    Q.DrawingCode = code;
    return plan::DrawingSave(Q);
  }
  bool Load(plan::PlanProgram& Q) {
    Q.DrawingCode = 0;
    return plan::DrawingLoad(Q);
  }
  // Reads the index from disk, not from the program's memory. If HOUSE has no entry the result is
  // a default one, so a test fails on its values instead of indexing with -1.
  common::ProjectIndexEntry Entry() {
    common::Guard g([](int32_t) { return int16_t{0}; });
    std::vector<common::ProjectIndexEntry> entries;
    g.run([&] { entries = common::ReadProjectIndex(g, dir.path() + "/"); });
    const int i = common::FindProjectEntry(entries, "HOUSE");
    return i < 0 ? common::ProjectIndexEntry{} : entries[static_cast<size_t>(i)];
  }
};

TEST_F(DrawingStoreTest, PlanSaveOfANewProjectWritesFilesAndEntry) {
  P.BuildingSettings(9) = 1;
  AddWall(P, 1, 0, 0, 960, 0);
  AddWall(P, 1, 960, 0, 960, 960);
  EXPECT_TRUE(Save(P));
  EXPECT_EQ(P.DrawingCode, 0);
  // The setting of 1 comes back as 3, which agrees with the file size below: 1 + 3 x 3 = 10 blocks
  // of 256 bytes. The index entry keeps a floor count of its own, here 2.
  EXPECT_EQ(P.BuildingSettings(9), 3);
  EXPECT_TRUE(QFile::exists(Path(".M1")));
  EXPECT_TRUE(QFile::exists(Path(".M2")));
  const common::ProjectIndexEntry e = Entry();
  EXPECT_TRUE(e.IsInUse());
  EXPECT_EQ(e.DrawingFlags, "11" + std::string(21, '0'));
  EXPECT_EQ(e.FloorCount, 2);
  EXPECT_EQ(e.StructureCode, 1);
  EXPECT_EQ(e.ModuleMm, 1820);
  EXPECT_EQ(e.ScaleCode, 1);
  EXPECT_EQ(e.RegisteredDate, "240401");
  EXPECT_EQ(FileBytes(Path(".M1")).size(), 10 * 256);  // header and 3 x 3 blocks
}

// The setting says four floors but floor 4 is empty, so the entry records 3.
TEST_F(DrawingStoreTest, FloorCountFollowsTheContentOfTheFloors) {
  P.BuildingSettings(9) = 4;
  // Each of floors 1-3 spans a box of width and height (the second wall's x1 lowers min x).
  for (int f = 1; f <= 3; ++f) {
    AddWall(P, f, 0, 0, 960, 0);
    AddWall(P, f, 0, 960, 480, 960);
  }
  EXPECT_TRUE(Save(P));
  EXPECT_EQ(Entry().FloorCount, 3);
}

TEST_F(DrawingStoreTest, SaveLoadSaveIsByteIdentical) {
  BuildHouse(P);
  ASSERT_TRUE(Save(P));
  const QByteArray m1 = FileBytes(Path(".M1"));
  const QByteArray m2 = FileBytes(Path(".M2"));
  const QByteArray idx = FileBytes(dir.path() + "/MPLNDAT.IDX");

  // A second program does the loading, so values still in P's tables cannot pass for loaded ones.
  plan::PlanProgram Q{ui};
  Init(Q);
  ASSERT_TRUE(Load(Q));
  EXPECT_EQ(Q.DrawingCode, 0);
  // Four walls, a column and two openings are seven elements, so the next free index is 8.
  EXPECT_EQ(Q.PlanElementCount(1, 1), 8);
  EXPECT_EQ(Q.PlanLineCount(1, 1), 4);
  EXPECT_EQ(Q.PlanRoomCount(2), 2);
  EXPECT_EQ(Q.RoofCounts(1, 1, 1), 3);
  EXPECT_EQ(Q.RoofCounts(1, 1, 3), 2);
  EXPECT_FLOAT_EQ(Q.PerspectiveZoom, 1.5f);
  EXPECT_FLOAT_EQ(Q.FloorArea(1), 25.123f);
  for (int i = 1; i <= 7; ++i)
    for (int f = 1; f <= 9; ++f) EXPECT_EQ(Q.PlanElements(f, 1, i), P.PlanElements(f, 1, i));
  // Q already holds the area rounded to 25.123, and rounding it again changes nothing, so the
  // bytes can match exactly.
  ASSERT_TRUE(Save(Q));
  EXPECT_EQ(FileBytes(Path(".M1")), m1);
  EXPECT_EQ(FileBytes(Path(".M2")), m2);
  EXPECT_EQ(FileBytes(dir.path() + "/MPLNDAT.IDX"), idx);
}

TEST_F(DrawingStoreTest, LoadPacksItemsAndConvertsStoredJisText) {
  AddWall(P, 1, 0, 0, 960, 0);
  AddWall(P, 1, 0, 100, 960, 100);
  AddWall(P, 1, 0, 200, 960, 200);
  P.PlanElements(5, 1, 2) = 0;  // deleted: dropped on save, no gap on load
  AddText(P, 1, 10, 10, 0x2422);                        // JIS X 0208 "あ"
  AddText(P, 1, 20, 10, static_cast<int16_t>(0x82A2));  // already Shift_JIS "い"
  AddText(P, 1, 30, 10, 0x41);                          // one-byte "A"
  ASSERT_TRUE(Save(P));
  plan::PlanProgram Q{ui};
  Init(Q);
  ASSERT_TRUE(Load(Q));
  // Three walls less the deleted one leave two, so the count is 3 and the wall at y = 200 moves
  // from index 3 to 2.
  EXPECT_EQ(Q.PlanElementCount(1, 1), 3);
  EXPECT_EQ(Q.PlanElements(2, 1, 2), 200);
  // Codes from 0x8000 up are negative in an int16_t, hence the cast before comparing. The stored
  // 0x2422 has become 0x82A0, while the other two codes pass unchanged.
  EXPECT_EQ(static_cast<uint16_t>(Q.PlanLines(4, 1, 1)), 0x82A0);
  EXPECT_EQ(static_cast<uint16_t>(Q.PlanLines(4, 1, 2)), 0x82A2);
  EXPECT_EQ(Q.PlanLines(4, 1, 3), 0x41);
}

TEST_F(DrawingStoreTest, CleanupRunsWhenRequestedAndClearsTheRequest) {
  for (int request : {0, 1}) {
    plan::PlanProgram Q{ui};
    Init(Q);
    // The walls cross at (500, 500). With the request set the save splits both there, giving four
    // pieces and count 5; without it they stay two and the count is 3.
    AddWall(Q, 1, 0, 500, 1000, 500);
    AddWall(Q, 1, 500, 0, 500, 1000);
    Q.ViewSettings(1, 15) = static_cast<int16_t>(request);
    ASSERT_TRUE(Save(Q));
    EXPECT_EQ(Q.ViewSettings(1, 15), 0);
    EXPECT_EQ(Q.PlanElementCount(1, 1), request ? 5 : 3);
    // Loading into the same program shows that the file holds the split walls too, not just the
    // tables in memory.
    ASSERT_TRUE(Load(Q));
    EXPECT_EQ(Q.PlanElementCount(1, 1), request ? 5 : 3);
  }
}

TEST_F(DrawingStoreTest, RoofSaveCodeOnlyRecordsTheFlag) {
  EXPECT_TRUE(Save(P, 200));
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(QFile::exists(Path(".M1")));
  EXPECT_FALSE(QFile::exists(Path(".M2")));
  EXPECT_EQ(Entry().DrawingFlags, "01" + std::string(21, '0'));
}

TEST_F(DrawingStoreTest, LoadOfAProjectWithoutPlanFiles) {
  P.ProjectName = "AB    ";
  // Leftovers from an earlier project: the load must reset the count, area and zoom even with no
  // file to read, while the module of 1900 survives.
  P.PlanElementCount(1, 2) = 9;
  P.FloorArea(1) = 4;
  P.ModuleMm = 1900;
  P.PerspectiveZoom = 2;
  ASSERT_TRUE(Load(P));
  EXPECT_EQ(P.ProjectName, "AB");
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.PlanElementCount(1, 2), 1);
  EXPECT_EQ(P.FloorArea(1), 0.0f);
  EXPECT_EQ(P.ModuleMm, 1900);
  EXPECT_EQ(P.PerspectiveZoom, 0.5f);
  EXPECT_EQ(P.RoofLines.UBound(3), 500);
  EXPECT_FALSE(QFile::exists(dir.path() + "/AB.M1"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/AB.M2"));
  // A name of six blanks stays as it is.
  P.ProjectName = "      ";
  ASSERT_TRUE(Load(P));
  EXPECT_EQ(P.ProjectName, "      ");
}

TEST_F(DrawingStoreTest, SaveIntoAMissingFolderIsReportedAndLeft) {
  P.Folders(1) = dir.path() + "/nowhere/";
  ui.Answer(MsgResult::OK);  // 76: OK only, leaves the save
  EXPECT_FALSE(Save(P));
  EXPECT_EQ(ui.boxes().at(0).title, QString::fromUtf8("エラー確認"));
  EXPECT_TRUE(ui.boxes().at(0).prompt.endsWith(QStringLiteral("76")));
  // The code is cleared after a failed save as well, so no request is left pending.
  EXPECT_EQ(P.DrawingCode, 0);
}

TEST_F(DrawingStoreTest, CodesOfNoDrawingWriteNothing) {
  for (int16_t code : {0, 1300, 1508, 99}) {
    EXPECT_TRUE(Save(P, code));
    // For example 1508 leaves 8 and 1300 leaves 0, while 99 stays 99.
    EXPECT_EQ(P.DrawingCode, code % 100);
  }
  EXPECT_FALSE(QFile::exists(dir.path() + "/MPLNDAT.IDX"));
}

}  // namespace
