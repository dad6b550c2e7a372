// The road of a new user, through the main window's menus and the dialogs' handlers: a new
// project "TEST1" with two floors in a fresh folder, its plan drawn and saved, the dialog opened
// again and the project listed and opened, and at last all its files deleted.
#include <QKeyEvent>
#include <QLineEdit>

#include "index_page_fixture.h"
#include "tests/fixtures/plan_fixture.h"

using namespace plan;
using namespace store_test;
using platform::MsgResult;
using shell_test::Usable;

namespace {

class NewUserRoad : public StoreDialogTest {};

void TypeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &press);
  }
}

TEST_F(NewUserRoad, CreateListOpenAndDeleteAProject) {
  const QString fresh = dir.path() + "/HOUSES/";
  ASSERT_TRUE(QDir().mkpath(fresh));
  const QString startFolder = P.Folders(1);

  // 1. The project dialog on a fresh start: nothing listed, leaving is refused, "新規作成".
  ui.Modal<FormFile>([&](FormFile& f) {
    EXPECT_EQ(f.Text1->text(), startFolder);
    f.Text1->setText(fresh);
    EXPECT_EQ(f.Label18->text(), "");
    EXPECT_EQ(f.Label6[0]->text(), "/  /");
    f.Command5_Click();
    f.Command4_Click();
  });
  ui.Answer(MsgResult::OK, "ﾌｧｲﾙを指定するか新規作成を選んで下さい。");
  ui.Modal<FormKihon>([&](FormKihon& k) {
    EXPECT_EQ(k.Text6->text() + "/", fresh);
    TypeKeys(k.Text1, "test1");
    k.Text1_LostFocus();
    k.Combo1->setCurrentIndex(1);
    k.Combo1_LostFocus();
    k.Command1_Click();
  });
  M().Fmenu1_Click();
  EXPECT_EQ(P.ProjectName, "TEST1");
  EXPECT_EQ(P.Folders(1), fresh);
  EXPECT_EQ(P.BuildingSettings(9), 2);
  EXPECT_EQ(M().Label2[0]->text(), "TEST1");
  EXPECT_TRUE(Usable(M().Fmenu2));
  EXPECT_EQ(Listing(fresh), QStringList());  // nothing is written before the first save

  // 2. The plan: drawn on both floors and saved through "保存して作図終了".
  M().Fmenu21_Click();
  ASSERT_EQ(P.DrawingMode, kModePlanInput);
  ralvik_test::AddWall(P, 1, 0, 0, 1920, 0);
  ralvik_test::AddWall(P, 1, 1920, 0, 1920, 1440);
  ralvik_test::AddWall(P, 2, 0, 0, 960, 0);
  ralvik_test::AddWall(P, 2, 960, 0, 960, 960);
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_TRUE(QFileInfo::exists(fresh + "TEST1.M1"));
  EXPECT_TRUE(QFileInfo::exists(fresh + "TEST1.M2"));

  // 3. Opened again: the project is listed with its plan and roof plan, and chosen.
  ui.Modal<FormFile>([&](FormFile& f) {
    EXPECT_EQ(f.Text1->text(), fresh);
    EXPECT_EQ(f.Label18->text(), "1");
    const QString star = QStringLiteral("★");
    const QStringList row = Row(f, 0);
    EXPECT_EQ(row.mid(0, 5), (QStringList{"1", "TEST1 ", "2", "木造", "1820mm"}));
    EXPECT_EQ(row.mid(6, 3), (QStringList{star, star, ""}));
    f.Label2_Click(0);
    f.Command1_Click();
  });
  M().Fmenu1_Click();
  EXPECT_EQ(P.ProjectName, "TEST1 ");
  EXPECT_EQ(P.ModuleMm, 1820);
  EXPECT_TRUE(Usable(M().Fmenu2));

  // ... and its plan opens again.
  M().Fmenu21_Click();
  ASSERT_EQ(P.DrawingMode, kModePlanInput);
  EXPECT_EQ(P.PlanElementCount(1, 2), 3);
  ui.Answer(MsgResult::Yes);
  M().Fmenu13_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);

  // 4. Deleted: every file of the project goes, and nothing is left in its place.
  const QStringList before = Listing(fresh);
  ui.Modal<FormFile>([&](FormFile& f) {
    f.Label2_Click(0);
    ui.Answer(MsgResult::OK, "TEST1 の全てを削除します。", "ファイル一括削除");
    f.Command6_Click();
    EXPECT_EQ(f.Label18->text(), "0");
    EXPECT_EQ(f.Label2[0]->text(), "");
    f.Command5_Click();  // the current project is still TEST1: leaving is allowed
  });
  M().Fmenu1_Click();
  EXPECT_EQ(Listing(fresh), (QStringList{"MPLNDAT.IDX 256"})) << before.join(", ").toStdString();
  for (const ProjectIndexEntry& e : ReadIndex(fresh)) EXPECT_FALSE(e.IsInUse());
}

}  // namespace
