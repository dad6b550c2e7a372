// The interior stage of the take-off on small authored projects: the line writer with its group
// and enabling value, the start-up tables, the room entries, the timber names, the porch floor
// and the result file, each against values worked out by hand.
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "common/files/symbol_library_writer.h"
#include "common/settings/timber_name_file.h"
#include "frame/files/project_sheet.h"
#include "frame/takeoff/interior_takeoff.h"
#include "frame/takeoff/takeoff.h"
#include "platform/runtime_error.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

class InteriorTest : public takeoff_test::TakeoffTest {
 protected:
  InteriorTest() {
    P.ModuleMm = 2000;  // 480 tenths make one metre
    for (int f = 1; f <= 5; ++f) P.PlanRoomCount(f) = 1;
    P.BuildingSettings(9) = 2;
  }

  // The sheet with the item values given; when `rooms` is not empty also the option records
  // 11-20, record 21 with the end marks and the number records after it.
  void WriteSheet(const std::map<int, int16_t>& items, const std::array<int16_t, 5>& ends = {},
                  const std::vector<frame::SpecNumbers>& rooms = {}) {
    WriteSpecSheet(items);
    if (rooms.empty()) return;
    platform::RecordFile f(frame::SpecSheetPath(P));
    for (int r = 11; r <= 20; ++r) f.Write(r, frame::EncodeSpecOptionRecord());
    frame::SpecNumbers index{};
    for (size_t k = 0; k < 5; ++k) index[k] = ends[k];
    f.Write(21, frame::EncodeSpecNumberRecord(index));
    for (size_t k = 0; k < rooms.size(); ++k) f.Write(static_cast<int32_t>(22 + k), frame::EncodeSpecNumberRecord(rooms[k]));
  }
  // A number record whose entries (slot → room code) carry the code in field 5 and the slot's
  // mark in field 1.
  static frame::SpecNumbers Rooms(const std::map<int, int16_t>& codes, int16_t mark) {
    frame::SpecNumbers v{};
    for (const auto& [slot, code] : codes) {
      v[static_cast<size_t>((slot - 1) * 12)] = mark;
      v[static_cast<size_t>((slot - 1) * 12 + 4)] = code;
    }
    return v;
  }
  void AddRoom(int floor, int16_t code, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int r = P.PlanRoomCount(floor)++;
    P.PlanRooms(1, floor, r) = x1;
    P.PlanRooms(2, floor, r) = y1;
    P.PlanRooms(3, floor, r) = x2;
    P.PlanRooms(4, floor, r) = y2;
    P.PlanRooms(5, floor, r) = code;
  }
  static std::string Text(const frame::TakeoffLine& l) {
    char q[32];
    std::snprintf(q, sizeof q, "%g", l.Quantity);
    return std::to_string(l.Category) + "|" + (l.Name + "|" + l.Grade + "|" + l.Size + "|").toStdString() + q +
           "|" + l.Unit.toStdString();
  }
  std::vector<std::string> Lines(const QString& path) {
    std::vector<frame::TakeoffLine> lines;
    frame::ReadTakeoffLines(path, lines);
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(Text(l));
    return out;
  }
};

// ---- the line writer ----

TEST_F(InteriorTest, LinesAreCutToHundredthsAndGatedByGroupAndEnablingValue) {
  struct Case {
    double quantity;
    int16_t unit, group, enabled;
    const char* expected;  // "" for no line
  } cases[] = {
      {12.349, 16, 8, 1, "1|名|仕|寸|12.34|㎡"}, {0.009, 16, 8, 1, ""},          {-3, 16, 8, 1, ""},
      {2, 0, 8, 1, "1|名|仕|寸|2|　"},            {2, 31, 8, 1, "1|名|仕|寸|2|　"}, {2, 21, 0, 1, ""},
      {2, 21, 8, 0, ""},                          {2, 21, 5, -1, "1|名|仕|寸|2|本"},
  };
  for (const Case& c : cases) {
    QFile::remove(frame::TakeoffWorkPath(P));
    {
      frame::InteriorRun R(P);
      R.Work.OpenAppend(frame::TakeoffWorkPath(P));
      R.Lines.Line = {1, QStringLiteral("名"), QStringLiteral("仕"), QStringLiteral("寸"), c.quantity, c.unit};
      R.LineGroup = c.group;
      R.LineEnabled = c.enabled;
      R.WriteTakeoffLine();
    }
    const auto lines = Lines(frame::TakeoffWorkPath(P));
    SCOPED_TRACE(c.quantity);
    if (*c.expected == 0) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.expected);
    }
  }
}

// ---- the run and the result file ----

TEST_F(InteriorTest, ResultFileOrdersTheWorkFileByCategoryAndClearsTheCounts) {
  platform::TextFile w;
  w.OpenOutput(frame::TakeoffWorkPath(P));
  for (const char* l : {"7,\"a\",\"\",\"\",1,\"本\"", "0,\"b\",\"\",\"\",2,\"本\"", "1,\"c\",\"\",\"\",3,\"本\"",
                        "12,\"x\",\"\",\"\",9,\"本\"", "0,\"d\",\"\",\"\",4,\"本\""})
    w.WriteLine(QString::fromUtf8(l));
  w.Close();
  P.FoundationCount = 7;
  P.SillCount = 9;
  for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = P.RoofFramingCount(f) = P.InstallationCount(f) = 5;
  frame::TakeoffInterior(P);
  EXPECT_EQ(Lines(frame::TakeoffResultPath(P)),
            (std::vector<std::string>{"0|b|||2|本", "0|d|||4|本", "1|c|||3|本", "7|a|||1|本"}));
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
  EXPECT_FALSE(QFile::exists(frame::SpecSheetPath(P)));  // reading created nothing
  EXPECT_FALSE(QFile::exists(Path("ZAISET.K")));
  EXPECT_FALSE(QFile::exists(Path("ZAI01.K")));
  EXPECT_EQ(P.FoundationCount, 1.0f);
  EXPECT_EQ(P.SillCount, 1);
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(P.ColumnCount(1, 1, f), 1);
    EXPECT_EQ(P.RoofFramingCount(f), 1);
    EXPECT_EQ(P.InstallationCount(f), 1);
  }
}

// ---- the porch floor and the floors taken ----

TEST_F(InteriorTest, PorchFloorSumsEachPorchCutToATenth) {
  // 0.9 x 1.4 = 1.26 → 1.2 and 1.4 x 1.7 = 2.38 → 2.3 (corners in either order), a 和室 ignored.
  AddRoom(1, 6, 0, 0, 432, 672);
  AddRoom(2, 6, 816, 672, 0, 0);
  AddRoom(1, 2, 0, 0, 960, 960);
  WriteSheet({{12, 3}});
  frame::TakeoffInterior(P);
  EXPECT_EQ(Lines(frame::TakeoffResultPath(P)), (std::vector<std::string>{"1|ポーチ土間|||3.5|㎡"}));

  WriteSheet({{12, 0}});
  frame::TakeoffInterior(P);
  EXPECT_TRUE(Lines(frame::TakeoffResultPath(P)).empty());
}

// Porches cut to tenths add up the same in every order: 0.2 x 0.5 = 0.1, 0.3 x 0.7 = 0.21 -> 0.2
// and 0.7 x 0.9 = 0.63 -> 0.6 are 0.9 ㎡ (in double one order came out 0.8999..., cut to 0.89).
TEST_F(InteriorTest, PorchFloorIsTheSameInEveryOrderOfThePorches) {
  const std::array<std::array<int16_t, 2>, 3> porches{{{96, 240}, {144, 336}, {336, 432}}};
  std::array<int, 3> order{0, 1, 2};
  do {
    for (int f = 1; f <= 5; ++f) P.PlanRoomCount(f) = 1;
    for (const int k : order) AddRoom(1, 6, 0, 0, porches[size_t(k)][0], porches[size_t(k)][1]);
    WriteSheet({{12, 3}});
    frame::TakeoffInterior(P);
    EXPECT_EQ(Lines(frame::TakeoffResultPath(P)), (std::vector<std::string>{"1|ポーチ土間|||0.9|㎡"}))
        << order[0] << order[1] << order[2];
  } while (std::next_permutation(order.begin(), order.end()));
}

// The studs stand a quarter module apart along each wall line between its corners, however the
// line was drawn: a box of 4 x 3 modules (1 module 960 tenths) has 15 + 11 + 15 + 11 = 52 of them
// in its four walls drawn whole, and as many with every wall drawn module by module (counted
// piece by piece, each module's 3, they came to 42).
TEST_F(InteriorTest, StudsAlongAWallAreThoseOfTheWallDrawnWhole) {
  for (const bool modules : {false, true}) {
    SCOPED_TRACE(modules);
    P.PlanElementCount(1, 1) = 1;
    const auto wall = [&](int x1, int y1, int x2, int y2) {
      const int steps = modules ? std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 960 : 1;
      for (int k = 0; k < steps; ++k) {
        const int e = P.PlanElementCount(1, 1)++;
        const int v[5] = {x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps,
                          x1 + (x2 - x1) * (k + 1) / steps, y1 + (y2 - y1) * (k + 1) / steps, 1};
        for (int n = 1; n <= 9; ++n) P.PlanElements(n, 1, e) = static_cast<int16_t>(n <= 5 ? v[n - 1] : 0);
      }
    };
    wall(0, 0, 3840, 0);
    wall(3840, 0, 3840, 2880);
    wall(3840, 2880, 0, 2880);
    wall(0, 2880, 0, 0);
    WriteSheet({});
    frame::TakeoffInterior(P);
    std::vector<std::string> studs;
    for (const std::string& l : Lines(frame::TakeoffResultPath(P)))
      if (l.find("間柱") != std::string::npos) studs.push_back(l);
    EXPECT_EQ(studs, std::vector<std::string>{"2|間柱:|| 30× 45× 3|52|本"});
  }
}

TEST_F(InteriorTest, FloorsOutsideOneToFiveTakeThree) {
  // A porch of 1 ㎡ on each of floors 1-5.
  for (int f = 1; f <= 5; ++f) AddRoom(f, 6, 0, 0, 480, 480);
  WriteSheet({{12, 1}});
  struct Case {
    int16_t floors;
    const char* expected;
  } cases[] = {{0, "1|ポーチ土間|||3|㎡"}, {7, "1|ポーチ土間|||3|㎡"}, {5, "1|ポーチ土間|||5|㎡"}, {1, "1|ポーチ土間|||1|㎡"}};
  for (const Case& c : cases) {
    P.BuildingSettings(9) = c.floors;
    frame::TakeoffInterior(P);
    EXPECT_EQ(Lines(frame::TakeoffResultPath(P)), std::vector<std::string>{c.expected}) << c.floors;
  }
}

// ---- the room entries ----

TEST_F(InteriorTest, RoomEntriesFollowTheFloorsEndMarks) {
  // E(1) = 3, E(2) = 4: floor 1 in records 22-23, floor 2 in record 24. Slot 2 of record 22 is
  // empty and stays so; the count is of valid entries.
  WriteSheet({}, {3, 4, 0, 0, 0}, {Rooms({{1, 2}, {3, 3}}, 11), Rooms({{1, 13}}, 12), Rooms({{1, 1}, {2, 9}}, 21)});
  frame::InteriorRun R(P);
  P.CurrentFloor = 2;
  frame::ReadRoomFinishEntries(R);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(R.RoomFinishEntryCount[1], 3);
  EXPECT_EQ(R.RoomFinishEntryCount[2], 2);
  const auto& f1 = R.RoomFinishEntries[1];
  ASSERT_GE(f1.size(), 11u);
  EXPECT_EQ(f1[0][4], 2);
  EXPECT_EQ(f1[1][4], 0);
  EXPECT_EQ(f1[2][4], 3);
  EXPECT_EQ(f1[10][0], 12);  // entry 11: slot 1 of record 23
  EXPECT_EQ(f1[10][4], 13);
  EXPECT_EQ(R.RoomFinishEntries[2][1][4], 9);
  EXPECT_EQ(R.RoomFinishEntries[2][1][0], 21);
}

TEST_F(InteriorTest, RoomEntriesReadALastShortRecordAndEveryEntryOfALargeFloor) {
  // 40 records of 10 rooms each on floor 1 (400 entries, beyond the old table), the last
  // record cut to 240 bytes.
  std::vector<frame::SpecNumbers> rooms;
  for (int r = 0; r < 40; ++r) {
    std::map<int, int16_t> codes;
    for (int s = 1; s <= 10; ++s) codes[s] = 3;
    rooms.push_back(Rooms(codes, static_cast<int16_t>(r + 1)));
  }
  WriteSheet({}, {41, 0, 0, 0, 0}, rooms);
  QFile f(frame::SpecSheetPath(P));
  ASSERT_TRUE(f.resize(f.size() - 16));
  frame::InteriorRun R(P);
  frame::ReadRoomFinishEntries(R);
  EXPECT_EQ(R.RoomFinishEntryCount[1], 400);
  EXPECT_EQ(R.RoomFinishEntries[1][399][0], 40);
  EXPECT_EQ(R.RoomFinishEntryCount[2], 0);
}

// ---- the timber names and the members ----

TEST_F(InteriorTest, TimberNamesByEntryNumber) {
  {
    platform::RecordFile f(Path("ZAI01.K"));
    for (int r = 1; r <= 2; ++r) {
      common::TimberNameRecord rec;
      for (int s = 0; s < 4; ++s) {
        rec[static_cast<size_t>(s)] = common::TimberNameEntry::Blank();
        rec[static_cast<size_t>(s)].SetName(QStringLiteral("N%1-%2").arg(r).arg(s + 1));
        if (s != 1) rec[static_cast<size_t>(s)].SetGrade(QStringLiteral("G%1").arg(s + 1));
      }
      f.Write(r, common::EncodeTimberNameRecord(rec));
    }
  }
  frame::InteriorRun R(P);
  R.Timber = common::TimberNameTable::Read(Path("ZAI01.K"));
  struct Case {
    int16_t entry;
    const char* text;
    const char* grade;
  } cases[] = {{5, ":N2-1  ", "G1   "}, {8, ":N2-4  ", "G4   "}, {-1, ":N1-3  ", "G3   "},
               {2, ":N1-2  ", ""},      {9, ":N1-2  ", ""}};  // record 3 missing: kept
  for (const Case& c : cases) {
    R.StockLengths[1] = 7;
    R.LineEnabled = c.entry;
    R.ReadTimberName();
    EXPECT_EQ(R.TimberText.toStdString(), c.text) << c.entry;
    EXPECT_EQ(R.TimberGrade.toStdString(), c.grade) << c.entry;
    EXPECT_EQ(R.StockLengths[1], c.entry == 9 ? 7 : 400) << c.entry;
  }
  EXPECT_EQ(R.StockLengths[5], 500);
}

TEST_F(InteriorTest, MemberTextsBelongToTheRun) {
  WriteMemberSettings({{1, "松", "", 5, 105, 45}, {2, "", "特一", 0}, {40, "杉", "", 0}});
  {
    frame::InteriorRun R(P);
    frame::LoadInteriorMembers(R);
    EXPECT_EQ(R.MemberSpecies[1].toStdString(), ":松     ");
    EXPECT_EQ(R.MemberSpecies[2], QString());
    EXPECT_EQ(R.MemberGrades[1], QString());
    EXPECT_EQ(R.MemberGrades[2].toStdString(), "特一   ");
    EXPECT_EQ(R.MemberSpecies[40].toStdString(), "杉     ");
    EXPECT_EQ(R.MemberSections[1][1], 105);
    EXPECT_EQ(R.MemberSections[2][1], 45);
    EXPECT_EQ(R.MemberSections[3][1], 5);
  }
  // A file of 17 records is not read: ":" for members 1-35 at every run.
  WriteMemberSettings({{1, "松", "", 5, 105, 45}}, 17);
  for (int run = 0; run < 2; ++run) {
    frame::InteriorRun R(P);
    frame::LoadInteriorMembers(R);
    EXPECT_EQ(R.MemberSpecies[1], QStringLiteral(":"));
    EXPECT_EQ(R.MemberSpecies[35], QStringLiteral(":"));
    EXPECT_EQ(R.MemberSpecies[36], QString());
    EXPECT_EQ(R.MemberSections[1][1], 0);
  }
}

// ---- the fittings ----

struct Element {
  int floor;
  int16_t x2, y2;  // from (1000, 1000) + (x2, y2)
  int16_t f5, f6, f7, f8;
};

class FittingTest : public InteriorTest {
 protected:
  FittingTest() {
    P.ModuleMm = 1820;
    P.BuildingSettings(9) = 2;
    for (int f = 1; f <= 5; ++f) P.PlanElementCount(1, f) = 1;
  }
  void Library(int records = -1) {
    auto all = common::FittingShapeLibraryRecords(
        {{1, QStringLiteral("ONE"), {}}, {50, QStringLiteral("DOOR50"), {}}, {85, QStringLiteral("GENKAN"), {}}});
    if (records >= 0) all.resize(static_cast<size_t>(records));
    common::WriteLibraryFile(Path("MUTGDAT.X"), all);
  }
  void Add(const Element& el) {
    const int e = P.PlanElementCount(1, el.floor)++;
    const int16_t v[9] = {1000, 1000, int16_t(1000 + el.x2), int16_t(1000 + el.y2), el.f5, el.f6, el.f7, el.f8, 0};
    for (int n = 1; n <= 9; ++n) P.PlanElements(n, el.floor, e) = v[n - 1];
  }
  // The fitting lines of a run (categories 3 and 4).
  std::vector<std::string> Result() {
    frame::TakeoffInterior(P);
    std::vector<std::string> out;
    for (const auto& l : Lines(frame::TakeoffResultPath(P)))
      if (l[0] == '3' || l[0] == '4') out.push_back(l);
    return out;
  }
};

TEST_F(FittingTest, EachFittingIsOneLineNamedBySideFloorKindShapeAndAccessories) {
  // Each width is the fitting as drawn on module 1820: 960 units, one module, 1820 mm; 480
  // units 910 mm.
  Library();
  struct Case {
    Element element;
    std::vector<std::string> lines;
  } cases[] = {
      {{1, 0, 960, 2, 2002, 1100, 1800}, {"4|外部建具1F:引違2枚 網戸付|| 1820× 1100|1|本"}},
      {{1, 960, 0, 2, 2003, 1100, 1800},
       {"4|外部建具1F:引違2枚 手摺付|| 1820|1|本", "4|外部建具1F:引違2枚 手摺付|| 1820× 1100|1|本"}},
      {{2, 480, 0, 4, 50, -2000, -1800}, {"3|内部建具2F:ドア(DOOR50  )|| 910× 2000|1|本"}},
      {{1, 960, 0, 6, 1, 0, 1800}, {"3|内部建具1F:フィックス(ONE     )|| 1820× 0|1|本"}},
      {{1, 960, 0, 6, 1, 900, -1}, {"3|内部建具1F:フィックス(ONE     )|| 1820× 900|1|本"}},
      {{1, 960, 0, 306, 1, 900, 0}, {"4|外部建具1F:出窓フィックス|| 1820× 900|1|本"}},
      {{1, 960, 0, 6, 44, 900, 0}, {"4|外部建具1F:フィックス(玄関袖)|| 1820× 900|1|本"}},
      {{1, 960, 0, 6, 5, 900, 0}, {"4|外部建具1F:フィックス 雨戸付|| 1820× 900|1|本"}},
      {{1, 960, 0, 6, 9, 900, 0}, {"4|外部建具1F:フィックス 連結雨戸付|| 1820× 900|1|本"}},
      {{1, 960, 0, 6, 10, 900, 0}, {"4|外部建具1F:フィックス ｼｬｯﾀｰ雨戸付|| 1820× 900|1|本"}},
      {{1, 960, 0, 6, 16, 900, 0}, {"4|外部建具1F:フィックス 網戸付 面格子付|| 1820× 900|1|本"}},
      {{1, 960, 0, 1, 85, 2000, 0}, {"4|外部建具1F:玄関･勝手(GENKAN  )|| 1820× 2000|1|本"}},
      {{2, 960, 0, 11, 85, 0, 0}, {"3|内部建具2F:折戸|| 1820× 0|1|本"}},
      {{1, 0, 0, 6, 1, 900, 0}, {}},
      {{1, 0, 0, 4, 50, -2000, 0}, {"3|内部建具1F:ドア(DOOR50  )|| 0× 2000|1|本"}},
      {{1, 960, 0, 1, 2, 0, 0}, {}},
      {{1, 960, 0, 3, 2, 900, 0}, {}},
      {{1, 960, 0, 8, 2, 900, 0}, {}},
      {{1, 960, 0, 6, 0, 900, 0}, {}},
      {{1, 960, 0, 0, 2, 900, 0}, {}},
  };
  for (const Case& c : cases) {
    for (int f = 1; f <= 5; ++f) P.PlanElementCount(1, f) = 1;
    P.PlanElements(5, 1, 1) = P.PlanElements(5, 2, 1) = 0;
    Add(c.element);
    EXPECT_EQ(Result(), c.lines) << c.element.f5 << "/" << c.element.f6;
  }
}

TEST_F(FittingTest, ShapesWithoutACodeAddNoAccessory) {
  Library();
  for (int16_t shape : {14, 40, 41, 42, 60}) Add({1, 960, 0, 6, shape, 900, 0});
  EXPECT_EQ(Result(), std::vector<std::string>(5, "4|外部建具1F:フィックス|| 1820× 900|1|本"));
}

TEST_F(FittingTest, FloorsLibraryAndTheCategoryLeftBehind) {
  // Seven floors walk 1-3; a library of 10 records names nothing.
  Library(10);
  P.BuildingSettings(9) = 7;
  Add({3, 960, 0, 2, 2001, 0, 0});
  Add({4, 960, 0, 2, 2001, 0, 0});
  EXPECT_EQ(Result(), (std::vector<std::string>{"3|内部建具3F:引違2枚()|| 1820× 0|1|本"}));

  QFile::remove(Path("MUTGDAT.X"));
  frame::InteriorRun R(P);
  frame::StartInterior(R);
  frame::TakeoffFittings(R);
  EXPECT_EQ(R.Lines.Line.Category, 5);
  EXPECT_EQ(R.Lines.Line.Unit, frame::kUnitStick);
  EXPECT_EQ(P.CurrentFloor, 3);
  EXPECT_FALSE(QFile::exists(Path("MUTGDAT.X")));
}

// ---- the opening classification ----

TEST(OpeningRooms, ProbePointsAndTriangles) {
  const frame::ProbePoints upright = frame::OpeningProbePoints(1000, 2000, 1010, 2960);
  EXPECT_EQ((std::array<float, 4>{upright.x1, upright.y1, upright.x2, upright.y2}),
            (std::array<float, 4>{955, 2480, 1055, 2480}));
  const frame::ProbePoints slant = frame::OpeningProbePoints(0, 0, 960, 960);
  EXPECT_EQ((std::array<float, 4>{slant.x1, slant.y1, slant.x2, slant.y2}), (std::array<float, 4>{445, 515, 515, 445}));
  const frame::ProbePoints level = frame::OpeningProbePoints(0, 0, 960, 10);
  EXPECT_EQ((std::array<float, 4>{level.x1, level.y1, level.x2, level.y2}), (std::array<float, 4>{480, 55, 480, -45}));
  struct Case {
    double x, y;
    int inside;
  } cases[] = {{100, 100, 1}, {480, 480, 1}, {0, 960, 0}, {600, 600, 0}, {0, 0, 1}, {-1, 10, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(frame::PointInTriangleRoom(c.x, c.y, 0, 0, 960, 0, 0, 960), c.inside) << c.x << "," << c.y;
}

class OpeningTest : public FittingTest {
 protected:
  OpeningTest() : R(P) {
    R.EraseOpeningTallies();
    R.Work.OpenAppend(frame::TakeoffWorkPath(P));
    R.Lines.Line.Category = 5;
    R.Lines.Line.Unit = frame::kUnitStick;
  }
  void Room(int16_t code, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t f8 = 0, int16_t x3 = 0,
            int16_t y3 = 0) {
    AddRoom(1, code, x1, y1, x2, y2);
    const int r = P.PlanRoomCount(1) - 1;
    P.PlanRooms(6, 1, r) = x3;
    P.PlanRooms(7, 1, r) = y3;
    P.PlanRooms(8, 1, r) = f8;
  }
  // Element 1 of floor 1 from (0, 0) to (x2, y2), classified.
  void Classify(int16_t x2, int16_t y2, int16_t f5, int16_t f6, int16_t f7, int16_t f9 = 0) {
    const int16_t v[9] = {0, 0, x2, y2, f5, f6, f7, 0, f9};
    for (int n = 1; n <= 9; ++n) P.PlanElements(n, 1, 1) = v[n - 1];
    P.CurrentFloor = 1;
    frame::ClassifyOpening(R, 1);
  }
  std::vector<std::string> Written() {
    R.Work.Close();
    auto lines = Lines(frame::TakeoffWorkPath(P));
    R.Work.OpenAppend(frame::TakeoffWorkPath(P));
    return lines;
  }
  frame::InteriorRun R;
};

TEST_F(OpeningTest, ARectangleGivesBothSidesAndEndsTheScan) {
  Room(3, 0, 0, 960, 960);
  frame::RoomsBesideOpening(R, 0, 480, 0, 960);
  EXPECT_EQ(R.SideRoom1, 3);
  EXPECT_EQ(R.SideRoom2, 3);
  // Two rooms of one outline drawn one over the other: the lesser code on both sides, whichever
  // was drawn first.
  for (const bool lesserFirst : {false, true}) {
    P.PlanRoomCount(1) = 1;
    Room(lesserFirst ? 2 : 3, 0, 0, 960, 960);
    Room(lesserFirst ? 3 : 2, 0, 0, 960, 960);
    frame::RoomsBesideOpening(R, 0, 480, 0, 960);
    EXPECT_EQ(R.SideRoom1, 2) << lesserFirst;
    EXPECT_EQ(R.SideRoom2, 2) << lesserFirst;
  }
  // A room stored with its corners the other way holds nothing; a triangle is probed per side.
  P.PlanRoomCount(1) = 1;
  Room(3, 960, 960, 0, 0);
  Room(2, 0, 0, 960, 0, 10000, 0, 960);
  frame::RoomsBesideOpening(R, 0, 480, 0, 960);  // probes (-50, 720) and (50, 720): one side
  EXPECT_EQ(R.SideRoom1, 0);
  EXPECT_EQ(R.SideRoom2, 2);
  frame::RoomsBesideOpening(R, 100, 100, 100, 300);  // probes (50, 200) and (150, 200)
  EXPECT_EQ(R.SideRoom1, 2);
  EXPECT_EQ(R.SideRoom2, 2);
}

// An opening (or a wall) on the side a 和室 and a 廊下 share stands between the two whichever
// of them was drawn first: each side the room its probe point lies in. One between two rooms of
// one kind, or on a room's outer side, has that room on both sides, as before.
TEST_F(OpeningTest, AnOpeningOnTheSideTwoRoomsShareStandsBetweenThemHoweverListed) {
  struct Case {
    const char* what;
    std::vector<std::array<int16_t, 5>> rooms;  // code and corners, in the list's order
    std::array<int16_t, 4> opening;
    int16_t side1, side2;
  } cases[] = {
      // Probes (910, 480) and (1010, 480).
      {"和室 first", {{2, 0, 0, 960, 960}, {13, 960, 0, 1440, 960}}, {960, 240, 960, 720}, 2, 13},
      {"廊下 first", {{13, 960, 0, 1440, 960}, {2, 0, 0, 960, 960}}, {960, 240, 960, 720}, 2, 13},
      // Probes (480, 1010) and (480, 910), level.
      {"a level one, 廊下 first", {{13, 0, 960, 960, 1440}, {2, 0, 0, 960, 960}}, {240, 960, 720, 960}, 13, 2},
      {"two 洋室", {{3, 0, 0, 960, 960}, {3, 960, 0, 1440, 960}}, {960, 240, 960, 720}, 3, 3},
      {"the 和室's outer side", {{13, 960, 0, 1440, 960}, {2, 0, 0, 960, 960}}, {0, 240, 0, 720}, 2, 2},
      // A 和室 drawn inside a 洋室 (both hold the probe within the 和室: the smaller speaks), and
      // the outer side they share (the probe outside reads the room on the other side).
      {"a 和室 inside a 洋室, 洋室 first", {{3, 0, 0, 1440, 960}, {2, 0, 0, 960, 960}}, {960, 240, 960, 720}, 2, 3},
      {"a 和室 inside a 洋室, 和室 first", {{2, 0, 0, 960, 960}, {3, 0, 0, 1440, 960}}, {960, 240, 960, 720}, 2, 3},
      {"their outer side, 洋室 first", {{3, 0, 0, 1440, 960}, {2, 0, 0, 960, 960}}, {0, 240, 0, 720}, 2, 2},
      {"their outer side, 和室 first", {{2, 0, 0, 960, 960}, {3, 0, 0, 1440, 960}}, {0, 240, 0, 720}, 2, 2},
  };
  for (const Case& c : cases) {
    P.PlanRoomCount(1) = 1;
    for (const auto& r : c.rooms) Room(r[0], r[1], r[2], r[3], r[4]);
    frame::RoomsBesideOpening(R, c.opening[0], c.opening[1], c.opening[2], c.opening[3]);
    EXPECT_EQ(R.SideRoom1, c.side1) << c.what;
    EXPECT_EQ(R.SideRoom2, c.side2) << c.what;
  }
}

TEST_F(OpeningTest, DoorsByTheRoomsBesideThem) {
  // w = nearest(800 / 480 × 1820 / 20) = 152.
  struct Case {
    int16_t room;  // both sides
    int16_t f5, f6, f7;
    int type, pieces, cls, swing;
  } cases[] = {
      {13, 2, 3000, 0, 4, 3, 3, 0},  // 和室/廊下 rule, longer than 480: type 4, three panels
      {13, 2, 3000, 2000, 0, 0, 3, 0},  // fitting height set: only the door tally
      {2, 2, 3000, 0, 23, 3, 3, 0},
      {3, 4, 0, 0, 1, 1, 1, 1},
      {1, 4, 0, 0, 21, 1, 2, 0},
      {7, 5, 0, 0, 6, 1, 3, 0},
      {3, 2, 12000, 0, 12, 2, 2, 0},
      {3, 6, 0, 0, 8, 1, 3, 0},
  };
  for (const Case& c : cases) {
    R.EraseOpeningTallies();
    R.SwingDoorTally = 0;
    P.PlanRoomCount(1) = 1;
    Room(c.room, 0, 0, 960, 960);
    Classify(800, 0, c.f5, c.f6, c.f7);
    SCOPED_TRACE(c.room * 100 + c.f5);
    int16_t typed = 0;
    for (int t = 1; t <= 30; ++t) typed = static_cast<int16_t>(typed + R.OpeningTypeTally[static_cast<size_t>(t)]);
    EXPECT_EQ(typed, c.pieces);
    if (c.type > 0) {
      EXPECT_EQ(R.OpeningTypeTally[static_cast<size_t>(c.type)], c.pieces);
    }
    EXPECT_EQ(R.DoorOpeningTally[152][static_cast<size_t>(c.cls)], 1);
    EXPECT_EQ(R.SwingDoorTally, c.swing);
  }
  EXPECT_TRUE(Written().empty());
}

TEST_F(OpeningTest, TheBathDoorIsALineOfItsOwn) {
  Room(9, 0, 0, 960, 960);
  Classify(800, 0, 5, 0, 0);
  Classify(800, 0, 4, 0, 0);
  Classify(800, 0, 2, 2000, 0);
  EXPECT_EQ(Written(), (std::vector<std::string>{"5|浴室片引戸|||1|本", "5|浴室ドア|||1|本", "5|浴室引違|||1|本"}));
  EXPECT_EQ(R.DoorOpeningTally[152][5], 3);
  EXPECT_EQ(R.OpeningTypeTally[1], 0);
}

TEST_F(OpeningTest, WindowsTallySillsCasingsAndLongOpenings) {
  Room(3, 0, 0, 1920, 960);
  struct Case {
    int16_t height;
    int16_t sill, casingAtWidth, sideLength, sideCount;
  } cases[] = {{900, 2, 2, 180, 1}, {2100, 1, 1, 300, 2}, {2, 2, 2, 1, 1}};
  for (const Case& c : cases) {
    R.EraseOpeningTallies();
    R.LongOpeningTally.fill(0);
    Classify(1920, 0, 6, 5, c.height);
    SCOPED_TRACE(c.height);
    EXPECT_EQ(R.WindowOpeningTally[364][5], c.sill);
    EXPECT_EQ(R.LongOpeningTally[6], 1);
    EXPECT_EQ(R.CasingPieceTally[364], c.casingAtWidth);
    EXPECT_EQ(R.CasingPieceTally[static_cast<size_t>(c.sideLength)], c.sideCount);
  }
  // A side light changes nothing; beside a 和室 the class is 2 and there is no casing.
  R.EraseOpeningTallies();
  Classify(1920, 0, 6, 44, 900);
  P.PlanRoomCount(1) = 1;
  Room(2, 0, 0, 1920, 960);
  Classify(1920, 0, 6, 5, 900);
  EXPECT_EQ(R.WindowOpeningTally[364][2], 2);
  EXPECT_EQ(R.WindowOpeningTally[364][5], 0);
  EXPECT_EQ(R.CasingPieceTally[364], 0);
}

// ---- the trims ----

TEST_F(OpeningTest, CutToStockAndTheTimberEntries) {
  struct Case {
    int16_t length, pieces;
    std::array<int16_t, 5> tally;
  } cases[] = {{30, 10, {0, 0, 0, 0, 4}}, {60, 2, {0, 0, 0, 0, 2}},  {150, 5, {0, 0, 2, 1, 0}},
               {120, 4, {0, 0, 2, 0, 0}}, {350, 3, {0, 3, 0, 0, 0}}, {91, 5, {0, 0, 0, 0, 5}}};
  for (const Case& c : cases) {
    R.StockTally.fill(0);
    EXPECT_EQ(frame::CutToStock(R, c.length, c.pieces), 0);
    EXPECT_EQ(R.StockTally, c.tally) << c.length << " x " << c.pieces;
  }
  struct Entries {
    int16_t list;
    std::array<int16_t, 5> jamb;
  } entries[] = {{0, {-1, 0, 1, 2, 1}}, {20, {17, 18, 19, 20, 15}}, {150, {152, 153, 154, 155, 150}}};
  for (const Entries& e : entries)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(frame::TrimClassEntry(e.list, c, 1), e.jamb[static_cast<size_t>(c - 1)]) << e.list;
  EXPECT_EQ(frame::TrimClassEntry(0, 1, 2), 0);  // the hanging struts one further on
  EXPECT_EQ(frame::TrimClassEntry(20, 4, 2), 21);
  EXPECT_EQ(frame::ThresholdEntry(0), 1);
  EXPECT_EQ(frame::ThresholdEntry(1), 0);
  EXPECT_EQ(frame::ThresholdEntry(141), 141);
}

TEST_F(OpeningTest, TrimLinesBySectionLengthAndStock) {
  // A head jamb of 450 cm in class 1 twice, 170 cm once: listed at 4.5 m, then one 200 cm piece.
  WriteMemberSettings({{25, "桧", "特一", 0, 30, 120}, {32, "杉", "", 0, 15, 20}});
  frame::LoadInteriorMembers(R);
  R.DoorOpeningTally[450][1] = 2;
  R.DoorOpeningTally[170][1] = 1;
  R.CasingPieceTally[500] = 1;
  R.OpeningTypeTally[1] = 3;
  R.OpeningTypeTally[21] = 2;
  R.SpecListValues[13] = 2;  // sections 120 × 45 whatever the member says
  R.SpecListValues[5] = 1;   // no thresholds
  frame::OpeningTrimTakeoff(R);
  EXPECT_EQ(Written(), (std::vector<std::string>{
                           "5|開口部|||3|本",
                           "5|押入開口|||2|本",
                           "5|鴨居:桧     |特一   |120× 45× 4.5|2|本",
                           "5|鴨居:桧     |特一   |120× 45× 2|1|本",
                           "5|窓額縁:杉     || 15× 20× 5|1|本",
                       }));
}

TEST_F(OpeningTest, TheJambTakesTheMembersSectionOnlyForTheDefaultChoice) {
  WriteMemberSettings({{25, "", "", 0, 30, 120}});
  frame::LoadInteriorMembers(R);
  R.DoorOpeningTally[450][1] = 2;
  R.SpecListValues[13] = 1;
  R.SpecListValues[5] = 1;
  frame::OpeningTrimTakeoff(R);
  EXPECT_EQ(Written(), (std::vector<std::string>{"5|鴨居||120× 30× 4.5|2|本"}));

  // No member section (the settings not read): the default 105 × 45.
  WriteMemberSettings({}, 17);
  frame::LoadInteriorMembers(R);
  frame::OpeningTrimTakeoff(R);
  EXPECT_EQ(Written(), (std::vector<std::string>{"5|鴨居||120× 30× 4.5|2|本", "5|鴨居:||105× 45× 4.5|2|本"}));
}

// ---- a whole floor ----

TEST_F(FittingTest, AFloorOfRoomsDoorsAndWindows) {
  // Module 1820: 480 units are 91 cm. Rooms in this order: 押入, 和室, 浴室, 廊下 and a porch of
  // 1.82 m square (3.3124 → 3.3). A room holding an opening gives both its sides; where two
  // rooms of different kinds hold it (on the side they share), each side is its own room, however
  // the rooms are listed (the first of them listed gave both sides: a as 和室 and 和室, type 23, and
  // e as 押入 and 押入).
  Library();
  P.BuildingSettings(9) = 1;
  AddRoom(1, 1, 0, 1920, 960, 2880);
  AddRoom(1, 2, 0, 0, 1920, 1920);
  AddRoom(1, 9, 2880, 0, 3840, 1920);
  AddRoom(1, 13, 1920, 0, 2880, 1920);
  AddRoom(1, 6, 0, -960, 960, 0);
  const auto element = [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t f5, int16_t f6, int16_t f7,
                           int16_t f8) {
    const int e = P.PlanElementCount(1, 1)++;
    const int16_t v[9] = {x1, y1, x2, y2, f5, f6, f7, f8, 0};
    for (int n = 1; n <= 9; ++n) P.PlanElements(n, 1, e) = v[n - 1];
  };
  // a. two-panel sliding door on the 和室's edge toward the 廊下: the 和室 and the 廊下, type 3,
  //    longer than 480 units: type 4, two pieces, head jamb class 3 at 182 cm;
  element(1920, 0, 1920, 960, 2, 2000, 0, 0);
  // b. exterior window of the 和室, 1920 units: 3640 mm wide, sill class 2 (entry 0: no line), a
  //    long opening of class 2 → one strut pass-3 piece of 91 cm;
  element(0, 0, 1920, 0, 2, 2002, 1100, 1800);
  // c. single sliding door into the bath: the bath-door line, head jamb class 5 at 182 cm;
  element(2880, 0, 2880, 960, 5, 0, 0, 0);
  // d. interior door of the corridor, 480 units (910 mm, 91 cm): type 3, not tallied (shape set);
  element(2400, 1920, 2880, 1920, 4, 50, -2000, -1800);
  // e. the closet's sliding door between the 押入 and the 和室: type 21, head jamb class 2 (entry 0:
  //    no line).
  element(0, 1920, 960, 1920, 2, 2000, 0, 0);
  WriteSpecSheet({{12, 1}});
  frame::TakeoffInterior(P);
  EXPECT_EQ(Lines(frame::TakeoffResultPath(P)),
            (std::vector<std::string>{
                "1|ポーチ土間|||3.3|㎡",
                // studs: class 1 (大壁) the bath door's 3 pending → 1; class 2 (真壁) the window
                // 7 × 1900 / 3000 → 4; class 3 (片真, a 和室 on one side) a's and e's 6 pending →
                // 2; the corridor door 1 × 1000 / 3000 → 0
                "2|間柱:|| 30× 45× 3|1|本",
                "2|間柱:|| 30× 45× 3|4|本",
                "2|間柱:|| 30× 45× 3|2|本",
                "3|内部建具1F:ドア(DOOR50  )|| 910× 2000|1|本",
                "4|外部建具1F:引違2枚 網戸付|| 3640× 1100|1|本",
                "5|浴室片引戸|||1|本",
                "5|開口部(和室・廊下)大|||2|本",
                "5|押入開口|||2|本",
                // class 3: 91 and 182 cm → one 100 and one 200 cm piece; class 5: 182 → 200
                "5|鴨居:|| 90× 45× 2|1|本",
                "5|鴨居:|| 90× 45× 1|1|本",
                "5|鴨居:|| 90× 45× 2|1|本",
                // every door opening: 91 cm once, 182 cm three times
                "5|敷居:|| 90× 45× 2|3|本",
                "5|敷居:|| 90× 45× 1|1|本",
                "5|吊束:|| 90× 90× 1|1|本",
            }));
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
}

TEST_F(FittingTest, AnErrorLeavesTheStageAndKeepsThePreviousResult) {
  // A fitting spanning more than a 16-bit difference: overflow (6) on the way to its width.
  const std::string old = "6,\"old\",\"\",\"\",1,\"x\"\r\n";
  ralvik_test::WriteWholeFile(frame::TakeoffResultPath(P), old);
  const int16_t v[9] = {-30000, 0, 30000, 0, 2, 2002, 1100, 1800, 0};
  for (int n = 1; n <= 9; ++n) P.PlanElements(n, 1, 1) = v[n - 1];
  P.PlanElementCount(1, 1) = 2;
  try {
    frame::TakeoffInterior(P);
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, 6);
  }
  EXPECT_EQ(Bytes(frame::TakeoffResultPath(P)), old);
  // The work file was closed on the way out: it can be removed and the next run completes.
  EXPECT_TRUE(QFile::remove(frame::TakeoffWorkPath(P)));
  P.PlanElements(5, 1, 1) = 0;
  P.PlanElementCount(1, 1) = 1;
  frame::TakeoffInterior(P);
  EXPECT_NE(Bytes(frame::TakeoffResultPath(P)), old);
}

}  // namespace
