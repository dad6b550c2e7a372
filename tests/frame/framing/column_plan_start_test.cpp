// The column plan as the main window opens, saves and reopens it: the default species a new plan
// settles on from the .S1 sheet and the member settings, the same rows after a save and
// a reload, and a load that fails going back to idle.

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/framing/column_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/text_dialogs.h"
#include "tests/frame/framing/column_setup_files.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;
using Row = std::array<int, 5>;  // x, y, code, species, size

class ColumnPlanStart : public frame_test::FrameTest {
 protected:
  ColumnPlanStart() {
    P.ProgramFolder = dir.path() + "/";
    world.TakeProject();
  }
  void Open() { main.Fmenu5_Click(); }
  void Click(int floor, int tool, float x, float y) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    P.CurrentTool = static_cast<int16_t>(tool);
    P.CursorX = x;
    P.CursorY = y;
    frame::ColumnCommand(P);
  }
  // The rows in use of a floor, in order; deleted rows (kind 0) left out when asked.
  std::vector<Row> Rows(int floor, bool withDeleted) {
    std::vector<Row> rows;
    for (int i = 1; i < P.ColumnCount(1, 1, floor); ++i) {
      Row r;
      for (int k = 0; k < 5; ++k) r[k] = P.ColumnElements(floor, k + 1, i);
      if (withDeleted || r[2] != 0) rows.push_back(r);
    }
    return rows;
  }
  void Abandon() {
    ui.Answer(MsgResult::Yes);
    main.Fmenu13_Click();
  }

  QTemporaryDir dir;
};

// The .S1 sheet (absent, 7 or 8 records) crossed with the member settings (absent or
// first entry 29, the third species). A whole sheet's entry v gives (v - 1) \ 14 + 1 when that is
// a species; a short sheet is told and kept (its values unused); with neither file the species
// kept from before stays.
TEST_F(ColumnPlanStart, DefaultSpeciesFromTheSheetAndTheMemberSettings) {
  const QString sheet = P.Folders(1) + "TEST01.S1";
  const QString settings = dir.path() + "/ZAISET.K";
  struct Case {
    int sheetRecords;  // 0: no sheet
    int16_t v;         // the species entry of record 8
    bool settingsFile;
    const char* species;
  };
  const Case cases[] = {
      {8, 15, false, " 2"},  {8, 15, true, " 2"},   {8, 0, false, " 1"},  {8, 0, true, " 1"},
      {8, 141, true, " 3"},  {8, 141, false, " 1"}, {7, 0, true, " 3"},   {7, 0, false, " 7"},
      {0, 0, true, " 3"},    {0, 0, false, " 7"},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.sheetRecords) + " records, v " + std::to_string(c.v) +
                             (c.settingsFile ? ", settings" : ", no settings");
    column_test::WriteSetUpFiles(sheet, c.sheetRecords, c.v, settings, c.settingsFile);
    P.Folders(12) = QStringLiteral(" 7");
    if (c.sheetRecords == 7) {
      // A sheet cut short is told and kept, never deleted.
      P.DamagedFiles.told.clear();
      ui.Answer(platform::MsgResult::OK,
                QStringLiteral("TEST01.S1 は壊れているため読み込めません｡\r\n元のファイルは TEST01.S1~damaged として残しました｡"));
    }
    Open();
    ASSERT_EQ(P.DrawingMode, frame::kModeColumn) << what;
    EXPECT_EQ(P.Folders(12), QString::fromUtf8(c.species)) << what;
    EXPECT_EQ(QFile::exists(sheet), c.sheetRecords != 0) << what;
    // A new column takes it.
    Click(1, 0, 100, 200);
    ASSERT_EQ(Rows(1, true).size(), 1u) << what;
    EXPECT_EQ(QString(" %1").arg(Rows(1, true)[0][3]), QString::fromUtf8(c.species)) << what;
    Abandon();
    ASSERT_EQ(P.DrawingMode, frame::kModeIdle) << what;
  }
}

// Columns on two floors, a through pair, a text and two deletes, saved through the save item and
// reopened as the stored plan: the same rows in the same order, the deleted ones gone.
TEST_F(ColumnPlanStart, SaveAndReopenGiveTheSameRowsWithoutTheDeletedOnes) {
  Open();
  ASSERT_EQ(P.DrawingMode, frame::kModeColumn);
  Click(2, 0, 100, 200);
  Click(2, 2, 300, 200);
  Click(2, 11, 300, 400);
  Click(1, 9, 100, 200);   // through, linked to floor 2
  Click(1, 1, 300, 200);
  Click(1, 6, 500, 200);
  Click(1, 25, 300, 200);  // a species
  Click(1, 33, 500, 200);  // a size
  ui.Modal<frame::ForkMojin>([](common::ValueDialog& f) {
    f.Text1->setText(QStringLiteral("AB"));
    f.Command1_Click();
  });
  Click(1, 13, 100, 500);
  Click(1, 14, 100, 200);  // deletes the through column and clears its partner's mark
  Click(2, 14, 300, 400);
  std::array<std::vector<Row>, 5> before;
  for (int f = 1; f <= 5; ++f) before[f - 1] = Rows(f, false);
  ASSERT_EQ(before[0].size(), 4u);
  ASSERT_EQ(before[1].size(), 2u);
  EXPECT_EQ(Rows(1, true).size() + Rows(2, true).size(), 8u);  // the deleted rows still there

  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_TRUE(QFile::exists(P.Folders(1) + "TEST01.K3"));

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("柱伏図作成"));
  Open();
  ASSERT_EQ(P.DrawingMode, frame::kModeColumn);
  EXPECT_EQ(P.DrawingCode, 4);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(Rows(f, true), before[f - 1]) << "floor " << f;
  Abandon();
}

// A load that reads no project (no index, another project's index, an entry not in use) opens
// nothing: idle, no palette, no canvas, no question, and the item can be chosen again.
TEST_F(ColumnPlanStart, AFailedLoadGoesBackToIdleWithoutThePalette) {
  const QString index = common::ProjectIndexPath(P.Folders(1));
  const auto writeIndex = [&](const char* name, const char* inUse) {
    QFile::remove(index);
    common::IndexRecordEntries entries;
    entries[0].InUse = inUse;
    entries[0].ProjectName = common::ProjectIndexKey(QString::fromLatin1(name));
    platform::RecordFile(index).Write(1, common::EncodeIndexRecord(entries));
  };
  const std::function<void()> cases[] = {
      [&] { QFile::remove(index); },
      [&] { writeIndex("OTHER", "1"); },
      [&] { writeIndex("TEST01", "0"); },
  };
  for (const auto& setUp : cases) {
    setUp();
    // The mode says why it cannot open.
    ui.Answer(platform::MsgResult::OK, QStringLiteral("TEST01 は MPLNDAT.IDX に登録されていないため開けません｡"));
    const size_t boxes = ui.boxes().size() + 1;
    Open();
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
    EXPECT_FALSE(P.ForkHasir.Loaded());
    EXPECT_FALSE(P.ForkHasir2.Loaded());
    EXPECT_FALSE(P.ForkSakuz.Loaded());
    EXPECT_EQ(ui.boxes().size(), boxes);
    EXPECT_TRUE(main.Fmenu5->isEnabled());
    EXPECT_FALSE(main.Fmenu12->isEnabled());
  }
  // With the entry back the same item opens the plan.
  writeIndex("TEST01", "1");
  Open();
  EXPECT_EQ(P.DrawingMode, frame::kModeColumn);
  EXPECT_TRUE(P.ForkHasir.Loaded());
  Abandon();
}

}  // namespace
