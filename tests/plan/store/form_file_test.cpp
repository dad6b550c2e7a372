// The project dialog on the real form: its set-up and folder, paging, choosing, starting a new
// project, leaving, and the bulk delete of a project's files.
#include "plan/store/form_file.h"

#include <QLineEdit>
#include <QPushButton>

#include "index_page_fixture.h"
#include "plan/shell/store_dialogs.h"

using namespace plan;
using namespace store_test;
using platform::MsgResult;
using shell_test::Usable;

namespace {

class FormFileTest : public StoreDialogTest {
 protected:
  // Sixteen projects N01 ... N16 in the data folder.
  void SixteenProjects() {
    std::vector<ProjectIndexEntry> entries;
    for (int k = 1; k <= 16; ++k)
      entries.push_back(Entry(QStringLiteral("N%1").arg(k, 2, 10, QChar('0')).toUtf8().constData(),
                              2, 1, static_cast<int16_t>(1800 + k)));
    WriteIndex(data, entries);
  }
  QStringList Names(const FormFile& f) {
    QStringList names;
    for (QLabel* cell : f.Label2) names << cell->text().trimmed();
    while (!names.isEmpty() && names.back().isEmpty()) names.removeLast();
    return names;
  }
  bool DrawingMenusUsable() { return Usable(M().Fmenu2) && Usable(M().Fmenu11) && Usable(M().Fmenu15); }
  void ExpectAskedToChooseRow(int box) {
    ASSERT_GT(ui.boxes().size(), static_cast<size_t>(box));
    EXPECT_EQ(ui.boxes()[box].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(ui.boxes()[box].buttons, platform::MsgButtons::OK);
  }
};

TEST_F(FormFileTest, SetUpShowsTheFolderAndItsProjects) {
  WriteIndex(data, {Entry("AB", 2, 1, 910)});
  P.ClickStep = 2;
  FormFile& f = LoadFormFile();
  EXPECT_EQ(f.Text1->text(), data);
  EXPECT_TRUE(f.Text1->text().endsWith('/'));
  EXPECT_TRUE(f.Dir1->isHidden());
  EXPECT_EQ(f.Label18->text(), "1");
  EXPECT_EQ(P.ClickY(2), 0.0f);
  // Headings and numbers light green; the chosen row green and cyan, the others white.
  auto colour = [](const QLabel* l) { return l->palette().color(QPalette::Window); };
  EXPECT_EQ(colour(f.Label1[18]), QColor(206, 255, 206));
  EXPECT_EQ(colour(f.Label20[5]), QColor(206, 255, 206));
  EXPECT_EQ(colour(f.Label2[2]), QColor(0, 255, 0));
  EXPECT_EQ(colour(f.Label17[2]), QColor(0, 255, 255));
  EXPECT_EQ(colour(f.Label2[0]), QColor(255, 255, 255));
  // Rows beyond the list are empty, the date cell too (only a folder without an index keeps
  // the cleared page with its slashes).
  EXPECT_EQ(f.Label6[1]->text(), "");

  f.Label2_Click(5);
  EXPECT_EQ(P.ClickStep, 5);
  EXPECT_EQ(colour(f.Label2[2]), QColor(255, 255, 255));
  EXPECT_EQ(colour(f.Label22[5]), QColor(0, 255, 255));
}

TEST_F(FormFileTest, MissingFolderFallsBackToTheProgramFolder) {
  P.Folders(1) = dir.path() + "/REMOVED/";
  P.ProjectName = "OLD";
  FormFile& f = LoadFormFile();
  EXPECT_EQ(f.Text1->text(), dir.path() + "/");
  EXPECT_EQ(P.Folders(1), P.ProgramFolder);
  f.Command5_Click();  // "中　止" with a project: it stays, the folder stays the program's
  EXPECT_FALSE(P.FormFile.Loaded());
  EXPECT_EQ(P.Folders(1), P.ProgramFolder);
  EXPECT_EQ(P.ProjectName, "OLD");
  EXPECT_EQ(ui.boxes().size(), 0u);
}

TEST_F(FormFileTest, PagesOfSixteenProjects) {
  SixteenProjects();
  FormFile& f = LoadFormFile();
  EXPECT_EQ(f.Label18->text(), "16");
  EXPECT_EQ(Names(f).size(), 12);
  f.Command2_Click();
  EXPECT_EQ(Names(f), (QStringList{"N13", "N14", "N15", "N16"}));
  EXPECT_EQ(f.Label20[0]->text(), "13");
  EXPECT_EQ(ui.beeps(), 0);
  f.Command2_Click();  // no further page
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.ClickY(2), 12.0f);
  f.Command3_Click();
  EXPECT_EQ(Names(f).front(), "N01");
  f.Command3_Click();  // first page
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(P.ClickY(2), 0.0f);
  EXPECT_EQ(ui.boxes().size(), 0u);
}

TEST_F(FormFileTest, ChooseTakesTheRowOfThePageShown) {
  WriteIndex(data, [] {
    std::vector<ProjectIndexEntry> e;
    for (int k = 1; k <= 15; ++k) e.push_back(Entry("Q"));
    e.push_back(Entry("AB", 2, 1, 910));
    return e;
  }());
  M().SetDrawingMenusEnabled(false);
  M().Label2[5]->setText(" 2階 10.00㎡");
  P.CurrentFloor = 2;
  P.DrawingCode = 5;
  FormFile& f = LoadFormFile();
  f.Label2_Click(3);
  f.Command2_Click();
  f.Command1_Click();
  EXPECT_FALSE(P.FormFile.Loaded());
  EXPECT_EQ(P.ProjectName, "AB    ");  // as the row shows it
  EXPECT_EQ(P.Folders(1), data);
  EXPECT_EQ(P.ModuleMm, 910);
  EXPECT_EQ(M().Label2[0]->text(), "AB    ");
  EXPECT_EQ(M().Label2[1]->text(), "910");
  EXPECT_EQ(M().Label2[5]->text(), "");
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.ClickY(2), 12.0f);  // keeps the last page start
  EXPECT_TRUE(DrawingMenusUsable());
}

TEST_F(FormFileTest, EmptyRowAndNoProjectAreRefused) {
  WriteIndex(data, {Entry("AB")});
  FormFile& f = LoadFormFile();
  f.Label2_Click(4);  // an empty row can be chosen, but not taken
  ui.Answer(MsgResult::OK, "保存されている位置を選んで下さい。", "ファイル選択");
  f.Command1_Click();
  ui.Answer(MsgResult::OK, "保存されている位置を選んで下さい。", "ファイル選択");
  f.Command6_Click();
  ASSERT_TRUE(P.ProjectName.isEmpty());
  ui.Answer(MsgResult::OK, "ﾌｧｲﾙを指定するか新規作成を選んで下さい。", "ファイル選択");
  f.Command5_Click();
  EXPECT_TRUE(P.FormFile.Loaded());
  EXPECT_EQ(ui.beeps(), 3);
  for (int b = 0; b < 3; ++b) ExpectAskedToChooseRow(b);
  EXPECT_EQ(ReadIndex(data)[0].ProjectName, "AB    ");
}

TEST_F(FormFileTest, NamesThatCannotBeFileNamesAreNotTaken) {
  // An index written elsewhere may hold anything; none of these may become a path.
  WriteIndex(data, {Entry("../../"), Entry("A/B"), Entry("      ")});
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/X"));
  Touch(dir.path() + "/X/.M1");
  const QStringList files = Listing(dir.path());
  FormFile& f = LoadFormFile();
  EXPECT_EQ(f.Label18->text(), "3");
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    f.Label2_Click(r);
    ui.Answer(MsgResult::OK, "保存されている位置を選んで下さい。");
    f.Command1_Click();
    ui.Answer(MsgResult::OK, "保存されている位置を選んで下さい。");
    f.Command6_Click();
  }
  EXPECT_TRUE(P.ProjectName.isEmpty());
  EXPECT_EQ(Listing(dir.path()), files);
}

TEST_F(FormFileTest, BulkDeleteRemovesTheProjectsFilesOnly) {
  WriteIndex(data, {Entry("ABC"), Entry("AB", 2, 1, 910), Entry("XY")});
  const QStringList deleted = {"AB.M0", "AB.M1", "AB.M9", "AB.HS", "AB.RS", "AB.K0",
                               "AB.K7", "AB.S1", "AB.S9"};
  const QStringList kept = {"AB.SS", "AB.M10", "AB.csv", "ABC.M1", "XY.M1", "AB.m1"};
  for (const QString& name : deleted + kept) Touch(data + name);
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = "CUR";
  FormFile& f = LoadFormFile();
  f.Text1->setText(data);
  const QStringList before = Listing(dir.path());

  // Cancel changes nothing.
  f.Label2_Click(1);
  ui.Answer(MsgResult::Cancel, "AB    の全てを削除します。", "ファイル一括削除");
  f.Command6_Click();
  EXPECT_EQ(Listing(dir.path()), before);

  ui.Answer(MsgResult::OK, "AB    の全てを削除します。", "ファイル一括削除");
  f.Command6_Click();
  EXPECT_EQ(ui.boxes().back().buttons, platform::MsgButtons::OKCancel);
  EXPECT_EQ(ui.boxes().back().icon, platform::MsgIcon::None);
  EXPECT_EQ(ui.beeps(), 2);
  QStringList expected = before;
  for (const QString& name : deleted) expected.removeAll("DATA/" + name + " 256");
  EXPECT_EQ(Listing(dir.path()), expected);  // nothing left behind, nothing else touched
  const std::vector<ProjectIndexEntry> index = ReadIndex(data);
  EXPECT_FALSE(index[1].IsInUse());
  EXPECT_EQ(index[2].ProjectName, "XY    ");
  // The page lists the rest; the chosen row shows the next project.
  EXPECT_EQ(f.Label18->text(), "2");
  EXPECT_EQ(f.Label2[1]->text(), "XY    ");
  EXPECT_EQ(P.ClickStep, 1);
  EXPECT_EQ(P.Folders(1), dir.path() + "/");
  EXPECT_EQ(P.ProjectName, "CUR");
}

TEST_F(FormFileTest, TypingAFolderLooksWithoutMakingAnything) {
  WriteIndex(data, {Entry("AB"), Entry("CD")});
  FormFile& f = LoadFormFile();
  const QStringList before = Listing(dir.path());
  const QString target = data;
  // Every prefix of the folder, as the keystrokes make it; the strict Ui fails on any box.
  for (int n = 1; n <= target.size(); ++n) {
    f.Text1->setText(target.left(n));
    SCOPED_TRACE(target.left(n).toStdString());
    if (n == target.size()) {
      EXPECT_EQ(f.Label18->text(), "2");
    } else {
      // Not yet the folder: an empty page, and a folder without "/" is used unchanged.
      EXPECT_EQ(f.Label18->text(), "");
      EXPECT_EQ(f.Label2[0]->text(), "");
    }
  }
  EXPECT_EQ(Listing(dir.path()), before);
  for (int n = 1; n <= target.size(); ++n)
    EXPECT_FALSE(QFileInfo::exists(target.left(n) + "MPLNDAT.IDX") && n < target.size())
        << target.left(n).toStdString();
  EXPECT_EQ(ui.boxes().size(), 0u);
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(FormFileTest, FolderListAndText) {
  ASSERT_TRUE(QDir().mkpath(data + "SUB"));
  WriteIndex(data + "SUB/", {Entry("IN")});
  FormFile& f = LoadFormFile();
  f.Text1_Click();
  EXPECT_FALSE(f.Dir1->isHidden());
  f.Text1_Click();
  EXPECT_TRUE(f.Dir1->isHidden());
  f.Text1_Click();
  f.Dir1->SetPath(data + "SUB");
  f.Dir1_MouseUp();  // the folder with its "/"; the list closes and the page follows
  EXPECT_EQ(f.Text1->text(), data + "SUB/");
  EXPECT_TRUE(f.Dir1->isHidden());
  EXPECT_EQ(f.Label2[0]->text(), "IN    ");
  f.Dir1->SetPath("/");
  f.Dir1_MouseUp();
  EXPECT_EQ(f.Text1->text(), "/");

  // A drive chosen: its root in the folder box, and the list open to choose a folder there.
  for (int i = 0; i < f.Drive1->count(); ++i) EXPECT_TRUE(f.Drive1->itemText(i).endsWith('/'));
  f.Text1->setText(data);
  ASSERT_TRUE(f.Drive1->SetDrive("/"));
  f.Drive1_Change();
  EXPECT_EQ(f.Text1->text(), "/");
  EXPECT_EQ(f.Dir1->Path(), "/");
  EXPECT_FALSE(f.Dir1->isHidden());
  EXPECT_FALSE(QFileInfo::exists("/MPLNDAT.IDX"));
}

TEST_F(FormFileTest, NewProjectGoesThroughTheGeneralSettings) {
  P.ProjectName = "OLD";
  ui.Modal<FormFile>([this](FormFile& f) {
    f.Text1->setText(data);
    f.Command4_Click();
  });
  ui.Modal<FormKihon>([this](FormKihon& k) {
    EXPECT_EQ(P.ProjectName, "");
    EXPECT_EQ(k.Text1->text(), "");
    EXPECT_EQ(k.Text6->text() + "/", data);
    k.Command2_Click();  // "中　　　止": no name, so the drawing menus go off again
  });
  M().Fmenu1_Click();
  EXPECT_EQ(ui.modals(), (QStringList{"plan::FormFile", "plan::FormKihon"}));
  EXPECT_EQ(P.Folders(1), data);
  EXPECT_EQ(P.ProjectName, "");
  EXPECT_FALSE(Usable(M().Fmenu2));
  EXPECT_FALSE(P.FormFile.Loaded());
  EXPECT_FALSE(P.FormKihon.Loaded());
}

TEST_F(FormFileTest, ClosingAtIdleEnablesTheDrawingMenus) {
  P.ProjectName = "OLD";
  M().SetDrawingMenusEnabled(false);
  ui.Modal<FormFile>([](FormFile& f) { f.Command5_Click(); });
  M().Fmenu1_Click();
  EXPECT_TRUE(DrawingMenusUsable());

  // With a drawing open the menus are left as they are.
  M().SetDrawingMenusEnabled(false);
  P.DrawingMode = kModeElevation;
  ui.Modal<FormFile>([](FormFile& f) { f.Command5_Click(); });
  ShowProjectDialog(P);
  EXPECT_FALSE(Usable(M().Fmenu2));
}

}  // namespace
