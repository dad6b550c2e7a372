// The symbol palette: its start state, the tools its options give, the hatching spacing box and
// the prompts of the tools.
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>

#include "common/vb/tool_state.h"
#include "plan/library/form_mu_ki.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/form_sakuz.h"
#include "tests/plan/rooms/symbol_fixture.h"

using namespace plan;
using symbol_test::SymbolModeTest;

namespace {

// The tests act on the palette's options or call its handlers directly, then read the shared state
// in P: CurrentTool says which tool is armed, ToolPhase how its clicks are collected, and
// ClickStep how many clicks have come in so far.
class FormKigoTest : public SymbolModeTest {};

// Reads the Window role, so the same check serves the form, its frames and the option buttons.
QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }

TEST_F(FormKigoTest, LoadArmsTheSolidLineWithAnEmptySymbolChoice) {
  FormKigo& k = Palette();
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_TRUE(k.Option1[0]->isChecked());
  EXPECT_TRUE(k.Option2[0]->isChecked());
  EXPECT_TRUE(k.Option3[0]->isChecked());
  EXPECT_EQ(k.Text1->text(), "100");
  EXPECT_EQ(k.Text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // Three characters still let 501 to 999 or 1 to 9 be typed, so the range can be checked no
  // earlier than on leaving the box.
  EXPECT_EQ(k.Text1->maxLength(), 3);
  // Label3 carries the chosen registered symbol and Label4 its angle in degrees; while Label3 is
  // empty, choosing the last option opens the picker first.
  EXPECT_EQ(k.Label3->text(), "");
  EXPECT_EQ(k.Label4->text(), "0");
  EXPECT_EQ(k.Label5->text(), "度");
  EXPECT_EQ(k.Label1->text(), "間隔");
  EXPECT_EQ(k.Label2->text(), "mm");
  EXPECT_EQ(k.Frame1->title(), "種類");
  EXPECT_EQ(k.Frame2->title(), "種類");
  const char* captions[9] = {"装飾線入力", "ハッチング入力", "文字入力",   "寸法線入力",
                             "寸法文字入力", "削除（一点）", "削除（範囲）", "面切取り",
                             "登録記号入力"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(k.Option1[i]->text(), QString::fromUtf8(captions[i]));
  EXPECT_EQ(Back(&k), QColor(222, 222, 222));
  EXPECT_EQ(Back(k.Option1[4]), QColor(222, 222, 222));
  EXPECT_EQ(Back(k.Frame1), QColor(206, 206, 255));
  EXPECT_EQ(Back(k.Option3[2]), QColor(206, 206, 255));
  EXPECT_EQ(Back(k.Frame2), QColor(206, 255, 206));
  EXPECT_EQ(Back(k.Option2[5]), QColor(206, 255, 206));
  EXPECT_EQ(CheckedItems(), std::vector<std::string>{"Fmenu23"});
}

TEST_F(FormKigoTest, EachChoiceGivesItsToolAndClickPattern) {
  struct Case {
    int tool;
    // 0 is a single click, 1 a two-point line and 2 a two-point rectangle, the values behind the
    // named constants used in the other tests.
    int16_t pattern;
    int option1;  // the option the choice leaves selected
  };
  // Tool 0 stands after 5, not first: it is armed from the start, and choosing an armed tool again
  // leaves the collected clicks alone, so ClickStep would stay 1. Several tools share one main
  // option: 0 to 5 leave option 0 selected, 6 to 9 option 1.
  const Case cases[] = {
      {1, 1, 0},  {2, 1, 0},  {3, 2, 0},  {4, 4, 0},  {5, 3, 0},  {0, 1, 0},
      {6, 2, 1},  {7, 2, 1},  {8, 2, 1},  {9, 2, 1},  {10, 0, 2}, {11, 3, 3},
      {12, 1, 4}, {13, 0, 5}, {14, 2, 6}, {16, 2, 7},
  };
  for (const Case& c : cases) {
    // A pretended first click; finding 0 afterwards proves that the choice dropped it.
    P.ClickStep = 1;
    UseTool(c.tool);
    EXPECT_EQ(P.ToolPhase, c.pattern) << c.tool;
    EXPECT_EQ(P.ClickStep, 0) << c.tool;
    EXPECT_TRUE(Palette().Option1[c.option1]->isChecked()) << c.tool;
  }
}

// Both tools collect two points of a rectangle, so a comparison of click patterns would see no
// change here. The main option has to take its tool from the shape still selected in its own
// group, which is 3 and not the default 0.
TEST_F(FormKigoTest, DecorativeLinesAfterHatchingTakeTheChosenShape) {
  FormKigo& k = Palette();
  UseTool(3);  // the rectangle sample
  UseTool(7);  // vertical hatching, the same click pattern
  k.Option1[0]->click();
  EXPECT_EQ(P.CurrentTool, 3);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  // And back: the hatching option remembers its pattern.
  k.Option1[1]->click();
  EXPECT_EQ(P.CurrentTool, 7);
}

TEST_F(FormKigoTest, ChoosingTheCircleForgetsAnOldRadius) {
  // For the circle this slot holds the radius, while other tools leave a click coordinate there; a
  // leftover 12 would pass for a radius before the first click.
  P.ClickX(2) = 12;
  UseTool(4);
  EXPECT_EQ(P.ClickX(2), 0);
  // The same tool chosen again changes nothing, a collected point stays.
  P.ClickStep = 1;
  P.ClickX(2) = 7;
  Palette().Option2[4]->click();
  EXPECT_EQ(P.ClickStep, 1);
  EXPECT_EQ(P.ClickX(2), 7);
}

TEST_F(FormKigoTest, AZoomWindowInProgressIsUndoneFirst) {
  UseTool(6);
  // Imitates the start of a zoom: the running tool 6 is saved, then the zoom tool takes its place.
  // The choice that follows must end with its own tool 10, not with the zoom tool or the restored
  // 6.
  common::SaveToolState(P);
  P.CurrentTool = common::kZoomWindowTool;
  P.ToolPhase = common::kTwoPointRectangle;
  Palette().Option1[2]->click();  // "文字入力"
  EXPECT_EQ(P.CurrentTool, 10);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
}

TEST_F(FormKigoTest, RegisteredSymbolOptionWithoutASymbolArmsAnEmptyPlacing) {
  // The picker opens first and is cancelled: the placing tool is armed with a box of no size.
  ui.Modal<plan::FormMuKi>([](plan::FormMuKi& f) { f.Command2_Click(); });
  Palette().Option1[8]->click();
  EXPECT_EQ(P.CurrentTool, kPlaceLineSymbol);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  EXPECT_EQ(P.ClickX(1) + P.ClickX(2) + P.ClickY(1) + P.ClickY(2), 0);
  // Unlike the tools in the table of choices, the placing tool is armed without its option staying
  // selected.
  EXPECT_FALSE(Palette().Option1[8]->isChecked());
}

TEST_F(FormKigoTest, SpacingBoxPutsBackFiftyWithoutABeep) {
  FormKigo& k = Palette();
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Both limits are accepted, 10 and 500, while 9 and 501 fall back to 50, not to the starting
  // 100. An accepted entry is written back as a number, so 070 becomes 70.
  const Case cases[] = {{"5", "50"},  {"600", "50"}, {"", "50"}, {"070", "70"},
                        {"10", "10"}, {"500", "500"}, {"9", "50"}, {"501", "50"}};
  for (const Case& c : cases) {
    k.Text1_GotFocus();
    EXPECT_EQ(Msg(), "間隔サイズ(10～500mm)を入れて下さい。");
    k.Text1->setText(QString::fromUtf8(c.typed));
    k.Text1_LostFocus();
    EXPECT_EQ(k.Text1->text(), c.shown) << c.typed;
    EXPECT_EQ(Msg(), "");
  }
  EXPECT_EQ(P.PromptText, "");
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(FormKigoTest, SpacingBoxTakesDigitsAndBackspaceOnly) {
  FormKigo& k = Palette();
  for (int key : {int('0'), int('7'), int('9'), 8}) {
    // The handler changes its argument: a key it accepts keeps its code, a refused one comes back
    // as 0. The copy keeps the original for the comparison.
    int code = key;
    k.Text1_KeyPress(code);
    EXPECT_EQ(code, key);
  }
  for (int key : {int('a'), int('-'), int('.'), int(' '), 22 /* Ctrl+V */}) {
    int code = key;
    k.Text1_KeyPress(code);
    EXPECT_EQ(code, 0) << key;
  }
}

// The keys and focus changes of the real box reach the handlers.
TEST_F(FormKigoTest, SpacingBoxThroughItsEvents) {
  FormKigo& k = Palette();
  k.Text1->clear();
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(k.Text1, &in);
  EXPECT_EQ(Msg(), "間隔サイズ(10～500mm)を入れて下さい。");
  // The x and the dot are swallowed and the digits join to 750, which is over 500, so leaving the
  // box turns it into 50.
  for (const char* typed : {"7", "x", "5", ".", "0"}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
    QApplication::sendEvent(k.Text1, &press);
  }
  EXPECT_EQ(k.Text1->text(), "750");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(k.Text1, &out);
  EXPECT_EQ(k.Text1->text(), "50");
  EXPECT_EQ(Msg(), "");
  // Focus that goes with the whole window is not the box's own.
  k.Text1->setText(QStringLiteral("7"));
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(k.Text1, &away);
  // 7 is below 10 and would have become 50 if the range check had run.
  EXPECT_EQ(k.Text1->text(), "7");
}

TEST_F(FormKigoTest, PromptsByToolAndClick) {
  struct Case {
    int tool;
    int step;
    const char* prompt;
  };
  const Case cases[] = {
      {0, 0, "線の始点を指示してください。"},
      {2, 1, "線の終点を指示してください。"},
      {3, 2, "四角の対角の終点を指示してください。"},
      {4, 0, "円の中心点を指示してください。"},
      {4, 1, "円の外周点を指示してください。"},
      {5, 2, "円弧の中間点を指示してください。"},
      {8, 0, "ハッチングする矩形の始点を指示してください。"},
      {10, 0, "文字を表示する位置の左下端を指示してください。"},
      {11, 0, "寸法線の始点を指示してください。"},
      {11, 1, "寸法線の終点を指示してください。"},
      {11, 2, "引出線を延ばす位置を指示してください。"},
      {12, 0, "寸法を表示する位置の中心の下端を指示してください。"},
      {12, 1, "寸法を表示する方向を指示してください。"},
      {13, 0, "削除する記号を指示してください。"},
      {14, 1, "削除する領域の対角の終点を指示してください。"},
      {16, 0, "切り取りする領域の対角の始点を指示してください。"},
      {15, 0, ""},
      {50, 0, ""},
  };
  for (const Case& c : cases) {
    P.CurrentTool = static_cast<int16_t>(c.tool);
    P.ClickStep = static_cast<int16_t>(c.step);
    // The old text must be replaced even for tools 15 and 50, which have no prompt and leave the
    // line empty.
    M().Msg->setText(QStringLiteral("old"));
    SymbolPrompt(P);
    EXPECT_EQ(Msg(), QString::fromUtf8(c.prompt)) << c.tool << "/" << c.step;
  }
}

// The canvas asks for the prompt on the first move after a click.
TEST_F(FormKigoTest, CanvasShowsThePromptOfTheNextPoint) {
  // The arc is clicked as start, end, then a point between them, so the second prompt asks for the
  // end.
  UseTool(5);
  Move(10, 10);
  EXPECT_EQ(Msg(), "円弧の始点を指示してください。");
  Click(10, 10);
  Move(40, 10);
  EXPECT_EQ(Msg(), "円弧の終点を指示してください。");
}

}  // namespace
