// The sample project's development views edited as a user edits them: opened from the menu,
// drawn on through the canvas's clicks, saved and opened again.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <array>

#include "plan/development/elevation_edit_mode.h"
#include "plan/development/form_ritu.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;

class SampleDrawing : public shell_test::ShellTest {
 protected:
  void Click(float x, float y) {
    FormSakuz& canvas = P.FormSakuz();
    canvas.Picture3_MouseMove(0, 0, x, y);
    canvas.Picture3_MouseDown(1, 0, x, y);
  }
  void OpenStored() {
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
    M().Fmenu4_Click();
  }
  std::array<int16_t, 5> ItemAt(int face, int n) {
    return {P.Entities2D(face, 1, n), P.Entities2D(face, 2, n), P.Entities2D(face, 3, n),
            P.Entities2D(face, 4, n), P.Entities2D(face, 5, n)};
  }
};

TEST_F(SampleDrawing, StoredSheetsHoldTheDescribedItems) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
  using Item = std::array<int16_t, 5>;
  OpenStored();
  // Development view B面: canvas units x 10; the arc's angles in thousandths (0 and 3.14 as
  // kind 1005 + 3140); 居 is Shift_JIS 8B8F, one cell further per character; the figures'
  // orientation x 10 + last digit and value / 10.
  EXPECT_EQ(ItemAt(1, 1), (Item{960, 960, 2880, 2230, 6}));
  EXPECT_EQ(ItemAt(1, 12), (Item{2500, 1900, 2880, 2180, 7}));
  EXPECT_EQ(ItemAt(1, 13), (Item{2640, 1180, 80, 0, 7284}));
  EXPECT_EQ(ItemAt(1, 14), (Item{1200, 2000, 120, 0, 4145}));
  EXPECT_EQ(ItemAt(1, 15), (Item{1680, 2500, 0, static_cast<int16_t>(0x8B8F), 11}));
  EXPECT_EQ(ItemAt(1, 18)[2], 3);
  EXPECT_EQ(ItemAt(1, 19), (Item{1920, 2400, 20, 364, 12}));
  EXPECT_EQ(ItemAt(1, 20), (Item{800, 1600, 10, 240, 12}));
  EXPECT_EQ(P.EntityCount2D(2), 10);  // a box, four window lines, an arc, 2 characters, a figure
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
  P.QuitConfirmed = 1;
  ui.Answer(MsgResult::Yes);
  M().Fmenu13_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("立面図作成"));
  M().Fmenu3_Click();
  EXPECT_EQ(Status(), QStringLiteral(" 1面"));
  EXPECT_EQ(P.DrawingCode, 3);
  // The elevations are the generator's: on every face plain lines and the doors' and windows'
  // lines, nothing else.
  for (int f = 1; f <= 4; ++f) {
    SCOPED_TRACE(f);
    EXPECT_GT(P.EntityCount2D(f), 50);
    int fittings = 0;
    for (int n = 1; n < P.EntityCount2D(f); ++n) {
      const int16_t kind = P.Entities2D(f, 5, n);
      EXPECT_TRUE(kind == 1 || kind == 10) << n << " " << kind;
      fittings += kind == 10;
    }
    EXPECT_GT(fittings, 0);
  }
}

TEST_F(SampleDrawing, LinesRectangleAndCircleSurviveSaveAndReopen) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
  OpenStored();
  ASSERT_TRUE(P.FormRitu.Loaded());
  EXPECT_EQ(Status(), "B面");
  // Face 1 of the sample: 12 lines and boxes, a circle, an arc, 4 characters, 2 figures.
  EXPECT_EQ(P.EntityCount2D(1), 21);
  const int16_t before[4] = {P.EntityCount2D(1), P.EntityCount2D(2), P.EntityCount2D(3),
                             P.EntityCount2D(4)};

  Click(312, 120);  // a solid line
  Click(408, 120);
  FormRitu& palette = P.FormRitu();
  palette.Option2[3]->click();  // a rectangle
  Click(312, 144);
  Click(408, 216);
  palette.Option2[4]->click();  // a circle
  Click(360, 264);
  Click(384, 264);
  EXPECT_EQ(P.EntityCount2D(1), before[0] + 6);
  EXPECT_EQ(P.Entities2D(1, 5, before[0]), 1);
  EXPECT_EQ(P.Entities2D(1, 5, before[0] + 5), 7284);
  Shoot("development_b", palette, 2, QRect(310, 165, 130, 80), QSize(780, 480));

  M().Vmenu4_Click();
  EXPECT_EQ(Status(), "C面");
  std::vector<int16_t> face1;
  for (int n = 1; n < P.EntityCount2D(1); ++n)
    for (int k = 1; k <= 5; ++k) face1.push_back(P.Entities2D(1, k, n));

  ui.Answer(MsgResult::Yes);  // keep the folder and name
  M().Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormRitu.Loaded());

  OpenStored();
  EXPECT_EQ(Status(), "B面");
  std::vector<int16_t> reopened;
  for (int n = 1; n < P.EntityCount2D(1); ++n)
    for (int k = 1; k <= 5; ++k) reopened.push_back(P.Entities2D(1, k, n));
  EXPECT_EQ(reopened, face1);
  for (int f = 2; f <= 4; ++f) EXPECT_EQ(P.EntityCount2D(f), before[f - 1]) << f;
}

}  // namespace
}  // namespace plan
