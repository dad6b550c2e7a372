// The project index "MPLNDAT.IDX" byte for byte: entering, finding, compacting and flagging
// projects the way a save does it.
#include "common/files/project_index.h"
#include "tests/support/no_reports.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace {

using common::IndexSaveFacts;
using common::ProjectIndexEntry;

const QDate kDate(2024, 4, 1);

// A free entry as every save writes it.
std::string FreeEntry() {
  return std::string("0") + "      " + std::string(1, '\0') + std::string(1, '\0') +
         std::string(2, '\0') + std::string(2, '\0') + "000000" + std::string(23, '0');
}

// An entry in use: name blank-padded to 6, floors, structure, module 1820 (0x071C), scale 1,
// the date and the flags.
std::string UsedEntry(const std::string& name, char floors, const std::string& date,
                      const std::string& flags) {
  std::string e = "1" + (name + "      ").substr(0, 6);
  e += floors;
  e += '\x01';
  e += "\x1C\x07";
  e += std::string("\x01\x00", 2);
  e += date;
  e += flags + std::string(23 - flags.size(), '0');
  return e;
}

class ProjectIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); folder = dir.path() + "/"; }
  QString IndexPath() const { return folder + "MPLNDAT.IDX"; }
  std::string Bytes() const {
    QFile f(IndexPath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
  }
  void SetBytes(const std::string& bytes) {
    QFile f(IndexPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // One recorded save of the project under a flag position, as a save of that drawing does.
  void Save(const QString& name, int flag, uint8_t floors = 2) {
    common::Guard g = ralvik_test::NoReports();
    ASSERT_TRUE(g.run([&] {
      common::IndexWorkingList list = common::ReadIndexWorkingList(g, folder);
      common::RecordIndexSave(list, name, IndexSaveFacts{flag, floors, 1, 1820, kDate});
      common::WriteIndexWorkingList(g, folder, list);
    }));
  }
  static std::string Record(const std::string& e1, const std::string& e2, const std::string& e3,
                            const std::string& e4, const std::string& e5, const std::string& e6) {
    std::string r = e1 + e2 + e3 + e4 + e5 + e6 + std::string(4, '\0');
    EXPECT_EQ(r.size(), 256u);
    return r;
  }

  QTemporaryDir dir;
  QString folder;
};

TEST_F(ProjectIndexTest, FirstSaveCreatesOneRecordWithTheProjectFirst) {
  Save("AB", 1);
  Save("AB", 2);  // a plan save records the plan, then the roof plan: flags "11" then zeros
  const std::string f = FreeEntry();
  EXPECT_EQ(Bytes(), Record(UsedEntry("AB", 2, "240401", "11"), f, f, f, f, f));
  EXPECT_EQ(UsedEntry("AB", 2, "240401", "11").size(), 42u);
}

TEST_F(ProjectIndexTest, SeventhProjectAppendsASecondRecord) {
  for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6"}) Save(name, 1);
  ASSERT_EQ(Bytes().size(), 256u);
  Save("P7", 1, 3);
  const std::string f = FreeEntry();
  const std::string first = Record(UsedEntry("P1", 2, "240401", "1"), UsedEntry("P2", 2, "240401", "1"),
                                   UsedEntry("P3", 2, "240401", "1"), UsedEntry("P4", 2, "240401", "1"),
                                   UsedEntry("P5", 2, "240401", "1"), UsedEntry("P6", 2, "240401", "1"));
  EXPECT_EQ(Bytes(), first + Record(UsedEntry("P7", 3, "240401", "1"), f, f, f, f, f));
}

TEST_F(ProjectIndexTest, FreedEntryIsSqueezedOutByTheNextSave) {
  const std::string f = FreeEntry();
  // B was freed in place by the project dialog: "0" in InUse, the rest still there.
  std::string freedB = UsedEntry("B", 2, "230101", "1");
  freedB[0] = '0';
  SetBytes(Record(UsedEntry("A", 2, "230101", "1"), freedB, UsedEntry("C", 2, "230101", "11"), f, f, f));
  Save("D", 3);
  EXPECT_EQ(Bytes(), Record(UsedEntry("A", 2, "230101", "1"), UsedEntry("C", 2, "230101", "11"),
                            UsedEntry("D", 2, "240401", "001"), f, f, f));
}

TEST_F(ProjectIndexTest, SaveKeepsOtherFlagsAndForeignBytes) {
  const std::string f = FreeEntry();
  // The structural program has set position 12 of A; E's name is half-width katakana and its
  // date is not a date at all: both travel through a save of A unchanged.
  std::string e = UsedEntry("\xB1\xB2", 4, "99XX31", "000000000000000001");
  SetBytes(Record(UsedEntry("A", 2, "230101", "000000000001"), e, f, f, f, f));
  Save("A", 2, 3);
  EXPECT_EQ(Bytes(), Record(UsedEntry("A", 3, "240401", "010000000001"), e, f, f, f, f));
}

TEST_F(ProjectIndexTest, IncompleteLastRecordIsIgnoredAndOverwritten) {
  std::string six;
  for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6"}) six += UsedEntry(name, 2, "240401", "1");
  SetBytes(six + std::string(4, '\0') + std::string(100, 'x'));
  common::Guard g = ralvik_test::NoReports();
  std::vector<ProjectIndexEntry> entries;
  ASSERT_TRUE(g.run([&] { entries = common::ReadProjectIndex(g, folder); }));
  EXPECT_EQ(entries.size(), 6u);
  Save("P7", 1);
  const std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 512u);
  EXPECT_EQ(bytes.substr(256, 42), UsedEntry("P7", 2, "240401", "1"));
}

TEST_F(ProjectIndexTest, FindsTheFirstEntryInUseByItsSixCharacters) {
  const std::string f = FreeEntry();
  std::string freedAB = UsedEntry("AB", 2, "230101", "1");
  freedAB[0] = '0';
  SetBytes(Record(freedAB, UsedEntry("ab", 2, "230101", "1"), UsedEntry("AB", 2, "230101", "1"),
                  UsedEntry("ABCDEF", 2, "230101", "1"), f, f));
  common::Guard g = ralvik_test::NoReports();
  std::vector<ProjectIndexEntry> entries;
  ASSERT_TRUE(g.run([&] { entries = common::ReadProjectIndex(g, folder); }));
  EXPECT_EQ(common::FindProjectEntry(entries, "AB"), 2);
  EXPECT_EQ(common::FindProjectEntry(entries, "AB    "), 2);
  EXPECT_EQ(common::FindProjectEntry(entries, "ABCDEFG"), 3);  // cut to six
  EXPECT_EQ(common::FindProjectEntry(entries, "XY"), -1);
  EXPECT_EQ(common::ProjectIndexKey("AB"), "AB    ");
}

TEST_F(ProjectIndexTest, EntryCodecRoundTrip) {
  const std::string f = FreeEntry();
  const std::string bytes = Record(UsedEntry("Q1", 5, "240401", "1101"), f, f, f, f, f);
  platform::Record r{};
  std::copy(bytes.begin(), bytes.end(), r.begin());
  const common::IndexRecordEntries entries = common::DecodeIndexRecord(r);
  EXPECT_TRUE(entries[0].IsInUse());
  EXPECT_EQ(entries[0].ProjectName, "Q1    ");
  EXPECT_EQ(entries[0].FloorCount, 5);
  EXPECT_EQ(entries[0].ModuleMm, 1820);
  EXPECT_TRUE(entries[0].Flag(4));
  EXPECT_FALSE(entries[0].Flag(3));
  EXPECT_FALSE(entries[1].IsInUse());
  EXPECT_EQ(common::EncodeIndexRecord(entries), r);
}

TEST_F(ProjectIndexTest, EveryFieldAtItsOffset) {
  // A stored entry with scale 3 and other values everywhere; a save of it writes the facts of
  // this save and scale 1, each at its own offset of the 42 bytes.
  std::string old = UsedEntry("K7", 4, "230101", "1");
  old[8] = '\x04';
  old[11] = '\x03';
  const std::string f = FreeEntry();
  SetBytes(Record(old, f, f, f, f, f));
  common::Guard g = ralvik_test::NoReports();
  ASSERT_TRUE(g.run([&] {
    common::IndexWorkingList list = common::ReadIndexWorkingList(g, folder);
    common::RecordIndexSave(list, "K7", IndexSaveFacts{20, 5, 6, 910, QDate(2031, 12, 9)});
    common::WriteIndexWorkingList(g, folder, list);
  }));
  const std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes.substr(0, 1), "1");
  EXPECT_EQ(bytes.substr(1, 6), "K7    ");
  EXPECT_EQ(bytes[7], '\x05');                        // FloorCount
  EXPECT_EQ(bytes[8], '\x06');                        // StructureCode
  EXPECT_EQ(bytes.substr(9, 2), std::string("\x8E\x03", 2));   // ModuleMm 910
  EXPECT_EQ(bytes.substr(11, 2), std::string("\x01\x00", 2));  // ScaleCode: always 1
  EXPECT_EQ(bytes.substr(13, 6), "311209");            // yymmdd
  EXPECT_EQ(bytes.substr(19, 23), "10000000000000000001000");  // positions 1 and 20
  EXPECT_EQ(bytes.substr(252, 4), std::string(4, '\0'));
}

TEST(IndexFloorCount, HighestPlaneWithAreaUpToTheFloorSetting) {
  struct Case {
    const char* name;
    std::vector<int> planesWithArea;  // planes whose box has width and height
    std::vector<int> flatPlanes;      // planes whose box has width only
    int buildingFloors;
    int expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}, 3, 2},
      {"one storey", {1}, {}, 3, 2},
      {"floors 1-3", {1, 2, 3}, {}, 4, 3},
      {"floor 4 above the setting", {1, 2, 3, 4}, {}, 3, 2},
      {"four faces, 4 floors", {1, 2, 3, 4}, {}, 4, 4},
      {"five floors", {5}, {}, 5, 5},
      {"a flat box does not count", {1, 2}, {3}, 5, 2},
  };
  for (const Case& c : cases) {
    common::ContentBoxes b;
    for (int p : c.planesWithArea) b(p) = {0, 960, 0, 960};
    for (int p : c.flatPlanes) b(p) = {0, 960, 50, 50};
    EXPECT_EQ(common::IndexFloorCount(b, c.buildingFloors), c.expected) << c.name;
  }
}

TEST(PlanDrawingFlagPosition, KindsToPositions) {
  const int expected[13] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 4, 20, 10, 11};
  for (int kind = 0; kind <= 12; ++kind)
    EXPECT_EQ(common::PlanDrawingFlagPosition(kind), expected[kind]) << kind;
  EXPECT_EQ(common::PlanDrawingFlagPosition(13), 0);
}

}  // namespace
