// The plan-input palette: its state when the mode opens, the tool choices, the column-size
// boxes with the cursor box, the area option's question, the symbol option without a symbol,
// and leaving the palette.

#include <QClipboard>
#include <QKeyEvent>

#include "plan/library/form_mu_ki.h"
#include "plan/shell/mode_labels.h"
#include "platform/pixel_surface.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Each case starts with the mode already opened from the menu by the base fixture, so the palette
// is loaded and the pitch is free.
class Palette : public PlanInputTest {
 protected:
  // A size box counts as enabled only together with both of its labels, so a box whose labels lag
  // behind fails the check.
  bool Enabled(int box) {
    FormHeim& h = P.FormHeim();
    return h.Text1[box]->isEnabled() && h.Label4[box]->isEnabled() && h.Label5[box]->isEnabled();
  }
};

TEST_F(Palette, OpensWithTheDraftRectangleAndItsLists) {
  FormHeim& h = P.FormHeim();
  EXPECT_EQ(h.windowTitle(), "平面図作成");
  EXPECT_TRUE(h.Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(h.Combo1->currentText(), "□");
  EXPECT_EQ(h.Combo2->currentText(), "柱+壁+柱");
  EXPECT_EQ(h.Combo3->currentText(), "柱");
  EXPECT_EQ(h.Combo4->currentText(), "２枚戸");
  EXPECT_EQ(h.Combo5->currentText(), "片引戸");
  EXPECT_EQ(h.Label6->text(), "");
  EXPECT_EQ(h.Label7->text(), "0");
  EXPECT_EQ(h.Text1[0]->text(), "100");
  EXPECT_EQ(h.Text1[1]->text(), "100");
  EXPECT_EQ(h.palette().color(QPalette::Window), QColor(222, 222, 222));
  for (QAction* item : {M().Emenu1, M().Emenu2, M().Emenu3, M().Fmenu12, M().Fmenu13})
    EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(M().Fmenu21->isChecked());
}

TEST_F(Palette, ListsChooseToolsAndPatterns) {
  struct Case {
    int group, entry;
    int16_t tool, pattern;
  };
  // Tool numbers run on through the lists, whose first entries are tools 0, 3, 11, 21 and 28:
  // entry 7 of list 1 is 3 + 7 = 10. The last number is the click pattern that ToolPhase takes on
  // for the tool.
  const Case cases[] = {
      {0, 1, 1, 1},  {0, 2, 2, 4},   {0, 0, 0, 2},   {1, 0, 3, 1},   {1, 7, 10, 1},
      {2, 0, 11, 0}, {2, 2, 13, 0},  {2, 3, 14, 5},  {2, 8, 19, 5},  {2, 9, 20, 0},
      {3, 0, 21, 1}, {3, 3, 24, 0},  {3, 6, 27, 1},  {4, 0, 28, 3},  {4, 4, 32, 1},
      {4, 5, 33, 1}, {4, 9, 37, 3},  {4, 10, 38, 1},
  };
  for (const Case& c : cases) {
    Pick(c.group, c.entry);
    EXPECT_TRUE(P.FormHeim().Option1[c.group]->isChecked()) << c.group;
    EXPECT_EQ(P.CurrentTool, c.tool);
    EXPECT_EQ(P.ToolPhase, c.pattern) << c.tool;
  }
  // This option has no drop-down list, so the button itself is checked instead of going through
  // Pick().
  P.FormHeim().Option1[6]->setChecked(true);
  EXPECT_EQ(P.CurrentTool, 40);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
  EXPECT_TRUE(ui.events().isEmpty());
}

TEST_F(Palette, ChoosingTheCurrentToolAgainKeepsAHalfEnteredPoint) {
  Pick(1, 0);
  Click(10, 10);
  ASSERT_EQ(P.ClickStep, 1);
  // Only a change of tool drops the first point. Picking the same entry again runs the list's
  // handler once more but must leave ClickStep at 1.
  Pick(1, 0);
  EXPECT_EQ(P.ClickStep, 1);
  Pick(1, 3);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(Palette, ColumnTypesSetTheSizeBoxesAndTheCursorBox) {
  FormHeim& h = P.FormHeim();
  Pick(2, 0);  // "柱"
  EXPECT_FALSE(Enabled(0));
  EXPECT_FALSE(Enabled(1));

  // Box 0 is the depth and gives Y, box 1 is the width and gives X. Both use the same scale, about
  // 37.92 mm to a unit: 120 gives 3.1648 and 105 gives 2.7692.
  h.Text1[0]->setText("105");
  h.Text1[1]->setText("120");
  Pick(2, 5);  // "□型柱"
  EXPECT_TRUE(Enabled(0));
  EXPECT_TRUE(Enabled(1));
  EXPECT_EQ(h.Label4[0]->text(), "縦");
  EXPECT_EQ(h.Label4[1]->text(), "横");
  EXPECT_NEAR(P.ClickX(1), 3.1648, 1e-4);
  EXPECT_NEAR(P.ClickY(1), 2.7692, 1e-4);
  // The second point repeats the first for a rectangular column, so code that reads either pair
  // finds the same size.
  EXPECT_EQ(P.ClickX(2), P.ClickX(1));
  EXPECT_EQ(P.ClickY(2), P.ClickY(1));

  // The same type again takes the boxes afresh.
  h.Text1[1]->setText("240");
  Pick(2, 5);
  EXPECT_NEAR(P.ClickX(1), 6.3297, 1e-4);

  // A round column has one measure. Box 0, still 105, is the diameter and sets both directions, so
  // the 240 left in box 1 must have no effect.
  Pick(2, 6);  // "○型柱"
  EXPECT_EQ(h.Label4[0]->text(), "直径");
  EXPECT_EQ(h.Label4[1]->text(), "");
  EXPECT_TRUE(Enabled(0));
  EXPECT_FALSE(Enabled(1));
  EXPECT_NEAR(P.ClickX(1), 2.7692, 1e-4);
  EXPECT_EQ(P.ClickY(2), P.ClickX(1));

  // Coming from the round column, this shows that the label of box 0 and the disabled box 1 are
  // both put back.
  Pick(2, 3);  // "H柱縦"
  EXPECT_EQ(h.Label4[0]->text(), "縦");
  EXPECT_TRUE(Enabled(0));
  EXPECT_TRUE(Enabled(1));
}

TEST_F(Palette, SizeBoxesPutBackTheDefaultAfterABadEntry) {
  FormHeim& h = P.FormHeim();
  Pick(2, 5);
  struct Case {
    const char* depth;
    const char* width;
    const char* depthAfter;
    const char* widthAfter;
    int beeps;
  };
  // Sizes from 10 to 999 are kept, and an empty or out-of-range box falls back to 100 with one
  // beep. Leaving box 0 checks both boxes: "250" and "1" give 250 and 100 with one beep, "0" and
  // "" give 100 twice with two.
  const Case cases[] = {
      {"5", "120", "100", "120", 1},   {"", "120", "100", "120", 1},
      {"999", "10", "999", "10", 0},   {"250", "1", "250", "100", 1},
      {"0", "", "100", "100", 2},
  };
  for (const Case& c : cases) {
    h.Text1[0]->setText(c.depth);
    h.Text1[1]->setText(c.width);
    // The fixture's beep count keeps growing through the cases, so each one compares the
    // difference.
    const int beeps = ui.beeps();
    h.Text1_LostFocus(0);
    EXPECT_EQ(h.Text1[0]->text(), c.depthAfter) << c.depth;
    EXPECT_EQ(h.Text1[1]->text(), c.widthAfter) << c.width;
    EXPECT_EQ(ui.beeps() - beeps, c.beeps);
  }
  EXPECT_TRUE(ui.boxes().empty());

  // The hint goes straight to the message label. PromptText stays empty, and losing the focus
  // clears the label again.
  h.Text1_GotFocus(1);
  EXPECT_EQ(Msg(), "柱サイズ(10～999mm)を入れて下さい。");
  EXPECT_EQ(P.PromptText, "");
  h.Text1_LostFocus(1);
  EXPECT_EQ(Msg(), "");
}

TEST_F(Palette, SizeBoxesTakeOnlyDigits) {
  FormHeim& h = P.FormHeim();
  Pick(2, 5);
  h.Text1[0]->setText("");
  for (QString typed : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("-"),
                        QStringLiteral("."), QStringLiteral("5")}) {
    // The events go through the widget, so this covers the way from a key press to Text1_KeyPress
    // as well as the handler itself. The character is carried by the event's text, not by its key
    // code.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
    QApplication::sendEvent(h.Text1[0], &press);
  }
  EXPECT_EQ(h.Text1[0]->text(), "15");
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  QApplication::sendEvent(h.Text1[0], &back);
  EXPECT_EQ(h.Text1[0]->text(), "1");

  // The handler answers through its reference argument: a discarded key comes back as 0, an
  // accepted one unchanged.
  int key = 'x';
  h.Text1_KeyPress(0, key);
  EXPECT_EQ(key, 0);
  key = '7';
  h.Text1_KeyPress(0, key);
  EXPECT_EQ(key, '7');
}

// The editing keys are the box's own: pasting keeps only the digits (one beep for what it left
// out), cutting cuts. The other control keys reach KeyPress as their control characters and
// are discarded there, silently.
TEST_F(Palette, SizeBoxesPasteDigitsAndDiscardOtherControlKeys) {
  FormHeim& h = P.FormHeim();
  Pick(2, 5);
  QApplication::clipboard()->setText(QStringLiteral("3x"));
  h.Text1[0]->setText("12");
  // The cursor goes to the end with nothing selected, so the pasted 3 is appended to 12 and does
  // not replace it.
  h.Text1[0]->end(false);
  const int before = ui.beeps();
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QApplication::sendEvent(h.Text1[0], &paste);
  EXPECT_EQ(h.Text1[0]->text(), "123");
  EXPECT_EQ(ui.beeps(), before + 1);

  // If the line edit handled Ctrl+Z itself, it would undo the paste and bring back "12".
  QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
  QApplication::sendEvent(h.Text1[0], &undo);
  EXPECT_EQ(h.Text1[0]->text(), "123");
  EXPECT_EQ(ui.beeps(), before + 1);

  h.Text1[0]->selectAll();
  QKeyEvent cut(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
  QApplication::sendEvent(h.Text1[0], &cut);
  EXPECT_EQ(h.Text1[0]->text(), "");
  // The clipboard held "3x" until now, so "123" proves that the cut really reached it.
  EXPECT_EQ(QApplication::clipboard()->text(), "123");

  int key = 26;  // Ctrl+Z
  h.Text1_KeyPress(0, key);
  EXPECT_EQ(key, 0);
}

TEST_F(Palette, AreaOptionOffersToStartTheFloorAgain) {
  FormHeim& h = P.FormHeim();
  // A floor without an area: nothing is asked, the label is not touched.
  M().Label2[5]->setText("x");
  // Checking the option runs the handler at once. With a floor area of 0 there is no question, and
  // the "x" put in the label shows whether it was rewritten.
  h.Option1[8]->setChecked(true);
  EXPECT_EQ(P.CurrentTool, 42);
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  EXPECT_EQ(Status(), "x");
  // A radio button that is already checked does not signal again, so another option must be chosen
  // before each new try.
  h.Option1[0]->setChecked(true);

  P.FloorArea(1) = 12.34f;
  // The answer has to be queued before the option is checked, because the question is asked inside
  // that call. "No" keeps the area but still writes it to the label.
  ui.Answer(MsgResult::No, "現在の面積を初期化しますか？", "面積算出");
  h.Option1[8]->setChecked(true);
  EXPECT_EQ(P.FloorArea(1), 12.34f);
  EXPECT_EQ(Status(), " 1階 12.34㎡");
  EXPECT_EQ(ui.boxes().back().defaultButton, 1);
  EXPECT_EQ(ui.boxes().back().icon, MsgIcon::None);
  EXPECT_EQ(ui.beeps(), 1);

  h.Option1[0]->setChecked(true);
  ui.Answer(MsgResult::Yes, "現在の面積を初期化しますか？", "面積算出");
  h.Option1[8]->setChecked(true);
  EXPECT_EQ(P.FloorArea(1), 0.0f);
  EXPECT_EQ(Status(), " 1階 0.00㎡");
}

TEST_F(Palette, LeavingTheAreaToolRedrawsThePlan) {
  FormHeim& h = P.FormHeim();
  h.Option1[8]->setChecked(true);
  platform::PixelSurface& s = Canvas().Surface();
  s.SetDrawMode(platform::vbCopyPen);
  // The line is drawn on the surface only and is not part of the plan, so a redraw from the plan's
  // data wipes it out. The check before the tool change makes sure that it was there.
  s.Line(10, 10, 90, 10, platform::QBColor(13));
  ASSERT_EQ(s.Point(50, 10), platform::QBColor(13));
  h.Option1[1]->setChecked(true);
  EXPECT_NE(s.Point(50, 10), platform::QBColor(13));
}

TEST_F(Palette, SymbolOptionWithoutASymbolLeavesNothingToPlace) {
  FormHeim& h = P.FormHeim();
  // The picker opens while the option is being checked, so its cancelling must be scripted first.
  ui.Modal<plan::FormMuKi>([](plan::FormMuKi& f) { f.Command2_Click(); });
  h.Option1[5]->setChecked(true);  // the picker is cancelled
  EXPECT_EQ(P.CurrentTool, 39);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  EXPECT_EQ(P.ClickStep, 0);
  // The tool number stays at 39 although no option is left checked, so the click that follows
  // tests that a symbol tool without a symbol adds no element.
  for (QRadioButton* o : h.Option1) EXPECT_FALSE(o->isChecked());
  const int before = Count();
  Click(100, 100);
  EXPECT_EQ(Count(), before);
}

TEST_F(Palette, ClosingWithoutConfirmationAsks) {
  // With QuitConfirmed at 0, unloading the palette asks first. "No" makes Unload return false and
  // keeps the mode; only "Yes" lets it go on and switches the menu items off.
  P.QuitConfirmed = 0;
  ui.Answer(MsgResult::No, "終了してよろしいですか？", "Ralvik の終了");
  EXPECT_FALSE(P.FormHeim.Unload());
  EXPECT_EQ(P.DrawingMode, kModePlanInput);
  EXPECT_EQ(ui.boxes().back().icon, MsgIcon::Question);
  EXPECT_EQ(ui.boxes().back().defaultButton, 2);
  ui.Answer(MsgResult::Yes, "終了してよろしいですか？", "Ralvik の終了");
  EXPECT_TRUE(P.FormHeim.Unload());
  EXPECT_FALSE(M().Fmenu21->isChecked());
  EXPECT_FALSE(M().Emenu1->isEnabled());
}

}  // namespace
