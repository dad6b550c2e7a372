// The plumbing plan: its palette ForkHaisui and prompt, what its command routine does unlike the
// electrical one (points made whole at once, fixtures and pipes, the tally of lengths, the
// duplicate fixtures), its quantity list, and its file kept apart from the electrical one.

#include <QAction>
#include <QFile>

#include "common/files/drawing_records.h"
#include "common/files/project_index.h"
#include "frame/installation/installation_palettes.h"
#include "frame/shell/fork_sakuz.h"
#include "platform/file_faults.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "tests/frame/installation/installation_fixture.h"

namespace {

using frame_test::Row;
using frame_test::Rows;
using platform::MsgResult;

const QString kPlumbingFull = QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡");

QByteArray Cp932(const char* text) {
  return QByteArray::fromStdString(platform::ToCp932(QString::fromUtf8(text)));
}

QByteArray ListLine(const char* name, const char* quantity, const char* unit) {
  return "\"" + Cp932(name) + "\"," + quantity + ",\"" + Cp932(unit) + "\"\r\n";
}

class PlumbingCommand : public frame_test::PlumbingTest {
 protected:
  QByteArray List() {
    P.CurrentTool = frame::kToolQuantityList;
    frame::PlumbingCommand(P);
    return WorkTxt();
  }
  // The four pipe rows of the list, as written.
  QByteArray PipeRows(const char* water, const char* hot, const char* drain, const char* sewage) {
    return ListLine("給 水 管（水平距離）", water, "ｍ") + ListLine("給 湯 管（水平距離）", hot, "ｍ") +
           ListLine("雑排水管（水平距離）", drain, "ｍ") + ListLine("汚 水 管（水平距離）", sewage, "ｍ");
  }
};

// The same clicks off the grid through both plans: the plumbing plan makes the points whole
// first, so a middle can differ by one tenth; everything else stores alike.
TEST_F(PlumbingCommand, PointsMadeWholeAtOnce) {
  Click(frame::kInstallationToolDimensionLine, 3, {{1.4, 0}, {960, 0}, {480, 300}});
  EXPECT_EQ(All(), (Rows{{1, 0, 960, 0, 18}, {1, 0, 1, 300, 18}, {960, 0, 960, 300, 18},
                         {480, 0, 28, 181, 17}}));
  EXPECT_EQ(P.ClickStep, 0);
  // The electrical plan puts the figure at 481 (its own test).

  P.InstallationCount(1) = 1;
  Click(frame::kPlumbingToolWaterInlet, 0, {{100.5, 201.5}});
  Click(frame::kPlumbingToolHotWaterPipe, 1, {{500, 100}, {100, 100}});
  Click(frame::kPlumbingToolSewagePipe, 1, {{100, 500}, {100, 100}});
  Click(frame::kPlumbingToolDrainPipe, 1, {{700, 100}, {300, 400}});
  Click(frame::kPlumbingToolWaterPipe, 1, {{900, 900}, {900, 900}});
  Click(frame::kInstallationToolSolidLine, 1, {{500, 100}, {100, 100}});
  EXPECT_EQ(All(), (Rows{{100, 202, 0, 0, 1},
                         {100, 100, 500, 100, 7},
                         {100, 100, 100, 500, 9},
                         {300, 400, 700, 100, 8},
                         {900, 900, 900, 900, 6},
                         {100, 100, 500, 100, 12}}));
  // A store leaves ClickStep as it found it; the arc and the dimension line start anew.
  P.ClickStep = 0;
  Click(frame::kPlumbingToolGreyWaterBasin, 0, {{300, 300}});
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(Click(frame::kInstallationToolArc, 3, {{0, 0}, {960, 0}, {480, 0}}), 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(P.ClickX(2), 0);
  Click(frame::kInstallationToolArc, 3, {{0, 0}, {960, 0}, {480, -480}});
  EXPECT_EQ(At(P.InstallationCount(1) - 1), (Row{480, 0, 480, 0, 4145}));
  EXPECT_EQ(P.ClickStep, 0);
}

// The 699th item, then the message with its icon; five characters with 697 items store two.
TEST_F(PlumbingCommand, CapacityOfAFloor) {
  FillTo(698);
  Click(frame::kPlumbingToolSewageBasin, 0, {{100, 100}});
  EXPECT_EQ(At(699), (Row{100, 100, 0, 0, 4}));
  ui.Answer(MsgResult::OK, kPlumbingFull, QStringLiteral("確認"));
  EXPECT_EQ(Click(frame::kPlumbingToolWaterPipe, 1, {{0, 0}, {960, 0}}), 1);
  EXPECT_EQ(ui.boxes().back().icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(P.InstallationCount(1), 700);

  P.InstallationCount(1) = 1;
  FillTo(697);
  TypeText(QStringLiteral("給水ABC"));
  ui.Answer(MsgResult::OK, kPlumbingFull);
  Click(frame::kInstallationToolText, 0, {{100, 100}});
  EXPECT_EQ(P.InstallationCount(1), 700);
  EXPECT_EQ(At(699), (Row{250, 100, 0, 0x9085 - 0x10000, 16}));
}

// Pipes are segments to both deletes: a click within 8 of a horizontal pipe; a rectangle that
// holds a fixture and part of a pipe takes the fixture alone.
TEST_F(PlumbingCommand, DeletesTakePipesAsSegments) {
  Add({1000, 1000, 2000, 1000, 6});
  Add({1500, 1000, 0, 0, 2});
  Add({3000, 3000, 3000, 4000, 9});
  EXPECT_EQ(Click(frame::kInstallationToolDeleteOne, 0, {{1200, 1008}}), 1);
  EXPECT_EQ(At(1)[4], 0);
  EXPECT_EQ(At(2)[4], 2);
  EXPECT_EQ(Click(frame::kInstallationToolDeleteOne, 0, {{1200, 1009}}), 0);
  // A fixture is hit within 40 of its point.
  EXPECT_EQ(Click(frame::kInstallationToolDeleteOne, 0, {{1539, 961}}), 1);
  EXPECT_EQ(At(2)[4], 0);

  P.InstallationCount(1) = 1;
  Add({1000, 1000, 2000, 1000, 7});
  Add({1500, 1000, 0, 0, 3});
  EXPECT_EQ(Click(frame::kInstallationToolDeleteRectangle, 2, {{1400, 900}, {1600, 1100}}), 1);
  EXPECT_EQ(All(), (Rows{{1000, 1000, 2000, 1000, 7}, {1500, 1000, 0, 0, 0}}));
  EXPECT_EQ(Click(frame::kInstallationToolDeleteRectangle, 2, {{2000, 900}, {1000, 1100}}), 1);
  EXPECT_EQ(At(1)[4], 0);
}

// The list: fixtures counted once a point on every floor (the later one deleted), kinds
// apart; each pipe segment rounded to a tenth of a metre before it is added.
TEST_F(PlumbingCommand, QuantityList) {
  EXPECT_EQ(List(), ListLine("給 水 口", "0", "ケ所") + ListLine("排 水 口", "0", "ケ所") +
                        ListLine("雑 排 桝", "0", "ケ所") + ListLine("汚 水 桝", "0", "ケ所") +
                        PipeRows("0", "0", "0", "0"));

  Add({100, 100, 0, 0, 1});
  Add({100, 100, 0, 0, 1});
  Add({100, 100, 0, 0, 1}, 2);
  Add({500, 500, 0, 0, 3});
  Add({500, 500, 0, 0, 4});
  Add({700, 700, 0, 0, 2});
  Add({0, 0, 960, 0, 6});
  Add({0, 100, 960, 100, 6});
  Add({0, 0, 0, 960, 7});
  Add({0, 0, 480, 0, 8});
  Add({0, 0, 576, 768, 9});  // 960 long, slanted
  Add({0, 0, 960, 0, 12});   // lines are not pipes
  EXPECT_EQ(List(), ListLine("給 水 口", "2", "ケ所") + ListLine("排 水 口", "1", "ケ所") +
                        ListLine("雑 排 桝", "1", "ケ所") + ListLine("汚 水 桝", "1", "ケ所") +
                        PipeRows("3.6", "1.8", ".9", "1.8"));
  EXPECT_EQ(At(2)[4], 0);
  EXPECT_EQ(At(1, 2)[4], 1);
  EXPECT_EQ(At(3)[4], 3);
  EXPECT_EQ(At(4)[4], 4);
}

// A pipe kind summed beyond 3276.7 m: error 6 reported, the list left empty.
TEST_F(PlumbingCommand, ATallyBeyondSixteenBitsIsReported) {
  for (int k = 0; k < 21; ++k) Add({-30000, -30000, 30000, 30000, 6});
  ui.Answer(MsgResult::OK);
  List();
  ASSERT_FALSE(ui.boxes().empty());
  EXPECT_EQ(ui.boxes().back().title, QStringLiteral("エラー確認"));
  EXPECT_EQ(WorkTxt(), QByteArray());
}

class PlumbingPlan : public frame_test::InstallationWindowTest {
 protected:
  PlumbingPlan() : InstallationWindowTest(frame::kModePlumbing) {}
  frame::PlumbingPalette& Palette() { return dynamic_cast<frame::PlumbingPalette&>(P.ForkHaisui()); }
  QString K6() const { return P.Folders(1) + "TEST01.K6"; }
};

TEST_F(PlumbingPlan, PaletteAndPrompts) {
  Open();
  frame::PlumbingPalette& k = Palette();
  EXPECT_EQ(k.Combo1->currentText(), QStringLiteral("給水口"));
  EXPECT_TRUE(k.Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(world.Label(5), QStringLiteral(" 1階 給排水設備"));
  for (QAction* item : {main.Fmenu12, main.Fmenu13, main.Emenu1, main.Vmenu7, main.Vmenu8})
    EXPECT_TRUE(item->isEnabled());

  k.Option1[2]->click();
  EXPECT_EQ(P.CurrentTool, frame::kPlumbingToolHotWaterPipe);
  EXPECT_EQ(P.ToolPhase, 1);
  frame::PlumbingPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎ 配管の始点位置を指示して下さい。"));
  P.ClickStep = 1;
  frame::PlumbingPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎ 配管の終点位置を指示して下さい。"));

  k.Combo1->setCurrentIndex(3);
  k.Combo1_Click();
  EXPECT_TRUE(k.Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, 3);
  EXPECT_EQ(P.ToolPhase, 0);
  EXPECT_EQ(P.ClickStep, 0);
  frame::PlumbingPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎ 表示する記号の中心位置を指示して下さい。"));

  // "装飾線入力" with none of the other kinds: the solid line; the circle clears the radius
  // slot, the other kinds leave it.
  P.ClickX(2) = 9;
  k.Option1[5]->click();
  EXPECT_EQ(P.CurrentTool, 8);
  k.Option2[2]->click();
  EXPECT_EQ(P.CurrentTool, 10);
  EXPECT_EQ(P.ClickX(2), 9);
  k.Option2[3]->click();
  EXPECT_EQ(P.CurrentTool, 11);
  EXPECT_EQ(P.ToolPhase, 4);
  EXPECT_EQ(P.ClickX(2), 0);

  // A zoom begun, then an option: the tool from before the zoom first.
  P.ForkSakuz().Command2_Click();
  k.Option1[5]->click();
  EXPECT_EQ(P.CurrentTool, 11);
  EXPECT_EQ(P.ToolPhase, 4);
  struct Case {
    int option, tool, phase;
  } cases[] = {{1, 4, 1}, {4, 7, 1}, {6, 13, 3}, {7, 14, 1}, {8, 15, 0}, {9, 16, 0}, {10, 17, 2}};
  for (const Case& c : cases) {
    k.Option1[static_cast<size_t>(c.option)]->click();
    EXPECT_EQ(P.CurrentTool, c.tool) << c.option;
    EXPECT_EQ(P.ToolPhase, c.phase) << c.option;
  }
  main.Vmenu7_Click();
  EXPECT_EQ(world.Label(5), QStringLiteral(" 2階 給排水設備"));
}

// Saved with duplicates removed and the lengths in tenths in the header, every floor emptied;
// reopened as saved; a failed save keeps the file and the plan, "再試行" saves.
TEST_F(PlumbingPlan, SaveAndReopen) {
  Open();
  Click(frame::kPlumbingToolWaterInlet, 0, {{100, 100}});
  Click(frame::kPlumbingToolWaterInlet, 0, {{100, 100}});
  Click(frame::kPlumbingToolWaterPipe, 1, {{960, 0}, {0, 0}});
  Click(frame::kPlumbingToolSewagePipe, 1, {{0, 0}, {0, 480}});
  P.CurrentFloor = 2;
  Click(frame::kPlumbingToolWaterInlet, 0, {{100, 100}});
  Save();
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(P.InstallationCount(f), 1) << f;
  const platform::Record h = platform::RecordFile(K6()).Read(1);
  EXPECT_EQ(common::RecordInt(h, 34 + 1), 2);
  EXPECT_EQ(common::RecordInt(h, 34 + 6), 18);
  EXPECT_EQ(common::RecordInt(h, 34 + 9), 9);
  EXPECT_EQ(common::RecordInt(h, 34 + 8), 0);

  Open();
  EXPECT_EQ(All(), (Rows{{100, 100, 0, 0, 1}, {0, 0, 960, 0, 6}, {0, 0, 0, 480, 9}}));
  EXPECT_EQ(All(2), (Rows{{100, 100, 0, 0, 1}}));
  const QByteArray stored = Bytes(K6());
  Click(frame::kPlumbingToolDrainOutlet, 0, {{300, 300}});
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(MsgResult::OK);
    ui.Answer(MsgResult::Cancel);
    main.Fmenu12_Click();
    EXPECT_EQ(P.DrawingMode, frame::kModePlumbing);
    EXPECT_EQ(Bytes(K6()), stored);
    EXPECT_EQ(All().size(), 4u);
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(MsgResult::OK);
    ui.Answer(MsgResult::Retry);
    main.Fmenu12_Click();
  }
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  Open();
  EXPECT_EQ(All().back(), (Row{300, 300, 0, 0, 2}));
}

// The two plans never mix: the electrical plan closed without saving leaves the stored .K6 to
// the plumbing plan, and the other way round.
TEST_F(PlumbingPlan, TheTwoPlansNeverMix) {
  Open();
  Click(frame::kPlumbingToolSewageBasin, 0, {{100, 100}});
  Save();
  main.Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeElectrical);
  EXPECT_TRUE(All().empty());
  Click(frame::kElectricalToolBoard, 0, {{500, 500}});
  Abandon();
  Open();
  EXPECT_EQ(All(), (Rows{{100, 100, 0, 0, 4}}));
  Abandon();
  main.Fmenu7_Click();
  EXPECT_TRUE(All().empty());
  EXPECT_FALSE(QFile::exists(P.Folders(1) + "TEST01.K5"));
}

TEST_F(PlumbingPlan, AFailedLoadGoesBackToIdle) {
  QFile::remove(common::ProjectIndexPath(P.Folders(1)));
  ui.Answer(platform::MsgResult::OK, QStringLiteral("TEST01 は MPLNDAT.IDX に登録されていないため開けません｡"));
  main.Fmenu8_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_FALSE(P.ForkHaisui.Loaded());
  EXPECT_FALSE(P.ForkSakuz.Loaded());
}

}  // namespace
