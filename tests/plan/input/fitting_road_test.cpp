// The fitting setting on the sample project, through the menus, the palette and the canvas:
// "建具設定", a window given a screen and a left storm shutter, an interior door given a
// registered pattern, a side light; "保存して作図終了" and "建具設定" again: the same fields come
// back and the canvas shows the same colours and numbers.
//
// With RALVIK_INPUT_SHOTS set to a folder, the canvas and the palette are written there as
// PNG pictures.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "plan/display/plan_redraw.h"
#include "platform/pixel_surface.h"
#include "tests/plan/input/fitting_fixture.h"

namespace fitting_test {
namespace {

using platform::MsgResult;

class FittingRoad : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (!ChooseSampleProject()) {
      GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
    }
  }
  plan::FormTategu& Palette() { return P.FormTategu(); }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  // Fields 5-8 of every element of the ground floor.
  std::vector<std::array<int16_t, 4>> Fittings() {
    std::vector<std::array<int16_t, 4>> rows;
    for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
      rows.push_back({P.PlanElements(5, 1, i), P.PlanElements(6, 1, i), P.PlanElements(7, 1, i),
                      P.PlanElements(8, 1, i)});
    return rows;
  }
  int Find(int16_t kind, int16_t x1, int16_t y1) {
    for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
      if (P.PlanElements(5, 1, i) == kind && P.PlanElements(1, 1, i) == x1 &&
          P.PlanElements(2, 1, i) == y1)
        return i;
    return 0;
  }
  void Shoot(const QString& name) {
    // The ground floor, six times as large.
    ShellTest::Shoot(name, Palette(), 2, QRect(280, 135, 150, 115), QSize(900, 690));
  }
};

TEST_F(FittingRoad, SetSaveAndReopen) {
  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeFittings);
  P.PitchIndex = 6;  // free: a click lands where it is made
  // The openings by their first ends, the house's own (0, 216), (192, 150) and (240, 144) moved
  // by its north-west corner's (32, 39) canvas units.
  const int window = Find(common::kFixedWindow, 320, 2550);
  const int single = Find(common::kSingleSlidingDoor, 2240, 1890);
  const int sliding = Find(common::kSlidingDoor, 2720, 1830);
  ASSERT_TRUE(window && single && sliding);
  const int16_t windowCode = P.PlanElements(6, 1, window);

  // The window in the west wall: 網戸 and 左雨戸, heights 900 and 2000.
  plan::FormTategu& t = Palette();
  for (int b : {0, 3}) {
    t.Check1_MouseDown(b);
    t.Check1[b]->setChecked(true);
  }
  t.Text2_GotFocus(0);
  t.Text2[0]->setText(QStringLiteral("900"));
  t.Text2_LostFocus(0);
  t.Text2_GotFocus(1);
  t.Text2[1]->setText(QStringLiteral("2000"));
  t.Text2_LostFocus(1);
  P.FormSakuz().Picture3_MouseMove(0, 0, 300, 400);
  EXPECT_EQ(M().Msg->text(), QStringLiteral("◎外部建具に設定する建具を指示して下さい｡"));
  ui.Answer(MsgResult::OK, QStringLiteral("◎設定内容に設定します。"));
  Click(32, 279);
  // Outside on the left: the box digit 1, "10010" pattern 17; the input's thousands kept.
  EXPECT_EQ(P.PlanElements(6, 1, window), windowCode / 1000 * 1000 + 17);
  EXPECT_EQ(P.PlanElements(7, 1, window), 900);
  EXPECT_EQ(P.PlanElements(8, 1, window), 2000);

  // The single sliding door between the rooms: an interior pattern, as the picker leaves it.
  t.PatternPicker = [&t] {
    t.Label5[0]->setText(QStringLiteral("05 片引戸"));
    t.Option1[1]->setChecked(true);
  };
  t.Label5_Click(0);
  ASSERT_EQ(P.CurrentTool, plan::kInteriorFitting);
  ui.Answer(MsgResult::OK);
  Click(224, 207);
  EXPECT_EQ(P.PlanElements(7, 1, single), -900);
  EXPECT_EQ(P.PlanElements(6, 1, single) % 100, 5);

  // A side light on the sliding door of the inner wall.
  t.Option1[3]->setChecked(true);
  ui.Answer(MsgResult::OK, QStringLiteral("◎玄関袖に設定します。"));
  Click(320, 183);
  EXPECT_EQ(P.PlanElements(6, 1, sliding) % 100, 44);
  EXPECT_EQ(ui.unexpected(), QStringList());

  plan::PlanRedraw(P);
  const QImage before = P.FormSakuz().Surface().Image().copy();
  const auto set = Fittings();
  Shoot("fitting");

  ui.Answer(MsgResult::Yes,
            "保存場所   " + P.Folders(1) + "\r\nファイル名 SAMPLE\r\n" +
                "このまま保存する場合は「はい」変更する場合は「いいえ」。",
            "平面図保存確認");
  M().Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  EXPECT_FALSE(P.FormTategu.Loaded());

  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeFittings);
  EXPECT_EQ(Fittings(), set);
  EXPECT_TRUE(P.FormSakuz().Surface().Image() == before);
  Shoot("fitting_reopened");
}

}  // namespace
}  // namespace fitting_test
