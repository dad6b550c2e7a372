// The palette "詳細図作成": which button sets which tool and click pattern, the rules of the
// tool switch, the hatching spacing box, and the prompt line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "plan/detail/form_hssk.h"
#include "plan/shell/mdi_h_form.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

// Drives the palette by calling its event handlers directly, then reads the result from the shared
// plan state P (tool, click pattern, click step and points), from the palette's own buttons and
// from the main window's message label. Each case starts from a freshly opened editor, but the
// steps inside a case share one palette, so their order matters: a step's outcome can depend on
// the tool the step before left active. Stale values are planted before many calls, so that a
// reset or a deliberate non-reset can be told from nothing having happened.
class DetailPaletteTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    OpenEditor();
  }
  // Calling the holder P.FormHSsk yields the form itself; Unload() and Loaded() belong to the
  // holder, so the closing case uses that without the parentheses.
  FormHSsk& F() { return P.FormHSsk(); }
};

TEST_F(DetailPaletteTest, EachChoiceSetsItsToolAndClickPattern) {
  struct Case {
    const char* what;
    std::function<void(FormHSsk&)> choose;
    // The CurrentTool and ToolPhase expected after the choice. Tools clicked alike share a phase:
    // the draft line (1) and the solid, dotted and dash-dot lines (3, 4, 5) all have phase 1.
    int16_t tool, phase;
  };
  const std::vector<Case> cases = {
      {"＼", [](FormHSsk& f) { f.Combo1->setCurrentIndex(1); f.Combo1_Click(); }, 1, 1},
      {"〇", [](FormHSsk& f) { f.Combo1->setCurrentIndex(2); f.Combo1_Click(); }, 2, 4},
      {"□", [](FormHSsk& f) { f.Combo1->setCurrentIndex(0); f.Combo1_Click(); }, 0, 2},
      {"solid", [](FormHSsk& f) { f.Option2_Click(0); }, 3, 1},
      {"dotted", [](FormHSsk& f) { f.Option2_Click(1); }, 4, 1},
      {"dash-dot", [](FormHSsk& f) { f.Option2_Click(2); }, 5, 1},
      {"rectangle", [](FormHSsk& f) { f.Option2_Click(3); }, 6, 2},
      {"circle", [](FormHSsk& f) { f.Option2_Click(4); }, 7, 4},
      {"arc", [](FormHSsk& f) { f.Option2_Click(5); }, 8, 3},
      {"horizontal", [](FormHSsk& f) { f.Option3_Click(0); }, 9, 2},
      {"vertical", [](FormHSsk& f) { f.Option3_Click(1); }, 10, 2},
      {"rising", [](FormHSsk& f) { f.Option3_Click(2); }, 11, 2},
      {"falling", [](FormHSsk& f) { f.Option3_Click(3); }, 12, 2},
      {"文字入力", [](FormHSsk& f) { f.Option1_Click(3); }, 13, 0},
      {"寸法線入力", [](FormHSsk& f) { f.Option1_Click(4); }, 14, 3},
      {"寸法文字入力", [](FormHSsk& f) { f.Option1_Click(5); }, 15, 1},
      {"削除（一点）", [](FormHSsk& f) { f.Option1_Click(6); }, 16, 0},
      {"削除（範囲）", [](FormHSsk& f) { f.Option1_Click(7); }, 17, 2},
      {"面切り取り", [](FormHSsk& f) { f.Option1_Click(8); }, 18, 2},
      // Compared by the code alone: after this, "□" (code 0 too) would change nothing.
      {"no draft shape", [](FormHSsk& f) { f.Combo1->setCurrentIndex(-1); f.Combo1_Click(); }, 0, 0},
  };
  // The palette is not reset between entries, so neighbours in the table must have different tool
  // codes: choosing the active tool again keeps ClickStep, and the check for 0 would fail. Keep
  // this in mind when adding or reordering entries.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Pretends one click was already made, so the 0 expected below proves that the switch dropped
    // it.
    P.ClickStep = 1;
    c.choose(F());
    EXPECT_EQ(P.CurrentTool, c.tool);
    EXPECT_EQ(P.ToolPhase, c.phase);
    EXPECT_EQ(P.ClickStep, 0);
  }
}

TEST_F(DetailPaletteTest, PicturesSelectTheirGroupAndTheActiveToolKeepsItsClicks) {
  // A line-kind picture selects "装飾線入力"; a hatching picture "ハッチング入力".
  F().Option2_Click(4);
  EXPECT_TRUE(F().Option1[1]->isChecked());
  EXPECT_TRUE(F().Option2[4]->isChecked());
  F().Option3_Click(2);
  EXPECT_TRUE(F().Option1[2]->isChecked());
  EXPECT_EQ(P.CurrentTool, kDetailHatchRising);

  // The same tool again: a half-drawn line stays half drawn.
  F().Option2_Click(0);
  // Stands in for a first click at x 7 with the solid line; choosing that line again must leave
  // both the step and the point.
  P.ClickStep = 1;
  P.ClickX(1) = 7;
  F().Option2_Click(0);
  EXPECT_EQ(P.ClickStep, 1);
  EXPECT_EQ(P.ClickX(1), 7);

  // "装飾線入力" after the draft line (both two points): the line kind's code.
  F().Combo1->setCurrentIndex(1);
  F().Combo1_Click();
  EXPECT_TRUE(F().Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, kDetailDraftLine);
  F().Option1_Click(1);
  // Both lines use click pattern 1, so the switch has to be decided by the tool code. The solid
  // line is expected because entry 0 was the last line kind chosen above.
  EXPECT_EQ(P.CurrentTool, kDetailSolidLine);

  // The circle forgets an old radius; the face cut its second point.
  P.ClickX(2) = 5;
  // The solid line is active here, so this is a real change of tool; on a repeated choice the old
  // radius could stay.
  F().Option2_Click(4);
  EXPECT_EQ(P.ClickX(2), 0);
  P.ClickX(2) = 5;
  P.ClickY(2) = 6;
  F().Option1_Click(8);
  EXPECT_EQ(P.ClickX(2), 0);
  EXPECT_EQ(P.ClickY(2), 0);
}

TEST_F(DetailPaletteTest, OnlyTheGroupButtonsPutAnInterruptedToolBack) {
  Tool(kDetailDeleteInRange, common::kTwoPointRectangle);
  common::SaveToolState(P);
  P.CurrentTool = common::kZoomWindowTool;
  F().Option1_Click(7);  // the restored tool: nothing changes
  EXPECT_EQ(P.CurrentTool, kDetailDeleteInRange);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);

  common::SaveToolState(P);
  // The zoom window interrupts the saved delete tool once more; this time the picture's own tool
  // must win over the saved one.
  P.CurrentTool = common::kZoomWindowTool;
  F().Option3_Click(1);  // a picture switches directly
  EXPECT_EQ(P.CurrentTool, kDetailHatchVertical);
}

TEST_F(DetailPaletteTest, SpacingBoxTakesDigitsAndKeepsTenToFiveHundred) {
  EXPECT_EQ(F().Text1->text(), "100");
  struct Case {
    const char* typed;
    const char* kept;
    bool beep;
  };
  // A value out of range becomes 50, not the nearer limit and not the initial 100: 501 gives 50
  // rather than 500. Leading zeros are dropped before the check, so "007" counts as 7 and is
  // refused, while "080" is kept as 80.
  const Case cases[] = {{"5", "50", true},   {"", "50", true},   {"501", "50", true},
                        {"999", "50", true}, {"007", "50", true}, {"10", "10", false},
                        {"500", "500", false}, {"080", "80", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The beep counter runs on through the whole case, so each entry is judged by the difference.
    const int beeps = ui.beeps();
    // Setting the text directly bypasses the key filter, so the range check on leaving the box is
    // tested by itself.
    F().Text1->setText(QString::fromLatin1(c.typed));
    F().Text1_LostFocus();
    EXPECT_EQ(F().Text1->text(), QString::fromLatin1(c.kept));
    EXPECT_EQ(ui.beeps() - beeps, c.beep ? 1 : 0);
  }
  for (int key : {int('0'), int('9'), 8}) {
    // The handler takes the key by reference and swallows it by setting it to 0, hence a copy to
    // compare with the original. Backspace (8) must pass; Enter (13) is swallowed.
    int k = key;
    F().Text1_KeyPress(k);
    EXPECT_EQ(k, key);
  }
  for (int key : {int('a'), int('-'), int('.'), 13}) {
    int k = key;
    F().Text1_KeyPress(k);
    EXPECT_EQ(k, 0);
  }
  P.PromptText = QStringLiteral("x");
  F().Text1_GotFocus();
  EXPECT_EQ(M().Msg->text(), QStringLiteral("線の間隔サイズ(10～500mm)を入れて下さい。"));
  EXPECT_TRUE(P.PromptText.isEmpty());
}

TEST_F(DetailPaletteTest, PromptsByToolAndClick) {
  struct Case {
    int16_t tool, step;
    const char* prompt;
  };
  const Case cases[] = {
      {0, 0, "◎表示領域の対角の始点を指示して下さい。"},
      {1, 0, "◎線の始点を指示して下さい。"},
      {1, 1, "◎線の終点を指示して下さい。"},
      {2, 1, "◎円の外周点を指示して下さい。"},
      {7, 0, "◎円の中心点を指示して下さい。"},
      {8, 0, "◎円弧の始点を指示して下さい。"},
      {8, 1, "◎円弧の終点を指示して下さい。"},
      {8, 2, "◎円弧の中間点を指示して下さい。"},
      {12, 1, "◎表示領域の対角の終点を指示して下さい。"},
      {13, 0, "◎文字を表示させる左側の下端をを指示して下さい。"},
      {14, 1, "◎寸法線の終点を指示して下さい。"},
      {14, 2, "◎寸法線の引出線を延ばす位置を指示して下さい。"},
      {15, 0, "◎寸法の表示位置の中心の下端を指示して下さい。"},
      {15, 1, "◎寸法の表示方向を指示して下さい。"},
      {16, 0, "◎削除する線を指示して下さい。"},
      {17, 1, "◎削除領域の対角の終点を指示して下さい。"},
      {18, 0, "◎切取り領域の対角の始点を指示して下さい。"},
      {19, 0, ""},
      {88, 0, ""},
  };
  for (const Case& c : cases) {
    P.CurrentTool = c.tool;
    P.ClickStep = c.step;
    // Leftover text shows that tools without a prompt (19 and 88) clear the label instead of
    // leaving it alone.
    M().Msg->setText(QStringLiteral("old"));
    DetailPrompt(P);
    EXPECT_EQ(M().Msg->text(), QString::fromUtf8(c.prompt)) << c.tool << "/" << c.step;
  }
}

TEST_F(DetailPaletteTest, PaletteAsksOnlyWhenTheEndWasNotConfirmed) {
  // With the end unconfirmed the palette asks before closing; the answer No makes Unload() return
  // false and keeps it loaded.
  P.QuitConfirmed = 0;
  ui.Answer(MsgResult::No, QStringLiteral("終了してよろしいですか？"),
            QStringLiteral("Ralvik の終了"));
  EXPECT_FALSE(P.FormHSsk.Unload());
  EXPECT_TRUE(P.FormHSsk.Loaded());
  // "作図を中止する": confirmed first, so the palette goes without a second question.
  ui.Answer(MsgResult::Yes, QStringLiteral("作図内容を保存せず終了してよろしいですか？"));
  M().Fmenu13_Click();
  EXPECT_FALSE(P.FormHSsk.Loaded());
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  // One box from the refused unload and one from the menu; a repeated question from the palette
  // would make three.
  EXPECT_EQ(ui.boxes().size(), 2u);
}

TEST_F(DetailPaletteTest, TheGroupButtonsExcludeEachOther) {
  // Real button clicks, unlike the direct handler calls elsewhere, so this also covers the
  // buttons' connection to the tool switch.
  F().Option1[2]->click();
  F().Option1[3]->click();
  F().Option1[4]->click();
  int checked = 0;
  for (QRadioButton* o : F().Option1) checked += o->isChecked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(F().Option1[4]->isChecked());
  EXPECT_EQ(P.CurrentTool, kDetailDimensionLine);
}

}  // namespace
}  // namespace plan::detail_test
