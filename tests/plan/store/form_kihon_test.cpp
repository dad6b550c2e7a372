// The general settings dialog on the real form: repairs on opening, the key filters, the checks
// on leaving a field, the girder heights, "決　　　定" and "中　　　止" and the menus afterwards.
#include "plan/store/form_kihon.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QLineEdit>

#include "index_page_fixture.h"
#include "plan/shell/store_dialogs.h"

using namespace plan;
using namespace store_test;
using platform::MsgResult;
using shell_test::Usable;

namespace {

// Runs the general settings form's handlers and checks what they leave in the program's settings,
// the form's own fields and the message line. Most tests set values in P, load the form and call
// its handlers directly; the last two script a modal session that ShowGeneralSettings then runs.
// BuildingSettings holds the foundation height in slot 1, the girder heights of floors 1 to 5 in
// slots 2 to 6, the structure in 7, the wall in 8 and the floor count in 9. Numeric fields reach P
// as soon as they are left, while folder and name wait for Command1_Click.
class FormKihonTest : public StoreDialogTest {
 protected:
  void SetGirders(std::initializer_list<int> heights) {
    int k = 2;
    for (int h : heights) P.BuildingSettings(k++) = static_cast<int16_t>(h);
  }
  // Slots 2 to 6 in floor order, so element 0 is floor 1 and lines up with Text5[0].
  std::vector<int> Girders() {
    std::vector<int> v;
    for (int k = 2; k <= 6; ++k) v.push_back(P.BuildingSettings(k));
    return v;
  }
  QStringList GirderTexts(const FormKihon& f) {
    QStringList t;
    for (QLineEdit* e : f.Text5) t << e->text();
    return t;
  }
  // Shows the form as the modal show would, active, with the focus in `field`.
  void Focus(FormKihon& f, QWidget* field) {
    f.show();
    f.activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    // Activation and focus changes may still be waiting as events; hasFocus() is true only in an
    // active window, so they are run before a test relies on the focus.
    QApplication::processEvents();
  }
};

TEST_F(FormKihonTest, OpeningRepairsWhatIsOutOfRange) {
  struct Case {
    int module, wall, floors, foundation, structure;
    std::vector<int> girders;
    std::vector<int> expected;  // module, wall, floors, foundation, structure, girders 1-5
  };
  // The second row lies just outside the limits (2011, 401, 6, -5001, 0) and gets the defaults;
  // the last two rows sit on limits such as 1800 and 2010 or 50 and 400 and stay. A girder lower
  // than the floor below is raised to it: in the first row 5000 becomes 6000 and the final 0
  // becomes 12000. With all five at 0 the heights step by 3000 per floor.
  const Case cases[] = {
      {1750, 30, 0, 6000, 7, {3000, 6000, 5000, 12000, 0},
       {1820, 105, 3, 500, 1, 3000, 6000, 6000, 12000, 12000}},
      {2011, 401, 6, -5001, 0, {0, 0, 0, 0, 0},
       {1820, 105, 3, 500, 1, 3000, 6000, 9000, 12000, 15000}},
      {1800, 50, 1, -5000, 6, {0, 2000, 1000, 4000, 4000},
       {1800, 50, 1, -5000, 6, 3000, 3000, 3000, 4000, 4000}},
      {2010, 400, 5, 5000, 2, {2800, 5600, 8400, 11200, 14000},
       {2010, 400, 5, 5000, 2, 2800, 5600, 8400, 11200, 14000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    P.ModuleMm = static_cast<int16_t>(c.module);
    P.BuildingSettings(8) = static_cast<int16_t>(c.wall);
    P.BuildingSettings(9) = static_cast<int16_t>(c.floors);
    P.BuildingSettings(1) = static_cast<int16_t>(c.foundation);
    P.BuildingSettings(7) = static_cast<int16_t>(c.structure);
    int k = 2;
    for (int h : c.girders) P.BuildingSettings(k++) = static_cast<int16_t>(h);
    // Loading the form does the repairs, so every setting of the case has to be in P before this
    // call.
    FormKihon& f = LoadFormKihon();
    const std::vector<int> got = {P.ModuleMm,           P.BuildingSettings(8), P.BuildingSettings(9),
                                  P.BuildingSettings(1), P.BuildingSettings(7), P.BuildingSettings(2),
                                  P.BuildingSettings(3), P.BuildingSettings(4), P.BuildingSettings(5),
                                  P.BuildingSettings(6)};
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(f.Text2->text(), QString::number(c.expected[0]));
    EXPECT_EQ(f.Text3->text(), QString::number(c.expected[1]));
    // The combo boxes count from 0 and the settings from 1, hence the + 1 here and for the
    // structure.
    EXPECT_EQ(f.Combo1->currentIndex() + 1, c.expected[2]);
    EXPECT_EQ(f.Text4->text(), QString::number(c.expected[3]));
    EXPECT_EQ(f.Combo2->currentIndex() + 1, c.expected[4]);
    // The girders start at expected[5], so expected[7] is floor 3, the height shown in Text5[2].
    EXPECT_EQ(f.Text5[2]->text(), QString::number(c.expected[7]));
    f.Command2_Click();  // the repairs stay also when the dialog is cancelled
    EXPECT_EQ(P.ModuleMm, c.expected[0]);
  }
}

TEST_F(FormKihonTest, FolderAndNameShown) {
  P.ProjectName = "HOUSE";
  FormKihon& f = LoadFormKihon();
  EXPECT_EQ(f.Text6->text(), dir.path() + "/DATA");  // the folder without its "/"
  EXPECT_EQ(f.Text1->text(), "HOUSE");
  EXPECT_TRUE(f.Dir1->isHidden());
  f.Text6_Click();
  EXPECT_FALSE(f.Dir1->isHidden());
  f.Dir1->SetPath(dir.path());
  f.Dir1_MouseUp();
  EXPECT_EQ(f.Text6->text(), dir.path() + "/");
  EXPECT_TRUE(f.Dir1->isHidden());
}

TEST_F(FormKihonTest, FloorsEnableTheirGirderRows) {
  P.BuildingSettings(9) = 2;
  FormKihon& f = LoadFormKihon();
  // Each girder row has two labels, Label2[i] and Label2[5 + i], which must be enabled or disabled
  // together with its field.
  auto enabled = [&f] {
    std::vector<bool> on;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(f.Label2[i]->isEnabled(), f.Text5[i]->isEnabled());
      EXPECT_EQ(f.Label2[5 + i]->isEnabled(), f.Text5[i]->isEnabled());
      on.push_back(f.Text5[i]->isEnabled());
    }
    return on;
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, false}));
  // Index 3 means four floors; the handler for leaving the box stores the 4 and enables the rows
  // of floors 3 and 4.
  f.Combo1->setCurrentIndex(3);
  f.Combo1_LostFocus();
  EXPECT_EQ(P.BuildingSettings(9), 4);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false}));
  f.Combo2->setCurrentIndex(6);
  f.Combo2_Click();
  EXPECT_EQ(P.BuildingSettings(7), 7);
}

TEST_F(FormKihonTest, KeyFilters) {
  FormKihon& f = LoadFormKihon();
  struct Case {
    int field;  // 1 name, 2 module, 4 foundation, 5 girder
    char16_t key;
    char16_t result;  // 0: swallowed
  };
  // Names take capitals, digits and half-width kana, and small letters are turned into capitals.
  // Point, slashes, space and full-width characters are swallowed. Backspace (8) must pass or
  // typing could not be corrected. A minus sign passes only in the foundation field, the one whose
  // range goes below zero.
  const Case cases[] = {
      {1, 'a', 'A'},    {1, 'z', 'Z'},    {1, 'Q', 'Q'},       {1, '7', '7'},
      {1, '.', 0},      {1, '\\', 0},     {1, '/', 0},         {1, ' ', 0},
      {1, u'ｱ', u'ｱ'},  {1, u'ﾟ', u'ﾟ'},  {1, u'｡', u'｡'},     {1, u'あ', 0},
      {1, u'Ａ', 0},    {1, 8, 8},        {2, '5', '5'},       {2, '-', 0},
      {2, 'a', 0},      {2, 8, 8},        {4, '-', '-'},       {4, '0', '0'},
      {4, '.', 0},      {5, '9', '9'},    {5, '-', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.key));
    // The handlers change the key through their argument, so it is copied into an int that can be
    // compared afterwards.
    int k = c.key;
    switch (c.field) {
      case 1: f.Text1_KeyPress(k); break;
      case 2: f.Text2_KeyPress(k); break;
      case 4: f.Text4_KeyPress(k); break;
      default: f.Text5_KeyPress(0, k); break;
    }
    EXPECT_EQ(k, c.result);
  }
}

TEST_F(FormKihonTest, TypedAndPastedNamesKeepOnlyNameCharacters) {
  FormKihon& f = LoadFormKihon();
  Focus(f, f.Text1);
  for (QChar c : QStringLiteral("a.b/\\ｶ1xyz")) {
    // The key code is the same for every character; what is typed is the event's text. Point and
    // slashes drop out, and the z finds the name already full.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
    QApplication::sendEvent(f.Text1, &press);
  }
  EXPECT_EQ(f.Text1->text(), "ABｶ1XY");  // six at most
  // Tab is not a character of the name: it moves on to the next field.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QApplication::sendEvent(f.Text1, &tab);
  QApplication::processEvents();
  EXPECT_TRUE(f.Text2->hasFocus());
  EXPECT_EQ(f.Text1->text(), "ABｶ1XY");
  f.Text1->clear();
  // Pasting sends no key press for each character, so this checks that the filter also holds for
  // text arriving in one piece.
  QApplication::clipboard()->setText(QStringLiteral("a/ﾃ.c"));
  f.Text1->paste();
  EXPECT_EQ(f.Text1->text(), "AﾃC");
  f.Text2->clear();
  QApplication::clipboard()->setText(QStringLiteral("1-9x"));
  f.Text2->paste();
  EXPECT_EQ(f.Text2->text(), "19");
  f.Command2_Click();
}

TEST_F(FormKihonTest, NameRebuiltOnLeaving) {
  P.ProjectName = "OLD";
  FormKihon& f = LoadFormKihon();
  // setText sends no key presses, so leaving the field has to tidy the name itself: capitals,
  // unusable characters dropped, then at most six kept. An empty name is let through here and
  // refused only by Command1_Click.
  const std::pair<const char*, const char*> cases[] = {
      {"ab/c.d", "ABCD"}, {"x y", "XY"}, {"OLD", "OLD"}, {"", ""}, {"1234567", "123456"},
      {"漢字A", "A"},
  };
  for (const auto& [typed, shown] : cases) {
    f.Text1->setText(QString::fromUtf8(typed));
    f.Text1_LostFocus();
    EXPECT_EQ(f.Text1->text(), QString::fromUtf8(shown)) << typed;
  }
}

TEST_F(FormKihonTest, NumericFieldsCheckedOnLeaving) {
  struct Case {
    int field;  // 2 module, 3 wall, 4 foundation
    const char* typed;
    bool accepted;
    int value;  // in effect afterwards
  };
  // The rows share one form and build on each other: after 1900 is accepted, both the empty text
  // and 1799 are refused and 1900 comes back. In the foundation field a lone minus counts as 0,
  // and "50-0" is read up to the second sign as 50.
  const Case cases[] = {
      {2, "2020", false, 1820}, {2, "1900", true, 1900}, {2, "", false, 1900},
      {2, "1799", false, 1900}, {3, "401", false, 105},  {3, "50", true, 50},
      {3, "0", false, 50},      {4, "-300", true, -300}, {4, "-6000", false, -300},
      {4, "5000", true, 5000},  {4, "-", true, 0},   {4, "50-0", true, 50},
  };
  FormKihon& f = LoadFormKihon();
  int beeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
    QLineEdit* field = c.field == 2 ? f.Text2 : c.field == 3 ? f.Text3 : f.Text4;
    field->setText(c.typed);
    if (c.field == 2) f.Text2_LostFocus();
    if (c.field == 3) f.Text3_LostFocus();
    if (c.field == 4) f.Text4_LostFocus();
    const int value = c.field == 2 ? P.ModuleMm : c.field == 3 ? P.BuildingSettings(8)
                                                              : P.BuildingSettings(1);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(field->text(), QString::number(c.value));
    // A refusal costs exactly one beep and no message box, so the running total must match after
    // every row.
    if (!c.accepted) ++beeps;
    EXPECT_EQ(ui.beeps(), beeps);
  }
  EXPECT_EQ(ui.boxes().size(), 0u);
}

TEST_F(FormKihonTest, RefusedValueTakesTheFocusBack) {
  FormKihon& f = LoadFormKihon();
  Focus(f, f.Text2);
  ASSERT_TRUE(f.Text2->hasFocus());
  f.Text2->setText("2020");
  // Here the check is set off by a real focus change instead of a direct call to the handler.
  f.Text3->setFocus(Qt::TabFocusReason);  // leaving the field runs its check
  QApplication::processEvents();
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_TRUE(f.Text2->hasFocus());
  EXPECT_EQ(f.Text2->text(), "1820");
  EXPECT_EQ(M().Msg->text(), "モジュール(1800～2010mm)を入れて下さい。");
  f.Command2_Click();
}

TEST_F(FormKihonTest, GirderHeights) {
  struct Case {
    std::vector<int> before;
    int floor;  // 0-4
    const char* typed;
    bool accepted;
    std::vector<int> after;
  };
  // A height must be at least that of the floor below; equal is enough, as 6000 on floor 3 shows.
  // An accepted height lifts the lower ones above it: 10000 on floor 1 raises floors 2 and 3 and
  // leaves 12000 and 15000 alone.
  const Case cases[] = {
      {{3000, 6000, 9000, 12000, 15000}, 0, "10000", true, {10000, 10000, 10000, 12000, 15000}},
      {{3000, 6000, 9000, 12000, 15000}, 2, "5000", false, {3000, 6000, 9000, 12000, 15000}},
      {{3000, 6000, 9000, 12000, 15000}, 2, "6000", true, {3000, 6000, 6000, 12000, 15000}},
      // Beyond a 16-bit value: refused like any other, not an overflow.
      {{3000, 6000, 9000, 12000, 15000}, 4, "40000", false, {3000, 6000, 9000, 12000, 15000}},
      {{3000, 6000, 9000, 12000, 15000}, 1, "32767", true, {3000, 32767, 32767, 32767, 32767}},
      {{3000, 6000, 9000, 12000, 15000}, 0, "999999", false, {3000, 6000, 9000, 12000, 15000}},
      // Floor 1 against the foundation height (500).
      {{3000, 6000, 9000, 12000, 15000}, 0, "400", false, {3000, 6000, 9000, 12000, 15000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.floor) + " " + c.typed);
    int k = 2;
    for (int h : c.before) P.BuildingSettings(k++) = static_cast<int16_t>(h);
    P.BuildingSettings(1) = 500;
    P.BuildingSettings(9) = 5;
    FormKihon& f = LoadFormKihon();
    // The beep count runs on across the cases, so only the difference from here is compared.
    const int beeps = ui.beeps();
    f.Text5[c.floor]->setText(c.typed);
    f.Text5_LostFocus(c.floor);
    EXPECT_EQ(Girders(), c.after);
    QStringList shown;
    for (int h : c.after) shown << QString::number(h);
    EXPECT_EQ(GirderTexts(f), shown);
    EXPECT_EQ(ui.beeps() - beeps, c.accepted ? 0 : 1);
    f.Command2_Click();
  }
}

TEST_F(FormKihonTest, Prompts) {
  FormKihon& f = LoadFormKihon();
  const std::pair<QWidget*, const char*> cases[] = {
      {f.Text1, "ﾌｧｲﾙ名を半角で６文字以内で入れて下さい。"},
      {f.Text2, "モジュール(1800～2010mm)を入れて下さい。"},
      {f.Combo2, "建物の構造を選択して下さい。"},
      {f.Combo1, "作成する階数を選択して下さい。"},
      {f.Text3, "壁厚(50～400mm)を入れて下さい。"},
      {f.Text4, "基礎の高さ(-5000～5000mm:地下は - )を入れて下さい。"},
      {f.Text5[0], " 1階の桁高（基礎上端から）を入れて下さい。"},
      {f.Text5[4], " 5階の桁高（基礎上端から）を入れて下さい。"},
      {f.Command1, ""},
  };
  for (const auto& [control, prompt] : cases) {
    // A leftover text is planted to show that the handler empties PromptText after passing on the
    // prompt; a control without a prompt clears the message line.
    P.PromptText = "x";
    f.Control_GotFocus(control);
    EXPECT_EQ(M().Msg->text(), QString::fromUtf8(prompt));
    EXPECT_EQ(P.PromptText, "");
  }
}

TEST_F(FormKihonTest, DecideTakesFolderAndName) {
  P.ProjectName = "";
  P.CurrentFloor = 3;
  // This only registers the script; it runs when ShowGeneralSettings opens the dialog below.
  ui.Modal<FormKihon>([this](FormKihon& f) {
    // An empty name is refused, the dialog stays.
    ui.Answer(MsgResult::OK, "ファイル名を6文字以内で入れて下さい。", "基本設定");
    f.Command1_Click();
    EXPECT_TRUE(f.isVisible());
    ui.Answer(MsgResult::OK, "ファイル名を6文字以内で入れて下さい。", "基本設定");
    // Six spaces fill the field but count as no name, so the second answer is used up here.
    f.Text1->setText("      ");
    f.Command1_Click();
    f.Text6->setText(dir.path());  // without the final "/"
    f.Text1->setText("ABC");
    f.Text3->setText("120");
    // The wall thickness is stored by leaving its field, whereas Command1_Click reads folder and
    // name straight from their boxes.
    f.Text3_LostFocus();
    f.Command1_Click();
  });
  ShowGeneralSettings(P);
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(P.Folders(1), dir.path() + "/");
  EXPECT_EQ(P.ProjectName, "ABC");
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.BuildingSettings(8), 120);
  EXPECT_EQ(M().Label2[0]->text(), "ABC");
  EXPECT_EQ(M().Label2[1]->text(), "1820");
  EXPECT_TRUE(Usable(M().Fmenu2));
  EXPECT_FALSE(P.FormKihon.Loaded());
}

TEST_F(FormKihonTest, CancelKeepsFolderAndNameButNotTheFields) {
  const QString folder = P.Folders(1);
  ChooseProject("OLD");
  ui.Modal<FormKihon>([](FormKihon& f) {
    f.Text6->setText("/elsewhere/");
    f.Text1->setText("NEW");
    f.Text3->setText("150");
    // Leaving the field has already put 150 into P, and cancelling does not take it back; only the
    // new folder and name are dropped.
    f.Text3_LostFocus();
    f.Command2_Click();
  });
  ShowGeneralSettings(P);
  EXPECT_EQ(P.BuildingSettings(8), 150);
  EXPECT_EQ(P.Folders(1), folder);
  EXPECT_EQ(P.ProjectName, "OLD");
  EXPECT_TRUE(Usable(M().Fmenu2));

  // Without a project the drawing menus go off; with a drawing open they are not touched.
  P.ProjectName = "";
  ui.Modal<FormKihon>([](FormKihon& f) { f.Command2_Click(); });
  ShowGeneralSettings(P);
  EXPECT_FALSE(Usable(M().Fmenu2));
  P.DrawingMode = kModePlanInput;
  ui.Modal<FormKihon>([](FormKihon& f) { f.Command2_Click(); });
  ShowGeneralSettings(P);
  EXPECT_FALSE(Usable(M().Fmenu2));
}

}  // namespace
