// The project index loses no project: a damaged index is kept aside and made anew from the
// projects in the folder, entries missing from a whole one come back, and no save writes fewer;
// the bulk delete takes the kept copies of a project's files; a new project never takes the
// name of one the folder holds.
#include <QLineEdit>

#include "common/files/project_index_repair.h"
#include "index_page_fixture.h"
#include "plan/shell/store_dialogs.h"
#include "plan/store/drawing_store.h"
#include "plan/store/index_pages.h"
#include "platform/damaged_file.h"
#include "tests/support/damaged_bytes.h"

using namespace plan;
using namespace store_test;
using platform::MsgResult;
using ralvik_test::FileBytes;

namespace {

// A plan file of two records whose header holds the module, structure and floors.
void PlanFile(const QString& path, int16_t module, int16_t structure, int16_t floors) {
  QByteArray bytes(512, '\0');
  auto put = [&bytes](int position, int16_t v) {
    bytes[2 * position] = static_cast<char>(v & 0xFF);
    bytes[2 * position + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  put(45, module);
  put(60, structure);
  put(63, floors);
  Touch(path, bytes);
}

std::vector<QString> InUse(const QString& folder) {
  std::vector<QString> names;
  for (const ProjectIndexEntry& e : ReadIndex(folder))
    if (e.IsInUse()) names.push_back(QString::fromLatin1(e.ProjectName.data(), 6).trimmed());
  return names;
}

const QString kRebuilt = QStringLiteral(
    "MPLNDAT.IDX は壊れていたため、MPLNDAT.IDX~damaged として残し、フォルダの図面から一覧を作り直しました｡");

class IndexRepairTest : public StoreDialogTest {
 protected:
  void SetUp() override {
    StoreDialogTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(data));
  }
  QString Index() const { return common::ProjectIndexPath(data); }
};

// A 200-byte index (what is left of one of two projects) beside their files: kept aside byte for
// byte, and the page lists both from their plan headers and the files present.
TEST_F(IndexRepairTest, CutIndexIsKeptAndTheListRebuiltFromTheFolder) {
  WriteIndex(data, {Entry("AB", 2, 3, 1850), Entry("CD", 3, 1, 1820)});
  QByteArray cut = FileBytes(Index()).left(200);
  Touch(Index(), cut);
  PlanFile(data + "AB.M1", 1850, 3, 2);
  Touch(data + "AB.M2");
  PlanFile(data + "CD.M1", 1900, 1, 3);
  Touch(data + "CD.K2");
  Touch(data + "CD.M3", QByteArray());  // an empty file stands for no drawing
  P.Folders(1) = data;
  ui.Answer(MsgResult::OK, kRebuilt, "ファイル確認");
  FormFile& f = LoadFormFile();
  EXPECT_EQ(FileBytes(Index() + "~damaged"), cut);
  EXPECT_EQ(f.Label18->text(), "2");
  const QString today = IndexDateText(common::IndexDate(QDate::currentDate()));
  EXPECT_EQ(Row(f, 0), (QStringList{"1", "AB    ", "2", "鉄骨", "1850mm", today, "★", "★", "", "", "", "",
                                    "", "", "", "", "", "", ""}));
  EXPECT_EQ(Row(f, 1), (QStringList{"2", "CD    ", "3", "木造", "1900mm", today, "★", "", "", "", "", "",
                                    "", "", "", "", "", "", "★"}));
  EXPECT_EQ(FileBytes(Index()).size(), 256);
  // The index now holds both: the next look finds nothing to do (the strict Ui fails on a box).
  f.IdxRead();
  EXPECT_EQ(f.Label18->text(), "2");
}

// Six projects on disk and a third of their index: every one is listed after one message, and
// the next save (even one that no page came before) writes all six.
TEST_F(IndexRepairTest, ThirdOfAnIndexLosesNoProjectThroughThePageOrTheSave) {
  std::vector<ProjectIndexEntry> entries;
  for (int k = 1; k <= 6; ++k) {
    const QString name = QStringLiteral("P%1").arg(k);
    entries.push_back(Entry(name.toLatin1().constData()));
    PlanFile(data + name + ".M1", 1820, 1, 2);
  }
  WriteIndex(data, entries);
  const QByteArray third = FileBytes(Index()).left(256 / 3);
  for (bool throughThePage : {true, false}) {
    SCOPED_TRACE(throughThePage ? "page" : "save");
    Touch(Index(), third);
    QFile::remove(Index() + "~damaged");
    ui.Answer(MsgResult::OK, kRebuilt, "ファイル確認");
    if (throughThePage) {
      FormFile& f = LoadFormFile();
      EXPECT_EQ(f.Label18->text(), "6");
      P.FormFile.Unload();
    }
    P.Folders(1) = data;
    P.ProjectName = "P2";
    P.DrawingCode = 100;
    ASSERT_TRUE(DrawingSave(P));
    EXPECT_EQ(InUse(data), (std::vector<QString>{"P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(FileBytes(Index() + "~damaged"), third);
  }
}

// A whole index without the entry of a project on disk (a save of the other program that read
// an older index, say): the entry comes back, told once, and the index is left whole.
TEST_F(IndexRepairTest, MissingEntriesComeBackFromTheFolder) {
  WriteIndex(data, {Entry("AB")});
  PlanFile(data + "AB.M1", 1820, 1, 2);
  PlanFile(data + "XY.M1", 2000, 2, 1);
  Touch(data + "ZZ.K3");  // the structural program's drawings alone stand for a project too
  Touch(data + "NOPLAN.M5");  // a picture without its plan is no project to list
  P.Folders(1) = data;
  ui.Answer(MsgResult::OK, "MPLNDAT.IDX に無かった 2 件の図面を一覧に戻しました｡", "ファイル確認");
  FormFile& f = LoadFormFile();
  EXPECT_EQ(f.Label18->text(), "3");
  EXPECT_EQ(InUse(data), (std::vector<QString>{"AB", "XY", "ZZ"}));
  EXPECT_FALSE(QFile::exists(Index() + "~damaged"));
  EXPECT_EQ(f.Label5[1]->text(), "2000mm");
  EXPECT_EQ(f.Label4[1]->text(), "2×4");
}

// Copies are never overwritten: a name taken by other bytes gives the next number; the same
// bytes kept once are not copied again.
TEST_F(IndexRepairTest, KeptCopyNeverOverwritesAnother) {
  const QString file = data + "AB.M3";
  Touch(file, QByteArray(300, 'x'));
  Touch(file + "~damaged", QByteArray(10, 'o'));
  EXPECT_EQ(platform::KeepDamagedCopy(file), file + "~damaged2");
  EXPECT_EQ(FileBytes(file + "~damaged"), QByteArray(10, 'o'));
  EXPECT_EQ(FileBytes(file + "~damaged2"), QByteArray(300, 'x'));
  EXPECT_EQ(platform::KeepDamagedCopy(file), file + "~damaged2");
  EXPECT_FALSE(QFile::exists(file + "~damaged3"));
  Touch(file, QByteArray(300, 'y'));
  EXPECT_EQ(platform::KeepDamagedCopy(file), file + "~damaged3");
  QStringList copies = platform::DamagedCopiesOf(file);
  copies.sort();
  EXPECT_EQ(copies, (QStringList{file + "~damaged", file + "~damaged2", file + "~damaged3"}));
}

// "一括削除" takes the copies kept of the project's files with them; another project's stay.
TEST_F(IndexRepairTest, BulkDeleteRemovesTheKeptCopies) {
  WriteIndex(data, {Entry("AB"), Entry("ABC")});
  for (const char* name : {"AB.M1", "AB.M3~damaged", "AB.M3~damaged2", "AB.K2~damaged", "ABC.M1",
                              "ABC.M3~damaged", "AB.M3~damagedX"})
    Touch(data + QString::fromLatin1(name));
  P.Folders(1) = data;
  P.ProjectName = "CUR";
  FormFile& f = LoadFormFile();
  f.Label2_Click(0);
  ui.Answer(MsgResult::OK, "AB    の全てを削除します。", "ファイル一括削除");
  f.Command6_Click();
  EXPECT_EQ(Listing(data), (QStringList{"AB.M3~damagedX 256", "ABC.M1 256", "ABC.M3~damaged 256",
                                        "MPLNDAT.IDX 256"}));
}

// "決　　　定" of a new project: a name the folder holds, in any case of its letters, is refused
// with the field focused and the dialog open; from the save confirmation the project's own name
// is its own.
TEST_F(IndexRepairTest, NewProjectNeverTakesTheNameOfOneInTheFolder) {
  WriteIndex(data, {Entry("SAMPLE")});
  Touch(data + "Lower.M1");  // a project only its files name, in small letters
  struct Case {
    const char* typed;
    const char* own;  // ProjectName when the dialog opens: "" through "新規作成"
    bool refused;
  };
  const Case cases[] = {{"NEW1", "", false},    {"sample", "", true},   {"SAMPLE", "", true},
                        {"LOWER", "", true},    {"SAMPLE", "SAMPLE", false},
                        {"LOWER", "SAMPLE", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.own);
    P.Folders(1) = data;
    P.ProjectName = QString::fromLatin1(c.own);
    const QStringList before = Listing(data);
    ui.Modal<FormKihon>([&](FormKihon& f) {
      f.Text1->setText(QString::fromLatin1(c.typed));
      f.Text1_LostFocus();
      if (c.refused) {
        ui.Answer(MsgResult::OK, "このﾌｧｲﾙ名は既に使われています。別のﾌｧｲﾙ名を入れて下さい。", "基本設定");
        f.Command1_Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(P.ProjectName, QString::fromLatin1(c.own));
        EXPECT_EQ(ui.boxes().back().icon, platform::MsgIcon::Exclamation);
        f.Command2_Click();
      } else {
        f.Command1_Click();
        EXPECT_EQ(P.ProjectName, QString::fromLatin1(c.typed).toUpper());
      }
    });
    ShowGeneralSettings(P);
    EXPECT_EQ(Listing(data), before);  // the existing project is untouched
  }
}

}  // namespace
