// The plan file (.M1) and the roof-plan file (.M2) byte for byte: small plans whose every
// stored byte the expected records below spell out, the block-count edges, and damaged files.
#include "common/files/plan_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "tests/support/damaged_bytes.h"
#include "tests/support/no_reports.h"

namespace {

using common::PlanTables;
using platform::Record;

// ---- building tables and expected records by hand ----

void Item(common::VbArray<int16_t>& table, int16_t& count, int floor,
          std::initializer_list<int> fields) {
  int f = 1;
  for (int v : fields) table(f++, floor, count) = static_cast<int16_t>(v);
  ++count;
}
void Element(PlanTables& T, int floor, std::initializer_list<int> fields) {
  Item(T.PlanElements, T.PlanElementCount(1, floor), floor, fields);
}
void Line(PlanTables& T, int floor, std::initializer_list<int> fields) {
  Item(T.PlanLines, T.PlanLineCount(1, floor), floor, fields);
}
void Room(PlanTables& T, int floor, std::initializer_list<int> fields) {
  Item(T.PlanRooms, T.PlanRoomCount(floor), floor, fields);
}

// Integer position p of a record: bytes 2p (low) and 2p + 1 (high).
void Put(Record& r, int p, int v) {
  r[static_cast<size_t>(2 * p)] = static_cast<uint8_t>(v & 0xFF);
  r[static_cast<size_t>(2 * p + 1)] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
// Slot s (1-14) of a 14 x 9 record, fields from 1.
void PutSlot(Record& r, int s, std::initializer_list<int> fields) {
  int f = 0;
  for (int v : fields) Put(r, (s - 1) * 9 + f++, v);
}

std::vector<Record> FileRecords(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes.size() % 256, 0);
  std::vector<Record> records(static_cast<size_t>(bytes.size() / 256));
  for (size_t r = 0; r < records.size(); ++r)
    for (size_t b = 0; b < 256; ++b) records[r][b] = static_cast<uint8_t>(bytes[static_cast<qsizetype>(r * 256 + b)]);
  return records;
}

void ExpectRecords(const std::vector<Record>& actual, const std::vector<Record>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t r = 0; r < expected.size(); ++r)
    for (size_t b = 0; b < 256; ++b)
      EXPECT_EQ(actual[r][b], expected[r][b]) << "record " << r + 1 << " byte " << b;
}

class PlanFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    common::SetDefaultBuildingSettings(T);
    T.Folders(1) = dir.path() + "/";
    T.ProjectName = "GOLD";
  }
  QString M1() const { return T.Folders(1) + "GOLD.M1"; }
  QString M2() const { return T.Folders(1) + "GOLD.M2"; }
  void Write() {
    common::Guard g = ralvik_test::NoReports();
    ASSERT_TRUE(g.run([&] { common::WritePlanFile(T, g, boxes); }));
  }
  QTemporaryDir dir;
  PlanTables T;
  common::ContentBoxes boxes;
};

// ---- the plan file ----

TEST_F(PlanFileTest, OneFloorPlanByteForByte) {
  T.BuildingSettings(9) = 1;  // one floor: the file still holds three
  T.FloorArea(1) = 45.9996f;  // rounds up to a whole square metre
  T.FloorArea(2) = 12.5f;
  // Walls, a column, a window; the column sits on the far corner so that the content box
  // shows how it is measured.
  Element(T, 1, {0, 0, 960, 0, 1});
  Element(T, 1, {960, 0, 960, 960, 1});
  Element(T, 1, {960, 960, 0, 0, 3, 105});
  Element(T, 1, {960, 200, 960, 400, 6, 3, 1100, 1800});
  // A text character (Shift_JIS 0x82A0, stored as the table holds it) and a dimension.
  Line(T, 1, {100, 100, 0, static_cast<int16_t>(0x82A0), 9});
  Line(T, 1, {0, -200, 960, -200, 4});
  Line(T, 1, {480, -220, 0, 182, 10});
  Room(T, 1, {0, 0, 480, 960, 3});
  Room(T, 1, {480, 0, 960, 960, 2});
  Write();

  EXPECT_EQ(T.BuildingSettings(9), 3);
  std::vector<Record> e(10, Record{});
  // Header. Block ends: elements of floors 1-3 in records 2, 3, 4; lines 5-7; rooms 8-10.
  for (int f = 1; f <= 3; ++f) {
    Put(e[0], 0 + f - 1, 1 + f);
    Put(e[0], 9 + f - 1, 4 + f);
    Put(e[0], 18 + f - 1, 7 + f);
  }
  Put(e[0], 27, 46);   // 45.9996 m2: whole part carries ...
  Put(e[0], 36, 0);    // ... and no thousandths (never 45.000)
  Put(e[0], 28, 12);   // 12.5 m2
  Put(e[0], 37, 500);
  Put(e[0], 45, 1820);
  Put(e[0], 46, 10);
  const int building[11] = {500, 3000, 6000, 9000, 12000, 15000, 1, 105, 3, 1820, 0};
  for (int k = 1; k <= 8; ++k) Put(e[0], 53 + k, building[k - 1]);
  for (int d = 1; d <= 3; ++d) Put(e[0], 62 + d, building[8 + d - 1]);
  // Content box of floor 1 at 72-75. Wall 1 raises max x to 960 with x2 and never lowers
  // min x with its x1 = 0; wall 2's x1 = 960 lowers min x; the column is on (960, 960); the
  // window's x1 is 960 as well. So min x = max x = 960 although the plan spans 0-960.
  Put(e[0], 72, 960);
  Put(e[0], 73, 960);
  Put(e[0], 74, 0);
  Put(e[0], 75, 960);
  // Floor 1 elements, packed; the column's field 3-4 are stored as the table holds them.
  PutSlot(e[1], 1, {0, 0, 960, 0, 1, 0, 0, 0, 0});
  PutSlot(e[1], 2, {960, 0, 960, 960, 1});
  PutSlot(e[1], 3, {960, 960, 0, 0, 3, 105});
  PutSlot(e[1], 4, {960, 200, 960, 400, 6, 3, 1100, 1800});
  // e[2], e[3]: floors 2 and 3 have no elements: one all-zero record each.
  PutSlot(e[4], 1, {100, 100, 0, static_cast<int16_t>(0x82A0), 9});
  PutSlot(e[4], 2, {0, -200, 960, -200, 4});
  PutSlot(e[4], 3, {480, -220, 0, 182, 10});
  // e[5], e[6]: no lines on floors 2 and 3.
  PutSlot(e[7], 1, {0, 0, 480, 960, 3});
  PutSlot(e[7], 2, {480, 0, 960, 960, 2});
  // e[8], e[9]: no rooms on floors 2 and 3.
  ExpectRecords(FileRecords(M1()), e);
  EXPECT_EQ(boxes(1), (common::ContentBox{960, 960, 0, 960}));
  EXPECT_EQ(boxes(2), (common::ContentBox{0, 0, 0, 0}));
}

TEST_F(PlanFileTest, FiveFloorsThenThreeHeaderPositions) {
  T.BuildingSettings(9) = 5;
  Element(T, 4, {100, 50, 900, 50, 1});
  Element(T, 4, {40, 80, 300, 80, 1});
  Element(T, 5, {500, 700, 0, 0, 3});  // a column: (500, 700) is both of its ends
  Line(T, 5, {0, 0, 10, 10, 1});
  Write();
  std::vector<Record> recs = FileRecords(M1());
  ASSERT_EQ(recs.size(), 16u);
  auto at = [&](int p) {
    return static_cast<int16_t>(recs[0][static_cast<size_t>(2 * p)] | (recs[0][static_cast<size_t>(2 * p + 1)] << 8));
  };
  // One record a block: elements of floors 1-5 in records 2-6, lines 7-11, rooms 12-16; the
  // sixth floor's positions are 0.
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(at(0 + f - 1), 1 + f) << f;
    EXPECT_EQ(at(9 + f - 1), 6 + f) << f;
    EXPECT_EQ(at(18 + f - 1), 11 + f) << f;
  }
  EXPECT_EQ(at(5), 0);
  EXPECT_EQ(at(14), 0);
  EXPECT_EQ(at(23), 0);
  EXPECT_EQ(at(63), 5);
  // Floor 4's box at 99-102, floor 5's at 108-111.
  const int floor4[4] = {40, 900, 50, 80};
  const int floor5[4] = {0, 0, 700, 700};
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(at(99 + v), floor4[v]) << v;
    EXPECT_EQ(at(108 + v), floor5[v]) << v;
  }
  Record line{};
  PutSlot(line, 1, {0, 0, 10, 10, 1});
  EXPECT_EQ(recs[10], line);

  // The same project saved again with three floors (through the same boxes): the ends and the
  // boxes of floors 4 and 5 go back to 0, they are not left as the earlier save wrote them.
  T.BuildingSettings(9) = 3;
  Write();
  recs = FileRecords(M1());
  ASSERT_EQ(recs.size(), 16u);  // never shortened
  for (int f = 4; f <= 6; ++f) {
    EXPECT_EQ(at(0 + f - 1), 0) << f;
    EXPECT_EQ(at(9 + f - 1), 0) << f;
    EXPECT_EQ(at(18 + f - 1), 0) << f;
  }
  for (int f = 1; f <= 3; ++f) {
    EXPECT_EQ(at(0 + f - 1), 1 + f) << f;
    EXPECT_EQ(at(9 + f - 1), 4 + f) << f;
    EXPECT_EQ(at(18 + f - 1), 7 + f) << f;
  }
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(at(99 + v), 0) << v;
    EXPECT_EQ(at(108 + v), 0) << v;
  }
  EXPECT_EQ(boxes(4), (common::ContentBox{0, 0, 0, 0}));
  EXPECT_EQ(boxes(5), (common::ContentBox{0, 0, 0, 0}));
}

TEST(PlanContentBox, MeasuredTheWayTheStoredBoxesAre) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> elements;
    common::ContentBox box;
  };
  const Case cases[] = {
      // x2 = 500 raises max x and leaves min x at 30000: both x become 0; y2 = 700 lowers min y.
      {"one column", {{500, 700, 0, 0, 3}}, {0, 0, 700, 700}},
      {"one wall", {{100, 50, 900, 50, 1}}, {0, 0, 50, 50}},
      {"second wall lowers min x", {{100, 50, 900, 50, 1}, {40, 80, 300, 80, 1}}, {40, 900, 50, 80}},
      {"deleted and unknown kinds do not count", {{100, 50, 900, 50, 0}, {1, 2, 3, 4, 19}}, {0, 0, 0, 0}},
      {"bay window kind 306 counts as 6", {{100, 50, 900, 50, 306}, {40, 80, 300, 80, 1}}, {40, 900, 50, 80}},
  };
  for (const Case& c : cases) {
    PlanTables T;
    for (const auto& el : c.elements) {
      int f = 1;
      for (int v : el) T.PlanElements(f++, 2, T.PlanElementCount(1, 2)) = static_cast<int16_t>(v);
      ++T.PlanElementCount(1, 2);
    }
    EXPECT_EQ(common::PlanContentBox(T, 2), c.box) << c.name;
  }
}

TEST(FloorAreaCodec, WholeAndThousandths) {
  struct Case {
    float area;
    int16_t whole, thousandths;
  };
  const Case cases[] = {
      {45.9996f, 46, 0},   // carries into the whole part
      {45.9994f, 45, 999},
      {12.5f, 12, 500},
      {0.0f, 0, 0},
      {99.0f, 99, 0},
      {0.0625f, 0, 62},    // 62.5 rounds half to even
      {0.1875f, 0, 188},   // 187.5 rounds half to even
  };
  for (const Case& c : cases) {
    const common::StoredFloorArea s = common::EncodeFloorArea(c.area);
    EXPECT_EQ(s.whole, c.whole) << c.area;
    EXPECT_EQ(s.thousandths, c.thousandths) << c.area;
  }
  EXPECT_FLOAT_EQ(common::DecodeFloorArea(46, 0), 46.0f);
  EXPECT_FLOAT_EQ(common::DecodeFloorArea(45, 999), 45.999f);
}

TEST_F(PlanFileTest, FloorAreaThatRoundsUpReadsBackWhole) {
  T.FloorArea(1) = 45.9996f;
  Write();
  PlanTables R;
  R.Folders(1) = T.Folders(1);
  R.ProjectName = "GOLD";
  common::Guard g = ralvik_test::NoReports();
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(R, g); }));
  EXPECT_FLOAT_EQ(R.FloorArea(1), 46.0f);
}

// The element block of floor 1 for live items with a dead one at a given place; records the
// block takes and what the last record holds.
TEST_F(PlanFileTest, BlockRecordCountsAtTheEdges) {
  struct Case {
    const char* name;
    int items;     // elements 1..items
    int deadAt;    // 0 = none
    int records;   // of the element block of floor 1
    int lastSlotsUsed;  // live slots of the block's last record
  };
  const Case cases[] = {
      {"13 live", 13, 0, 1, 13},
      {"14 live: second record all zero", 14, 0, 2, 0},
      {"15 live", 15, 0, 2, 1},
      {"5 live and a dead last item", 6, 6, 1, 5},
      {"14 with a dead one inside", 14, 3, 1, 13},
      {"15 with a dead one inside", 15, 3, 2, 0},
      {"empty floor", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    PlanTables P;
    common::SetDefaultBuildingSettings(P);
    P.Folders(1) = T.Folders(1);
    P.ProjectName = QString("E%1").arg(c.items * 10 + c.deadAt);
    for (int i = 1; i <= c.items; ++i) Element(P, 1, {i * 10, 0, i * 10 + 5, 0, i == c.deadAt ? 0 : 1});
    common::ContentBoxes b;
    common::Guard g = ralvik_test::NoReports();
    ASSERT_TRUE(g.run([&] { common::WritePlanFile(P, g, b); }));
    const std::vector<Record> recs = FileRecords(common::PlanFilePath(P));
    const int end = recs[0][0] | (recs[0][1] << 8);
    EXPECT_EQ(end, 1 + c.records) << c.name;
    int used = 0;
    for (int s = 1; s <= 14; ++s) {
      const Record& last = recs[static_cast<size_t>(end - 1)];
      const int kind = last[static_cast<size_t>(2 * ((s - 1) * 9 + 4))];
      if (kind != 0) ++used;
    }
    EXPECT_EQ(used, c.lastSlotsUsed) << c.name;
  }
}

TEST_F(PlanFileTest, WhatIsNotStored) {
  // Kind 300, 0 and -1 are not stored; a room with code -105 is; a line of kind 0 is not.
  Element(T, 1, {1, 1, 2, 2, 300});
  Element(T, 1, {3, 3, 4, 4, 0});
  Element(T, 1, {5, 5, 6, 6, -1});
  Element(T, 1, {7, 7, 8, 8, 305});
  Room(T, 1, {1, 10002, 10003, 10004, -105, 10006, 10007, 10008});
  Line(T, 1, {1, 2, 3, 4, 0});
  Write();
  const std::vector<Record> recs = FileRecords(M1());
  Record elements{};
  PutSlot(elements, 1, {7, 7, 8, 8, 305});
  EXPECT_EQ(recs[1], elements);
  EXPECT_EQ(recs[4], Record{});
  Record rooms{};
  PutSlot(rooms, 1, {1, 10002, 10003, 10004, -105, 10006, 10007, 10008});
  EXPECT_EQ(recs[7], rooms);
}

TEST_F(PlanFileTest, ItemsPastTheCountAreNeverStored) {
  // A table may hold leftovers beyond its count (a load of a project without a plan file
  // only resets the counts): the count alone says what the plan is.
  Element(T, 1, {10, 0, 20, 0, 1});
  T.PlanElements(5, 1, 2) = 1;  // item 2, past the count, is not part of the plan
  T.PlanElements(5, 1, 3) = 1;
  Write();
  const std::vector<Record> recs = FileRecords(M1());
  Record elements{};
  PutSlot(elements, 1, {10, 0, 20, 0, 1});
  EXPECT_EQ(recs[1], elements);
}

TEST_F(PlanFileTest, HeaderRewrittenInPlaceAndFileNeverShortened) {
  // A longer file with something in a header position that carries no data.
  {
    platform::RecordFile f(M1());
    Record h{};
    Put(h, 120, 0x1234);
    f.Write(1, h);
    Record junk{};
    junk.fill(0xAB);
    f.Write(20, junk);
  }
  Element(T, 1, {10, 0, 20, 0, 1});
  Write();
  const std::vector<Record> recs = FileRecords(M1());
  ASSERT_EQ(recs.size(), 20u);
  EXPECT_EQ(recs[0][240], 0x34);
  EXPECT_EQ(recs[0][241], 0x12);
  EXPECT_EQ(recs[19][0], 0xAB);  // left as it was: the block ends bound what is read
  EXPECT_EQ(recs[0][0], 2);
}

// ---- the roof-plan file ----

TEST_F(PlanFileTest, RoofPlanByteForByte) {
  T.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
  T.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
  auto roof = [&](common::VbArray<int16_t>& table, int k, std::initializer_list<int> fields) {
    int f = 1;
    for (int v : fields) table(1, f++, T.RoofCounts(1, 1, k)) = static_cast<int16_t>(v);
    ++T.RoofCounts(1, 1, k);
  };
  roof(T.RoofLines, 1, {0, 0, 3500, 960, 0, 3500, 1, 11, 3500, 77});  // field 10 is not stored
  roof(T.RoofLines, 1, {0, 0, 3500, 0, 0, 3500, 0, 1, 3500});         // deleted
  roof(T.RoofLines, 1, {0, 480, 4200, 960, 480, 4200, 3, 1, 4200});
  roof(T.RoofTileLines, 2, {10, 20, 0, 30, 40, 0, 1, 1, 0});
  T.RoofCounts(1, 1, 3) = 4;
  common::Guard g = ralvik_test::NoReports();
  ASSERT_TRUE(g.run([&] { common::WriteRoofPlanFile(T, 1.25f, g); }));

  std::vector<Record> e(3, Record{});
  Put(e[0], 0, 1);
  Put(e[0], 1, 2);   // roof lines end in record 2
  Put(e[0], 2, 3);   // tile lines in record 3
  Put(e[0], 3, 12);  // 1.25 x 10 = 12.5, half to even
  Put(e[0], 4, 4);
  PutSlot(e[1], 1, {0, 0, 3500, 960, 0, 3500, 1, 11, 3500});
  PutSlot(e[1], 2, {0, 480, 4200, 960, 480, 4200, 3, 1, 4200});
  PutSlot(e[2], 1, {10, 20, 0, 30, 40, 0, 1, 1, 0});
  ExpectRecords(FileRecords(M2()), e);
}

TEST_F(PlanFileTest, RoofBlockRecordCounts) {
  struct Case { int live; int records; float zoom; int stored; };
  const Case cases[] = {{12, 1, 0.5f, 5}, {13, 2, 1.0f, 10}, {0, 1, 1.35f, 14}, {26, 2, 2.0f, 20}, {27, 3, 0.25f, 2}};
  for (const Case& c : cases) {
    PlanTables P;
    P.Folders(1) = T.Folders(1);
    P.ProjectName = QString("R%1").arg(c.live);
    P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    for (int i = 1; i <= c.live; ++i) {
      P.RoofLines(1, 7, i) = 3;
      P.RoofCounts(1, 1, 1) = static_cast<int16_t>(i + 1);
    }
    common::Guard g = ralvik_test::NoReports();
    ASSERT_TRUE(g.run([&] { common::WriteRoofPlanFile(P, c.zoom, g); }));
    const std::vector<Record> recs = FileRecords(common::RoofPlanFilePath(P));
    EXPECT_EQ(recs[0][2], 1 + c.records) << c.live;
    EXPECT_EQ(recs[0][6], c.stored) << c.zoom;
  }
}

TEST_F(PlanFileTest, RoofReadPutsItemsAtTheirPlaceAndRepairsTheHeader) {
  {
    platform::RecordFile f(M2());
    Record h{};
    Put(h, 1, 2);
    Put(h, 2, 3);
    Put(h, 3, 0);   // zoom 0 reads as 0.5
    Put(h, 4, -2);  // the third count is at least 1
    f.Write(1, h);
    Record lines{};
    PutSlot(lines, 3, {1, 2, 3, 4, 5, 6, 4, 2, 9});
    f.Write(2, lines);
    f.Write(3, Record{});
  }
  float zoom = 9;
  common::Guard g = ralvik_test::NoReports();
  ASSERT_TRUE(g.run([&] { common::ReadRoofPlanFile(T, zoom, g); }));
  EXPECT_EQ(zoom, 0.5f);
  EXPECT_EQ(T.RoofCounts(1, 1, 3), 1);
  EXPECT_EQ(T.RoofCounts(1, 1, 1), 2);  // one taken
  EXPECT_EQ(T.RoofLines(1, 7, 3), 4);   // slot 3 stays item 3
  EXPECT_EQ(T.RoofLines(1, 9, 3), 9);
  EXPECT_EQ(T.RoofLines(1, 7, 1), 0);
  EXPECT_EQ(T.RoofCounts(1, 1, 2), 1);
  EXPECT_EQ(T.RoofLines.UBound(3), 500);
  EXPECT_EQ(T.RoofTileLines.UBound(3), 1500);
}

// ---- reading damaged files ----

struct Reports {
  std::vector<int32_t> numbers;
  int16_t answer = 0;
  std::vector<std::pair<QString, QString>> told;  // damaged file, kept copy
  common::Guard guard() {
    return common::Guard(
        [this](int32_t n) {
          numbers.push_back(n);
          return answer;
        },
        [this](const QString& path, const QString& kept) { told.emplace_back(path, kept); });
  }
};

using ralvik_test::FileBytes;

// A block end past the file, or before its block, is a damaged file: kept aside byte for byte
// and told, never reported as a failure; the blocks read what the file holds.
TEST_F(PlanFileTest, BlockEndOutsideTheFileIsADamagedFileKeptAside) {
  struct Case {
    int16_t lineEnd;
    const char* what;
  };
  for (const Case& c : {Case{400, "past the file"}, Case{-3, "before its block"}}) {
    SCOPED_TRACE(c.what);
    QDir(T.Folders(1)).removeRecursively();
    QDir().mkpath(T.Folders(1));
    T.PlanElementCount(1, 1) = 1;
    Element(T, 1, {10, 0, 20, 0, 1});
    Write();
    {
      platform::RecordFile f(M1());
      Record h = f.Read(1);
      Put(h, 9, c.lineEnd);  // the lines of floor 1
      f.Write(1, h);
    }
    const QByteArray damaged = FileBytes(M1());
    PlanTables R;
    R.Folders(1) = T.Folders(1);
    R.ProjectName = "GOLD";
    Reports rep;
    common::Guard g = rep.guard();
    EXPECT_TRUE(g.run([&] { common::ReadPlanFile(R, g); }));
    EXPECT_TRUE(rep.numbers.empty());
    ASSERT_FALSE(rep.told.empty());
    EXPECT_EQ(rep.told[0].first, M1());
    EXPECT_EQ(rep.told[0].second, M1() + "~damaged");
    EXPECT_EQ(FileBytes(M1() + "~damaged"), damaged);
    EXPECT_EQ(FileBytes(M1()), damaged);  // the file itself is left as it was
    EXPECT_EQ(R.PlanElementCount(1, 1), 2);  // the elements before it are in
  }
}

TEST_F(PlanFileTest, MoreItemsThanTheTableHoldsIsReportedNotWritten) {
  // A foreign file whose element block of floor 1 runs over 220 full records (3080 items).
  {
    platform::RecordFile f(M1());
    Record h{};
    Put(h, 0, 221);
    Put(h, 63, 1);  // one floor
    f.Write(1, h);
    Record full{};
    for (int s = 1; s <= 14; ++s) PutSlot(full, s, {s, s, s, s, 1});
    for (int r = 2; r <= 221; ++r) f.Write(r, full);
  }
  Reports rep;
  rep.answer = 2;  // go on each time
  common::Guard g = rep.guard();
  EXPECT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
  ASSERT_FALSE(rep.numbers.empty());
  EXPECT_EQ(rep.numbers[0], platform::err::LoadError);
  // 215 whole records fit in items 1..3010.
  EXPECT_EQ(T.PlanElementCount(1, 1), 215 * 14 + 1);
  EXPECT_LE(T.PlanElementCount(1, 1) - 1, T.PlanElements.UBound(3));
}

// A header without a body holds bytes the user may need: absent to the load, but kept where
// it is and aside, and told. An empty file holds nothing and is deleted; a missing one is not
// made.
TEST_F(PlanFileTest, ShortFileIsAbsentKeptAndToldAnEmptyOneDeleted) {
  {
    platform::RecordFile f(M1());
    Record h{};
    Put(h, 45, 1900);
    f.Write(1, h);
  }
  const QByteArray header = FileBytes(M1());
  T.PlanElementCount(1, 1) = 7;
  T.FloorArea(2) = 3;
  T.ModuleMm = 1850;
  Reports rep;
  common::Guard g = rep.guard();
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
  EXPECT_EQ(FileBytes(M1()), header);
  EXPECT_EQ(FileBytes(M1() + "~damaged"), header);
  ASSERT_EQ(rep.told.size(), 1u);
  EXPECT_EQ(T.PlanElementCount(1, 1), 1);
  EXPECT_EQ(T.FloorArea(2), 0.0f);
  EXPECT_EQ(T.ModuleMm, 1850);
  // Read again: the same copy, never a second one.
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
  EXPECT_EQ(rep.told.size(), 2u);
  EXPECT_EQ(rep.told[1].second, M1() + "~damaged");
  EXPECT_FALSE(QFile::exists(M1() + "~damaged2"));

  QFile::remove(M1());
  QFile::remove(M1() + "~damaged");
  { QFile f(M1()); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
  EXPECT_FALSE(QFile::exists(M1()));
  EXPECT_EQ(rep.told.size(), 2u);
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
  EXPECT_FALSE(QFile::exists(M1()));
}

TEST_F(PlanFileTest, HeaderSettingsRepairedOnRead) {
  struct Case { int module, floors; int16_t wantModule, wantFloors; };
  const Case cases[] = {{2011, 0, 1820, 3}, {1800, 6, 1800, 3}, {2010, 5, 2010, 5}, {1799, 2, 1820, 2}};
  for (const Case& c : cases) {
    {
      platform::RecordFile f(M1());
      Record h{};
      Put(h, 45, c.module);
      Put(h, 63, c.floors);
      Put(h, 64, 1234);  // overwritten by the module
      f.Write(1, h);
      f.Write(2, Record{});
    }
    common::Guard g = ralvik_test::NoReports();
    ASSERT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
    EXPECT_EQ(T.ModuleMm, c.wantModule) << c.module;
    EXPECT_EQ(T.BuildingSettings(9), c.wantFloors) << c.floors;
    EXPECT_EQ(T.BuildingSettings(10), c.wantModule);
  }
}

}  // namespace

namespace {

// A roof-plan file that cannot be opened (here: a folder of its name, 75) and a load given up
// at that report: the zoom is the smallest one, as for a stored zoom below it, never 0.
TEST_F(PlanFileTest, RoofPlanThatCannotBeOpenedLeavesTheSmallestZoom) {
  ASSERT_TRUE(QDir().mkdir(M2()));
  std::vector<int32_t> reported;
  common::Guard g([&](int32_t n) {
    reported.push_back(n);
    return int16_t{0};
  });
  float zoom = 3.0f;
  EXPECT_FALSE(g.run([&] { common::ReadRoofPlanFile(T, zoom, g); }));
  EXPECT_EQ(reported, std::vector<int32_t>{platform::err::PathFileAccess});
  EXPECT_EQ(zoom, 0.5f);
}

}  // namespace

namespace {

// More floors than the file holds: the header names the five written, so every floor reads
// back as it was saved (with the setting stored, floors 4 and 5's blocks would be read as
// floor 1's lines).
TEST_F(PlanFileTest, MoreFloorsThanTheFileHoldsStoreTheFloorsWritten) {
  T.BuildingSettings(9) = 7;
  for (int f = 1; f <= 5; ++f) {
    Element(T, f, {10 * f, 0, 10 * f + 5, 0, 1});
    Line(T, f, {0, f, 5, f, 13});
    Room(T, f, {0, 0, f, f, 2});
  }
  Write();
  PlanTables R;
  common::SetDefaultBuildingSettings(R);
  R.Folders(1) = T.Folders(1);
  R.ProjectName = T.ProjectName;
  common::Guard g = ralvik_test::NoReports();
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(R, g); }));
  EXPECT_EQ(R.BuildingSettings(9), 5);
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(R.PlanElementCount(1, f), 2) << f;
    EXPECT_EQ(R.PlanElements(1, f, 1), 10 * f) << f;
    EXPECT_EQ(R.PlanLineCount(1, f), 2) << f;
    EXPECT_EQ(R.PlanLines(2, f, 1), f) << f;
    EXPECT_EQ(R.PlanRoomCount(f), 2) << f;
    EXPECT_EQ(R.PlanRooms(3, f, 1), f) << f;
  }
}

// The plan lines put into a stored plan that the plan save would not give back as it is: an
// element record with a gap between its items, a module setting of its own, a header position
// no writer knows, a text character stored in JIS on floor 2. Floor 1 gets a fifteenth line, so
// its line block grows by a record: the blocks after it move on by one, the header names their
// new ends, and every other byte stays.
TEST_F(PlanFileTest, PlanLinesPutIntoTheStoredPlanChangeNothingElse) {
  std::vector<Record> stored(10, Record{});
  const int ends[3][3] = {{2, 3, 4}, {5, 6, 7}, {8, 9, 10}};
  for (int k = 0; k < 3; ++k)
    for (int f = 0; f < 3; ++f) Put(stored[0], 9 * k + f, ends[k][f]);
  Put(stored[0], 45, 1820);
  Put(stored[0], 63, 3);
  Put(stored[0], 64, 1900);
  Put(stored[0], 120, 0x1234);
  PutSlot(stored[1], 1, {0, 0, 960, 0, 1});
  PutSlot(stored[1], 3, {960, 0, 960, 960, 1});  // slot 2 empty
  for (int s = 1; s <= 14; ++s) PutSlot(stored[4], s, {10 * s, 0, 10 * s, 100, 1});
  PutSlot(stored[5], 1, {100, 100, 0, 0x2422, 9});  // あ in JIS
  PutSlot(stored[7], 1, {0, 0, 960, 960, 3});
  {
    platform::RecordFile f(M1());
    for (size_t r = 0; r < stored.size(); ++r) f.Write(int32_t(r) + 1, stored[r]);
  }
  common::Guard g = ralvik_test::NoReports();
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(T, g); }));
  bool written = true;
  // The tables as read: nothing to put in, and the file is not touched.
  ASSERT_TRUE(g.run([&] { written = common::WritePlanLines(T, g); }));
  EXPECT_FALSE(written);
  ExpectRecords(FileRecords(M1()), stored);

  Line(T, 1, {500, 500, 900, 900, 14, 70});
  ASSERT_TRUE(g.run([&] { written = common::WritePlanLines(T, g); }));
  EXPECT_TRUE(written);
  std::vector<Record> e(11, Record{});
  e[0] = stored[0];
  const int moved[3][3] = {{2, 3, 4}, {6, 7, 8}, {9, 10, 11}};
  for (int k = 0; k < 3; ++k)
    for (int f = 0; f < 3; ++f) Put(e[0], 9 * k + f, moved[k][f]);
  for (int r = 1; r <= 4; ++r) e[size_t(r)] = stored[size_t(r)];
  PutSlot(e[5], 1, {500, 500, 900, 900, 14, 70});
  for (int r = 5; r <= 9; ++r) e[size_t(r) + 1] = stored[size_t(r)];
  ExpectRecords(FileRecords(M1()), e);
}

}  // namespace
