#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "tests/support/error_of.h"
#include "tests/support/temp_folder_test.h"

namespace platform {
namespace {

using ralvik_test::ErrorOf;

class RecordFileTest : public ralvik_test::TempFolderTest {
 protected:
  // A file of n bytes counting 0, 1, 2 ... (mod 251, so no record repeats another).
  QString MakeFile(const char* name, int n) const {
    std::string bytes(n, '\0');
    for (int i = 0; i < n; ++i) bytes[i] = static_cast<char>(i % 251);
    return WriteFile(name, bytes);
  }
};

TEST_F(RecordFileTest, OpeningCreatesAMissingFile) {
  const QString path = PathOf("MPLNDAT.IDX");
  ASSERT_FALSE(FileExists(path));
  RecordFile f(path);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(f.Records(), 0);
  EXPECT_EQ(FileLength(path), 0);
}

TEST_F(RecordFileTest, RecordsCountsWholeRecordsOnly) {
  const std::pair<int, int32_t> cases[] = {{0, 0}, {255, 0}, {256, 1}, {700, 2}, {768, 3}};
  for (const auto& [length, records] : cases) {
    RecordFile f(MakeFile("F.DAT", length));
    EXPECT_EQ(f.Records(), records) << length << " bytes";
    EXPECT_EQ(f.Length(), length);
  }
}

TEST_F(RecordFileTest, RewritingARecordLeavesEveryOtherByteAlone) {
  const QString path = MakeFile("F.DAT", 900);
  const std::string before = Contents(path);
  Record rec;
  rec.fill(0xAB);
  {
    RecordFile f(path);
    f.Write(2, rec);
  }
  const std::string after = Contents(path);
  ASSERT_EQ(after.size(), 900u);
  EXPECT_EQ(after.substr(0, 256), before.substr(0, 256));
  EXPECT_EQ(after.substr(256, 256), std::string(256, '\xAB'));
  EXPECT_EQ(after.substr(512), before.substr(512));
}

TEST_F(RecordFileTest, ReadingPastTheEndGivesZeros) {
  RecordFile f(MakeFile("F.DAT", 700));
  const Record second = f.Read(2);
  EXPECT_EQ(second[0], 256 % 251);
  const Record partial = f.Read(3);  // bytes 512..699, then zeros
  EXPECT_EQ(partial[0], 512 % 251);
  EXPECT_EQ(partial[187], 699 % 251);
  for (size_t i = 188; i < kRecordLength; ++i) ASSERT_EQ(partial[i], 0) << i;
  EXPECT_EQ(f.Read(40), Record{});
}

TEST_F(RecordFileTest, WritingPastTheEndExtendsWithZeroRecords) {
  const QString path = PathOf("F.DAT");
  Record rec;
  std::iota(rec.begin(), rec.end(), uint8_t{0});
  RecordFile f(path);
  f.Write(3, rec);
  EXPECT_EQ(f.Records(), 3);
  EXPECT_EQ(f.Read(3), rec);
  EXPECT_EQ(Contents(path).substr(0, 512), std::string(512, '\0'));
}

// Bytes at a position: in place, across the end and past it, the file as long as its last
// byte written, not a count of records; the same on the disk and held in memory.
TEST_F(RecordFileTest, BytesAtAPositionMakeTheFileJustAsLongAsWritten) {
  const std::string start = Contents(MakeFile("P.DAT", 300));
  struct Put {
    int64_t position;
    std::string bytes;
  };
  const Put puts[] = {{10, "abc"}, {298, "xyz"}, {400, "end"}};
  std::string want = start;
  want.replace(10, 3, "abc");
  want.resize(298);
  want += "xyz" + std::string(400 - 301, '\0') + "end";
  RecordFile plain(PathOf("P.DAT")), held(PathOf("H.DAT"));
  held.HoldInMemory(std::vector<uint8_t>(start.begin(), start.end()));
  for (RecordFile* f : {&plain, &held}) {
    for (const Put& put : puts)
      f->WriteBytes(put.position, std::span(reinterpret_cast<const uint8_t*>(put.bytes.data()), put.bytes.size()));
    EXPECT_EQ(f->Length(), 403);
    EXPECT_EQ(ErrorOf([&] { f->WriteBytes(-1, {}); }), 63);
    f->Close();
  }
  EXPECT_EQ(Contents(PathOf("P.DAT")), want);
  EXPECT_EQ(Contents(PathOf("H.DAT")), want);
}

// A reader that reads ahead and a file held in memory answer every read as the plain file
// does, before and after writes through them: reads in and out of order, across what one read
// ahead brings along, past the end and of a record the end cuts short.
TEST_F(RecordFileTest, ReadingAheadAndHoldingInMemoryReadAsThePlainFile) {
  const int length = 700 * 256 + 100;
  const QString plainPath = MakeFile("P.DAT", length);
  const QString aheadPath = MakeFile("A.DAT", length);
  const std::string bytes = Contents(plainPath);
  RecordFile plain(plainPath), ahead(aheadPath), held(PathOf("H.DAT"));
  ahead.ReadAhead();
  held.HoldInMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  const int32_t order[] = {1, 2, 3, 255, 256, 257, 258, 600, 2, 700, 701, 702, 900, 512, 1};
  Record written;
  written.fill(0x5A);
  for (int pass = 1; pass <= 2; ++pass) {
    for (int32_t r : order) {
      EXPECT_EQ(ahead.Read(r), plain.Read(r)) << "pass " << pass << ", record " << r;
      EXPECT_EQ(held.Read(r), plain.Read(r)) << "pass " << pass << ", record " << r;
    }
    EXPECT_EQ(ahead.Length(), plain.Length());
    EXPECT_EQ(held.Length(), plain.Length());
    for (RecordFile* f : {&plain, &ahead, &held}) {
      f->Write(2, written);    // among the records read ahead last
      f->Write(257, written);
      f->Write(800, written);  // past the end
    }
  }
  held.Close();  // writes what it holds
  ahead.Close();
  plain.Close();
  EXPECT_EQ(Contents(PathOf("H.DAT")), Contents(plainPath));
  EXPECT_EQ(Contents(aheadPath), Contents(plainPath));
}

// Held in memory, a write still fails where the fault is set and changes nothing then; what is
// held goes to the disk only when it is written out, and never when the file is given up.
TEST_F(RecordFileTest, AFileHeldInMemoryMeetsTheWriteFaultsAndWritesOnlyWhenAsked) {
  Record one, two;
  one.fill(1);
  two.fill(2);
  RecordFile f(PathOf("H.DAT"));
  f.HoldInMemory({});
  FileFaults faults;
  faults.FailRecordWrite(2, err::DiskFull);
  f.Write(1, one);
  EXPECT_EQ(ErrorOf([&] { f.Write(2, two); }), err::DiskFull);
  EXPECT_EQ(f.Records(), 1);
  f.Write(2, two);
  EXPECT_EQ(f.Read(2), two);
  EXPECT_EQ(FileLength(PathOf("H.DAT")), 0);
  f.Flush();
  EXPECT_EQ(Contents(PathOf("H.DAT")), std::string(256, '\x01') + std::string(256, '\x02'));
  f.Write(1, two);
  f.Discard();
  EXPECT_EQ(Contents(PathOf("H.DAT")).substr(0, 256), std::string(256, '\x01'));
}

TEST_F(RecordFileTest, RecordNumbersStartAtOne) {
  RecordFile f(PathOf("F.DAT"));
  EXPECT_EQ(ErrorOf([&] { f.Read(0); }), 63);
  EXPECT_EQ(ErrorOf([&] { f.Write(-1, Record{}); }), 63);
}

TEST_F(RecordFileTest, OpenFailuresRaiseTheSystemsNumbers) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("SUB"));
  struct Case {
    const char* what;
    QString path;
    int32_t number;
  } cases[] = {
      {"empty name", QString(), err::BadFileNameOrNumber},
      {"missing folder", PathOf("NOFOLDER/F.DAT"), err::PathNotFound},
      {"a file used as a folder", MakeFile("PLAIN", 1) + "/F.DAT", err::PathNotFound},
      {"a folder", PathOf("SUB"), err::PathFileAccess},
      // sysfs refuses to create files even for root
      {"a folder nobody may create in", "/sys/RALVIK.DAT", err::PermissionDenied},
  };
  for (const Case& c : cases) {
    RecordFile f;
    EXPECT_EQ(ErrorOf([&] { f.Open(c.path); }), c.number) << c.what;
    EXPECT_FALSE(f.IsOpen()) << c.what;
  }
}

// A protected file opens for reading; its write is refused with 70 until the protection is
// removed, and then the same write goes through ("再試行"). As root, whom no permission stops,
// the protection comes from the fault double.
TEST_F(RecordFileTest, AWriteProtectedFileOpensForReadingAndIsWrittenOnceTheProtectionIsGone) {
  const QString path = MakeFile("F.DAT", 300);
  FileFaults faults;
  const bool root = geteuid() == 0;
  if (root) faults.Protect(path);
  else ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  RecordFile f(path);
  EXPECT_FALSE(f.IsWritable());
  EXPECT_EQ(f.Read(1)[1], 1);
  EXPECT_EQ(ErrorOf([&] { f.Write(1, Record{}); }), err::PermissionDenied);
  EXPECT_EQ(FileLength(path), 300);
  if (root) faults.Unprotect(path);
  else ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  f.Write(1, Record{});
  EXPECT_TRUE(f.IsWritable());
  EXPECT_EQ(Contents(path).substr(0, 256), std::string(256, '\0'));
}

TEST_F(RecordFileTest, OpenExistingNeverCreates) {
  RecordFile f;
  EXPECT_FALSE(f.OpenExisting(PathOf("NONE.DAT")));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(FileExists(PathOf("NONE.DAT")));
  EXPECT_EQ(ErrorOf([&] { f.OpenExisting(PathOf("NOFOLDER/F.DAT")); }), err::PathNotFound);
  ASSERT_TRUE(f.OpenExisting(MakeFile("F.DAT", 512)));
  EXPECT_EQ(f.Records(), 2);
}

TEST_F(RecordFileTest, FileHelpersNameMissingThingsAndCreateNothing) {
  const QString missing = PathOf("NONE.DAT");
  EXPECT_EQ(ErrorOf([&] { FileLength(missing); }), err::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { DeleteFile(missing); }), err::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { DeleteFile(PathOf("NOFOLDER/X")); }), err::PathNotFound);
  EXPECT_FALSE(FileExists(missing));
  EXPECT_FALSE(FolderExists(missing));
  EXPECT_FALSE(QFile::exists(missing));

  const QString file = MakeFile("F.DAT", 10);
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FolderExists(file));
  EXPECT_TRUE(FolderExists(dir_.path() + "/"));
  EXPECT_FALSE(FileExists(dir_.path()));
  EXPECT_EQ(FileLength(file), 10);
  DeleteFile(file);
  EXPECT_FALSE(FileExists(file));

  const QString folder = PathOf("DATA");
  MakeFolder(folder);
  EXPECT_TRUE(FolderExists(folder + "/"));
  EXPECT_EQ(ErrorOf([&] { MakeFolder(folder); }), err::PathFileAccess);
  EXPECT_EQ(FolderOf(folder + "/MPLNDAT.IDX"), folder + "/");
  EXPECT_EQ(FolderOf("MPLNDAT.IDX"), QString());
}

TEST(RecordFields, AreLittleEndianFieldByField) {
  Record rec{};
  RecordWriter(rec)
      .Int16(-2)
      .Int32(0x01020304)
      .Single(1.5f)
      .Double(-2.0)
      .Text(QString::fromUtf8("和室"), 6)
      .Bytes("AB", 3)
      .Skip(1)
      .Int16(300);
  const std::string expected(
      "\xFE\xFF"
      "\x04\x03\x02\x01"
      "\x00\x00\xC0\x3F"
      "\x00\x00\x00\x00\x00\x00\x00\xC0"
      "\x98\x61\x8E\xBA  "
      "AB\x00"
      "\x00"
      "\x2C\x01",
      30);
  EXPECT_EQ(std::string(rec.begin(), rec.begin() + 30), expected);
  EXPECT_EQ(rec[30], 0);

  RecordReader r(rec);
  EXPECT_EQ(r.Int16(), -2);
  EXPECT_EQ(r.Int32(), 0x01020304);
  EXPECT_EQ(r.Single(), 1.5f);
  EXPECT_EQ(r.Double(), -2.0);
  EXPECT_EQ(r.Text(6), QString::fromUtf8("和室  "));
  EXPECT_EQ(r.Bytes(3), std::string("AB\0", 3));
  r.Skip(1);
  EXPECT_EQ(r.Int16(), 300);
  EXPECT_EQ(r.Position(), 30u);
}

TEST(RecordFields, AFieldPastTheRecordsEndIsABadRecordLength) {
  Record rec{};
  RecordWriter w(rec, 254);
  EXPECT_EQ(ErrorOf([&] { w.Int32(1); }), 59);
  RecordReader r(rec, 250);
  EXPECT_EQ(ErrorOf([&] { r.Double(); }), 59);
  EXPECT_EQ(r.Position(), 250u);
}

}  // namespace
}  // namespace platform
