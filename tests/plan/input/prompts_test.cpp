// The prompt line of the plan input as the canvas shows it on a mouse move.

#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;

namespace {

class Prompts : public PlanInputTest {
 protected:
  // What the next mouse move writes for the tool after `step` clicks.
  QString PromptFor(int16_t tool, int16_t step) {
    P.CurrentTool = tool;
    P.ClickStep = step;
    P.PromptText = QString();
    Move(10, 10);
    return Msg();
  }
};

TEST_F(Prompts, EveryToolAndClick) {
  struct Case {
    std::vector<int16_t> tools;
    const char* texts[3];  // after 0, 1 and 2 clicks; "" for none
  };
  const Case cases[] = {
      {{0}, {"対角の始点", "対角の終点", "対角の終点"}},
      {{1}, {"線の始点", "線の終点", "線の終点"}},
      {{2}, {"円の中心点", "円の半径の位置", "円の半径の位置"}},
      {{3, 4, 5, 6, 7, 8, 9, 10}, {"壁の始点", "壁の終点", "壁の終点"}},
      {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       {"柱の入力位置", "柱の入力位置", "柱の入力位置"}},
      {{21, 22, 23, 25, 26, 27}, {"引違戸の始点", "引違戸の終点", "引違戸の終点"}},
      {{24}, {"内障子を付ける引違戸", "内障子を付ける", "内障子を付ける"}},
      {{28, 34}, {"片引戸の引込み側", "片引戸の終点", "片引戸の開き勝手の方向"}},
      {{29, 35}, {"折り戸の吊り元側", "折り戸の終点", "折り戸の前側の方向"}},
      {{30, 36}, {"ドアの丁番の取付け側", "ドアの終点", "ドアの開き勝手の方向"}},
      {{31, 37}, {"両開ドアの始点", "両開ドアの終点", "両開ドアの開き勝手の方向"}},
      {{32, 38}, {"フィックスの始点", "フィックスの終点", "フィックスの終点"}},
      {{33}, {"シャッターの始点", "シャッターの終点", "シャッターの終点"}},
      {{39}, {"登録記号を入れる位置", "登録記号を入れる位置", "登録記号を入れる位置"}},
      {{40}, {"削除するもの", "削除するもの", "削除するもの"}},
      {{41, 42, 43, 44, 45, 50}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    for (int16_t tool : c.tools) {
      for (int16_t step = 0; step <= 2; ++step) {
        const QString text = QString::fromUtf8(c.texts[step]);
        EXPECT_EQ(PromptFor(tool, step),
                  text.isEmpty() ? QString() : text + QStringLiteral("を指示してください。"))
            << tool << " after " << step;
      }
    }
  }
}

TEST_F(Prompts, FollowTheClicksAndKeepTheLineUntilAMouseDown) {
  Pick(1, 0);  // "壁のみ"
  Move(10, 10);
  EXPECT_EQ(Msg(), "壁の始点を指示してください。");
  Click(10, 10);
  Move(50, 10);
  EXPECT_EQ(Msg(), "壁の終点を指示してください。");
  Click(50, 10);
  Move(60, 60);
  EXPECT_EQ(Msg(), "壁の始点を指示してください。");

  // A new tool keeps the line as it was until the next mouse-down.
  Pick(2, 0);  // "柱"
  Move(70, 70);
  EXPECT_EQ(Msg(), "壁の始点を指示してください。");
  Canvas().Picture3_MouseDown(2, 0, 70, 70);  // right button: no point taken
  Move(80, 80);
  EXPECT_EQ(Msg(), "柱の入力位置を指示してください。");

  // The size boxes' range message gives way to the prompt on the next move.
  Pick(2, 5);  // "□型柱"
  Palette().Text1_GotFocus(0);
  EXPECT_EQ(Msg(), "柱サイズ(10～999mm)を入れて下さい。");
  Move(90, 90);
  EXPECT_EQ(Msg(), "柱の入力位置を指示してください。");
}

TEST_F(Prompts, DoorPromptsFollowItsThreeClicks) {
  Pick(4, 2);  // "ドア"
  Move(100, 50);
  EXPECT_EQ(Msg(), "ドアの丁番の取付け側を指示してください。");
  Click(100, 50);
  Move(200, 50);
  EXPECT_EQ(Msg(), "ドアの終点を指示してください。");
  Click(200, 50);
  Move(150, 20);
  EXPECT_EQ(Msg(), "ドアの開き勝手の方向を指示してください。");
}

TEST_F(Prompts, DeleteRangeShowsNoPrompt) {
  Palette().Option1[7]->setChecked(true);
  EXPECT_EQ(P.CurrentTool, 41);
  Click(10, 10);
  Move(50, 50);
  EXPECT_EQ(Msg(), "");
}

}  // namespace
