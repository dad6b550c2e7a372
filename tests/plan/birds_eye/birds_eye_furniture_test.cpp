// The bird's-eye view's furniture tools and its palette: boxes, registered furniture read,
// turned and placed, the delete, the hand-over to the editor and the abandon; the palette's
// options, buttons and height boxes.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "common/files/symbol_library_writer.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/birds_eye/furniture.h"
#include "plan/library/form_mu_ki.h"
#include "plan/perspective/form_tnew.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

using namespace plan;
using platform::MsgResult;

namespace {

using Line = std::array<int16_t, 7>;

class FurnitureTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject(QStringLiteral("HOUSE"));
    P.DrawingMode = kModeBirdsEye;
    ShowPlanCanvas(P);
    ShowPalette(P, P.FormTnew());
    P.CanvasIsPlan = 1;
  }
  Line Item(int i) {
    Line l{};
    for (int f = 0; f < 7; ++f) l[f] = P.PlanLines(f + 1, 1, i);
    return l;
  }
  int Items() { return P.PlanLineCount(1, 1) - 1; }
  // "MULDAT.X" with symbol 1: a frame 300 x 100 and a box 0,0-300,100 of heights 70 / 0 and a
  // line; symbol 2 a frame only; symbol 3 an arc 0 to 2575.
  void WriteLibrary() {
    using E = common::LineSymbolEntry;
    std::vector<common::LineSymbolDefinition> defs = {
        {1, QStringLiteral("机"), {E{0, 0, 0, 300, 100, 0, 2}, E{0, 0, 70, 300, 100, 0, 2},
                                   E{0, 50, 70, 300, 50, 30, 1}}},
        {2, QStringLiteral("枠"), {E{0, 0, 0, 300, 100, 0, 2}}},
        {3, QStringLiteral("弧"), {E{0, 0, 0, 300, 100, 0, 2}, E{100, 50, 40, 0, 2575 + 1005, 0, 5}}},
    };
    common::WriteLibraryFile(P.ProgramFolder + "MULDAT.X", common::LineSymbolLibraryRecords(defs));
  }
  FormTnew& T() { return P.FormTnew(); }
};

TEST_F(FurnitureTest, ABoxDraggedFromTheLowerRightIsStoredInOrder) {
  T().Text1->setText(QStringLiteral("2400"));
  T().Text2->setText(QStringLiteral("0"));
  P.ClickX(1) = 300;
  P.ClickY(1) = 200;
  P.CursorX = 100;
  P.CursorY = 50;
  P.CurrentTool = kBirdsEyeFurnitureBox;
  BirdsEyeView(P);
  ASSERT_EQ(Items(), 1);
  EXPECT_EQ(Item(1), (Line{1000, 500, 3000, 2000, 14, 240, 0}));
  // "0" / "0" gives 0 / 0; an empty text reads 0.
  T().Text1->setText(QStringLiteral("0"));
  T().Text2->setText(QString());
  BirdsEyeView(P);
  EXPECT_EQ(Item(2)[5], 0);
  EXPECT_EQ(Item(2)[6], 0);
  // A full floor stores nothing and says nothing.
  P.PlanLineCount(1, 1) = 4500;
  BirdsEyeView(P);
  EXPECT_EQ(P.PlanLineCount(1, 1), 4500);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(FurnitureTest, RegisteredFurnitureIsScaledRebasedAndTurned) {
  WriteLibrary();
  // At 1920 mm the library's units are kept; at 1820 they grow by 2000 / 1820 x 0.96.
  EXPECT_DOUBLE_EQ(LineSymbolScale(1920), 1.0);
  EXPECT_NEAR(LineSymbolScale(1820), 1.0549, 1e-4);
  P.ModuleMm = 1920;
  RegisteredFurniture f = PrepareRegisteredFurniture(P, QStringLiteral("01机"), QStringLiteral("0"));
  ASSERT_EQ(f.rows.size(), 3u);
  EXPECT_EQ(f.ext.w, 30);
  EXPECT_EQ(f.ext.h, 10);
  EXPECT_EQ(f.rows[1].upper, 70) << "heights are not scaled";
  // 90 degrees: the frame 300 x 100 becomes 100 x 300; the box (10, 30, 0, 0).
  f = PrepareRegisteredFurniture(P, QStringLiteral("01机"), QStringLiteral("90"));
  EXPECT_EQ(f.ext.w, 10);
  EXPECT_EQ(f.ext.h, 30);
  SetFurniturePlacementBox(P, f);
  EXPECT_EQ(P.ClickX(1), 10);
  EXPECT_EQ(P.ClickY(1), 30);
  EXPECT_EQ(P.ClickX(2), 0);
  EXPECT_EQ(P.ClickY(2), 0);
  // The box keeps its top above its bottom at every angle.
  for (const char* a : {"0", "90", "180", "270"}) {
    f = PrepareRegisteredFurniture(P, QStringLiteral("01机"), QString::fromLatin1(a));
    EXPECT_GE(f.rows[1].upper, f.rows[1].lower) << a;
  }
  // An arc turned by 270 degrees wraps: 2575 + 4712 - 6283 = 1004 ... its end cut to tens.
  f = PrepareRegisteredFurniture(P, QStringLiteral("03弧"), QStringLiteral("270"));
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[1].x2, 4712 - 0);
  EXPECT_EQ(f.rows[1].y2, (2575 + 4712 - 6283) / 10 * 10 + 1005);
  // Out of range, or a library of one record: nothing.
  EXPECT_EQ(PrepareRegisteredFurniture(P, QStringLiteral("61"), QStringLiteral("0")).n, 0);
  EXPECT_EQ(PrepareRegisteredFurniture(P, QString(), QStringLiteral("0")).n, 0);
}

TEST_F(FurnitureTest, PlacingAsksAndStoresAtTheCorner) {
  WriteLibrary();
  P.ModuleMm = 1920;
  T().Label3->setText(QStringLiteral("01机"));
  T().Label5->setText(QStringLiteral("0"));
  P.CurrentTool = kBirdsEyeShowRegistered;
  BirdsEyeView(P);
  EXPECT_EQ(P.ClickY(1), 10);
  P.CursorX = 100;
  P.CursorY = 100;
  P.CurrentTool = kBirdsEyePlaceRegistered;
  ui.Answer(MsgResult::No, QStringLiteral("選んだ記号を入れますか？"));
  BirdsEyeView(P);
  EXPECT_EQ(Items(), 0);
  ui.Answer(MsgResult::Yes, QStringLiteral("選んだ記号を入れますか？"), QStringLiteral("登録記号入力"));
  BirdsEyeView(P);
  ASSERT_EQ(Items(), 2) << "the frame is never stored";
  // At 0 degrees the cursor holds the lower left corner: the top left at (100, 90) x 10.
  EXPECT_EQ(Item(1), (Line{1000, 900, 1300, 1000, 14, 70, 0}));
  EXPECT_EQ(Item(2), (Line{1000, 950, 1300, 950, 13, 70, 30}));
  // A frame-only symbol asks and stores nothing.
  T().Label3->setText(QStringLiteral("02枠"));
  ui.Answer(MsgResult::Yes);
  BirdsEyeView(P);
  EXPECT_EQ(Items(), 2);
}

TEST_F(FurnitureTest, TheHandOverTakesVisibleEdgesInOrder) {
  P.BirdsEye.PerspSegments.ReDim(1, 7, 1, 2800);
  const Line rows[] = {{500, 1, 100, 100, 1, 200, 1},  // reversed: stored left to right
                       {300, 1, 900, 300, 1, 100, 1},  // vertical bottom up: top down
                       {300, 1, 100, 700, 1, 900, 0},  // removed
                       {300, 1, 100, 304, 1, 104, 1},  // shorter than 5 both ways
                       {300, 1, 100, 300, 1, 105, 1}};
  for (int i = 0; i < 5; ++i)
    for (int f = 0; f < 7; ++f) P.BirdsEye.PerspSegments(f + 1, i + 1) = rows[i][f];
  P.LineCount = 6;
  P.CurrentTool = kBirdsEyeToEditing;
  ui.Answer(MsgResult::No, QStringLiteral("修正作業へ移りますか？"), QStringLiteral("鳥瞰図新規作成"));
  BirdsEyeView(P);
  EXPECT_EQ(P.DrawingMode, kModeBirdsEye);
  EXPECT_EQ(ui.beeps(), 0) << "the question has no beep";
  ui.Answer(MsgResult::Yes);
  BirdsEyeView(P);
  EXPECT_EQ(P.DrawingMode, kModePerspectiveEdit);
  EXPECT_EQ(P.DrawingCode, 5);
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.LineCount, 4);
  const std::array<int16_t, 5> expected[3] = {
      {100, 200, 500, 100, 1}, {300, 100, 300, 900, 1}, {300, 100, 300, 105, 1}};
  for (int r = 0; r < 3; ++r)
    for (int f = 0; f < 5; ++f) EXPECT_EQ(P.LineList(f + 1, r + 1), expected[r][f]) << r;
  EXPECT_FALSE(P.FormTnew.Loaded());
}

TEST_F(FurnitureTest, TheAbandonEmptiesThePicture) {
  P.CurrentTool = kBirdsEyeAbandon;
  BirdsEyeView(P);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_EQ(P.LineList.UBound(2), 2);
  EXPECT_FALSE(P.FormTnew.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_TRUE(ui.boxes().empty()) << "a close after BirdsEyeClose asks nothing";
}

TEST_F(FurnitureTest, TheDeleteTakesEveryLineInsideTheRectangle) {
  ralvik_test::AddLine(P, 1, 14, 1000, 1000, 2000, 1500);
  ralvik_test::AddLine(P, 1, 1, 1200, 1200, 1800, 1200);
  ralvik_test::AddLine(P, 1, 14, 5000, 5000, 6000, 6000);
  P.ClickX(1) = 50;
  P.ClickY(1) = 50;
  P.CursorX = 300;
  P.CursorY = 300;
  P.CurrentTool = kBirdsEyeDeleteFurniture;
  BirdsEyeView(P);
  EXPECT_EQ(P.CurrentTool, kBirdsEyeDeleteFurniture);
  int left = 0;
  for (int i = 1; i < P.PlanLineCount(1, 1); ++i) left += P.PlanLines(5, 1, i) != 0;
  EXPECT_EQ(left, 1);
}

TEST_F(FurnitureTest, ThePalettesOptionsSetToolAndClickPattern) {
  struct Case {
    int option;
    int16_t mode, tool, phase;
  };
  const Case cases[] = {{0, 8, 3, 0}, {0, 9, 3, 1}, {1, 8, 4, 2}, {3, 8, 6, 2}};
  for (const Case& c : cases) {
    P.DrawingMode = c.mode;
    P.CurrentTool = 0;
    P.CanvasIsPlan = 0;
    T().Option1_Click(c.option);
    EXPECT_EQ(P.CurrentTool, c.tool) << c.option << " " << c.mode;
    EXPECT_EQ(P.ToolPhase, c.phase) << c.option << " " << c.mode;
    EXPECT_EQ(P.CanvasIsPlan, 1) << "the plan canvas shows";
  }
  // The buttons do not swap canvases themselves.
  P.DrawingMode = kModeBirdsEye;
  EXPECT_EQ(T().SliderValue(0), 50);
  EXPECT_EQ(T().SliderValue(1), 75);
  EXPECT_EQ(T().Slider1[1]->minimum(), 50);
}

TEST_F(FurnitureTest, ThePickersChoiceArmsThePlacingAtItsAngle) {
  WriteLibrary();
  P.ModuleMm = 1920;
  // Cancelled: nothing chosen, nothing armed.
  ui.Modal<FormMuKi>([](FormMuKi& f) { f.Command2_Click(); });
  T().Label3_Click();
  EXPECT_TRUE(T().Label3->text().isEmpty());
  EXPECT_FALSE(T().Option1[2]->isChecked());
  // The option with nothing chosen opens the picker; the desk at 90 degrees.
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(0);
    f.Command1_Click(1);
  });
  T().Option1[2]->setChecked(true);
  EXPECT_TRUE(T().Label3->text().startsWith(QStringLiteral("01机")));
  EXPECT_EQ(T().Label5->text(), "90");
  EXPECT_TRUE(T().Option1[2]->isChecked());
  EXPECT_EQ(P.CurrentTool, kBirdsEyePlaceRegistered);
  EXPECT_EQ(P.ToolPhase, 5);
  EXPECT_EQ(P.ClickX(1), 10) << "the turned desk's box";
  EXPECT_EQ(P.ClickY(1), 30);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(FurnitureTest, HeightBoxesTakeDigitsAndBackspaceOnly) {
  // Clicking into a box is no event of the palette's own: nothing is reported.
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(T().Text1, &in);
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(T().Text1, &out);
  EXPECT_TRUE(ui.boxes().empty());
  for (int key : {int('-'), int('.'), int('a')}) {
    int k = key;
    T().Text1_KeyPress(k);
    EXPECT_EQ(k, 0) << char(key);
  }
  for (int key : {int('0'), int('9'), 8}) {
    int k = key;
    T().Text2_KeyPress(k);
    EXPECT_EQ(k, key);
  }
}

}  // namespace
