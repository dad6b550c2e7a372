// The roof-framing plan's first layout: the tidy pass over girders without a depth, the roof
// lines copied from the .K7 file, and the stock lengths.

#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/roof_lines_fixture.h"
#include "tests/frame/framing/roof_floor_fixture.h"

namespace {

using frame::OnFullFloor;
using frame_test::RoofRow;
using frame_test::RoofRows;

constexpr char kFullFloor[] = "データの最大容量に達しました｡保存して終って下さい｡";

class RoofLayout : public frame_test::RoofFloorTest {
 protected:
  RoofLayout() {
    world.TakeProject();
    P.BuildingSettings(9) = 2;
  }
  RoofRows Floor(int f) {
    RoofRows out;
    for (int i = 1; i < P.RoofFramingCount(f); ++i) {
      RoofRow m;
      for (int k = 0; k < 7; ++k) m[k] = P.RoofFramingMembers(f, k + 1, i);
      out.push_back(m);
    }
    return out;
  }
  // Members 1 to n of floor 1 as lines at x = i, then the rows given in their places.
  void FillFloor(int n) {
    Set({});
    for (int i = 1; i <= n; ++i) Add({i, 5000, i, 5100, 9, 0, 0});
  }
  void Put(int i, const RoofRow& m) {
    for (int k = 0; k < 7; ++k) P.RoofFramingMembers(1, k + 1, i) = static_cast<int16_t>(m[k]);
  }
  QString K7() const { return P.Folders(1) + "TEST01.K7"; }
};

// Each case: the rows of floor 1 before and after the pass (sized girders have depth 4).
TEST_F(RoofLayout, TidyCutsUnsizedGirders) {
  struct Case {
    const char* what;
    RoofRows before, after;
  };
  const RoofRow a{0, 0, 1000, 0, 1, 4, 0};
  const std::vector<Case> cases = {
      {"cut back", {a, {500, 0, 2000, 0, 1, 0, 0}}, {a, {1000, 0, 2000, 0, 1, 0, 0}}},
      {"covered: deleted", {{200, 0, 800, 0, 1, 0, 0}, a}, {a}},
      {"inside: split",
       {{0, 0, 1000, 0, 1, 0, 0}, {400, 0, 600, 0, 1, 4, 0}},
       {{0, 0, 400, 0, 1, 0, 0}, {400, 0, 600, 0, 1, 4, 0}, {600, 0, 1000, 0, 1, 0, 0}}},
      {"starts 5 apart", {a, {5, 0, 1500, 0, 1, 0, 0}}, {a, {1000, 0, 1500, 0, 1, 0, 0}}},
      {"starts 5 apart, covered", {a, {5, 0, 800, 0, 1, 0, 0}}, {a}},
      {"touching", {a, {1005, 0, 2000, 0, 1, 0, 0}}, {a, {1005, 0, 2000, 0, 1, 0, 0}}},
      {"parallel 1 apart", {a, {0, 1, 1000, 1, 1, 0, 0}}, {a, {0, 1, 1000, 1, 1, 0, 0}}},
      {"crossing", {a, {500, -500, 500, 500, 1, 0, 0}}, {a, {500, -500, 500, 500, 1, 0, 0}}},
      {"vertical",
       {{100, 500, 100, 1500, 1, 0, 0}, {100, 0, 100, 1000, 1, 4, 0}},
       {{100, 1000, 100, 1500, 1, 0, 0}, {100, 0, 100, 1000, 1, 4, 0}}},
      {"a beam on the line is no girder", {a, {500, 0, 2000, 0, 2, 0, 0}},
       {a, {500, 0, 2000, 0, 2, 0, 0}}},
      {"no sized girder: only the packing",
       {{0, 0, 10, 0, 1, 0, 0}, {5, 5, 6, 6, 0, 0, 0}, {1, 1, 2, 2, 9, 0, 0}},
       {{0, 0, 10, 0, 1, 0, 0}, {1, 1, 2, 2, 9, 0, 0}}},
  };
  for (const Case& c : cases) {
    Set(c.before);
    P.CurrentFloor = 2;
    EXPECT_TRUE(frame::ResolveGirderOverlaps(P));
    EXPECT_EQ(All(), c.after) << c.what;
    EXPECT_EQ(P.CurrentFloor, 1) << c.what;
  }
}

// Every floor up to the number of floors is tidied, floor 1 even with none; floors above are not.
TEST_F(RoofLayout, TidyWorksOnEveryFloor) {
  const RoofRows before = {{0, 0, 1000, 0, 1, 4, 0}, {500, 0, 2000, 0, 1, 0, 0}};
  const RoofRows after = {{0, 0, 1000, 0, 1, 4, 0}, {1000, 0, 2000, 0, 1, 0, 0}};
  for (int floors : {0, 2}) {
    for (int f = 1; f <= 3; ++f) {
      P.RoofFramingCount(f) = 1;
      for (const RoofRow& m : before) {
        const int i = P.RoofFramingCount(f)++;
        for (int k = 0; k < 7; ++k) P.RoofFramingMembers(f, k + 1, i) = static_cast<int16_t>(m[k]);
      }
    }
    P.BuildingSettings(9) = static_cast<int16_t>(floors);
    frame::ResolveGirderOverlaps(P);
    EXPECT_EQ(Floor(1), after) << floors;
    EXPECT_EQ(Floor(2), floors == 2 ? after : before) << floors;
    EXPECT_EQ(Floor(3), before) << floors;
  }
}

// The pass draws the pieces it splits off on the floor shown at the call, never those of
// another floor.
TEST_F(RoofLayout, TidyDrawsOnlyTheShownFloor) {
  const RoofRows split = {{0, 0, 1000, 0, 1, 0, 0}, {400, 0, 600, 0, 1, 4, 0}};
  for (int shown : {2, 1}) {
    Set({});
    P.RoofFramingCount(2) = 1;
    for (const RoofRow& m : split) {
      const int i = P.RoofFramingCount(2)++;
      for (int k = 0; k < 7; ++k) P.RoofFramingMembers(2, k + 1, i) = static_cast<int16_t>(m[k]);
    }
    P.ForkSakuz().DspInit();
    const QImage before = P.ForkSakuz().Surface().Image().copy();
    P.CurrentFloor = static_cast<int16_t>(shown);
    frame::ResolveGirderOverlaps(P);
    EXPECT_EQ(P.RoofFramingCount(2), 4);
    EXPECT_EQ(P.ForkSakuz().Surface().Image() != before, shown == 2) << shown;
  }
}

// A full floor: the split's piece is refused with the message and its girder stays whole; the
// save's and the list's pass goes on to the next girder, the first layout's stops.
TEST_F(RoofLayout, FullFloorLeavesTheGirderWhole) {
  for (OnFullFloor on : {OnFullFloor::kGoOn, OnFullFloor::kStop}) {
    FillFloor(3000);
    Put(1, {0, 0, 1000, 0, 1, 0, 0});
    Put(2, {400, 0, 600, 0, 1, 4, 0});
    Put(3, {0, 800, 1000, 800, 1, 4, 0});
    Put(4, {500, 800, 2000, 800, 1, 0, 0});
    ui.Answer(platform::MsgResult::OK, QString::fromUtf8(kFullFloor), QStringLiteral("確認"));
    const std::size_t boxes = ui.boxes().size();
    const bool went = frame::ResolveGirderOverlaps(P, on);
    EXPECT_EQ(went, on == OnFullFloor::kGoOn);
    EXPECT_EQ(At(1), (RoofRow{0, 0, 1000, 0, 1, 0, 0}));
    const RoofRow cut{1000, 800, 2000, 800, 1, 0, 0}, whole{500, 800, 2000, 800, 1, 0, 0};
    EXPECT_EQ(At(4), on == OnFullFloor::kGoOn ? cut : whole);
    EXPECT_EQ(P.RoofFramingCount(1), 3001);
    EXPECT_EQ(ui.boxes().size(), boxes + 1);
  }
}

// A full floor with deleted rows before the girders is packed when the piece is stored; the
// pass goes on with the same two girders at their new places.
TEST_F(RoofLayout, PackingInsideThePassKeepsItsGirders) {
  FillFloor(3000);
  Put(2, {0, 0, 0, 0, 0, 0, 0});
  Put(3, {0, 0, 0, 0, 0, 0, 0});
  Put(5, {0, 0, 1000, 0, 1, 0, 0});
  Put(7, {400, 0, 600, 0, 1, 4, 0});
  EXPECT_TRUE(frame::ResolveGirderOverlaps(P));
  EXPECT_EQ(P.RoofFramingCount(1), 3000);
  EXPECT_EQ(At(3), (RoofRow{0, 0, 400, 0, 1, 0, 0}));
  EXPECT_EQ(At(5), (RoofRow{400, 0, 600, 0, 1, 4, 0}));
  EXPECT_EQ(At(2999), (RoofRow{600, 0, 1000, 0, 1, 0, 0}));
  EXPECT_EQ(ui.boxes().size(), 0u);
}

// The .K7 entries by kind and floor: lines in point order, struts at their first point; kind
// 13, 0 and 15 are not copied; 12 and 6001 are floors 2 and 1.
TEST_F(RoofLayout, CopyRoofLinesByKindAndFloor) {
  std::vector<ralvik_fixtures::RoofLinesFixtureEntry> entries;
  for (int16_t kind = 0; kind <= 15; ++kind)
    entries.push_back({static_cast<int16_t>(100 * kind), 7, 0, static_cast<int16_t>(100 * kind + 50),
                       9, 0, kind, 1, 0});
  entries.push_back({800, 0, 0, 100, 0, 0, 2, 12, 0});
  entries.push_back({30, 40, 0, 900, 900, 0, 14, 6001, 0});
  entries.push_back({1, 1, 0, 2, 2, 0, 1, 3, 0});  // floor 3: above the number of floors
  ralvik_fixtures::WriteRoofLinesFixture(K7(), entries);
  Set({{1, 2, 3, 4, 1, 0, 0}});
  EXPECT_TRUE(frame::CopyRoofLines(P));
  EXPECT_EQ(P.CurrentFloor, 3);
  RoofRows floor1 = {{1, 2, 3, 4, 1, 0, 0}};
  const int lineOf[] = {0, 9, 10, 10, 11, 11, 9, 9, 9, 9, 9, 10, 11};
  for (int kind = 1; kind <= 12; ++kind)
    floor1.push_back({100 * kind, 7, 100 * kind + 50, 9, lineOf[kind], 0, 0});
  floor1.push_back({1400, 7, 0, 0, 8, 0, 0});
  floor1.push_back({30, 40, 0, 0, 8, 0, 0});
  EXPECT_EQ(Floor(1), floor1);
  EXPECT_EQ(Floor(2), (RoofRows{{100, 0, 800, 0, 10, 0, 0}}));
  EXPECT_TRUE(Floor(3).empty());
  EXPECT_TRUE(QFile::exists(K7()));
}

// A .K7 of one record copies nothing and is told and kept, never deleted; an empty one goes; a
// missing one is not left behind.
TEST_F(RoofLayout, ShortOrMissingRoofLinesFile) {
  {
    QFile f(K7());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(std::string(256, '\0').data(), 256);
  }
  ui.Answer(platform::MsgResult::OK,
            QStringLiteral("TEST01.K7 は壊れているため読み込めません｡\r\n元のファイルは TEST01.K7~damaged として残しました｡"));
  EXPECT_TRUE(frame::CopyRoofLines(P));
  EXPECT_EQ(QFileInfo(K7()).size(), 256);
  EXPECT_EQ(QFileInfo(K7() + "~damaged").size(), 256);
  QFile::remove(K7());
  QFile::remove(K7() + "~damaged");
  { QFile f(K7()); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
  EXPECT_TRUE(frame::CopyRoofLines(P));
  EXPECT_FALSE(QFile::exists(K7()));
  EXPECT_TRUE(frame::CopyRoofLines(P));
  EXPECT_FALSE(QFile::exists(K7()));
  EXPECT_TRUE(All().empty());
  EXPECT_EQ(ui.boxes().size(), 1u);
}

// Tool 98 sets rows 1-4 to 4000 / 3000 mm and leaves the rest; a missing "ZAI01.K" stays missing.
TEST_F(RoofLayout, StockLengthsWithoutSettingsFile) {
  P.ProgramFolder = world.data.path() + "/prog/";
  for (int k = 1; k <= 5; ++k) {
    P.WorkTable(1, k) = 1;
    P.SecondStockLength(k) = 2;
  }
  P.CurrentTool = frame::kToolRefresh;
  P.CurrentFloor = 2;
  frame::RoofFramingCommand(P);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(P.WorkTable(1, k), 4000);
    EXPECT_EQ(P.SecondStockLength(k), 3000);
  }
  EXPECT_EQ(P.WorkTable(1, 5), 1);
  EXPECT_EQ(P.SecondStockLength(5), 2);
  EXPECT_EQ(P.CurrentFloor, 2);
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + "ZAI01.K"));
}

}  // namespace
