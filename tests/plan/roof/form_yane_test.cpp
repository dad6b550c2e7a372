// The roof palette and the roof mode as a user meets them: entering the mode, the tools and
// settings of the palette with their range checks, the prompt line, the content display, and
// a face drawn through the canvas's own click handler.
#include "plan/roof/form_yane.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "plan/roof/roof_mode.h"
#include "plan/shell/form_sakuz.h"
#include "platform/pixel_surface.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan {
namespace {

struct FieldCase {
  // Index of the palette's Text1 field: 0 is the girder height, 1 the overhang, 2 the slope and 3
  // the height used with a ridge reference.
  int index;
  const char* typed;
  bool accepted;
  // The text the field holds after the check: the reformatted entry when accepted, the fallback
  // when refused.
  const char* shown;
};

// The range is checked on the number as typed, before rounding: 19999.6 passes and is shown as
// 20000, while 20000.4 is refused although it would round to the same value. Empty text counts as
// 0, which is a valid overhang but too low for a height. "4..5" is read as far as its leading
// number, 4.
TEST(RoofFieldCheck, RangesAndFormats) {
  const FieldCase cases[] = {
      {1, "2500", false, "910"},     {1, "", true, "0"},          {1, "2000", true, "2000"},
      {0, "", false, "2800"},        {0, "1500", true, "1500"},   {0, "19999.6", true, "20000"},
      {0, "20000.4", false, "2800"}, {3, "20001", false, "2800"}, {3, "1499", false, "2800"},
      {2, "16.5", true, "16.5"},     {2, "16.6", false, "4.0"},   {2, "0.9", false, "4.0"},
      {2, "12.34", true, "12.3"},    {2, "1", true, "1.0"},       {2, "4..5", true, "4.0"},
  };
  for (const FieldCase& c : cases) {
    // The last two arguments supply the fallbacks: half of 1820 gives the overhang 910, and 2800
    // replaces a refused height. A refused slope becomes 4.0 whatever they are.
    const RoofFieldCheck check = CheckRoofField(c.index, QString::fromUtf8(c.typed), 1820, 2800);
    EXPECT_EQ(check.accepted, c.accepted) << c.index << " " << c.typed;
    EXPECT_EQ(check.text, QString::fromUtf8(c.shown)) << c.index << " " << c.typed;
  }
}

// In phase 0 the tool alone picks the object, and in phase 7 only tool 4 asks for the ridge
// instead of the eaves. In phase 6 the step counts the points already given, so step 4 asks for
// the fifth. The digit is full width for the second point and half width with a leading space from
// the third on.
TEST(RoofPromptText, ByToolPhaseAndStep) {
  const struct {
    int16_t tool, phase, step;
    const char* object;
  } cases[] = {
      {0, 2, 0, "軒の対角の始点"},
      {0, 2, 1, "軒の対角の終点"},
      {1, 1, 0, "線の始点"},
      {2, 1, 1, "線の終点"},
      {7, 0, 0, "設定内容を表示する線"},
      {8, 0, 0, "削除する屋根面の線"},
      {3, 6, 0, "屋根の線の始点"},
      {3, 6, 1, "屋根の線の２点目"},
      {3, 6, 2, "屋根の線の 3点目"},
      {6, 6, 4, "屋根の線の 5点目"},
      {3, 7, 5, "軒先の線"},
      {5, 7, 5, "軒先の線"},
      {4, 7, 5, "棟の線"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        RoofPromptText(c.tool, c.phase, c.step),
        QStringLiteral("◎") + QString::fromUtf8(c.object) + QStringLiteral("を指示して下さい｡"));
}

class RoofMode : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    // Index 2 holds the girder height of floor 1 and index 3 that of floor 2; the palette takes
    // its start heights from here, so they are set before Enter.
    P.BuildingSettings(1) = 500;
    P.BuildingSettings(2) = 2800;
  }
  // Enters the roof mode from the idle main window, as the menu does.
  FormYane& Enter() {
    M().Fmenu24_Click();
    return P.FormYane();
  }
  // The handler is called directly, with no mouse move before it, so the cursor position is put
  // into the program state by hand.
  void Click(float x, float y) {
    P.CursorX = x;
    P.CursorY = y;
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
};

TEST_F(RoofMode, EnteringShowsThePaletteWithItsStartValues) {
  P.Roof.SnapPoints(1, 7) = 100;  // left from an earlier visit
  FormYane& f = Enter();
  EXPECT_EQ(P.DrawingMode, kModeRoof);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(P.CurrentTool, kEavesRangeDisplay);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  EXPECT_TRUE(f.Option1[0]->isChecked());
  // Covers the point seeded above as well: entering must clear it.
  for (int k = 1; k <= kSnapPoints; ++k) EXPECT_EQ(P.Roof.SnapPoints(1, k), kNoSnapPoint);
  EXPECT_EQ(f.Text1[0]->text(), "2800");
  EXPECT_EQ(f.Text1[1]->text(), "910");
  EXPECT_EQ(f.Text1[2]->text(), "4.0");
  EXPECT_EQ(f.Text1[3]->text(), "2800");
  // The start reference is the eaves, so the ridge height is filled in but stays hidden until its
  // reference is chosen.
  EXPECT_TRUE(f.Text1[3]->isHidden());
  EXPECT_EQ(f.Combo1->currentText(), "垂直");
  EXPECT_EQ(f.Combo2->currentText(), "軒基準");
  const char* content[6] = {"", "0", "0", "0.0", "0", "0"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(f.Label3[k]->text(), QString::fromUtf8(content[k]));
  RoofPrompt(P);
  EXPECT_EQ(M().Msg->text(), "◎軒の対角の始点を指示して下さい｡");
}

// A refused entry also drops the tool in use: the content display chosen first gives way to the
// eaves range tool.
TEST_F(RoofMode, BadOverhangGetsHalfAModuleAndTheRangeTool) {
  FormYane& f = Enter();
  f.Option1[4]->setChecked(true);
  EXPECT_EQ(P.CurrentTool, kRoofContentTool);
  f.Text1[1]->setText("2500");
  f.Text1_LostFocus(1);
  EXPECT_EQ(f.Text1[1]->text(), "910");
  EXPECT_EQ(M().Msg->text(), "軒出寸法(0～2000mm)を入れて下さい。");
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.CurrentTool, kEavesRangeDisplay);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  // A good value is reformatted and clears the prompt.
  f.Text1[2]->setText("12.34");
  f.Text1_LostFocus(2);
  EXPECT_EQ(f.Text1[2]->text(), "12.3");
  EXPECT_TRUE(M().Msg->text().isEmpty());
  f.Text1_GotFocus(0);
  EXPECT_EQ(M().Msg->text(), "基礎上端からの桁高寸法(1500～20000mm)を入れて下さい。");
  EXPECT_EQ(ui.beeps(), 2);
}

TEST_F(RoofMode, KeysOfTheFields) {
  FormYane& f = Enter();
  for (const auto& [index, key, kept] : {std::tuple{0, int('7'), true},
                                         {0, 8, true},
                                         {0, int('.'), false},
                                         {0, int('-'), false},
                                         {2, int('.'), true},
                                         {2, int('a'), false},
                                         {1, 22, false}}) {
    // KeyPress changes the key in place, to 0 when it is refused, so each case passes a copy.
    // Digits and backspace (8) are kept, the decimal point only in the slope field, and Ctrl+V
    // (22) is refused.
    int k = key;
    f.Text1_KeyPress(index, k);
    EXPECT_EQ(k != 0, kept) << index << " " << key;
  }
}

TEST_F(RoofMode, ReferenceKindsChooseTheToolAndTheirFields) {
  FormYane& f = Enter();
  f.Combo2->setCurrentIndex(1);
  f.Combo2_Click();
  EXPECT_EQ(P.CurrentTool, kRoofRidgeReference);
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  // Both heights share this one label, so its text has to follow the field that is visible.
  EXPECT_EQ(f.Label1[1]->text(), "棟高");
  EXPECT_FALSE(f.Text1[3]->isHidden());
  EXPECT_TRUE(f.Text1[0]->isHidden());
  f.Combo2->setCurrentIndex(3);
  f.Combo2_Click();
  EXPECT_EQ(P.CurrentTool, kFlatRoofTool);
  EXPECT_EQ(f.Label1[1]->text(), "桁高");
  EXPECT_TRUE(f.Text1[2]->isHidden());
  EXPECT_TRUE(f.Label1[3]->isHidden());
  // The active tool clicked again keeps the points collected so far.
  P.ClickStep = 3;
  f.Option1_Click(3);
  EXPECT_EQ(P.ClickStep, 3);
  // Unlike a click on the active tool, a change of tool drops the collected points.
  f.Option1[5]->setChecked(true);
  EXPECT_EQ(P.CurrentTool, kRoofDeleteTool);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(RoofMode, NoToTheQuitQuestionKeepsThePalette) {
  Enter();
  P.QuitConfirmed = 0;
  ui.Answer(platform::MsgResult::No, QStringLiteral("終了してよろしいですか？"));
  EXPECT_FALSE(P.FormYane.Unload());
  EXPECT_TRUE(P.FormYane.Loaded());
  EXPECT_EQ(P.DrawingMode, kModeRoof);
}

// The ridge height is hidden here but must change too, or a later switch of reference would show
// the height of the floor just left.
TEST_F(RoofMode, MovingAFloorUpRewritesBothHeights) {
  P.BuildingSettings(3) = 5850;
  FormYane& f = Enter();
  M().Vmenu2_Click();
  EXPECT_EQ(f.Text1[0]->text(), "5850");
  EXPECT_EQ(f.Text1[3]->text(), "5850");
}

// The face of the first test of the roof command, through the canvas: the outline clicked
// and closed, the eaves picked; then the content display of its lines.
TEST_F(RoofMode, FaceThroughTheCanvasThenItsContent) {
  FormYane& f = Enter();
  f.Text1[1]->setText("455");
  f.Option1[3]->setChecked(true);
  ASSERT_EQ(P.CurrentTool, kRoofEavesReference);
  // The fifth click repeats the first point and so closes the outline; the tool then waits for one
  // of its lines to be picked.
  for (const auto& [x, y] :
       {std::pair{100.f, 148.f}, {196.f, 148.f}, {196.f, 100.f}, {100.f, 100.f}, {100.f, 148.f}})
    Click(x, y);
  EXPECT_EQ(P.ToolPhase, common::kKeptChain);
  // This point lies on the lower edge, y = 148, which becomes the eaves.
  Click(150, 148);
  // The count is the next free row, so the four outline lines leave it at 5.
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 5);
  EXPECT_EQ(P.RoofCounts(1, 1, 2), 10);
  // Field 7 modulo 100 is the line's kind, here 3.
  EXPECT_EQ(P.RoofLines(1, 7, 3), 103);  // the ridge stays a ridge: its face falls away
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  EXPECT_EQ(P.FormSakuz().Surface().Point(150, 148), platform::RGB(255, 0, 255));

  f.Option1[4]->setChecked(true);
  const auto content = [&] {
    QStringList texts;
    for (QLabel* l : f.Label3) texts << l->text();
    return texts;
  };
  Click(150, 148);
  EXPECT_EQ(content(), (QStringList{"鼻隠し", "2619", "2619", "0.0", "2800", "455"}));
  // The verge runs from y = 148 to 100. Its 48 units are 910 mm, and at slope 4.0 it rises 0.4 x
  // 910 = 364 mm, from 2619 to 2983; the upper end is shown first.
  Click(196, 124);
  EXPECT_EQ(content(), (QStringList{"破風", "2983", "2619", "4.0", "2800", "455"}));
  // A tile line inside the face, with the same end heights as the verge; its overhang field is
  // left empty.
  Click(112, 124);
  EXPECT_EQ(content(), (QStringList{"瓦線", "2983", "2619", "4.0", "3300", ""}));
  // Nothing under the click: the fields stay.
  Click(300, 300);
  EXPECT_EQ(content()[0], "瓦線");
}

}  // namespace
}  // namespace plan
