// The rooms of the interior take-off on small authored floors: floor, ceiling and wall areas,
// the groups of unnumbered rooms, the wall deductions and trim totals, the four-metre pieces,
// the studs and the room trim lines, each against values worked out by hand (module 1820 mm:
// 480 units are 0.91 m).
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/files/room_kind_names.h"
#include "frame/takeoff/interior_takeoff.h"
#include "frame/takeoff/takeoff.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "tests/fixtures/wall_run_houses.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

class RoomTest : public takeoff_test::TakeoffTest {
 protected:
  RoomTest() : R(P) {
    P.ModuleMm = 1820;
    for (int f = 1; f <= 5; ++f) P.PlanRoomCount(f) = P.PlanElementCount(1, f) = 1;
    R.Floors = 2;
    R.Work.OpenAppend(frame::TakeoffWorkPath(P));
    R.EraseOpeningTallies();
  }
  // A room; for a triangle (x3, y3) is its third corner and `number` its room number.
  int Room(int floor, int16_t code, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t number = 0,
           bool triangle = false, int16_t x3 = 0, int16_t y3 = 0) {
    const int r = P.PlanRoomCount(floor)++;
    const int16_t v[8] = {x1, y1, x2, y2, code, x3, y3, int16_t((triangle ? 10000 : 0) + number)};
    for (int k = 1; k <= 8; ++k) P.PlanRooms(k, floor, r) = v[k - 1];
    return r;
  }
  void Element(int floor, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t f5, int16_t f7 = 0,
               int16_t f6 = 0) {
    const int e = P.PlanElementCount(1, floor)++;
    const int16_t v[9] = {x1, y1, x2, y2, f5, f6, f7, 0, 0};
    for (int k = 1; k <= 9; ++k) P.PlanElements(k, floor, e) = v[k - 1];
  }
  // A plain entry of room code `code` on `floor`: every finish code 1, ceiling `height` mm.
  void Entry(int floor, int16_t code, int16_t height = 2400) {
    auto& entries = R.RoomFinishEntries[static_cast<size_t>(floor)];
    frame::SpecRoomEntry e{};
    e[4] = code;
    e[5] = e[6] = e[7] = 1;
    e[8] = height;
    entries.push_back(e);
    R.RoomFinishEntryCount[static_cast<size_t>(floor)] = static_cast<int32_t>(entries.size());
  }
  std::vector<std::string> Finishes(int floor) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    frame::TakeoffRoomFinishes(R);
    return Written();
  }
  std::vector<std::string> Written() {
    R.Work.Close();
    std::vector<frame::TakeoffLine> lines;
    frame::ReadTakeoffLines(frame::TakeoffWorkPath(P), lines);
    QFile::remove(frame::TakeoffWorkPath(P));
    R.Work.OpenAppend(frame::TakeoffWorkPath(P));
    std::vector<std::string> out;
    for (const auto& l : lines) {
      char q[32];
      std::snprintf(q, sizeof q, "%g", l.Quantity);
      out.push_back(std::to_string(l.Category) + "|" + (l.Name + "|" + l.Grade + "|" + l.Size + "|").toStdString() +
                    q + "|" + l.Unit.toStdString());
    }
    return out;
  }
  frame::InteriorRun R;
};

TEST_F(RoomTest, AreasNamesAndTheRoomsTakenOff) {
  for (int16_t code : {1, 3, 12, 15, 21}) Entry(1, code), Entry(2, code);
  Room(1, 3, 0, 0, 3840, 2880);                    // 7.28 × 5.46 = 39.7488
  Room(1, 3, 0, 0, 960, 0, 0, true, 0, 960);       // 1.82 × 1.82 / 2 = 1.6562
  Room(1, 15, 0, 0, 960, 960);                     // 吹抜: nothing on floor 1
  Room(1, 12, 0, 0, 960, 960);                     // 階段室: its floor on floor 1
  Room(1, 21, 0, 0, 480, 960);                     // その他: 0.91 × 1.82 = 1.6562
  for (int16_t code : {6, 18, 22, 103, 19}) Room(1, code, 0, 0, 960, 960);
  EXPECT_EQ(Finishes(1), (std::vector<std::string>{
                             "1|洋室 (1階)床|||39.74|㎡", "1|洋室 (1階)天井|||39.74|㎡",
                             "1|洋室 (1階)床|||1.65|㎡",  "1|洋室 (1階)天井|||1.65|㎡",
                             "1|階段室 (1階)床|||3.31|㎡", "1|その他 (1階)床|||1.65|㎡",
                             "1|その他 (1階)天井|||1.65|㎡",
                         }));
  Room(2, 15, 0, 0, 960, 960);
  Room(2, 12, 0, 0, 960, 960);
  EXPECT_EQ(Finishes(2), (std::vector<std::string>{"1|吹抜 (2階)天井|||3.31|㎡", "1|階段室 (2階)天井|||3.31|㎡"}));
}

TEST_F(RoomTest, UnnumberedClosetsAreOneGroupANumberedOneItsOwn) {
  Entry(1, 1);
  Room(1, 1, 0, 0, 480, 960);       // 0.91 × 1.82 = 1.6562 → 1.65
  Room(1, 1, 0, 0, 960, 960, 22);   // 3.3124 → 3.31, label B2
  Room(1, 1, 0, 0, 960, 480);       // 1.65
  Room(1, 1, 0, 0, 480, 480);       // 0.8281 → 0.82
  Room(1, 1, 0, 0, 960, 960, 20);   // label B/
  EXPECT_EQ(Finishes(1), (std::vector<std::string>{
                             "1|押入 (1階)床|||4.12|㎡", "1|押入 (1階)天井|||4.12|㎡",
                             "1|押入 (1階)（B2）床|||3.31|㎡", "1|押入 (1階)（B2）天井|||3.31|㎡",
                             "1|押入 (1階)（B/）床|||3.31|㎡", "1|押入 (1階)（B/）天井|||3.31|㎡",
                         }));
  // Long sides 1.82, 1.82, 1.82, 0.91, 1.82 m: classes 2, 2, 2, 1, 2.
  EXPECT_EQ(R.ClosetShelfCount, (std::array<int16_t, 5>{0, 1, 4, 0, 0}));
  EXPECT_FLOAT_EQ(R.ClosetArea, 1.65f + 3.31f + 1.65f + 0.82f + 3.31f);
}

TEST_F(RoomTest, WallDeductionsAndTheDoorRun) {
  // A 1 × 1 module 洋室 with a wall on one side, the element of the case on another and a wall
  // that runs on past its corner along the third, whose 1.82 m along the side are the room's:
  // gross 5.46 m × 2.4 = 13.104 ㎡.
  struct Case {
    int16_t f5, f7;
    double wall, skirting;
  } cases[] = {
      {2, 0, 13.104 - 3.276, 3.64},    {5, 0, 13.104 - 1.638, 3.64},  {2, 2000, 13.104 - 3.64, 3.64},
      {2, 1100, 13.104 - 2.002, 5.46}, {18, 0, 13.104 - 2.548, 5.46}, {8, 0, 13.104 - 3.276, 5.46},
      {318, 0, 13.104, 5.46},          {1, 0, 13.104, 5.46},          {2, 2400, 13.104 - 4.368, 3.64},
  };
  Entry(1, 3);
  Room(1, 3, 0, 0, 960, 960);
  for (const Case& c : cases) {
    P.PlanElementCount(1, 1) = 1;
    Element(1, 0, 0, 960, 0, 1);
    Element(1, 960, 0, 960, 960, c.f5, c.f7);
    Element(1, -10, 960, 960, 960, 1);  // on past the corner: 960 along the room's side
    Element(1, 0, 0, 0, 960, 3);        // a column
    R.SkirtingRun = 0;
    const auto lines = Finishes(1);
    ASSERT_EQ(lines.size(), 3u);
    char want[64];
    std::snprintf(want, sizeof want, "%g", std::floor(static_cast<float>(c.wall) * 100.0f) / 100.0);
    EXPECT_EQ(lines[2], "1|洋室 (1階)壁|||" + std::string(want) + "|㎡") << c.f5 << "/" << c.f7;
    EXPECT_NEAR(R.SkirtingRun, c.skirting, 1e-9) << c.f5 << "/" << c.f7;
  }
  // Deductions reaching the gross area: no wall line; a ceiling of 0 is 2.4 m.
  P.PlanElementCount(1, 1) = 1;
  R.RoomFinishEntries[1].clear();
  Entry(1, 3, 0);
  Element(1, 0, 0, 960, 0, 2, 2400);
  EXPECT_EQ(Finishes(1), (std::vector<std::string>{"1|洋室 (1階)床|||3.31|㎡", "1|洋室 (1階)天井|||3.31|㎡"}));
}

// The rooms of small houses against their sides worked out by hand: each room's 壁, the trim
// runs and 4 m pieces they add, the 和室's ceiling-cornice pieces, and every fitting's width
// as drawn.
TEST_F(RoomTest, WallsTrimsAndFittingWidthsOfSmallHouses) {
  for (const ralvik_test::WallRunHouse& house : ralvik_test::WallRunHouses()) {
    SCOPED_TRACE(house.what);
    // A clean floor: the stage reads the slot at the next free index too, and a room keeps the
    // three-point mark of the house before unless its fields are cleared.
    for (int e = 1; e <= 20; ++e)
      for (int k = 1; k <= 9; ++k) P.PlanElements(k, 1, e) = 0;
    for (int r = 1; r <= 5; ++r)
      for (int k = 1; k <= 8; ++k) P.PlanRooms(k, 1, r) = 0;
    P.PlanRoomCount(1) = P.PlanElementCount(1, 1) = 1;
    R.RoomFinishEntries[1].clear();
    for (int16_t code : {2, 3, 4, 9, 10}) Entry(1, code);
    R.SkirtingRun = R.CorniceRun = R.TatamiEdgeRun = R.HeadRailRun = 0;
    R.CornicePieceCount.fill(0);
    house.build(P);

    std::vector<std::string> walls, want;
    for (const std::string& line : Finishes(1))
      if (line.find("壁|") != std::string::npos) walls.push_back(line);
    for (const ralvik_test::WallRunRoom& room : house.rooms)
      want.push_back("1|" + common::RoomKindName(room.code).toStdString() + " (1階)壁|||" + room.wall + "|㎡");
    EXPECT_EQ(walls, want);

    EXPECT_NEAR(R.SkirtingRun, house.skirtingM, 1e-9);
    EXPECT_EQ(frame::CountFourMetrePieces(R.SkirtingRun), house.skirtingPieces);
    EXPECT_NEAR(R.CorniceRun, house.corniceM, 1e-9);
    EXPECT_EQ(frame::CountFourMetrePieces(R.CorniceRun), house.cornicePieces);
    EXPECT_NEAR(R.TatamiEdgeRun, house.tatamiM, 1e-9);
    EXPECT_NEAR(R.HeadRailRun, house.tatamiM, 1e-9);
    const auto& c = house.ceilingCornice;
    EXPECT_EQ(R.CornicePieceCount, (std::array<int16_t, 5>{0, c[0], c[1], c[2], c[3]}));

    frame::TakeoffFittings(R);
    std::vector<std::string> sizes;
    for (const std::string& line : Written()) {
      const size_t size = line.find('|', line.find('|', line.find('|') + 1) + 1) + 1;
      sizes.push_back(line.substr(size, line.find('|', size) - size));
    }
    EXPECT_EQ(sizes, std::vector<std::string>(house.fittingSizes.begin(), house.fittingSizes.end()));
  }
}

TEST_F(RoomTest, TriangleWallsAndCornicePieces) {
  // A triangle 和室 takes the wall along its edge; its run of 960 counts 2-module pieces first
  // (none above 1440), then one 1-module piece.
  Entry(1, 2);
  Room(1, 2, 0, 0, 960, 0, 0, true, 0, 960);
  Element(1, 0, 0, 960, 0, 1);
  Finishes(1);
  EXPECT_EQ(R.CornicePieceCount, (std::array<int16_t, 5>{0, 0, 0, 1, 0}));
  EXPECT_NEAR(R.TatamiEdgeRun, 1.82, 1e-9);
  // A rectangle 和室 of sides below 1440 with a run of 3400: 3400 → 1960 → 520, then one piece
  // of 1 module.
  R.CornicePieceCount.fill(0);
  P.PlanRoomCount(1) = P.PlanElementCount(1, 1) = 1;
  Room(1, 2, 0, 0, 960, 960);
  Element(1, 0, 0, 960, 0, 1);
  Element(1, 960, 0, 960, 960, 1);
  Element(1, 0, 960, 960, 960, 1);
  Element(1, 0, 0, 0, 520, 1);
  Finishes(1);
  EXPECT_EQ(R.CornicePieceCount, (std::array<int16_t, 5>{0, 0, 2, 1, 0}));
}

TEST_F(RoomTest, AWallAtASlantToATriangleEdgeIsNoneOfItsWallDrawnWholeOrInPieces) {
  // A triangle 洋室 with the corners (240, 1920), (0, 1920) and (0, 0), walls along its upright
  // and level edges, and a wall at x = 240 standing at a slant to its third edge, which it meets
  // only at the corner (240, 1920). Drawn whole, its far end lies 238 tenths off the edge: no
  // stretch of it. Its last piece up to the corner, drawn in pieces or module by module, ends
  // 29.8 tenths off the edge, inside the tolerance a grid click on a slanting edge has; it is
  // still the same wall and bounds the room no more. The run is 1920 + 240 = 2160 tenths,
  // 4.095 m, and the wall area 4.095 × 2.4 = 9.828 ㎡ (9.82, cut to hundredths) every way.
  const std::vector<std::vector<int16_t>> forms{
      {0, 1920},
      {0, 1680, 1920},
      {0, 240, 480, 720, 960, 1200, 1440, 1680, 1920},
  };
  Entry(1, 3);
  for (size_t f = 0; f < forms.size(); ++f) {
    for (const bool reversed : {false, true}) {
      P.PlanRoomCount(1) = P.PlanElementCount(1, 1) = 1;
      Room(1, 3, 240, 1920, 0, 1920, 0, true, 0, 0);
      Element(1, 0, 0, 0, 1920, 1);
      Element(1, 0, 1920, 240, 1920, 1);
      std::vector<int16_t> ys = forms[f];
      if (reversed) std::reverse(ys.begin(), ys.end());
      for (size_t k = 0; k + 1 < ys.size(); ++k) Element(1, 240, ys[k], 240, ys[k + 1], 1);
      const auto lines = Finishes(1);
      ASSERT_EQ(lines.size(), 3u) << f;
      EXPECT_EQ(lines[2], "1|洋室 (1階)壁|||9.82|㎡") << "form " << f << (reversed ? " reversed" : "");
    }
  }
}

TEST(FourMetrePieces, TheQuarterRaisedWhenItHasAFraction) {
  struct Case {
    double metres;
    int32_t pieces;
  } cases[] = {{8.4, 3}, {8.1, 2}, {12, 3}, {11.84, 3}, {8.6, 3}, {8.3, 3}, {0, 0}, {0.1, 0}, {0.3, 1}};
  for (const Case& c : cases) EXPECT_EQ(frame::CountFourMetrePieces(c.metres), c.pieces) << c.metres;
}

TEST_F(RoomTest, StudsByLengthClassAndHeight) {
  R.Floors = 1;
  struct Case {
    int16_t length, f5, f7;
    int16_t code1, code2;  // rooms either side (0 none)
    std::array<int16_t, 4> studs;
  } cases[] = {
      {1920, 1, 0, 0, 0, {0, 7, 0, 0}},      {480, 1, 0, 0, 0, {0, 1, 0, 0}},   {240, 1, 0, 0, 0, {0, 0, 0, 0}},
      {960, 2, 1200, 2, 3, {0, 0, 0, 2}},    {960, 2, 0, 2, 3, {0, 0, 0, 1}},   {960, 1, 0, 2, 2, {0, 0, 3, 0}},
      {960, 2, 3000, 0, 0, {0, 0, 0, 0}},    {960, 2, 3500, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    R.StudCounts.fill(0);
    R.PendingOpeningStuds.fill(0);
    P.PlanRoomCount(1) = P.PlanElementCount(1, 1) = 1;
    // An upright element at x = 480 probed at (430, my) and (530, my): a triangle room each side.
    if (c.code1) Room(1, c.code1, 480, -4000, 480, 6000, 0, true, -6000, 480);
    if (c.code2) Room(1, c.code2, 480, -4000, 480, 6000, 0, true, 6000, 480);
    Element(1, 480, 0, 480, c.length, c.f5, c.f7);
    frame::CountStuds(R);
    EXPECT_EQ(R.StudCounts, c.studs) << c.length << " " << c.f5 << "/" << c.f7;
  }
}

TEST_F(RoomTest, RoomTrimLinesInOrder) {
  WriteMemberSettings({{30, "松", "", 0, 12, 60},
                       {33, "杉", "一等", 0, 15, 105},
                       {28, "", "", 0, 30, 40},
                       {25, "檜", "", 0, 0, 0}});
  frame::LoadInteriorMembers(R);
  R.SkirtingRun = 8.1;
  R.CorniceRun = 8.3;
  R.VerandaStripRun = 4;
  R.ClosetEdgeRun = 2;
  R.ClosetPerimeter = 2.1;
  R.ClosetShelfCount[2] = 1;
  R.ClosetJoistCount = 5;
  R.ClosetArea = 1.5f;
  R.StudCounts[2] = 4;
  R.CornicePieceCount = {0, 1, 1, 0, 2};
  R.HeadRailRun = 7.9;
  R.SpecListValues[15] = 3;
  frame::TakeoffRoomTrims(R);
  EXPECT_EQ(Written(), (std::vector<std::string>{
                           "2|巾木:松     || 12× 60× 4|2|本",
                           "2|廻り縁|||3|本",  // no member section: the piece count alone
                           "2|雑巾摺り:杉     |一等   | 15×105× 4|1|本",
                           "2|シブチ:杉     |一等   | 15× 30× 4|1|本",  // 4.1 m, the strip's texts
                           "2|押入中段|| 45× 90× 2|1|本",
                           "2|押入中段根太|| 30× 45× 4|2|本",  // 1.25 → 12 tenths (half to even)
                           "2|押入中段ベニヤ|||1.5|㎡",
                           "2|間柱|| 30× 45× 3|4|本",
                           "2|天井廻縁|| 30× 40× 4|1|本",  // 364 cm on a 400 cm piece
                           "2|天井廻縁|| 30× 40× 3|1|本",
                           "2|天井廻縁|| 30× 40× 1|2|本",
                           "2|付鴨居:檜     || 30× 40× 4|2|本",  // the cornice's section
                           "2|付鴨居:檜     |||2|本",
                       }));
  // Module 2010: the 2-module cornice is 402 cm, listed at its own length; list value 15 of 1
  // writes no head-rail count.
  P.ModuleMm = 2010;
  R.SkirtingRun = R.CorniceRun = R.VerandaStripRun = R.ClosetEdgeRun = R.ClosetPerimeter = R.HeadRailRun = 0;
  R.ClosetShelfCount.fill(0);
  R.ClosetJoistCount = 0;
  R.ClosetArea = 0;
  R.StudCounts.fill(0);
  R.CornicePieceCount = {0, 1, 0, 0, 0};
  R.SpecListValues[15] = 1;
  frame::TakeoffRoomTrims(R);
  EXPECT_EQ(Written(), (std::vector<std::string>{"2|天井廻縁|| 30× 40× 4.02|1|本"}));
}

TEST_F(RoomTest, AThousandRoomsAndAGroupOfManyClosets) {
  Entry(1, 1);
  Entry(1, 3);
  for (int r = 1; r <= 1000; ++r) Room(1, r % 10 == 0 || r > 960 ? 1 : 3, 0, 0, 960, 960);
  // 136 closets, 96 at the tens (the first seeds the group at room 10) and 40 at the end, all in
  // one group; 864 洋室 of two lines each.
  const auto lines = Finishes(1);
  ASSERT_EQ(lines.size(), 864u * 2 + 2);
  EXPECT_EQ(lines[0], "1|洋室 (1階)床|||3.31|㎡");
  const auto closet = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("押入") != std::string::npos; });
  ASSERT_NE(closet, lines.end());
  EXPECT_EQ(closet->substr(0, closet->find("|||")), "1|押入 (1階)床");
  EXPECT_NEAR(std::stod(closet->substr(closet->find("|||") + 3)), 136 * 3.31, 0.02);
  EXPECT_EQ(R.ClosetShelfCount[2], 136);
}

TEST_F(RoomTest, TheWholeTakeoffOfARoomWithADoor) {
  // A 4 × 3 module 洋室 walled round, a swing door of one module in its left side; one floor, a
  // sheet with the room's entry (all codes 1, ceiling 2400 mm).
  P.BuildingSettings(9) = 1;
  Room(1, 3, 0, 0, 3840, 2880);
  Element(1, 0, 0, 3840, 0, 1);
  Element(1, 3840, 0, 3840, 2880, 1);
  Element(1, 0, 2880, 3840, 2880, 1);
  Element(1, 0, 0, 0, 1920, 1);
  Element(1, 0, 1920, 0, 2880, 4);
  WriteSpecSheet({});
  {
    platform::RecordFile f(frame::SpecSheetPath(P));
    for (int r = 11; r <= 20; ++r) f.Write(r, frame::EncodeSpecOptionRecord());
    frame::SpecNumbers index{}, rooms{};
    index[0] = 2;
    for (int k = 0; k < 4; ++k) rooms[static_cast<size_t>(k)] = P.PlanRooms(k + 1, 1, 1);
    rooms[4] = 3;
    rooms[5] = rooms[6] = rooms[7] = 1;
    rooms[8] = 2400;
    f.Write(21, frame::EncodeSpecNumberRecord(index));
    f.Write(22, frame::EncodeSpecNumberRecord(rooms));
  }
  R.Work.Close();
  {
    platform::TextFile w;
    w.OpenOutput(frame::TakeoffWorkPath(P));
    w.WriteLine(QStringLiteral("7,\"roof\",\"\",\"\",1,\"本\""));
    w.WriteLine(QStringLiteral("0,\"site\",\"\",\"\",1,\"式\""));
  }
  frame::TakeoffInterior(P);
  std::vector<frame::TakeoffLine> lines;
  frame::ReadTakeoffLines(frame::TakeoffResultPath(P), lines);
  std::vector<std::string> got;
  for (const auto& l : lines) {
    char q[32];
    std::snprintf(q, sizeof q, "%g", l.Quantity);
    got.push_back(std::to_string(l.Category) + "|" + (l.Name + "|" + l.Grade + "|" + l.Size + "|").toStdString() + q +
                  "|" + l.Unit.toStdString());
  }
  EXPECT_EQ(got, (std::vector<std::string>{
                     "0|site|||1|式",
                     // 7.28 × 5.46; walls 13440 units = 25.48 m × 2.4 = 61.152 less the door 3.276
                     "1|洋室 (1階)床|||39.74|㎡",
                     "1|洋室 (1階)天井|||39.74|㎡",
                     "1|洋室 (1階)壁|||57.87|㎡",
                     // skirting 23.66 m → 5.915 → 59 tenths → 6; cornice 25.48 → 6.37 → 7
                     "2|巾木:|||6|本",
                     "2|廻り縁:|||7|本",
                     // each wall line counted as drawn whole, the left one carried over the
                     // door: 15 + 11 + 15 + 11; the door's 3 pending → 1
                     "2|間柱:|| 30× 45× 3|53|本",
                     "5|開口部|||1|本",
                     "5|片開ドア|||1|本",
                     "5|鴨居:|| 90× 45× 2|1|本",
                     "5|敷居:|| 90× 45× 2|1|本",
                     "7|roof|||1|本",
                 }));
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
}

TEST_F(RoomTest, ATotalPastSixteenBitsIsAnOverflow) {
  // The closet joists are a 16-bit count: one more closet past it ends the stage with error 6,
  // which the take-off's guard reports.
  Entry(1, 1);
  Room(1, 1, 0, 0, 960, 480);
  R.ClosetJoistCount = 32767;
  P.CurrentFloor = 1;
  try {
    frame::TakeoffRoomFinishes(R);
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, 6);
  }
}

}  // namespace
