// The sill plan's first layout from authored footings and rooms, and its quantity list: the
// cutting of members from stock, the conversions, braces, floor posts and the list's bytes.

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "frame/files/quantity_list_file.h"
#include "frame/foundation/sill_plan.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"
#include "tests/frame/foundation/foundation_fixture.h"

namespace {

using foundation_test::Two;

struct SillMember {
  int x1, y1, x2, y2;
  bool operator==(const SillMember&) const = default;
  bool operator<(const SillMember& o) const {
    return std::tie(x1, y1, x2, y2) < std::tie(o.x1, o.y1, o.x2, o.y2);
  }
};
std::ostream& operator<<(std::ostream& o, const SillMember& e) {
  return o << "(" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ")";
}
using SillMembers = std::vector<SillMember>;

class SillLayoutTest : public frame_test::FrameTest {
 protected:
  SillLayoutTest() {
    P.ProgramFolder = dir.path() + "/";
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("TEST01");
    P.DrawingMode = frame::kModeSill;
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    P.PlanRoomCount(1) = 1;
    P.ModuleMm = 1820;
    for (int t = 1; t <= 5; ++t) P.WorkTable(1, t) = 4000, P.SecondStockLength(t) = 3000;
  }
  // A fresh table: what the layout stores leaves field 6 as it finds it.
  void Reset() {
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
  }
  void Room(int code, int x1, int y1, int x2, int y2, int x3 = 0, int y3 = 0, int mark = 0) {
    const int r = P.PlanRoomCount(1)++;
    const int f[] = {x1, y1, x2, y2, code, x3, y3, mark};
    for (int k = 0; k < 8; ++k) P.PlanRooms(k + 1, 1, r) = static_cast<int16_t>(f[k]);
  }
  void Footing(int kind, int x1, int y1, int x2, int y2) {
    const int i = static_cast<int>(P.FoundationCount);
    const int f[] = {x1, y1, x2, y2, kind};
    for (int k = 0; k < 5; ++k) P.FoundationElements(k + 1, i) = static_cast<int16_t>(f[k]);
    P.FoundationCount += 1;
  }
  // A room with continuous footings under its four sides, as under its walls.
  void WalledRoom(int code, int x1, int y1, int x2, int y2) {
    Footing(1, x1, y1, x2, y1);
    Footing(1, x2, y1, x2, y2);
    Footing(1, x1, y2, x2, y2);
    Footing(1, x1, y1, x1, y2);
    Room(code, x1, y1, x2, y2);
  }
  void Add(int x1, int y1, int x2, int y2, int kind, int code = 0) {
    const int i = P.SillCount++;
    const int f[] = {x1, y1, x2, y2, kind, code};
    for (int k = 0; k < 6; ++k) P.SillElements(k + 1, i) = static_cast<int16_t>(f[k]);
  }
  // The layout with sills long enough never to be cut.
  void Layout() {
    P.WorkTable(1, 1) = 30000;
    P.CurrentTool = frame::kToolFirstLayout;
    EXPECT_TRUE(frame::SillAutoLayout(P));
  }
  SillMembers Of(int kind) {
    SillMembers out;
    for (int i = 1; i < P.SillCount; ++i)
      if (P.SillElements(5, i) == kind)
        out.push_back({P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                       P.SillElements(4, i)});
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<int> Xs(int kind) {
    std::vector<int> xs;
    for (const SillMember& e : Of(kind)) xs.push_back(e.x1);
    return xs;
  }
  std::vector<int> Ys(int kind) {
    std::vector<int> ys;
    for (const SillMember& e : Of(kind)) ys.push_back(e.y1);
    std::sort(ys.begin(), ys.end());
    return ys;
  }
  QTemporaryDir dir;
};

TEST_F(SillLayoutTest, AJapaneseRoomGetsSillsSleepersAndJoists) {
  WalledRoom(2, 0, 0, 1920, 2880);
  Layout();
  EXPECT_EQ(Of(1), (SillMembers{{0, 0, 0, 2880}, {0, 0, 1920, 0}, {0, 2880, 1920, 2880},
                             {1920, 0, 1920, 2880}}));
  // w = 1920: horizontal sleepers; the joists (step 237 for 450 mm) run vertically.
  EXPECT_EQ(Ys(2), (std::vector<int>{480, 960, 1440, 1920, 2400}));
  EXPECT_EQ(Of(2).front(), (SillMember{0, 480, 1920, 480}));
  EXPECT_EQ(Xs(5), (std::vector<int>{10, 247, 484, 721, 958, 1195, 1432, 1669, 1906, 1910}));
  EXPECT_EQ(Of(5).front(), (SillMember{10, 0, 10, 2880}));
  EXPECT_TRUE(Of(4).empty());
}

TEST_F(SillLayoutTest, SleeperDirectionsAndSmallRooms) {
  struct Case {
    const char* what;
    int code, w, h;
    std::vector<int> sleepers;  // x of vertical ones, else y
    bool verticalSleepers, verticalJoists;
  } cases[] = {
      {"580 x 2000", 1, 580, 2000, {}, false, false},
      {"2000 x 580", 1, 2000, 580, {}, false, true},
      {"h = 1920 first", 1, 2000, 1920, {480, 960, 1440, 1920}, true, false},
      {"wide veranda", 7, 1000, 3000, {480, 960}, true, false},
      {"wide veranda across", 7, 3000, 1000, {480, 960}, false, true},
      {"bath", 9, 2000, 2000, {}, false, false},
  };
  for (const Case& c : cases) {
    Reset();
    P.PlanRoomCount(1) = 1;
    P.FoundationCount = 1;
    WalledRoom(c.code, 0, 0, c.w, c.h);
    Layout();
    EXPECT_EQ(Of(1).size(), 4u) << c.what;
    EXPECT_EQ(c.verticalSleepers ? Xs(2) : Ys(2), c.sleepers) << c.what;
    for (const SillMember& s : Of(2))
      EXPECT_EQ(c.verticalSleepers, s.x1 == s.x2) << c.what;
    const SillMembers joists = Of(4);
    EXPECT_EQ(joists.empty(), c.code == 9) << c.what;
    for (const SillMember& j : joists) EXPECT_EQ(c.verticalJoists, j.x1 == j.x2) << c.what;
  }
}

// Sills on the continuous footings; a plain room's sides where a footing, continuous or block,
// carries them; a triangle's side that nothing carries gets none.
TEST_F(SillLayoutTest, OnlyFootingsAndPlainRoomsGiveSills) {
  for (int code : {5, 6, 19, 0, 101, -150}) Room(code, 0, 0, 1920, 1920);
  Footing(1, 0, 3000, 960, 3000);
  Footing(4, 480, 480, 480, 480);
  Footing(2, 0, 4000, 960, 4000);
  Footing(1, 0, 5000, 960, 5480);
  Footing(2, 960, 5480, 480, 6000);
  Room(3, 0, 5000, 960, 5480, 480, 6000, 10000);  // a triangle
  Layout();
  EXPECT_EQ(Of(1), (SillMembers{{0, 3000, 960, 3000}, {0, 5000, 960, 5480},
                             {480, 6000, 960, 5480}}));
  EXPECT_EQ(P.SillCount, 4);
}

// A room's side is laid where footings on its line run under it: overlapping or meeting ones
// as one stretch, one reaching past the room cut at its corner; a footing 1 tenth beside the
// line, one across it and a post stone on it carry nothing.
TEST_F(SillLayoutTest, ARoomSideIsLaidWhereFootingsCarryIt) {
  Footing(1, -480, 0, 600, 0);    // past the corner (0, 0)
  Footing(2, 400, 0, 1000, 0);    // overlaps it
  Footing(2, 1000, 0, 1200, 0);   // meets it
  Footing(1, 1500, 1, 1920, 1);   // beside the line
  Footing(1, 1700, -300, 1700, 300);
  Footing(4, 1800, 0, 1800, 0);
  Room(3, 0, 0, 1920, 960);
  Layout();
  EXPECT_EQ(Of(1), (SillMembers{{-480, 0, 1200, 0}, {1500, 1, 1920, 1}, {1700, -300, 1700, 300}}));
}

// A side the room's joists end on (rooms of 1440 x 960: sleepers in x, joists in y, ending on
// y1 and y2) where no footing runs gets a sleeper along the open stretch: once where two rooms'
// joists end on one line, not in a gap the clean-up closes between two sills (20), and in one
// it leaves (40).
TEST_F(SillLayoutTest, ASleeperAlongAnOpenStretchBearsTheJoistEnds) {
  struct Case {
    const char* what;
    std::vector<SillMember> footings, rooms;  // rooms: corners of a 洋室
    SillMembers sleepers;
    size_t sills;  // the gap of 20 closed, that of 40 not
  } cases[] = {
      {"two rooms open to each other",
       {{0, 0, 1440, 0}, {0, 1920, 1440, 1920}, {0, 0, 0, 1920}, {1440, 0, 1440, 1920}},
       {{0, 0, 1440, 960}, {0, 960, 1440, 1920}},
       {{0, 480, 1440, 480}, {0, 960, 1440, 960}, {0, 1440, 1440, 1440}},
       4},
      {"a gap of 20",
       {{0, 0, 1440, 0}, {0, 0, 0, 960}, {1440, 0, 1440, 960}, {0, 960, 700, 960},
        {720, 960, 1440, 960}},
       {{0, 0, 1440, 960}},
       {{0, 480, 1440, 480}},
       4},
      {"a gap of 40",
       {{0, 0, 1440, 0}, {0, 0, 0, 960}, {1440, 0, 1440, 960}, {0, 960, 700, 960},
        {740, 960, 1440, 960}},
       {{0, 0, 1440, 960}},
       {{0, 480, 1440, 480}, {700, 960, 740, 960}},
       5},
  };
  for (const Case& c : cases) {
    Reset();
    P.PlanRoomCount(1) = 1;
    P.FoundationCount = 1;
    for (const SillMember& f : c.footings) Footing(1, f.x1, f.y1, f.x2, f.y2);
    for (const SillMember& r : c.rooms) Room(3, r.x1, r.y1, r.x2, r.y2);
    Layout();
    EXPECT_EQ(Of(2), c.sleepers) << c.what;
    EXPECT_EQ(Of(1).size(), c.sills) << c.what;
  }
}

// A room past two modules both ways has its sleepers along its shorter side, drawn either way:
// 2400 x 2880 and 2880 x 2400 both get five sleepers of 2400 tenths, 480 apart.
TEST_F(SillLayoutTest, ARoomPastTwoModulesBothWaysIsSleeperedAlongItsShorterSide) {
  struct Case {
    int w, h;
    bool verticalSleepers;
  } cases[] = {{2400, 2880, false}, {2880, 2400, true}};
  for (const Case& c : cases) {
    Reset();
    P.PlanRoomCount(1) = 1;
    P.FoundationCount = 1;
    WalledRoom(1, 0, 0, c.w, c.h);
    Layout();
    EXPECT_EQ(c.verticalSleepers ? Xs(2) : Ys(2), (std::vector<int>{480, 960, 1440, 1920, 2400}))
        << c.w;
    for (const SillMember& s : Of(2)) {
      EXPECT_EQ(c.verticalSleepers, s.x1 == s.x2) << c.w;
      EXPECT_EQ(std::abs(s.x2 - s.x1) + std::abs(s.y2 - s.y1), 2400) << c.w;
    }
    for (const SillMember& j : Of(4)) EXPECT_EQ(c.verticalSleepers, j.y1 == j.y2) << c.w;
  }
}

// Houses of square rooms, as drawn and turned a quarter at a time: the floor framing counts the
// same. Western joists 300 mm apart step 158 tenths.
//  - A 1920 square with footings on its upright sides only: its joists end on them, level, 14
//    of 1920 (10, 1910 and 10 + 158 k up to 1906); sleepers at x = 480, 960, 1440. (Its shape's
//    way, sleepers level, would end the joists on the open sides, each then a sleeper too.)
//  - No footings, a 480 square beside a 960 x 1440 room on their shared line x = 480: the room
//    has an upright sleeper at 960 and level joists (10 of 960: 10, 1430, 10 + 158 k up to
//    1274) ending on open sides, each a sleeper of 1440; the square's joists end on the line
//    it shares, one sleeper with the room's, and on its far side, 480 (4 of 480: 970, 1430,
//    1128, 1286). Sleepers 1440 x 3 + 480.
TEST_F(SillLayoutTest, SquareRoomsFrameAlikeTurnedAnyWay) {
  struct Case {
    const char* what;
    std::vector<SillMember> footings, rooms;
    size_t sleepers;
    int sleeperLength;
    size_t joists;
    int joistLength;
  } cases[] = {
      {"a square carried on two sides", {{0, 0, 0, 1920}, {1920, 0, 1920, 1920}},
       {{0, 0, 1920, 1920}}, 3, 5760, 14, 14 * 1920},
      {"a small square beside a room", {}, {{0, 960, 480, 1440}, {480, 0, 1440, 1440}}, 4,
       3 * 1440 + 480, 14, 10 * 960 + 4 * 480},
  };
  for (const Case& c : cases) {
    for (int turn = 0; turn < 4; ++turn) {
      Reset();
      P.PlanRoomCount(1) = 1;
      P.FoundationCount = 1;
      auto turned = [turn](SillMember m) {
        for (int k = 0; k < turn; ++k) m = {-m.y1, m.x1, -m.y2, m.x2};
        return m;
      };
      for (const SillMember& f : c.footings) {
        const SillMember t = turned(f);
        Footing(1, t.x1, t.y1, t.x2, t.y2);
      }
      for (const SillMember& r : c.rooms) {
        const SillMember t = turned(r);
        Room(3, std::min(t.x1, t.x2), std::min(t.y1, t.y2), std::max(t.x1, t.x2),
             std::max(t.y1, t.y2));
      }
      Layout();
      const auto total = [](const SillMembers& members) {
        int length = 0;
        for (const SillMember& m : members) length += std::abs(m.x2 - m.x1) + std::abs(m.y2 - m.y1);
        return length;
      };
      EXPECT_EQ(Of(2).size(), c.sleepers) << c.what << " turn " << turn;
      EXPECT_EQ(total(Of(2)), c.sleeperLength) << c.what << " turn " << turn;
      EXPECT_EQ(Of(4).size(), c.joists) << c.what << " turn " << turn;
      EXPECT_EQ(total(Of(4)), c.joistLength) << c.what << " turn " << turn;
    }
  }
}

TEST_F(SillLayoutTest, RoomsSharingAWallGiveOneSillThere) {
  WalledRoom(1, 0, 0, 1920, 1920);
  WalledRoom(1, 1920, 0, 3840, 1920);
  Layout();
  EXPECT_EQ(Of(1), (SillMembers{{0, 0, 0, 1920}, {0, 0, 3840, 0}, {0, 1920, 3840, 1920},
                             {1920, 0, 1920, 1920}, {3840, 0, 3840, 1920}}));
}

TEST_F(SillLayoutTest, TheFirstLayoutOfAnEmptyProjectStoresNothing) {
  P.CurrentTool = frame::kToolFirstLayout;
  frame::SillCommand(P);
  EXPECT_EQ(P.SillCount, 1);
  EXPECT_EQ(P.WorkTable(1, 1), 4000);
  EXPECT_EQ(ui.beeps(), 0);
}

// Quantities. Defaults: S1 40, S2 30, H 20, Q 10 (0.1 m); 480 tenths are 0.91 m.
class SillQuantityTest : public SillLayoutTest {
 protected:
  frame::SillQuantityTable Compute() { return frame::ComputeSillQuantities(P); }
};

TEST_F(SillQuantityTest, MembersAreCutFromStockAndTheRestsBoughtWhole) {
  struct Case {
    const char* what;
    int kind;
    std::vector<int> lengths;  // tenths
    int row, first, second;
  } cases[] = {
      {"sleeper 9.1 m", 2, {4800}, 5, 20, 10},
      {"joist 3.64 m", 4, {1920}, 11, 10, 0},
      {"joist 1.82 m", 4, {960}, 11, 0, 10},
      {"joist 0.91 m", 5, {480}, 13, 0, 10},
      {"four quarters", 5, {480, 480, 480, 480}, 13, 10, 0},
      {"two halves", 6, {960, 960}, 15, 10, 0},
      // 1.5 m and 1.2 m: two halves, offcuts 5 and 8.
      {"two halves with offcuts", 4, {791, 633}, 11, 10, 0},
      // 0.5 m: no offcut of that length, so the leftover pass cuts the shortfall as a quarter.
      {"a short rest", 4, {264}, 11, 0, 10},
  };
  for (const Case& c : cases) {
    Reset();
    for (int l : c.lengths) Add(0, 0, l, 0, c.kind);
    const auto q = Compute();
    EXPECT_EQ(q[c.row], c.first) << c.what;
    EXPECT_EQ(q[c.row + 1], c.second) << c.what;
    if (c.kind == 2) {
      EXPECT_EQ(q[4], 91);
    }
  }
}

TEST_F(SillQuantityTest, BracesPostsAndSills) {
  struct Case {
    int braces, first, second;
  } braces[] = {{10, 10, 20}, {5, 10, 10}, {2, 0, 10}, {4, 10, 0}, {0, 0, 0}};
  for (const Case& c : braces) {
    Reset();
    for (int i = 0; i < c.braces; ++i) Add(0, 0, 100, 100, 3);
    const auto q = Compute();
    EXPECT_EQ(Two(q[9], q[10]), Two(c.first, c.second))
        << c.braces;
  }
  Reset();
  for (int i = 0; i < 25; ++i) Footing(4, 48 * i, 0, 48 * i, 0);
  Footing(1, 0, 0, 960, 0);
  // Divided sills by their stock digit; short pieces of 1.5 and 1.2 m pool into one first.
  Add(0, 0, 2000, 0, 1, 10011);
  Add(0, 100, 1500, 100, 1, 2);
  Add(0, 200, 791, 200, 1, 1100);
  Add(0, 300, 633, 300, 1, 0);
  const auto q = Compute();
  EXPECT_EQ(Two(q[7], q[8]), Two(20, 10));
  EXPECT_EQ(q[1], 38 + 28 + 15 + 12);
  EXPECT_EQ(Two(q[2], q[3]), Two(20, 10));
}

TEST_F(SillQuantityTest, TheCuttingEndsForAnyStockLengths) {
  // S1 60, S2 40: rests of 0.9 and 1.0 m are neither quarters nor offcuts.
  P.WorkTable(1, 4) = 6000;
  P.SecondStockLength(4) = 4000;
  Add(0, 0, 475, 0, 4);
  Add(0, 0, 527, 0, 4);
  auto q = Compute();
  EXPECT_EQ(Two(q[11], q[12]), Two(0, 10));
  // S1 40, S2 35: 2.1-2.5 m lie between the half and the second stock's reach.
  Reset();
  P.WorkTable(1, 4) = 4000;
  P.SecondStockLength(4) = 3500;
  for (int l : {1108, 1160, 1213, 1266, 1319}) Add(0, 0, l, 0, 4);
  q = Compute();
  EXPECT_EQ(Two(q[11], q[12]), Two(0, 50));
  // No stock length at all: one piece a member.
  P.WorkTable(1, 4) = 0;
  P.SecondStockLength(4) = 0;
  q = Compute();
  EXPECT_EQ(q[11], 50);
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string bytes;
  for (const char* l : lines) bytes += platform::ToCp932(QString::fromUtf8(l)) + "\r\n";
  return bytes;
}

TEST_F(SillQuantityTest, TheListFile) {
  P.CurrentTool = frame::kToolQuantityList;
  P.DrawingCode = 3;
  frame::SillCommand(P);
  const std::string empty = ralvik_test::ReadWholeFile(frame::QuantityListFile(P));
  EXPECT_EQ(empty, Lines({"\"土台合計長  \",0,\"ｍ\"", "\"土　　台　  4.00ｍ\",0,\"本\"",
                          "\"土　　台　  3.00ｍ\",0,\"本\"", "\"大引合計長  \",0,\"ｍ\"",
                          "\"大　　引　  4.00ｍ\",0,\"本\"", "\"大　　引　  3.00ｍ\",0,\"本\"",
                          "\"床　　束　  4.00ｍ\",0,\"本\"", "\"床　　束　  3.00ｍ\",0,\"本\"",
                          "\"火　　打　  4.00ｍ\",0,\"本\"", "\"火　　打　  3.00ｍ\",0,\"本\"",
                          "\"洋　根　太  4.00ｍ\",0,\"本\"", "\"洋　根　太  3.00ｍ\",0,\"本\"",
                          "\"和　根　太  4.00ｍ\",0,\"本\"", "\"和　根　太  3.00ｍ\",0,\"本\"",
                          "\"根　太　掛  4.00ｍ\",0,\"本\"", "\"根　太　掛  3.00ｍ\",0,\"本\""}));
  // A drawing never saved is tidied first: the two sills become one of 7.28 m, cut into two
  // pieces of 4.0 and 3.3 m that both count as first stock.
  P.WorkTable(1, 4) = 3650;
  P.SecondStockLength(4) = 2000;
  P.WorkTable(1, 2) = 4100;
  Add(0, 0, 1920, 0, 1);
  Add(1920, 0, 3840, 0, 1);
  Add(0, 480, 4800, 480, 2);
  Add(0, 0, 960, 0, 6);
  Add(0, 0, 100, 100, 3);
  Footing(4, 0, 0, 0, 0);
  P.DrawingCode = 0;
  frame::SillCommand(P);
  const std::string list = ralvik_test::ReadWholeFile(frame::QuantityListFile(P));
  EXPECT_EQ(list, Lines({"\"土台合計長  \",7.3,\"ｍ\"", "\"土　　台　  4.00ｍ\",2,\"本\"",
                         "\"土　　台　  3.00ｍ\",0,\"本\"", "\"大引合計長  \",9.1,\"ｍ\"",
                         "\"大　　引　  4.10ｍ\",2,\"本\"", "\"大　　引　  3.00ｍ\",1,\"本\"",
                         "\"床　　束　  4.10ｍ\",0,\"本\"", "\"床　　束　  3.00ｍ\",1,\"本\"",
                         "\"火　　打　  4.00ｍ\",0,\"本\"", "\"火　　打　  3.00ｍ\",1,\"本\"",
                         "\"洋　根　太  3.65ｍ\",0,\"本\"", "\"洋　根　太  2.00ｍ\",0,\"本\"",
                         "\"和　根　太  4.00ｍ\",0,\"本\"", "\"和　根　太  3.00ｍ\",0,\"本\"",
                         "\"根　太　掛  3.65ｍ\",0,\"本\"", "\"根　太　掛  2.00ｍ\",1,\"本\""}));
}

}  // namespace

namespace {

// A joist pitch of 1 mm (a damaged or hand-edited KSIZE.K) rounds to a step of 0 at a module of
// 1920: the rooms keep their sills and sleepers, the run of joists is left out, and no member is
// stored twice.
TEST_F(SillLayoutTest, AJoistPitchThatRoundsToNoStepLaysNoJoists) {
  std::string ksize(256, '\0');
  for (int offset : {28, 32}) ksize[static_cast<size_t>(offset)] = 1;  // Western and Japanese: 1 mm
  ralvik_test::WriteWholeFile(P.ProgramFolder + "KSIZE.K", ksize);
  P.ModuleMm = 1920;
  Room(2, 0, 0, 1920, 2880);  // Japanese
  Room(1, 4000, 0, 5920, 2880);
  Layout();
  EXPECT_TRUE(Of(4).empty());
  EXPECT_TRUE(Of(5).empty());
  EXPECT_FALSE(Of(2).empty());  // the sleepers are laid
  SillMembers all;
  for (int kind = 1; kind <= 20; ++kind)
    for (const SillMember& e : Of(kind)) all.push_back(e);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_LT(P.SillCount, 40);
}

}  // namespace
