// Floor patterns: tatami mats by the room's size in half modules, the closet's and void's
// crosses, floor boards and the veranda's outline; and the line table filling up midway.
// Walls are 105 mm on the 1820 mm module: half a wall is 27.69 stored units, so a room's inner
// rectangle starts 28 in from its corners.

#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using platform::MsgResult;
using rooms_test::LineRow;
using rooms_test::Row;
using rooms_test::RoomsTest;

namespace {

class FloorPatterns : public RoomsTest {
 protected:
  // The pattern lines (every line but the name characters) of one room by its diagonal.
  std::vector<Row> PatternOf(int tool, int x1, int y1, int x2, int y2) {
    ClearFloor();
    PickRoom(tool);
    Diagonal(x1, y1, x2, y2);
    EXPECT_EQ(Rooms(), 1);
    std::vector<Row> lines;
    for (int i = 1; i <= Lines(); ++i) {
      if (P.PlanLines(5, 1, i) != 9) lines.push_back(Line(i));
    }
    return lines;
  }
};

TEST_F(FloorPatterns, TheElevenTatamiLayouts) {
  // Each room is m x n half modules inside (480 m + 56 wide): inner (28, 28) to
  // (28 + 480 m, 28 + 480 n). Lines in half modules from the inner corner, in storing order:
  // the fractions of the layouts times m across and n down.
  struct Grid {
    int a, b, c, d;
  };
  struct Case {
    int m, n;
    std::vector<Grid> lines;
  };
  const Case cases[] = {
      {2, 2, {{0, 1, 2, 1}}},
      {2, 3, {{0, 1, 2, 1}, {1, 1, 1, 3}}},
      {3, 2, {{1, 0, 1, 2}, {1, 1, 3, 1}}},
      {3, 3, {{0, 1, 3, 1}, {1, 2, 3, 2}, {2, 0, 2, 1}, {1, 1, 1, 3}}},
      {3, 4, {{1, 0, 1, 4}, {2, 1, 2, 3}, {0, 2, 1, 2}, {1, 1, 3, 1}, {1, 3, 3, 3}}},
      {4, 3, {{0, 1, 4, 1}, {1, 2, 3, 2}, {2, 0, 2, 1}, {1, 1, 1, 3}, {3, 1, 3, 3}}},
      {4, 4,
       {{0, 1, 4, 1}, {0, 3, 4, 3}, {1, 2, 3, 2}, {2, 0, 2, 1}, {2, 3, 2, 4}, {1, 1, 1, 3},
        {3, 1, 3, 3}}},
      {4, 5,
       {{0, 1, 4, 1}, {0, 3, 4, 3}, {0, 4, 4, 4}, {2, 0, 2, 1}, {2, 3, 2, 5}, {1, 2, 3, 2},
        {1, 1, 1, 3}, {3, 1, 3, 3}}},
      {4, 6,
       {{0, 1, 4, 1}, {0, 2, 4, 2}, {0, 4, 4, 4}, {0, 5, 4, 5}, {2, 0, 2, 2}, {2, 4, 2, 6},
        {1, 3, 3, 3}, {1, 2, 1, 4}, {3, 2, 3, 4}}},
      {5, 4,
       {{1, 0, 1, 4}, {3, 0, 3, 4}, {4, 0, 4, 4}, {0, 2, 1, 2}, {3, 2, 5, 2}, {2, 1, 2, 3},
        {1, 1, 3, 1}, {1, 3, 3, 3}}},
      {6, 4,
       {{1, 0, 1, 4}, {2, 0, 2, 4}, {4, 0, 4, 4}, {5, 0, 5, 4}, {3, 1, 3, 3}, {0, 2, 2, 2},
        {4, 2, 6, 2}, {2, 1, 4, 1}, {2, 3, 4, 3}}},
  };
  auto at = [](int k) { return 28 + 480 * k; };
  for (const Case& c : cases) {
    std::vector<Row> expected;
    for (const Grid& g : c.lines) expected.push_back(LineRow(at(g.a), at(g.b), at(g.c), at(g.d), 6));
    EXPECT_EQ(PatternOf(0, 0, 0, 480 * c.m + 56, 480 * c.n + 56), expected) << c.m << " x " << c.n;
    EXPECT_EQ(Characters(1, Lines()), "和室");
  }
}

TEST_F(FloorPatterns, TwoModulesSquareLaysEightMatsFromEitherCorner) {
  const std::vector<Row> expected = {
      LineRow(28, 494, 1892, 494, 6),   LineRow(28, 1426, 1892, 1426, 6),
      LineRow(494, 960, 1426, 960, 6),  LineRow(960, 28, 960, 494, 6),
      LineRow(960, 1426, 960, 1892, 6), LineRow(494, 494, 494, 1426, 6),
      LineRow(1426, 494, 1426, 1426, 6)};
  EXPECT_EQ(PatternOf(0, 0, 0, 1920, 1920), expected);
  EXPECT_EQ(PatternOf(0, 1920, 1920, 0, 0), expected);
  EXPECT_EQ(Kinds(1, Lines()), "666666699") << "the name follows the mats";
}

TEST_F(FloorPatterns, SidesAreQuantisedToHalfModulesWithTwoUnitsSlack) {
  // An inner width of 962 is two half modules and 2 over: 2 x 3, two lines; 963 makes 3 x 3.
  EXPECT_EQ(PatternOf(0, 0, 0, 962 + 56, 1440 + 56).size(), 2u);
  EXPECT_EQ(PatternOf(0, 0, 0, 963 + 56, 1440 + 56).size(), 4u);
  // 2 x 4 and 4 x 7 have no layout: the room and its name, no mats and no message.
  for (auto [m, n] : {std::pair{2, 4}, std::pair{4, 7}, std::pair{1, 2}, std::pair{7, 4}}) {
    EXPECT_TRUE(PatternOf(0, 0, 0, 480 * m + 56, 480 * n + 56).empty()) << m << " x " << n;
    EXPECT_EQ(Characters(1, Lines()), "和室");
  }
}

TEST_F(FloorPatterns, CrossesBoardsAndVerandaOutline) {
  EXPECT_EQ(PatternOf(3, 0, 0, 960, 1920),
            (std::vector<Row>{LineRow(28, 28, 932, 1892, 1), LineRow(28, 1892, 932, 28, 1)}));
  EXPECT_EQ(PatternOf(13, 0, 0, 960, 1920),
            (std::vector<Row>{LineRow(28, 28, 932, 1892, 2), LineRow(28, 1892, 932, 28, 2)}));
  EXPECT_EQ(PatternOf(16, 0, 0, 960, 3840),
            (std::vector<Row>{LineRow(28, 28, 932, 28, 1), LineRow(28, 3812, 932, 3812, 1),
                              LineRow(28, 28, 28, 3812, 1), LineRow(932, 28, 932, 3812, 1)}));
  // A room narrower than a wall: the cross's ends are put in order, left end first.
  EXPECT_EQ(PatternOf(3, 0, 0, 40, 960),
            (std::vector<Row>{LineRow(12, 932, 28, 28, 1), LineRow(12, 28, 28, 932, 1)}));

  // Boards 80 apart along the longer side, 40 short of the ends.
  std::vector<Row> boards;
  for (int i = 1; i <= 11; ++i) boards.push_back(LineRow(40, 80 * i, 1880, 80 * i, 1));
  EXPECT_EQ(PatternOf(14, 0, 0, 1920, 960), boards);
  boards.clear();
  for (int i = 1; i <= 11; ++i) boards.push_back(LineRow(80 * i, 40, 80 * i, 920, 1));
  EXPECT_EQ(PatternOf(14, 0, 0, 960, 960), boards) << "a square room runs them along y";
}

TEST_F(FloorPatterns, BoardCountRoundsHalvesToEven) {
  const std::pair<int, size_t> cases[] = {{920, 10}, {1000, 12}, {120, 0}, {121, 1}};
  for (auto [side, count] : cases) {
    EXPECT_EQ(PatternOf(14, 0, 0, 1920, side).size(), count) << side;
    EXPECT_EQ(PatternOf(14, 0, 0, side, 1920).size(), count) << side;
  }
}

TEST_F(FloorPatterns, AFullLineTableEndsTheRoomMidPattern) {
  P.PlanLineCount(1, 1) = 4500;
  PickRoom(0);
  ui.Answer(MsgResult::OK,
            QStringLiteral("データの最大容量に達しましたのて一度保存して終って下さい｡"),
            QStringLiteral("室名設定"));
  Diagonal(0, 0, 960, 1440);  // 2 x 3 half modules: two mat lines, then the name
  EXPECT_EQ(Rooms(), 1);
  EXPECT_EQ(P.PlanLineCount(1, 1), 4501);
  // The upper third of the inner depth 1384: 28 + 461.33.
  EXPECT_EQ(Line(4500), LineRow(28, 489, 932, 489, 6));
  EXPECT_EQ(ui.events(), (QStringList{"beep", "box"}));
}

TEST_F(FloorPatterns, AThreePointJapaneseRoomGetsNoMats) {
  ThreePoints();
  PickRoom(0);
  Click(0, 0);
  Click(192, 0);
  Click(0, 192);
  EXPECT_EQ(Rooms(), 1);
  EXPECT_EQ(Lines(), 0);
}

}  // namespace
