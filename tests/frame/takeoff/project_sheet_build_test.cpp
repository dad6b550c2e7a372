// the project sheet ".S1" as the take-off's first stage writes it: golden records of a
// small project, the room records' rule, the list codes, the choices of the start dialog, bad
// settings files and a failing write.
#include <gtest/gtest.h>

#include <QFile>

#include "common/files/damaged_files.h"
#include "frame/files/project_sheet.h"
#include "frame/takeoff/takeoff.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

using platform::MsgResult;
using takeoff_test::MemberRow;
using takeoff_test::Sj;

// Members with known texts and codes; the codes of entries 2 and 4-7 test the raise to the
// fourth grade (15 -> 18, 0 -> 4, 44 -> 46, -3 -> 4; 19 stays).
const std::vector<MemberRow> kMembers = {
    {1, "ヒノキ", "特一等", 15, 105, 105}, {3, "ベイツガ", "", 29, 90, 90},
    {4, "ベイマツ", "一等", 30},          {6, "スギ", "特一等", 15},
    {7, "ヒノキ", "一等", 19},            {8, "スギ", "", 16},
    {11, "スギ", "", 17},                 {13, "ラワン", "", 100},
    {17, "ベイツガ", "", 31},             {22, "スギ", "", 2},
    {25, "ヒノキ", "上小節", 0},          {26, "ヒノキ", "無節", 44},
    {28, "スギ", "一等", -3},
};

// A record laid out by byte offsets, as the file's tables give them.
struct Layout {
  // Starts as zeros, so bytes that no call sets are expected to be 0 in the file; the index and
  // room records rely on this for their tails.
  platform::Record r{};
  // Writes exactly `width` bytes: a shorter text is filled up with spaces and a longer one is cut.
  // The width counts bytes of the converted text, not characters.
  Layout& Text(int at, const std::string& bytes, int width) {
    for (int i = 0; i < width; ++i) r[static_cast<size_t>(at + i)] = i < static_cast<int>(bytes.size()) ? static_cast<uint8_t>(bytes[static_cast<size_t>(i)]) : ' ';
    return *this;
  }
  // Stores the low byte first. Going through uint16_t keeps the shift well defined for negative
  // values.
  Layout& Int(int at, int16_t v) {
    r[static_cast<size_t>(at)] = static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xff);
    r[static_cast<size_t>(at + 1)] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    return *this;
  }
  std::string Bytes() const { return std::string(r.begin(), r.end()); }
};

// Item entry k (0-3) of an item record.
void Item(Layout& l, int k, const std::string& text, int16_t code) {
  // Four entries of 62 bytes take 248 of the 256 bytes, so the last one also blanks the 8 left
  // over: 34 bytes of filler instead of 26.
  const int at = 62 * k;
  l.Text(at, text, 32).Int(at + 32, 0).Int(at + 34, code).Text(at + 36, "", k == 3 ? 34 : 26);
}
void List(Layout& l, int k, const std::string& text, int16_t code) {
  // Six entries of 40 bytes take 240 bytes; the last one carries 16 more blanks, 18 instead of 2,
  // to reach 256.
  const int at = 40 * k;
  l.Text(at, text, 36).Int(at + 36, code).Text(at + 38, "", k == 5 ? 18 : 2);
}
// Converts before it pads, so that the width is met in stored bytes; a text of two-byte characters
// would come out too long if it were padded first.
std::string Pad(const char* utf8, int width) {
  std::string s = Sj(utf8);
  s.resize(static_cast<size_t>(width), ' ');
  return s;
}

class SpecSheet : public takeoff_test::TakeoffTest {
 protected:
  // Fills the four hand-over words that the build reads. A build sets them back to 0, so a test
  // that depends on the choices has to call this before each build.
  void Choose(float apron, float termite, float insulation, float ceiling) {
    P.SavedClickY(1) = apron;
    P.SavedClickY(2) = termite;
    P.SavedClickY(3) = insulation;
    P.SavedClickY(4) = ceiling;
  }
  // Tells whether the guarded run came to its end, not whether a sheet was made: the value
  // SpecSheetBuild returns is dropped here.
  bool Build() {
    common::Guard g = P.MakeGuard();
    return g.run([&] { frame::SpecSheetBuild(P); });
  }
  // Records count from 1, so record 6 starts at byte 1280. The file is read afresh on each call. A
  // record past the end of a short file makes substr throw or gives fewer than 256 bytes.
  std::string Record(int r) const {
    const std::string all = Bytes(frame::SpecSheetPath(P));
    return all.substr(static_cast<size_t>(256 * (r - 1)), 256);
  }
  frame::SpecSheet Sheet() const { return frame::SpecSheet::Read(frame::SpecSheetPath(P)); }
  // Floor f with n rooms of code 3 on a two-floor plan.
  void Rooms(int f, int n, int16_t code = 3) {
    for (int i = 0; i < n; ++i) ralvik_test::AddRoom(plan, f, code, i * 10, 0, i * 10 + 10, 10);
  }
};

TEST_F(SpecSheet, GoldenRecordsOfTwoFloorsWithARoomOfEachKindAndAPorch) {
  WriteMemberSettings(kMembers);
  ralvik_test::AddRoom(plan, 1, 2, 0, 0, 1920, 1920);     // 和室
  ralvik_test::AddRoom(plan, 1, 6, 0, 1920, 960, 2400);   // ポーチ
  ralvik_test::AddRoom(plan, 1, 3, 1920, 0, 3840, 1920);  // 洋室
  SavePlan(2);
  // The first two choices run against intuition: apron 0 becomes 有り with code 2, termite 1 becomes
  // 無し with code 1. Insulation 2 becomes code 3, one above the choice.
  Choose(0, 1, 2, 2400);
  ASSERT_TRUE(Build());

  const std::string blank(256, ' ');
  EXPECT_EQ(Record(1), blank);
  EXPECT_EQ(Record(2), blank);
  Layout r3, r4, r5, r6, r7;
  Item(r3, 0, Sj("無筋コンクリート布基礎"), 1);
  for (int k = 1; k < 4; ++k) Item(r3, k, "", 1);
  Item(r4, 0, Sj("瓦"), 1);
  Item(r4, 1, "", 1);
  Item(r4, 2, Sj("塩ビ丸型"), 1);
  Item(r4, 3, Sj("瓦"), 1);
  Item(r5, 0, Pad("ラワン", 12), 100);  // member 13's species field
  Item(r5, 1, Sj("シルバーサッシ"), 1);
  Item(r5, 2, "", 1);
  Item(r5, 3, "", 1);
  Item(r6, 0, Sj("瓦"), 1);
  Item(r6, 1, Sj("有り"), 2);
  Item(r6, 2, Sj("無し"), 1);
  Item(r6, 3, Sj("天井・外壁"), 3);
  // Items 17-20 carry code 0, unlike the blank items before them, which carry 1.
  for (int k = 0; k < 4; ++k) Item(r7, k, "", 0);
  EXPECT_EQ(Record(3), r3.Bytes());
  EXPECT_EQ(Record(4), r4.Bytes());
  EXPECT_EQ(Record(5), r5.Bytes());
  EXPECT_EQ(Record(6), r6.Bytes());
  EXPECT_EQ(Record(7), r7.Bytes());

  Layout r8, r9, r10;
  // Entry 1 comes from member 1 and entry 2 from member 6. Both have code 15 in the settings, but
  // only entry 2 is raised, to 18, so the raise belongs to the entry and not to the code.
  List(r8, 0, Pad("ヒノキ", 12) + Pad("特一等", 10), 15);
  List(r8, 1, Pad("スギ", 12) + Pad("特一等", 10), 18);
  List(r8, 2, Pad("ベイマツ", 12) + Pad("一等", 10), 30);
  List(r8, 3, Pad("ヒノキ", 12) + Pad("上小節", 10), 4);
  List(r8, 4, Pad("ヒノキ", 12) + Pad("無節", 10), 46);
  List(r8, 5, Pad("スギ", 12) + Pad("一等", 10), 4);
  List(r9, 0, Pad("ヒノキ", 12) + Pad("一等", 10), 19);
  List(r9, 1, Pad("ベイツガ", 12), 29);
  List(r9, 2, Pad("スギ", 12), 16);
  List(r9, 3, Pad("スギ", 12), 2);
  List(r9, 4, Pad("スギ", 12), 17);
  List(r9, 5, Pad("ベイツガ", 12), 31);
  // Entries 13-15 are fixed texts that no row of kMembers supplies; 16-18 stay blank with code 0.
  List(r10, 0, Sj("３．５寸角"), 1);
  List(r10, 1, Sj("３．５寸角"), 1);
  List(r10, 2, Sj("無  し"), 1);
  for (int k = 3; k < 6; ++k) List(r10, k, "", 0);
  EXPECT_EQ(Record(8), r8.Bytes());
  EXPECT_EQ(Record(9), r9.Bytes());
  EXPECT_EQ(Record(10), r10.Bytes());

  // Ten records of six entries make the 60 options, each a blank text and two zero values; the
  // last entry of a record is padded up to byte 256.
  Layout option;
  for (int k = 0; k < 6; ++k)
    option.Text(40 * k, "", 32).Int(40 * k + 32, 0).Int(40 * k + 34, 0).Text(40 * k + 36, "", k == 5 ? 20 : 4);
  for (int r = 11; r <= 20; ++r) EXPECT_EQ(Record(r), option.Bytes()) << r;

  Layout r21, r22;
  // The index holds, for each floor, the number after its last room record, counted from 1 behind
  // the index. Floor 1 has record 22 alone, so its end is 2; floor 2 has record 23, so its end is
  // 3.
  r21.Int(0, 2).Int(2, 3);
  // Twelve values of two bytes to a room: the corners in fields 0-3, the code in 4, the ceiling
  // height in 8. The porch, code 6, lies between the two rooms in the plan but gets no entry, so
  // the second room follows at byte 24.
  const int16_t washitsu[12] = {0, 0, 1920, 1920, 2, 1, 1, 1, 2400, 0, 0, 0};
  const int16_t yoshitsu[12] = {1920, 0, 3840, 1920, 3, 1, 1, 1, 2400, 0, 0, 0};
  for (int i = 0; i < 12; ++i) {
    r22.Int(2 * i, washitsu[i]);
    r22.Int(24 + 2 * i, yoshitsu[i]);
  }
  EXPECT_EQ(Record(21), r21.Bytes());
  EXPECT_EQ(Record(22), r22.Bytes());
  // A floor without rooms still gets one record, all zeros.
  EXPECT_EQ(Record(23), std::string(256, '\0'));
  EXPECT_EQ(Bytes(frame::SpecSheetPath(P)).size(), 23u * 256u);

  // The hand-over words are spent; the floor counter ends at the floor count.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(P.SavedClickY(i), 0.0f) << i;
  EXPECT_EQ(P.CurrentFloor, 2);
  // The readers at the sheet's offsets.
  const frame::SpecSheet s = Sheet();
  // Items run four to a record from record 3, so item 9 is the first entry of record 5 and item 16
  // the last of record 6.
  EXPECT_EQ(s.ItemCode(1), 1);
  EXPECT_EQ(s.ItemCode(9), 100);
  EXPECT_EQ(s.ItemCode(16), 3);
  // List entries run six to a record from record 8: entry 2 is the second of record 8, entry 12
  // the last of record 9.
  EXPECT_EQ(s.ListCode(2), 18);
  EXPECT_EQ(s.ListCode(12), 31);
  EXPECT_EQ(s.OptionValues(60), (std::array<int16_t, 2>{0, 0}));
  ASSERT_EQ(s.Rooms(1).size(), 2u);
  EXPECT_EQ(s.Rooms(1)[1][4], 3);
  EXPECT_TRUE(s.Rooms(2).empty());
}

TEST_F(SpecSheet, RoomRecordsFollowTheCountOfRoomsAndPassOverNegativeCodes) {
  // The expected counts follow (rooms + 1) / 10 + 1 in whole numbers: 9 rooms give 10 / 10 + 1 = 2
  // records although ten rooms fit in one, 18 give 19 / 10 + 1 = 2, and 19 give 20 / 10 + 1 = 3.
  const struct {
    int rooms;
    int negatives;  // rooms of code -5 among them, first on the floor
    int records;
  } cases[] = {{0, 0, 1}, {9, 0, 2}, {10, 0, 2}, {18, 0, 2}, {19, 0, 3}, {9, 3, 2}, {1000, 0, 101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rooms << " rooms, " << c.negatives << " negative");
    common::ShapePlanTables(plan);
    common::ResetPlanCounts(plan);
    Rooms(1, c.negatives, -5);
    Rooms(1, c.rooms);
    // Neither this room nor the next may reach the sheet: the size checked below is c.rooms alone.
    ralvik_test::AddRoom(plan, 1, 22, 0, 0, 5, 5);    // その他
    ralvik_test::AddRoom(plan, 1, 101, 0, 0, 5, 5);   // four-point outline
    SavePlan(2);
    // A rebuild leaves old records standing at the end of the file. Without the removal, the case
    // of 9 rooms after that of 19 would find 25 records instead of 24.
    QFile::remove(frame::SpecSheetPath(P));
    Choose(0, 0, 0, 2400);
    ASSERT_TRUE(Build());
    const frame::SpecSheet s = Sheet();
    EXPECT_EQ(s.RoomEnd(1), 1 + c.records);
    EXPECT_EQ(s.RoomEnd(2), 2 + c.records);
    EXPECT_EQ(s.RoomEnd(3), 0);
    EXPECT_EQ(static_cast<int>(s.Rooms(1).size()), c.rooms);
    // Every record written whole: the file ends with floor 2's record.
    EXPECT_EQ(s.Records(), 21 + 1 + c.records);
  }
}

TEST_F(SpecSheet, ThreeFloorsWithRoomsOnTheFirstAndATriangle) {
  Rooms(1, 12);
  ralvik_test::AddRoom(plan, 1, 4, 0, 0, 10, 10);
  plan.PlanRooms(6, 1, plan.PlanRoomCount(1) - 1) = 7;  // fields 6-7 of a rectangle: not written
  plan.PlanRooms(7, 1, plan.PlanRoomCount(1) - 1) = 8;
  ralvik_test::AddThreePointRoom(plan, 1, 5, 0, 0, 10, 0, 5, 9, 3);
  SavePlan(3);
  // 2399.5 is exact in a float and lies halfway between two whole heights; a plain cut would give
  // 2399.
  Choose(1, 1, 3, 2399.5f);
  ASSERT_TRUE(Build());
  const frame::SpecSheet s = Sheet();
  EXPECT_EQ(s.RoomEnd(1), 3);  // 14 rooms: two records
  EXPECT_EQ(s.RoomEnd(2), 4);
  EXPECT_EQ(s.RoomEnd(3), 5);
  EXPECT_EQ(s.RoomEnd(4), 0);
  const auto rooms = s.Rooms(1);
  ASSERT_EQ(rooms.size(), 14u);
  EXPECT_EQ(rooms[12][8], 2400);  // half to even
  EXPECT_EQ(rooms[12][10], 0);
  EXPECT_EQ(rooms[12][11], 0);
  // The triangle's third corner, 5 and 9, goes to fields 10 and 11, which stay 0 for the rectangle
  // before it; field 9 is 10003.
  EXPECT_EQ(rooms[13][9], 10003);
  EXPECT_EQ(rooms[13][10], 5);
  EXPECT_EQ(rooms[13][11], 9);
  EXPECT_EQ(P.CurrentFloor, 3);
}

TEST_F(SpecSheet, TheStartDialogsChoicesBecomeItemsFourteenToSixteen) {
  SavePlan(2);
  const struct {
    float apron, termite, insulation;
    const char* text;
    int16_t code14, code15, code16;
  } cases[] = {{0, 0, 0, "無し", 2, 2, 1}, {1, 0, 1, "外壁のみ", 1, 2, 2}, {0, 1, 2, "天井・外壁", 2, 1, 3},
               {1, 1, 3, "天井・外壁・床下", 1, 1, 4}, {0, 0, 7, "天井・外壁・床下", 2, 2, 4}};
  // Apron and termite turn 0 into code 2 and 1 into code 1. Insulation gives the choice plus one,
  // held at 4: 3 and 7 both end as code 4 with the same text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Choose(c.apron, c.termite, c.insulation, 2400);
    ASSERT_TRUE(Build());
    const frame::SpecSheet s = Sheet();
    EXPECT_EQ(s.ItemCode(14), c.code14);
    EXPECT_EQ(s.ItemCode(15), c.code15);
    EXPECT_EQ(s.ItemCode(16), c.code16);
    // Byte 186 is 3 x 62, the start of item 16's text in record 6.
    EXPECT_EQ(Record(6).substr(186, 32), Pad(c.text, 32));
  }
}

TEST_F(SpecSheet, ARerunWithFewerRoomsKeepsTheOldRecordsBehindTheIndex) {
  Rooms(1, 25);
  SavePlan(1);
  Choose(0, 0, 0, 2400);
  ASSERT_TRUE(Build());
  const std::string first = Bytes(frame::SpecSheetPath(P));
  ASSERT_EQ(first.size(), 24u * 256u);  // records 22-24
  common::ShapePlanTables(plan);
    common::ResetPlanCounts(plan);
  Rooms(1, 3);
  SavePlan(1);
  // Runs without Choose, on the words the first build has spent, so the checks below look only at
  // sizes, the index and the left-over records, not at room heights.
  ASSERT_TRUE(Build());
  const std::string second = Bytes(frame::SpecSheetPath(P));
  ASSERT_EQ(second.size(), first.size());
  // Three rooms need record 22 alone. Offset 22 x 256 is the start of record 23, so this compares
  // records 23 and 24, which only the first build wrote.
  EXPECT_EQ(second.substr(22 * 256), first.substr(22 * 256));
  EXPECT_EQ(Sheet().RoomEnd(1), 2);
  EXPECT_EQ(Sheet().Rooms(1).size(), 3u);
}

TEST_F(SpecSheet, MissingOrShortMemberSettingsGiveBlankTextsAndAreNotCreated) {
  SavePlan(2);
  // 0 stands for no file at all. With 17 records the file exists but is passed over as a whole:
  // even entry 1, which the full settings fill from member 1, comes out blank.
  for (int records : {0, 17}) {
    SCOPED_TRACE(records);
    QFile::remove(Path("ZAISET.K"));
    if (records) WriteMemberSettings(kMembers, records);
    Choose(0, 0, 0, 2400);
    ASSERT_TRUE(Build());
    EXPECT_EQ(QFile::exists(Path("ZAISET.K")), records != 0);
    Layout r8;
    // With no settings each code starts at 0. Entries 1 and 3 keep it, while entries 2 and 4-6 are
    // still raised to the fourth grade and become 4.
    List(r8, 0, "", 0);
    List(r8, 1, "", 4);
    List(r8, 2, "", 0);
    for (int k = 3; k < 6; ++k) List(r8, k, "", 4);
    EXPECT_EQ(Record(8), r8.Bytes());
    EXPECT_EQ(Sheet().ItemCode(9), 0);
  }
}

TEST_F(SpecSheet, AWriteFaultKeepsTheStoredSheetAndRetryCompletesIt) {
  WriteMemberSettings(kMembers);
  Rooms(1, 2);
  SavePlan(2);
  Choose(0, 0, 0, 2400);
  ASSERT_TRUE(Build());
  const std::string old = Bytes(frame::SpecSheetPath(P));
  common::ShapePlanTables(plan);
    common::ResetPlanCounts(plan);
  // Four rooms instead of two make the new sheet differ from the stored one; with equal plans the
  // comparison with `old` would pass even if the sheet had been replaced.
  Rooms(1, 4);
  SavePlan(2);
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(5, platform::err::DiskFull);
    ui.Answer(MsgResult::Cancel);
    Choose(0, 0, 0, 2400);
    // Cancel ends the guarded run early, which is what makes Build return false.
    EXPECT_FALSE(Build());
  }
  EXPECT_EQ(Bytes(frame::SpecSheetPath(P)), old);
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(5, platform::err::DiskFull);
    // One answer is enough, since the write goes through when it is tried again.
    ui.Answer(MsgResult::Retry);
    Choose(0, 0, 0, 2400);
    EXPECT_TRUE(Build());
  }
  EXPECT_EQ(Sheet().Rooms(1).size(), 4u);
}

// A stored sheet cut short (bytes, but fewer records than its list entries need) is kept aside
// and told once before the new one replaces it, and the new one is made from nothing: the same
// sheet as where none was stored. A plan that cannot be loaded makes no sheet.
TEST_F(SpecSheet, ASheetCutShortIsKeptAndToldAndTheNewOneOwesItNothing) {
  WriteMemberSettings(kMembers);
  Rooms(1, 2);
  SavePlan(2);
  Choose(0, 0, 0, 2400);
  ASSERT_TRUE(Build());
  const std::string fresh = Bytes(frame::SpecSheetPath(P));
  // One whole record and 44 bytes more. The filler is neither blank nor zero, so any of it carried
  // into the new sheet would show in the comparison with `fresh`.
  const std::string cut(300, '\x11');
  const QString path = frame::SpecSheetPath(P);
  ralvik_test::WriteWholeFile(path, cut);
  ui.Answer(MsgResult::OK, common::DamagedFileMessage(path, path + "~damaged"), QStringLiteral("ファイル確認"));
  Choose(0, 0, 0, 2400);
  ASSERT_TRUE(Build());
  EXPECT_EQ(Bytes(path + "~damaged"), cut);
  EXPECT_EQ(Bytes(path), fresh);

  // A project the index does not list: told there, and the stored sheet stays as it is.
  P.ProjectName = QStringLiteral("NONE");
  // The path is asked for again because `path` was taken under the former project name.
  ralvik_test::WriteWholeFile(frame::SpecSheetPath(P), cut);
  ui.Answer(MsgResult::OK);
  Choose(0, 0, 0, 2400);
  // Starts as true so that the check below proves the build itself returned false. Build() cannot
  // be used here, as it drops that value: the guarded run succeeds although no sheet is made.
  bool built = true;
  common::Guard g = P.MakeGuard();
  ASSERT_TRUE(g.run([&] { built = frame::SpecSheetBuild(P); }));
  EXPECT_FALSE(built);
  EXPECT_EQ(Bytes(frame::SpecSheetPath(P)), cut);
}

}  // namespace
