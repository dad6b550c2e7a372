// RalvikFrame's settings files: the readers on missing, empty, short and damaged files (they
// read as empty, the Parts' fallbacks apply, nothing is created), the dialogs' writers (only
// their own fields change, every other byte stays), and a seeded fuzz run of all readers.

#include <gtest/gtest.h>

#include <random>

#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/timber_name_file.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "tests/support/temp_folder_test.h"

namespace {

using namespace common;

void Put16(std::string& b, std::size_t at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
int Get16(const std::string& b, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}
void PutText(std::string& b, std::size_t at, const char* utf8, std::size_t width) {
  b.replace(at, width, platform::FixedCp932(QString::fromUtf8(utf8), width));
}
// A letter followed by a number ("C12"). Appended rather than "C" + to_string(n): GCC 12
// warns of a bound beyond any object in an optimised build where a literal is put before a
// string.
std::string Tagged(char letter, int n) {
  std::string s(1, letter);
  s += std::to_string(n);
  return s;
}

// Bytes that look like nothing any writer would leave: a different value in every byte.
std::string Patterned(std::size_t n) {
  std::string b(n, '\0');
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<char>(0x41 + i % 23);
  return b;
}

class PitchSizeFileTest : public ralvik_test::TempFolderTest {};

TEST_F(PitchSizeFileTest, MissingEmptyShortOrOutOfRangeReadAsTheFallbacks) {
  std::string ranged(256, '\0');
  // Fields 0-5 (positions 14-24), field 6 (0), fields 7-9 (2-6), 10 and 11 (8, 10).
  const int stored[13] = {29, 1000, 30, 999, 0, -1, 77, 301, 29, 1000, 31, 998, -5};
  for (int k = 1; k <= 13; ++k) Put16(ranged, 4 * (k - 1), stored[k - 1]);
  std::string big(256, '\0');
  Put16(big, 16, 32000);  // a reinforcement amount far above 300.00 kg/m²: no upper bound
  Put16(big, 20, 1);

  const std::array<int16_t, 12> fallbacks = {300, 300, 300, 300, 300, 300,
                                             400, 120, 120, 120, 500, 1500};
  struct Case {
    const char* what;
    const char* file;  // null: no file
    std::string bytes;
    std::array<int16_t, 12> fields;
    int16_t value1;  // the raw value 1 the modes read
  } cases[] = {
      {"no file", nullptr, "", fallbacks, 0},
      {"an empty file", "KSIZE.K", "", fallbacks, 0},
      {"255 bytes", "KSIZE.K", std::string(255, '\x01'), fallbacks, 0},
      {"values on both sides of the ranges", "KSIZE.K", ranged,
       {301, 300, 300, 31, 998, 300, 400, 120, 30, 999, 500, 1500}, 29},
      {"no upper bound on the reinforcement", "KSIZE.K", big,
       {300, 300, 300, 300, 300, 300, 400, 120, 120, 120, 32000, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = PathOf("KSIZE.K");
    if (platform::FileExists(path)) platform::DeleteFile(path);
    if (c.file) WriteFile(c.file, c.bytes);
    EXPECT_EQ(ReadPitchSizeFields(path), c.fields);
    EXPECT_EQ(ReadPitchSizeValues(path)[0], c.value1);
    EXPECT_EQ(platform::FileExists(path), c.file != nullptr) << "reading never creates the file";
  }
}

TEST_F(PitchSizeFileTest, RegisteringWritesTheTwelvePositionsAndNothingElse) {
  const std::string before = Patterned(512);  // record 2 is no settings record: it stays too
  const QString path = WriteFile("KSIZE.K", before);
  const std::array<int16_t, 12> fields = {301, 302, 303, 304, 305, 306,
                                          406, 107, 108, 109, 510, 1511};
  ASSERT_TRUE(WritePitchSizeFields(path, fields));
  std::string expected = before;
  const int positions[12] = {14, 16, 18, 20, 22, 24, 0, 2, 4, 6, 8, 10};
  for (int i = 0; i < 12; ++i) Put16(expected, 2 * positions[i], fields[i]);
  EXPECT_EQ(Contents(path), expected);

  // Without a whole record, record 1 is written: zeros but for the twelve fields.
  std::string fresh(256, '\0');
  for (int i = 0; i < 12; ++i) Put16(fresh, 2 * positions[i], fields[i]);
  const QString empty = WriteFile("EMPTY.K", std::string(100, '\x07'));
  EXPECT_TRUE(WritePitchSizeFields(empty, fields));
  EXPECT_EQ(Contents(empty), fresh);
  EXPECT_TRUE(WritePitchSizeFields(PathOf("NONE.K"), fields));
  EXPECT_EQ(Contents(PathOf("NONE.K")), fresh);
}

// A timber-name file of n records whose entry e carries its number in every numeric field and
// its species, grade or other name (species "S<s>", grade "G<g>", other "O<n>").
std::string TimberFile(int records) {
  std::string b(256 * records, '\0');
  for (int e = 1; e <= 4 * records; ++e) {
    const std::size_t at = 64 * (e - 1);
    b.replace(at, 4, Tagged('C', e % 1000));
    b.replace(at, 64, b.substr(at, 4) + std::string(60, ' '));
    const std::string name = e <= 140 ? Tagged('S', (e - 1) / 14 + 1) : Tagged('O', e - 140);
    const std::string grade = e <= 140 ? Tagged('G', (e - 1) % 14 + 1) : "";
    b.replace(at + 4, name.size(), name);
    b.replace(at + 16, grade.size(), grade);
    for (int i = 0; i < 10; ++i) Put16(b, at + 26 + 2 * i, e);
    Put16(b, at + 46, 400 + e);
    Put16(b, at + 48, 300 + e);
    Put16(b, at + 62, -e);
  }
  return b;
}

class TimberNameFileTest : public ralvik_test::TempFolderTest {};

TEST_F(TimberNameFileTest, EntriesAreFoundByNumberAndListsNeedTheirRecords) {
  const QString path = WriteFile("ZAI01.K", TimberFile(50));
  const TimberNameTable table = TimberNameTable::Read(path);
  // Entry 36 is species 3 grade 8 in record 9, slot 3.
  const auto e36 = table.Entry(36);
  ASSERT_TRUE(e36);
  EXPECT_EQ(e36->NameText(), QStringLiteral("S3          "));
  EXPECT_EQ(e36->ShortGrade(), QStringLiteral("G8   "));
  EXPECT_EQ(e36->FirstStockLength, 436);
  EXPECT_EQ(e36->SecondStockLength, 336);
  EXPECT_EQ(e36->Value, -36);
  EXPECT_FALSE(table.Entry(0));
  EXPECT_FALSE(table.Entry(201));

  struct Case {
    int records;
    std::size_t captions, dialogNames;
    bool picks;
    bool entry140;
  } cases[] = {{0, 0, 0, false, false},  {31, 0, 0, false, false}, {32, 10, 44, false, false},
               {39, 10, 44, false, true}, {40, 10, 44, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    const QString p = WriteFile("SHORT.K", TimberFile(c.records));
    EXPECT_EQ(ReadTimberSpeciesCaptions(p).size(), c.captions);
    EXPECT_EQ(ReadTimberDialogNames(p).size(), c.dialogNames);
    const auto picks = ReadTimberPickList(p);
    ASSERT_EQ(picks.size(), 160u);
    EXPECT_EQ(picks[0], c.picks ? QStringLiteral("S1    G1   ") : QString());
    EXPECT_EQ(ReadTimberNameEntry(p, 140).has_value(), c.entry140);
  }
  const auto names = ReadTimberDialogNames(WriteFile("A.K", TimberFile(32)));
  EXPECT_EQ(names[9], QStringLiteral("S10         "));
  EXPECT_EQ(names[10 + 13], QStringLiteral("G14       "));
  EXPECT_EQ(names[24], QString(12, u' ')) << "records 36-40 past the end read as blanks";

  EXPECT_TRUE(ReadTimberSpeciesCaptions(PathOf("NONE.K")).empty());
  EXPECT_FALSE(platform::FileExists(PathOf("NONE.K")));
}

TEST_F(TimberNameFileTest, BrokenShiftJisReadsAsQuestionMarksNeverBeyondTheField) {
  std::string b = TimberFile(40);
  // Species 1's name: a double-byte character cut by the caption's 10 bytes, then a stray
  // trail byte; species 2's grade ends in a lone lead byte.
  b.replace(4, 12, std::string("ABCDEFGHI\x88\xEA\x7F", 12));
  b.replace(64 * 14 + 16, 10, std::string("G2       \x81", 10));
  const QString path = WriteFile("ZAI01.K", b);
  EXPECT_EQ(ReadTimberSpeciesCaptions(path)[0], QStringLiteral("ABCDEFGHI?"));
  EXPECT_EQ(ReadTimberPickList(path)[14], QStringLiteral("S2    G2   "));
  EXPECT_EQ(ReadTimberNameEntry(path, 15)->GradeText(), QStringLiteral("G2       ?"));
}

TEST_F(TimberNameFileTest, RegisteringRenamesWholeSpeciesAndGradesAndKeepsEveryOtherByte) {
  const std::string before = TimberFile(50);
  const QString path = WriteFile("ZAI01.K", before);
  std::vector<QString> names = ReadTimberDialogNames(path);
  names[2] = QStringLiteral("檜");     // species 3
  names[11] = QStringLiteral("一等"); // grade B
  names[24] = QStringLiteral("合板");  // other name 1
  WriteTimberDialogNames(path, names);

  std::string expected = before;
  for (int e = 29; e <= 42; ++e) PutText(expected, 64 * (e - 1) + 4, "檜", 12);
  for (int s = 1; s <= 10; ++s) PutText(expected, 64 * (14 * (s - 1) + 1) + 16, "一等", 10);
  PutText(expected, 64 * 140 + 4, "合板", 12);
  EXPECT_EQ(Contents(path), expected);
}

TEST_F(TimberNameFileTest, RegisteringIntoAShortFileWritesRecordsOneToForty) {
  const QString path = WriteFile("ZAI01.K", TimberFile(2));
  std::vector<QString> names(44);
  for (int i = 0; i < 44; ++i) names[i] = QStringLiteral("N%1").arg(i + 1);
  WriteTimberDialogNames(path, names);
  const std::string b = Contents(path);
  ASSERT_EQ(b.size(), 40u * 256);
  EXPECT_EQ(Get16(b, 46), 401) << "record 1 keeps its numbers";
  const TimberNameTable table = TimberNameTable::Read(path);
  const TimberNameEntry e = *table.Entry(TimberPairEntry(10, 14));  // record 35, slot 3
  EXPECT_EQ(e.NameText(), QStringLiteral("N10         "));
  EXPECT_EQ(e.GradeText(), QStringLiteral("N24       "));
  EXPECT_EQ(e.FirstStockLength, 0) << "a new record: zero numbers (the 4 m and 3 m defaults)";
  EXPECT_EQ(e.Code, "    ");
  EXPECT_EQ(table.Entry(OtherMaterialEntry(20))->NameText(), QStringLiteral("N44         "));
}

// A member settings file of n records: member m's code is m, its species "M<m>", grade "g<m>",
// further text "F<m>", and its two sizes 1000 + m and 2000 + m; every other size integer -1.
std::string MemberFile(int records) {
  std::string b(256 * std::max(records, 18), '\0');
  for (int m = 1; m <= 45; ++m) {
    const std::size_t at = 256 * ((m - 1) / 3) + 84 * ((m - 1) % 3);
    Put16(b, at, m);
    PutText(b, at + 2, Tagged('M', m).c_str(), 12);
    PutText(b, at + 14, Tagged('g', m).c_str(), 10);
    PutText(b, at + 24, Tagged('F', m).c_str(), 60);
  }
  for (int r = 16; r <= 18; ++r)
    for (int p = 0; p < 120; ++p) Put16(b, 256 * (r - 1) + 2 * p, -1);
  for (int m = 1; m <= 45; ++m) {
    const std::size_t at = 256 * (15 + (m - 1) / 15) + 12 * ((m - 1) % 15);
    Put16(b, at, 1000 + m);
    Put16(b, at + 2, 2000 + m);
  }
  b.resize(256 * records);
  return b;
}

class MemberSettingFileTest : public ralvik_test::TempFolderTest {};

TEST_F(MemberSettingFileTest, EighteenRecordsAreReadFewerReadAsEmpty) {
  for (int records : {0, 1, 17, 18, 19}) {
    SCOPED_TRACE(records);
    const MemberSettings s = ReadMemberSettings(WriteFile("ZAISET.K", MemberFile(records)));
    EXPECT_EQ(s.Read, records >= 18);
    const MemberSetting& m36 = s.Member(36);  // record 12, entry 2; sizes in record 18 at 30-31
    EXPECT_EQ(m36.Entry.Code, records >= 18 ? 36 : 0);
    EXPECT_EQ(m36.Entry.ShortSpecies(), records >= 18 ? QStringLiteral("M36   ") : QString(6, u' '));
    EXPECT_EQ(m36.FirstSize, records >= 18 ? 1036 : 0);
    EXPECT_EQ(s.Member(45).SecondSize, records >= 18 ? 2045 : 0);
  }
  EXPECT_FALSE(ReadMemberSettings(PathOf("NONE.K")).Read);
  EXPECT_FALSE(platform::FileExists(PathOf("NONE.K")));
}

TEST_F(MemberSettingFileTest, RegisteringWritesSpeciesGradeAndSizesOfMembersOneToThirtyFive) {
  const std::string before = MemberFile(18);
  const QString path = WriteFile("ZAISET.K", before);
  std::vector<MemberDialogRow> rows(35);
  const MemberSettings stored = ReadMemberSettings(path);
  for (int m = 1; m <= 35; ++m) {
    const MemberSetting& s = stored.Member(m);
    rows[m - 1] = {s.Entry.SpeciesText(), s.Entry.GradeText(), s.FirstSize, s.SecondSize};
  }
  rows[0] = {QStringLiteral("米松"), QString(), 120, 0};         // member 1
  rows[34] = {QStringLiteral("杉"), QStringLiteral("一等"), 15, 90};  // member 35
  WriteMemberDialogRows(path, rows);

  std::string expected = before;
  PutText(expected, 2, "米松", 12);
  PutText(expected, 14, "", 10);
  Put16(expected, 256 * 15, 120);
  Put16(expected, 256 * 15 + 2, 0);
  PutText(expected, 256 * 11 + 84 + 2, "杉", 12);  // record 12, entry 1
  PutText(expected, 256 * 11 + 84 + 14, "一等", 10);
  Put16(expected, 256 * 17 + 48, 15);  // record 18, positions 24-25
  Put16(expected, 256 * 17 + 50, 90);
  EXPECT_EQ(Contents(path), expected);
}

TEST_F(MemberSettingFileTest, RegisteringIntoAShortFileKeepsWhatItHeldAndFillsTheRestBlank) {
  const QString path = WriteFile("ZAISET.K", MemberFile(2));
  WriteMemberDialogRows(path, std::vector<MemberDialogRow>(35, {QStringLiteral("杉"), {}, 90, 45}));
  const MemberSettings s = ReadMemberSettings(path);
  ASSERT_TRUE(s.Read);
  EXPECT_EQ(s.Member(1).Entry.Code, 1) << "a record the file held keeps its codes";
  EXPECT_EQ(s.Member(1).Entry.Further.substr(0, 2), "F1");
  EXPECT_EQ(s.Member(7).Entry.Code, 0);
  EXPECT_EQ(s.Member(7).Entry.Further, std::string(60, ' '));
  EXPECT_EQ(s.Member(35).FirstSize, 90);
  EXPECT_EQ(s.Member(40).Entry, MemberSettingEntry::Blank()) << "records 13-15 come in blank";
  EXPECT_EQ(s.Member(40).FirstSize, 0);
}

// Random files of every length through every reader: no reader fails, reads past its bytes or
// gives a result outside its rules. The sanitizers watch the bytes.
TEST(SettingsFilesFuzz, RandomFilesReadWithinTheRules) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::mt19937 random(40);
  for (int round = 0; round < 120; ++round) {
    const std::size_t length = random() % (52 * 256);
    std::string b(length, '\0');
    for (char& c : b) c = static_cast<char>(random() & 0xFF);
    const QString path = ralvik_test::WriteWholeFile(dir.path() + "/F.K", b);
    const int records = static_cast<int>(length / 256);

    const auto fields = ReadPitchSizeFields(path);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(PitchSizeFieldReadable(i, fields[i])) << i;

    const auto captions = ReadTimberSpeciesCaptions(path);
    EXPECT_EQ(captions.size(), records >= 32 ? 10u : 0u);
    for (const QString& c : captions) EXPECT_LE(c.size(), 10);
    const auto picks = ReadTimberPickList(path);
    ASSERT_EQ(picks.size(), 160u);
    for (const QString& p : picks) EXPECT_EQ(p.size(), records >= 40 ? 11 : 0);
    const int e = static_cast<int>(random() % 220) - 10;
    EXPECT_EQ(ReadTimberNameEntry(path, e).has_value(), e >= 1 && e <= 200 && (e - 1) / 4 < records);

    const MemberSettings members = ReadMemberSettings(path);
    EXPECT_EQ(members.Read, records >= 18);
    for (const MemberSetting& m : members.Members) {
      EXPECT_EQ(m.Entry.ShortSpecies().size(), 6);
      EXPECT_EQ(m.Entry.ShortGrade().size(), 5);
    }
    // And what a dialog registers into such a file reads back as registered.
    std::vector<MemberDialogRow> rows(35, {QStringLiteral("杉"), QStringLiteral("一等"), 105, 120});
    WriteMemberDialogRows(path, rows);
    EXPECT_EQ(ReadMemberSettings(path).Member(35).Entry.ShortGrade(), QStringLiteral("一等   "));
  }
}

}  // namespace
