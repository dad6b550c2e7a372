// The roof-line file on raw bytes: the body's packing and length, the header's values, the
// blank fillers, and what a reader sees of a short or missing file.
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "common/files/drawing_records.h"
#include "frame/roof/roof_lines_file.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "tests/support/temp_folder_test.h"

namespace {

using frame::RoofLinesEntry;

// One record: the 126 integers from position 0 (the rest 0), then four blanks.
std::string K7Record(const std::vector<int16_t>& ints) {
  // Takes at most 126 values: the blanks overwrite bytes 252 to 255, and a longer list would run
  // past the string.
  std::string r(256, '\0');
  for (size_t i = 0; i < ints.size(); ++i) {
    // Going through unsigned keeps the high byte right for negative values: -2 is stored as fe ff,
    // low byte first.
    const auto u = static_cast<uint16_t>(ints[i]);
    r[2 * i] = static_cast<char>(u & 0xff);
    r[2 * i + 1] = static_cast<char>(u >> 8);
  }
  r.replace(252, 4, "    ");
  return r;
}

// The number is spread over four fields so that a swapped or shifted field shows up: Entry(4) is
// 4, 5, 5000, 6, 7, 4900, kind, 1, 4000. The kind sits at index 6.
RoofLinesEntry Entry(int n, int16_t kind = frame::kPurlinLine) {
  const auto v = static_cast<int16_t>(n);
  return {v, static_cast<int16_t>(v + 1), 5000, static_cast<int16_t>(v + 2), static_cast<int16_t>(v + 3), 4900,
          kind, 1, 4000};
}

void Append(std::vector<int16_t>& body, const RoofLinesEntry& e) { body.insert(body.end(), e.begin(), e.end()); }

class RoofLinesFile : public ralvik_test::TempFolderTest {
 protected:
  RoofLinesFile() { table.ReDim(1, 9, 1, frame::kRoofLinesEntryCapacity); }
  void Put(int n, const RoofLinesEntry& e) {
    // The table counts fields and entries from 1, the entry array from 0.
    for (int f = 1; f <= 9; ++f) table(f, n) = e[static_cast<size_t>(f - 1)];
  }
  // The count is one past the last entry in use, so 1 means an empty table. The result is the
  // number of body records, without the header.
  int16_t Write(int32_t count, const frame::RoofLinesSummary& s = {}) {
    return frame::WriteRoofLinesFile(g, path, table, count, s);
  }
  std::vector<int32_t> reported;
  // Each reported error number is kept, and the answer is read at that moment, so a test can set
  // it just before the call: 0 gives the write up, 1 tries again.
  common::Guard g{[this](int32_t n) {
    reported.push_back(n);
    return answer;
  }};
  int16_t answer = 0;
  common::VbArray<int16_t> table;
  QString path = PathOf("HOUSE.K7");
};

// The header a run with no areas writes for B body records: B, module 1820.
std::string PlainHeader(int16_t records) {
  std::vector<int16_t> h(126, 0);
  h[0] = records;
  h[11] = 1820;
  return K7Record(h);
}

// Fourteen entries of nine integers fill the 126 of a record. The expected numbers follow count /
// 14 + 1 with the count one past the last entry: 13 entries give 14 / 14 + 1 = 2, although they
// take only 117 integers.
TEST_F(RoofLinesFile, TheBodyPacksTheEntriesAndEndsWithARecordWhereTheyFillOne) {
  const struct {
    int entries;
    int16_t bodyRecords;
  } cases[] = {{0, 1}, {12, 1}, {13, 2}, {14, 2}, {15, 2}};
  for (const auto& c : cases) {
    table.Fill(0);
    std::vector<int16_t> body;
    for (int n = 1; n <= c.entries; ++n) {
      Put(n, Entry(n));
      Append(body, Entry(n));
    }
    EXPECT_EQ(Write(c.entries + 1), c.bodyRecords) << c.entries;
    std::string expected = PlainHeader(c.bodyRecords);
    for (int r = 0; r < c.bodyRecords; ++r) {
      // Both ends are held to the body's size, so a record past the last entry becomes an empty
      // range, and K7Record makes it all zeros and blanks. With 13 entries the second record runs
      // from 117 to 117.
      const size_t from = std::min(body.size(), static_cast<size_t>(126 * r));
      const size_t to = std::min(body.size(), static_cast<size_t>(126 * (r + 1)));
      expected += K7Record(std::vector<int16_t>(body.begin() + from, body.begin() + to));
    }
    EXPECT_EQ(Contents(path), expected) << c.entries;
  }
  // The file is rebuilt from nothing: nothing of the longer stored one stays behind.
  table.Fill(0);
  EXPECT_EQ(Write(1), 1);
  EXPECT_EQ(Contents(path), PlainHeader(1) + K7Record({}));
  EXPECT_TRUE(reported.empty());
}

TEST_F(RoofLinesFile, AnEntryWithoutAKindIsSkippedAndTheNextTakesItsSlot) {
  Put(1, Entry(1));
  // Kind 0 marks an empty slot, so entry 3 must follow entry 1 directly, with no gap of nine
  // zeros.
  Put(2, Entry(2, 0));
  Put(3, Entry(3, frame::kStrutPoint));
  EXPECT_EQ(Write(4), 1);
  std::vector<int16_t> body;
  Append(body, Entry(1));
  Append(body, Entry(3, frame::kStrutPoint));
  EXPECT_EQ(Contents(path), PlainHeader(1) + K7Record(body));
}

TEST_F(RoofLinesFile, AFullTableGives143BodyRecordsAndTheEntryPastItIsDead) {
  for (int n = 1; n <= 2000; ++n) Put(n, Entry(n % 1000));
  EXPECT_EQ(Write(2001), 143);
  const auto c = frame::ReadRoofLinesFile(g, path);
  ASSERT_TRUE(c);
  // The reader hands back each slot, filled or not: 143 * 14 = 2002. The first 142 records hold
  // 1988 entries, which leaves 12 for the last.
  ASSERT_EQ(c->entries.size(), 143u * 14);
  EXPECT_EQ(c->entries[1999], Entry(0));   // entry 2000: record 143, slot 12
  EXPECT_EQ(c->entries[2000][6], 0);      // slots 13 and 14 stay empty
  EXPECT_EQ(c->entries[2001][6], 0);
  EXPECT_EQ(common::RecordInt(c->header, 0), 143);
  EXPECT_TRUE(reported.empty());
}

TEST_F(RoofLinesFile, TheHeaderCarriesAreasModuleWallLengthAndWindowClasses) {
  frame::RoofLinesSummary s;
  s.RoofAreaSum = 123.456;
  s.WallAreaValue = 88.25;  // 882.5 to the even 882
  s.FirstFloorWallLength = 2304.5;
  s.ModuleMm = 1910;
  s.OpeningClassCount = {1, 2, 3, 0, 0, 0, 0, 0, 9};
  Put(1, Entry(7, 3));
  EXPECT_EQ(Write(2, s), 1);
  std::vector<int16_t> h(126, 0);
  h[0] = 1;
  // Areas are stored in tenths, each in two places: 123.456 becomes 1234.56 and rounds to 1235.
  h[9] = h[27] = 1235;
  h[10] = h[36] = 882;
  h[11] = 1910;
  // The wall length is not scaled, and its half also goes to the even number.
  h[12] = 2304;
  // The nine window classes lie in a row from 45 to 53.
  h[45] = 1, h[46] = 2, h[47] = 3, h[53] = 9;
  EXPECT_EQ(Contents(path).substr(0, 256), K7Record(h));
}

TEST_F(RoofLinesFile, ALeftWriteKeepsTheStoredFileAndARetryStoresTheNewOne) {
  Put(1, Entry(1));
  Write(2);
  const std::string stored = Contents(path);
  Put(2, Entry(2));
  {
    // The header is the first record written, so the failure comes when the new file is already
    // begun.
    platform::FileFaults faults;
    faults.FailRecordWrite(2, platform::err::DiskFull);  // the body record
    answer = 0;
    EXPECT_FALSE(g.run([&] { Write(3); }));
  }
  // Checked before the second failure, which reports the same number again.
  EXPECT_EQ(reported, std::vector<int32_t>{platform::err::DiskFull});
  EXPECT_EQ(Contents(path), stored);
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(2, platform::err::DiskFull);
    answer = 1;
    // The fault is still in scope here, yet the repeated write goes through and returns its one
    // body record.
    EXPECT_EQ(Write(3), 1);
  }
  std::vector<int16_t> body;
  Append(body, Entry(1));
  Append(body, Entry(2));
  EXPECT_EQ(Contents(path), PlainHeader(1) + K7Record(body));
}

TEST_F(RoofLinesFile, AReaderTakesAShortFileAsAbsentAndMakesNoMissingOne) {
  EXPECT_FALSE(frame::ReadRoofLinesFile(g, path));
  EXPECT_FALSE(QFile::exists(path));
  // A header alone is a file cut short: kept where it is and aside, never deleted.
  WriteFile("HOUSE.K7", PlainHeader(1));
  // The header announces one body record that is not there, so the reader gives nothing back.
  EXPECT_FALSE(frame::ReadRoofLinesFile(g, path));
  EXPECT_EQ(Contents(path), PlainHeader(1));
  EXPECT_EQ(Contents(path + "~damaged"), PlainHeader(1));
  QFile::remove(path);
  Put(1, Entry(4, 2));
  Write(2);
  const auto c = frame::ReadRoofLinesFile(g, path);
  ASSERT_TRUE(c);
  // One stored entry still comes back as a whole record of 14 slots.
  ASSERT_EQ(c->entries.size(), 14u);
  EXPECT_EQ(c->entries[0], Entry(4, 2));
  EXPECT_EQ(frame::RoofLinesEntryFloor(c->entries[0]), 1);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
