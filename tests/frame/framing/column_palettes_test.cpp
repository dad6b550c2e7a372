// The column plan opened from the main window: its two palettes and their hand-over, options
// and tools, the menu rows each offers, the prompt, the species names, saving and abandoning.

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include "common/canvas/canvas_form.h"
#include "frame/framing/column_palettes.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/fork_sakuz.h"
#include <cmath>
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/damaged_bytes.h"
#include "tests/support/temp_folder_test.h"

namespace {

using frame::ColumnPalette;

class ColumnPalettes : public frame_test::FrameTest {
 protected:
  ColumnPalettes() {
    P.ProgramFolder = dir.path() + "/";
    world.TakeProject();
    main.Fmenu5_Click();
  }
  ColumnPalette* Main() { return static_cast<ColumnPalette*>(P.ForkHasir.get()); }
  ColumnPalette* Species() { return static_cast<ColumnPalette*>(P.ForkHasir2.get()); }
  std::string Row() const {
    std::string row;
    for (QAction* item : {main.Fmenu12, main.Fmenu13, main.Emenu1, main.Vmenu1, main.Vmenu2,
                          main.Vmenu4, main.Vmenu7, main.Vmenu8})
      row += item->isEnabled() ? '1' : '0';
    return row;
  }
  QTemporaryDir dir;
};

TEST_F(ColumnPalettes, OpensOnTheMainPaletteWithEmptyFloors) {
  EXPECT_EQ(P.DrawingMode, frame::kModeColumn);
  ASSERT_NE(Main(), nullptr);
  EXPECT_FALSE(P.ForkHasir2.Loaded());
  EXPECT_EQ(Row(), "11111111");
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_TRUE(Main()->Option1[0]->isChecked());
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Main()->Option1[i]->text(), QString::fromUtf8(frame::kColumnToolCaptions[i]));
  EXPECT_EQ(Main()->Command1->text(), QStringLiteral("材種設定"));
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(P.ColumnCount(1, 1, f), 1);
  EXPECT_GE(P.ColumnElements.UBound(3), 700);
  EXPECT_EQ(world.Label(5), QStringLiteral(" 1階 柱伏図"));
}

TEST_F(ColumnPalettes, OptionsChooseToolsAndPatterns) {
  Main()->Option1_Click(15);
  EXPECT_EQ(P.CurrentTool, 15);
  EXPECT_EQ(P.ToolPhase, 2);
  P.ClickStep = 1;  // a first corner given
  Main()->Option1_Click(15);
  EXPECT_EQ(P.ClickStep, 1);  // the same option keeps its points
  Main()->Option1_Click(9);
  EXPECT_EQ(P.CurrentTool, 9);
  EXPECT_EQ(P.ToolPhase, 0);
  EXPECT_EQ(P.ClickStep, 0);
  // An option during a zoom window first puts the kept tool back.
  P.SavedToolState(1) = 9;
  P.SavedToolState(2) = 0;
  P.SavedToolState(3) = 0;
  P.CurrentTool = 88;
  P.ToolPhase = 2;
  Main()->Option1_Click(9);
  EXPECT_EQ(P.CurrentTool, 9);
  EXPECT_EQ(P.ToolPhase, 0);
}

TEST_F(ColumnPalettes, HandOverBothWaysWithoutAQuestion) {
  P.Folders(4) = QStringLiteral("ヒノキ    ");
  Main()->Option1_Click(5);
  Main()->Command1_Click();
  ASSERT_NE(Species(), nullptr);
  EXPECT_FALSE(P.ForkHasir.Loaded());
  EXPECT_EQ(P.CurrentTool, 21);
  EXPECT_EQ(Row(), "00111111");
  EXPECT_EQ(Species()->Option1[2]->text(), QStringLiteral("ヒノキ    "));
  EXPECT_EQ(Species()->Option1[10]->text(), QStringLiteral("３．５寸"));
  EXPECT_EQ(Species()->Command1->text(), QStringLiteral("戻　　る"));
  EXPECT_TRUE(frame::ColumnSpeciesViewShown(P));
  const int tools[][2] = {{0, 21}, {9, 30}, {10, 31}, {14, 35}, {15, 36}};
  for (auto [option, tool] : tools) {
    Species()->Option1_Click(option);
    EXPECT_EQ(P.CurrentTool, tool);
    EXPECT_EQ(P.ToolPhase, 0);
  }
  Species()->Command1_Click();
  ASSERT_NE(Main(), nullptr);
  EXPECT_FALSE(P.ForkHasir2.Loaded());
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(Row(), "11111111");
  EXPECT_EQ(ui.boxes().size(), 0u);
}

TEST_F(ColumnPalettes, AbandonFromTheSpeciesPaletteAndOneQuitQuestion) {
  Main()->Command1_Click();
  ui.Answer(platform::MsgResult::Yes, QStringLiteral("作図内容を保存せず終了してよろしいですか？"));
  main.Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_FALSE(P.ForkHasir2.Loaded());
  EXPECT_FALSE(P.ForkSakuz.Loaded());
}

// A click on the canvas reaches the command through the dispatcher: a column at the snapped
// point, drawn, one beep; a move afterwards writes the prompt.
TEST_F(ColumnPalettes, ACanvasClickPlacesAColumn) {
  frame::ForkSakuz& canvas = P.ForkSakuz();
  canvas.Picture3_MouseMove(0, 0, 100, 200);
  canvas.Picture3_MouseDown(1, 0, 100, 200);
  ASSERT_EQ(P.ColumnCount(1, 1, 1), 2);
  EXPECT_EQ(P.ColumnElements(1, 1, 1), static_cast<int16_t>(std::lround(P.CursorX * 10)));
  EXPECT_EQ(P.ColumnElements(1, 3, 1), 1);
  EXPECT_EQ(ui.beeps(), 1);
  canvas.Picture3_MouseMove(0, 0, 101, 200);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎表示する中心点を指示して下さい｡"));
}

TEST_F(ColumnPalettes, Prompts) {
  const std::pair<int, const char*> cases[] = {
      {13, "◎表示する位置の左側の下端を指示して下さい｡"},
      {14, "◎削除する柱を指示して下さい｡"},
      {0, "◎表示する中心点を指示して下さい｡"},
      {15, "◎表示する中心点を指示して下さい｡"},
      {36, "◎表示する中心点を指示して下さい｡"},
  };
  for (auto [tool, text] : cases) {
    P.CurrentTool = static_cast<int16_t>(tool);
    frame::ColumnPrompt(P);
    EXPECT_EQ(world.Msg(), QString::fromUtf8(text)) << tool;
  }
}

// The species names come from 32 whole records of the timber name file, blanks kept; a
// shorter file leaves the names as they were, and so does a file cut inside a record, which is
// told once and kept aside.
TEST_F(ColumnPalettes, SpeciesNamesFromTheTimberNameFile) {
  for (int records : {31, 32, 33}) {
    std::string bytes(256 * 33, ' ');
    bytes.replace(4, 10, "SUGI      ");
    bytes.replace(256 * 3 + 132, 10, "HINOKI    ");
    bytes.replace(256 * 31 + 132, 10, "KURI   X  ");
    bytes.resize(records == 33 ? 256 * 32 + 100 : 256 * records);
    ralvik_test::WriteWholeFile(dir.path() + "/ZAI01.K", bytes);
    for (int k = 2; k <= 11; ++k) P.Folders(k) = QStringLiteral("old");
    if (records == 33)
      ui.Answer(platform::MsgResult::OK,
                QStringLiteral("ZAI01.K は壊れているため読み込めません｡\r\n元のファイルは ZAI01.K~damaged として残しました｡"));
    frame::ReadColumnSpeciesNames(P);
    if (records != 32) {
      EXPECT_EQ(P.Folders(2), QStringLiteral("old"));
    } else {
      EXPECT_EQ(P.Folders(2), QStringLiteral("SUGI      "));
      EXPECT_EQ(P.Folders(3), QStringLiteral("HINOKI    "));
      EXPECT_EQ(P.Folders(11), QStringLiteral("KURI   X  "));
      EXPECT_EQ(P.Folders(5), QStringLiteral("          "));
    }
  }
  EXPECT_EQ(ralvik_test::FileBytes(dir.path() + "/ZAI01.K~damaged").size(), 256 * 32 + 100);
}

}  // namespace
