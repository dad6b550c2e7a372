// A new development view from the pick of a room to the closing question: the four faces of a
// box room, what the build leaves in the program's tables, the answers Yes and No, a room far
// to the left of the canvas, rooms with open sides, and a build stopped by an overflow.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/development/development_reopen.h"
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

// A house drawn from the plan's origin: the picked room (3000, 3000)-(6000, 5000), its walls
// clockwise from the top left corner as AddBoxRoom draws them; on its left a room whose top
// and bottom walls reach x = 0, above it one whose side walls reach y = 0, each also closed by
// a wall on the plan's edge. Whichever way those walls are drawn, the pick drops them all: the
// walls to x = 0 reach past the room's left side, those to y = 0 past its top, and the two on
// the edges lie behind the room's own walls. The faces are the room's own: 3000 between wall
// centres across faces 1 and 3, so 4128 to 7072, and 2000 across faces 2 and 4, so
// 5600 -+ (2000 - 56) / 2 = 4628 to 6572.
class HouseFromTheOrigin : public DevelopmentViews {
 protected:
  void PickTheRoomWithItsNeighboursDrawn(bool towardTheEdges) {
    struct Wall {
      int x1, y1, x2, y2;
    };
    const Wall neighbours[] = {
        {3000, 3000, 0, 3000}, {3000, 5000, 0, 5000}, {0, 5000, 0, 3000},   // the left room
        {3000, 3000, 3000, 0}, {6000, 3000, 6000, 0}, {6000, 0, 3000, 0}};  // the room above
    ralvik_test::AddWall(P, 1, 3000, 3000, 6000, 3000);
    ralvik_test::AddWall(P, 1, 6000, 3000, 6000, 5000);
    ralvik_test::AddWall(P, 1, 6000, 5000, 3000, 5000);
    ralvik_test::AddWall(P, 1, 3000, 5000, 3000, 3000);
    for (const Wall& w : neighbours) {
      if (towardTheEdges) ralvik_test::AddWall(P, 1, w.x1, w.y1, w.x2, w.y2);
      else ralvik_test::AddWall(P, 1, w.x2, w.y2, w.x1, w.y1);
    }
    ralvik_test::AddRoom(P, 1, 1, 3000, 3000, 6000, 5000);
    ralvik_test::AddRoom(P, 1, 2, 0, 3000, 3000, 5000);
    ralvik_test::AddRoom(P, 1, 3, 3000, 0, 6000, 3000);
    WaitForPick();
    ui.Answer(MsgResult::No, kQuestion, kTitle);
    Pick(4500, 4000);
    for (int f = 1; f <= 4; ++f)
      EXPECT_EQ(Items(f), ralvik_test::RoomFace(f, f % 2 == 1 ? 3000 : 2000)) << "face " << f;
  }
};

TEST_F(HouseFromTheOrigin, WallsDrawnTowardXAndYZeroAreNoPoints) {
  PickTheRoomWithItsNeighboursDrawn(true);
}

TEST_F(HouseFromTheOrigin, WallsDrawnFromXAndYZeroGiveTheSameFaces) {
  PickTheRoomWithItsNeighboursDrawn(false);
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

// A room with open sides. In a box house (6000 × 6000 stored units, each wall one element) the
// room (3000, 6000)-(6000, 9000) stands against the south wall with its other three sides
// open: the pick drops every house wall as reaching past the room's box, and so does a room
// drawn without any wall. No face then has a line ending on the floor or ceiling line, and each
// is its outline alone, on the starting extent less a wall thickness each side: L = 30000 + 56,
// R = -30000 - 56, the sides at L and R from the ceiling line (2984) to the floor line (4230),
// the floor and ceiling lines from L to R, the band 23 above the ceiling from L + 23 to R - 23
// and its two ends. The ends right of 0 are mirrored to R - (x - L) = -x, the others kept, and
// all move by 5600 - (L + R) / 2 = 5600: -30056 comes to -24456 and -30079 to -24479. The
// faces are offered for editing, saved and read back as built.
class OpenSides : public DevelopmentViews {
 protected:
  void PickSaveAndReadBack() {
    const std::vector<ralvik_test::Item> open = {
        {-24456, 2984, -24456, 4230, 1}, {-24456, 2984, -24456, 4230, 1}, {-24456, 4230, -24456, 4230, 1},
        {-24456, 2984, -24456, 2984, 1}, {-24479, 2961, -24479, 2961, 1}, {-24479, 2961, -24479, 2984, 1},
        {-24479, 2961, -24479, 2984, 1}};
    ralvik_test::AddRoom(P, 1, 3, 3000, 6000, 6000, 9000);
    WaitForPick();
    ui.Answer(MsgResult::Yes, kQuestion, kTitle);
    Pick(4500, 7500);
    ASSERT_EQ(P.DrawingCode, 9);
    ASSERT_TRUE(P.FormRitu.Loaded());
    for (int f = 1; f <= 4; ++f) {
      EXPECT_EQ(P.EntityCount2D(f), 8) << "face " << f;
      EXPECT_EQ(Items(f), open) << "face " << f;
    }
    EXPECT_EQ(P.ViewSettings(1, 2), 1820);

    ASSERT_TRUE(ralvik_test::SaveAndReopenDevelopmentView(P, ui, M()));
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(Items(f), open) << "face " << f << " read back";
  }
};

TEST_F(OpenSides, AnOpenPlanRoomAgainstTheSouthWall) {
  ralvik_test::AddWall(P, 1, 2000, 3000, 8000, 3000);
  ralvik_test::AddWall(P, 1, 8000, 3000, 8000, 9000);
  ralvik_test::AddWall(P, 1, 8000, 9000, 2000, 9000);
  ralvik_test::AddWall(P, 1, 2000, 9000, 2000, 3000);
  PickSaveAndReadBack();
}

TEST_F(OpenSides, ARoomWithoutAnyWall) { PickSaveAndReadBack(); }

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
