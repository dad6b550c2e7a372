// The sheet drawing files byte for byte: 2D drawings (.M3 ... .HS, .RS), line pictures and the
// site plan. Every expected record below is spelled out by hand; round trips go through the
// program's own load and save.
#include "plan/store/sheet_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/process.h"
#include "platform/record_file.h"
#include "tests/plan/store/house_project_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using namespace ralvik_test;
using platform::MsgResult;
using platform::Record;

// Integer position p of a record: bytes 2p (low) and 2p + 1 (high).
void Put(Record& r, int p, int v) {
  r[static_cast<size_t>(2 * p)] = static_cast<uint8_t>(v & 0xFF);
  r[static_cast<size_t>(2 * p + 1)] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
// Slot s (1-25) of a 25 x 5 record.
void PutSlot(Record& r, int s, std::initializer_list<int> fields) {
  int f = 0;
  for (int v : fields) Put(r, (s - 1) * 5 + f++, v);
}

std::vector<Record> FileRecords(const QString& path) {
  const QByteArray bytes = FileBytes(path);
  EXPECT_EQ(bytes.size() % 256, 0) << path.toStdString();
  std::vector<Record> records(static_cast<size_t>(bytes.size() / 256));
  for (size_t r = 0; r < records.size(); ++r)
    for (size_t b = 0; b < 256; ++b) records[r][b] = static_cast<uint8_t>(bytes[static_cast<qsizetype>(r * 256 + b)]);
  return records;
}

void PutRecords(const QString& path, const std::vector<Record>& records) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const Record& r : records) f.write(reinterpret_cast<const char*>(r.data()), 256);
}

void ExpectRecords(const std::vector<Record>& actual, const std::vector<Record>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t r = 0; r < expected.size(); ++r)
    for (size_t b = 0; b < 256; ++b)
      EXPECT_EQ(actual[r][b], expected[r][b]) << "record " << r + 1 << " byte " << b;
}

class SheetFileTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    plan::SetStartupValues(P, dir.path() + "/");
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = "GOLD";
  }
  QString Path(const char* ext) const { return dir.path() + "/GOLD" + ext; }
  void Entity(int plane, std::initializer_list<int> fields) {
    int f = 1;
    const int at = P.EntityCount2D(plane);
    for (int v : fields) P.Entities2D(plane, f++, at) = static_cast<int16_t>(v);
    ++P.EntityCount2D(plane);
  }
  void Row(std::initializer_list<int> fields) {
    int f = 1;
    for (int v : fields) P.LineList(f++, P.LineCount) = static_cast<int16_t>(v);
    ++P.LineCount;
  }
  bool Save(int16_t code) {
    P.DrawingCode = code;
    return plan::DrawingSave(P);
  }
  bool Load(int16_t request) {
    P.DrawingCode = request;
    return plan::DrawingLoad(P);
  }
  common::Guard NoReports() {
    return common::Guard([](int32_t n) {
      ADD_FAILURE() << "unexpected report of error " << n;
      return int16_t{0};
    });
  }

  platform::SystemDateOverride date{QDate(2024, 4, 1)};
  QTemporaryDir dir;
  plan::PlanProgram P{ui};
};

TEST_F(SheetFileTest, ElevationWithThirtyItemsOnFaceOne) {
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  P.ViewSettings(1, 1) = 2;
  P.ViewSettings(1, 2) = 1820;
  Entity(1, {500, 100, 900, 100, 1});                               // raises max x and max y
  Entity(1, {300, 50, 0, static_cast<int16_t>(0x82A0), 11});        // a text character: a point
  Entity(1, {0, 0, 999, 0, 1005});                                  // an arc: not measured
  for (int i = 4; i <= 30; ++i) Entity(1, {600, 60, 700, 80, 2});   // inside the box
  ASSERT_TRUE(Save(300));
  EXPECT_EQ(P.DrawingCode, 0);

  std::vector<Record> e(6, Record{});
  Put(e[0], 0, 1);
  // Face 1 takes records 2-3 (25 + 5 items), faces 2-4 one all-zero record each.
  Put(e[0], 1, 3);
  Put(e[0], 2, 4);
  Put(e[0], 3, 5);
  Put(e[0], 4, 6);
  Put(e[0], 5, 2);     // canvas zoom
  Put(e[0], 7, 1820);  // module
  // Box of face 1 at 10-13: the line's x2 raises max x to 900 and its y's make 100 / 100; the
  // text character's x1 = 300 lowers min x and its y = 50 lowers min y. The arc and the lines
  // inside change nothing.
  Put(e[0], 10, 300);
  Put(e[0], 11, 900);
  Put(e[0], 12, 50);
  Put(e[0], 13, 100);
  PutSlot(e[1], 1, {500, 100, 900, 100, 1});
  PutSlot(e[1], 2, {300, 50, 0, static_cast<int16_t>(0x82A0), 11});  // code kept as held
  PutSlot(e[1], 3, {0, 0, 999, 0, 1005});
  for (int s = 4; s <= 25; ++s) PutSlot(e[1], s, {600, 60, 700, 80, 2});
  for (int s = 1; s <= 5; ++s) PutSlot(e[2], s, {600, 60, 700, 80, 2});
  ExpectRecords(FileRecords(Path(".M3")), e);
}

TEST_F(SheetFileTest, HandMadeElevationFileReadsItemsAtTheirPlaces) {
  std::vector<Record> r(5, Record{});
  Put(r[0], 0, 1);
  Put(r[0], 1, 2);  // face 1: record 2
  Put(r[0], 2, 3);  // face 2: record 3
  Put(r[0], 3, 4);
  Put(r[0], 4, 5);
  Put(r[0], 5, 3);     // zoom
  Put(r[0], 6, 77);    // carries no data
  Put(r[0], 7, 1900);  // module
  PutSlot(r[1], 1, {1, 2, 3, 4, 1});
  PutSlot(r[1], 2, {9, 9, 9, 9, 0});        // dead: not taken
  PutSlot(r[1], 3, {10, 20, 0, 0x2422, 11}); // JIS "あ" becomes Shift_JIS
  PutSlot(r[2], 1, {5, 6, 0, 182, 12});
  PutSlot(r[2], 2, {7, 7, 7, 7, -3});       // a negative kind is not live either
  PutRecords(Path(".M3"), r);

  ui.Answer(MsgResult::No, QString::fromUtf8("新規作成しますか？"), QString::fromUtf8("立面図作成"));
  ASSERT_TRUE(Load(2));
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(P.ViewSettings(1, 1), 3);
  EXPECT_EQ(P.ViewSettings(1, 2), 1900);
  EXPECT_EQ(P.Entities2D(1, 4, 1), 4);
  EXPECT_EQ(P.Entities2D(1, 5, 2), 0);
  EXPECT_EQ(static_cast<uint16_t>(P.Entities2D(1, 4, 3)), 0x82A0);
  EXPECT_EQ(P.Entities2D(2, 4, 1), 182);
  EXPECT_EQ(P.Entities2D(2, 5, 2), 0);
  // Items stay at their own place; the count lies past the last one taken, so the gap at item
  // 2 hides nothing and the next item added lands after the text character.
  EXPECT_EQ(P.EntityCount2D(1), 4);
  EXPECT_EQ(P.EntityCount2D(2), 2);
  EXPECT_EQ(P.EntityCount2D(3), 1);
  EXPECT_EQ(P.EntityCount2D(4), 1);
}

TEST_F(SheetFileTest, SectionDetailIsOneBlock) {
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 15000);
  P.EntityCount2D.ReDim(1, 5);
  for (int k = 1; k <= 5; ++k) P.EntityCount2D(k) = 1;
  P.ViewSettings(1, 1) = 1;
  P.ViewSettings(1, 2) = 1820;
  Entity(1, {0, 0, 100, 0, 1});
  Entity(1, {0, 0, 0, 100, 3});
  Entity(1, {5, 5, 5, 5, 0});  // the last item is deleted
  ASSERT_TRUE(Save(1200));
  // Idle shapes after a section detail.
  EXPECT_EQ(P.Entities2D.LBound(1), 0);
  EXPECT_EQ(P.Entities2D.UBound(3), 2);

  std::vector<Record> e(2, Record{});
  Put(e[0], 0, 1);
  Put(e[0], 1, 2);  // plane 1 in record 2; positions 2-4 and the boxes of planes 2-4 stay 0
  Put(e[0], 5, 1);
  Put(e[0], 7, 1820);
  // Box of plane 1: the first line raises max x to 100 and gives y 0 / 0; the second's x2 = 0
  // does not raise max x, so its x1 = 0 lowers min x; its y2 = 100 raises max y.
  Put(e[0], 10, 0);
  Put(e[0], 11, 100);
  Put(e[0], 12, 0);
  Put(e[0], 13, 100);
  PutSlot(e[1], 1, {0, 0, 100, 0, 1});
  PutSlot(e[1], 2, {0, 0, 0, 100, 3});
  ExpectRecords(FileRecords(Path(".RS")), e);
}

TEST_F(SheetFileTest, SectionDetailStoresZeroBoxesForPlanesItHasNot) {
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 100);
  P.EntityCount2D.ReDim(1, 5);
  for (int k = 1; k <= 5; ++k) P.EntityCount2D(k) = 1;
  Entity(1, {100, 50, 900, 50, 1});
  Entity(1, {40, 80, 300, 80, 1});
  // Boxes left over from something measured before: planes 2-5 must not reach the header.
  common::ContentBoxes boxes;
  for (int p = 1; p <= 5; ++p) boxes(p) = {1, 2, 3, 4};
  common::Guard g = NoReports();
  ASSERT_TRUE(g.run([&] {
    plan::MeasureSheetExtents(P, ".RS", boxes);
    plan::WriteSheetFile(P, g, ".RS", boxes);
  }));
  for (int p = 2; p <= 5; ++p) EXPECT_EQ(boxes(p), (common::ContentBox{0, 0, 0, 0})) << p;
  const std::vector<Record> recs = FileRecords(Path(".RS"));
  ASSERT_EQ(recs.size(), 2u);
  Record h{};
  Put(h, 0, 1);
  Put(h, 1, 2);
  Put(h, 5, P.ViewSettings(1, 1));
  Put(h, 7, P.ViewSettings(1, 2));
  Put(h, 10, 40);
  Put(h, 11, 900);
  Put(h, 12, 50);
  Put(h, 13, 80);
  EXPECT_EQ(recs[0], h);
}

TEST_F(SheetFileTest, DetailedPlanKeepsItsFifthFloor) {
  P.Entities2D.ReDim(1, 5, 1, 5, 1, 5000);
  P.EntityCount2D.ReDim(1, 5);
  for (int k = 1; k <= 5; ++k) P.EntityCount2D(k) = 1;
  P.ViewSettings(1, 2) = 1820;
  Entity(1, {0, 0, 960, 0, 1});
  Entity(5, {10, 10, 970, 10, 1});
  Entity(5, {20, 30, 0, static_cast<int16_t>(0x82A0), 11});
  ASSERT_TRUE(Save(1100));

  std::vector<Record> e(6, Record{});
  Put(e[0], 0, 1);
  for (int p = 1; p <= 4; ++p) Put(e[0], p, 1 + p);  // records 2-5
  Put(e[0], 7, 1820);
  Put(e[0], 8, 6);  // the fifth floor's block: record 6, right after the fourth
  // Floor 1's box at 10-13 stays 0, 0, 0, 0: the wall's x2 = 960 raises max x, so its x1 never
  // lowers min x and the x pair becomes 0, 0; its y's give 0 / 0.
  // Floor 5 at 30-33: the line raises max x to 970 and y to 10 / 10; the text character lowers
  // min x to 20 and raises max y to 30.
  Put(e[0], 30, 20);
  Put(e[0], 31, 970);
  Put(e[0], 32, 10);
  Put(e[0], 33, 30);
  PutSlot(e[1], 1, {0, 0, 960, 0, 1});
  PutSlot(e[5], 1, {10, 10, 970, 10, 1});
  PutSlot(e[5], 2, {20, 30, 0, static_cast<int16_t>(0x82A0), 11});
  ExpectRecords(FileRecords(Path(".HS")), e);
  const QByteArray first = FileBytes(Path(".HS"));

  ui.Answer(MsgResult::No);
  ASSERT_TRUE(Load(16));
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(P.EntityCount2D(1), 2);
  EXPECT_EQ(P.EntityCount2D(5), 3);
  EXPECT_EQ(P.Entities2D(5, 3, 1), 970);
  EXPECT_EQ(static_cast<uint16_t>(P.Entities2D(5, 4, 2)), 0x82A0);
  ASSERT_TRUE(Save(1100));
  EXPECT_EQ(FileBytes(Path(".HS")), first);

  // An item added to floor 5 after the load goes after the loaded ones.
  ui.Answer(MsgResult::No);
  ASSERT_TRUE(Load(16));
  Entity(5, {1, 1, 2, 2, 1});
  EXPECT_EQ(P.Entities2D(5, 3, 3), 2);
  EXPECT_EQ(P.Entities2D(5, 3, 1), 970);
}

TEST_F(SheetFileTest, DetailedPlanWithoutAFifthFloorEndReadsFourFloors) {
  // A file whose header has no end of the fifth block (0), or one that does not follow the
  // fourth block inside the file: floors 1-4 read as always, floor 5 is empty, nothing is
  // reported.
  for (int position8 : {0, 3, 40}) {
    std::vector<Record> r(6, Record{});
    Put(r[0], 0, 1);
    for (int p = 1; p <= 4; ++p) Put(r[0], p, 1 + p);
    Put(r[0], 8, position8);
    PutSlot(r[1], 1, {1, 1, 2, 2, 1});
    PutSlot(r[5], 1, {3, 3, 4, 4, 1});  // floor 5 of a file that had no place for its end
    PutRecords(Path(".HS"), r);
    P.EntityCount2D.ReDim(1, 5);
    ui.Answer(MsgResult::No);
    ASSERT_TRUE(Load(16)) << position8;
    EXPECT_EQ(P.EntityCount2D(1), 2) << position8;
    EXPECT_EQ(P.EntityCount2D(5), 1) << position8;
    EXPECT_EQ(P.Entities2D(5, 5, 1), 0) << position8;
  }
}

TEST_F(SheetFileTest, LinePictureWithoutRows) {
  ASSERT_TRUE(Save(408));
  EXPECT_EQ(P.DrawingCode, 8);
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_EQ(P.LineList.UBound(2), 2);
  std::vector<Record> e(2, Record{});
  Put(e[0], 0, 1);  // one body record, all zero; box 0, 0, 0, 0
  ExpectRecords(FileRecords(Path(".M5")), e);
}

TEST_F(SheetFileTest, LinePictureRowsFlaggedTwoAreStoredButNotMeasured) {
  P.LineList.ReDim(1, 5, 1, 5000);
  Row({100, 200, 300, 400, 2});
  Row({-50, 0, 50, 30000, 2});
  ASSERT_TRUE(Save(1008));
  std::vector<Record> e(2, Record{});
  Put(e[0], 0, 1);
  PutSlot(e[1], 1, {100, 200, 300, 400, 2});
  PutSlot(e[1], 2, {-50, 0, 50, 30000, 2});
  ExpectRecords(FileRecords(Path(".M0")), e);
}

TEST_F(SheetFileTest, LinePictureBoxAndRecordCount) {
  P.LineList.ReDim(1, 5, 1, 5000);
  Row({100, 200, 300, 400, 1});  // max x 300, y 200 / 400
  Row({50, 700, 60, 100, 1});    // x1 = 50 lowers min x; y1 = 700 raises max y, y2 = 100 lowers min y
  Row({0, 0, 0, 0, 0});          // deleted: leaves no gap
  for (int i = 4; i <= 25; ++i) Row({1, 1, 1, 1, 3});
  ASSERT_TRUE(Save(508));
  // 24 live rows: (24 + 1) \ 25 + 1 = 2 body records, the second all zero.
  std::vector<Record> e(3, Record{});
  Put(e[0], 0, 2);
  Put(e[0], 5, 50);
  Put(e[0], 6, 300);
  Put(e[0], 7, 100);
  Put(e[0], 8, 700);
  PutSlot(e[1], 1, {100, 200, 300, 400, 1});
  PutSlot(e[1], 2, {50, 700, 60, 100, 1});
  for (int s = 3; s <= 24; ++s) PutSlot(e[1], s, {1, 1, 1, 1, 3});
  ExpectRecords(FileRecords(Path(".M6")), e);
}

TEST_F(SheetFileTest, PicturesBeyondThreeThousandRowsRoundTripWhole) {
  for (int rows : {3001, 5000}) {
    P.LineList.ReDim(1, 5, 1, 5000);
    P.LineCount = 1;
    for (int i = 1; i <= rows; ++i) Row({i, i % 97, i + 1, 7, 1 + i % 2});
    ASSERT_TRUE(Save(508));
    const QByteArray first = FileBytes(Path(".M6"));
    EXPECT_EQ(first.size(), 256 * (1 + (rows + 1) / 25 + 1));

    ui.Answer(MsgResult::No);
    ASSERT_TRUE(Load(8));
    EXPECT_EQ(P.DrawingCode, 5);
    EXPECT_EQ(P.LineCount, rows + 1);  // every row reachable, none hidden
    EXPECT_EQ(P.LineList(1, rows), rows);
    EXPECT_EQ(P.LineList(5, 3001), 1 + 3001 % 2);
    ASSERT_TRUE(Save(508));
    EXPECT_EQ(FileBytes(Path(".M6")), first) << rows;
  }
}

TEST_F(SheetFileTest, SitePlanSavedShorterLeavesNoOldRows) {
  // The site mode's tables: six fields a row, and the site table in plane 1.
  auto prepare = [&](int lines) {
    P.LineList.ReDim(1, 6, 1, 100);
    P.LineCount = 1;
    P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 5; ++c) P.Entities2D(1, c, r) = static_cast<int16_t>(10 * r + c);
    P.Entities2D(1, 1, 4) = 1820;
    for (int i = 1; i <= lines; ++i) {
      Row({i, 0, i, 100, 1, 99});
      if (i % 5 == 0) P.LineList(5, i) = 0;  // deleted rows
    }
  };
  prepare(25);
  EXPECT_EQ(P.LineCount, 26);
  ASSERT_TRUE(Save(700));
  EXPECT_EQ(P.PlanElementCount(1, 3), 1);
  EXPECT_EQ(P.Entities2D.LBound(1), 0);
  EXPECT_EQ(P.LineList.LBound(1), 0);
  EXPECT_EQ(P.LineCount, 1);

  // 26 \ 25 + 1 = 2 body records although only 20 rows are live.
  std::vector<Record> e(3, Record{});
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) Put(e[0], 5 * (r - 1) + (c - 1), 10 * r + c);
  Put(e[0], 15, 1820);
  int s = 1;
  for (int i = 1; i <= 25; ++i)
    if (i % 5 != 0) PutSlot(e[1], s++, {i, 0, i, 100, 1});  // the sixth field is not stored
  ExpectRecords(FileRecords(Path(".M8")), e);

  prepare(3);
  ASSERT_TRUE(Save(700));
  // One body record now; the second is cleared, not left for the next start to bring back.
  std::vector<Record> e2(3, Record{});
  e2[0] = e[0];
  for (int i = 1; i <= 3; ++i) PutSlot(e2[1], i, {i, 0, i, 100, 1});
  ExpectRecords(FileRecords(Path(".M8")), e2);
  common::Guard g = NoReports();
  plan::SitePlanContent content;
  bool found = false;
  ASSERT_TRUE(g.run([&] { found = plan::ReadSitePlanFile(P, g, content); }));
  EXPECT_TRUE(found);
  ASSERT_EQ(content.rows.size(), 3u);
  EXPECT_EQ(content.rows[2][0], 3);
  EXPECT_EQ(content.header[15], 1820);
}

TEST_F(SheetFileTest, SitePlanSaveWithoutSiteTableLeavesTheFileAlone) {
  P.LineList.ReDim(1, 6, 1, 100);
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 3);  // rows 1-3 only: the module row is missing
  std::vector<Record> old(2, Record{});
  Put(old[0], 15, 1820);
  PutSlot(old[1], 1, {1, 2, 3, 4, 1});
  PutRecords(Path(".M8"), old);
  ui.Answer(MsgResult::OK);  // error 9, OK only: the save is left
  EXPECT_FALSE(Save(700));
  ExpectRecords(FileRecords(Path(".M8")), old);
}

TEST(SheetPlaneBox, MeasuredTheWayTheStoredBoxesAre) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> items;
    common::ContentBox box;
  };
  const Case cases[] = {
      {"one line", {{100, 50, 900, 50, 1}}, {0, 0, 50, 50}},
      {"second line lowers min x", {{100, 50, 900, 50, 1}, {40, 80, 300, 80, 4}}, {40, 900, 50, 80}},
      {"dimension figure is a point", {{100, 50, 900, 50, 1}, {40, 80, 2000, 2000, 12}}, {40, 900, 50, 80}},
      {"kind 1000 counts, 1001 does not", {{100, 50, 900, 50, 1000}, {40, 80, 300, 80, 1001}}, {0, 0, 50, 50}},
      {"dead and negative kinds do not count", {{100, 50, 900, 50, 0}, {1, 2, 3, 4, -1}}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    platform::ScriptedUi ui;
    plan::PlanProgram P{ui};
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 10);
    P.EntityCount2D(3) = 1;
    for (const auto& item : c.items) {
      int f = 1;
      for (int v : item) P.Entities2D(3, f++, P.EntityCount2D(3)) = static_cast<int16_t>(v);
      ++P.EntityCount2D(3);
    }
    EXPECT_EQ(plan::SheetPlaneBox(P, 3), c.box) << c.name;
  }
}

}  // namespace
