// The electrical plan as the main window opens, lists, saves and reopens it; its palette
// ForkDenki and its prompt.

#include <QFile>
#include <QLabel>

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

class ElectricalPlan : public frame_test::InstallationWindowTest {
 protected:
  ElectricalPlan() : InstallationWindowTest(frame::kModeElectrical) {}
  frame::ElectricalPalette& Palette() { return dynamic_cast<frame::ElectricalPalette&>(P.ForkDenki()); }
  QString K5() const { return P.Folders(1) + "TEST01.K5"; }
};

// The start: floor 1 with its caption, the board option and tool, the prompts; the floor menu.
TEST_F(ElectricalPlan, StartPaletteAndPrompts) {
  Open();
  EXPECT_TRUE(P.ForkDenki.Loaded());
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, 0);
  EXPECT_EQ(world.Label(5), QStringLiteral(" 1階 電気設備図"));
  EXPECT_TRUE(Palette().Option1[0]->isChecked());
  EXPECT_EQ(Palette().Option1.size(), 14u);
  EXPECT_EQ(Palette().Option2.size(), 5u);
  for (QAction* item : {main.Fmenu12, main.Fmenu13, main.Emenu1, main.Vmenu7, main.Vmenu8})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  frame::ElectricalPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎ 表示する記号の中心位置を指示して下さい。"));

  Palette().Option1[1]->click();
  EXPECT_EQ(P.CurrentTool, frame::kElectricalToolOutlet);
  EXPECT_EQ(P.ToolPhase, 1);
  frame::ElectricalPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎ 表示する記号の取付壁位置を指示して下さい。"));
  P.ClickStep = 1;
  frame::ElectricalPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎ 表示する記号の表示位置を指示して下さい。"));
  // The tool chosen again keeps its half-done sequence.
  Palette().Option1_Click(1);
  EXPECT_EQ(P.ClickStep, 1);

  // The dotted line's button chooses "装飾線入力" with tool 9; the arc's tool 12 with three points.
  Palette().Option2[1]->click();
  EXPECT_TRUE(Palette().Option1[8]->isChecked());
  EXPECT_EQ(P.CurrentTool, 9);
  EXPECT_EQ(P.ClickStep, 0);
  P.ClickX(2) = 7;
  Palette().Option2[4]->click();
  EXPECT_EQ(P.CurrentTool, 12);
  EXPECT_EQ(P.ToolPhase, 3);
  EXPECT_EQ(P.ClickX(2), 7);
  Palette().Option2[3]->click();
  EXPECT_EQ(P.CurrentTool, 11);
  EXPECT_EQ(P.ToolPhase, 4);
  EXPECT_EQ(P.ClickX(2), 0);
  Palette().Option2[0]->click();
  EXPECT_EQ(P.CurrentTool, 8);

  // A zoom window begun, then an option: the tool from before the zoom comes back first.
  P.ForkSakuz().Command2_Click();
  EXPECT_EQ(P.CurrentTool, common::kZoomWindowTool);
  Palette().Option1[8]->click();
  EXPECT_EQ(P.CurrentTool, 8);
  EXPECT_EQ(P.ToolPhase, 1);
  P.ForkSakuz().Command2_Click();
  Palette().Option1[9]->click();
  EXPECT_EQ(P.CurrentTool, 13);
  EXPECT_EQ(P.ToolPhase, 3);

  struct Case {
    int option, tool, phase;
  } cases[] = {{0, 0, 0}, {2, 2, 0}, {4, 4, 1}, {7, 7, 0}, {10, 14, 1}, {11, 15, 0}, {12, 16, 0}, {13, 17, 2}};
  for (const Case& c : cases) {
    Palette().Option1[static_cast<size_t>(c.option)]->click();
    EXPECT_EQ(P.CurrentTool, c.tool) << c.option;
    EXPECT_EQ(P.ToolPhase, c.phase) << c.option;
  }

  main.Vmenu7_Click();
  EXPECT_EQ(P.CurrentFloor, 2);
  EXPECT_EQ(world.Label(5), QStringLiteral(" 2階 電気設備図"));
  EXPECT_EQ(P.ClickStep, 0);
  main.Vmenu7_Click();  // the house has two floors
  EXPECT_EQ(P.CurrentFloor, 2);

  // The palette's own close asks; No keeps the mode.
  ui.Answer(MsgResult::No, QStringLiteral("終了してよろしいですか？"), QStringLiteral("Ralvik 構造 の終了"));
  EXPECT_FALSE(P.ForkDenki.Unload());
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_TRUE(P.ForkDenki.Loaded());
  EXPECT_EQ(P.DrawingMode, frame::kModeElectrical);
}

// The prompts of every tool at every click count.
TEST_F(ElectricalPlan, PromptTable) {
  struct Case {
    int tool, step;
    const char* middle;
  } cases[] = {
      {3, 0, "表示する記号の中心位置"},       {4, 0, "表示する記号の取付壁位置"},
      {8, 0, "線の始点位置"},                   {10, 1, "線の終点位置"},
      {11, 0, "円の中心点"},                    {11, 1, "円の外周位置"},
      {12, 0, "円弧の始点"},                    {12, 1, "円弧の終点"},
      {12, 2, "円弧の中間点"},                  {13, 2, "寸法線の引出線を延ばす位置"},
      {14, 0, "寸法線文字を表示する中心位置"}, {14, 1, "寸法線文字を表示する方向（水平・垂直)の位置"},
      {15, 0, "文字を入れる位置の左下"},        {16, 0, "削除する点"},
      {17, 1, "削除する領域の対角の終点"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame::ElectricalPromptText(c.tool, c.step),
              QStringLiteral("◎ ") + QString::fromUtf8(c.middle) + QStringLiteral("を指示して下さい。"))
        << c.tool;
  P.MDIKForm().Msg->setText(QStringLiteral("old"));
  P.CurrentTool = 18;
  frame::ElectricalPrompt(P);
  EXPECT_EQ(world.Msg(), QString());
}

QByteArray ListBytes(std::initializer_list<std::pair<const char*, int>> lines) {
  QByteArray out;
  for (const auto& [name, n] : lines)
    out += QByteArray("\"") + QByteArray::fromStdString(platform::ToCp932(QString::fromUtf8(name))) +
           "\"," + QByteArray::number(n) + ",\"" +
           QByteArray::fromStdString(platform::ToCp932(QStringLiteral("ケ所"))) + "\"\r\n";
  return out;
}

// The list counts one of two boards at one point and deletes the other; the save without a
// list counts both.
TEST_F(ElectricalPlan, QuantityListAndSaveCounts) {
  Open();
  Click(frame::kElectricalToolBoard, 0, {{100, 100}});
  Click(frame::kElectricalToolBoard, 0, {{100, 100}});
  for (int k = 0; k < 3; ++k) Click(frame::kElectricalToolOutlet, 1, {{200.0 * k, 500}, {200.0 * k, 600}});
  Click(frame::kElectricalToolSwitch, 0, {{700, 700}});
  P.CurrentFloor = 2;
  Click(frame::kElectricalToolTv, 0, {{100, 100}});
  Click(frame::kElectricalToolBoard, 0, {{100, 100}});
  P.CurrentFloor = 1;

  // What "数量の確認" runs before it shows the list.
  P.CurrentTool = frame::kToolQuantityList;
  frame::ElectricalCommand(P);
  const QByteArray expected = ListBytes({{"分 電 盤", 2}, {"コンセント", 3}, {"スイッチ", 1},
                                         {"天井照明", 0}, {"壁 照 明", 0}, {"チャイム", 0},
                                         {"電　　話", 0}, {"Ｔ　　Ｖ", 1}});
  EXPECT_EQ(WorkTxt(), expected);
  EXPECT_EQ(WorkTxt().left(10), QByteArray("\"\x95\xaa \x93\x64 \x94\xd5\"", 10));
  EXPECT_EQ(At(1)[4], 9);
  EXPECT_EQ(At(2)[4], 0);
  EXPECT_EQ(At(1, 2)[4], 7);

  // Saved as drawn: the board deleted by the list is not counted, the others are.
  Click(frame::kElectricalToolBoard, 0, {{100, 100}});
  Save();
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  platform::RecordFile file(K5());
  const platform::Record h = file.Read(1);
  EXPECT_EQ(common::RecordInt(h, 34 + 9), 3);  // boards
  EXPECT_EQ(common::RecordInt(h, 34 + 1), 3);  // outlets
  EXPECT_EQ(common::RecordInt(h, 34 + 7), 1);  // TV
  EXPECT_EQ(common::RecordInt(h, 34 + 10), 0);
}

// Saved, reopened: deleted rows dropped and the rest renumbered; closing without saving and
// opening again shows the stored file; a failed save keeps the plan open and the file as it was.
TEST_F(ElectricalPlan, SaveAndReopen) {
  Open();
  Click(frame::kElectricalToolBoard, 0, {{100, 100}});
  Click(frame::kElectricalToolSwitch, 0, {{300, 300}});
  Click(frame::kInstallationToolSolidLine, 1, {{500, 100}, {100, 100}});
  Click(frame::kInstallationToolDeleteOne, 0, {{300, 300}});
  P.CurrentFloor = 2;
  Click(frame::kElectricalToolChime, 0, {{400, 400}});
  Save();
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(P.InstallationCount(1), 1);
  const QByteArray stored = Bytes(K5());

  Open();
  EXPECT_EQ(All(), (Rows{{100, 100, 0, 0, 9}, {100, 100, 500, 100, 12}}));
  EXPECT_EQ(All(2), (Rows{{400, 400, 0, 0, 8}}));
  Click(frame::kElectricalToolTv, 0, {{900, 900}});
  Abandon();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  Open();
  EXPECT_EQ(All(), (Rows{{100, 100, 0, 0, 9}, {100, 100, 500, 100, 12}}));

  Click(frame::kElectricalToolTv, 0, {{900, 900}});
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(MsgResult::OK);
    ui.Answer(MsgResult::Cancel);
    main.Fmenu12_Click();
  }
  EXPECT_EQ(P.DrawingMode, frame::kModeElectrical);
  EXPECT_TRUE(P.ForkDenki.Loaded());
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_EQ(Bytes(K5()), stored);
  EXPECT_EQ(All().size(), 3u);
  Save();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  Open();
  EXPECT_EQ(All().back(), (Row{900, 900, 0, 0, 7}));
}

// A project the index does not hold: the start goes back to idle with no window open.
TEST_F(ElectricalPlan, AFailedLoadGoesBackToIdle) {
  QFile::remove(common::ProjectIndexPath(P.Folders(1)));
  ui.Answer(platform::MsgResult::OK, QStringLiteral("TEST01 は MPLNDAT.IDX に登録されていないため開けません｡"));
  main.Fmenu7_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_FALSE(P.ForkDenki.Loaded());
  EXPECT_FALSE(P.ForkSakuz.Loaded());
  EXPECT_EQ(P.CurrentTool, 0);
}

}  // namespace

namespace {

// A stored plan cut short is told and kept aside; "新規作成しますか？" then ends the plan with the
// file as it is (No) or opens an empty plan over it (Yes).
TEST_F(ElectricalPlan, ADamagedStoredPlanIsAskedAboutBeforeAnyEdit) {
  Open();
  Click(frame::kElectricalToolBoard, 0, {{100, 100}});
  Save();
  QByteArray cut = Bytes(K5());
  ASSERT_GT(cut.size(), 300);
  cut.truncate(300);
  {
    QFile f(K5());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cut);
  }
  for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "yes" : "no");
    P.DamagedFiles.told.clear();
    ui.Answer(MsgResult::OK);  // the damaged-file box
    ui.Answer(answer, QStringLiteral("新規作成しますか？"));
    main.Fmenu7_Click();
    EXPECT_EQ(Bytes(K5()), cut);
    EXPECT_EQ(Bytes(K5() + "~damaged"), cut);
    QFile::remove(K5() + "~damaged");
    if (answer == MsgResult::No) {
      EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
      EXPECT_FALSE(P.ForkDenki.Loaded());
    } else {
      ASSERT_EQ(P.DrawingMode, frame::kModeElectrical);
      EXPECT_TRUE(All().empty());
      Abandon();
    }
  }
}

}  // namespace
