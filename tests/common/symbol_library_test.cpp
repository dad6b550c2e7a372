// The library files byte for byte: each file's writer output against a record made here by
// hand, every byte accounted for, and the readers on the same bytes, on missing, empty and
// short files.

#include "common/files/symbol_library.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "common/files/symbol_library_writer.h"
#include "platform/file_system.h"

namespace {

using namespace common;
using platform::Record;

// Little-endian 16-bit value at `at`.
void Put16(Record& r, std::size_t at, int v) {
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  r[at] = static_cast<uint8_t>(u & 0xFF);
  r[at + 1] = static_cast<uint8_t>(u >> 8);
}

void PutBytes(Record& r, std::size_t at, std::initializer_list<int> bytes) {
  for (int b : bytes) r[at++] = static_cast<uint8_t>(b);
}

// A directory record whose 15 names are all blank: 8 blanks, then 9 zero bytes, 15 times;
// byte 255 is zero.
Record BlankDirectory() {
  Record r{};
  for (int e = 0; e < 15; ++e) std::memset(r.data() + 17 * e, ' ', 8);
  return r;
}

void ExpectSameRecords(const std::vector<Record>& got, const std::vector<Record>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t r = 0; r < want.size(); ++r)
    for (std::size_t b = 0; b < 256; ++b)
      ASSERT_EQ(got[r][b], want[r][b]) << "record " << r + 1 << " byte " << b;
}

class LibraryFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.path() + "/" + name; }

  // A file of exactly these bytes.
  QString Make(const QString& name, const std::vector<Record>& records, std::size_t extra = 0) {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const Record& r : records) f.write(reinterpret_cast<const char*>(r.data()), 256);
    f.write(QByteArray(static_cast<qsizetype>(extra), '\x7f'));
    return Path(name);
  }

  QTemporaryDir dir_;
};

// ---- "MUHDAT.X" ----

TEST_F(LibraryFiles, PlanSymbolFileByteForByte) {
  const PlanSymbolDefinition bath{
      1, QStringLiteral("浴室"), {{0, 0, 960, 960, 19, 0}, {240, 960, 720, -2, 4, 21000}}};
  const auto written = PlanSymbolLibraryRecords({bath});

  std::vector<Record> want(64);
  for (int r = 0; r < 4; ++r) want[r] = BlankDirectory();
  // Record 1, entry 1: "浴室" is 97 81 8E BA in CP932, then four blanks; the nine bytes after
  // the name stay zero.
  PutBytes(want[0], 0, {0x97, 0x81, 0x8E, 0xBA, 0x20, 0x20, 0x20, 0x20});
  // Record 5 = symbol 1: entries of 12 bytes, x1 y1 x2 y2 kind parameter.
  PutBytes(want[4], 0, {0x00, 0x00, 0x00, 0x00, 0xC0, 0x03, 0xC0, 0x03, 0x13, 0x00, 0x00, 0x00});
  // 240 = F0 00, 960 = C0 03, 720 = D0 02, -2 = FE FF, kind 4, 21000 = 0x5208.
  PutBytes(want[4], 12, {0xF0, 0x00, 0xC0, 0x03, 0xD0, 0x02, 0xFE, 0xFF, 0x04, 0x00, 0x08, 0x52});
  ExpectSameRecords(written, want);

  const QString path = Make(kPlanSymbolLibraryFile, want);
  EXPECT_EQ(platform::FileLength(path), 64 * 256);  // symbol 60 is record 64
  const auto names = ReadLibraryNames(path);
  ASSERT_EQ(names.size(), 60u);
  EXPECT_EQ(names[0], QStringLiteral("浴室    "));
  EXPECT_EQ(names[59], QStringLiteral("        "));
  EXPECT_EQ(ReadPlanSymbol(path, 1), bath.entries);
  EXPECT_TRUE(ReadPlanSymbol(path, 2).empty());
  EXPECT_TRUE(ReadPlanSymbol(path, 60).empty());
}

TEST_F(LibraryFiles, PlanSymbolSkipsUnusedEntriesBetweenUsedOnes) {
  Record r{};
  Put16(r, 8, 19);        // entry 1: the frame, kind 19
  Put16(r, 12 + 8, 0);    // entry 2: kind 0, unused though its points are set
  Put16(r, 12, 5);
  Put16(r, 24 + 8, -1);   // entry 3: kind -1, unused
  Put16(r, 36 + 0, 7);    // entry 4: a wall starting at x = 7
  Put16(r, 36 + 8, 1);
  Put16(r, 240 + 8, 303);  // entry 21 at byte 240: a bay-window column
  std::vector<Record> file(64, Record{});
  file[63] = r;  // symbol 60
  const QString path = Make(kPlanSymbolLibraryFile, file);
  const auto entries = ReadPlanSymbol(path, 60);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, 19);
  EXPECT_EQ(entries[1].x1, 7);
  EXPECT_EQ(entries[2].kind, 303);
}

// ---- "MULDAT.X" ----

LineSymbolEntry NthLine(int i) {
  return {static_cast<int16_t>(i), static_cast<int16_t>(2 * i), 70, static_cast<int16_t>(i + 100),
          static_cast<int16_t>(2 * i + 1), 0, kSymbolLine};
}

TEST_F(LibraryFiles, LineSymbolFileByteForByteAcrossItsTwoRecords) {
  LineSymbolDefinition desk{1, QStringLiteral("机"), {}};
  desk.entries.push_back({0, 0, 0, 600, 500, 0, kSymbolBox});  // frame
  for (int i = 2; i <= 18; ++i) desk.entries.push_back(NthLine(i));
  desk.entries.push_back({60, 60, 30, 0, 7284, 0, kSymbolCircle});  // the 19th: next record
  const auto written = LineSymbolLibraryRecords({desk});

  std::vector<Record> want(124);
  for (int r = 0; r < 4; ++r) want[r] = BlankDirectory();
  PutBytes(want[0], 0, {0x8A, 0xF7, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20});  // "机" = 8A F7
  // Record 5 (2n + 3): 18 entries of 14 bytes, x1 y1 upper x2 y2 lower attribute.
  PutBytes(want[4], 0, {0, 0, 0, 0, 0, 0, 0x58, 0x02, 0xF4, 0x01, 0, 0, 0x02, 0});  // 600, 500
  for (int i = 2; i <= 18; ++i) {
    const std::size_t at = 14 * (i - 1);
    const LineSymbolEntry e = NthLine(i);
    Put16(want[4], at, e.x1);
    Put16(want[4], at + 2, e.y1);
    Put16(want[4], at + 4, e.upper);
    Put16(want[4], at + 6, e.x2);
    Put16(want[4], at + 8, e.y2);
    Put16(want[4], at + 10, e.lower);
    Put16(want[4], at + 12, e.attribute);
  }
  // Record 6 (2n + 4): the circle: centre 60 60, radius 30, start 0, code 7284 = 0x1C74, 0, 5.
  PutBytes(want[5], 0, {0x3C, 0, 0x3C, 0, 0x1E, 0, 0, 0, 0x74, 0x1C, 0, 0, 0x05, 0});
  ExpectSameRecords(written, want);

  const QString path = Make(kLineSymbolLibraryFile, want);
  EXPECT_EQ(platform::FileLength(path), 124 * 256);  // symbol 60 spans records 123 and 124
  EXPECT_EQ(ReadLibraryNames(path)[0], QStringLiteral("机      "));
  EXPECT_EQ(ReadLineSymbol(path, 1), desk.entries);
  EXPECT_TRUE(ReadLineSymbol(path, 60).empty());
}

TEST_F(LibraryFiles, LineSymbolWhoseSecondRecordIsMissingReadsItsFirst) {
  LineSymbolDefinition desk{60, QStringLiteral("机"), {}};
  desk.entries.push_back({0, 0, 0, 600, 500, 0, kSymbolBox});
  for (int i = 2; i <= 19; ++i) desk.entries.push_back(NthLine(i));
  auto records = LineSymbolLibraryRecords({desk});
  records.resize(123);  // record 124 is cut off
  const QString path = Make(kLineSymbolLibraryFile, records);
  EXPECT_EQ(ReadLineSymbol(path, 60).size(), 18u);
  // A reader that tests only "more than one record" reads record 124 as zeros: the same.
  EXPECT_EQ(ReadLineSymbol(path, 60, 2).size(), 18u);
  records.resize(122);
  const QString shorter = Make(kLineSymbolLibraryFile, records);
  EXPECT_TRUE(ReadLineSymbol(shorter, 60).empty());
}

// ---- "MUTGDAT.X" ----

TEST_F(LibraryFiles, FittingFileByteForByte) {
  FittingDefinition door{81, QStringLiteral("ﾄﾞｱ"), {{10, 10, 810, 2010}}};
  for (int i = 2; i <= 31; ++i)
    door.segments.push_back({static_cast<int16_t>(10 + i), 20, static_cast<int16_t>(10 + i), 2000});
  const auto written = FittingShapeLibraryRecords({door});

  std::vector<Record> want(506);
  // Records 1-11: nine names of 28 bytes, all blank but kind 81 = entry 9 of record 9 (bytes
  // 224-251): ﾄﾞｱ is the single bytes C4 DE B1, then 25 blanks. Bytes 252-255 stay zero.
  for (int r = 0; r < 11; ++r) std::memset(want[r].data(), ' ', 252);
  PutBytes(want[8], 224, {0xC4, 0xDE, 0xB1});
  // Records 412-416: its segments, 30 a record of 8 bytes: x1 y1 x2 y2.
  PutBytes(want[411], 0, {0x0A, 0, 0x0A, 0, 0x2A, 0x03, 0xDA, 0x07});  // 10 10 810 2010
  for (int i = 2; i <= 31; ++i) {
    Record& r = want[411 + (i - 1) / 30];
    const std::size_t at = 8 * ((i - 1) % 30);
    Put16(r, at, 10 + i);
    Put16(r, at + 2, 20);
    Put16(r, at + 4, 10 + i);
    Put16(r, at + 6, 2000);
  }
  ExpectSameRecords(written, want);

  const QString path = Make(kFittingShapeLibraryFile, want);
  EXPECT_EQ(platform::FileLength(path), 506 * 256);  // kind 99 ends at record 506
  const auto shortNames = ReadFittingNames(path, FittingNameView::Short);
  const auto fullNames = ReadFittingNames(path, FittingNameView::Full);
  ASSERT_EQ(shortNames.size(), 99u);
  EXPECT_EQ(shortNames[80], QStringLiteral("ﾄﾞｱ     "));
  EXPECT_EQ(fullNames[80], QStringLiteral("ﾄﾞｱ") + QString(15, u' '));
  EXPECT_EQ(shortNames[0], QString(8, u' '));
  EXPECT_EQ(ReadFittingShape(path, 81), door.segments);
  EXPECT_TRUE(ReadFittingShape(path, 99).empty());
}

TEST(FittingNames, TheTwoViewsOfOneEntry) {
  // "親子玄関ドア": its short view is its first four characters, its full view all six and
  // blanks up to 18 characters.
  const Record r = EncodeFittingNameRecord({QStringLiteral("親子玄関ドア")});
  const std::string entry = DecodeFittingNameRecord(r)[0];
  EXPECT_EQ(entry.size(), 28u);
  EXPECT_EQ(FittingShortName(entry), QStringLiteral("親子玄関"));
  EXPECT_EQ(FittingFullName(entry), QStringLiteral("親子玄関ドア") + QString(12, u' '));
}

TEST_F(LibraryFiles, FittingShapeSkipsUnusedSegments) {
  std::vector<Record> file(506, Record{});
  Record& first = file[FittingShapeRecordOf(1) - 1];
  Put16(first, 6, 100);                 // segment 1 (frame): y2 = 100
  Put16(first, 8, 5);    // segment 2: set, but y2 (byte 14) = 0
  Put16(first, 16, 5);   // segment 3: y2 below 0
  Put16(first, 22, -4);
  Put16(file[FittingShapeRecordOf(1) + 3], 232 + 6, 1);  // segment 30 of its last record
  const QString path = Make(kFittingShapeLibraryFile, file);
  const auto shape = ReadFittingShape(path, 1);
  ASSERT_EQ(shape.size(), 2u);
  EXPECT_EQ(shape[0].y2, 100);
  EXPECT_EQ(shape[1].y2, 1);
}

// ---- "MUPRDAT.X" and "HSKIGO.DAT" ----

TEST_F(LibraryFiles, PatternFileByteForByte) {
  const PatternDefinition lattice{
      60, QStringLiteral("格子"),
      {{10, 10, 410, 610, 5}, {210, 210, 200, 1, 7285}, {10, 0, 410, 0, 1}, {10, 20, 410, 20, 0}}};
  const auto written = PatternLibraryRecords({lattice});

  std::vector<Record> want(124);
  for (int r = 0; r < 4; ++r) want[r] = BlankDirectory();
  // Pattern 60 is entry 15 of record 4, bytes 238-245: "格子" = 8A 69 8E 71 and four blanks.
  PutBytes(want[3], 238, {0x8A, 0x69, 0x8E, 0x71, 0x20, 0x20, 0x20, 0x20});
  // Record 123 (2n + 3): lines of 10 bytes, x1 y1 x2 y2 kind.
  PutBytes(want[122], 0, {0x0A, 0, 0x0A, 0, 0x9A, 0x01, 0x62, 0x02, 0x05, 0});  // 410 610 box
  PutBytes(want[122], 10, {0xD2, 0, 0xD2, 0, 0xC8, 0, 0x01, 0, 0x75, 0x1C});    // circle 7285
  PutBytes(want[122], 20, {0x0A, 0, 0, 0, 0x9A, 0x01, 0, 0, 0x01, 0});          // y2 = 0
  PutBytes(want[122], 30, {0x0A, 0, 0x14, 0, 0x9A, 0x01, 0x14, 0, 0, 0});       // kind 0
  ExpectSameRecords(written, want);

  const QString path = Make(kPatternSymbolLibraryFile, want);
  EXPECT_EQ(platform::FileLength(path), 124 * 256);
  EXPECT_EQ(ReadLibraryNames(path, 3)[59], QStringLiteral("格子    "));
  const auto lines = ReadPatternSymbol(path, 60);
  // The line with y2 = 0 is unused; the kind 0 reads as 1.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], lattice.lines[0]);
  EXPECT_EQ(lines[1], lattice.lines[1]);
  EXPECT_EQ(lines[2], (PatternLine{10, 20, 410, 20, 1}));
  // The detail library has the same layout and the detailed plan's test of two records.
  const QString detail = Make(kDetailSymbolLibraryFile, want);
  EXPECT_EQ(ReadDetailSymbol(detail, 60).size(), 3u);
}

TEST(DirectoryRecord, NamesRoundTripInCp932) {
  const std::vector<QString> names = {QStringLiteral("浴室"), QStringLiteral("ﾄﾞｱ"),
                                      QStringLiteral("網戸付窓"), QStringLiteral("ABCDEFGH"),
                                      QStringLiteral("")};
  const auto decoded = DecodeDirectoryRecord(EncodeDirectoryRecord(names));
  EXPECT_EQ(decoded[0], QStringLiteral("浴室    "));
  EXPECT_EQ(decoded[1], QStringLiteral("ﾄﾞｱ     "));
  EXPECT_EQ(decoded[2], QStringLiteral("網戸付窓"));  // four double-byte characters: 8 bytes
  EXPECT_EQ(decoded[3], QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(decoded[4], QStringLiteral("        "));
  EXPECT_EQ(decoded[14], QStringLiteral("        "));
}

// ---- missing, empty and short files ----

TEST_F(LibraryFiles, MissingFilesReadAsEmptyAndStayMissing) {
  const QString names[] = {kPlanSymbolLibraryFile, kLineSymbolLibraryFile,
                           kFittingShapeLibraryFile, kPatternSymbolLibraryFile,
                           kDetailSymbolLibraryFile};
  for (const QString& name : names) {
    const QString path = Path(name);
    EXPECT_EQ(LibraryRecordCount(path), 0);
    EXPECT_TRUE(ReadLibraryNames(path).empty());
    EXPECT_TRUE(ReadPlanSymbol(path, 1).empty());
    EXPECT_TRUE(ReadPlanSymbol(path, 1, 2).empty());
    EXPECT_TRUE(ReadLineSymbol(path, 1).empty());
    EXPECT_TRUE(ReadLineSymbol(path, 1, 2).empty());
    EXPECT_TRUE(ReadFittingNames(path, FittingNameView::Full).empty());
    EXPECT_TRUE(ReadFittingShape(path, 1, 5).empty());
    EXPECT_TRUE(ReadPatternSymbol(path, 1, 2).empty());
    EXPECT_TRUE(ReadDetailSymbol(path, 1).empty());
    EXPECT_FALSE(platform::FileExists(path)) << name.toStdString();
  }
}

TEST_F(LibraryFiles, EmptyAndShortFilesReadAsEmpty) {
  // Complete files, then the same cut short of what each reader tests for.
  const auto plan = PlanSymbolLibraryRecords(
      {{60, QStringLiteral("浴室"), {{0, 0, 960, 960, 19, 0}}}});
  const auto fittings = FittingShapeLibraryRecords({{81, QStringLiteral("ﾄﾞｱ"), {{10, 10, 20, 20}}}});
  const auto patterns = PatternLibraryRecords({{60, QStringLiteral("格子"), {{10, 10, 20, 20, 5}}}});
  auto cut = [](std::vector<Record> r, std::size_t n) { r.resize(n); return r; };

  EXPECT_TRUE(ReadLibraryNames(Make("empty", {})).empty());
  EXPECT_TRUE(ReadPlanSymbol(Make("empty", {}), 1).empty());

  // The directory needs more than 4 records; a partial record does not count.
  EXPECT_TRUE(ReadLibraryNames(Make("p4", cut(plan, 4), 255)).empty());
  EXPECT_EQ(ReadLibraryNames(Make("p5", cut(plan, 5))).size(), 60u);
  // Plan symbol 60 needs record 64; the placing's "at least 2 records" reads zeros past the end.
  EXPECT_TRUE(ReadPlanSymbol(Make("p63", cut(plan, 63)), 60).empty());
  EXPECT_EQ(ReadPlanSymbol(Make("p64", plan), 60).size(), 1u);

  // Fitting names need more than 10 records; the picker's shape test every record of the kind.
  EXPECT_TRUE(ReadFittingNames(Make("t10", cut(fittings, 10)), FittingNameView::Short).empty());
  EXPECT_EQ(ReadFittingNames(Make("t11", cut(fittings, 11)), FittingNameView::Short).size(), 99u);
  const QString t415 = Make("t415", cut(fittings, 415));
  EXPECT_TRUE(ReadFittingShape(t415, 81).empty());
  EXPECT_EQ(ReadFittingShape(t415, 81, 5).size(), 1u);  // the generated drawings test 5
  EXPECT_EQ(ReadFittingShape(Make("t416", cut(fittings, 416)), 81).size(), 1u);

  // Pattern 60 needs record 124 for the picker; the editors test 2.
  const QString m123 = Make("m123", cut(patterns, 123));
  EXPECT_TRUE(ReadPatternSymbol(m123, 60).empty());
  EXPECT_EQ(ReadPatternSymbol(m123, 60, 2).size(), 1u);
  EXPECT_TRUE(ReadDetailSymbol(Make("h1", cut(patterns, 1)), 60).empty());
  EXPECT_TRUE(ReadLibraryNames(Make("m3", cut(patterns, 3)), 3).empty());
  EXPECT_EQ(ReadLibraryNames(Make("m4", cut(patterns, 4)), 3).size(), 60u);
}

TEST_F(LibraryFiles, NumbersOutsideTheLibraryReadNothing) {
  const QString plan = Make(kPlanSymbolLibraryFile, PlanSymbolLibraryRecords({}));
  const QString tg = Make(kFittingShapeLibraryFile, FittingShapeLibraryRecords({}));
  for (int n : {0, -1, 61, 32767}) {
    EXPECT_TRUE(ReadPlanSymbol(plan, n).empty());
    EXPECT_TRUE(ReadLineSymbol(plan, n).empty());
    EXPECT_TRUE(ReadPatternSymbol(plan, n).empty());
  }
  for (int k : {0, 100}) EXPECT_TRUE(ReadFittingShape(tg, k).empty());
}

TEST_F(LibraryFiles, WritingReplacesALongerFile) {
  const QString path = Make(kPatternSymbolLibraryFile, std::vector<Record>(600, Record{}));
  WriteLibraryFile(path, PatternLibraryRecords({}));
  EXPECT_EQ(platform::FileLength(path), 124 * 256);
}

}  // namespace
