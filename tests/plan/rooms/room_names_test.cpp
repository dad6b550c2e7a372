// Room names as text characters about the room's centre, and room numbers given by a click.

#include "plan/rooms/room_command.h"
#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using rooms_test::LineRow;
using rooms_test::Row;
using rooms_test::RoomsTest;

namespace {

// Shift_JIS codes, lead byte high, as signed 16-bit values.
constexpr int kWa = 0x9861 - 0x10000;   // 和
constexpr int kShitsu = 0x8EBA - 0x10000;  // 室
constexpr int kOshi = 0x899F - 0x10000;  // 押
constexpr int kIri = 0x93FC - 0x10000;   // 入
constexpr int kYou = 0x976D - 0x10000;   // 洋
constexpr int kBe = 0x8378 - 0x10000, kRa = 0x8389 - 0x10000, kN = 0x8393 - 0x10000,
              kDa = 0x835F - 0x10000;  // ベ ラ ン ダ

class RoomNames : public RoomsTest {
 protected:
  // The name characters stored for one room of the kind, as lines (x, y, position, code, 9).
  std::vector<Row> NameOf(int tool, int x1, int y1, int x2, int y2) {
    ClearFloor();
    PickRoom(tool);
    Diagonal(x1, y1, x2, y2);
    EXPECT_EQ(Rooms(), 1);
    std::vector<Row> names;
    for (int i = 1; i <= Lines(); ++i) {
      if (P.PlanLines(5, 1, i) == 9) names.push_back(Line(i));
    }
    return names;
  }
};

TEST_F(RoomNames, PlacesAndCodesByKindAndShape) {
  struct Case {
    const char* what;
    int tool, x1, y1, x2, y2;
    std::vector<Row> names;
  };
  const Case cases[] = {
      // Centre (960, 720): both characters at (CX - 150, CY + 74), the second one position on.
      {"和室 1920 x 1440", 0, 0, 0, 1920, 1440,
       {LineRow(810, 794, 0, kWa, 9), LineRow(810, 794, 1, kShitsu, 9)}},
      // 60 x 70 is an area value of 21, under 23.1; 60 x 77 is exactly 23.1.
      {"和室 60 x 70", 0, 0, 0, 60, 70, {}},
      {"和室 60 x 76", 0, 0, 0, 60, 76, {}},
      {"和室 60 x 77", 0, 0, 0, 60, 77,
       {LineRow(-120, 112, 0, kWa, 9), LineRow(-120, 112, 1, kShitsu, 9)}},
      // A centre on a half unit rounds to the even neighbour: 481.5 -> 482.
      {"洋室 963 x 963", 1, 0, 0, 963, 963,
       {LineRow(332, 556, 0, kYou, 9), LineRow(332, 556, 1, kShitsu, 9)}},
      // Two characters down a room deeper than wide, whatever its size.
      {"押入 60 x 70", 3, 0, 0, 60, 70,
       {LineRow(-45, 33, 0, kOshi, 9), LineRow(-45, 185, 0, kIri, 9)}},
      {"押入 square", 3, 0, 0, 960, 960,
       {LineRow(330, 554, 0, kOshi, 9), LineRow(482, 554, 0, kIri, 9)}},
      {"押入 deeper", 3, 0, 0, 960, 1920,
       {LineRow(405, 958, 0, kOshi, 9), LineRow(405, 1110, 0, kIri, 9)}},
      // One module wide and four deep: down the centre line at CY - 250 ... CY + 230.
      {"ﾍﾞﾗﾝﾀﾞ down", 16, 0, 0, 960, 3840,
       {LineRow(405, 1744, 0, kBe, 9), LineRow(405, 1904, 0, kRa, 9),
        LineRow(405, 2064, 0, kN, 9), LineRow(405, 2224, 0, kDa, 9)}},
      {"ﾍﾞﾗﾝﾀﾞ across", 16, 0, 0, 3840, 960,
       {LineRow(1620, 554, 0, kBe, 9), LineRow(1780, 554, 0, kRa, 9),
        LineRow(1940, 554, 0, kN, 9), LineRow(2100, 554, 0, kDa, 9)}},
      {"ポーチ", 5, 0, 0, 1920, 1920, {}},
      {"廊下", 12, 0, 0, 1920, 1920, {}},
      {"出窓", 18, 0, 0, 1920, 1920, {}},
      {"事務所", 17, 0, 0, 1920, 1920, {}},
      {"その他", 19, 0, 0, 1920, 1920, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.tool, c.x1, c.y1, c.x2, c.y2), c.names) << c.what;
}

TEST_F(RoomNames, NameCharactersFollowThePatternLines) {
  PickRoom(3);
  Diagonal(0, 0, 960, 960);
  ASSERT_EQ(Lines(), 4);
  EXPECT_EQ(Kinds(1, 4), "1199");
  EXPECT_EQ(Characters(1, 4), "押入");
}

TEST_F(RoomNames, WithoutNamesARoomIsStoredAndPatternedOnly) {
  Palette().Option3[1]->setChecked(true);  // "なし"
  PickRoom(3);
  Diagonal(0, 0, 960, 960);
  EXPECT_EQ(Rooms(), 1);
  EXPECT_EQ(Kinds(1, Lines()), "11");
}

TEST_F(RoomNames, ListEntriesGiveNumbers) {
  const std::pair<int, int16_t> cases[] = {{0, 0},   {1, 11},  {9, 19},
                                            {10, 21}, {23, 35}, {72, 89}};
  for (auto [index, number] : cases) EXPECT_EQ(RoomNumberOfIndex(index), number) << index;
}

class RoomNumbers : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    // Two rooms side by side, a three-point room below them (base along y = 1920, apex at
    // (480, 1200)), and a stairs tread outline over the first room.
    left = ralvik_test::AddRoom(P, 1, 3, 0, 0, 960, 960);
    right = ralvik_test::AddRoom(P, 1, 2, 960, 0, 1920, 960);
    triangle = ralvik_test::AddThreePointRoom(P, 1, 3, 0, 1920, 960, 1920, 480, 1200);
    outline = ralvik_test::AddRoom(P, 1, 0, 0, 0, 0, 0);
    const int16_t fields[8] = {0, 10000, 10960, 10000, 10960, 10960, 10000, 10960};
    for (int f = 1; f <= 8; ++f) P.PlanRooms(f, 1, outline) = fields[f - 1];
    Choose(3);  // "室番設定": its redraw shows the names with one beep
  }

  // Beeps of one click, less the one of the room-number view redrawn after it.
  int NumberAt(int index, int x, int y) {
    Palette().Combo3->setCurrentIndex(index);
    const int beeps = ui.beeps();
    Click(x / 10.0f, y / 10.0f);
    return ui.beeps() - beeps - 1;
  }
  int16_t Field8(int room) { return P.PlanRooms(8, 1, room); }

  int left = 0, right = 0, triangle = 0, outline = 0;
};

TEST_F(RoomNumbers, AClickNumbersTheRoomsItHitsAndNoneBacksThemOut) {
  EXPECT_EQ(Palette().Combo3->itemText(23), "Ｃ５");
  EXPECT_EQ(NumberAt(23, 480, 480), 1);
  EXPECT_EQ(NumberAt(23, 480, 1700), 1);
  EXPECT_EQ(Field8(left), 35);
  EXPECT_EQ(Field8(triangle), 10035);
  EXPECT_EQ(Field8(right), 0);
  EXPECT_EQ(Field8(outline), 10960) << "an outline is never numbered";

  EXPECT_EQ(NumberAt(0, 480, 480), 1);
  EXPECT_EQ(NumberAt(0, 480, 1700), 1);
  EXPECT_EQ(Field8(left), 0);
  EXPECT_EQ(Field8(triangle), 10000);
  EXPECT_EQ(P.CurrentTool, 27);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(RoomNumbers, EdgesCountAsInsideButTheApexDoesNot) {
  struct Case {
    const char* what;
    int x, y;
    int hits;
    int16_t left, right, triangle;
  };
  const Case cases[] = {
      {"the shared edge", 960, 480, 2, 11, 11, 10000},
      {"a corner of both", 960, 960, 2, 11, 11, 10000},
      {"the apex", 480, 1200, 0, 0, 0, 10000},
      {"the base edge", 240, 1920, 1, 0, 0, 10011},
      {"a base corner", 0, 1920, 1, 0, 0, 10011},
      {"beside the slope", 100, 1300, 0, 0, 0, 10000},
      {"below the base", 480, 2000, 0, 0, 0, 10000},
      {"outside all", 2400, 480, 0, 0, 0, 10000},
  };
  for (const Case& c : cases) {
    for (int room : {left, right}) P.PlanRooms(8, 1, room) = 0;
    P.PlanRooms(8, 1, triangle) = 10000;
    EXPECT_EQ(NumberAt(1, c.x, c.y), c.hits) << c.what;
    EXPECT_EQ(Field8(left), c.left) << c.what;
    EXPECT_EQ(Field8(right), c.right) << c.what;
    EXPECT_EQ(Field8(triangle), c.triangle) << c.what;
  }
}

TEST_F(RoomNumbers, TheTriangleTestHoldsFarFromTheRoomAndOnItsApexLine) {
  // A click level with the apex runs parallel to the base; one far out meets the base's line
  // far beyond the canvas. Neither is a hit, and neither fails.
  EXPECT_FALSE(InsideTriangleRoom(P, triangle, 700, 1200));
  EXPECT_FALSE(InsideTriangleRoom(P, triangle, 32000, 1201));
  EXPECT_FALSE(InsideTriangleRoom(P, triangle, -32000, 1919));
  EXPECT_TRUE(InsideTriangleRoom(P, triangle, 480, 1201));
}

}  // namespace
