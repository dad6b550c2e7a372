// The sample's generated development view B面 edited through the canvas's clicks with the
// generating tools: an arc, a hatch, tiles, rafter ends, the sliding door moved down and a
// registered pattern chosen in the picker and placed.
#include <QFile>
#include <cmath>
#include <QLineEdit>
#include <QRadioButton>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/library/form_mu_ta.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;

class DrawingToolsRoad : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
    ASSERT_TRUE(QFile::copy(QStringLiteral(RALVIK_BUILT_DATA) + "MUPRDAT.X",
                            P.ProgramFolder + "MUPRDAT.X"));
    P.PitchIndex = 6;  // clicks where they fall, off the grid
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
    M().Fmenu4_Click();
    ASSERT_TRUE(P.FormRitu.Loaded());
  }
  void Click(float x, float y) {
    FormSakuz& canvas = P.FormSakuz();
    canvas.Picture3_MouseMove(0, 0, x, y);
    canvas.Picture3_MouseDown(1, 0, x, y);
  }
  int Count() { return P.EntityCount2D(1); }
  static int Tenths(float v) { return static_cast<int>(std::lround(v * 10)); }
  int16_t Field(int n, int f) { return P.Entities2D(1, f, n); }
};

TEST_F(DrawingToolsRoad, EveryGeneratingToolOnTheSampleWall) {
  FormRitu& palette = P.FormRitu();
  const int start = Count();
  palette.Option2[5]->click();  // the arc: start, end, middle
  Click(300, 230);
  Click(380, 230);
  Click(340, 205);
  ASSERT_EQ(Count(), start + 1);
  EXPECT_EQ(Field(start, 1), 3400);
  EXPECT_GE(Field(start, 5), kEntityFirstCircle);

  palette.Option3[2]->click();  // hatching falling to the left, 100 mm
  Click(300, 100);
  Click(380, 140);
  const int hatched = Count() - start - 1;
  EXPECT_GT(hatched, 10);

  palette.Option1[2]->click();  // tiles
  Click(300, 150);
  Click(380, 190);
  EXPECT_EQ(Field(Count() - 1, 5), kEntityTiles);

  palette.Option1[3]->click();  // rafter ends along the top of the wall (4668-6532 tenths)
  Click(467, 290);
  Click(653, 290);
  // The last box ends at the span's right end.
  EXPECT_EQ(Field(Count() - 1, 3), Tenths(P.CursorX));

  // The sliding door down: the frame round its items (5148-6052 x 3175-4124), then the new top.
  palette.Option1[4]->click();
  Click(510, 312);
  Click(610, 418);
  const int top = static_cast<int>(P.ClickY(1));
  Click(560, 330);
  const int dY = Tenths(P.CursorY) - top;
  ASSERT_GT(dY, 0);
  EXPECT_EQ(Field(3, 2), 3175 + dY);  // the frame's head
  EXPECT_EQ(Field(4, 4), 4124 + dY);  // its left side's foot
  EXPECT_EQ(Field(7, 2), 3195 + dY);  // the leaves' area
  EXPECT_EQ(Field(1, 2), 2984);       // the wall's side stays

  const int before = Count();
  ui.Modal<FormMuTa>([](FormMuTa& f) {
    f.List1_Click(3);  // 04丸窓
    f.Command1_Click();
  });
  palette.Option1[11]->click();
  EXPECT_EQ(P.CurrentTool, kElevPlacePattern);
  ui.Answer(MsgResult::Yes, QStringLiteral("選択した登録記号を入れますか？"),
            QStringLiteral("登録記号入力"));
  Click(400, 220);
  EXPECT_EQ(Count(), before + 4);  // two circles and a cross
  // The outer circle's centre: 20 units right of the cursor and 20 units above it (the
  // pattern is 40 units high).
  EXPECT_EQ(Field(before, 1), Tenths(P.CursorX) + 200);
  EXPECT_EQ(Field(before, 2), Tenths(P.CursorY) - 200);
  Shoot("development_tools", palette, 2, QRect(315, 165, 130, 70), QSize(1040, 560));
}

}  // namespace
}  // namespace plan
