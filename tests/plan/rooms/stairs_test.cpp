// Stairs placed with the palette and three clicks: the stair area, the treads as four-point
// outlines with their step number and direction in the signs of their fields. Walls 105 mm on
// the 1820 mm module: treads keep 36 units off the side walls and are at least 120 deep.

#include "plan/rooms/room_command.h"
#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using platform::MsgResult;
using rooms_test::Row;
using rooms_test::RoomsTest;

namespace {

struct Corner {
  int x, y;
};
using Corners = std::array<Corner, 4>;

// A tread outline as stored: K1.x plain, K1.y + 10000 (negative going down), the six further
// coordinates + 10000, each negative where its bit of the step number (32 down to 1) is 0.
Row Tread(const Corners& k, int step, bool down = false) {
  const int values[6] = {k[1].x, k[1].y, k[2].x, k[2].y, k[3].x, k[3].y};
  Row r{};
  r[0] = static_cast<int16_t>(k[0].x);
  r[1] = static_cast<int16_t>((k[0].y + 10000) * (down ? -1 : 1));
  for (int i = 0; i < 6; ++i) {
    const bool one = (step % 64) & (32 >> i);
    r[2 + i] = static_cast<int16_t>((values[i] + 10000) * (one ? 1 : -1));
  }
  return r;
}

class Stairs : public RoomsTest {
 protected:
  // Chooses "階段設定" with stairs kind `kind`, the first step and the direction.
  void Kind(int kind, const char* step = "1", bool down = false) {
    Choose(1);
    Palette().Option4[kind]->setChecked(true);
    Palette().Text1->setText(QString::fromLatin1(step));
    Palette().Combo2->setCurrentIndex(down ? 1 : 0);
    ASSERT_EQ(P.CurrentTool, 20 + kind);
    ASSERT_EQ(P.ToolPhase, 3);
  }
  // The entrance from (x1, y1) to (x2, y2), then the third point, in stored units.
  void Flight(int x1, int y1, int x2, int y2, int x3, int y3) {
    ClearFloor();
    Click(x1 / 10.0f, y1 / 10.0f);
    Click(x2 / 10.0f, y2 / 10.0f);
    Click(x3 / 10.0f, y3 / 10.0f);
  }
  std::vector<Row> Records() {
    std::vector<Row> rows;
    for (int i = 1; i <= Rooms(); ++i) rows.push_back(Room(i));
    return rows;
  }
};

const Row kArea{0, 0, 960, 960, 12, 0, 0, 0};

// The straight flight of the square module: eight treads 120 deep from the entrance at y = 960.
std::vector<Row> StraightFlight(int firstStep, bool down) {
  std::vector<Row> rows{kArea};
  for (int i = 0; i < 8; ++i) {
    const int y = 960 - 120 * i;
    rows.push_back(Tread({{{36, y}, {924, y}, {924, y - 120}, {36, y - 120}}}, firstStep + i, down));
  }
  return rows;
}

TEST_F(Stairs, AStraightFlightStoresItsAreaThenEightNumberedTreads) {
  Kind(0);
  Flight(0, 960, 960, 960, 0, 0);
  const std::vector<Row> rows = Records();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], kArea);
  EXPECT_EQ(rows[1], (Row{36, 10960, -10924, -10960, -10924, -10840, -10036, 10840}));
  EXPECT_EQ(rows[8], (Row{36, 10120, -10924, -10120, 10924, -10000, -10036, -10000}));
  EXPECT_EQ(rows, StraightFlight(1, false));
  EXPECT_EQ(Lines(), 0) << "no walking line, no figures";
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(P.CurrentTool, 20);
}

TEST_F(Stairs, StepNumberAndDirection) {
  struct Case {
    const char* step;
    bool down;
    int first;
  };
  // 0 and "下り" together still go down; 60 wraps after 63.
  const Case cases[] = {{"1", true, 1}, {"0", false, 0}, {"0", true, 0}, {"60", false, 60}};
  for (const Case& c : cases) {
    Kind(0, c.step, c.down);
    Flight(0, 960, 960, 960, 0, 0);
    EXPECT_EQ(Records(), StraightFlight(c.first, c.down)) << c.step << (c.down ? " down" : "");
  }
  Kind(0, "0");
  Flight(0, 960, 960, 960, 0, 0);
  EXPECT_EQ(Room(2), (Row{36, 10960, -10924, -10960, -10924, -10840, -10036, -10840}));
}

TEST_F(Stairs, TheThirdPointChoosesTheStartCorner) {
  // From (960, 0) or from the middle (a tie), A is the right end: tread 1 starts at (924, 960).
  for (int x : {960, 480}) {
    Kind(0);
    Flight(0, 960, 960, 960, x, 0);
    ASSERT_EQ(Rooms(), 9) << x;
    EXPECT_EQ(Room(1), kArea);
    EXPECT_EQ(Room(2), Tread({{{924, 960}, {36, 960}, {36, 840}, {924, 840}}}, 1)) << x;
  }
  // The entrance clicked from right to left is put in order first.
  Kind(0);
  Flight(960, 960, 0, 960, 0, 0);
  EXPECT_EQ(Records(), StraightFlight(1, false));
}

TEST_F(Stairs, WindersTurnAboutTheirPivot) {
  const int16_t kRight = 960, kLeft = 0;
  struct Case {
    int kind;
    std::vector<Corners> pieces;
  };
  const Case cases[] = {
      {1,
       {{{{kRight, 960}, {36, 960}, {36, 427}, {kRight, 960}}},
        {{{kRight, 960}, {36, 427}, {36, 36}, {427, 36}}},
        {{{kRight, 960}, {427, 36}, {960, 36}, {kRight, 960}}}}},
      {2,
       {{{{kLeft, 960}, {924, 960}, {924, 427}, {kLeft, 960}}},
        {{{kLeft, 960}, {924, 427}, {924, 36}, {533, 36}}},
        {{{kLeft, 960}, {533, 36}, {0, 36}, {kLeft, 960}}}}},
      {3,
       {{{{kRight, 960}, {36, 960}, {36, 36}, {kRight, 960}}},
        {{{kRight, 960}, {36, 36}, {36, 36}, {960, 36}}}}},
      {4,
       {{{{kLeft, 960}, {924, 960}, {924, 36}, {kLeft, 960}}},
        {{{kLeft, 960}, {924, 36}, {924, 36}, {0, 36}}}}},
      {5, {}},
  };
  for (const Case& c : cases) {
    Kind(c.kind);
    Flight(0, 960, 960, 960, 0, 0);
    std::vector<Row> expected{kArea};
    for (size_t p = 0; p < c.pieces.size(); ++p) expected.push_back(Tread(c.pieces[p], 1 + p));
    EXPECT_EQ(Records(), expected) << "kind " << c.kind;
  }
}

TEST_F(Stairs, TreadCountFollowsDepthAndModule) {
  struct Case {
    int module, depth;
    size_t treads;
  };
  // The third point in the middle, so that it is far enough from both entrance ends.
  const Case cases[] = {{1820, 100, 0}, {1820, 3119, 25}, {1820, 3120, 0}, {1960, 960, 10}};
  for (const Case& c : cases) {
    P.ModuleMm = static_cast<int16_t>(c.module);
    Kind(0);
    Flight(0, 960, 960, 960, 480, 960 - c.depth);
    ASSERT_GE(Rooms(), 1);
    EXPECT_EQ(Room(1), (Row{0, int16_t(960 - c.depth), 960, 960, 12, 0, 0, 0})) << c.depth;
    EXPECT_EQ(Rooms() - 1u, c.treads) << c.module << " " << c.depth;
  }
  // At 1960 mm the treads are 96 deep.
  EXPECT_EQ(Room(2), Tread({{{924, 960}, {36, 960}, {36, 864}, {924, 864}}}, 1));
}

TEST_F(Stairs, ASlantingEntranceStoresTwoTriangles) {
  Kind(5);
  Flight(0, 0, 960, 480, 0, 960);
  EXPECT_EQ(Records(), (std::vector<Row>{{0, 0, -384, 768, 12, 576, 1248, 10000},
                                         {0, 0, 576, 1248, 12, 960, 480, 10000}}));
}

TEST_F(Stairs, FlightsTooSmallOrWithoutDepthStoreLittleOrNothing) {
  Kind(0);
  Flight(0, 960, 230, 960, 0, 0);  // an entrance of 230
  EXPECT_EQ(Rooms(), 0);
  Flight(0, 960, 960, 960, 100, 800);  // the third point near an entrance end
  EXPECT_EQ(Rooms(), 0);
  EXPECT_EQ(ui.beeps(), 0);
  // A third point on the entrance line beyond its end: an area without depth, no tread.
  Flight(0, 960, 960, 960, 1500, 960);
  EXPECT_EQ(Records(), (std::vector<Row>{{0, 960, 960, 960, 12, 0, 0, 0}}));
}

TEST_F(Stairs, AFlightThatWouldReadAsARoomIsAnOverflowAndStoresNothing) {
  // At the far left an outline corner + 10000 would fall to 100 or below, where its field
  // would read as a room code.
  Kind(0);
  ui.Answer(MsgResult::OK);
  Flight(-9950, 960, -8990, 960, -9950, 0);
  EXPECT_EQ(Rooms(), 0);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith("エラーコード =  6"));
  // Just inside the range the flight is stored.
  Flight(-9899, 960, -8939, 960, -9899, 0);
  EXPECT_EQ(Rooms(), 9);
}

TEST_F(Stairs, AStepBeyondSixteenBitsIsAnOverflowAndStoresNothing) {
  Kind(0, "40000");
  ui.Answer(MsgResult::OK);
  Flight(0, 960, 960, 960, 0, 0);
  EXPECT_EQ(Rooms(), 0);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith("エラーコード =  6"));
}

TEST_F(Stairs, AFullRoomTableKeepsWhatWasStored) {
  P.PlanRoomCount(1) = 998;
  Kind(0);
  ui.Answer(MsgResult::OK,
            QStringLiteral("データの最大容量に達しましたのて一度保存して終って下さい｡"),
            QStringLiteral("室名設定"));
  Click(0, 96);
  Click(96, 96);
  Click(0, 0);
  EXPECT_EQ(P.PlanRoomCount(1), 1001) << "the area and two treads";
  EXPECT_EQ(Room(998), kArea);
}

TEST(VectorAngle, QuadrantsAndAxes) {
  const double pi = 3.14159;
  EXPECT_DOUBLE_EQ(VectorAngle(1, 0), 0);
  EXPECT_DOUBLE_EQ(VectorAngle(0, 5), pi / 2);
  EXPECT_DOUBLE_EQ(VectorAngle(0, -5), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(VectorAngle(0, 0), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(VectorAngle(-1, 0), pi);
  EXPECT_DOUBLE_EQ(VectorAngle(1, -1), std::atan(-1.0) + 2 * pi);
  EXPECT_DOUBLE_EQ(VectorAngle(-1, -1), std::atan(1.0) + pi);
}

}  // namespace
