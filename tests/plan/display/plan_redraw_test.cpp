// The plan redraws of the plan modes on the two-room floor: drawing order, the floor label on
// the real canvas, the room-number view of the room allocation, and the floor overlay.
#include "plan/display/plan_redraw.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <vector>

#include "common/vb/tool_state.h"
#include "plan/display/element_drawers.h"
#include "plan/display/line_drawers.h"
#include "plan/display/room_drawers.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace plan {
namespace {

using Calls = std::vector<platform::SurfaceCall>;

class PlanRedrawTest : public ralvik_test::ScriptedUiTest {
 protected:
  PlanRedrawTest() {
    SetStartupValues(P, "/tmp/");
    ralvik_test::AddTwoRoomFloor(P, 1);
    P.CurrentFloor = 1;
    canvas.Scale(-976, -489, 1616, 1335);
  }

  // What one drawer makes of every row of its table, as a reference for the order.
  template <class Drawer>
  Calls EachRow(int count, Drawer draw) {
    platform::RecordingSurface s;
    s.Scale(-976, -489, 1616, 1335);
    s.ClearCalls();
    for (P.ClickStep = 1; P.ClickStep < count; ++P.ClickStep) draw(P, s);
    P.ClickStep = 0;
    return s.Calls();
  }

  static void ExpectSameCalls(const Calls& got, const Calls& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE("call " + std::to_string(i) + " " + want[i].name);
      EXPECT_EQ(got[i].name, want[i].name);
      EXPECT_EQ(got[i].args, want[i].args);
      EXPECT_EQ(got[i].text, want[i].text);
    }
  }

  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

TEST_F(PlanRedrawTest, RoomsThenElementsThenLinesInEveryModeThatShowsThePlan) {
  for (int16_t mode : {kModePlanInput, kModeSymbols, kModeRooms, kModeBirdsEye,
                       kModeDevelopment, kModeIdle}) {
    SCOPED_TRACE(mode);
    P.DrawingMode = mode;
    P.CurrentTool = 1;
    Calls want = EachRow(P.PlanRoomCount(1), DrawRoom);
    // Two rooms, each a band and an inside, come first (mode 1: fill and outline).
    ASSERT_EQ(want.size(), 4u);
    const Calls elements = EachRow(P.PlanElementCount(1, 1), DrawElement);
    const Calls lines = EachRow(P.PlanLineCount(1, 1), DrawPlanLine);
    want.insert(want.end(), elements.begin(), elements.end());
    want.insert(want.end(), lines.begin(), lines.end());
    canvas.ClearCalls();
    P.ClickStep = 9;
    DrawPlanFloor(P, canvas);
    ExpectSameCalls(canvas.Calls(), want);
    EXPECT_EQ(P.ClickStep, 0);
    EXPECT_EQ(canvas.DrawMode(), platform::vbCopyPen);
  }
}

TEST_F(PlanRedrawTest, TheFloorEndsWithItsLinesTextsFigureAndArcs) {
  P.DrawingMode = kModePlanInput;
  P.PlanZoom = 2;
  DrawPlanFloor(P, canvas);
  const auto figures = ralvik_test::Figures(canvas);
  ASSERT_GE(figures.size(), 5u);
  const size_t n = figures.size();
  // The circle of radius 20 around (96, 96) is last, the quarter arc around (288, 96) before it.
  EXPECT_EQ(figures[n - 1].name, "Circle");
  EXPECT_EQ(figures[n - 1].args, (std::vector<double>{96, 96, 20, double(platform::QBColor(3))}));
  EXPECT_EQ(figures[n - 2].name, "Arc");
  EXPECT_NEAR(figures[n - 2].args[5], 1.571, 1e-6);
  // The text "AB" at (144, 264): glyphs at (144, 250) and (159, 250).
  const auto prints = canvas.Calls("Print");
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_EQ(prints[0].text + prints[1].text, "AB");
  EXPECT_EQ(prints[0].args, (std::vector<double>{144, 250}));
  EXPECT_EQ(prints[1].args, (std::vector<double>{159, 250}));
}

TEST_F(PlanRedrawTest, DimensionDigitsStandAtTheirPlaces) {
  P.DrawingMode = kModeSymbols;
  DrawPlanFloor(P, canvas);
  // 1820 at (96, -48): the digits' boxes start at x 82, 89, 96, 103, y -58. The first stroke
  // of each digit starts at its first table point x u (u = 8 / 6).
  const double u = 8.0 / 6.0;
  const std::vector<std::pair<double, double>> firstPoints = {
      {82 + 1 * u, -58 + 2 * u},   // 1: (1, 2)
      {89 + 3 * u, -58 + 3 * u},   // 8: (3, 3)
      {96 + 0 * u, -58 + 2 * u},   // 2: (0, 2)
      {103 + 1 * u, -58 + 0 * u},  // 0: (1, 0)
  };
  std::vector<std::pair<double, double>> starts;
  const auto lines = canvas.Calls("Line");
  // The digit strokes are the black lines above the dimension line (y < -48).
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& a = lines[i].args;
    if (a[4] != platform::QBColor(0) || a[1] >= -48 || a[3] >= -48) continue;
    const bool joined = i > 0 && lines[i - 1].args[2] == a[0] && lines[i - 1].args[3] == a[1] &&
                        lines[i - 1].args[1] < -48;
    if (!joined) starts.emplace_back(a[0], a[1]);
  }
  // Digit 1 has two strokes, the others one (3 would have two).
  ASSERT_EQ(starts.size(), 5u);
  const std::vector<size_t> firstOfDigit = {0, 2, 3, 4};
  for (size_t d = 0; d < 4; ++d) {
    EXPECT_NEAR(starts[firstOfDigit[d]].first, firstPoints[d].first, 1e-4) << d;
    EXPECT_NEAR(starts[firstOfDigit[d]].second, firstPoints[d].second, 1e-4) << d;
  }
}

TEST_F(PlanRedrawTest, RoomNumberToolShowsNamesAndFittingNumbersInsteadOfLines) {
  P.DrawingMode = kModeRooms;
  struct Case {
    int16_t tool;
    int16_t interrupted;  // the tool a zoom window interrupted
    bool names;
  };
  const std::vector<Case> cases = {
      {kRoomNumberTool, 0, true},
      {1, 0, false},
      {common::kZoomWindowTool, kRoomNumberTool, true},
      {common::kZoomWindowTool, 1, false},
  };
  const Calls rooms = EachRow(P.PlanRoomCount(1), DrawRoom);
  const Calls elements = EachRow(P.PlanElementCount(1, 1), DrawElement);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    P.CurrentTool = c.tool;
    P.SavedToolState(1) = c.interrupted;
    const int beeps = ui.beeps();
    canvas.ClearCalls();
    DrawPlanFloor(P, canvas);
    QStringList texts;
    for (const auto& p : canvas.Calls("Print")) texts << p.text;
    if (c.names) {
      // Sliding door, fixed window, swing door; then the two rooms.
      EXPECT_EQ(texts, (QStringList{"1", "2", "3", "和室", "洋室"}));
      EXPECT_EQ(ui.beeps(), beeps + 1);
      // Nothing but the rooms and elements is drawn besides the labels.
      Calls figures;
      for (const auto& call : canvas.Calls())
        if (call.name != "Print") figures.push_back(call);
      Calls want = rooms;
      want.insert(want.end(), elements.begin(), elements.end());
      ExpectSameCalls(figures, want);
    } else {
      EXPECT_EQ(texts, (QStringList{"A", "B"}));  // the plan's own text, no labels
      EXPECT_EQ(ui.beeps(), beeps);
    }
    EXPECT_EQ(P.ClickStep, 0);
  }
}

TEST_F(PlanRedrawTest, OverlayDrawsOnlyWallsAndColumnsInLightBlue) {
  using ralvik_test::AddElement;
  AddElement(P, 1, common::kHangingWall, 0, 960, 1920, 960);
  AddElement(P, 1, common::kWaistWall, 1920, 960, 3840, 960);
  AddElement(P, 1, common::kColumn, 0, 0, 0, 0);
  AddElement(P, 1, 303, 1920, 0, 0, 0);  // a bay window's column
  AddElement(P, 1, common::kFoldingDoor, 0, 480, 0, 960, 1000);
  AddElement(P, 1, common::kShutter, 0, 480, 0, 960);
  P.ClickStep = 7;
  FloorOverlay(P, canvas);
  EXPECT_EQ(P.ClickStep, 7);
  EXPECT_EQ(P.CurrentFloor, 1);
  // Walls: 8 of the floor plus the hanging and the waist wall, each one box; the columns two
  // solid squares. No opening and no room or line.
  const auto figures = ralvik_test::Figures(canvas);
  int boxes = 0, filled = 0;
  for (const auto& f : figures) {
    EXPECT_EQ(f.args[4], platform::QBColor(9)) << f.name;
    EXPECT_EQ(f.drawStyle, platform::vbSolid);
    boxes += f.name == "Box";
    filled += f.name == "BoxFilled";
  }
  EXPECT_EQ(boxes, 10);
  EXPECT_EQ(filled, 2);
  ASSERT_EQ(figures.size(), 12u);
  EXPECT_TRUE(canvas.Calls("Print").empty());
  // The hanging wall (0, 96)-(192, 96) as a solid band of h = 2.6 each side.
  EXPECT_EQ(figures[8].args, (std::vector<double>{-3, 93, 195, 99, double(platform::QBColor(9))}));
  // The kind-3 column at (0, 0): a filled square of side 2h.
  EXPECT_EQ(figures[10].args, (std::vector<double>{-3, -3, 3, 3, double(platform::QBColor(9))}));
}

// The real canvas: cleared with its grid, the floor label written, the plan drawn.
class PlanRedrawOnCanvas : public PlanRedrawTest {
 protected:
  PlanRedrawOnCanvas() {
    main_ = std::make_unique<MDIHForm>(P);
    P.MainWindow = main_.get();
    P.MDIHForm.Adopt(main_.get());
    main_->Form_Load();
    main_->resize(1024, 768);
    ShowPlanCanvas(P);
  }
  std::unique_ptr<MDIHForm> main_;
};

TEST_F(PlanRedrawOnCanvas, WritesTheFloorLabelAndDrawsOverTheGrid) {
  P.DrawingMode = kModePlanInput;
  P.CrossCursorShown = 1;
  P.FormSakuz().Surface().SetDrawMode(platform::vbNotXorPen);
  PlanRedraw(P);
  EXPECT_EQ(main_->Label2[5]->text(), QStringLiteral(" 1階 0.00㎡"));
  P.CurrentFloor = 2;
  P.FloorArea(2) = 75.5f;
  PlanRedraw(P);
  EXPECT_EQ(main_->Label2[5]->text(), QStringLiteral(" 2階 75.50㎡"));
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(P.CrossCursorShown, 0);
  platform::PixelSurface& s = P.FormSakuz().Surface();
  EXPECT_EQ(s.DrawMode(), platform::vbCopyPen);
  // Floor 2 is empty: the 和室's inside colour of floor 1 is gone.
  EXPECT_NE(s.Point(96, 96), platform::RGB(204, 255, 153));
  P.CurrentFloor = 1;
  PlanRedraw(P);
  EXPECT_EQ(s.Point(96, 60), platform::RGB(204, 255, 153));
  EXPECT_EQ(s.Point(288, 60), platform::RGB(255, 204, 51));
}

}  // namespace
}  // namespace plan
