// The editor's palette: the tools it arms, the prompts the canvas shows, the pattern picker.
#include <QLabel>

#include "plan/library/form_mu_ta.h"
#include "plan/shell/mdi_h_form.h"
#include "tests/plan/perspective/perspective_fixture.h"

using namespace plan;
using persp_test::kSixRows;
using platform::MsgResult;

namespace {

// Each test starts with the editor open on kSixRows, so row comparisons and armed tools start from
// the same state.
class FormPsakuTest : public persp_test::PerspectiveTest {
 protected:
  void SetUp() override {
    PerspectiveTest::SetUp();
    OpenEditor(kSixRows);
  }
  // Empties PromptText before moving the mouse, so the text read back from Msg belongs to this
  // move and not to a prompt remembered from an earlier tool.
  QString Prompt() {
    P.PromptText.clear();
    Move(50, 50);
    return M().Msg->text();
  }
};

TEST_F(FormPsakuTest, OptionsArmTheirToolAndClickPattern) {
  struct Case {
    int option;
    // Option 0 is already checked when the editor opens, so it comes last: by then option 5 is
    // checked and the click is a real change. Option 4 is left out because it brings up the
    // picker.
    int16_t tool, phase;
  } cases[] = {{1, 1, 0}, {2, 2, 2}, {3, 3, 2}, {5, 5, 1}, {0, 0, 1}};
  EXPECT_EQ(Palette().Option1[0]->isChecked(), true);
  for (const Case& c : cases) {
    Palette().Option1[c.option]->click();
    EXPECT_EQ(P.CurrentTool, c.tool) << c.option;
    EXPECT_EQ(P.ToolPhase, c.phase) << c.option;
  }
}

TEST_F(FormPsakuTest, TheSameOptionKeepsAFirstPointAnotherDiscardsIt) {
  Click(10, 10);
  ASSERT_EQ(P.ClickStep, 1);
  // Calls the handler directly for the option that is already selected; the pending first point
  // must survive, so the next click completes the line. Clicks at (10, 10) and (30, 10) give the
  // row 100, 100, 300, 100: ten row units to one click unit.
  Palette().Option1_Click(0);
  EXPECT_EQ(P.ClickStep, 1);
  Click(30, 10);
  EXPECT_EQ(Rows().back(), (persp_test::Row{100, 100, 300, 100, 1}));
  Click(10, 20);
  ASSERT_EQ(P.ClickStep, 1);
  Palette().Option1[5]->click();
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(FormPsakuTest, EveryToolPromptsForItsPoints) {
  struct Case {
    int option;
    QString first, second;  // before and after a first point; empty: one click
  } cases[] = {
      {0, "◎線の始点を指示して下さい｡", "◎線の終点を指示して下さい｡"},
      {1, "◎削除する線を指示して下さい｡", ""},
      {2, "◎削除する領域の対角の始点を指示して下さい｡", "◎削除する領域の対角の終点を指示して下さい｡"},
      {3, "◎切り取る領域の対角の始点を指示して下さい｡", "◎切り取る領域の対角の終点を指示して下さい｡"},
      {5, "◎移動させる始点を指示して下さい｡", "◎移動させる終点を指示して下さい｡"},
  };
  for (const Case& c : cases) {
    Palette().Option1[c.option]->click();
    EXPECT_EQ(Prompt(), c.first);
    if (c.second.isEmpty()) continue;
    Click(60, 60);
    EXPECT_EQ(Prompt(), c.second);
    // Switching to a different option discards the pending first point, so the next case begins at
    // its first prompt again.
    Palette().Option1[c.option == 0 ? 1 : 0]->click();
  }
  // Set directly, since clicking option 4 without a pattern would open the picker.
  P.CurrentTool = kPerspPlacePattern;
  EXPECT_EQ(Prompt(), QStringLiteral("◎選択した記号を入れる位置を指示して下さい｡"));
}

TEST_F(FormPsakuTest, ThePatternOptionOpensThePickerOnceAndEndsArmed) {
  // Cancelled: the pattern tool is armed without a pattern, and a click places nothing.
  int shown = 0;
  Palette().ShowPicker = [&] { ++shown; };
  Palette().Option1[4]->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  const auto rows = Rows();
  Click(100, 100);
  EXPECT_EQ(Rows(), rows);

  // Chosen: the picker writes the label and selects the option again, which arms the tool.
  Palette().Option1[0]->click();
  // This picker checks option 4 while that option's own click is still being handled. The label is
  // filled in first, so the repeated selection arms the tool and does not open the picker again:
  // shown goes from 1 to 2, not 3.
  Palette().ShowPicker = [&] {
    ++shown;
    Palette().Label1->setText(QStringLiteral("07タイル"));
    Palette().Option1[4]->setChecked(true);
  };
  Palette().Option1[4]->click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  EXPECT_EQ(P.ClickStep, 0);

  // With a pattern chosen the option arms the tool without the picker; the label opens it.
  Palette().Option1[0]->click();
  Palette().Option1[4]->click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
  Palette().Option1[0]->click();
  // Option 0 is selected here, so the armed pattern tool comes from the picker checking option 4
  // again.
  Palette().Label1_Click();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
}

TEST_F(FormPsakuTest, ACancelledPickerLeavesTheLabelEmptyAndTheToolArmed) {
  // ShowPicker is not replaced in this test, so the real FormMuTa runs and is closed through its
  // Command2; the modal list proves it opened once.
  ui.Modal<FormMuTa>([](FormMuTa& f) { f.Command2_Click(); });
  Palette().Option1[4]->click();
  EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
  EXPECT_TRUE(Palette().Label1->text().isEmpty());
  EXPECT_EQ(ui.modals(), QStringList{QStringLiteral("plan::FormMuTa")});
}

TEST_F(FormPsakuTest, ThePaletteAsksBeforeItEndsAnUnconfirmedDrawing) {
  ui.Answer(MsgResult::No, QStringLiteral("終了してよろしいですか？"), QStringLiteral("Ralvik の終了"));
  EXPECT_FALSE(P.FormPsaku.Unload());
  // A refused unload must leave QuitConfirmed at 0, so the second attempt asks again.
  EXPECT_EQ(P.QuitConfirmed, 0);
  ui.Answer(MsgResult::Yes, QStringLiteral("終了してよろしいですか？"), QStringLiteral("Ralvik の終了"));
  EXPECT_TRUE(P.FormPsaku.Unload());
}

}  // namespace
