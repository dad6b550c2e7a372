// The set-up's own steps: the refusal, the level tile lines, the floors, the exterior pass and
// the porch and veranda edges.
#include "setup_fixture.h"

namespace elevation_test {
namespace {

using platform::MsgResult;

const QString kRefusal = QStringLiteral("必要な図面がまだ入っていませんので終ります。");
const QString kRidgeQuestion = QStringLiteral("屋根の棟にのし瓦をのせますか？");

TEST_F(SetupTest, FourRoofRowsAreRefusedFiveAreNot) {
  for (int k = 0; k < 3; ++k) AddRoofLine(0, k * 100, 5000, 100, k * 100, 5000, 6, 0);
  ASSERT_EQ(P.RoofCounts(1, 1, 1), 4);
  P.DrawingCode = 7;
  ui.Answer(MsgResult::OK, kRefusal, QStringLiteral("立面図新規作成"));
  S.Run();
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.RoofLines(1, 7, 1), 6);  // nothing taken

  AddRoofLine(0, 400, 5000, 100, 400, 5000, 6, 0);
  ui.Answer(MsgResult::No, kRidgeQuestion, QStringLiteral("立面図新規作成の屋根確認"));
  S.Run();
  EXPECT_EQ(P.DrawingCode, 1);
  EXPECT_EQ(S.NoRidgeTiles, 1);
}

TEST_F(SetupTest, TenthLevelTileLineSetsManyLevelTileLines) {
  for (int k = 0; k < 9; ++k) AddTileLine(k * 10, 0, 5000, k * 10, 100, 5000, 1);
  AddTileLine(0, 0, 5000, 0, 100, 5100, 1);  // sloping
  const int unused = AddTileLine(0, 0, 5000, 0, 100, 5000, 1);
  P.RoofTileLines(1, 7, unused) = 0;
  S.CountLevelTileLines();
  EXPECT_EQ(S.ManyLevelTileLines, 0);
  AddTileLine(90, 0, 5000, 90, 100, 5000, 1);
  S.CountLevelTileLines();
  EXPECT_EQ(S.ManyLevelTileLines, 1);
}

TEST_F(SetupTest, NoFloorCountReadsAsThreeFloors) {
  for (int k = 0; k < 4; ++k) AddRoofLine(0, k * 100, 5000, 100, k * 100, 5000, 6, 0);
  P.BuildingSettings(9) = 0;
  for (int floor = 1; floor <= 4; ++floor) AddRoom(floor, {0, 0, 100, 100, 6, 0, 0, 0});
  ui.Answer(MsgResult::Yes);
  S.Run();
  EXPECT_EQ(S.FloorCount, 3);
  for (int floor = 1; floor <= 3; ++floor) EXPECT_EQ(P.PlanElementCount(1, floor), 5);
  EXPECT_EQ(P.PlanElementCount(1, 4), 1);
}

// The sliding door given as a bare opening goes without a probe; with a fitting height it is
// probed like any element, and outside the house it stays.
TEST_F(SetupTest, BareSlidingOpeningIsClearedWithoutProbe) {
  P.BuildingSettings(9) = 1;
  S.FloorCount = 1;
  const int bare = AddElement(1, {0, 0, 100, 0, 2, 10000, 0, 1800});
  const int fitted = AddElement(1, {0, 0, 100, 0, 2, 10000, 1, 1800});
  S.ClearInteriorElements();
  EXPECT_EQ(P.PlanElements(5, 1, bare), 0);
  EXPECT_EQ(P.PlanElements(5, 1, fitted), 2);
}

TEST_F(SetupTest, PorchAndVerandaEdgesInTheirOrder) {
  S.FloorCount = 1;
  AddRoom(1, {100, 200, 300, 400, 6, 0, 0, 0});
  AddRoom(1, {0, 0, 100, 0, 18, 50, 80, 1000});
  const int bay = AddRoom(1, {0, 0, 10, 10, 19, 0, 0, 0});
  S.AppendPorchAndVerandaEdges();
  EXPECT_EQ(P.PlanRooms(5, 1, bay), 0);
  ASSERT_EQ(P.PlanElementCount(1, 1), 8);
  const std::vector<std::array<int, 5>> expected = {
      {100, 200, 300, 200, 19}, {300, 200, 300, 400, 19}, {100, 400, 300, 400, 19},
      {100, 200, 100, 400, 19}, {0, 0, 100, 0, 18},       {100, 0, 50, 80, 18},
      {0, 0, 50, 80, 18}};
  for (int i = 1; i <= 7; ++i) {
    std::array<int, 5> got;
    for (int f = 0; f < 5; ++f) got[f] = P.PlanElements(f + 1, 1, i);
    EXPECT_EQ(got, expected[i - 1]) << i;
  }
}

// A floor of 1500 walls, each under a window in its middle, taken in pieces up to the windows:
// 1500 pieces more than the 3010 items the loaded table holds. The table grows for them and
// for the floor's next free item, which the exterior filter reads.
TEST_F(SetupTest, WallsTakenInPiecesBeyondTheTableKeepTheFloorsFreeItem) {
  S.FloorCount = 1;
  // 30 in a row, 100 apart, in 50 rows 100 apart.
  for (int k = 0; k < 1500; ++k) {
    const int x = 200 * (k % 30), y = 100 * (k / 30);
    AddElement(1, {x, y, x + 100, y, 1, 0, 0, 0});
    AddElement(1, {x + 40, y, x + 60, y, 2, 2102, 1800, 2000});
  }
  S.TakeWallsInPieces();
  ASSERT_EQ(P.PlanElementCount(1, 1), 4501);
  EXPECT_GE(P.PlanElements.UBound(3), 4501);
  S.ClearInteriorElements();
  // The wall at y 0 from 0 to 40 in its place, its piece from 60 to 100 the first appended.
  EXPECT_EQ((std::array<int, 5>{P.PlanElements(1, 1, 1), P.PlanElements(2, 1, 1),
                                P.PlanElements(3, 1, 1), P.PlanElements(4, 1, 1),
                                P.PlanElements(5, 1, 1)}),
            (std::array<int, 5>{0, 0, 40, 0, 1}));
  EXPECT_EQ((std::array<int, 5>{P.PlanElements(1, 1, 3001), P.PlanElements(2, 1, 3001),
                                P.PlanElements(3, 1, 3001), P.PlanElements(4, 1, 3001),
                                P.PlanElements(5, 1, 3001)}),
            (std::array<int, 5>{60, 0, 100, 0, 1}));
  EXPECT_EQ(P.PlanElements(5, 1, 4500), 1);
}

// With three floors a floor takes edges while its count is at most 1500 / 3 = 500.
TEST_F(SetupTest, EdgeBudgetIsAShareOfFifteenHundred) {
  S.FloorCount = 3;
  for (const int count : {500, 501}) {
    P.PlanElementCount(1, 1) = static_cast<int16_t>(count);
    S.StoreRoomEdgeElement(1, 0, 0, 10, 0, 19);
    S.StoreRoomEdgeElement(1, 0, 0, 10, 0, 19);
    EXPECT_EQ(P.PlanElementCount(1, 1), 501) << count;
  }
}

}  // namespace
}  // namespace elevation_test
