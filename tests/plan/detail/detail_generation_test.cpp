// A new detailed plan made from a plan written by the fixture builders: the rows of the work
// files, the plan's own lines taken over on request, the work files gone afterwards, and a
// generation that fails on the way.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>

#include "common/files/plan_file.h"
#include "common/files/plan_tables.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/shell/form_sakuz.h"
#include "platform/file_faults.h"
#include "platform/pixel_surface.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

using namespace ralvik_test;

class DetailGenerationTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    EmptyPlanAt1820(2);
  }
  void WritePlan() {
    common::ContentBoxes boxes;
    common::Guard g = P.MakeGuard();
    ASSERT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
  }
  void StartNew(MsgResult symbols) {
    ui.Answer(symbols, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    P.DrawingMode = kModeIdle;
    M().Fmenu111_Click();
  }
  bool AnyWorkFile() {
    for (const char* name : {"DMH.KIG", "DMH.HXS", "DMH.DMD"})
      if (QFile::exists(P.ProgramFolder + name)) return true;
    return false;
  }
};

TEST_F(DetailGenerationTest, RowsArePrintedNumbersAndReadBack) {
  EXPECT_EQ(detail::WorkFileRow({1, 1200, -40, 1500, 900, 1}),
            QStringLiteral(" 1 , 1200 ,-40 , 1500 , 900 , 1 "));
  const QString path = P.ProgramFolder + "rows.txt";
  {
    platform::TextFile f;
    f.OpenOutput(path);
    f.WriteLine(detail::WorkFileRow({0, -1, -32768, 32767}));
  }
  QFile raw(path);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_EQ(raw.readAll(), QByteArray(" 0 ,-1 ,-32768 , 32767 \r\n"));
  platform::TextFile f;
  f.OpenInput(path);
  for (int16_t v : {0, -1, -32768, 32767}) EXPECT_EQ(f.ReadInt16(), v);
  EXPECT_TRUE(f.Eof());
}

TEST_F(DetailGenerationTest, ThePlansOwnLinesAreTakenOverOnRequest) {
  AddLine(P, 1, 1, 1500, 900, 1200, 900);   // solid, right to left
  AddLine(P, 1, 2, 800, 1400, 800, 1000);   // dotted, bottom to top
  AddLine(P, 1, 3, 10, 20, 30, 40);         // dash-dot
  AddLine(P, 1, 4, 10, 20, 30, 40);         // a dimension line: solid
  AddLine(P, 1, 8, 10, 20, 30, 40);         // not taken
  AddLine(P, 1, 14, 1500, 900, 1200, 600);  // a rectangle keeps its corners' order
  AddText(P, 1, 100, 200, static_cast<int16_t>(0x889F - 0x10000));
  AddArc(P, 1, 1000, 1000, 20, 0, 6280);    // a small symbol circle: radius 10
  AddArc(P, 1, 1000, 1000, 30, 0, 6280);
  AddLine(P, 2, 1, 0, 0, 960, 0);
  const common::VbArray<int16_t> linesBefore = P.PlanLines;
  const int16_t countBefore = P.PlanLineCount(1, 1);
  WritePlan();
  StartNew(MsgResult::Yes);
  ASSERT_EQ(P.DrawingMode, kModeDetailedPlan);
  const auto text = static_cast<int16_t>(0x889F - 0x10000);
  EXPECT_EQ(Items(1), (std::vector<Item>{{1200, 900, 1500, 900, 1},
                                         {800, 1000, 800, 1400, 2},
                                         {10, 20, 30, 40, 3},
                                         {10, 20, 30, 40, 1},
                                         {1500, 900, 1200, 600, 6},
                                         {100, 200, 0, text, 11},
                                         {1000, 1000, 10, 0, 7285},
                                         {1000, 1000, 30, 0, 7285}}));
  EXPECT_EQ(Items(2), (std::vector<Item>{{0, 0, 960, 0, 1}}));
  EXPECT_EQ(P.EntityCount2D(3), 1);
  EXPECT_FALSE(AnyWorkFile());
  EXPECT_FALSE(P.FormHSnew.Loaded());
  EXPECT_EQ(P.DrawingCode, 3);
  // The plan tables are the plan as loaded.
  ASSERT_EQ(P.PlanLineCount(1, 1), countBefore);
  for (int i = 1; i < countBefore; ++i)
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(P.PlanLines(k, 1, i), linesBefore(k, 1, i));

  // "いいえ": nothing of the plan's own lines.
  P.QuitConfirmed = 1;
  CloseForm(P.FormHSsk);
  CloseForm(P.FormSakuz);
  StartNew(MsgResult::No);
  EXPECT_EQ(P.EntityCount2D(1), 1);
  EXPECT_EQ(P.EntityCount2D(2), 1);
  EXPECT_FALSE(AnyWorkFile());
}

TEST_F(DetailGenerationTest, TheNewPlanKeepsTheProjectsModule) {
  P.ModuleMm = 1850;
  P.BuildingSettings(10) = 1850;
  AddLine(P, 1, 1, 0, 0, 960, 0);
  WritePlan();
  P.ViewSettings(1, 2) = 1600;  // what an earlier drawing left
  StartNew(MsgResult::No);
  EXPECT_EQ(P.ViewSettings(1, 2), 1850);
  Tool(kDetailSolidLine, common::kTwoPointLine);
  Click(1, 1, 2, 2);
  EXPECT_EQ(P.ModuleMm, 1850);
  Save();
  P.ViewSettings(1, 2) = 0;
  P.QuitConfirmed = 1;
  CloseForm(P.FormHSsk);
  CloseForm(P.FormSakuz);
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  P.DrawingMode = kModeIdle;
  M().Fmenu111_Click();
  EXPECT_EQ(P.ViewSettings(1, 2), 1850);
}

TEST_F(DetailGenerationTest, AWorkFileThatCannotBeWrittenEndsTheNewPlanCleanly) {
  AddLine(P, 1, 1, 0, 0, 960, 0);
  AddLine(P, 1, 1, 0, 96, 960, 96);
  WritePlan();
  // A stored detailed plan, kept as it is.
  EmptyFloors();
  Put(1, {1, 2, 3, 4, 1});
  Save();
  const QByteArray stored = [&] {
    QFile f(HsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  platform::FileFaults faults;
  // The first of the plan's two lines, the symbol file's first row.
  faults.FailTextWrite(1, platform::err::DiskFull);
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  ui.Answer(MsgResult::Yes, QStringLiteral("記号取り込みしますか？"));
  ui.Answer(MsgResult::Cancel);  // the disk is full: "中止"
  P.DrawingMode = kModeIdle;
  M().Fmenu111_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(AnyWorkFile());
  EXPECT_FALSE(P.FormHSnew.Loaded());
  EXPECT_FALSE(P.FormHSsk.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  QFile f(HsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), stored);
}

// A floor sheet passes over the lines that lie wholly beyond one side of it: what it shows is
// what drawing every line shows, for lines of every style ending just inside, on and just
// beyond each edge and corner, far beyond, and crossing the sheet from side to side.
TEST(DetailSheet, LinesOffTheSheetLeaveThePictureAsDrawingThemWould) {
  std::mt19937 rng(3);
  // The sheet's view in tenths, (-5680, -3690)-(16400, 10700), at 110.4 tenths a pixel
  // across and 110.7 down.
  const int left = -5680, top = -3690, right = 16400, bottom = 10700;
  std::uniform_int_distribution<int> edgeBand(-550, 550), side(0, 4);
  std::uniform_int_distribution<int> anyX(-9000, 20000), anyY(-7000, 14000);
  // Both ends within five pixels of one edge, or anywhere.
  const auto line = [&] {
    std::array<int, 4> e = {anyX(rng), anyY(rng), anyX(rng), anyY(rng)};
    switch (side(rng)) {
      case 0: e[0] = left + edgeBand(rng), e[2] = left + edgeBand(rng); break;
      case 1: e[0] = right + edgeBand(rng), e[2] = right + edgeBand(rng); break;
      case 2: e[1] = top + edgeBand(rng), e[3] = top + edgeBand(rng); break;
      case 3: e[1] = bottom + edgeBand(rng), e[3] = bottom + edgeBand(rng); break;
      default: break;
    }
    return e;
  };
  for (int style = 0; style < 3; ++style) {
    platform::PixelSurface sheet(200, 130), drawn(200, 130);
    for (platform::PixelSurface* s : {&sheet, &drawn}) {
      s->Scale(-568, -369, 1640, 1070);
      s->Cls();
    }
    for (int k = 0; k < 4000; ++k) {
      const std::array<int, 4> e = line();
      const int16_t x1 = int16_t(e[0]), y1 = int16_t(e[1]), x2 = int16_t(e[2]), y2 = int16_t(e[3]);
      if (style == 0) FloorSheetLine(sheet, x1, y1, x2, y2);
      if (style == 1) FloorSheetDottedLine(sheet, x1, y1, x2, y2);
      if (style == 2) FloorSheetDashDotLine(sheet, x1, y1, x2, y2);
      drawn.SetDrawStyle(style == 0 ? platform::vbSolid : style == 1 ? platform::vbDot
                                                                     : platform::vbDashDot);
      drawn.Line(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, platform::QBColor(0));
      ASSERT_EQ(sheet.CurrentX(), drawn.CurrentX());
      ASSERT_EQ(sheet.CurrentY(), drawn.CurrentY());
      // Compared line by line: a later line cannot cover a pixel an earlier one lost.
      ASSERT_EQ(sheet.Image(), drawn.Image()) << style << ": line " << k;
    }
  }
}

TEST_F(DetailGenerationTest, AFloorTakesFiveThousandRowsAndTheSheetShowsTheRest) {
  WritePlan();
  OpenDetailSheets(P);
  detail::DetailWork w(P.ProgramFolder);
  w.lines.OpenOutput(w.Path(detail::kLineWorkFile));
  P.EntityCount2D.ReDim(1, 5);
  for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
  P.CurrentFloor = 2;
  P.EntityCount2D(2) = 5000;
  w.SegX1 = 0;
  w.SegY1 = 0;
  w.SegX2 = 100;
  w.SegY2 = 0;
  detail::EmitSolidLine(P, w);  // the 5000th row
  detail::EmitSolidLine(P, w);  // the 5001st: dropped
  EXPECT_EQ(P.EntityCount2D(2), 5001);
  w.lines.Close();
  QFile raw(w.Path(detail::kLineWorkFile));
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_EQ(raw.readAll(), QByteArray(" 2 , 0 , 0 , 100 , 0 , 1 \r\n"));
  raw.close();
  w.Discard();
  EXPECT_FALSE(AnyWorkFile());
  CloseDetailSheets(P);
}

}  // namespace
}  // namespace plan::detail_test

namespace plan::detail_test {
namespace {

class DetailWallTest : public DetailGenerationTest {
 protected:
  // The rows the generation wrote for floor 1, as the build read them: the plan made standing
  // on the plan's grid, read back from (0, 0).
  std::vector<Item> Generate() {
    MovePlan(kGridX, kGridY);
    WritePlan();
    StartNew(MsgResult::No);
    return FromGrid(Items(1));
  }
};

TEST_F(DetailWallTest, AFreeWallGetsFacesStudsAndOutsideFinishLines) {
  // One module along x at 1820 / 105: m = 0.0527, H = 5040 / 1820 = 2.769 canvas units.
  AddWall(P, 1, 0, 0, 960, 0);
  const std::vector<Item> rows = Generate();
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_EQ(P.EntityCount2D(1), 24);
  // The faces at across +H (28 tenths below) and -H.
  EXPECT_EQ(rows[0], (Item{0, 28, 960, 28, 1}));
  EXPECT_EQ(rows[1], (Item{0, -28, 960, -28, 1}));
  // Studs every quarter module, 45 mm wide (22.5 mm = 1.187 units either side), face to face.
  EXPECT_EQ(rows[2], (Item{228, -28, 228, 28, 1}));
  EXPECT_EQ(rows[3], (Item{252, -28, 252, 28, 1}));
  EXPECT_EQ(rows[4], (Item{228, 28, 252, -28, 1}));
  EXPECT_EQ(rows[8], (Item{708, -28, 708, 28, 1}));
  // The outside face on the left (above): 37 and 45 mm beyond it, running on H + o past both
  // ends (no neighbour), and turned back to the axis at both ends.
  // 37 mm = 1.951 units: across -(2.769 + 1.951) = -4.720 -> -47; along -4.720 .. 100.72.
  EXPECT_EQ(rows[11], (Item{-47, -47, 1007, -47, 1}));
  // 45 mm = 2.374 units: -5.143 -> -51.
  EXPECT_EQ(rows[12], (Item{-51, -51, 1011, -51, 1}));
  EXPECT_EQ(rows[13], (Item{-47, -47, -47, 0, 1}));
  for (const Item& r : rows) EXPECT_EQ(r[4], 1);
}

TEST_F(DetailWallTest, FourWallsRoundARoomMeetAtTheirCorners) {
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 1920, 0, 1920, 1920);
  AddWall(P, 1, 1920, 1920, 0, 1920);
  AddWall(P, 1, 0, 1920, 0, 0);
  AddRoom(P, 1, 3, 0, 0, 1920, 1920);  // 洋室
  const std::vector<Item> rows = Generate();
  // Per wall: two faces and 7 studs (3 lines each); per wall face: two finish lines, no turn.
  ASSERT_EQ(rows.size(), 4u * 23u + 8u * 2u);
  const auto has = [&](const Item& want) {
    return std::find(rows.begin(), rows.end(), want) != rows.end();
  };
  // The top wall's outside face (forward, code 2): the lines run on H + o past the corner,
  // where the left wall's outside lines run on too: 37 mm at -47, 45 mm at -51.
  EXPECT_TRUE(has({-47, -47, 1967, -47, 1}));
  EXPECT_TRUE(has({-51, -51, 1971, -51, 1}));
  EXPECT_TRUE(has({-47, -47, -47, 1967, 1}));
  // Its room face (reversed, code 1): 22 mm = 1.159 units, the lines start H + o inside each
  // corner, where the neighbouring walls' room lines run: 3.928 units = 39 tenths.
  EXPECT_TRUE(has({39, 39, 1881, 39, 1}));
  EXPECT_TRUE(has({39, 39, 39, 1881, 1}));
}

TEST_F(DetailWallTest, AJapaneseRoomSideGetsFinishLayersAndEndStuds) {
  // 和室 below (right of +x), nothing above: classes 0 and 2, finish code 2.
  AddWall(P, 1, 0, 0, 960, 0);
  AddRoom(P, 1, 2, 0, 0, 960, 960);
  const std::vector<Item> rows = Generate();
  // Faces 2, finish lines 2, end studs 6, intermediate studs 9, the outside face's lines 6.
  ASSERT_EQ(rows.size(), 25u);
  // 22 mm and 30 mm inside the right face: across 2.769 - 1.159 = 1.610 and 1.187 units, from
  // along H to L - H (27.69 -> 28, 932.31 -> 932).
  EXPECT_EQ(rows[2], (Item{28, 16, 932, 16, 1}));
  EXPECT_EQ(rows[3], (Item{28, 12, 932, 12, 1}));
  // The first end stud from the left face to the 30 mm line.
  EXPECT_EQ(rows[4], (Item{28, -28, 28, 12, 1}));
  // Intermediate studs end at the 30 mm line too.
  EXPECT_EQ(rows[10], (Item{228, -28, 228, 12, 1}));
}

TEST_F(DetailWallTest, AWindowBetweenWallsGetsJambsAtBothEnds) {
  // Outside above, 洋室 below: both ends meet walls and both sides are below class 2.
  AddWall(P, 1, 0, 0, 960, 0);
  AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 900, 1800);
  AddWall(P, 1, 1920, 0, 2880, 0);
  AddRoom(P, 1, 3, 0, 0, 2880, 960);
  const std::vector<Item> rows = Generate();
  const auto has = [&](const Item& want) {
    return std::find(rows.begin(), rows.end(), want) != rows.end();
  };
  // 45 mm = 2.374 units from H = 2.769 into the opening: 987.69 -> 988 .. 1011.43 -> 1011.
  EXPECT_TRUE(has({988, -28, 1011, -28, 1}));
  EXPECT_TRUE(has({988, 28, 1011, 28, 1}));
  EXPECT_TRUE(has({988, 28, 1011, -28, 1}));
  EXPECT_TRUE(has({1869, -28, 1892, -28, 1}));
  EXPECT_TRUE(has({1869, 28, 1892, 28, 1}));
  EXPECT_TRUE(has({1869, 28, 1892, -28, 1}));
}

TEST_F(DetailWallTest, DirectionsAlongTheAxesCompareExactly) {
  detail::DetailWork w(P.ProgramFolder);
  const float pi = w.pi;
  EXPECT_EQ(detail::DirectionAngle(w, 0, 0, 10, 0), 0.0f);
  EXPECT_EQ(detail::DirectionAngle(w, 0, 0, 0, -10), pi / 2);
  EXPECT_EQ(detail::DirectionAngle(w, 0, 0, -10, 0), pi);
  EXPECT_EQ(detail::DirectionAngle(w, 0, 0, 0, 10), 3 * pi / 2);
  EXPECT_FLOAT_EQ(detail::DirectionAngle(w, 0, 0, 10, 10), 7 * pi / 4);
  // Two walls meeting square: the angle from one, turned a quarter, is the other's exactly.
  const float t = detail::DirectionAngle(w, 960, 0, 0, 0) + 3 * pi / 2;
  EXPECT_EQ(t - 2 * pi, detail::DirectionAngle(w, 960, 0, 960, 960) - pi);
}

}  // namespace
}  // namespace plan::detail_test

namespace plan::detail_test {
namespace {

// The wall and opening stages run on the floor as the fixture builders leave it in memory; what
// they write goes to the generation's working copy of the elements.
class DetailPreparationTest : public DetailGenerationTest {
 protected:
  detail::DetailWork& Prepare(
      std::function<void(detail::DetailWork&, int16_t k)> handlerProbe = nullptr) {
    work = std::make_unique<detail::DetailWork>(P.ProgramFolder);
    detail::DetailWork& w = *work;
    w.handlerProbe = std::move(handlerProbe);
    StartWork(w);
    detail::ClassifyWallSides(P, w);
    detail::PrepareOpenings(P, w);
    return w;
  }
  void TearDown() override {
    if (work) work->Discard();
    CloseDetailSheets(P);
    DetailGenerationTest::TearDown();
  }
  std::unique_ptr<detail::DetailWork> work;
};

TEST_F(DetailPreparationTest, SidesEndsAndJambFlags) {
  const int wall = AddWall(P, 1, 0, 0, 960, 0);
  // A door read from its stored end (field 6 = 10000): that end meets the wall, its start meets
  // a window; the jamb drawn at its working start is the stored end's: field 9 = 2.
  const int door = AddOpening(P, 1, 4, 1920, 0, 960, 0, 10000, 1800, 1800);
  const int window = AddOpening(P, 1, 6, 1920, 0, 2880, 0, 0, 900, 1800);
  AddWall(P, 1, 2880, 0, 3840, 0);
  const int column = AddColumn(P, 1, 3840, 960);
  // A waist wall between two walls with no room on its left (above): no treatment.
  AddWall(P, 1, 0, 960, 0, 1920);
  const int waist = AddElement(P, 1, 18, 0, 1920, 960, 1920);
  AddWall(P, 1, 960, 1920, 960, 2880);
  // Another, stored from its right end, with the room on both sides: read from its left end as
  // the plan input stores it, the room on its left, and turned round in the working copy.
  AddWall(P, 1, 0, 2880, 0, 3840);
  const int reversed = AddElement(P, 1, 18, 960, 3840, 0, 3840);
  AddWall(P, 1, 960, 3840, 960, 4800);
  AddRoom(P, 1, 2, 0, 0, 3840, 960);  // 和室 below the first run
  // A 洋室 below the first waist wall (its right side), on both sides of the second.
  AddRoom(P, 1, 3, 0, 1920, 960, 4800);
  detail::DetailWork& w = Prepare();
  EXPECT_EQ(w.elements(6, 1, wall), 0);
  EXPECT_EQ(w.elements(7, 1, wall), 2);
  EXPECT_EQ(w.elements(9, 1, door), 0);  // 和室 and outside: a wall must leave the end square
  EXPECT_EQ(w.elements(9, 1, column), 0);
  EXPECT_EQ(w.elements(9, 1, waist), 0);
  EXPECT_EQ(w.elements(1, 1, waist), 0);
  EXPECT_EQ(w.elements(1, 1, reversed), 960);  // read from (0, 3840), then turned round
  EXPECT_EQ(w.elements(3, 1, reversed), 0);
  EXPECT_EQ(w.elements(9, 1, reversed), 3);  // a jamb at both ends, between walls
  EXPECT_EQ(P.PlanElements(1, 1, reversed), 960);  // the plan itself as loaded
  EXPECT_EQ(P.PlanElements(3, 1, reversed), 0);
  (void)window;
}

TEST_F(DetailPreparationTest, ADoorReadFromItsEndFlagsTheStoredEnd) {
  AddWall(P, 1, 0, 0, 960, 0);
  const int door = AddOpening(P, 1, 4, 1920, 0, 960, 0, 10000, 1800, 1800);
  AddOpening(P, 1, 6, 1920, 0, 2880, 0, 0, 900, 1800);
  AddRoom(P, 1, 3, 0, 0, 2880, 960);  // 洋室 below, outside above: both sides below class 2
  // The door's handler is handed the swing side turned with its ends.
  int16_t doorSigma = 0;
  detail::DetailWork& w = Prepare([&](detail::DetailWork& at, int16_t k) {
    if (k == 4) doorSigma = at.sigma;
  });
  EXPECT_EQ(doorSigma, -1);
  EXPECT_EQ(w.elements(9, 1, door), 2);
}

}  // namespace
}  // namespace plan::detail_test

namespace plan::detail_test {
namespace {

// Fittings and columns at module 1820, wall 105: m = 0.052747, H = 2.769 canvas units (28
// tenths), 30 mm = 1.582 units, 45 mm = 2.374 units.
class DetailFittingTest : public DetailWallTest {
 protected:
  bool Has(const std::vector<Item>& rows, const Item& want) {
    return std::find(rows.begin(), rows.end(), want) != rows.end();
  }
};

TEST_F(DetailFittingTest, ColumnsAndHalfColumns) {
  struct Case {
    int16_t kind;
    int x2, y2;
    std::vector<Item> rows;
  };
  const std::vector<Case> cases = {
      // The square of side 2H and its diagonals, ends ordered from the left.
      {3, 0, 0, {{932, 932, 988, 988, 6}, {932, 932, 988, 988, 1}, {932, 988, 988, 932, 1}}},
      // Turned by (0, 10000): the same square as six lines, no rectangle row.
      {3, 0, 10000,
       {{932, 932, 988, 932, 1}, {932, 988, 988, 988, 1}, {932, 932, 932, 988, 1},
        {988, 932, 988, 988, 1}, {932, 932, 988, 988, 1}, {932, 988, 988, 932, 1}}},
      // Half columns: 45 mm = 24 tenths either side in x (kind 9) or y (kind 10).
      {9, 0, 0, {{936, 932, 984, 988, 6}, {936, 932, 984, 988, 1}, {936, 988, 984, 932, 1}}},
      {10, 0, 0, {{932, 936, 988, 984, 6}, {932, 936, 988, 984, 1}, {932, 984, 988, 936, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    common::ShapePlanTables(P);
    AddElement(P, 1, c.kind, 960, 960, c.x2, c.y2, 105);
    // A plain column standing outside gets its eight casing lines after its section.
    const std::vector<Item> rows = Generate();
    ASSERT_EQ(rows.size(), c.rows.size() + (c.kind == 3 ? 8u : 0u));
    EXPECT_EQ(std::vector<Item>(rows.begin(), rows.begin() + c.rows.size()), c.rows);
    CloseDetailSheets(P);
  }
}

TEST_F(DetailFittingTest, ShutterDottedLinesStayTwentyMillimetresApart) {
  for (const int16_t wall : {105, 150}) {
    SCOPED_TRACE(wall);
    common::ShapePlanTables(P);
    P.BuildingSettings(8) = wall;
    AddWall(P, 1, 0, 0, 960, 0);
    AddOpening(P, 1, 7, 960, 0, 1920, 0, 0, 0, 0);
    AddWall(P, 1, 1920, 0, 2880, 0);
    const std::vector<Item> rows = Generate();
    // 10 mm = 0.527 units = 5 tenths either side, from H to L - H of the opening.
    const int16_t h = wall == 105 ? 28 : 40;
    EXPECT_TRUE(Has(rows, {static_cast<int16_t>(960 + h), -5,
                           static_cast<int16_t>(1920 - h), -5, 2}));
    EXPECT_TRUE(Has(rows, {static_cast<int16_t>(960 + h), 5,
                           static_cast<int16_t>(1920 - h), 5, 2}));
    // The faces follow the wall.
    EXPECT_TRUE(Has(rows, {static_cast<int16_t>(960 + h), h,
                           static_cast<int16_t>(1920 - h), h, 1}));
    CloseDetailSheets(P);
  }
}

TEST_F(DetailFittingTest, FoldingDoorBetweenTwoRooms) {
  // One module (1820 mm) between walls, 洋室 on both sides, field 6 = 0: τ = -1, mark over the
  // first leaf.
  AddWall(P, 1, 0, 0, 960, 0);
  AddOpening(P, 1, 11, 960, 0, 1920, 0, 0, 0, 0);
  AddWall(P, 1, 1920, 0, 2880, 0);
  AddRoom(P, 1, 3, 0, -960, 2880, 0);
  AddRoom(P, 1, 3, 0, 0, 2880, 960);
  const std::vector<Item> rows = Generate();
  // The preparation's 45 mm jambs leave the door at 984 .. 1896 (T1 = T2 = 1). Bands over
  // H .. H + 30 mm (1012 .. 1028), centre 0, half-width H + 50 = 102.5 mm (54 tenths).
  EXPECT_TRUE(Has(rows, {1012, -54, 1028, -54, 1}));
  EXPECT_TRUE(Has(rows, {1852, -54, 1868, -54, 1}));
  // The door shortened 30 mm at each end: 1000 .. 1880, L = 88.0; leaves of 30 mm (8 tenths
  // either side) over H .. L/2 and L/2 .. L - H.
  EXPECT_TRUE(Has(rows, {1028, -8, 1059, -8, 1}));
  EXPECT_TRUE(Has(rows, {1821, 8, 1852, 8, 1}));
  // W = L - 2H = 82.46, W / 4 = 20.62: the fold mark (τ = -1, above) from (H, -30 mm) to the
  // apex and back to L/2, over the first leaf.
  EXPECT_TRUE(Has(rows, {1028, -16, 1234, -206, 1}));
  EXPECT_TRUE(Has(rows, {1234, -206, 1440, -16, 1}));
}

TEST_F(DetailFittingTest, FixedWindowInTheWallGetsDeeperBandsOutside) {
  // Outside above (left of +x), 洋室 below; field 7 = 0: the window stays in the wall.
  AddWall(P, 1, 0, 0, 960, 0);
  AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 0, 1800);
  AddWall(P, 1, 1920, 0, 2880, 0);
  AddRoom(P, 1, 3, 0, 0, 2880, 960);
  const std::vector<Item> rows = Generate();
  // The preparation's jambs leave the window at 984 .. 1896; bands over H .. H + 30 mm
  // (1012 .. 1028). Left bands from -40 to -155 mm (-21 .. -82 tenths), right ones 40 .. 102.5
  // mm (21 .. 54).
  EXPECT_TRUE(Has(rows, {1012, -82, 1028, -82, 1}));
  EXPECT_TRUE(Has(rows, {1012, -21, 1028, -21, 1}));
  EXPECT_TRUE(Has(rows, {1012, 54, 1028, 54, 1}));
  EXPECT_TRUE(Has(rows, {1852, 21, 1868, 21, 1}));
  // The frame sections 30 x 80 mm and the glass 10 mm apart between them.
  EXPECT_TRUE(Has(rows, {1028, -21, 1028, 21, 1}));
  EXPECT_TRUE(Has(rows, {1028, -3, 1852, -3, 1}));
  EXPECT_TRUE(Has(rows, {1028, 3, 1852, 3, 1}));
}

TEST_F(DetailFittingTest, SlidingDoorBetweenTwoJapaneseRooms) {
  // Both sides 和室 (class 2): no jambs, the panels over the whole opening.
  AddWall(P, 1, 0, 0, 960, 0);
  AddOpening(P, 1, 2, 960, 0, 1920, 0, 0, 0, 1800);
  AddWall(P, 1, 1920, 0, 2880, 0);
  AddRoom(P, 1, 2, 0, -960, 2880, 0);
  AddRoom(P, 1, 2, 0, 0, 2880, 960);
  const std::vector<Item> rows = Generate();
  // The door's rows follow the walls' and come before the finish lines.
  const auto first = std::find(rows.begin(), rows.end(), Item{988, 28, 1892, 28, 1});
  ASSERT_LE(first + 11, rows.end());
  const std::vector<Item> door(first, first + 11);
  const std::vector<Item> want = {
      // The opening's faces over H .. L - H of the whole element.
      {988, 28, 1892, 28, 1}, {988, -28, 1892, -28, 1},
      // Two 30 mm panels on tracks -15 and +15 mm, meeting over 60 mm at L/2.
      {988, -16, 1456, -16, 1}, {1456, -16, 1456, 0, 1}, {988, 0, 1456, 0, 1},
      {988, -16, 988, 0, 1}, {1424, 0, 1892, 0, 1}, {1892, 0, 1892, 16, 1},
      {1424, 16, 1892, 16, 1}, {1424, 0, 1424, 16, 1},
      // The 600 mm tick at L/2.
      {1440, -158, 1440, 158, 1}};
  EXPECT_EQ(door, want);
}

TEST_F(DetailFittingTest, SashWithAShutterBox) {
  // Outside above, 洋室 below; fitting height 900 below a 1800 head; pattern 6: the box at
  // the start.
  AddWall(P, 1, 0, 0, 960, 0);
  AddOpening(P, 1, 2, 960, 0, 1920, 0, 6, 900, 1800);
  AddWall(P, 1, 1920, 0, 2880, 0);
  AddRoom(P, 1, 3, 0, 0, 2880, 960);
  const std::vector<Item> rows = Generate();
  // The preparation's jambs leave the sash at 984 .. 1896. Bands centred H - 10 mm, half-width
  // H + 10 mm = 62.5 mm: across -11 .. 55 tenths; the head line at H + 50 mm.
  EXPECT_TRUE(Has(rows, {1012, -11, 1028, -11, 1}));
  EXPECT_TRUE(Has(rows, {1028, 54, 1852, 54, 1}));
  // Moved 10 mm in and H + 10 mm out: 989 .. 1891 at -33; the 80 mm sash frame over
  // H - 10 mm .. L - H + 10 mm, the first leaf's stile block from H at -15 mm.
  EXPECT_TRUE(Has(rows, {1011, -54, 1869, -54, 1}));
  EXPECT_TRUE(Has(rows, {1017, -49, 1048, -49, 1}));
  EXPECT_TRUE(Has(rows, {1440, -191, 1440, 125, 1}));
  // The shutter box on the restored element: F = H + 50 mm, E = H - 48. Line 1 at -(F + 8 mm)
  // from H back to E + 8 mm, line 5 at -(F + 46 mm) to L - H + 30 mm, line 12 dotted.
  EXPECT_TRUE(Has(rows, {536, -58, 1012, -58, 1}));
  EXPECT_TRUE(Has(rows, {1007, -78, 1884, -78, 1}));
  EXPECT_TRUE(Has(rows, {536, -66, 1884, -66, 2}));
}

TEST_F(DetailFittingTest, SwingArcAngles) {
  WritePlan();
  OpenDetailSheets(P);
  detail::DetailWork w(P.ProgramFolder);
  w.lines.OpenOutput(w.Path(detail::kLineWorkFile));
  P.EntityCount2D.ReDim(1, 5);
  for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
  P.CurrentFloor = 1;
  const float pi = w.pi;
  struct Case {
    float theta0, sPrime;
    int16_t start, kind;
  };
  const Case cases[] = {
      {0, 0, 0, 2575},                // a quarter from 0 to π/2
      {3 * pi / 2, 0, 4712, 7285},    // the end at exactly 2π is kept
      {0, -0.5f, 5760, 2045},         // a negative start turned by 2π
      {0, 1, 1568, 4135},             // a vertical door: φ = 1.56763, not π/2
  };
  for (const Case& c : cases) {
    detail::SwingArc(P, w, 10, -20, 42, c.theta0, c.sPrime);
    EXPECT_EQ(w.SegX1, 100);
    EXPECT_EQ(w.SegY1, -200);
    EXPECT_EQ(w.SegX2, 420);
    EXPECT_EQ(w.SegY2, c.start) << c.theta0 << " " << c.sPrime;
    EXPECT_EQ(w.SegKind, c.kind) << c.theta0 << " " << c.sPrime;
  }
  w.Discard();
  CloseDetailSheets(P);
}

TEST_F(DetailFittingTest, SwingDoorsArcFromTheirDirection) {
  // One module between walls, 洋室 on both sides (case C: bands and 30 mm moves, then the
  // half-thickness jambs). Drawn +x, -x, one leaf and a pair.
  struct Case {
    int x1, x2;
    int16_t f6;
    std::vector<int16_t> starts;  // the arcs' start angles in thousandths
  };
  const std::vector<Case> cases = {
      {960, 1920, 0, {0}},
      {1920, 960, 0, {3142}},
      {960, 1920, 20000, {0, 1571}},
      {1920, 960, 20000, {3142, 4712}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    SCOPED_TRACE(c.f6);
    common::ShapePlanTables(P);
    AddWall(P, 1, 0, 0, 960, 0);
    AddOpening(P, 1, 4, c.x1, 0, c.x2, 0, c.f6, 0, 1800);
    AddWall(P, 1, 1920, 0, 2880, 0);
    AddRoom(P, 1, 3, 0, -960, 2880, 0);
    AddRoom(P, 1, 3, 0, 0, 2880, 960);
    const std::vector<Item> rows = Generate();
    std::vector<int16_t> starts;
    for (const Item& r : rows)
      if (r[4] > 1000) starts.push_back(r[3]);
    EXPECT_EQ(starts, c.starts);
    CloseDetailSheets(P);
  }
}

TEST_F(DetailFittingTest, SingleSlidingDoorVariants) {
  // Worked row: a lone door (0, 0)-(960, 0), outside on both sides (variant R): its last row is
  // the tick at 3L/4 - 2H = 1260 mm = 66.46 units, ±300 mm = ±158 tenths.
  AddOpening(P, 1, 5, 0, 0, 960, 0, 0, 0, 1800);
  std::vector<Item> rows = Generate();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), (Item{665, -158, 665, 158, 1}));
  CloseDetailSheets(P);

  // Between rooms of classes (left, right), σ +1 and -1 (thousands digit of field 6).
  const auto door = [&](int16_t leftCode, int16_t rightCode, int16_t f6, int16_t f7) {
    common::ShapePlanTables(P);
    AddOpening(P, 1, 5, 0, 0, 960, 0, f6, f7, 1800);
    AddRoom(P, 1, leftCode, 0, -960, 960, 0);
    AddRoom(P, 1, rightCode, 0, 0, 960, 960);
    std::vector<Item> r = Generate();
    CloseDetailSheets(P);
    return r;
  };
  const auto mirrored = [](std::vector<Item> r) {
    for (Item& i : r) {
      i[1] = static_cast<int16_t>(-i[1]);
      i[3] = static_cast<int16_t>(-i[3]);
      if (i[0] == i[2] && i[1] > i[3]) std::swap(i[1], i[3]);
    }
    std::sort(r.begin(), r.end());
    return r;
  };
  const auto sorted = [](std::vector<Item> r) {
    std::sort(r.begin(), r.end());
    return r;
  };
  // 和室 (class 2) on both sides: variant P, 22 rows, σ -1 its mirror image about the axis.
  const std::vector<Item> p = door(2, 2, 0, 0);
  EXPECT_EQ(p.size(), 22u);
  EXPECT_EQ(sorted(door(2, 2, 1000, 0)), mirrored(p));
  // Field 7 below 0 counts as 0.
  EXPECT_EQ(door(2, 2, 0, -5), p);
  // Closet (class 3) left, 和室 right: Q, with its bands; the other way round: P (each with
  // the closet's cross, two rows).
  EXPECT_NE(door(1, 2, 0, 0).size(), 24u);
  EXPECT_EQ(door(2, 1, 0, 0).size(), 24u);
  // Above the floor: T and U are two drawings, not mirror images (17 items in U).
  const std::vector<Item> u = door(3, 3, 1000, 900);
  EXPECT_NE(sorted(door(3, 3, 0, 900)), mirrored(u));
}

TEST_F(DetailFittingTest, TatamiCrossesAndOutlines) {
  const auto marks = [&](int16_t code, int x1, int y1, int x2, int y2,
                         MsgResult symbols = MsgResult::No) {
    common::ShapePlanTables(P);
    AddRoom(P, 1, code, x1, y1, x2, y2);
    WritePlan();
    StartNew(symbols);
    std::vector<Item> r = Items(1);
    CloseDetailSheets(P);
    return r;
  };
  // 和室 of 3 x 3 half modules: five mats of six lines, ux = uy = (144 - 5.54) / 3 = 46.15,
  // from the inner faces (28 tenths in); the half mat upper right, from 2ux to 3ux.
  const std::vector<Item> four = marks(2, 0, 0, 1440, 1440);
  EXPECT_EQ(four.size(), 30u);
  EXPECT_EQ(four[0], (Item{28, 28, 951, 28, 1}));
  EXPECT_EQ(four[6], (Item{951, 28, 1413, 28, 1}));
  // 4 x 4 half modules: eight mats; 6 x 4 the same over its first four; 2 x 3 none.
  EXPECT_EQ(marks(2, 0, 0, 1920, 1920).size(), 48u);
  EXPECT_EQ(marks(2, 0, 0, 2880, 1920), marks(2, 0, 0, 1920, 1920));
  EXPECT_TRUE(marks(2, 0, 0, 960, 1440).empty());
  // A closet's cross H inside its corners, whichever corner is stored first.
  const std::vector<Item> cross = {{28, 28, 932, 932, 1}, {28, 932, 932, 28, 1}};
  EXPECT_EQ(marks(1, 0, 0, 960, 960), cross);
  EXPECT_EQ(marks(1, 960, 960, 0, 0), cross);
  // A void 30 mm further in: 4.35 units.
  EXPECT_EQ(marks(15, 0, 0, 960, 960),
            (std::vector<Item>{{44, 44, 916, 916, 1}, {44, 916, 916, 44, 1}}));
  // The plan's own marks taken over: no cross, no tatami.
  EXPECT_TRUE(marks(1, 0, 0, 960, 960, MsgResult::Yes).empty());
  EXPECT_TRUE(marks(2, 0, 0, 1440, 1440, MsgResult::Yes).empty());
}

TEST_F(DetailFittingTest, SizedColumns) {
  const auto column = [&](int16_t kind, int16_t sx, int16_t sy) {
    common::ShapePlanTables(P);
    AddElement(P, 1, kind, 960, 960, 0, 0, sx, sy);
    std::vector<Item> r = Generate();
    CloseDetailSheets(P);
    return r;
  };
  // Square 120 mm: W = 3.165 units, outer ±32 tenths, inner (W - W/10) ±28.
  EXPECT_EQ(column(14, 120, 120),
            (std::vector<Item>{{928, 928, 992, 992, 6}, {932, 932, 988, 988, 6}}));
  // Round 150 mm: radii 40 and 36, full circles.
  EXPECT_EQ(column(15, 150, 150),
            (std::vector<Item>{{960, 960, 40, 0, 7285}, {960, 960, 36, 0, 7285}}));
  EXPECT_EQ(column(17, 150, 150), (std::vector<Item>{{960, 960, 40, 0, 7285}}));
  // An H column 200 x 100 turned: twelve segments, symmetric about the centre in x.
  const std::vector<Item> h = column(13, 200, 100);
  ASSERT_EQ(h.size(), 12u);
  for (const Item& r : h) {
    const Item mirror = r[0] == r[2] ? Item{static_cast<int16_t>(1920 - r[0]), r[1],
                                            static_cast<int16_t>(1920 - r[2]), r[3], 1}
                                     : Item{static_cast<int16_t>(1920 - r[2]), r[3],
                                            static_cast<int16_t>(1920 - r[0]), r[1], 1};
    EXPECT_TRUE(Has(h, mirror)) << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
  }
  // RC of size 0: the rectangle alone.
  EXPECT_EQ(column(16, 0, 0), (std::vector<Item>{{960, 960, 960, 960, 6}}));
  // RC wider than high (400 x 100): hatching inside the rectangle, lines stopping at its sides.
  const std::vector<Item> rc = column(16, 400, 100);
  ASSERT_GT(rc.size(), 4u);
  EXPECT_EQ(rc[0], (Item{855, 934, 1065, 986, 6}));
  for (size_t i = 1; i < rc.size(); ++i) {
    EXPECT_GE(rc[i][0], 855);
    EXPECT_LE(rc[i][2], 1065);
    EXPECT_GE(rc[i][1], 934);
    EXPECT_LE(rc[i][3], 986);
  }
}

TEST_F(DetailFittingTest, ColumnCasings) {
  // A plain column at (960, 960); its section is the first three rows.
  const auto casings = [&](const std::function<void()>& around) {
    common::ShapePlanTables(P);
    AddElement(P, 1, 3, 960, 960, 0, 0, 105);
    around();
    std::vector<Item> r = Generate();
    CloseDetailSheets(P);
    return r;
  };
  // Free in a 洋室: two squares, H + 22.5 mm (3.956 units) and H + 45 mm (5.143), left face
  // first, each face's first line before its second.
  const std::vector<Item> free = casings([&] { AddRoom(P, 1, 3, 0, 0, 1920, 1920); });
  ASSERT_EQ(free.size(), 3u + 8u);
  EXPECT_EQ(free[3], (Item{920, 920, 1000, 920, 1}));
  EXPECT_EQ(free[4], (Item{909, 909, 1011, 909, 1}));
  EXPECT_EQ(free[5], (Item{1000, 920, 1000, 1000, 1}));
  // Outside: the first lines 37 mm out (4.72 units).
  const std::vector<Item> outside = casings([] {});
  ASSERT_EQ(outside.size(), 3u + 8u);
  EXPECT_EQ(outside[3], (Item{913, 913, 1007, 913, 1}));
  // In the middle of a wall run, or with its left corners in a 和室: no casing.
  const auto noCasing = [](const std::vector<Item>& r) {
    for (const Item& i : r)
      if (i == Item{920, 920, 1000, 920, 1} || i == Item{1000, 920, 1000, 1000, 1} ||
          i == Item{920, 1000, 1000, 1000, 1})
        return false;
    return true;
  };
  EXPECT_TRUE(noCasing(casings([&] {
    AddWall(P, 1, 0, 960, 960, 960);
    AddWall(P, 1, 960, 960, 1920, 960);
    AddRoom(P, 1, 3, 0, 0, 1920, 1920);
  })));
  const std::vector<Item> japanese = casings([&] {
    AddRoom(P, 1, 2, 0, 0, 1920, 960);
    AddRoom(P, 1, 3, 0, 960, 1920, 1920);
  });
  EXPECT_EQ(japanese.size(), 3u);
}

TEST_F(DetailFittingTest, BayWindowOutlineWorkedExample) {
  // Waist wall 318, wall 301, fixed window 306, wall 301, in this order.
  AddElement(P, 1, 318, 1000, 0, 2000, 0);
  AddElement(P, 1, 301, 1000, 0, 1000, 500);
  AddElement(P, 1, 306, 1000, 500, 2000, 500, 0, 900, 1800);
  AddElement(P, 1, 301, 2000, 500, 2000, 0);
  const std::vector<Item> rows = Generate();
  // The marks beyond both ends of the opening, 45 and 37 mm beyond H.
  for (const Item& mark : {Item{2000, -51, 2028, -51, 1}, Item{2000, -47, 2028, -47, 1},
                           Item{972, -51, 1000, -51, 1}, Item{972, -47, 1000, -47, 1}})
    EXPECT_TRUE(Has(rows, mark)) << mark[0] << " " << mark[1];
  // Moved H - 35 mm out and mitred: the side walls end 37 mm short of the front, the window
  // runs between the mitres.
  EXPECT_TRUE(Has(rows, {1037, -46, 1037, 454, 1}));
  EXPECT_TRUE(Has(rows, {1074, 491, 1926, 491, 1}));
  EXPECT_TRUE(Has(rows, {1963, -46, 1963, 454, 1}));
  // The stubs at the opening, 35 mm long.
  EXPECT_TRUE(Has(rows, {1037, -46, 1037, -27, 1}));
  EXPECT_TRUE(Has(rows, {1963, -46, 1963, -27, 1}));
  // The window's band line 70 mm inside and its ticks 20 mm in from both ends.
  EXPECT_TRUE(Has(rows, {1074, 454, 1926, 454, 1}));
  EXPECT_TRUE(Has(rows, {1085, 454, 1085, 491, 1}));
  EXPECT_TRUE(Has(rows, {1915, 454, 1915, 491, 1}));
  // The cut pieces at the two inward corners.
  EXPECT_TRUE(Has(rows, {1037, 454, 1037, 491, 1}));
  EXPECT_TRUE(Has(rows, {1037, 491, 1074, 491, 1}));
}

TEST_F(DetailFittingTest, ALoneWaistWallDrawsNoBayWindow) {
  AddElement(P, 1, 318, 1000, 0, 2000, 0);
  const std::vector<Item> alone = Generate();
  CloseDetailSheets(P);
  common::ShapePlanTables(P);
  AddElement(P, 1, 18, 1000, 0, 2000, 0);
  // The same rows as a plain waist wall: nothing of a bay window.
  EXPECT_EQ(alone.size(), Generate().size());
}

TEST_F(DetailFittingTest, AHouseWithEveryOpeningKind) {
  // A 4 x 2 module box: the top wall holds a sliding sash, a swing door and a fixed window; the
  // bottom one a single sliding door, a folding door and a shutter; a 和室 of 3 x 3 half modules
  // at the left, a 洋室, a closet, a column and a bay window below the bottom wall.
  const int X = 3840, Y = 1920;
  AddWall(P, 1, 0, 0, 480, 0);
  AddOpening(P, 1, 2, 480, 0, 1440, 0, 6, 900, 1800);
  AddWall(P, 1, 1440, 0, 1920, 0);
  AddOpening(P, 1, 4, 1920, 0, 2400, 0, 0, 0, 1800);
  AddWall(P, 1, 2400, 0, 2880, 0);
  AddOpening(P, 1, 6, 2880, 0, 3360, 0, 0, 900, 1800);
  AddWall(P, 1, 3360, 0, X, 0);
  AddWall(P, 1, X, 0, X, Y);
  AddWall(P, 1, X, Y, 3360, Y);
  AddOpening(P, 1, 7, 3360, Y, 2880, Y, 0, 0, 1800);
  AddWall(P, 1, 2880, Y, 2400, Y);
  AddOpening(P, 1, 11, 2400, Y, 1920, Y, 0, 0, 1800);
  AddWall(P, 1, 1920, Y, 1440, Y);
  AddOpening(P, 1, 5, 1440, Y, 960, Y, 0, 0, 1800);
  AddWall(P, 1, 960, Y, 0, Y);
  AddWall(P, 1, 0, Y, 0, 0);
  AddWall(P, 1, 1440, 0, 1440, Y);
  AddRoom(P, 1, 2, 0, 0, 1440, 1440);
  AddRoom(P, 1, 1, 0, 1440, 1440, Y);
  AddRoom(P, 1, 3, 1440, 0, X, Y);
  AddElement(P, 1, 3, 2880, 960, 0, 0, 105);
  AddElement(P, 1, 318, 2880, Y, 1920, Y);
  AddElement(P, 1, 301, 2880, Y, 2880, Y + 480);
  AddElement(P, 1, 306, 2880, Y + 480, 1920, Y + 480, 0, 900, 1800);
  AddElement(P, 1, 301, 1920, Y + 480, 1920, Y);
  const std::vector<Item> rows = Generate();
  EXPECT_GT(rows.size(), 300u);
  P.PlanZoom = 2;
  DetailRedraw(P);
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (!folder.isEmpty())
    P.FormSakuz().Surface().Image().save(QString::fromLocal8Bit(folder) + "/detail_openings.png");
}

}  // namespace
}  // namespace plan::detail_test
