// A new development view from the pick of a room to the closing question: the four faces of a
// box room, what the build leaves in the program's tables, the answers Yes and No, a room far
// to the left of the canvas, rooms with open sides, a build stopped by an overflow (the plan as
// drawn after it), and a room over a whole floor near the tables' limit.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/development/development_reopen.h"
#include "tests/plan/development/room_fixture.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/support/plan_rows.h"
#include "plan/shell/form_sakuz.h"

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
  // A window on the box's top wall, drawn whole under it: the pick reads the wall in pieces.
  ralvik_test::AddOpening(P, 1, common::kFixedWindow, 3000, 3000, 4000, 3000, 1, 900, 2000);
  const plan_rows::PlanRows drawn(P);
  WaitForPick();
  ui.Answer(MsgResult::OK);
  Pick(3500, 4500);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_NE(ui.boxes()[0].prompt, kQuestion);
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
  // The pick and the build worked on a copy of the plan of their own: the plan is as drawn,
  // its rooms and elements, not the picked room alone, pruned and in pieces.
  EXPECT_TRUE(plan_rows::PlanRows(P) == drawn);
}

// A room drawn over a whole floor of 26 x 17 modules (2496 x 1632 canvas units), listed before
// the floor's others: walls along every module line, each drawn whole from end to end, no
// columns, two windows in every module of every wall. 1899 elements as drawn; in pieces up to
// the windows 1854 more, as many as the table's rows past the plan as drawn and more, and the
// pick still puts a column at each free wall end after them. The four faces span the room less
// a wall's thickness (2 x 28): 24960 - 56 = 24904 and 16320 - 56 = 16264 tenths.
TEST_F(DevelopmentViews, ARoomOverAWholeFloorNearTheTablesLimitGivesItsFaces) {
  constexpr int kModule = 960, kAcross = 26, kDown = 17;
  const int w = kAcross * kModule, d = kDown * kModule;
  ralvik_test::AddRoom(P, 1, 3, 0, 0, w, d);
  const auto windows = [&](int x1, int y1, int x2, int y2) {
    const int modules = (x2 - x1 + y2 - y1) / kModule;
    for (int m = 0; m < modules; ++m)
      for (const int at : {120, 600}) {
        const int from = m * kModule + at, to = from + 240;
        if (x1 == x2) ralvik_test::AddOpening(P, 1, common::kFixedWindow, x1, from, x1, to, 1, 900, 2000);
        else ralvik_test::AddOpening(P, 1, common::kFixedWindow, from, y1, to, y1, 1, 900, 2000);
      }
  };
  for (int j = 0; j <= kDown; ++j) {
    ralvik_test::AddWall(P, 1, 0, j * kModule, w, j * kModule);
    windows(0, j * kModule, w, j * kModule);
  }
  for (int i = 0; i <= kAcross; ++i) {
    ralvik_test::AddWall(P, 1, i * kModule, 0, i * kModule, d);
    windows(i * kModule, 0, i * kModule, d);
  }
  ASSERT_EQ(P.PlanElementCount(1, 1), 1900);
  WaitForPick();
  ui.Answer(MsgResult::No, kQuestion, kTitle);
  Pick(480, 480);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  const int wide[4] = {24904, 16264, 24904, 16264};
  for (int f = 1; f <= 4; ++f) {
    int lo = 32767, hi = -32768;
    for (const auto& it : Items(f))
      if (it[4] > 0) lo = std::min({lo, int(it[0]), int(it[2])}), hi = std::max({hi, int(it[0]), int(it[2])});
    EXPECT_EQ(hi - lo, wide[f - 1]) << "face " << f;
  }
}

// A room with open sides. In a box house (6000 × 6000 stored units, each wall one element) the
// room (3000, 6000)-(6000, 9000) stands against the south wall with its other three sides
// open: the pick drops every house wall as reaching past the room's box, and so does a room
// drawn without any wall. No face then has a line ending on the floor or ceiling line, and each
// takes the room's side it shows as its extent, as a walled side's corner columns give it: 3000
// between the corners less a half wall (28) at each end, 4128 .. 7072 centred on 5600, its
// outline alone: the sides from the ceiling line (2984) to the floor line (4230), the floor and
// ceiling lines and the band 23 above the ceiling, 23 in from each side, with its two ends;
// mirrored, the left side comes first at the right. The faces are offered for editing, saved
// and read back as built.
class OpenSides : public DevelopmentViews {
 protected:
  void PickSaveAndReadBack() {
    const std::vector<ralvik_test::Item> open = ralvik_test::RoomFace(4, 3000);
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

// The bay of kBayLiving, a quarter module deep (96..288 × 288..312 on the living room's south
// wall, a room of its own open to the living room), clicked with the pointer as a user clicks:
// moved onto the canvas and pressed, at the start pitch (24 units). The canvas counts its grid
// from its own corner (-976, -489), so its cursor runs along x = 8, 32 … and y = 303, 327 …, up
// to 23 units right of and below the pointer: past the bay's outer wall as drawn (a pointer at y
// 304 … 312 has its cursor at 327) and, turned a quarter (the bay then 0..24 × 96..288, west of
// the living room), into the living room (a pointer at x 9 … 23 has its cursor at 32). The room
// under the pointer is the one picked: the bay at every point inside it, with the same faces
// wherever it is clicked. Its faces stand 1920 between wall centres across it and 240 along its
// depth, less a half wall at each end and centred on 5600: 4668 … 6532 and 5508 … 5692 (the
// across faces 1 and 3 as drawn, 2 and 4 turned). One unit past its inner side the living room
// is picked, 3840 between wall centres along x as drawn: 3708 … 7492.
TEST_F(DevelopmentViews, ABayAQuarterModuleDeepIsPickedAtEveryPointInsideItAsDrawnAndTurned) {
  using Extent = std::pair<int, int>;
  const Extent across{4668, 6532}, deep{5508, 5692};
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as drawn");
    QString house = QString::fromUtf8(authored_houses::kBayLiving.description);
    if (turned) house = authored_houses::Turned(house);
    // The faces the pointer `depth` canvas units outward from the bay's inner side (the living
    // room's side) and `along` from its first end builds.
    const auto pick = [&](float depth, float along) {
      const float x = turned ? 24 - depth : 96 + along, y = turned ? 96 + along : 288 + depth;
      PickThroughTheCanvas(house, x, y);
      std::vector<std::vector<ralvik_test::Item>> faces;
      for (int f = 1; f <= 4; ++f) faces.push_back(Items(f));
      return faces;
    };
    // Each face's extent across the sheet: the least and greatest x of its lines.
    const auto extents = [](const std::vector<std::vector<ralvik_test::Item>>& faces) {
      std::vector<Extent> out;
      for (const auto& items : faces) {
        Extent e{32767, -32768};
        for (const ralvik_test::Item& it : items)
          e = {std::min({e.first, int(it[0]), int(it[2])}), std::max({e.second, int(it[0]), int(it[2])})};
        out.push_back(e);
      }
      return out;
    };
    const auto middle = pick(12, 96);
    const std::vector<Extent> bay = turned ? std::vector<Extent>{deep, across, deep, across}
                                           : std::vector<Extent>{across, deep, across, deep};
    EXPECT_EQ(extents(middle), bay);
    for (int depth = 1; depth <= 24; ++depth) {
      for (const float along : {4.0f, 96.0f, 188.0f}) {
        SCOPED_TRACE(testing::Message() << "depth " << depth << ", along " << along);
        EXPECT_EQ(pick(float(depth), along), middle);
      }
    }
    const Extent living{3708, 7492};
    EXPECT_EQ(extents(pick(-1, 96))[turned ? 1 : 0], living) << "one unit past the inner side";
  }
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
