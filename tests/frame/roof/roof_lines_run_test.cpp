// A whole roof-line run and its inputs: the files it reads and never makes, the levels of the
// floors, the rafter pitch, what it leaves behind, and a failure on the way.
#include <gtest/gtest.h>

#include "common/files/drawing_records.h"
#include "common/settings/pitch_size_file.h"
#include "platform/file_faults.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

using platform::MsgResult;

// Puts project files in place, then either makes a whole run with GenerateRoofLines or calls
// single input steps on a fresh RoofLinesWork, and checks what is left in P, on disk and in the
// boxes shown. A roof plan reaches the run through the .M2 that WriteRoofPlan stores, so the plan
// tables are filled before that call, and answers to boxes are queued before the run. A finished
// run returns true with DrawingCode 3 and a .K7; a failed one returns false and leaves DrawingCode
// and the member counts as they were. Those counts are the next free slot, so 1 means no members.
class RoofLinesRun : public RoofLinesTest {
 protected:
  // Record numbers start at 1. Each record starts zeroed and fill, when given, changes it before
  // it is written, so whatever fill leaves alone is stored as 0.
  void WriteRecords(const QString& path, int records, const std::function<void(int, platform::Record&)>& fill = {}) {
    platform::RecordFile f(path);
    for (int r = 1; r <= records; ++r) {
      platform::Record rec{};
      if (fill) fill(r, rec);
      f.Write(r, rec);
    }
  }
  // Writes the whole file anew as one record in the program folder; the values not listed come
  // from a zeroed record.
  void WritePitchSizes(std::initializer_list<std::pair<int, int16_t>> values) {
    WriteRecords(P.ProgramFolder + common::kPitchSizeFile, 1, [&](int, platform::Record& rec) {
      for (const auto& [k, v] : values) common::SetPitchSizeValue(rec, k, v);
    });
  }
  // The value sits in record 4, so a sheet of 4 to 6 records does hold it even though it is too
  // short for the run to use.
  void WriteSpecSheet(int records, int16_t value) {
    WriteRecords(ProjectFile(".S1"), records, [&](int r, platform::Record& rec) {
      if (r == 4) common::SetRecordInt(rec, 48, value);
    });
  }
};

TEST_F(RoofLinesRun, WithoutARoofPlanTheRunLeavesAnEmptyK7AndMakesNoOtherFile) {
  ralvik_test::AddGableHouse(P);
  EXPECT_TRUE(frame::GenerateRoofLines(P));
  EXPECT_FALSE(QFile::exists(ProjectFile(".M2")));
  EXPECT_FALSE(QFile::exists(ProjectFile(".S1")));
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + common::kPitchSizeFile));
  const std::string k7 = Bytes(ProjectFile(".K7"));
  // Two records of 256 bytes: the file is complete even with no roof to describe.
  ASSERT_EQ(k7.size(), 512u);
  const auto c = K7();
  EXPECT_EQ(common::RecordInt(c.header, 0), 1);
  EXPECT_EQ(common::RecordInt(c.header, 11), 1820);
  EXPECT_EQ(common::RecordInt(c.header, 9), 0);
  for (const auto& e : c.entries) EXPECT_EQ(e, frame::RoofLinesEntry{});
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.WorkTable.LBound(1), 0);
  EXPECT_EQ(P.WorkTable.UBound(1), 1);
  EXPECT_EQ(P.WorkTable.UBound(2), 50);
}

// The damaged plan costs one box and a copy beside it, not the run: the original stays at its 256
// bytes and the run goes on with an area of 0.
TEST_F(RoofLinesRun, ARoofPlanOfOneRecordIsKeptAndGivesNoFace) {
  WriteRecords(ProjectFile(".M2"), 1, [](int, platform::Record& rec) { common::SetRecordInt(rec, 0, 1); });
  ui.Answer(platform::MsgResult::OK,
            QStringLiteral("HOUSE.M2 は壊れているため読み込めません｡\r\n元のファイルは HOUSE.M2~damaged として残しました｡"));
  EXPECT_TRUE(frame::GenerateRoofLines(P));
  EXPECT_EQ(QFileInfo(ProjectFile(".M2")).size(), 256);
  EXPECT_EQ(QFileInfo(ProjectFile(".M2") + "~damaged").size(), 256);
  EXPECT_EQ(common::RecordInt(K7().header, 9), 0);
}

TEST_F(RoofLinesRun, TheInputsOfTheRunAsTheSettingsAndTheRoofPlanGiveThem) {
  // The roof plan's face count: 0 or negative is taken as 1.
  for (const int16_t stored : {0, -4, 3}) {
    ralvik_test::AddRoofFaceOutline(P, 1, 1, 455, 3300, {{0, 0, 4000, 1}, {960, 0, 4000, 1}, {960, 960, 4000, 1}});
    P.RoofCounts(1, 1, 3) = stored;
    ralvik_test::WriteRoofPlan(P);
    common::Guard g = P.MakeGuard();
    frame::RoofLinesWork W;
    W.ProjectPathBase = P.Folders(1) + P.ProjectName;
    ASSERT_TRUE(g.run([&] { frame::ReadRoofPlan(g, P, W); }));
    EXPECT_EQ(W.RoofPlanCounts(3), std::max<int16_t>(stored, 1)) << stored;
    // The count is one past the last line, so the three edges of the triangle give 4.
    EXPECT_EQ(W.RoofPlanCounts(1), 4) << stored;
    EXPECT_EQ(W.PlanRoofLines(4, 2), 960);
    // Face number times 100 plus the edge's kind: face 1, kind 1.
    EXPECT_EQ(W.PlanRoofLines(7, 3), 101);
    EXPECT_EQ(W.PlanRoofLines(8, 3), 4551);
    // Empties the line table for the next round; otherwise the outline would be added behind the
    // old one and the count of 4 would no longer hold.
    P.RoofCounts(1, 1, 1) = 1;
  }
  // The rafter pitch: the decorative pitch from a ".S1" value of 100, 300 mm where the
  // chosen value is not above 0.
  const struct {
    int16_t rafter, decorative, sheet;
    double mm;
  } pitches[] = {{455, 0, 120, 300}, {455, 0, 99, 455}, {-300, 0, 0, 300}, {0, 0, 0, 300}, {455, 600, 100, 600}};
  // The sheet value only chooses between the two pitches, and the 300 mm fallback comes after that
  // choice. With 120 the decorative 0 is chosen and becomes 300, although the rafter pitch is 455;
  // with 99 the 455 stands.
  for (const auto& c : pitches) {
    frame::RoofLinesWork W;
    W.PitchSizeValues(12) = c.rafter;
    W.PitchSizeValues(13) = c.decorative;
    W.SheetRafterValue = c.sheet;
    frame::SetRafterPitch(P, W);
    EXPECT_EQ(W.PitchLengthMm, c.mm) << c.rafter << " " << c.sheet;
    // 960 plan units are 1820 mm, so 455 mm gives 240 units. The result is not rounded: 300 mm
    // stays 158.24.
    EXPECT_DOUBLE_EQ(W.PitchLengthUnits, c.mm * 960 / 1820);
  }
  // The ".S1" sheet: its value only from a sheet of at least 7 records.
  for (const int records : {6, 7}) {
    // Both sheets carry 120 in record 4, so only the number of records can make the difference.
    WriteSpecSheet(records, 120);
    common::Guard g = P.MakeGuard();
    frame::RoofLinesWork W;
    W.ProjectPathBase = P.Folders(1) + P.ProjectName;
    ASSERT_TRUE(g.run([&] { frame::ReadSheetRafterValue(g, W); }));
    EXPECT_EQ(W.SheetRafterValue, records == 7 ? 120 : 0);
    QFile::remove(ProjectFile(".S1"));
  }
  // KSIZE.K's values by number.
  WritePitchSizes({{10, 450}, {11, 0}, {12, -300}, {13, 360}});
  {
    common::Guard g = P.MakeGuard();
    frame::RoofLinesWork W;
    ASSERT_TRUE(g.run([&] { frame::ReadPitchSizeSettings(g, P, W); }));
    EXPECT_EQ(W.PitchSizeValues(10), 450);
    // The reader hands on a negative value as stored; replacing it by 300 mm is left to
    // SetRafterPitch.
    EXPECT_EQ(W.PitchSizeValues(12), -300);
    EXPECT_EQ(W.PitchSizeValues(13), 360);
  }
}

// Floor 3 has no wall, so the count stops at 2 and the wall on floor 4 is not reached. The offset
// is 1350 x 960 / 1820 = 712.09, kept as 712.
TEST_F(RoofLinesRun, FloorsCountUpToTheFirstEmptyOneAndLevelsLie1350MmLow) {
  P.BuildingSettings(1) = 500;
  P.BuildingSettings(2) = 2800;
  P.BuildingSettings(3) = 5600;
  ralvik_test::AddWall(P, 1, 0, 0, 960, 0);
  ralvik_test::AddWall(P, 2, 0, 0, 960, 0);
  ralvik_test::AddWall(P, 4, 0, 0, 960, 0);
  frame::RoofLinesWork W;
  frame::SetFloorLevels(P, W);
  EXPECT_EQ(W.FloorsInPlan, 2);
  EXPECT_EQ(W.LevelYOffset, 712);
  EXPECT_EQ(W.LevelY(1), 5174);                     // 6150 - 712 - 263.74
  EXPECT_EQ(W.LevelY(2), 6150 - 712 - 1741);        // 3300 mm: 1740.66
  // Settings 2 and 3 are both heights above setting 1, not storey heights to add up: 500 + 5600 =
  // 6100 mm. This level is set although only two floors count.
  EXPECT_EQ(W.LevelY(3), 6150 - 712 - 3218);        // 6100 mm: 3217.58
  EXPECT_EQ(W.LevelY(4), 0);
}

TEST_F(RoofLinesRun, GableHouseGetsItsRoofAreaAndTheEdgeBeamsOfItsRooms) {
  ralvik_test::AddGableHouse(P);
  ralvik_test::WriteRoofPlan(P);
  const std::string m2 = Bytes(ProjectFile(".M2"));
  EXPECT_TRUE(frame::GenerateRoofLines(P));
  const auto c = K7();
  // Two faces of 8.19 x 2.275 m in plan, rising 480 over 1200: 37.2645 x 1.07703 = 40.135 m².
  EXPECT_EQ(common::RecordInt(c.header, 9), 401);
  EXPECT_EQ(common::RecordInt(c.header, 27), 401);
  // The run only reads the roof plan; its bytes must come out unchanged.
  EXPECT_EQ(Bytes(ProjectFile(".M2")), m2);
  // Next free slot 9, so the members are 1 to 8.
  EXPECT_EQ(P.RoofFramingCount(1), 9);
  EXPECT_EQ(P.RoofFramingMembers.UBound(3), 3000);
  for (int m = 1; m <= 8; ++m) {
    EXPECT_EQ(P.RoofFramingMembers(1, 5, m), 1);
    EXPECT_EQ(P.RoofFramingMembers(1, 6, m), 0);
  }
  // The first edge of the west room and the last of the east one.
  EXPECT_EQ((std::array{P.RoofFramingMembers(1, 1, 1), P.RoofFramingMembers(1, 2, 1),
                        P.RoofFramingMembers(1, 3, 1), P.RoofFramingMembers(1, 4, 1)}),
            (std::array<int16_t, 4>{1000, 1000, 2920, 1000}));
  EXPECT_EQ((std::array{P.RoofFramingMembers(1, 1, 8), P.RoofFramingMembers(1, 2, 8),
                        P.RoofFramingMembers(1, 3, 8), P.RoofFramingMembers(1, 4, 8)}),
            (std::array<int16_t, 4>{4840, 1000, 4840, 2920}));
  EXPECT_EQ(P.RoofFramingCount(2), 1);
}

// The outline lies in one plane, its height falling from 4000 by 1 for each unit of y, so it is
// the number of vertices and not a bent face that ends the run.
TEST_F(RoofLinesRun, AFaceOf20VerticesLeavesTheRunAfterOneReport) {
  std::initializer_list<ralvik_test::OutlineVertex> outline = {
      {0, 0, 4000, 1},      {100, 0, 4000, 1},    {200, 0, 4000, 1},    {300, 0, 4000, 1},
      {400, 0, 4000, 1},    {500, 0, 4000, 1},    {600, 0, 4000, 1},    {700, 0, 4000, 1},
      {800, 0, 4000, 1},    {900, 0, 4000, 2},    {900, 100, 3900, 2},  {900, 200, 3800, 2},
      {900, 300, 3700, 2},  {900, 400, 3600, 3},  {800, 400, 3600, 3},  {600, 400, 3600, 3},
      {400, 400, 3600, 3},  {200, 400, 3600, 3},  {0, 400, 3600, 2},    {0, 200, 3800, 2}};
  ralvik_test::AddRoofFaceOutline(P, 1, 1, 455, 3300, outline);
  ralvik_test::WriteRoofPlan(P);
  // Gives the run a room whose edges could become beams, so that the count of 1 below shows it
  // ended before adding them.
  ralvik_test::AddRoom(P, 1, 3, 0, 0, 960, 960);
  P.DrawingCode = 0;
  ui.Answer(MsgResult::OK);
  EXPECT_FALSE(frame::GenerateRoofLines(P));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("エラー確認"));
  EXPECT_TRUE(ui.boxes()[0].prompt.contains(QStringLiteral("9")));
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.RoofFramingCount(1), 1);
  EXPECT_FALSE(QFile::exists(ProjectFile(".K7")));
}

// The stored .K7 has area 0 and the new one 401, so old and new contents can be told apart after
// each answer.
TEST_F(RoofLinesRun, ABodyWriteAnsweredCancelKeepsTheStoredK7AndARetryStoresTheNewOne) {
  ralvik_test::AddGableHouse(P);
  EXPECT_TRUE(frame::GenerateRoofLines(P));  // no roof plan yet: area 0
  const std::string stored = Bytes(ProjectFile(".K7"));
  ralvik_test::WriteRoofPlan(P);
  // Drops what the first run counted, so a count of 1 after the cancelled run means that run added
  // nothing.
  for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
  P.DrawingCode = 0;
  {
    // The fault lives only in this block and is gone before the file is read back.
    platform::FileFaults faults;
    faults.FailRecordWrite(2, platform::err::DiskFull);
    ui.Answer(MsgResult::Cancel);
    EXPECT_FALSE(frame::GenerateRoofLines(P));
  }
  EXPECT_EQ(Bytes(ProjectFile(".K7")), stored);
  EXPECT_EQ(P.RoofFramingCount(1), 1);
  EXPECT_EQ(P.DrawingCode, 0);
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(2, platform::err::DiskFull);
    ui.Answer(MsgResult::Retry);
    EXPECT_TRUE(frame::GenerateRoofLines(P));
  }
  EXPECT_EQ(common::RecordInt(K7().header, 9), 401);
  EXPECT_EQ(P.RoofFramingCount(1), 9);
  // One box for each run: the write repeated after Retry went through without asking again.
  EXPECT_EQ(ui.boxes().size(), 2u);
}

}  // namespace
}  // namespace roof_lines_test
