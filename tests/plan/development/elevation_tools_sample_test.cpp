// The annotation, delete and face-cut tools on the sample project's development view: each
// chosen on the palette, its points handed to the command as the canvas hands them.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "plan/development/form_ritu.h"
#include "tests/plan/development/elevation_tool_fixture.h"

namespace plan::elevation_test {
namespace {

using platform::MsgResult;

class ElevationToolsOnSample : public ElevationToolTest {
 protected:
  int Count(int16_t kind) {
    int n = 0;
    for (const Item& i : Items()) n += i[4] == kind;
    return n;
  }
  bool Holds(const Item& item) {
    for (const Item& i : Items())
      if (i == item) return true;
    return false;
  }
};

TEST_F(ElevationToolsOnSample, TextDimensionDeletesAndCutOnFaceB) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
  M().Fmenu4_Click();
  ASSERT_TRUE(P.FormRitu.Loaded());
  FormRitu& palette = P.FormRitu();
  // The sample's label 居間Ｂ面 is one point, (168, 250), with the cells 0-3 counted.
  ASSERT_EQ(Count(11), 4);
  const int figures = Count(12);

  palette.Option1[5]->click();  // text: 8 characters, the blank takes no room
  TypeText(QStringLiteral("天井 h=2400"));
  ClickAt(1000, 800);
  EXPECT_EQ(Count(11), 4 + 8);
  EXPECT_TRUE(Holds({1000, 800, 0, static_cast<int16_t>(0x9356), 11}));  // 天
  EXPECT_TRUE(Holds({1300, 800, 0, 'h', 11}));
  EXPECT_TRUE(Holds({1675, 800, 0, '0', 11}));

  palette.Option1[6]->click();  // a dimension under the wall, extension lines up to it
  QString proposed;
  TypeFigure(QStringLiteral("3640"), &proposed);
  ThreeClicks(960, 3000, 2880, 3000, 2000, 2300);
  EXPECT_EQ(proposed, QStringLiteral("3640"));
  EXPECT_TRUE(Holds({960, 3000, 10, 0, 7284}));
  EXPECT_TRUE(Holds({960, 2300, 960, 3000, 1}));
  EXPECT_TRUE(Holds({1920, 3000, 20, 364, 12}));
  EXPECT_EQ(Count(12), figures + 1);

  palette.Option1[8]->click();  // 間, the label's second cell
  ClickAt(1900, 2450);
  EXPECT_EQ(Count(11), 4 + 8 - 1);
  EXPECT_FALSE(Holds({1680, 2500, 1, static_cast<int16_t>(0x8AD4), 11}));

  palette.Option1[9]->click();  // the circle and the tiles by a rectangle
  TwoClicks(2450, 1040, 2920, 2220);
  EXPECT_EQ(Count(7284), 2);  // the dimension's ticks
  EXPECT_EQ(Count(7), 0);

  palette.Option1[10]->click();  // an area in the window
  TwoClicks(1200, 1400, 2000, 1700);
  EXPECT_TRUE(Holds({1440, 1300, 1440, 1400, 10}));
  EXPECT_TRUE(Holds({1440, 1700, 1440, 1800, 10}));
  EXPECT_TRUE(Holds({2000, 1550, 2400, 1550, 2}));
  EXPECT_TRUE(Holds({1920, 900, 1920, 1400, 3}));
  EXPECT_TRUE(Holds({1920, 1700, 1920, 2300, 3}));
  // The whole view shows the face at about half a pixel a unit; the detail enlarges it.
  Shoot("development_tools", palette, 2, QRect(570, 295, 140, 150), QSize(840, 900));
}

}  // namespace
}  // namespace plan::elevation_test
