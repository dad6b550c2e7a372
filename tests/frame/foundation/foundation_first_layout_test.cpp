// The foundation plan opened from the main window on a plan written as a 3-floor plan file:
// the first layout of a new plan, the quantity list, the save and the reopened plan; and the
// layout's rules case by case on floor 1 of the plan tables.

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

#include "common/files/drawing_records.h"
#include "common/files/plan_file.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/mdi_k_form.h"
#include "platform/text_codec.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/foundation/foundation_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using foundation_test::Element;
using foundation_test::Elements;
using platform::MsgResult;
using ralvik_test::AddColumn;
using ralvik_test::AddElement;
using ralvik_test::AddRoom;
using ralvik_test::AddWall;

class FoundationLayoutTest : public foundation_test::FoundationTest {
 protected:
  FoundationLayoutTest() {
    P.ProgramFolder = dir.path() + "/";
    world.TakeProject();
    P.ModuleMm = 1820;
    P.DrawingMode = frame::kModeIdle;
    P.QuitConfirmed = 1;
    P.ForkSakuz.Unload();
  }
  // A drawing left open ends without the question.
  ~FoundationLayoutTest() override { P.QuitConfirmed = 1; }
  // The plan tables as they stand written as TEST01.M1, three floors.
  void WritePlan() {
    P.BuildingSettings(9) = 3;
    common::ContentBoxes boxes;
    common::Guard g = P.MakeGuard();
    ASSERT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
  }
  void Layout() {
    P.ForkSakuz().DspInit();
    P.CurrentTool = frame::kToolFirstLayout;
    frame::FoundationCommand(P);
  }
  static Elements Sorted(Elements e) {
    std::sort(e.begin(), e.end(), [](const Element& a, const Element& b) {
      return std::tie(a.kind, a.x1, a.y1, a.x2, a.y2) < std::tie(b.kind, b.x1, b.y1, b.x2, b.y2);
    });
    return e;
  }
  std::string QuantityLine(int n) {
    const QString text =
        platform::FromCp932(ralvik_test::ReadWholeFile(P.ProgramFolder + "Work.TXT"));
    return text.split("\r\n").value(n - 1).split(',').value(1).toStdString();
  }
  QTemporaryDir dir;
};

// One room bounded by four walls: four footings, post stones at the inner grid points; the list,
// the save, and the stored plan reopened as it was.
TEST_F(FoundationLayoutTest, OneRoomOpenedListedSavedAndReopened) {
  AddWall(P, 1, 0, 0, 1440, 0);
  AddWall(P, 1, 1440, 0, 1440, 1440);
  AddWall(P, 1, 0, 1440, 1440, 1440);
  AddWall(P, 1, 0, 0, 0, 1440);
  AddRoom(P, 1, 1, 0, 0, 1440, 1440);
  AddWall(P, 2, 0, 0, 1440, 0);  // upper floors give nothing
  WritePlan();
  main.Fmenu3_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeFoundation);
  EXPECT_EQ(P.FoundationCount, 9.0f);
  EXPECT_EQ(Sorted(Stored()), (Elements{{0, 0, 0, 1440, 1},
                                        {0, 0, 1440, 0, 1},
                                        {0, 1440, 1440, 1440, 1},
                                        {1440, 0, 1440, 1440, 1},
                                        {480, 480, 480, 480, 4},
                                        {480, 960, 480, 960, 4},
                                        {960, 480, 960, 480, 4},
                                        {960, 960, 960, 960, 4}}));
  EXPECT_EQ((std::vector<int>{P.CurrentTool, P.ToolPhase, P.ClickStep, P.CurrentFloor}),
            (std::vector<int>{0, 1, 0, 1}));
  const Elements laid = Stored();

  P.CurrentTool = frame::kToolQuantityList;
  frame::FoundationCommand(P);
  EXPECT_EQ(QuantityLine(1), "10.9");
  EXPECT_EQ(QuantityLine(7), "4");

  P.CurrentTool = 0;
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(P.DrawingSaved, 1);
  // Two records: the header with the extent and the measured summary, and the eight items.
  const std::string k1 =
      ralvik_test::ReadWholeFile(frame::StructuralFilePath(P, frame::kSaveFoundation));
  ASSERT_EQ(k1.size(), 512u);
  auto header = [&k1](int from, int n) {
    std::vector<int> v;
    for (int i = from; i < from + n; ++i)
      v.push_back(static_cast<int16_t>(static_cast<uint8_t>(k1[2 * i]) |
                                       (static_cast<uint8_t>(k1[2 * i + 1]) << 8)));
    return v;
  };
  EXPECT_EQ(header(5, 4), (std::vector<int>{0, 1440, 0, 1440}));
  EXPECT_EQ(header(10, 8), (std::vector<int>{109, 0, 0, 40, 0, 0, 0, 0}));

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  main.Fmenu3_Click();
  EXPECT_EQ(Stored(), laid);
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();

  // Yes to the question: an empty table and a fresh layout.
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  main.Fmenu3_Click();
  EXPECT_EQ(Sorted(Stored()), Sorted(laid));
}

// A plan of many kinds: a column on a wall and one off it, a sliding door along its footing and
// one with end footings, an entrance door's gap, hanging walls of 1400 and 1399, an inner-screen
// door held twice whose ends snap to the wall ends, a bay window's wall and waist wall, a bath.
TEST_F(FoundationLayoutTest, TwoRoomsOfManyKinds) {
  AddWall(P, 1, 0, 0, 1440, 0);
  AddWall(P, 1, 0, 0, 0, 1440);
  AddColumn(P, 1, 0, 720);
  AddColumn(P, 1, 720, 720);
  AddElement(P, 1, 2, 1440, 0, 2400, 0, 1, 1800);
  AddElement(P, 1, 2, 0, 2000, 1820, 2000, 1, 2000);
  AddElement(P, 1, 5, 0, 3000, 960, 3000, 80, 1800);
  AddElement(P, 1, 8, 0, 4000, 1400, 4000);
  AddElement(P, 1, 8, 0, 5000, 1399, 5000);
  AddWall(P, 1, 2000, 6000, 2980, 6000);
  AddWall(P, 1, 3940, 6000, 4800, 6000);
  AddElement(P, 1, 2, 3000, 6040, 3960, 6040, 10001, 1800);
  AddElement(P, 1, 2, 3010, 6040, 3970, 6040, 10001, 1800);
  AddElement(P, 1, 301, 0, 7000, 960, 7000);
  AddElement(P, 1, 318, 0, 7200, 960, 7200);
  AddRoom(P, 1, 9, 3000, 2000, 3960, 3440);
  AddRoom(P, 1, 5, 0, 8000, 1440, 9440);
  WritePlan();
  main.Fmenu3_Click();
  EXPECT_EQ(Sorted(Stored()), (Elements{{0, 0, 0, 1440, 1},
                                        {0, 0, 2400, 0, 1},
                                        {0, 2000, 480, 2000, 1},
                                        {0, 4000, 480, 4000, 1},
                                        {0, 7200, 960, 7200, 1},
                                        {920, 4000, 1400, 4000, 1},
                                        {1340, 2000, 1820, 2000, 1},
                                        {2000, 6000, 4800, 6000, 1},
                                        {3000, 2000, 3000, 3440, 1},
                                        {3000, 2000, 3960, 2000, 1},
                                        {3000, 3440, 3960, 3440, 1},
                                        {3960, 2000, 3960, 3440, 1},
                                        {720, 720, 720, 720, 3}}));
}

// A room 960 x 960 whose one wall, along x = 0, is drawn in two pieces with an inner door in the
// gap from y 240 to 720, drawn from its upper or its lower end.
void DoorInAGap(common::PlanTables& T, bool fromLowerEnd) {
  AddWall(T, 1, 0, 0, 0, 240);
  AddWall(T, 1, 0, 720, 0, 960);
  AddElement(T, 1, 4, 0, fromLowerEnd ? 720 : 240, 0, fromLowerEnd ? 240 : 720, 46, -2000);
  AddRoom(T, 1, 3, 0, 0, 960, 960);
}

// A side wall along x = 0 split by the save at (0, 2840), where the inner shoji of a sash from
// the corner (0, 2880) along y = 2880 ends on it: its short piece, the wall along the sash, the
// sash given an outer window's height, its shoji, then the long piece (or that first); or the
// side wall whole, unsplit.
enum class SideWall { kSplit, kSplitLongPieceFirst, kWhole };
void CornerSashBesideASideWall(common::PlanTables& T, SideWall side) {
  if (side == SideWall::kSplitLongPieceFirst) AddWall(T, 1, 0, 2840, 0, 0);
  if (side == SideWall::kWhole)
    AddWall(T, 1, 0, 2880, 0, 0);
  else
    AddWall(T, 1, 0, 2880, 0, 2840);
  AddWall(T, 1, 0, 2880, 1920, 2880);
  AddElement(T, 1, 2, 0, 2880, 960, 2880, 22002, 1800);
  AddElement(T, 1, 2, 0, 2840, 960, 2840, 12000, 0);
  if (side == SideWall::kSplit) AddWall(T, 1, 0, 2840, 0, 0);
}

// Two walls at x 6000 and 7000 from y 0 to 1000 with a sliding door between their lower ends
// drawn a little off straight: the sash (6020, 1010)-(6980, 990) and its screen (6030, 1000)-
// (6990, 1000), 10 off the sash in each coordinate, the pair code and 1800 on both. The screen
// stored after the sash or first, each element drawn from its other end, the whole turned a
// quarter ((x, y) to (2000 - y, x)), a short wall down from (6040, 1020), 40 right of the left
// wall's end and 20 below the door, stored first or last: each as `how` asks.
enum Drawn {
  kAsGiven = 0,
  kScreenFirst = 1,
  kFromOtherEnds = 2,
  kTurned = 4,
  kStubFirst = 8,
  kStubLast = 16
};
void OffStraightDoor(common::PlanTables& T, int how) {
  auto add = [&](bool wall, int x1, int y1, int x2, int y2, int16_t fitting) {
    if (how & kFromOtherEnds) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    if (how & kTurned) {
      x1 = std::exchange(y1, x1);
      x2 = std::exchange(y2, x2);
      x1 = 2000 - x1;
      x2 = 2000 - x2;
    }
    if (wall)
      AddWall(T, 1, x1, y1, x2, y2);
    else
      AddElement(T, 1, 2, x1, y1, x2, y2, fitting, 1800, 1800);
  };
  if (how & kStubFirst) add(true, 6040, 1020, 6040, 1600, 0);
  add(true, 6000, 0, 6000, 1000, 0);
  add(true, 7000, 0, 7000, 1000, 0);
  if (how & kScreenFirst) add(false, 6030, 1000, 6990, 1000, 22002);
  add(false, 6020, 1010, 6980, 990, 12002);
  if (!(how & kScreenFirst)) add(false, 6030, 1000, 6990, 1000, 22002);
  if (how & kStubLast) add(true, 6040, 1020, 6040, 1600, 0);
}

// A wall along x = 0 from y 0 to 1440, met at (0, 480) by a wall to (960, 480) drawn first, with
// a sliding door and its inner screen on it from y 480 to 1200 (the door 1800 high under a head
// of 2000: a footing along it) and a roller shutter 10 outside it, (-10, 480)-(-10, 1200). The
// wall drawn whole, in pieces end to end up to the door (the pieces listed last first), or module
// by module (every other piece first).
enum class WallDrawn { kWhole, kInPieces, kByModule };
void DoorBesideAShutter(common::PlanTables& T, WallDrawn drawn) {
  AddWall(T, 1, 0, 480, 960, 480);
  const std::vector<std::pair<int, int>> pieces =
      drawn == WallDrawn::kWhole      ? std::vector<std::pair<int, int>>{{0, 1440}}
      : drawn == WallDrawn::kInPieces ? std::vector<std::pair<int, int>>{{1200, 1440}, {480, 1200}, {0, 480}}
                                      : std::vector<std::pair<int, int>>{{0, 480}, {960, 1440}, {480, 960}};
  for (const auto& [from, to] : pieces) AddWall(T, 1, 0, from, 0, to);
  AddElement(T, 1, 2, 0, 480, 0, 1200, 22002, 1800, 2000);
  AddElement(T, 1, 2, 40, 480, 40, 1200, 12002, 0);
  AddElement(T, 1, 7, -10, 480, -10, 1200, 14, 1800, 2000);
}

// The layout's rules on floor 1 alone, each case from an empty table.
TEST_F(FoundationLayoutTest, LayoutCases) {
  const Elements kDoorInAGap{{0, 0, 0, 240, 1},     {0, 720, 0, 960, 1},
                             {480, 0, 480, 0, 4},   {480, 480, 480, 480, 4}, {480, 960, 480, 960, 4},
                             {960, 0, 960, 0, 4},   {960, 480, 960, 480, 4}, {960, 960, 960, 960, 4}};
  // The wall's footing, the door's joined to it, the shutter's and the meeting wall's.
  const Elements kDoorBesideAShutter{{-10, 480, -10, 1200, 1}, {0, 0, 0, 1440, 1}, {0, 480, 960, 480, 1}};
  // The corner sash's footing along its wall from the corner, and the side wall's.
  const Elements kCornerSash{{0, 0, 0, 2880, 1}, {0, 2880, 1920, 2880, 1}};
  // The two walls' footings and the door's from wall end to wall end (and the short wall's).
  const Elements kDoorBetweenWalls{
      {6000, 0, 6000, 1000, 1}, {7000, 0, 7000, 1000, 1}, {6000, 1000, 7000, 1000, 1}};
  const Elements kDoorBetweenWallsTurned{
      {1000, 6000, 2000, 6000, 1}, {1000, 7000, 2000, 7000, 1}, {1000, 6000, 1000, 7000, 1}};
  const Elements kDoorBetweenWallsAndStub{{6000, 0, 6000, 1000, 1}, {7000, 0, 7000, 1000, 1},
                                          {6000, 1000, 7000, 1000, 1}, {6040, 1020, 6040, 1600, 1}};
  P.ForkSakuz();
  frame::ShowPlanCanvas(P);
  struct Case {
    const char* name;
    void (*plan)(common::PlanTables&);
    Elements laid;
  };
  const Case cases[] = {
      {"empty floor 1", [](common::PlanTables& T) { AddWall(T, 2, 0, 0, 960, 0); }, {}},
      {"ends ordered",
       [](common::PlanTables& T) {
         AddWall(T, 1, 500, 900, 500, 300);
         AddWall(T, 1, 900, 300, 100, 300);
       },
       {{100, 300, 900, 300, 1}, {500, 300, 500, 900, 1}}},
      {"499 wide", [](common::PlanTables& T) { AddRoom(T, 1, 1, 0, 0, 499, 960); }, {}},
      {"entrance, porch, balcony, bay window",
       [](common::PlanTables& T) {
         for (int16_t code : {5, 6, 18, 19}) AddRoom(T, 1, code, 0, 0, 960, 960);
       },
       {}},
      {"width not a multiple of 480: a column at x2",
       [](common::PlanTables& T) { AddRoom(T, 1, 1, 0, 0, 1200, 500); },
       {{0, 0, 0, 0, 4}, {0, 480, 0, 480, 4}, {480, 0, 480, 0, 4}, {480, 480, 480, 480, 4},
        {960, 0, 960, 0, 4}, {960, 480, 960, 480, 4}, {1200, 0, 1200, 0, 4},
        {1200, 480, 1200, 480, 4}}},
      {"a multiple of 480: x2 once",
       [](common::PlanTables& T) { AddRoom(T, 1, 1, 0, 0, 960, 500); },
       {{0, 0, 0, 0, 4}, {0, 480, 0, 480, 4}, {480, 0, 480, 0, 4}, {480, 480, 480, 480, 4},
        {960, 0, 960, 0, 4}, {960, 480, 960, 480, 4}}},
      // An opening leaves a doorway where it reaches the floor: a door of 2000 mm under a head
      // of 2000 mm (a whole number of metres). A window of 1000 or 2000 mm under a higher head
      // has a wall below it and a footing along it, however its walls beside it were drawn.
      {"a window 1000 mm high under a 2000 mm head",
       [](common::PlanTables& T) { AddElement(T, 1, 6, 0, 0, 960, 0, 1, 1000, 2000); },
       {{0, 0, 960, 0, 1}}},
      {"a sliding window 2000 mm high under a 2200 mm head",
       [](common::PlanTables& T) { AddElement(T, 1, 2, 0, 0, 960, 0, 2002, 2000, 2200); },
       {{0, 0, 960, 0, 1}}},
      {"a window 1100 mm high under a 2000 mm head",
       [](common::PlanTables& T) { AddElement(T, 1, 6, 0, 0, 960, 0, 1, 1100, 2000); },
       {{0, 0, 960, 0, 1}}},
      {"a door 2000 mm high under a 2000 mm head",
       [](common::PlanTables& T) { AddElement(T, 1, 4, 0, 0, 960, 0, 1, 2000, 2000); },
       {}},
      {"an interior door stored negated",
       [](common::PlanTables& T) { AddElement(T, 1, 4, 0, 0, 960, 0, 46, -1800, -2000); },
       {}},
      {"hanging wall 1400, oblique",
       [](common::PlanTables& T) { AddElement(T, 1, 8, 0, 0, 840, 1120); },
       {{0, 0, 288, 384, 1}, {552, 736, 840, 1120, 1}}},
      // An inner shoji stands in its sash's opening, 40 beside it: the sash alone decides the
      // footing. With no wall and no room to tell them apart, the one with a fitting height is
      // the sash (the input stores the shoji without one), here the outer one at y 40, whichever
      // was stored first: its footing runs along its own line, with no footing stored yet to
      // meet (an empty table's first row is none).
      {"a sash with a height beside its inner shoji without one",
       [](common::PlanTables& T) {
         AddElement(T, 1, 2, 0, 0, 960, 0, 12002, 0);
         AddElement(T, 1, 2, 0, 40, 960, 40, 22002, 1800);
       },
       {{0, 40, 960, 40, 1}}},
      {"the same, the sash stored first",
       [](common::PlanTables& T) {
         AddElement(T, 1, 2, 0, 40, 960, 40, 22002, 1800);
         AddElement(T, 1, 2, 0, 0, 960, 0, 12002, 0);
       },
       {{0, 40, 960, 40, 1}}},
      {"an inner shoji stored before its sash on a room's side",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 2, 0, 0, 960, 400);
         AddElement(T, 1, 2, 0, 40, 960, 40, 22002, 1800);
         AddElement(T, 1, 2, 0, 0, 960, 0, 12002, 1800);
       },
       {{0, 0, 960, 0, 1}}},
      // A room with one wall, drawn in two pieces with an inner door in the gap between them:
      // the grid's point (0, 480) lies in the doorway and takes no post stone, whichever end
      // the door was drawn from. The square room's joists end on the wall's side, which the
      // footings carry more of than the open sides across it: its sleeper, upright at x 480,
      // ends in no doorway. The grid's other points: x 480 and 960 in the rows 0, 480 and 960.
      // The door's end at (0, 1200) lies on the wall's footing (in the middle of the wall whole or
      // of a module's piece, at a piece's end drawn up to the door), and stays there: the door's
      // footing joins the wall's, whichever way the wall was drawn, and the shutter keeps its own.
      // (Where no piece ended there, the end ran askew to the shutter's, the one footing end within
      // reach: a diagonal footing (0, 480)-(-10, 1200).)
      {"a door beside a shutter, its wall whole",
       [](common::PlanTables& T) { DoorBesideAShutter(T, WallDrawn::kWhole); }, kDoorBesideAShutter},
      {"the same, the wall in pieces up to the door",
       [](common::PlanTables& T) { DoorBesideAShutter(T, WallDrawn::kInPieces); }, kDoorBesideAShutter},
      {"the same, the wall module by module",
       [](common::PlanTables& T) { DoorBesideAShutter(T, WallDrawn::kByModule); }, kDoorBesideAShutter},
      {"a door in a gap, drawn from its upper end", [](common::PlanTables& T) { DoorInAGap(T, false); },
       kDoorInAGap},
      {"a door in a gap, drawn from its lower end", [](common::PlanTables& T) { DoorInAGap(T, true); },
       kDoorInAGap},
      // A sash flush at a room's corner with its inner shoji 40 inside, after the save split the
      // side wall where the shoji's end touches it: of the two footing ends within reach of the
      // sash's end, the corner on its line wins over the split point 40 off it, so the sash's
      // footing runs along its wall from the corner, in either table order; with the side wall
      // unsplit the corner is the only end within reach.
      {"a corner sash beside a wall split at its shoji's end",
       [](common::PlanTables& T) { CornerSashBesideASideWall(T, SideWall::kSplit); },
       kCornerSash},
      {"the same, the split wall's longer piece stored first",
       [](common::PlanTables& T) { CornerSashBesideASideWall(T, SideWall::kSplitLongPieceFirst); },
       kCornerSash},
      {"the same, the side wall unsplit",
       [](common::PlanTables& T) { CornerSashBesideASideWall(T, SideWall::kWhole); },
       kCornerSash},
      // A sliding door with its screen between two walls, drawn a little off straight: one
      // collected opening (the screen 10 off the sash in every coordinate), whose ends, 20 and 10
      // off the walls' lower ends, move there: one level footing from wall end to wall end.
      {"a door drawn off straight between two walls",
       [](common::PlanTables& T) { OffStraightDoor(T, kAsGiven); },
       kDoorBetweenWalls},
      {"the same, its screen stored first",
       [](common::PlanTables& T) { OffStraightDoor(T, kScreenFirst); },
       kDoorBetweenWalls},
      {"the same, every element drawn from its other end",
       [](common::PlanTables& T) { OffStraightDoor(T, kFromOtherEnds | kScreenFirst); },
       kDoorBetweenWalls},
      {"the same, turned a quarter",
       [](common::PlanTables& T) { OffStraightDoor(T, kTurned); },
       kDoorBetweenWallsTurned},
      {"the same, turned and drawn from the other ends",
       [](common::PlanTables& T) { OffStraightDoor(T, kTurned | kFromOtherEnds); },
       kDoorBetweenWallsTurned},
      // The screen stored first is the door collected, level with the walls' ends: its start
      // (6030, 1000) has the short wall's end (6040, 1020) within reach too, nearer to it (10
      // and 20 off) than the left wall's end (30 and 0 off) but 20 off the door's line, where
      // the wall's end lies on it: the wall's end wins, whichever of the two was stored last.
      {"a footing end off the door's line, stored last, loses to the wall end on it",
       [](common::PlanTables& T) { OffStraightDoor(T, kScreenFirst | kStubLast); },
       kDoorBetweenWallsAndStub},
      {"the same, stored first",
       [](common::PlanTables& T) { OffStraightDoor(T, kScreenFirst | kStubFirst); },
       kDoorBetweenWallsAndStub},
  };
  for (const Case& c : cases) {
    common::ResetPlanCounts(P);
    c.plan(P);
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    Layout();
    EXPECT_EQ(Sorted(Stored()), Sorted(c.laid)) << c.name;
    EXPECT_EQ(P.CurrentTool, 1) << c.name;
  }
}

// Columns of the plan a few tenths apart, which the plan's save merges not (a column and an
// H-section column) or which stand near one another in a row (square columns 20 apart): the
// layout keeps the same isolated footings in every order of the plan's elements, the one of
// the lesser x of two close together, and one near only a footing that went.
TEST_F(FoundationLayoutTest, ColumnsCloseTogetherKeepTheSameFootingsInEveryListing) {
  P.ForkSakuz();
  frame::ShowPlanCanvas(P);
  const struct {
    const char* name;
    std::vector<std::pair<int16_t, std::pair<int, int>>> columns;  // kind, point
    Elements laid;
  } cases[] = {
      {"a column and an H-section column 5 apart", {{3, {4825, 820}}, {13, {4830, 820}}},
       {{4825, 820, 4825, 820, 3}}},
      {"three square columns 20 apart", {{14, {0, 0}}, {14, {20, 0}}, {14, {40, 0}}},
       {{0, 0, 0, 0, 3}, {40, 0, 40, 0, 3}}},
  };
  for (const auto& c : cases) {
    std::vector<int> order(c.columns.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    do {
      common::ResetPlanCounts(P);
      for (int k : order) {
        const auto& [kind, at] = c.columns[static_cast<size_t>(k)];
        AddElement(P, 1, kind, at.first, at.second, 0, 0);
      }
      P.FoundationElements.ReDim(1, 5, 1, 1000);
      P.FoundationCount = 1;
      Layout();
      EXPECT_EQ(Sorted(Stored()), Sorted(c.laid)) << c.name << ", order " << ::testing::PrintToString(order);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// More than 999 elements: the message, the layout stops uncleaned; a 201st collected opening is
// the subscript error, reported with OK only.
TEST_F(FoundationLayoutTest, LayoutStopsAtCapacities) {
  P.ForkSakuz();
  frame::ShowPlanCanvas(P);
  for (int i = 0; i < 1001; ++i) AddColumn(P, 1, 40 * (i % 100), 40 * (i / 100));
  ExpectFullTableMessage();
  Layout();
  EXPECT_EQ(P.FoundationCount, 1000.0f);
  EXPECT_EQ(P.CurrentTool, frame::kToolFirstLayout);

  common::ResetPlanCounts(P);
  P.FoundationElements.ReDim(1, 5, 1, 1000);
  P.FoundationCount = 1;
  for (int i = 0; i < 201; ++i)
    AddElement(P, 1, 2, 100 * i, 0, 100 * i + 90, 0, 10001, 1800);
  ui.Answer(MsgResult::OK);
  Layout();
  EXPECT_EQ(P.FoundationCount, 1.0f);
  EXPECT_EQ(P.CurrentTool, frame::kToolFirstLayout);
}

}  // namespace
