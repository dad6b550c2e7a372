// A new development view from the pick of a room to the closing question: the four faces of a
// box room, what the build leaves in the program's tables, the answers Yes and No, a room far
// to the left of the canvas, and a build stopped by an overflow.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/development/room_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;
using ralvik_test::BoxRoomFace;

const QString kQuestion = QStringLiteral("修正作業へ移りますか？");
const QString kTitle = QStringLiteral("展開図新規作成");

class DevelopmentViews : public ralvik_test::BoxRoomTest {
 protected:
  // The room pick as ElevationStart leaves it: canvas and FormTenk shown.
  void WaitForPick() {
    ShowPlanCanvas(P);
    ShowPalette(P, P.FormTenk());
  }

  void Pick(int x, int y) {
    ClickAt(x, y);
    DevelopmentCommand(P);
  }

  QStringList FilesInData() { return QDir(P.Folders(1)).entryList(QDir::Files); }
};

TEST_F(DevelopmentViews, BoxRoomGivesFourEqualFacesAndYesOpensTheEditorOnFaceB) {
  AddBoxRoom();
  WaitForPick();
  ui.Answer(MsgResult::Yes, kQuestion, kTitle);
  Pick(3500, 4500);

  for (int f = 1; f <= 4; ++f) {
    EXPECT_EQ(P.EntityCount2D(f), 8) << "face " << f;
    EXPECT_EQ(Items(f), BoxRoomFace(f)) << "face " << f;
  }
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(P.PlanElementCount(1, f), 1);
    EXPECT_EQ(P.PlanLineCount(1, f), 1);
    EXPECT_EQ(P.PlanRoomCount(f), 1);
  }
  EXPECT_EQ(P.PlanElements(5, 1, 1), 0);
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 1);
  EXPECT_EQ(P.ViewSettings(1, 1), 0);
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
  EXPECT_EQ(P.DrawingCode, 9);
  EXPECT_EQ(P.DrawingMode, kModeDevelopment);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_TRUE(P.FormRitu.Loaded());
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_FALSE(P.FormTenk.Loaded());
  EXPECT_EQ(Status(), QStringLiteral("B面"));
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
}

TEST_F(DevelopmentViews, NoEndsIdleAndWritesNothing) {
  AddBoxRoom();
  WaitForPick();
  const QStringList before = FilesInData();
  ui.Answer(MsgResult::No, kQuestion, kTitle);
  Pick(3500, 4500);
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_FALSE(P.FormRitu.Loaded());
  EXPECT_EQ(FilesInData(), before);
}

TEST_F(DevelopmentViews, ClickOutsideEveryRoomKeepsWaiting) {
  AddBoxRoom();
  WaitForPick();
  Pick(1000, 1000);
  EXPECT_EQ(P.PlanElementCount(1, 1), 5);
  EXPECT_EQ(P.PlanRoomCount(1), 2);
  EXPECT_TRUE(P.FormTenk.Loaded());
  EXPECT_TRUE(P.FormSakuz.Loaded());
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
}

// Near the canvas's left edge: face 3 and 4 coordinates lie below 0 and face 1's L + R passes
// 16 bits; the faces come out as those of the room at the middle.
TEST_F(DevelopmentViews, RoomFarLeftGivesTheSameFaces) {
  AddBoxRoom(-8000, 3000);
  WaitForPick();
  ui.Answer(MsgResult::No, kQuestion, kTitle);
  Pick(-6500, 4500);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(Items(f), BoxRoomFace(f)) << "face " << f;
}

// A slanting wall whose face x passes 16 bits stops the build; what it built is not offered for
// editing and the mode ends without the question.
TEST_F(DevelopmentViews, OverflowInTheBuildEndsIdleWithoutTheQuestion) {
  AddBoxRoom();
  ralvik_test::AddWall(P, 1, -25000, 1000, -24000, 1500);  // face 1 x 36200
  WaitForPick();
  ui.Answer(MsgResult::OK);
  Pick(3500, 4500);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_NE(ui.boxes()[0].prompt, kQuestion);
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
}

TEST_F(DevelopmentViews, OnlyTheFloorOfThePickFeedsTheFaces) {
  AddBoxRoom();
  ralvik_test::AddColumn(P, 2, 3500, 3000);  // would stand in face 1 were it on floor 1
  WaitForPick();
  ui.Answer(MsgResult::No, kQuestion, kTitle);
  Pick(3500, 4500);
  EXPECT_EQ(Items(1), BoxRoomFace(1));
  EXPECT_EQ(P.PlanElementCount(1, 2), 1);
}

TEST_F(DevelopmentViews, TenkIsAGreyPaletteWithItsCaption) {
  FormTenk& form = P.FormTenk();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("展開図新規作成"));
  EXPECT_EQ(form.palette().color(form.backgroundRole()), QColor(222, 222, 222));
  EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
}

TEST_F(DevelopmentViews, PromptAsksForTheRoom) {
  DevelopmentPrompt(P);
  EXPECT_EQ(M().Msg->text(), QStringLiteral("◎展開図を作成する部屋を指示して下さい｡"));
}

}  // namespace
}  // namespace plan
