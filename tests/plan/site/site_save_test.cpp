// The save of the site plan: the stored picture and header from the site tables, the file
// byte for byte, the round trip through the start, and saves that fail.
#include <QDataStream>

#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "plan/site/site_command.h"
#include "tests/plan/site/site_fixture.h"

namespace site_test {
namespace {

using platform::MsgResult;

using site_test::Tenths;

// A record of 25 slots of 5 little-endian 16-bit values and 6 filler bytes.
QByteArray RecordBytes(const std::vector<int16_t>& values) {
  // Values not given stay zero. At most 125 values (250 bytes) belong in one record; the last 6
  // bytes are filler.
  QByteArray r(256, '\0');
  for (size_t i = 0; i < values.size(); ++i) {
    // Going through the unsigned type keeps the bit pattern of negative values: -300 becomes the
    // bytes D4 FE.
    const uint16_t v = static_cast<uint16_t>(values[i]);
    r[static_cast<int>(2 * i)] = static_cast<char>(v & 0xFF);
    r[static_cast<int>(2 * i + 1)] = static_cast<char>(v >> 8);
  }
  return r;
}

// Opens the site, fills its tables by hand and checks what a save makes of them. SitePrepareSave
// puts the picture into LineList and the header into Entities2D; WriteSitePlanFile then writes
// these two, so it has to come second.
class SaveTest : public SiteTest {
 protected:
  void SetUp() override {
    SiteTest::SetUp();
    OpenSite();
  }

  // The Part's example: a square of one module a side with one division line 1-3, one mark
  // and `items` building items (the 11th of kind 0).
  void MakeExampleSite(int items) {
    const int16_t xs[] = {1000, 2000, 2000, 1000}, ys[] = {1000, 1000, 2000, 2000};
    for (int v = 1; v <= 4; ++v) {
      S().BoundaryVertices(1, v) = xs[v - 1];
      S().BoundaryVertices(2, v) = ys[v - 1];
      S().SiteLengths(1, v) = 960;
    }
    S().BoundaryVertices(1, 5) = 1000;
    S().BoundaryVertices(2, 5) = 1000;
    S().BoundaryVertexCount() = 4;
    S().BoundaryClosed() = 1;
    S().SiteShapeFixed() = 1;
    S().OrientationMarkCount() = 1;
    S().OrientationMarks(5, 1) = 3000;  // tail
    S().OrientationMarks(6, 1) = 3000;
    S().OrientationMarks(4, 1) = 3000;  // head x
    S().OrientationMarks(3, 1) = 2100;  // head y
    S().OrientationMarks(1, 1) = 3000;
    S().OrientationMarks(2, 1) = 2550;
    // Division line 1-3 of 3640 mm, then the sides the solver appends (dropped at the save).
    S().DivisionLineCount() = 3;
    // Row 1 of SiteLengths belongs to the boundary sides and row 2 to the division lines; 1920
    // tenths are 3640 mm.
    S().DivisionLines(1, 1) = 1, S().DivisionLines(2, 1) = 3, S().SiteLengths(2, 1) = 1920;
    S().DivisionLines(1, 2) = 1, S().DivisionLines(2, 2) = 4, S().SiteLengths(2, 2) = 960;
    S().DivisionLines(1, 3) = 1, S().DivisionLines(2, 3) = 2, S().SiteLengths(2, 3) = 960;
    for (int b = 1; b <= items; ++b) {
      S().BuildingItems(1, b) = static_cast<int16_t>(100 * b);
      S().BuildingItems(2, b) = 200;
      S().BuildingItems(3, b) = static_cast<int16_t>(100 * b + 50);
      S().BuildingItems(4, b) = 300;
      // Even items are lines (1) and odd ones circles (2), up to the tenth.
      S().BuildingItems(5, b) = static_cast<int16_t>(b <= 10 ? 1 + b % 2 : 0);
    }
    S().BuildingItemCount() = static_cast<int16_t>(items);
    S().SiteFigures(2) = 120.75f;
    S().SiteFigures(1) = 0;
    S().SiteFigures(5) = 2.5f;
    S().SiteFigures(4) = 45.678f;
  }

  QByteArray ExampleFile() {
    // Positions 1-4 are the boundary's extent as minimum and maximum per axis. Positions 12-15
    // take in the mark as well, widened by 300, so 3000 gives 3300.
    const std::vector<int16_t> header{1000, 2000, 1000, 2000, 120, 75, 0, 0,
                                      2,    45,   68,   1000, 3300, 1000, 3300, 1820};
    // The fifth value is the row's kind: 1 side, 2 mark, 3 side length, 4 division line, 5 and 6
    // building line and circle. Lengths are split into metres and millimetres, so 1820 mm is 1,
    // 820 and the division line of 3640 mm ends in 3, 640.
    std::vector<int16_t> body{1000, 1000, 2000, 1000, 1, 2000, 1000, 2000, 2000, 1,
                              2000, 2000, 1000, 2000, 1, 1000, 2000, 1000, 1000, 1,
                              3000, 3000, 3000, 2100, 2};
    for (int s = 0; s < 4; ++s) body.insert(body.end(), {1, 820, 0, 0, 3});
    body.insert(body.end(), {1, 3, 3, 640, 4});
    for (int b = 1; b <= 10; ++b)
      body.insert(body.end(), {static_cast<int16_t>(100 * b), 200, static_cast<int16_t>(100 * b + 50),
                               300, static_cast<int16_t>(5 + b % 2)});
    return RecordBytes(header) + RecordBytes(body);
  }

  std::vector<int16_t> Header() {
    std::vector<int16_t> h;
    // Header positions run five to a row: position 7 is cell (2, 2) and position 16 is cell (1,
    // 4).
    for (int p = 1; p <= 16; ++p) h.push_back(P.Entities2D(1, (p - 1) % 5 + 1, (p - 1) / 5 + 1));
    return h;
  }
};

TEST_F(SaveTest, ThePartsExampleByteForByte) {
  for (int items : {10, 11}) {
    MakeExampleSite(items);
    ASSERT_TRUE(plan::SitePrepareSave(P));
    // LineCount is one past the last row: 4 sides, 1 mark, 4 lengths, 1 division line and 10 items
    // make 20. The item of kind 0 raises it to 22, yet the file comes out the same.
    EXPECT_EQ(P.LineCount, items == 10 ? 21 : 22);
    EXPECT_EQ(P.DrawingCode, 700);
    common::Guard g = P.MakeGuard();
    ASSERT_TRUE(g.run([&] { plan::WriteSitePlanFile(P, g); }));
    EXPECT_EQ(FileBytes(SitePath()), ExampleFile()) << items;
    // The site tables are as they were.
    EXPECT_EQ(S().BuildingItemCount(), items);
    EXPECT_EQ(S().DivisionLineCount(), 3);
  }
}

TEST_F(SaveTest, AreasAndLengthsAsStored) {
  MakeExampleSite(0);
  struct Case {
    float computed, given, building;
    std::vector<int16_t> positions5to11;
  };
  P.FloorArea(1) = 66.25f;
  const Case cases[] = {
      {120.75f, 0, 45.678f, {120, 75, 0, 0, 2, 45, 68}},
      {99.999f, 120.75f, 45.999f, {99, 99, 120, 75, 2, 45, 100}},
      {0, 0, 0, {0, 0, 0, 0, 2, 66, 25}},  // no building area: the plan's first floor
  };
  // Whole part and hundredths are stored separately. Site areas are cut, 99.999 giving 99 and 99,
  // but the building area's hundredths are rounded without a carry, so 45.999 gives 45 and 100.
  for (const Case& c : cases) {
    S().SiteFigures(2) = c.computed;
    S().SiteFigures(1) = c.given;
    S().SiteFigures(4) = c.building;
    ASSERT_TRUE(plan::SitePrepareSave(P));
    const std::vector<int16_t> h = Header();
    EXPECT_EQ(std::vector<int16_t>(h.begin() + 4, h.begin() + 11), c.positions5to11) << c.computed;
  }
  // The first floor's area is also written back into the site's own figure.
  EXPECT_FLOAT_EQ(S().SiteFigures(4), 66.25f);

  // Lengths: whole metres and the remaining whole millimetres.
  const std::pair<float, std::pair<int16_t, int16_t>> lengths[] = {
      {9600, {18, 200}}, {Tenths(249), {0, 248}}, {Tenths(35000), {35, 0}}, {960, {1, 820}}};
  for (const auto& [tenths, stored] : lengths) {
    S().SiteLengths(1, 1) = tenths;
    ASSERT_TRUE(plan::SitePrepareSave(P));
    // Row 6 is the first side length, after four sides and one mark. Millimetres are cut, not
    // rounded: 249 mm comes back from tenths slightly short and is stored as 248.
    EXPECT_EQ(P.LineList(1, 6), stored.first) << tenths;
    EXPECT_EQ(P.LineList(2, 6), stored.second) << tenths;
    EXPECT_EQ(P.LineList(5, 6), 3);
  }
}

TEST_F(SaveTest, ASiteWithoutMarksTakesInSlotOnesPoint) {
  MakeExampleSite(0);
  S().OrientationMarkCount() = 0;
  S().OrientationMarks.ReDim(1, 6, 1, plan::kSiteMarkSlots);
  ASSERT_TRUE(plan::SitePrepareSave(P));
  const std::vector<int16_t> h = Header();
  // The emptied slot 1 still counts as a point at (0, 0), and its margin of 300 pulls both
  // minimums to -300; the maximums remain the boundary's.
  EXPECT_EQ(std::vector<int16_t>(h.begin() + 11, h.begin() + 15),
            (std::vector<int16_t>{-300, 2000, -300, 2000}));
  EXPECT_EQ(P.LineCount, 4 + 4 + 1 + 1);
}

TEST_F(SaveTest, SaveThenStartGivesTheSameSite) {
  MakeExampleSite(11);
  S().SiteFigures(1) = 150.5f;
  SaveSite();
  ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  EXPECT_FALSE(S().SiteState.Contains(1));  // nothing of the site stays
  OpenSite();
  EXPECT_EQ(S().BoundaryVertexCount(), 4);
  EXPECT_EQ(S().SiteShapeFixed(), 1);
  EXPECT_EQ(S().BoundaryVertices(1, 3), 2000);
  EXPECT_EQ(S().BoundaryVertices(2, 5), 1000);
  EXPECT_EQ(S().OrientationMarkCount(), 1);
  EXPECT_EQ(S().OrientationMarks(2, 1), 2550);
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 4), Tenths(1820));
  // Only the line the user drew returns, not the two sides appended behind it; likewise the
  // building item of kind 0 is gone.
  ASSERT_EQ(S().DivisionLineCount(), 1);
  EXPECT_FLOAT_EQ(S().SiteLengths(2, 1), Tenths(3640));
  EXPECT_EQ(S().BuildingItemCount(), 10);
  EXPECT_EQ(S().BuildingItems(5, 10), 1);
  EXPECT_FLOAT_EQ(S().SiteFigures(1), 150.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 120.75f);
  EXPECT_FLOAT_EQ(S().SiteFigures(4), 45.68f);
  // The palette shows the given area when there is one, ahead of the computed 120.75.
  EXPECT_EQ(AreaShown(), "150.50");
}

TEST_F(SaveTest, AShorterSaveBringsNothingBack) {
  MakeExampleSite(10);
  for (int b = 11; b <= 60; ++b) {
    S().BuildingItems(1, b) = 1, S().BuildingItems(3, b) = 2, S().BuildingItems(5, b) = 1;
  }
  S().BuildingItemCount() = 60;
  SaveSite();
  OpenSite();
  ASSERT_EQ(S().BuildingItemCount(), 60);
  // The picture shrinks from 70 rows, which need three records, to 12 in a single one. Rows left
  // over from the longer file would show up as extra items.
  S().BuildingItemCount() = 2;
  SaveSite();
  OpenSite();
  EXPECT_EQ(S().BuildingItemCount(), 2);
}

TEST_F(SaveTest, AnExtentOverflowWritesNothingAndKeepsTheSite) {
  MakeExampleSite(10);
  SaveSite();
  OpenSite();
  const QByteArray stored = FileBytes(SitePath());
  // 32600 + 300 = 32900 exceeds 32767, so the extent fails before anything is written.
  S().OrientationMarks(4, 1) = 32600;  // + 300 leaves the 16-bit range
  ui.Answer(MsgResult::Yes);
  ui.Answer(MsgResult::OK);  // the report of error 6
  M().Fmenu12_Click();
  EXPECT_TRUE(ui.boxes().back().prompt.contains("6"));
  EXPECT_EQ(FileBytes(SitePath()), stored);
  EXPECT_EQ(P.DrawingMode, plan::kModeSitePlan);
  EXPECT_TRUE(P.FormSikic.Loaded());
  EXPECT_EQ(S().BoundaryVertexCount(), 4);
  EXPECT_EQ(S().BuildingItemCount(), 10);
  // Put right, the site saves.
  S().OrientationMarks(4, 1) = 3000;
  SaveSite();
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
  // Identical bytes show that the failed attempt altered nothing in the tables.
  EXPECT_EQ(FileBytes(SitePath()), stored);
}

TEST_F(SaveTest, AWriteFaultAnsweredCancelKeepsTheStoredFileAndTheSite) {
  MakeExampleSite(10);
  SaveSite();
  const QByteArray stored = FileBytes(SitePath());
  OpenSite();
  // Three items in memory against ten in the file make it visible which of the two survives.
  S().BuildingItemCount() = 3;
  {
    platform::FileFaults faults;
    // The fault lasts only as long as this block, so the later save can succeed.
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(MsgResult::Yes);
    ui.Answer(MsgResult::Cancel);  // "中止"
    M().Fmenu12_Click();
  }
  EXPECT_EQ(FileBytes(SitePath()), stored);
  EXPECT_EQ(P.DrawingMode, plan::kModeSitePlan);
  EXPECT_EQ(S().BuildingItemCount(), 3);
  EXPECT_EQ(P.QuitConfirmed, 0);
  SaveSite();
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
  OpenSite();
  EXPECT_EQ(S().BuildingItemCount(), 3);
}

TEST_F(SaveTest, SaveAndAbandonLeaveNothingOfTheSite) {
  P.BirdsEye.PerspSegments.ReDim(1, 7, 1, 33);
  // A marker value in a table that does not belong to the site, to show that the clearing after a
  // save or an abandon stops at the site's own tables.
  P.BirdsEye.PerspSegments(7, 33) = 5;
  MakeExampleSite(2);
  SaveSite();
  EXPECT_FALSE(S().SiteState.Contains(1));
  EXPECT_FALSE(S().BoundaryVertices.Contains(1, 1));
  EXPECT_EQ(P.LineList.UBound(2), 2);
  EXPECT_EQ(P.Entities2D.UBound(3), 2);
  EXPECT_EQ(P.BirdsEye.PerspSegments(7, 33), 5);  // a perspective table is no site table
  OpenSite();
  ui.Answer(MsgResult::Yes, QStringLiteral("作図内容を保存せず終了してよろしいですか？"),
            QStringLiteral("敷地図作成"));
  M().Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
  EXPECT_FALSE(S().SiteState.Contains(1));
  EXPECT_EQ(P.BirdsEye.PerspSegments(7, 33), 5);
}

}  // namespace
}  // namespace site_test
