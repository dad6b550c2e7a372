// The annotation, delete and face-cut tools on the sample project's development view: each
// chosen on the palette, its points handed to the command as the canvas hands them.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "plan/sheet_editor/form_ritu.h"
#include "tests/plan/sheet_editor/sheet_tool_fixture.h"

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
  // The generated face B of the living room: its lines and the sliding door's, no text.
  ASSERT_EQ(Count(11), 0);
  ASSERT_EQ(Count(10), 20);
  const int figures = Count(12);

  palette.Option1[5]->click();  // text: 8 characters, the blank takes no room
  TypeText(QStringLiteral("天井 h=2400"));
  ClickAt(1000, 800);
  EXPECT_EQ(Count(11), 8);
  EXPECT_TRUE(Holds({1000, 800, 0, static_cast<int16_t>(0x9356), 11}));  // 天
  EXPECT_TRUE(Holds({1300, 800, 0, 'h', 11}));
  EXPECT_TRUE(Holds({1675, 800, 0, '0', 11}));

  // A dimension under the wall between its corner columns' middles, 0 and 1920 of the plan
  // (5600 -/+ 960), extension lines up to the floor line at 4230.
  palette.Option1[6]->click();
  QString proposed;
  TypeFigure(QStringLiteral("3640"), &proposed);
  ThreeClicks(4640, 4600, 6560, 4600, 5600, 4230);
  EXPECT_EQ(proposed, QStringLiteral("3640"));
  EXPECT_TRUE(Holds({4640, 4600, 10, 0, 7284}));
  EXPECT_TRUE(Holds({4640, 4230, 4640, 4600, 1}));
  EXPECT_TRUE(Holds({5600, 4600, 20, 364, 12}));
  EXPECT_EQ(Count(12), figures + 1);

  palette.Option1[8]->click();  // 井, the text's second cell
  ClickAt(1220, 750);
  EXPECT_EQ(Count(11), 8 - 1);
  EXPECT_FALSE(Holds({1150, 800, 0, static_cast<int16_t>(0x88E4), 11}));

  // The door's leaves by a rectangle inside the leaves' area (5176-6024 x 3195-4104): the
  // outline of the area and the frame reach past it and stay.
  palette.Option1[9]->click();
  TwoClicks(5185, 3190, 6015, 4110);
  EXPECT_EQ(Count(10), 8);
  EXPECT_TRUE(Holds({6024, 3195, 5176, 3195, 10}));
  EXPECT_EQ(Count(7284), 2);  // the dimension's ticks

  palette.Option1[10]->click();  // an area across the door's left side
  TwoClicks(5000, 3500, 5400, 3800);
  EXPECT_FALSE(Holds({5148, 3175, 5148, 4124, 10}));
  EXPECT_TRUE(Holds({5148, 3175, 5148, 3500, 10}));
  EXPECT_TRUE(Holds({5148, 3800, 5148, 4124, 10}));
  EXPECT_TRUE(Holds({5176, 3195, 5176, 3500, 10}));
  EXPECT_TRUE(Holds({5176, 3800, 5176, 4104, 10}));
  EXPECT_TRUE(Holds({4668, 2984, 4668, 4230, 1}));  // the wall's side is left of the area
  // The whole view shows the face at about half a pixel a unit; the detail enlarges it.
  Shoot("development_tools", palette, 2, QRect(570, 295, 140, 150), QSize(840, 900));
}

}  // namespace
}  // namespace plan::elevation_test
