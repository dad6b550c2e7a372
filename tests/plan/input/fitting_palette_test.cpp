// The fitting palette through its handlers: the size pairs in 尺 and mm, the key filters and
// the Enter cycle, the accessory rule, the tools with their pattern labels, and the prompt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "common/vb/tool_state.h"
#include "plan/shell/mdi_h_form.h"
#include "tests/plan/input/fitting_fixture.h"

namespace fitting_test {
namespace {

class FittingPaletteTest : public FittingTest {
 protected:
  QLineEdit* Box(bool shaku, int row) {
    return shaku ? Palette().Text1[row] : Palette().Text2[row];
  }
  // Types a whole text into a box and leaves it.
  void Enter(bool shaku, int row, const char* text) {
    plan::FormTategu& f = Palette();
    shaku ? f.Text1_GotFocus(row) : f.Text2_GotFocus(row);
    Box(shaku, row)->setText(QString::fromUtf8(text));
    shaku ? f.Text1_LostFocus(row) : f.Text2_LostFocus(row);
  }
  std::array<QString, 4> Shown() {
    plan::FormTategu& f = Palette();
    return {f.Text1[0]->text(), f.Text2[0]->text(), f.Text1[1]->text(), f.Text2[1]->text()};
  }
  std::array<bool, 7> Enabled() {
    std::array<bool, 7> e{};
    for (int i = 0; i < 7; ++i) e[i] = Palette().Check1[i]->isEnabled();
    return e;
  }
};

using Sizes = std::array<QString, 4>;

TEST_F(FittingPaletteTest, LoadStartsFromTheDefaults) {
  plan::FormTategu& f = Palette();
  EXPECT_EQ(Shown(), (Sizes{"5.9", "1800", "5.9", "1800"}));
  EXPECT_TRUE(f.Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, plan::kExteriorFitting);
  EXPECT_EQ(P.ToolPhase, 0);
  for (QCheckBox* c : f.Check1) EXPECT_TRUE(c->isEnabled() && !c->isChecked());
  EXPECT_TRUE(f.Label5[0]->text().isEmpty() && f.Label5[1]->text().isEmpty());
  EXPECT_EQ(f.Frame3->palette().color(QPalette::Window), QColor(206, 206, 255));
  EXPECT_EQ(f.Frame1->palette().color(QPalette::Window), QColor(206, 255, 206));
  EXPECT_EQ(f.palette().color(QPalette::Window), QColor(222, 222, 222));
  EXPECT_TRUE(M().Fmenu22->isChecked());
}

TEST_F(FittingPaletteTest, LeavingASizeBoxSetsBothUnitsOfItsRow) {
  struct Case {
    bool shaku;
    int row;
    const char* typed;
    Sizes want;
    bool beep;
  };
  const Case cases[] = {
      {true, 0, "0.5", {"5.9", "1788", "5.9", "1800"}, true},
      {true, 0, "", {"5.9", "1788", "5.9", "1800"}, true},
      {true, 0, "16.5", {"16.5", "5000", "16.5", "5000"}, false},   // 4999.5 goes up
      {true, 0, "16.6", {"5.9", "1788", "5.9", "1800"}, true},
      {true, 0, "5.95", {"6.0", "1803", "6.0", "1803"}, false},     // from the typed value
      {true, 0, "7", {"7.0", "2121", "7.0", "2121"}, false},
      {false, 0, "5000", {"16.5", "5000", "16.5", "5000"}, false},
      {false, 0, "300", {"1.0", "300", "5.9", "1800"}, false},
      {false, 0, "299", {"5.9", "1800", "5.9", "1800"}, true},
      {false, 0, "2000", {"6.6", "2000", "6.6", "2000"}, false},
      {false, 0, "1500", {"5.0", "1500", "5.9", "1800"}, false},    // lowering raises nothing
      {false, 1, "2000", {"5.9", "1800", "6.6", "2000"}, false},    // the head height alone
      {false, 1, "1000", {"5.9", "1800", "3.3", "1000"}, false},
      {true, 1, "1", {"5.9", "1800", "1.0", "303"}, false},
      {false, 1, "", {"5.9", "1800", "5.9", "1800"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.shaku ? " 尺" : " mm") + std::to_string(c.row));
    Palette().Form_Load();
    const int beeps = ui.beeps();
    Enter(c.shaku, c.row, c.typed);
    EXPECT_EQ(Shown(), c.want);
    EXPECT_EQ(ui.beeps() - beeps, c.beep ? 1 : 0);
    QApplication::processEvents();
    // A refused value keeps the user in the box.
    if (c.beep) {
      EXPECT_EQ(Palette().focusWidget(), Box(c.shaku, c.row));
    }
  }
}

// The size boxes as the user drives them: a click into a box, the keys typed, Enter after
// Enter round the four boxes, each focus move a real one. What is typed stays as typed in its
// row while the focus passes on through the other boxes, and the palette's own cases still
// come out: 0.5 尺 is refused for 5.9 and 1788, 5.95 尺 shows 6.0 with 1803.
class FittingPaletteKeys : public FittingPaletteTest {
 protected:
  void SetUp() override {
    FittingPaletteTest::SetUp();
    M().show();
    M().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&M()));
  }
  void ClickInto(QLineEdit* box) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
  }
  // Types into the box that has the focus; each "\r" is an Enter.
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) {
      QWidget* box = QApplication::focusWidget();
      ASSERT_NE(box, nullptr);
      if (*k == '\r') QTest::keyClick(box, Qt::Key_Return);
      else QTest::keyClicks(box, QString(QLatin1Char(*k)));
      QApplication::processEvents();
    }
  }
};

TEST_F(FittingPaletteKeys, WhatIsTypedStaysAsTypedRoundTheEnterCycle) {
  struct Case {
    const char* name;
    bool shaku;  // the box clicked into: row 0's 尺 or mm box
    const char* keys;
    Sizes want;
    int beeps;
  };
  const Case cases[] = {
      // 1800 over 1800: nothing moves; the 尺 boxes passed through do not give 1788 back.
      {"1800 mm", false, "1800\r\r\r\r\r\r\r\r", {"5.9", "1800", "5.9", "1800"}, 0},
      // 1900 mm shows 6.3 尺 (6.27) and raises the head height; 303 x 6.3 = 1909 comes nowhere.
      {"1900 mm", false, "1900\r\r\r\r\r\r\r\r", {"6.3", "1900", "6.3", "1900"}, 0},
      // Typed in both rows: fitting height 1800 mm, on to the head height's mm box, 1800 again.
      {"1800 mm in both rows", false, "1800\r\r1800\r\r\r\r\r",
       {"5.9", "1800", "5.9", "1800"}, 0},
      // The palette's own cases, and the boxes passed through afterwards change nothing.
      {"0.5 尺", true, "0.5\r", {"5.9", "1788", "5.9", "1800"}, 1},
      {"5.95 尺", true, "5.95\r\r\r\r\r\r\r\r", {"6.0", "1803", "6.0", "1803"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The palette afresh, as the mode's start loads it, with no box in hand.
    if (QWidget* box = QApplication::focusWidget()) box->clearFocus();
    Palette().Form_Load();
    const int beeps = ui.beeps();
    ClickInto(Box(c.shaku, 0));
    Type(c.keys);
    EXPECT_EQ(Shown(), c.want);
    EXPECT_EQ(ui.beeps() - beeps, c.beeps);
  }
}

TEST_F(FittingPaletteKeys, ARefusedValueKeepsTheFocusAndIsTypedOverAgain) {
  ClickInto(Box(true, 0));
  Type("0.5\r");
  EXPECT_EQ(QApplication::focusWidget(), Box(true, 0));
  EXPECT_EQ(Shown(), (Sizes{"5.9", "1788", "5.9", "1800"}));
  // The box has its value selected again: what is typed replaces it.
  Type("7\r");
  EXPECT_EQ(QApplication::focusWidget(), Box(false, 0));
  EXPECT_EQ(Shown(), (Sizes{"7.0", "2121", "7.0", "2121"}));
}

TEST_F(FittingPaletteTest, SizeBoxesPromptForTheirRange) {
  P.PromptText = QStringLiteral("x");
  Palette().Text1_GotFocus(1);
  EXPECT_EQ(M().Msg->text(), QStringLiteral("寸法(1.0～16.5尺)を入れて下さい。"));
  EXPECT_TRUE(P.PromptText.isEmpty());
  Palette().Text2_GotFocus(0);
  EXPECT_EQ(M().Msg->text(), QStringLiteral("寸法(300～5000mm)を入れて下さい。"));
}

TEST_F(FittingPaletteTest, KeysAreFilteredAndEnterMovesAlongTheCycle) {
  struct Case {
    bool shaku;
    int key;
    bool passes;
  };
  const Case cases[] = {
      {true, '7', true},  {true, '.', true},   {true, 8, true},   {true, 'a', false},
      {true, '-', false}, {false, '0', true},  {false, 8, true},  {false, '.', false},
      {false, 'a', false}, {false, 22, false},  // Ctrl+V
  };
  for (const Case& c : cases) {
    int key = c.key;
    c.shaku ? Palette().Text1_KeyPress(0, key) : Palette().Text2_KeyPress(0, key);
    EXPECT_EQ(key, c.passes ? c.key : 0) << c.key;
  }
  const std::pair<QLineEdit*, QLineEdit*> cycle[] = {
      {Box(true, 0), Box(false, 0)},
      {Box(false, 0), Box(true, 1)},
      {Box(true, 1), Box(false, 1)},
      {Box(false, 1), Box(true, 0)},
  };
  for (int i = 0; i < 4; ++i) {
    int key = 13;
    const int row = i / 2;
    i % 2 == 0 ? Palette().Text1_KeyPress(row, key) : Palette().Text2_KeyPress(row, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Palette().focusWidget(), cycle[i].second) << i;
  }
}

TEST_F(FittingPaletteTest, PressingAnAccessoryEnablesByItsStateBeforeThePress) {
  using E = std::array<bool, 7>;
  // 面格子 greys out the handrail and the shutters; unticking it gives them back.
  Tick({1});
  EXPECT_EQ(Enabled(), (E{true, true, false, false, false, false, false}));
  Tick({1});
  EXPECT_EQ(Enabled(), (E{true, true, true, true, true, true, true}));
  // 手摺り, then 左雨戸 on and off: 面格子 comes back although 手摺り stays ticked.
  Tick({2});
  EXPECT_EQ(Enabled(), (E{true, false, true, true, true, true, true}));
  Tick({3});
  EXPECT_EQ(Enabled(), (E{true, false, true, true, false, false, false}));
  Tick({3});
  EXPECT_EQ(Enabled(), (E{true, true, true, true, true, true, true}));
  EXPECT_TRUE(Palette().Check1[2]->isChecked());
  // Each shutter kind excludes the other three and the lattice; the screen excludes nothing.
  for (int b = 3; b < 7; ++b) {
    Palette().Form_Load();
    for (QCheckBox* c : Palette().Check1) c->setChecked(false), c->setEnabled(true);
    Tick({b, 0});
    for (int o = 1; o < 7; ++o) EXPECT_EQ(Palette().Check1[o]->isEnabled(), o == b || o == 2);
  }
}

TEST_F(FittingPaletteTest, OnlyTheMousePressAppliesTheRule) {
  for (QCheckBox* c : Palette().Check1) c->setChecked(false), c->setEnabled(true);
  // A box toggled from the keyboard changes no other box.
  Palette().Check1[1]->click();
  EXPECT_TRUE(Palette().Check1[1]->isChecked());
  EXPECT_TRUE(Palette().Check1[2]->isEnabled());
  Palette().Check1[1]->setChecked(false);
  // A press of the left button on the box is the press the rule runs on.
  QCheckBox* lattice = Palette().Check1[1];
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, lattice->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(lattice, &press);
  EXPECT_FALSE(Palette().Check1[2]->isEnabled());
}

TEST_F(FittingPaletteTest, PatternToolsAskForTheirPatternAtOnce) {
  int opened = 0;
  Palette().PatternPicker = [&] { ++opened; };
  P.ClickStep = 0;
  Palette().Option1[1]->setChecked(true);  // "内部建具", the label empty
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(P.CurrentTool, plan::kInteriorFitting);
  EXPECT_TRUE(Palette().Label5[0]->text().isEmpty());
  // Its click again asks again while the label is empty, and not once a pattern is shown.
  Palette().Option1_Click(1);
  EXPECT_EQ(opened, 2);
  Palette().Label5[0]->setText(QStringLiteral("05 片開きドア"));
  Palette().Option1_Click(1);
  EXPECT_EQ(opened, 2);
}

TEST_F(FittingPaletteTest, ALabelClickSetsTheToolAndLeavesTheClickState) {
  int toolWhenOpened = -1;
  Palette().PatternPicker = [&] { toolWhenOpened = P.CurrentTool; };
  P.ClickStep = 1;
  P.ToolPhase = 0;
  Palette().Label5_Click(1);
  EXPECT_EQ(toolWhenOpened, plan::kEntranceDoor);
  EXPECT_EQ(P.ClickStep, 1);
  // Cancelled: "外部建具" stays selected, the tool is 2.
  EXPECT_TRUE(Palette().Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, plan::kEntranceDoor);

  // A chosen pattern: the picker fills the label and selects the option, which changes
  // nothing more.
  Palette().PatternPicker = [&] {
    Palette().Label5[0]->setText(QStringLiteral("12 襖"));
    Palette().Option1[1]->setChecked(true);
  };
  Palette().Label5_Click(0);
  EXPECT_EQ(P.CurrentTool, plan::kInteriorFitting);
  EXPECT_EQ(P.ClickStep, 1);
}

TEST_F(FittingPaletteTest, AnOptionPutsBackAnInterruptedZoomWindowFirst) {
  P.SavedToolState(1) = plan::kSideLight;
  P.CurrentTool = common::kZoomWindowTool;
  Palette().Option1_Click(plan::kSideLight);
  EXPECT_EQ(P.CurrentTool, plan::kSideLight);
  P.ClickStep = 1;
  Palette().Option1_Click(plan::kExteriorFitting);
  EXPECT_EQ(P.CurrentTool, plan::kExteriorFitting);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(FittingPaletteTest, ThePromptNamesTheTool) {
  const std::pair<int16_t, const char*> cases[] = {
      {0, "◎外部建具に設定する建具を指示して下さい｡"},
      {1, "◎選択した内部建具に設定する建具を指示して下さい｡"},
      {2, "◎選択した玄関戸・勝手口に設定する建具を指示して下さい｡"},
      {3, "◎玄関袖に設定する建具を指示して下さい｡"},
      {7, "◎玄関袖に設定する建具を指示して下さい｡"},
  };
  for (const auto& [tool, text] : cases) {
    P.CurrentTool = tool;
    plan::FittingPrompt(P);
    EXPECT_EQ(M().Msg->text(), QString::fromUtf8(text));
  }
}

TEST_F(FittingPaletteTest, ClosingWithoutConfirmationAsksAndNoKeepsTheMode) {
  ui.Answer(platform::MsgResult::No, QStringLiteral("終了してよろしいですか？"));
  EXPECT_FALSE(P.FormTategu.Unload());
  EXPECT_TRUE(P.FormTategu.Loaded());
  EXPECT_TRUE(M().Fmenu22->isChecked());
}

}  // namespace
}  // namespace fitting_test
