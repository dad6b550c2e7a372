// The passes after a roof command: the kinds of all roof lines decided again, the room beside
// a line, and after a face delete the faces renumbered and the tables closed up; the pick of
// the line under a click.
#include <gtest/gtest.h>

#include "plan/roof/roof_command_run.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/roof/roof_fixture.h"

namespace ralvik_test {
namespace {

using plan::RoofPick;

class RoofTidy : public RoofModeTest {
 protected:
  void Reclassify() {
    plan::RoofCommandRun run(P, canvas, settings);
    run.ReclassifyRoofLines();
  }
  int Kind(int line) const { return P.RoofLines(1, 7, line) % 100; }
};

// A hip or valley from the eaves end (1000, 2000) up to `top`, with the eaves line of its face
// running right from that end; decided from the angle between them at the lower end.
struct AngleCase {
  const char* name;
  int16_t eavesKind;  // the neighbour at the lower end
  int16_t kind;       // the line's kind before the pass
  int topX, topY;     // its upper end
  int offset;         // how far its lower end lies from the eaves end, in x, y and level
  int expected;
};

class HipOrValley : public RoofTidy, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(HipOrValley, DecidedByTheAngleAtTheLowerEnd) {
  const AngleCase& c = GetParam();
  AddRoofLine(P, c.eavesKind, 1, 1, 455, 1000, 2000, 5000, 2000, 2000, 5000, 3300);
  // Stored with its upper end first when that is the left one: the pass finds the lower end.
  AddRoofLine(P, c.kind, 1, 1, 455, c.topX, c.topY, 4800, 1000 + c.offset, 2000 + c.offset,
              static_cast<int16_t>(5000 + c.offset), 3300);
  Reclassify();
  EXPECT_EQ(P.RoofLines(1, 7, 2), 100 + c.expected);
  EXPECT_EQ(P.RoofLines(1, 7, 1), 100 + c.eavesKind);
}

const AngleCase kAngles[] = {
    {"Hip45", 1, 4, 1500, 1500, 0, 4},
    {"Hip90", 1, 4, 1000, 1500, 0, 4},
    {"Hip135BecomesValley", 1, 4, 500, 1500, 0, 5},
    {"Valley45BecomesHip", 1, 5, 1500, 1500, 0, 4},
    {"ValleyBesideAVergeBecomesHip", 2, 5, 500, 1500, 0, 4},
    {"EndsNineApartMeet", 1, 4, 500, 1500, 9, 5},
    {"EndsTenApartDoNot", 1, 4, 500, 1500, 10, 4},
};

INSTANTIATE_TEST_SUITE_P(Angles, HipOrValley, ::testing::ValuesIn(kAngles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofTidy, RidgeStaysWhenItsFaceFallsAwayElseBecomesFascia) {
  // A gable: the ridge on top, verges falling from both its ends.
  AddRoofLine(P, 3, 1, 1, 455, 1000, 1000, 4313, 1960, 1000, 4313, 3300);
  AddRoofLine(P, 2, 1, 1, 455, 1000, 1000, 4313, 1000, 1480, 4505, 3300);
  AddRoofLine(P, 2, 1, 1, 455, 1960, 1000, 4313, 1960, 1480, 4505, 3300);
  // A ridge at the low edge of its face: the verges rise from it.
  AddRoofLine(P, 3, 2, 1, 455, 3000, 1480, 4505, 3960, 1480, 4505, 3300);
  AddRoofLine(P, 2, 2, 1, 455, 3000, 1000, 4313, 3000, 1480, 4505, 3300);
  AddRoofLine(P, 2, 2, 1, 455, 3960, 1000, 4313, 3960, 1480, 4505, 3300);
  // A ridge whose only falling neighbour is a verge, the other end's neighbour rising.
  AddRoofLine(P, 3, 3, 1, 455, 5000, 1000, 4313, 5960, 1000, 4313, 3300);
  AddRoofLine(P, 2, 3, 1, 455, 5000, 1000, 4313, 5000, 1480, 4505, 3300);
  AddRoofLine(P, 2, 3, 1, 455, 5960, 500, 4121, 5960, 1000, 4313, 3300);
  // A ridge with no line of its face at either end.
  AddRoofLine(P, 3, 4, 1, 455, 7000, 1000, 4313, 7960, 1000, 4313, 3300);
  Reclassify();
  EXPECT_EQ(Kind(1), 3);
  EXPECT_EQ(Kind(4), 1);
  EXPECT_EQ(Kind(7), 1);
  EXPECT_EQ(Kind(10), 1);
  EXPECT_EQ(plan::RoofFaceOf(P.RoofLines(1, 7, 10)), 4);
}

// Floor 2's storey runs from 3300 to 6100 mm above ground; the room of floor 2 lies at
// (1000, 1000)-(1960, 1960), so a line along x = 1960 has a probe 78 tenths inside it.
TEST_F(RoofTidy, LinesAlongAWallOfTheirStoreyAbutIt) {
  P.BuildingSettings(3) = 5600;
  P.BuildingSettings(9) = 2;
  const int room = AddRoom(P, 2, 3, 1000, 1000, 1960, 1960);
  const int16_t at4000 = plan::HeightLevel(4000, 1820);  // 4040
  const int16_t at4266 = 3900;                           // 4266 mm
  AddRoofLine(P, 1, 1, 2, 455, 1960, 1200, at4000, 1960, 1800, at4000, 3300);
  AddRoofLine(P, 2, 1, 2, 455, 1960, 1200, at4000, 1960, 1800, at4266, 3300);
  AddRoofLine(P, 3, 2, 2, 455, 1960, 1200, at4000, 1960, 1800, at4000, 3300);
  AddRoofLine(P, 1, 3, 2, 455, 2100, 1200, at4000, 2100, 1800, at4000, 3300);  // 140 outside
  Reclassify();
  EXPECT_EQ(Kind(1), 6);
  EXPECT_EQ(Kind(2), 7);
  EXPECT_EQ(Kind(3), 6);
  EXPECT_EQ(Kind(4), 1);
  // Without the room the rising abutment is a verge again; a wall abutment stays one.
  P.PlanRooms(5, 2, room) = 0;
  Reclassify();
  EXPECT_EQ(Kind(1), 6);
  EXPECT_EQ(Kind(2), 2);
}

// A face drawn with its eaves (3118 mm) right on the outer wall of the room under it (y 1480):
// the room lies on the face's side only, under the face itself; the eaves lie along its wall and
// abut it. The verges' middle, 3300 mm lifted 4, and the ridge (3482 mm) lie above the storey.
TEST_F(RoofTidy, EavesOnTheOuterWallOfTheRoomUnderTheirFaceAbutIt) {
  P.BuildingSettings(9) = 1;
  AddRoom(P, 1, 3, 1000, 1000, 1960, 1480);
  Face(plan::kRoofEavesReference, Rectangle(), {148, 148});
  ASSERT_EQ(P.RoofCounts(1, 1, 1), 5);
  EXPECT_EQ(Kind(1), 6);  // the eaves, (1000, 1480)-(1960, 1480)
  EXPECT_EQ(Kind(2), 2);
  EXPECT_EQ(Kind(3), 3);
  EXPECT_EQ(Kind(4), 2);
}

// With the girder of floor 1 at 2799 mm the storey bands meet at 3299 mm above ground, the
// height the level 4410 reads back as.
TEST_F(RoofTidy, FloorBandsOfLevelAndSlopingLines) {
  P.BuildingSettings(2) = 2799;
  P.BuildingSettings(3) = 5600;
  P.BuildingSettings(9) = 2;
  AddRoom(P, 1, 3, 1000, 1000, 1960, 1960);
  AddRoom(P, 2, 3, 3000, 1000, 3960, 1960);
  AddRoom(P, 2, 3, 5000, 1000, 5960, 1960);
  AddRoofLine(P, 1, 1, 1, 455, 1960, 1200, 4410, 1960, 1800, 4410, 3300);  // floor 1
  AddRoofLine(P, 2, 1, 1, 455, 3960, 1200, 4410, 3960, 1800, 4410, 3300);  // lifted: floor 2
  AddRoofLine(P, 1, 1, 1, 455, 3960, 1200, 4410, 3960, 1800, 4410, 3300);  // floor 1: no room
  // Above the girder of the top floor (6100 mm): no storey.
  const int16_t high = plan::HeightLevel(7000, 1820);
  AddRoofLine(P, 1, 1, 1, 455, 5960, 1200, high, 5960, 1800, high, 3300);
  Reclassify();
  EXPECT_EQ(Kind(1), 6);
  EXPECT_EQ(Kind(2), 7);
  EXPECT_EQ(Kind(3), 1);
  EXPECT_EQ(Kind(4), 1);
}

TEST_F(RoofTidy, ThreePointRoomsHoldWhatTheirTriangleHolds) {
  const int room = AddThreePointRoom(P, 1, 3, 0, 0, 1000, 0, 0, 1000);
  struct Probe {
    double x, y;
    bool inside;
  } probes[] = {
      {200, 200, true},   {500, 0, true},   {0, 500, true},
      {800, 800, false},  {0, 1000, false},  // the third corner itself
      {500, 1000, false},                    // its line to the third corner runs along AB
      {-10, 500, false},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(plan::PointInTriangleRoom(P, 1, room, p.x, p.y), p.inside) << p.x << ", " << p.y;
}

TEST_F(RoofTidy, NothingToDecideInAnEmptyOrDeletedTable) {
  Reclassify();
  AddRoofLine(P, 0, 0, 1, 0, 0, 0, 0, 960, 0, 0, 0);
  Reclassify();
  EXPECT_EQ(P.RoofLines(1, 7, 1), 0);
}

// ---- the pick ----

TEST_F(RoofTidy, PickReachesOneUnitBeyondRoofLinesAndNoneBesideTileLines) {
  AddRoofLine(P, 1, 1, 1, 455, 1000, 1000, 4000, 1960, 1000, 4000, 3300);
  const int tile = AddTileLine(P, 1, 1000, 1100, 1960, 1100);
  AddRoofLine(P, 1, 2, 2, 455, 1000, 2000, 4000, 1960, 2000, 4000, 3300);  // floor 2
  AddRoofLine(P, 4, 3, 1, 455, 3000, 3000, 4000, 3960, 3480, 4000, 3300);  // flatter than 45
  struct Click {
    int x, y;
    RoofPick::Table table;
    int item;
  } clicks[] = {
      {1970, 1000, RoofPick::kRoofLine, 1},    {1971, 1000, RoofPick::kNone, 0},
      {990, 1010, RoofPick::kRoofLine, 1},     {1500, 1011, RoofPick::kNone, 0},
      {1500, 1100, RoofPick::kTileLine, tile}, {1500, 1101, RoofPick::kNone, 0},
      {1961, 1100, RoofPick::kNone, 0},        {1500, 2000, RoofPick::kNone, 0},
      {3480, 3259, RoofPick::kRoofLine, 3},    {3480, 3260, RoofPick::kNone, 0},
  };
  for (const Click& c : clicks) {
    const RoofPick pick =
        plan::PickRoofLineAt(P, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    EXPECT_EQ(pick.table, c.table) << c.x << ", " << c.y;
    EXPECT_EQ(pick.item, c.item) << c.x << ", " << c.y;
  }
  // A roof line over a tile line wins.
  AddTileLine(P, 1, 1000, 1000, 1960, 1000);
  EXPECT_EQ(plan::PickRoofLineAt(P, 1500, 1000).table, RoofPick::kRoofLine);
}

// ---- delete, renumber, compact ----

class RoofDelete : public RoofTidy {
 protected:
  // Faces 1..n, rectangles 60 x 40 units side by side, each with its tile lines.
  void Faces(int n) {
    for (int k = 0; k < n; ++k) {
      const float x = 100 + 100.0f * k;
      Face(plan::kRoofEavesReference, {{x, 148}, {x + 60, 148}, {x + 60, 108}, {x, 108}, {x, 148}},
           {x + 30, 148});
    }
  }
  // Deletes by a click on the eaves of the face that was drawn k-th (from 0).
  void DeleteAt(int k) {
    P.CurrentTool = plan::kRoofDeleteTool;
    P.ToolPhase = common::kSingleClick;
    P.CursorX = 130 + 100.0f * k;
    P.CursorY = 148;
    Command();
  }
  // The face number of every roof line and tile line in table order, and the x of its
  // first end as the face it came from (x / 1000).
  std::vector<std::pair<int, int>> LineFaces() const {
    std::vector<std::pair<int, int>> v;
    for (const Row& r : RoofLineRows()) v.emplace_back(r[6] / 100, (r[0] - 1000) / 1000);
    return v;
  }
  std::vector<std::pair<int, int>> TileFaces() const {
    std::vector<std::pair<int, int>> v;
    for (const Row& r : TileLineRows()) v.emplace_back(r[6], (r[0] - 1000) / 1000);
    return v;
  }
  static std::vector<std::pair<int, int>> Expected(std::initializer_list<std::pair<int, int>> faces,
                                                   int each) {
    std::vector<std::pair<int, int>> v;
    for (const auto& f : faces)
      for (int i = 0; i < each; ++i) v.push_back(f);
    return v;
  }
};

TEST_F(RoofDelete, FirstOfThreeMovesTheOthersDown) {
  Faces(3);
  const int tilesEach = (P.RoofCounts(1, 1, 2) - 1) / 3;
  DeleteAt(0);
  EXPECT_EQ(LineFaces(), Expected({{1, 1}, {2, 2}}, 4));
  EXPECT_EQ(TileFaces(), Expected({{1, 1}, {2, 2}}, tilesEach));
  EXPECT_EQ(Counts(), (std::array<int, 3>{9, 2 * tilesEach + 1, 3}));
  // The freed slots read 0.
  for (int f = 1; f <= 9; ++f) EXPECT_EQ(P.RoofLines(1, f, 9), 0);
  // Painted over in white, nothing redrawn.
  EXPECT_EQ(canvas.Calls("Line").back().args[4], platform::QBColor(15));
}

TEST_F(RoofDelete, LastOfThreeRenumbersNothing) {
  Faces(3);
  DeleteAt(2);
  EXPECT_EQ(LineFaces(), Expected({{1, 0}, {2, 1}}, 4));
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 3);
}

TEST_F(RoofDelete, SecondOfFourThenTheNewThird) {
  Faces(4);
  DeleteAt(1);
  EXPECT_EQ(LineFaces(), Expected({{1, 0}, {2, 2}, {3, 3}}, 4));
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 4);
  DeleteAt(3);
  EXPECT_EQ(LineFaces(), Expected({{1, 0}, {2, 2}}, 4));
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 3);
  Faces(1);  // the next face takes number 3
  EXPECT_EQ(P.RoofLines(1, 7, 9) / 100, 3);
}

// A face number without roof lines (an older plan's face whose lines were cleared, its tile
// lines left) gives nobody its number: with face 1 deleted, faces 2 and 4 become 1 and 2, their
// tile lines with them, and face 3's tile lines keep 3.
TEST_F(RoofDelete, ANumberWithoutRoofLinesIsPassedOverAndItsTileLinesKeepIt) {
  Faces(4);
  const int tilesEach = (P.RoofCounts(1, 1, 2) - 1) / 4;
  for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i)
    if (P.RoofLines(1, 7, i) / 100 == 3) P.RoofLines(1, 7, i) = 0;
  DeleteAt(0);
  EXPECT_EQ(LineFaces(), Expected({{1, 1}, {2, 3}}, 4));
  EXPECT_EQ(TileFaces(), Expected({{1, 1}, {3, 2}, {2, 3}}, tilesEach));
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 3);
}

TEST_F(RoofDelete, TheOnlyFaceLeavesEmptyTables) {
  Faces(1);
  DeleteAt(0);
  EXPECT_EQ(Counts(), (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(P.RoofTileLines(1, 7, 1), 0);
}

TEST_F(RoofDelete, TileLineAloneStaysInPlaceMarkedDeleted) {
  Faces(2);
  const auto before = Counts();
  P.CurrentTool = plan::kRoofDeleteTool;
  P.ToolPhase = common::kSingleClick;
  P.CursorX = 112;  // the tile line x = 112 of face 1, between eaves and ridge
  P.CursorY = 128;
  Command();
  EXPECT_EQ(Counts(), before);
  EXPECT_EQ(P.RoofTileLines(1, 7, 2), 0);
  EXPECT_EQ(P.RoofTileLines(1, 1, 2), 1120);
  // Nothing hit: nothing happens, no beep.
  const int beeps = ui.beeps();
  P.CursorX = 50;
  Command();
  EXPECT_EQ(Counts(), before);
  EXPECT_EQ(ui.beeps(), beeps);
}

}  // namespace
}  // namespace ralvik_test
