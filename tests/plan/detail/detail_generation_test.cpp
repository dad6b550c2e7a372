// A new detailed plan made from a plan written by the fixture builders: the rows of the work
// files, the plan's own lines taken over on request, the work files gone afterwards, and a
// generation that fails on the way.
#include <gtest/gtest.h>

#include <QFile>

#include "common/files/plan_file.h"
#include "common/files/plan_tables.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/shell/form_sakuz.h"
#include "platform/file_faults.h"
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
    common::ShapePlanTables(P);
    common::SetDefaultBuildingSettings(P);
    P.BuildingSettings(8) = 105;
    P.BuildingSettings(9) = 2;
    P.ModuleMm = 1820;
    P.BuildingSettings(10) = 1820;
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
  faults.FailTextWrite(2, platform::err::DiskFull);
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
