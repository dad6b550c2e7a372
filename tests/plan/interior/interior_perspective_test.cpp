// Mode 9 from the user's side: the start, the viewpoint tool, the sliders' values, the
// redraws, the hand-over to the editor and the abandoning of the mode.
#include <QSlider>

#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;
using interior_test::Entry;
using interior_test::Segment;
using platform::MsgResult;
using platform::Pointer;

namespace {

const QString kNewQuestion = QStringLiteral("新規作成しますか？");
const QString kTitle = QStringLiteral("内観パース作成");

// Adds to the shared fixture a snapshot of what arming the viewpoint tool leaves behind, so a test
// can compare two moments whole instead of field by field.
class InteriorPerspectiveTest : public interior_test::InteriorTest {
 protected:
  // The state tool 0 leaves, as one comparable value.
  struct ArmedState {
    int16_t tool, phase, step, canvasIsPlan;
    bool planShown, perspectiveShown;
    // Upper bound of the second dimension of PerspSegments, so a reset that leaves the table at
    // another size makes two snapshots differ.
    int segmentsShape;
    // Compares member by member, so a field added to the struct joins the comparison by itself.
    bool operator==(const ArmedState&) const = default;
  };
  ArmedState Armed() {
    // The values fill ArmedState by position: their order must follow the declaration of its
    // fields, as several share a type and a swap would still compile.
    return {P.CurrentTool,
            P.ToolPhase,
            P.ClickStep,
            P.CanvasIsPlan,
            Shown(P.FormSakuz.get()),
            Shown(P.FormPSZ.get()),
            W().PerspSegments.UBound(2)};
  }
};

TEST_F(InteriorPerspectiveTest, TheStartShowsThePlanForTheViewpointAndArmsTheTool) {
  Start();
  EXPECT_TRUE(Shown(P.FormSakuz.get()));
  EXPECT_TRUE(P.FormPSZ.Loaded());
  EXPECT_FALSE(Shown(P.FormPSZ.get()));
  EXPECT_TRUE(Shown(P.FormTnew.get()));
  EXPECT_EQ(P.CanvasIsPlan, 1);
  EXPECT_EQ(P.CurrentTool, kViewpoint);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
  EXPECT_EQ(P.ClickStep, 0);
  // This count stands one past the last picture line, so 1 means that no line is stored yet;
  // readers run from 1 while below it.
  EXPECT_EQ(W().ViewSettings(1, 1), 1);
  EXPECT_EQ(W().ViewSettings(1, 2), 1);
  EXPECT_EQ(W().PerspPolygons.UBound(2), kRoomFaces);
  EXPECT_EQ(W().PolygonBounds.UBound(2), kRoomFaces);
  EXPECT_EQ(W().PerspPolygonInfo.UBound(2), kRoomFaces);
  // The program's own plan clean-up request is not the mode's.
  EXPECT_EQ(P.ViewSettings.UBound(2), 15);
  EXPECT_EQ(Prompt(), QStringLiteral("◎室内を見る位置を指示して下さい｡"));
  // Setting the step by hand takes the place of the first click; the prompt follows ClickStep
  // alone here, with the tool unchanged.
  P.ClickStep = 1;
  EXPECT_EQ(Prompt(), QStringLiteral("◎室内を見る方向を指示して下さい｡"));
  P.ClickStep = 0;

  // Tool 0 again leaves the state of once.
  const ArmedState once = Armed();
  // A pick broken off after its first point: the reset has to bring the step back to 0, or the
  // snapshot differs from the one taken before.
  P.ClickStep = 1;
  Tool(kReset);
  Tool(kReset);
  EXPECT_EQ(Armed(), once);
  EXPECT_EQ(ui.unexpected().size(), 0u);
}

TEST_F(InteriorPerspectiveTest, AStoredPictureIsKeptOrReplaced) {
  StorePicture({{100, 200, 900, 200, 1}}, kInteriorPictureKind);
  // Kept: the editor on it, no palette of this mode.
  P.DrawingMode = kModeIdle;
  // The answer is queued before the click, because the question comes up inside the menu handler.
  ui.Answer(MsgResult::No, kNewQuestion, kTitle);
  M().Fmenu7_Click();
  EXPECT_EQ(P.DrawingMode, kModePerspectiveEdit);
  EXPECT_EQ(P.DrawingCode, kInteriorPictureKind);
  EXPECT_FALSE(P.FormTnew.Loaded());
  EXPECT_EQ(Rows(), (std::vector<persp_test::Row>{{100, 200, 900, 200, 1}}));
  ui.Answer(MsgResult::Yes);
  M().Fmenu13_Click();
  // The second half must begin from idle with the stored picture still there, since only then does
  // the menu ask its question again; hence the stop on failure.
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  // Replaced: a new picture.
  ui.Answer(MsgResult::Yes, kNewQuestion, kTitle);
  M().Fmenu7_Click();
  EXPECT_EQ(P.DrawingMode, kModeInteriorPerspective);
  EXPECT_TRUE(Shown(P.FormTnew.get()));
  EXPECT_EQ(P.CurrentTool, kViewpoint);
}

TEST_F(InteriorPerspectiveTest, SlidersGiveMagnificationAndEyeLevel) {
  struct Case {
    int slider;
    int16_t magnification;
  };
  // The expected values fit six tenths of the slider, rounded and held between 1 and 60: 42 gives
  // 25.2 and so 25, 0 is raised to 1, and 200 would give 120 but stops at 60.
  for (const Case c : {Case{1, 1}, {0, 1}, {2, 1}, {42, 25}, {50, 30}, {100, 60}, {200, 60}})
    EXPECT_EQ(MagnificationOf(c.slider), c.magnification) << c.slider;
  // Heights grow downward from the floor at 6150, and each slider step lifts the eye by 11: 75
  // gives 6150 - 825 = 5325. A higher slider therefore means a smaller z.
  EXPECT_EQ(EyeLevelOf(75), 5325);
  EXPECT_EQ(EyeLevelOf(50), 5600);
  EXPECT_EQ(EyeLevelOf(100), 5050);
}

TEST_F(InteriorPerspectiveTest, TwoPointsCloserThan40AreNoViewpoint) {
  Start();
  const int beeps = ui.beeps();
  // The points lie 39 apart, one short of the limit; the later pick at exactly 40 is accepted, so
  // the limit itself counts as far enough.
  PickView(1000, 1000, 1039, 1000);
  EXPECT_EQ(P.CurrentTool, kViewpoint);
  EXPECT_EQ(P.CanvasIsPlan, 1);
  EXPECT_EQ(ui.MousePointer(), Pointer::Arrow);
  EXPECT_TRUE(M().isEnabled());
  // A refused pick writes no view parameters: the eye is still at its starting 0, and the tool
  // stays armed for another try.
  EXPECT_EQ(W().ViewParams(1, kEyeX), 0);
  EXPECT_EQ(ui.beeps(), beeps);

  // The sliders are set before the pick because the pick records their values: 42 becomes
  // magnification 25 and 50 becomes eye height 5600.
  P.FormTnew().Slider1[0]->setValue(42);
  P.FormTnew().Slider1[1]->setValue(50);
  PickView(1000, 1000, 1040, 1000);
  EXPECT_EQ(W().ViewParams(1, kEyeX), 1000);
  EXPECT_EQ(W().ViewParams(1, kEyeY), 1000);
  EXPECT_EQ(W().ViewParams(1, kEyeZ), 5600);
  EXPECT_EQ(W().ViewParams(1, kTargetX), 1040);
  EXPECT_EQ(W().ViewParams(1, kTargetY), 1000);
  EXPECT_EQ(W().ViewParams(1, kPickMagnification), 25);
  EXPECT_EQ(P.CurrentTool, kRedraw);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
  EXPECT_EQ(P.CanvasIsPlan, 0);
  EXPECT_TRUE(Shown(P.FormPSZ.get()));
  EXPECT_FALSE(Shown(P.FormSakuz.get()));
  EXPECT_EQ(ui.MousePointer(), Pointer::Arrow);
  EXPECT_TRUE(M().isEnabled() && P.FormTnew().isEnabled() && P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.beeps(), beeps + 1);

  // A slider moved: the same model redrawn; the pick's values stay.
  P.FormTnew().Slider1[0]->setValue(100);
  P.FormTnew().Slider1[1]->setValue(100);
  Tool(kRedraw);
  EXPECT_EQ(W().ViewParams(1, kEyeZ), 5600);
  EXPECT_EQ(W().ViewParams(1, kPickMagnification), 25);
  // The view in use is held apart from the pick's record in ViewParams: EyeLevel and Magnification
  // follow the sliders, here 6150 - 1100 = 5050 and the top value 60.
  EXPECT_EQ(W().EyeLevel, 5050);
  EXPECT_EQ(W().Magnification, 60);
}

TEST_F(InteriorPerspectiveTest, ViewsWithoutAModelDrawNothingAndTheHandOverOpensABlankEditor) {
  Start();
  // "隠線消去" before any viewpoint: the perspective canvas forward and blank, arrow and beep.
  const int beeps = ui.beeps();
  Tool(kHiddenLines);
  EXPECT_EQ(P.CanvasIsPlan, 0);
  EXPECT_EQ(P.CurrentTool, kHiddenLines);
  EXPECT_EQ(ui.MousePointer(), Pointer::Arrow);
  EXPECT_EQ(ui.beeps(), beeps + 1);
  // "修正作業へ": an empty line list in the editor.
  Tool(kToEditor);
  EXPECT_EQ(P.DrawingMode, kModePerspectiveEdit);
  EXPECT_EQ(P.DrawingCode, kInteriorPictureKind);
  // The line count is also one past the last line, so 1 is an empty list.
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_FALSE(P.FormTnew.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_TRUE(P.FormPsaku.Loaded());
  EXPECT_EQ(ui.unexpected().size(), 0u);
}

TEST_F(InteriorPerspectiveTest, TheHandOverTurnsTheTableIntoEditorRows) {
  Start();
  SetView(1000, 1000, {520, 1960, 1480, 1960});
  // x: + 5360 - 1000; y: z - 1500.
  SetEntries({
      {100, 0, 3000, 900, 0, 3500, 0},     // attribute 0: not handed over
      {100, 0, 3000, 104, 0, 3004, 1},     // 4 × 4: skipped
      {100, 0, 3000, 105, 0, 3000, 1},     // 5 × 0: kept
      {900, 0, 3000, 100, 0, 3600, 1},     // ends reversed
      {500, 0, 3600, 500, 0, 3000, 1},     // vertical, lower end first
      {700, 7, 2000, 800, 9, 2100, 5},     // any other attribute is live
  });
  P.PlanLines(5, 1, 1) = 13;  // furniture in memory goes with the plan
  P.PlanLineCount(1, 1) = 2;
  Tool(kToEditor);
  ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  // First row: 100 + 5360 - 1000 = 4460 and 3000 - 1500 = 1500. The end with the lesser x comes
  // first, and on a vertical line the one with the lesser y, so the reversed entry starts at
  // (4460, 2100). The entries' middle coordinate is dropped, and attribute 5 arrives as 1.
  EXPECT_EQ(Rows(), (std::vector<persp_test::Row>{{4460, 1500, 4465, 1500, 1},
                                                  {4460, 2100, 5260, 1500, 1},
                                                  {4860, 1500, 4860, 2100, 1},
                                                  {5060, 500, 5160, 600, 1}}));
  EXPECT_EQ(P.CurrentTool, 0);
  // Back to 1, meaning no plan lines: unlike abandoning the mode, the hand-over clears the
  // furniture from memory.
  EXPECT_EQ(P.PlanLineCount(1, 1), 1);
  EXPECT_EQ(P.PlanLines(5, 1, 1), 0);
  EXPECT_EQ(P.PlanElements.UBound(3), common::kPlanElementItems);
  EXPECT_EQ(P.PlanLines.UBound(3), common::kPlanLineItems);
  EXPECT_EQ(P.PlanRooms.UBound(3), common::kPlanRoomItems);
  EXPECT_EQ(P.RoofLines.UBound(2), 2);
  EXPECT_EQ(P.Entities2D.LBound(1), 0);
  EXPECT_EQ(P.RoofCounts(1, 1, 2), 1);
  // Saved from the editor as the interior perspective.
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  EXPECT_TRUE(QFile::exists(P.Folders(1) + "HOUSE.M7"));
}

TEST_F(InteriorPerspectiveTest, AHandOverThatDoesNotFitLeavesTheModeAsItWas) {
  Start();
  SetView(1000, 1000, {520, 1960, 1480, 1960});
  // 30000 + 5360 - 1000 passes the line list's 16 bits.
  SetEntries({{100, 0, 3000, 900, 0, 3500, 1}, {30000, 0, 3000, 100, 0, 3000, 1}});
  // A mark on the plan: finding 5 again afterwards shows that the failed hand-over left the plan's
  // count alone. The first entry fits and only the second overflows, so a failure part way through
  // must also leave the mode intact.
  P.PlanElementCount(1, 1) = 5;
  ui.Answer(MsgResult::OK);
  Tool(kToEditor);
  EXPECT_EQ(P.DrawingMode, kModeInteriorPerspective);
  EXPECT_EQ(P.PlanElementCount(1, 1), 5);
  EXPECT_TRUE(P.FormTnew.Loaded());
  EXPECT_TRUE(M().isEnabled() && P.FormTnew().isEnabled() && P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.MousePointer(), Pointer::Arrow);
  // A new viewpoint still works.
  Tool(kReset);
  // The windows and tools must be usable after the failure, which a complete reset and pick proves
  // better than the enabled flags alone.
  PickView(1000, 1000, 1000, 2000);
  EXPECT_EQ(P.CurrentTool, kRedraw);
  EXPECT_EQ(W().ViewParams(1, kTargetY), 2000);
}

TEST_F(InteriorPerspectiveTest, AbandonAsksThenEndsWithFurnitureStillInMemory) {
  Start();
  P.PlanLines(5, 1, 1) = 14;
  P.PlanLineCount(1, 1) = 2;
  const QString question = QStringLiteral("新規作成を中止してよろしいですか？");
  const QString title = QStringLiteral("内観パース新規作成");
  // Refusing comes first, since it must leave the mode and its palette standing for the second
  // question to be asked at all.
  ui.Answer(MsgResult::No, question, title);
  M().Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, kModeInteriorPerspective);
  EXPECT_TRUE(Shown(P.FormTnew.get()));
  ui.Answer(MsgResult::Yes, question, title);
  M().Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.PlanZoom, 1.0f);
  EXPECT_FALSE(P.FormTnew.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_FALSE(P.FormPSZ.Loaded());
  EXPECT_EQ(P.PlanLines(5, 1, 1), 14);
  EXPECT_EQ(P.PlanLineCount(1, 1), 2);
  EXPECT_EQ(P.RoofLines.UBound(3), 3);
  // One past the last segment again: 1 says the room model is empty once the mode has ended.
  EXPECT_EQ(W().ModelSegmentCount, 1);
  EXPECT_EQ(ui.unexpected().size(), 0u);
}

TEST_F(InteriorPerspectiveTest, RedisplayReArmsTheViewpointTool) {
  Start();
  // After a picture.
  PickView(1000, 1000, 1000, 2000);
  ASSERT_EQ(P.CanvasIsPlan, 0);
  P.FormPSZ().Command3_Click();
  EXPECT_EQ(P.CanvasIsPlan, 1);
  EXPECT_TRUE(Shown(P.FormSakuz.get()));
  EXPECT_FALSE(Shown(P.FormPSZ.get()));
  EXPECT_EQ(P.CurrentTool, kViewpoint);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
  // After a slider release before any viewpoint.
  Tool(kRedraw);
  ASSERT_EQ(P.CanvasIsPlan, 0);
  P.FormPSZ().Command3_Click();
  EXPECT_EQ(P.CanvasIsPlan, 1);
  EXPECT_EQ(P.CurrentTool, kViewpoint);
  // Two clicks on the plan set a new viewpoint.
  P.FormSakuz().Picture3_MouseMove(0, 0, 50, 60);
  P.FormSakuz().Picture3_MouseDown(1, 0, 50, 60);
  P.FormSakuz().Picture3_MouseMove(0, 0, 50, 160);
  P.FormSakuz().Picture3_MouseDown(1, 0, 50, 160);
  EXPECT_EQ(P.CurrentTool, kRedraw);
  // The clicks are 100 canvas units apart and the stored points 1000, ten to one. Comparing only
  // the difference keeps the test independent of where the plan's origin lies on the canvas.
  EXPECT_EQ(W().ViewParams(1, kEyeY) + 1000, W().ViewParams(1, kTargetY));
  EXPECT_EQ(P.CanvasIsPlan, 0);
}

TEST_F(InteriorPerspectiveTest, FloorMoveUpResetsTheNextTool) {
  Start();
  P.BuildingSettings(9) = 2;
  PickView(1000, 1000, 1000, 2000);
  M().Vmenu2_Click();
  EXPECT_EQ(P.CurrentFloor, 2);
  // The pick left the redraw tool in hand, so finding the reset tool here shows that the floor
  // move replaced it.
  EXPECT_EQ(P.CurrentTool, kReset);
}

}  // namespace
