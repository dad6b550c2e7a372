// The roof-framing plan's timber list: its small rules on their own (girder rounding, splice
// allowances, joist cutting and pooling, braces) and the list file byte for byte.

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/framing/roof_quantity_list.h"
#include "platform/text_codec.h"
#include "tests/frame/framing/roof_floor_fixture.h"

namespace {

using frame::GirderLine;
using frame::JoistCounters;
using frame::StockUnits;
using frame_test::RoofRow;
using frame_test::RoofRows;

// The stock lengths, 4000 and 3000 mm, are divided by the third argument, giving centimetres for
// the girders here and decimetres for the joists below. L1 and L2 are the two stock lengths; H and
// Q are a half and a quarter of the longer one, in cm 200 and 100.
const StockUnits kCm = frame::StockUnitsOf(4000, 3000, 10);
const StockUnits kDm = frame::StockUnitsOf(4000, 3000, 100);

TEST(RoofQuantityRules, StockUnitsAndGirderRounding) {
  EXPECT_EQ(kCm.L1, 400);
  EXPECT_EQ(kCm.L2, 300);
  EXPECT_EQ(kCm.H, 200);
  EXPECT_EQ(kCm.Q, 100);
  EXPECT_EQ(kDm.L1, 40);
  EXPECT_EQ(kDm.Q, 10);
  // A girder length goes up to the next of Q, H, L2 and L1, so 200.5 becomes 300 and 302 becomes
  // 400. Above L1 it keeps its own length, as 521.3 does. At the low end 5 stays as it is, while
  // 5.1 already takes a quarter.
  const std::vector<std::pair<double, double>> cases = {
      {521.3, 521.3}, {400, 400}, {302, 400}, {300, 300}, {298, 300},
      {200.5, 300},   {150, 200}, {100.1, 200}, {50, 100}, {5.1, 100}, {5, 5}, {0, 0}};
  for (const auto& [v, rounded] : cases) EXPECT_EQ(frame::RoundGirderLength(v, kCm), rounded) << v;
}

TEST(RoofQuantityRules, BracePieces) {
  struct Case {
    int braces, first, second;
  };
  // A first piece (4 m) yields four braces and a second piece (3 m) three. Six are cut as 3 + 3
  // and ten as 4 + 3 + 3, so a remainder of two after the fours gives up one first piece for two
  // second ones. With only two braces there is none to give up, and one second piece does.
  const std::vector<Case> cases = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 1, 0},
                                   {5, 1, 1}, {6, 0, 2}, {7, 1, 1}, {8, 2, 0}, {10, 1, 2}};
  for (const Case& c : cases) {
    const frame::BracePieces p = frame::PiecesForBraces(c.braces);
    EXPECT_EQ(p.first, c.first) << c.braces;
    EXPECT_EQ(p.second, c.second) << c.braces;
  }
}

// Joists of the given lengths (dm) cut one after the other, then the pooling.
TEST(RoofQuantityRules, JoistCuttingAndPooling) {
  struct Case {
    const char* what;
    std::vector<double> joists;
    int p4, p3;  // after the pooling
    // k is a remainder in whole dm. R(k) goes up by one for an offcut of that length and down by
    // one for a shortfall, so equal ones cancel.
    std::vector<std::pair<int, int>> tally;  // (k, R(k)) before the pooling, others 0
  };
  // Worked in dm with stock of 40 and 30: 45 takes a first piece and is 5 short, so R(5) is -1; 35
  // takes another and leaves 5 over, which brings R(5) back to 0. Halves and quarters are not
  // listed as such: the pooling makes them up into first or second pieces, and a lone quarter adds
  // nothing.
  const std::vector<Case> cases = {
      {"4.5 m: first piece, 5 dm short; pooled 3 dm is a lone quarter", {45}, 1, 0, {{5, -1}}},
      {"3.5 m offcut cancels the 4.5 m remainder", {45, 35}, 2, 0, {}},
      {"exact stock lengths", {40, 30, 80}, 3, 1, {}},
      {"2.5 m: second piece, 5 dm offcut", {25}, 0, 1, {{5, 1}}},
      {"1.5 m: half piece, 5 dm offcut; one half makes a second piece", {15}, 0, 1, {{5, 1}}},
      {"two halves make a first piece", {15, 18}, 1, 0, {{5, 1}, {2, 1}}},
      {"0.8 m: a quarter, no offcut; alone not listed", {8}, 0, 0, {}},
      {"four quarters make a first piece", {8, 8, 8, 8}, 1, 0, {}},
      {"three quarters make a second piece", {8, 8, 8}, 0, 1, {}},
      {"a remainder under half a dm is dropped", {40.3}, 1, 0, {}},
      {"short remainders pooled: 2 x 6 dm -> 6 x -2 + 2 = 10 dm, a quarter", {46, 46}, 2, 0,
       {{6, -2}}},
  };
  for (const Case& c : cases) {
    // The counters add up over the joists of one case, so each case needs new ones.
    JoistCounters j;
    for (double v : c.joists) frame::CutJoist(v, kDm, j);
    std::array<int, 11> tally{};
    for (const auto& [k, r] : c.tally) tally[static_cast<std::size_t>(k)] = r;
    // The whole array is compared, so a remainder booked under a k that the case does not name
    // fails too. This has to come before the pooling, which works on the same counters.
    EXPECT_EQ(j.R, tally) << c.what;
    frame::PoolRemainders(kDm, j);
    EXPECT_EQ(j.P4, c.p4) << c.what;
    EXPECT_EQ(j.P3, c.p3) << c.what;
  }
}

TEST(RoofQuantityRules, SpliceAllowanceEnds) {
  // The girder under test runs along x from 0 to 1572. It is put first in the list, so index 0
  // names it and the neighbours follow.
  const GirderLine m{0, 0, 1572, 0};
  struct Case {
    const char* what;
    std::vector<GirderLine> others;
    bool first, second;
  };
  // A splice needs a girder on the same line whose end lies within 20 of m's: 1590 is 18 away and
  // counts, 1593 is 21 away and does not. A girder running through the end on both sides, from
  // -500 to 500, cancels the splice there; one that merely starts at the end or beyond it does
  // not.
  const std::vector<Case> cases = {
      {"alone", {}, false, false},
      {"continued at both ends", {{-1000, 0, 0, 0}, {1572, 0, 2500, 0}}, true, true},
      {"continued within 20", {{1590, 0, 2500, 0}}, false, true},
      {"21 apart: no splice", {{1593, 0, 2500, 0}}, false, false},
      {"the same girder again is passed over", {{1572, 0, 0, 0}, {1572, 0, 2500, 0}}, false, true},
      {"a tee beats a splice",
       {{1572, 0, 2500, 0}, {1572, -500, 1572, 500}}, false, false},
      {"a corner has no effect", {{1572, 0, 2500, 0}, {1572, 0, 1572, 800}}, false, true},
      {"a crossing past the end of q", {{1572, 0, 2500, 0}, {1572, 10, 1572, 800}}, false, true},
      {"parallel on another line", {{1572, 100, 2500, 100}}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<GirderLine> g = {m};
    g.insert(g.end(), c.others.begin(), c.others.end());
    const std::array<bool, 2> ends = frame::SpliceAllowanceEnds(g, 0);
    EXPECT_EQ(ends[0], c.first) << c.what;
    EXPECT_EQ(ends[1], c.second) << c.what;
  }
  // Along y, with m's points given upper end first.
  const std::vector<GirderLine> v = {{100, 1000, 100, 0}, {100, 1010, 100, 2000}};
  // The answers follow m's points in the order given, not by coordinate: the neighbour starts 10
  // from m's first point, at y = 1000, so the first answer is true.
  EXPECT_EQ(frame::SpliceAllowanceEnds(v, 0), (std::array<bool, 2>{true, false}));
}

TEST(RoofQuantityRules, LineNames) {
  // A small size is a code, 4 for a depth of 180, while 45 and 450 print as typed, padded to three
  // places. Girder lengths come in cm and beam lengths in dm; both print in metres.
  EXPECT_EQ(frame::GirderLineName(4, 400), QStringLiteral("180   *      4.0ｍ"));
  EXPECT_EQ(frame::GirderLineName(450, 521.3), QStringLiteral("450   *      5.2ｍ"));
  EXPECT_EQ(frame::GirderLineName(45, 1234.5), QStringLiteral(" 45   *     12.3ｍ"));
  EXPECT_EQ(frame::BeamLineName(36.4), QStringLiteral("梁　         3.6ｍ"));
  EXPECT_EQ(frame::OneDecimal(3.655), 3.7);
  // 0.25 is exact in binary, so this shows that a half goes up and not to the even digit.
  EXPECT_EQ(frame::OneDecimal(0.25), 0.3);
}

class RoofQuantityList : public frame_test::RoofFloorTest {
 protected:
  RoofQuantityList() {
    P.ProgramFolder = world.data.path() + "/";
    // The number of floors; the list takes off floors 1 and 2 only.
    P.BuildingSettings(9) = 2;
    P.ModuleMm = 1820;
    P.CurrentTool = frame::kToolRefresh;
    frame::RoofFramingCommand(P);
  }
  void SetFloor(int f, const RoofRows& rows) {
    // The count is one more than the number of rows, and rows start at index 1. An empty floor
    // therefore has the count 1, and rows of an earlier, longer table stay behind it unread.
    P.RoofFramingCount(f) = 1;
    for (const RoofRow& m : rows) {
      const int i = P.RoofFramingCount(f)++;
      for (int k = 0; k < 7; ++k) P.RoofFramingMembers(f, k + 1, i) = static_cast<int16_t>(m[k]);
    }
  }
  std::string RunList() {
    P.CurrentTool = frame::kToolQuantityList;
    frame::RoofFramingCommand(P);
    QFile f(P.ProgramFolder + "Work.TXT");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
  }
  static std::string Lines(const std::vector<QString>& lines) {
    std::string out;
    for (const QString& l : lines) out += platform::ToCp932(l) + "\r\n";
    return out;
  }
  RoofRows Braces(int n) {
    RoofRows out;
    // Kind 3 is a brace. They stand 100 apart, so no two share a position.
    for (int i = 0; i < n; ++i) out.push_back({3000 + 100 * i, 0, 3050 + 100 * i, 50, 3, 0, 0});
    return out;
  }
};

TEST_F(RoofQuantityList, GoldenList) {
  // With 960 units to the 1820 mm module, the sized girder of 1572 is 298 cm. Alone it would round
  // to 3.0 m, but the girders continuing it at both ends add splice allowances and push it to 4.0
  // m. Those two are unsized, and their 3.655 m is listed as 3.7. The joists of 2374 and 1846 are
  // 4.5 and 3.5 m, so one's offcut covers the other's shortfall and two pieces do.
  RoofRows floor1 = {{-1000, 0, 0, 0, 1, 0, 0},     {1572, 0, 2500, 0, 1, 0, 0},
                     {0, 0, 1572, 0, 1, 4, 0},      {0, 500, 2374, 500, 4, 0, 0},
                     {0, 700, 1846, 700, 4, 0, 0},  {100, 100, 0, 0, 8, 0, 0},
                     {0, 1000, 1920, 1000, 2, 0, 0}};
  const RoofRows braces = Braces(6);
  floor1.insert(floor1.end(), braces.begin(), braces.end());
  SetFloor(1, floor1);
  // The rows are on floor 1, so the list must not depend on the floor being shown, and must put it
  // back afterwards.
  P.CurrentFloor = 2;
  EXPECT_EQ(RunList(), Lines({QStringLiteral("\"小屋束\",1,\"本\""),
                              QStringLiteral("\"火 打        3.0ｍ\",2,\"本\""),
                              QStringLiteral("\"洋根太       4.0ｍ\",2,\"本\""),
                              QStringLiteral("\"梁　         3.6ｍ\",1,\"本\""),
                              QStringLiteral("\"未定桁長          \",3.7,\"ｍ\""),
                              QStringLiteral("\"180   *      4.0ｍ\",1,\"本\"")}));
  EXPECT_EQ(P.CurrentFloor, 2);
}

TEST_F(RoofQuantityList, Variants) {
  struct Case {
    const char* what;
    RoofRows floor1, floor2;
    std::vector<QString> lines;
  };
  RoofRows beams25;
  for (int i = 0; i < 25; ++i) beams25.push_back({0, 100 * i, 1000 + 10 * i, 100 * i, 6, 0, 0});
  // Beams are grouped by a length finer than the printed one: 1920 and 1909 are 3.64 and 3.62 m,
  // and give two lines that both read 3.6.
  const std::vector<Case> cases = {
      {"no unsized girders", {{0, 0, 1572, 0, 1, 4, 0}}, {},
       {QStringLiteral("\"180   *      3.0ｍ\",1,\"本\"")}},
      {"the 4.5 m joist alone", {{0, 500, 2374, 500, 4, 0, 0}}, {},
       {QStringLiteral("\"洋根太       4.0ｍ\",1,\"本\"")}},
      {"Japanese joists on two floors", {{0, 500, 2374, 500, 5, 0, 0}},
       {{0, 700, 1846, 700, 5, 0, 0}}, {QStringLiteral("\"和根太       4.0ｍ\",2,\"本\"")}},
      {"3.64 and 3.62 m beams: two lines; the supporting beam first",
       {{0, 0, 1920, 0, 2, 0, 0}, {0, 100, 1909, 100, 6, 0, 0}, {0, 200, 1920, 200, 2, 0, 0}}, {},
       {QStringLiteral("\"梁　         3.6ｍ\",1,\"本\""),
        QStringLiteral("\"梁　         3.6ｍ\",2,\"本\"")}},
      {"typed depth 450 at 521.3 cm", {{0, 0, 2750, 0, 1, 450, 0}}, {},
       {QStringLiteral("\"450   *      5.2ｍ\",1,\"本\"")}},
      {"a tee beats a splice",
       {{0, 0, 1572, 0, 1, 4, 0}, {1572, 0, 2500, 0, 1, 4, 0}, {1572, -500, 1572, 500, 1, 8, 0}}, {},
       {QStringLiteral("\"180   *      3.0ｍ\",1,\"本\""),
        QStringLiteral("\"180   *      2.0ｍ\",1,\"本\""),
        QStringLiteral("\"300   *      2.0ｍ\",1,\"本\"")}},
      {"struts counted on every floor; five braces",
       {{1, 1, 0, 0, 8, 0, 0}, {0, 0, 50, 50, 3, 0, 0}, {0, 0, 50, 50, 3, 0, 0},
        {0, 0, 50, 50, 3, 0, 0}, {0, 0, 50, 50, 3, 0, 0}, {0, 0, 50, 50, 3, 0, 0}},
       {{2, 2, 0, 0, 8, 0, 0}},
       {QStringLiteral("\"小屋束\",2,\"本\""), QStringLiteral("\"火 打        4.0ｍ\",1,\"本\""),
        QStringLiteral("\"火 打        3.0ｍ\",1,\"本\"")}},
      {"an empty plan", {}, {}, {}},
  };
  for (const Case& c : cases) {
    // Both floors are set every time, or the rows of the case before would be counted again.
    SetFloor(1, c.floor1);
    SetFloor(2, c.floor2);
    EXPECT_EQ(RunList(), Lines(c.lines)) << c.what;
  }

  // 25 beam lengths: the 25th key finds no free item and is not counted.
  SetFloor(1, beams25);
  SetFloor(2, {});
  const std::string list = RunList();
  std::size_t lines = 0;
  for (char ch : list) lines += ch == '\n';
  EXPECT_EQ(lines, 24u);
  // The 24th beam, i = 23, in dm: 1230 / 480 half modules of 910 mm are 4663.75 mm / 2, written
  // here with the halving in the divisor, so about 23.3.
  const double lastDm = (1000 + 10 * 23) / 480.0 * 1820 / 200;
  EXPECT_NE(list.find(platform::ToCp932(frame::BeamLineName(lastDm))), std::string::npos);
}

// Floors above the number of floors are not taken off.
TEST_F(RoofQuantityList, FloorsAboveTheBuildingAreLeftOut) {
  SetFloor(1, {});
  SetFloor(3, {{1, 1, 0, 0, 8, 0, 0}});
  EXPECT_EQ(RunList(), "");
}

// The list tidies the tables exactly as the save does.
TEST_F(RoofQuantityList, TidiesAsTheSaveDoes) {
  // On each of two lines, one along x and one along y, a sized girder lies inside a longer unsized
  // one; a blank row stands between the pairs.
  const RoofRows rows = {{0, 0, 1000, 0, 1, 0, 0}, {200, 0, 500, 0, 1, 3, 0},
                         {0, 0, 0, 0, 0, 0, 0},     {100, 0, 100, 900, 1, 0, 0},
                         {100, 300, 100, 600, 1, 5, 0}};
  SetFloor(1, rows);
  SetFloor(2, rows);
  frame::ResolveGirderOverlaps(P);
  const RoofRows tidied = All();
  EXPECT_EQ(tidied.size(), 6u);
  // The tidying changed the tables in place, so the untidied rows have to go in again before the
  // list runs.
  SetFloor(1, rows);
  SetFloor(2, rows);
  RunList();
  EXPECT_EQ(All(), tidied);
}

// A run left after a reported error leaves the file empty, never with the list before it, and
// gives the floor back.
TEST_F(RoofQuantityList, ALeftRunLeavesTheFileEmpty) {
  SetFloor(1, {{1, 1, 0, 0, 8, 0, 0}});
  // This run has to write something first, so that the empty file below shows the old list was
  // cleared.
  EXPECT_FALSE(RunList().empty());
  P.RoofFramingCount(1) = 3002;  // past the table: the tidy pass fails
  P.CurrentFloor = 2;
  ui.Answer(platform::MsgResult::OK);
  EXPECT_EQ(RunList(), "");
  EXPECT_EQ(P.CurrentFloor, 2);
  // One box means that the error was told once and the earlier, good run asked nothing.
  EXPECT_EQ(ui.boxes().size(), 1u);
}

}  // namespace
