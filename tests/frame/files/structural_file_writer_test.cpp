// The bytes of the six structural drawing files as the save writes them.
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

using platform::MsgResult;

class StructuralFileWriter : public StructuralFilesTest {
 protected:
  StructuralFileWriter() { ShapeForDrawing(); }
};

// Foundation item i of the cases: a wall footing (kind 1) from (i, 2i) to (i, 2i). Rising x2
// always raises max x, so min x is never set and the x extent is 0, 0; min y is set once, by
// the first item's y2 (2), and max y follows the last item.
std::vector<int16_t> Footing(int i, int16_t kind = 1) {
  return {static_cast<int16_t>(i), static_cast<int16_t>(2 * i), static_cast<int16_t>(i),
          static_cast<int16_t>(2 * i), kind};
}

TEST_F(StructuralFileWriter, FoundationBodiesFollowTheBodyRule) {
  struct Case {
    int items;
    int deleted;  // item number written as kind 0, or 0
    int16_t bodyRecords;
  };
  // n live items give (n + 1) \ 25 + 1 records: a record of 25 never ends a body.
  const Case cases[] = {{0, 0, 1}, {23, 0, 1}, {24, 0, 2}, {25, 0, 2}, {30, 0, 2}, {30, 5, 2}};
  for (const Case& c : cases) {
    ShapeForDrawing();
    for (int i = 1; i <= c.items; ++i) AddFoundation(Footing(i, i == c.deleted ? 0 : 1));
    for (int v = 1; v <= 8; ++v) P.WorkTable(1, v) = static_cast<int16_t>(10 + v);
    ASSERT_TRUE(Save(frame::kSaveFoundation)) << c.items;

    std::vector<int16_t> body;
    int lastY = 0;
    for (int i = 1; i <= c.items; ++i) {
      if (i == c.deleted) continue;
      for (int16_t v : Footing(i)) body.push_back(v);
      lastY = 2 * i;
    }
    const bool any = c.items > 0;
    std::vector<std::vector<int16_t>> expected = {
        {c.bodyRecords, 10, 10, 1820, 0, 0, 0, static_cast<int16_t>(any ? 2 : 0),
         static_cast<int16_t>(lastY), 0, 11, 12, 13, 14, 15, 16, 17, 18}};
    for (int r = 0; r < c.bodyRecords; ++r) {
      std::vector<int16_t> rec;
      for (size_t p = static_cast<size_t>(r) * 125; p < body.size() && rec.size() < 125; ++p)
        rec.push_back(body[p]);
      expected.push_back(rec);
    }
    EXPECT_EQ(Bytes(FilePath(frame::kSaveFoundation)), RecordBytes(expected))
        << c.items << " items, deleted " << c.deleted;
    // A shorter save leaves nothing to be found: the next case rewrites the same file.
    QFile::remove(FilePath(frame::kSaveFoundation));
  }
}

TEST_F(StructuralFileWriter, ColumnPlanOfTwoFloorsHasABlockPerFloor) {
  P.BuildingSettings(9) = 2;
  // Floor 1: 24 columns (two records, ends at 3); floor 2: 25 (ends at 5). Columns count by
  // field 3; a text character with a negative code in field 5 is a column like any other.
  for (int i = 1; i <= 24; ++i) AddColumn(1, {static_cast<int16_t>(100 + i), 50, 1, 0, 0});
  for (int i = 1; i <= 25; ++i) AddColumn(2, {static_cast<int16_t>(200 + i), 60, 2, 0, -3});
  ASSERT_TRUE(Save(frame::kSaveColumn));
  const std::string bytes = Bytes(FilePath(frame::kSaveColumn));
  ASSERT_EQ(bytes.size(), 5u * 256);
  // Floor extents (one-sided point rule): x rises, so min x stays unset -> 0, 0; the second
  // column's y does not raise max y and so sets min y.
  EXPECT_EQ(bytes.substr(0, 256),
            RecordBytes({{3, 5, 0, 0, 0, 10, 1820, 0, 0, 0, 0, 0, 50, 50, 0, 0, 0, 60, 60}}));
  EXPECT_EQ(bytes.substr(3 * 256, 256).substr(0, 10),
            RecordBytes({{201, 60, 2, 0, -3}}).substr(0, 10));
  EXPECT_EQ(bytes.substr(4 * 256), RecordBytes({{}}));  // 25 items end with an empty record

  // An empty floor 2 still has its one-record block.
  ShapeForDrawing();
  AddColumn(1, {10, 10, 1, 0, 0});
  ASSERT_TRUE(Save(frame::kSaveColumn));
  const std::string again = Bytes(FilePath(frame::kSaveColumn));
  EXPECT_EQ(again.substr(0, 10), RecordBytes({{2, 3, 0, 0, 0}}).substr(0, 10));
  // The stale records of the longer save stay behind the new end.
  EXPECT_EQ(again.size(), 5u * 256);
}

TEST_F(StructuralFileWriter, HeadersOfSillRoofFramingAndElectricalPlans) {
  // Sill: the thirty summary values at bytes 36-95, the extent at 12-19.
  AddSill({10, 20, 110, 20, 1, 3});
  for (int v = 1; v <= 30; ++v) P.WorkTable(1, v) = static_cast<int16_t>(v * 3);
  ASSERT_TRUE(Save(frame::kSaveSill));
  std::vector<int16_t> sill = {1, 0, 10, 1820, 0, 0, 0, 0, 20, 20};
  sill.resize(18, 0);
  for (int v = 1; v <= 30; ++v) sill.push_back(static_cast<int16_t>(v * 3));
  EXPECT_EQ(Bytes(FilePath(frame::kSaveSill)).substr(0, 256), RecordBytes({sill}));

  // Roof framing on three floors, against the header table of 7-integer slots: FloorEnd(f) at
  // (f, 1), 10 at (1, 2) = bytes 14-15, the module at (2, 2) = bytes 16-17, and floor f's
  // extent at (1, f + 2) .. (4, f + 2) = bytes 14f + 14 .. 14f + 21: floor 1 at bytes 28-35.
  P.BuildingSettings(9) = 3;
  AddMember(1, {-5, 7, 30, 7, 1, 105, 2});
  AddMember(2, {0, 48, 96, 0, 1, 105, 2});
  ASSERT_TRUE(Save(frame::kSaveRoofFraming));
  std::string roof(256, '\0');
  auto put = [&roof](int byte, int16_t v) {
    roof[static_cast<size_t>(byte)] = static_cast<char>(v & 0xFF);
    roof[static_cast<size_t>(byte + 1)] = static_cast<char>((v >> 8) & 0xFF);
  };
  put(0, 2), put(2, 3), put(4, 4);   // FloorEnd 1-3: one record a floor
  put(14, 10), put(16, 1820);
  // Floor 1: x2 alone is seen, so x is unset (0, 0); y1 sets max y, y2 then min y.
  put(28, 0), put(30, 0), put(32, 7), put(34, 7);
  put(42, 0), put(44, 0), put(46, 0), put(48, 48);  // floor 2 likewise
  EXPECT_EQ(Bytes(FilePath(frame::kSaveRoofFraming)).substr(0, 256), roof);

  // Electrical: floor 1 widened by the plan's box, floor 2 (no items) is 0 and the plan's.
  P.BuildingSettings(9) = 2;
  {
    std::vector<int16_t> plan(126, 0);
    plan[0] = 2;
    for (int v = 0; v < 4; ++v) {
      plan[static_cast<size_t>(9 * 1 + 63 + v)] = std::vector<int16_t>{50, 400, 100, 500}[static_cast<size_t>(v)];
      plan[static_cast<size_t>(9 * 2 + 63 + v)] = std::vector<int16_t>{10, 20, 30, 40}[static_cast<size_t>(v)];
    }
    ralvik_test::WriteWholeFile(P.Folders(1) + QStringLiteral("TEST01.M1"),
                                RecordBytes({plan, {}}));
  }
  AddInstallation(1, {100, 200, 300, 200, 18});
  for (int v = 1; v <= 30; ++v) P.WorkTable(1, v) = static_cast<int16_t>(v);
  ASSERT_TRUE(Save(frame::kSaveElectrical));
  std::vector<int16_t> el = {2, 3, 0, 0, 0, 10, 1820, 0, 0, 0,
                             0, 400, 100, 500, 0, 0, 20, 0, 40, 0};
  el.resize(35, 0);
  for (int v = 1; v <= 30; ++v) el.push_back(static_cast<int16_t>(v));
  EXPECT_EQ(Bytes(FilePath(frame::kSaveElectrical)).substr(0, 256), RecordBytes({el}));
  EXPECT_EQ(P.InstallationCount(1), 1);  // the saved plan is emptied
}

TEST_F(StructuralFileWriter, ExtentsFollowTheOneSidedRule) {
  struct Case {
    int kind;
    std::vector<int16_t> item;
    common::ContentBox box;
  };
  const Case cases[] = {
      // A single column: max x = x while min x stays unset, so 0, 0 (and y likewise).
      {frame::kSaveColumn, {40, 50, 1, 0, 0}, {0, 0, 0, 0}},
      // A foundation point kind (isolated footing, 3) takes (x1, y1) twice.
      {frame::kSaveFoundation, {40, 50, 90, 90, 3}, {0, 0, 50, 50}},
      // A wall footing: x2 raises max x and x1 is not looked at; y2 below y1 sets min y.
      {frame::kSaveFoundation, {90, 30, 20, 10, 1}, {0, 0, 10, 30}},
      // Kind 19 is not a foundation item.
      {frame::kSaveFoundation, {90, 10, 20, 30, 19}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ShapeForDrawing();
    if (c.kind == frame::kSaveColumn) AddColumn(1, c.item);
    else AddFoundation(c.item);
    EXPECT_EQ(frame::StructuralExtents(P, c.kind, nullptr)(1), c.box) << c.kind << " " << c.item[4];
  }
}

TEST_F(StructuralFileWriter, AWriteFailureKeepsTheStoredFileOrLeavesThePlaceholderHeader) {
  AddFoundation(Footing(1));
  ASSERT_TRUE(Save(frame::kSaveFoundation));
  const std::string stored = Bytes(FilePath(frame::kSaveFoundation));
  const std::string index = Bytes(IndexPath());
  AddFoundation(Footing(2));
  {
    // The body record fails and the user cancels: the save is left, nothing on disk changes.
    platform::FileFaults faults;
    faults.FailRecordWrite(2, platform::err::DiskFull);
    ui.Answer(MsgResult::Cancel);
    EXPECT_FALSE(Save(frame::kSaveFoundation));
  }
  EXPECT_EQ(P.DrawingSaved, 0);
  EXPECT_EQ(Bytes(FilePath(frame::kSaveFoundation)), stored);
  EXPECT_EQ(Bytes(IndexPath()), index);
  {
    // The final header fails and the user ignores it: the placeholder announces one record.
    platform::FileFaults faults;
    faults.FailRecordWrite(3, platform::err::DeviceIo);
    ui.Answer(MsgResult::Ignore);
    EXPECT_TRUE(Save(frame::kSaveFoundation));
  }
  EXPECT_EQ(Bytes(FilePath(frame::kSaveFoundation)).substr(0, 256), RecordBytes({{1}}));
}

TEST_F(StructuralFileWriter, SaveLoadSaveIsByteIdenticalForEveryKind) {
  P.BuildingSettings(9) = 2;
  for (int i = 1; i <= 40; ++i) {
    AddFoundation({static_cast<int16_t>(i), 7, static_cast<int16_t>(3 * i), 9,
                   static_cast<int16_t>(i % 18 + 1)});
    AddSill({static_cast<int16_t>(i), 4, 5, static_cast<int16_t>(i), 2, 1});
    AddColumn(1 + i % 2, {static_cast<int16_t>(i), 3, 1, 2, static_cast<int16_t>(-i)});
    AddMember(1 + i % 2, {1, 2, static_cast<int16_t>(i), 4, 5, 105, 1});
    AddInstallation(1 + i % 2, {static_cast<int16_t>(i), 2, 3, 4, static_cast<int16_t>(i % 20 + 1)});
  }
  const struct {
    int kind;
    int16_t request;
  } kinds[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {7, 8}};
  for (const auto& k : kinds) {
    ASSERT_TRUE(Save(k.kind));
    const std::string first = Bytes(FilePath(k.kind));
    P.DrawingCode = k.request;
    if (k.request <= 5) ui.Answer(MsgResult::No);
    ASSERT_TRUE(frame::LoadStructuralDrawing(P));
    P.BuildingSettings(9) = 2;  // no plan file: the loader keeps the setting
    ASSERT_TRUE(Save(k.kind));
    EXPECT_EQ(Bytes(FilePath(k.kind)), first) << k.kind;
    ShapeForDrawing();
    P.BuildingSettings(9) = 2;
    for (int i = 1; i <= 40; ++i) {
      AddFoundation({static_cast<int16_t>(i), 7, static_cast<int16_t>(3 * i), 9,
                     static_cast<int16_t>(i % 18 + 1)});
      AddSill({static_cast<int16_t>(i), 4, 5, static_cast<int16_t>(i), 2, 1});
      AddColumn(1 + i % 2, {static_cast<int16_t>(i), 3, 1, 2, static_cast<int16_t>(-i)});
      AddMember(1 + i % 2, {1, 2, static_cast<int16_t>(i), 4, 5, 105, 1});
      AddInstallation(1 + i % 2, {static_cast<int16_t>(i), 2, 3, 4, static_cast<int16_t>(i % 20 + 1)});
    }
  }
}

}  // namespace
}  // namespace frame_files_test
