// The project dialog of RalvikFrame: its page, paging, taking a project and the bulk delete.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "frame/files/fork_file.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/frame_startup.h"
#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

using frame::ForkFile;
using platform::MsgResult;

// Drives the project dialog through its click handlers over an index file on disk, then checks the
// labels, the message boxes, the shared program state P and the folder. The constructor lays down
// an index of fourteen projects, Open loads a dialog on it, and Row flattens a displayed row into
// one string to compare. Answers to expected boxes are queued in ui before the click that raises
// them. The last test reaches the dialog through the main form instead.
class ForkFileTest : public StructuralFilesTest {
 protected:
  ForkFileTest() {
    // Fourteen projects over three records with free entries between them.
    std::vector<common::IndexRecordEntries> records(3);
    int n = 0;
    for (int i = 0; i < 18; ++i) {
      // Six entries go into each record: i = 7 is the second entry of the second record.
      common::ProjectIndexEntry& e = records[static_cast<size_t>(i / 6)][static_cast<size_t>(i % 6)];
      if (i == 2 || i == 7 || i == 9 || i == 16) {
        e.ProjectName = "OLDONE";  // a free entry keeps an old name: neither counted nor shown
        continue;
      }
      // Counts used entries alone, so the names run on without gaps: i = 3 becomes PR03 and i = 17
      // becomes PR14.
      ++n;
      e.InUse = "1";
      e.ProjectName = common::ProjectIndexKey(QStringLiteral("PR%1").arg(n, 2, 10, QLatin1Char('0')));
      // The page shows a floor count of 7 as 0 and a count of 2 unchanged.
      e.FloorCount = static_cast<uint8_t>(n == 1 ? 7 : 2);
      e.StructureCode = static_cast<uint8_t>(n == 2 ? 3 : 9);
      e.ModuleMm = 1820;
      // The two-digit years sit on both sides of the century turn: 50 is shown as 2050, 51 as
      // 1951.
      e.RegisteredDate = n == 1 ? "991231" : n == 2 ? "500101" : "510101";
      if (n == 1) {
        // Flags 1, 12 and 20 star the first, third and tenth mark columns; flag 19 below stars the
        // ninth.
        for (int p : {1, 12, 20}) e.SetFlag(p, true);
      }
      if (n == 2) e.SetFlag(19, true);
    }
    // Replaces the base fixture's index, so TEST01 stays the current project in P but has no entry
    // here.
    WriteIndex(records);
  }
  // Joins the row number and its fifteen cells with bars, which makes a blank row exactly fifteen
  // bars.
  QString Row(const ForkFile& f, int r) const {
    QStringList cells{f.Label20[static_cast<size_t>(r)]->text()};
    for (QLabel* cell : f.RowCells(r)) cells << cell->text();
    return cells.join('|');
  }
  std::unique_ptr<ForkFile> Open() {
    auto f = std::make_unique<ForkFile>(P);
    f->Form_Load();
    return f;
  }
};

TEST_F(ForkFileTest, PageMarksAndPaging) {
  auto f = Open();
  EXPECT_EQ(f->Label18->text(), "14");
  EXPECT_EQ(Row(*f, 0), "1|PR01|0|木造|1820mm|1999/12/31|★||★|||||||★");
  EXPECT_EQ(Row(*f, 1), "2|PR02|2|鉄骨|1820mm|2050/01/01|||||||||★|");
  EXPECT_EQ(Row(*f, 2), "3|PR03|2|木造|1820mm|1951/01/01||||||||||");
  f->Command3_Click();  // already on the first page
  EXPECT_EQ(ui.beeps(), 1);
  f->Command2_Click();
  EXPECT_EQ(Row(*f, 0), "13|PR13|2|木造|1820mm|1951/01/01||||||||||");
  EXPECT_EQ(Row(*f, 1), "14|PR14|2|木造|1820mm|1951/01/01||||||||||");
  EXPECT_EQ(Row(*f, 2), QString(15, QLatin1Char('|')));
  f->Command2_Click();  // 12 + 12 is not below 14
  EXPECT_EQ(ui.beeps(), 2);
  // Row 1 of page 12 is project 14.
  f->Label2_Click(1);
  f->Command1_Click();
  EXPECT_TRUE(f->Closed());
  EXPECT_EQ(P.ProjectName, "PR14");
  EXPECT_EQ(P.ModuleMm, 1820);
  EXPECT_EQ(P.Folders(1), data.path() + "/");
}

TEST_F(ForkFileTest, AnEmptyRowOrAnUnusableNameIsRefused) {
  auto f = Open();
  for (const char* name : {"", "a/b", "\x01x"}) {
    f->Label2[3]->setText(QString::fromLatin1(name));
    f->Label2_Click(3);
    ui.Answer(MsgResult::OK, QStringLiteral("保存されている位置を選んで下さい。"),
              QStringLiteral("ファイル選択"));
    f->Command1_Click();
    ui.Answer(MsgResult::OK, QStringLiteral("保存されている位置を選んで下さい。"),
              QStringLiteral("ファイル選択"));
    f->Command6_Click();
  }
  EXPECT_FALSE(f->Closed());
  // A typed partial path is not looked into: no box, no stray index beside it.
  f->Text1->setText(data.path() + "/PR");
  // The index name is appended straight to the folder text, so a path without its closing slash
  // would point at PRMPLNDAT.IDX.
  EXPECT_EQ(f->Label18->text(), "");
  EXPECT_FALSE(QFile::exists(data.path() + "/PRMPLNDAT.IDX"));
}

TEST_F(ForkFileTest, BulkDeleteRemovesTheStructuralFilesAndClearsTheirFlags) {
  for (const char* ext : {".K1", ".K3", ".K7", ".S1", ".M1"})
    ralvik_test::WriteWholeFile(data.path() + "/PR01" + ext, std::string(512, '\1'));
  P.ProjectName = "TEST01";
  auto f = Open();
  // One selection serves both deletes below, since answering Cancel leaves the row chosen.
  f->Label2_Click(0);
  ui.Answer(MsgResult::Cancel, QStringLiteral("PR01の構造図全てを削除します。"),
            QStringLiteral("ファイル一括削除"));
  f->Command6_Click();
  EXPECT_TRUE(QFile::exists(data.path() + "/PR01.K1"));
  ui.Answer(MsgResult::OK);
  f->Command6_Click();
  for (const char* ext : {".K1", ".K3", ".S1"}) EXPECT_FALSE(QFile::exists(data.path() + "/PR01" + ext));
  for (const char* ext : {".K7", ".M1"}) EXPECT_TRUE(QFile::exists(data.path() + "/PR01" + ext));
  common::Guard g([](int32_t) { return int16_t{0}; });
  const auto index = common::ReadProjectIndex(g, P.Folders(1));
  // Of flags 1, 12 and 20 only 12 is cleared, which empties the third mark column in the row
  // checked next.
  EXPECT_EQ(index[0].DrawingFlags, "10000000000000000001000");
  EXPECT_EQ(Row(*f, 0), "1|PR01|0|木造|1820mm|1999/12/31|★|||||||||★");
  EXPECT_EQ(P.ProjectName, "TEST01");
  EXPECT_FALSE(f->Closed());
}

TEST_F(ForkFileTest, TakingAProjectEnablesTheDrawingMenus) {
  ASSERT_TRUE(frame::StartFrame(P, QStringLiteral("/opt/ralvik/")));
  // Must follow StartFrame, so that the dialog opens on the test's folder.
  P.Folders(1) = data.path() + "/";
  frame::MDIKForm& main = P.MDIKForm();
  // Registered before the dialog is shown: the callback plays the user while ShowProjectDialog
  // runs.
  ui.Modal<ForkFile>([&](ForkFile& f) {
    EXPECT_FALSE(main.Fmenu->menuAction()->isEnabled());
    f.Label2_Click(1);
    f.Command1_Click();
  });
  frame::ShowProjectDialog(P);
  EXPECT_EQ(P.ProjectName, "PR02");
  EXPECT_EQ(main.Label2[0]->text(), "PR02");
  EXPECT_EQ(main.Label2[1]->text(), "1820");
  EXPECT_TRUE(main.Fmenu->menuAction()->isEnabled());
  EXPECT_TRUE(main.Fmenu3->isEnabled());
  EXPECT_TRUE(main.Fmenu21->isEnabled());
  // The reference main ends with this form, so nothing may use it afterwards.
  delete P.MDIKForm.get();
}

}  // namespace
}  // namespace frame_files_test
