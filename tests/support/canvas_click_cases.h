#pragma once
// Click collection on every canvas of both programs, driven by mouse events in user units: the
// click patterns, the beeps for repeated points, the right button, the prompt hand-off and the
// hourglass rule. A test file instantiates the cases for its canvases with a trait C:
//
//   C::World     the program with its main window, made from the scripted Ui: P, Msg(),
//                SetMsg(text), Label(i)
//   C::Form      the canvas; C::Show(world) shows it cleared, C::Move / C::Down drive it
//   C::Shown(world)  its cursor flag; C::kLeft, C::kTop the surface's scale edges
//   C::kPlanRules    true where the canvas keeps a pattern-7 chain across its erase and
//                    ignores presses under the hourglass (the plan canvas, the structural
//                    canvas); false for the perspective canvas

#include <gtest/gtest.h>

#include <vector>

#include "common/vb/tool_state.h"
#include "tests/support/scripted_ui_fixture.h"

namespace ralvik_test {

// What a command routine found when the canvas handed it a click.
struct DispatchedClick {
  int16_t step;
  float cursorX, cursorY;
  std::vector<float> xs, ys;  // points 1 .. 20
};

// Replaces a canvas's command routine by a recorder of what it was handed.
template <class Form, class Program>
void RecordDispatches(Form& f, Program& P, std::vector<DispatchedClick>& out) {
  f.OnDispatch = [&P, &out] {
    DispatchedClick d{P.ClickStep, P.CursorX, P.CursorY, {}, {}};
    for (int k = 1; k <= 20; ++k) {
      d.xs.push_back(P.ClickX(k));
      d.ys.push_back(P.ClickY(k));
    }
    out.push_back(d);
  };
}

template <class C>
class CanvasClicks : public ScriptedUiTest {
 protected:
  using Form = typename C::Form;
  void SetUp() override {
    form = &C::Show(world);
    RecordDispatches(*form, P, dispatched);
    P.PitchIndex = 0;
  }
  // A point on the 48-unit grid of the surface.
  static float GX(int i) { return static_cast<float>(C::kLeft + 48 * i); }
  static float GY(int j) { return static_cast<float>(C::kTop + 48 * j); }
  void Tool(int16_t pattern) {
    P.CurrentTool = 1;
    P.ToolPhase = pattern;
    P.ClickStep = 0;
  }
  // Moves there and presses the button; PromptText must be "" after every press.
  void Click(int i, int j, int button = 1) {
    C::Move(*form, GX(i), GY(j));
    P.PromptText = QStringLiteral("(prompt shown)");
    C::Down(*form, button, GX(i), GY(j));
    EXPECT_EQ(P.PromptText, QString());
  }

  typename C::World world{ui};
  decltype(world.P)& P = world.P;
  Form* form = nullptr;
  std::vector<DispatchedClick> dispatched;
};

TYPED_TEST_SUITE_P(CanvasClicks);

TYPED_TEST_P(CanvasClicks, TwoPointPatternsBeepOnTheFirstPointAndCompleteElsewhere) {
  for (int16_t pattern : {common::kTwoPointLine, common::kTwoPointRectangle, common::kCircle}) {
    this->dispatched.clear();
    const int beeps = this->ui.beeps();
    this->Tool(pattern);
    this->Click(10, 10);
    EXPECT_EQ(this->P.ClickStep, 1);
    this->Click(10, 10);  // the same point again
    EXPECT_EQ(this->ui.beeps(), beeps + 1);
    EXPECT_TRUE(this->dispatched.empty());
    this->Click(13, 14);
    ASSERT_EQ(this->dispatched.size(), 1u) << pattern;
    const auto& d = this->dispatched[0];
    EXPECT_EQ(d.step, 0);
    EXPECT_EQ(d.xs[0], this->GX(10));
    EXPECT_EQ(d.ys[0], this->GY(10));
    EXPECT_EQ(d.cursorX, this->GX(13));
    EXPECT_EQ(d.cursorY, this->GY(14));
    if (pattern == common::kCircle) {
      // The radius is the larger of the two distances, not the true distance.
      EXPECT_EQ(d.xs[1], 4 * 48);
      EXPECT_EQ(d.ys[1], 4 * 48);
    }
    EXPECT_EQ(this->P.ClickStep, 0);
  }
}

TYPED_TEST_P(CanvasClicks, ThreePointsRefuseRepeatedPoints) {
  this->Tool(common::kThreePoints);
  this->Click(5, 5);
  this->Click(5, 5);  // on point 1
  EXPECT_EQ(this->P.ClickStep, 1);
  this->Click(9, 5);
  EXPECT_EQ(this->P.ClickStep, 2);
  this->Click(5, 5);  // on point 1
  this->Click(9, 5);  // on point 2
  EXPECT_EQ(this->ui.beeps(), 3);
  EXPECT_TRUE(this->dispatched.empty());
  this->Click(7, 9);
  ASSERT_EQ(this->dispatched.size(), 1u);
  EXPECT_EQ(this->dispatched[0].step, 0);
  EXPECT_EQ(this->dispatched[0].xs[1], this->GX(9));
  EXPECT_EQ(this->dispatched[0].cursorY, this->GY(9));
}

TYPED_TEST_P(CanvasClicks, PolygonClosesOnItsFirstPoint) {
  this->Tool(common::kPolygon);
  this->Click(2, 2);
  this->Click(2, 2);  // on the last point
  EXPECT_EQ(this->ui.beeps(), 1);
  this->Click(6, 2);
  this->Click(6, 2);
  EXPECT_EQ(this->ui.beeps(), 2);
  this->Click(6, 6);
  EXPECT_TRUE(this->dispatched.empty());
  this->Click(2, 2);  // closes
  ASSERT_EQ(this->dispatched.size(), 1u);
  const auto& d = this->dispatched[0];
  EXPECT_EQ(d.step, 4);
  EXPECT_EQ(d.xs[3], d.xs[0]);
  EXPECT_EQ(d.ys[3], d.ys[0]);
  // The canvas leaves ClickStep to the command routine.
  EXPECT_EQ(this->P.ClickStep, 4);
}

TYPED_TEST_P(CanvasClicks, PolygonRefusesAPointPastTwenty) {
  this->Tool(common::kPolygon);
  for (int k = 0; k < 20; ++k) this->Click(1 + k, 1 + (k % 2));
  EXPECT_EQ(this->P.ClickStep, 20);
  EXPECT_EQ(this->ui.beeps(), 0);
  this->Click(25, 8);  // the 21st distinct point
  EXPECT_EQ(this->ui.beeps(), 1);
  EXPECT_EQ(this->P.ClickStep, 20);
  EXPECT_EQ(this->P.ClickX(20), this->GX(20));
  EXPECT_TRUE(this->dispatched.empty());
}

TYPED_TEST_P(CanvasClicks, RightButtonDropsThePointsExceptWhereTheyAreKept) {
  struct Row { int16_t pattern; int button; int16_t stepAfterPlan, stepAfterPerspective; };
  const Row rows[] = {
      {common::kTwoPointLine, 2, 0, 0},  {common::kTwoPointRectangle, 4, 0, 0},
      {common::kThreePoints, 2, 0, 0},   {common::kCircle, 2, 0, 0},
      {common::kPolygon, 2, 2, 2},       {common::kKeptChain, 2, 2, 0},
  };
  for (const Row& r : rows) {
    this->Tool(r.pattern);
    this->P.ClickStep = 0;
    if (r.pattern == common::kKeptChain) {
      this->P.ClickStep = 2;  // the chain a command routine left
    } else {
      this->Click(3, 3);
      if (r.pattern == common::kPolygon || r.pattern == common::kThreePoints) this->Click(5, 3);
    }
    const int beeps = this->ui.beeps();
    this->Click(8, 8, r.button);
    EXPECT_EQ(this->ui.beeps(), beeps + 1) << r.pattern;
    EXPECT_EQ(this->P.ClickStep, TypeParam::kPlanRules ? r.stepAfterPlan : r.stepAfterPerspective)
        << r.pattern;
    EXPECT_EQ(TypeParam::Shown(this->world), 0);
  }
  // Without points the right button does nothing.
  this->Tool(common::kTwoPointLine);
  const int beeps = this->ui.beeps();
  this->Click(8, 8, 2);
  EXPECT_EQ(this->ui.beeps(), beeps);
  EXPECT_TRUE(this->dispatched.empty());
}

TYPED_TEST_P(CanvasClicks, SingleClicksAndTheKeptChain) {
  this->Tool(common::kSingleClick);
  this->Click(4, 4);
  this->Tool(common::kSymbolPlacement);
  this->Click(5, 4);
  this->Tool(common::kKeptChain);
  this->P.ClickStep = 3;
  this->Click(6, 4);
  ASSERT_EQ(this->dispatched.size(), 3u);
  EXPECT_EQ(this->dispatched[0].step, 0);
  EXPECT_EQ(this->dispatched[1].cursorX, this->GX(5));
  // The plan canvas keeps the chain's count across its erase; the perspective canvas treats
  // pattern 7 as a single click.
  EXPECT_EQ(this->dispatched[2].step, TypeParam::kPlanRules ? 3 : 0);
}

TYPED_TEST_P(CanvasClicks, HourglassIgnoresTheMouse) {
  this->Tool(common::kTwoPointLine);
  this->ui.SetMousePointer(platform::Pointer::Hourglass);
  const float before = this->P.CursorX;
  TypeParam::Move(*this->form, this->GX(7), this->GY(7));
  EXPECT_EQ(this->P.CursorX, before);
  EXPECT_EQ(TypeParam::Shown(this->world), 0);
  this->P.PromptText = QStringLiteral("kept");
  TypeParam::Down(*this->form, 1, this->GX(7), this->GY(7));
  // The plan canvas ignores the press as well; the perspective canvas has no such test.
  EXPECT_EQ(this->P.ClickStep, TypeParam::kPlanRules ? 0 : 1);
  EXPECT_EQ(this->P.PromptText, TypeParam::kPlanRules ? QStringLiteral("kept") : QString());
  // Any other pointer becomes the default on the next move.
  this->ui.SetMousePointer(platform::Pointer::ArrowHourglass);
  TypeParam::Move(*this->form, this->GX(7), this->GY(7));
  EXPECT_EQ(this->ui.MousePointer(), platform::Pointer::Default);
  EXPECT_EQ(TypeParam::Shown(this->world), 1);
}

TYPED_TEST_P(CanvasClicks, PromptHandOffAndZoomPrompt) {
  int prompts = 0;
  this->form->OnPrompt = [&] {
    ++prompts;
    this->world.SetMsg(QStringLiteral("◎始点を指示して下さい｡"));
  };
  this->Tool(common::kTwoPointLine);
  this->P.PromptText = QString();
  TypeParam::Move(*this->form, this->GX(3), this->GY(3));
  TypeParam::Move(*this->form, this->GX(4), this->GY(3));
  EXPECT_EQ(prompts, 1);  // only while PromptText is ""
  EXPECT_EQ(this->P.PromptText, QStringLiteral("◎始点を指示して下さい｡"));
  this->Click(4, 3);
  TypeParam::Move(*this->form, this->GX(5), this->GY(3));
  EXPECT_EQ(prompts, 2);  // the press emptied PromptText

  // The zoom tool writes its own prompt on every move, snapped to 48 whatever the pitch.
  this->Tool(common::kTwoPointLine);
  this->form->Command2_Click();
  this->P.PitchIndex = 6;
  TypeParam::Move(*this->form, this->GX(3) + 30, this->GY(3) + 1);
  EXPECT_EQ(this->world.Msg(), QStringLiteral("◎拡大表示領域の始点を指示して下さい。"));
  EXPECT_EQ(this->P.CursorX, this->GX(4));
  EXPECT_EQ(this->P.CursorY, this->GY(4));
  TypeParam::Down(*this->form, 1, 0, 0);
  TypeParam::Move(*this->form, this->GX(9), this->GY(8));
  EXPECT_EQ(this->world.Msg(), QStringLiteral("◎拡大表示領域の終点を指示して下さい。"));
  EXPECT_EQ(this->P.PromptText, QString());
  EXPECT_EQ(prompts, 2);
}

TYPED_TEST_P(CanvasClicks, ReadOutFollowsTheCursor) {
  this->P.ModuleMm = 1820;
  this->P.PitchIndex = 6;  // free: the pointer as it is
  this->Tool(common::kTwoPointLine);
  TypeParam::Move(*this->form, 0, 0);
  EXPECT_EQ(this->world.Label(2), QStringLiteral("0"));
  TypeParam::Down(*this->form, 1, 0, 0);
  TypeParam::Move(*this->form, 96, 48);
  EXPECT_EQ(this->world.Label(2), QStringLiteral("1820"));
  EXPECT_EQ(this->world.Label(3), QStringLiteral("910"));
  EXPECT_EQ(this->world.Label(4), QStringLiteral("2029"));
}

REGISTER_TYPED_TEST_SUITE_P(CanvasClicks, TwoPointPatternsBeepOnTheFirstPointAndCompleteElsewhere, ThreePointsRefuseRepeatedPoints, PolygonClosesOnItsFirstPoint, PolygonRefusesAPointPastTwenty, RightButtonDropsThePointsExceptWhereTheyAreKept, SingleClicksAndTheKeptChain, HourglassIgnoresTheMouse, PromptHandOffAndZoomPrompt, ReadOutFollowsTheCursor);

}  // namespace ralvik_test
