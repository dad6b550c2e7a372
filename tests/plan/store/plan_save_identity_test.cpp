// The plan's save and load at full capacity keep their bytes: the files a save writes and the
// tables a load fills are held to SHA-256 digests. The digests are goldens: they were taken
// from this test's own plans on the code as it stood before the save's and the load's record
// I/O was buffered and their record codecs were made to work a record at a time (printed by
// the failing test, copied in here), so that the speed work could not change a byte. The
// checks beside them come from the file rules and say what a digest would not: which part went
// wrong.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cstring>
#include <string>

#include "bench/full_plan.h"
#include "common/files/drawing_records.h"
#include "common/files/plan_file.h"
#include "common/files/project_index.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/plan/store/house_project_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using ralvik_test::ReadWholeFile;
using ralvik_test::WriteWholeFile;

std::string Digest(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Every element of a table in its storage order, its shape first.
void AddTable(std::string& out, const common::VbArray<int16_t>& t) {
  const auto put = [&](int v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(t.Rank());
  for (int d = 1; d <= t.Rank(); ++d) {
    put(t.LBound(d));
    put(t.UBound(d));
  }
  if (t.Rank() == 3) {
    for (int k = t.LBound(3); k <= t.UBound(3); ++k)
      for (int j = t.LBound(2); j <= t.UBound(2); ++j)
        for (int i = t.LBound(1); i <= t.UBound(1); ++i) put(t(i, j, k));
  } else if (t.Rank() == 2) {
    for (int j = t.LBound(2); j <= t.UBound(2); ++j)
      for (int i = t.LBound(1); i <= t.UBound(1); ++i) put(t(i, j));
  } else if (t.Rank() == 1) {
    for (int i = t.LBound(1); i <= t.UBound(1); ++i) put(t(i));
  }
}

// What a plan load leaves in the program: the plan and roof tables, their counts, the floor
// areas (their bits), the module, the building settings and the perspective zoom.
std::string LoadedTables(const plan::PlanProgram& Q) {
  std::string out;
  for (const auto* t : {&Q.PlanElements, &Q.PlanLines, &Q.PlanRooms, &Q.PlanElementCount, &Q.PlanLineCount,
                        &Q.PlanRoomCount, &Q.RoofLines, &Q.RoofTileLines, &Q.RoofCounts, &Q.BuildingSettings})
    AddTable(out, *t);
  for (int f = 1; f <= 5; ++f) {
    const float a = Q.FloorArea(f);
    out.append(reinterpret_cast<const char*>(&a), sizeof a);
  }
  const float zoom = Q.PerspectiveZoom;
  out.append(reinterpret_cast<const char*>(&zoom), sizeof zoom);
  const int module = Q.ModuleMm;
  out.append(reinterpret_cast<const char*>(&module), sizeof module);
  return out;
}

int16_t At(const std::string& file, int record, int position) {
  const size_t at = static_cast<size_t>(record - 1) * 256 + 2 * static_cast<size_t>(position);
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8)));
}

class PlanSaveIdentity : public ralvik_test::HouseProjectTest {
 protected:
  bool Save(plan::PlanProgram& Q) {
    Q.DrawingCode = 100;
    return plan::DrawingSave(Q);
  }
  bool Load(plan::PlanProgram& Q) {
    Q.DrawingCode = 0;
    return plan::DrawingLoad(Q);
  }
};

// The benchmark's plan: every item live, 42 500 of them, saved into an empty folder.
TEST_F(PlanSaveIdentity, TheFullPlanOfTheBenchmark) {
  full_plan::FillFullPlan(P);
  ASSERT_TRUE(Save(P));
  const std::string m1 = ReadWholeFile(Path(".M1")), m2 = ReadWholeFile(Path(".M2"));
  // 3000 elements are 3000 \ 14 + 1 = 215 records a floor, 4500 lines 322, 1000 rooms 72.
  EXPECT_EQ(m1.size(), 256u * (1 + 5 * (215 + 322 + 72)));
  EXPECT_EQ(At(m1, 1, 0), 1 + 215);
  EXPECT_EQ(At(m1, 1, 4), 1 + 5 * 215);
  EXPECT_EQ(At(m1, 1, 9), 1 + 5 * 215 + 322);
  EXPECT_EQ(At(m1, 1, 22), 1 + 5 * (215 + 322 + 72));
  EXPECT_EQ(At(m1, 2, 0), 96);  // element 1 at (96, 0)
  EXPECT_EQ(At(m1, 2, 4), 2);   // its kind 1 + 1 % 6
  // 499 roof lines are (499 + 1) \ 14 + 1 = 36 records, 1499 tile lines 108.
  EXPECT_EQ(m2.size(), 256u * (1 + 36 + 108));
  EXPECT_EQ(Digest(m1), "244ad88104f2480705a2861eb444809dfb19a5347cfc4b3385a0879b33813fe4");
  EXPECT_EQ(Digest(m2), "977707882455121e5d04a3f07d30584e20716e6ef65a892bcc917afc2ba64369");
  EXPECT_EQ(Digest(ReadWholeFile(dir.path() + "/" + QString::fromLatin1(common::kProjectIndexFileName))), "3fd57ae503b4b0d22bcb695643cff315aa7be4e3303af574d78cfb7ced524280");

  plan::PlanProgram Q{ui};
  Init(Q);
  ASSERT_TRUE(Load(Q));
  EXPECT_EQ(Q.PlanElementCount(1, 5), 3001);
  EXPECT_EQ(Q.PlanLineCount(1, 5), 4501);
  EXPECT_EQ(Q.PlanRoomCount(5), 1001);
  EXPECT_EQ(Q.RoofCounts(1, 1, 2), 1500);
  EXPECT_EQ(Digest(LoadedTables(Q)), "5069d674bb4e2c57f51756eda97c102e80c59c21e113ca4858ce0d55dfd615af");
}

// A full plan with what the rules pass over: dead items among the live ones on every table,
// four-point rooms (negative codes, live), text characters in JIS and in Shift_JIS, the whole
// 16-bit range in the fields, a floor of two elements and an empty one, saved over stored files
// longer than the new ones whose tails and header positions without data stay.
TEST_F(PlanSaveIdentity, AFullPlanWithDeadItemsTextsAndOldTails) {
  full_plan::FillFullPlan(P);
  uint32_t s = 12345;
  const auto next = [&] {
    s = s * 1103515245u + 12345u;
    return static_cast<int16_t>(s >> 16);
  };
  for (int f = 1; f <= 5; ++f) {
    for (int i = 1; i <= common::kPlanElementLimit; ++i) {
      for (int k = 6; k <= 9; ++k) P.PlanElements(k, f, i) = next();
      const int r = (i * 7 + f) % 23;
      if (r == 0) P.PlanElements(5, f, i) = 0;
      if (r == 1) P.PlanElements(5, f, i) = 100;
      if (r == 2) P.PlanElements(5, f, i) = -3;
      if (r == 3) P.PlanElements(5, f, i) = 302;  // a bay-window element: live
    }
    for (int i = 1; i <= common::kPlanLineLimit; ++i) {
      for (int k = 6; k <= 8; ++k) P.PlanLines(k, f, i) = next();
      const int r = (i * 5 + f) % 17;
      if (r == 0) P.PlanLines(5, f, i) = 0;
      if (r == 1) P.PlanLines(5, f, i) = -2;
      if (r == 2) {
        P.PlanLines(5, f, i) = 9;
        P.PlanLines(4, f, i) = static_cast<int16_t>(i % 2 ? 0x2422 : 0x82A0);
      }
    }
    for (int i = 1; i <= common::kPlanRoomLimit; ++i) {
      for (int k = 6; k <= 8; ++k) P.PlanRooms(k, f, i) = next();
      const int r = (i * 3 + f) % 11;
      if (r == 0) P.PlanRooms(5, f, i) = 0;
      if (r == 1) P.PlanRooms(5, f, i) = -105;
    }
    P.FloorArea(f) = 12.3456f * static_cast<float>(f) + 0.0005f;
  }
  // The last element of floor 2 dead: its block ends with a record of zeros.
  P.PlanElements(5, 2, common::kPlanElementLimit) = 0;
  // Floor 4 holds two elements, floor 3 nothing.
  P.PlanElementCount(1, 4) = 3;
  P.PlanLineCount(1, 3) = 1;
  P.PlanElementCount(1, 3) = 1;
  P.PlanRoomCount(3) = 1;
  for (int i = 1; i <= 499; ++i)
    for (int k = 1; k <= 9; ++k) P.RoofLines(1, k, i) = k == 7 ? static_cast<int16_t>(i % 9 == 0 ? 0 : 1 + i % 7) : next();
  for (int i = 1; i <= 1499; ++i)
    for (int k = 1; k <= 9; ++k) P.RoofTileLines(1, k, i) = k == 7 ? static_cast<int16_t>(i % 13 == 0 ? -1 : 2) : next();
  P.RoofCounts(1, 1, 3) = 7;
  P.PerspectiveZoom = 1.25f;
  P.ModuleMm = 1910;
  const int16_t building[8] = {450, 2910, 5820, 8730, 11640, 14550, 2, 120};
  for (int e = 1; e <= 8; ++e) P.BuildingSettings(e) = building[e - 1];

  // Stored files of 4000 records of bytes counting 1, 2, 3 ... (mod 253).
  std::string old(256 * 4000, '\0');
  for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(1 + i % 253);
  WriteWholeFile(Path(".M1"), old);
  WriteWholeFile(Path(".M2"), old);

  ASSERT_TRUE(Save(P));
  const std::string m1 = ReadWholeFile(Path(".M1")), m2 = ReadWholeFile(Path(".M2"));
  EXPECT_EQ(m1.size(), old.size());
  EXPECT_EQ(m2.size(), old.size());
  // Past the new body and in the header's positions without data, the old bytes.
  const int16_t lastRecord = At(m1, 1, 22);
  EXPECT_EQ(m1.substr(256 * static_cast<size_t>(lastRecord)), old.substr(256 * static_cast<size_t>(lastRecord)));
  EXPECT_EQ(m1.substr(2 * 6, 2 * 3), old.substr(2 * 6, 2 * 3));  // positions 6-8
  EXPECT_EQ(m1.substr(252, 4), old.substr(252, 4));              // the filler
  EXPECT_EQ(At(m1, 1, 45), 1910);
  EXPECT_EQ(At(m1, 1, 3 * 9 + 0), 12);  // floor 1: 12.346 m2
  EXPECT_EQ(At(m1, 1, 4 * 9 + 0), 346);
  EXPECT_EQ(Digest(m1), "6bb2c91a1af1c1b0c73620e8991663a2a49ad1ff3688418f4fd1d7fa126dbcd8");
  EXPECT_EQ(Digest(m2), "da5857821370a5e63afc904886b971a6a28a159b1987efc7de5e2ca06c0e9754");

  plan::PlanProgram Q{ui};
  Init(Q);
  ASSERT_TRUE(Load(Q));
  EXPECT_EQ(Q.PlanElementCount(1, 3), 1);
  EXPECT_EQ(Q.PlanElementCount(1, 4), 3);
  EXPECT_EQ(Q.ModuleMm, 1910);
  EXPECT_EQ(Q.PerspectiveZoom, 1.2f);  // stored as 12, halves to even
  EXPECT_EQ(Digest(LoadedTables(Q)), "3eae6e99a6ca10e95f80dc96a644cc7655077a2c212adb9088825ab3af17e074");
}

}  // namespace
