// The views of both canvases on real forms: placement in the main window, the whole, double
// and zoom-window views with their picture sizes, offsets, scales and scroll bars, the tool
// state around a zoom window, and the canvas that never stays disabled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <functional>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "common/vb/tool_state.h"
#include "plan/shell/event_entry.h"
#include "platform/picture_box.h"
#include "tests/plan/shell/canvas_test_fixture.h"

using namespace plan;
using ralvik_test::CanvasFixture;

namespace {

void ExpectPicture(const CanvasForm& f, double left, double top, double width, double height) {
  EXPECT_DOUBLE_EQ(f.PictureTwips().Left, left);
  EXPECT_DOUBLE_EQ(f.PictureTwips().Top, top);
  EXPECT_DOUBLE_EQ(f.PictureTwips().Width, width);
  EXPECT_DOUBLE_EQ(f.PictureTwips().Height, height);
}

void ExpectScale(CanvasForm& f, double x1, double y1, double x2, double y2) {
  const platform::PixelSurface& s = f.Surface();
  EXPECT_NEAR(s.ScaleLeft(), x1, 0.01);
  EXPECT_NEAR(s.ScaleTop(), y1, 0.01);
  EXPECT_NEAR(s.ScaleLeft() + s.ScaleWidth(), x2, 0.01);
  EXPECT_NEAR(s.ScaleTop() + s.ScaleHeight(), y2, 0.01);
}

class PlanCanvasViews : public CanvasFixture {
 protected:
  FormSakuz& Show() {
    ShowPlanCanvas(P);
    FormSakuz& f = P.FormSakuz();
    f.OnRedraw = [this] {
      redrawTools.push_back(P.CurrentTool);
      P.FormSakuz().DspInit();
    };
    return f;
  }
  // Corners clicked with the zoom tool, as the mouse gives them.
  void ZoomBy(FormSakuz& f, float x1, float y1, float x2, float y2) {
    f.Command2_Click();
    f.Picture3_MouseMove(0, 0, x1, y1);
    f.Picture3_MouseDown(1, 0, x1, y1);
    f.Picture3_MouseMove(0, 0, x2, y2);
    f.Picture3_MouseDown(1, 0, x2, y2);
  }
  std::vector<int16_t> redrawTools;
};

TEST_F(PlanCanvasViews, ShowPlacesTheCanvasBesideThePalettesInTheDoubleView) {
  FormSakuz& f = Show();
  // Main window 1024 x 768 pixels = 15360 x 11520 twips.
  EXPECT_EQ(f.FormTwips().Left, 1650);
  EXPECT_EQ(f.FormTwips().Top, 60);
  EXPECT_EQ(f.FormTwips().Width, 15360 - 1770);
  EXPECT_EQ(f.FormTwips().Height, 11520 - 1470);
  auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(sub->geometry(), QRect(110, 4, 906, 670));
  EXPECT_FALSE(f.isHidden());
  EXPECT_FALSE(sub->isHidden());
  EXPECT_EQ(P.PlanZoom, 2.0f);
  ExpectPicture(f, -26544 / 4.0, -18576 / 4.0, 26544, 18576);
  EXPECT_EQ(f.Surface().PixelWidth(), 1770);
  EXPECT_EQ(f.Surface().PixelHeight(), 1238);
  ExpectScale(f, -976, -489, 1616, 1335);
  for (QScrollBar* bar : {f.HScroll1, f.VScroll1}) {
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(bar->pageStep(), 100);
  }
  EXPECT_TRUE(redrawTools.empty());  // showing does not clear or redraw
}

TEST_F(PlanCanvasViews, WholeAndDoubleViewForAGivenWidth) {
  FormSakuz& f = Show();
  f.PlaceForm(1650, 60, 9000, 6000);
  PlanCanvasDoubleView(P);
  ExpectPicture(f, -4344, -3036, 17376, 12144);
  ExpectScale(f, -976, -489, 1616, 1335);

  f.Command1_Click();  // "全  体"
  EXPECT_EQ(P.PlanZoom, 0.0f);
  ExpectPicture(f, 0, 0, 8688, 6048);
  ExpectScale(f, -976, -489, 1616, 1335);
  EXPECT_EQ(f.HScroll1->maximum(), 0);
  EXPECT_EQ(f.VScroll1->value(), 0);
  EXPECT_EQ(redrawTools.size(), 1u);
  // In the whole view the scroll bars and "全  体" do nothing.
  f.Command1_Click();
  EXPECT_EQ(redrawTools.size(), 1u);
  f.HScroll1_Change();
  EXPECT_EQ(f.PictureTwips().Left, 0);

  // The section detail has its own whole view; the double view keeps the general extent.
  P.DrawingMode = kModeSectionDetail;
  PlanCanvasWholeView(P);
  ExpectScale(f, -352, -105, 944, 807);
  PlanCanvasDoubleView(P);
  ExpectScale(f, -976, -489, 1616, 1335);
}

TEST_F(PlanCanvasViews, ZoomWindowFromTheWholeViewAndBack) {
  FormSakuz& f = Show();
  f.PlaceForm(1650, 60, 9000, 6000);
  f.Command1_Click();
  redrawTools.clear();
  // An interrupted polygon with two points.
  P.CurrentTool = 7;
  P.ToolPhase = common::kPolygon;
  P.ClickStep = 2;
  P.ClickX(2) = 123;
  P.PitchIndex = 3;
  ZoomBy(f, -16, -9, 272, 135);
  EXPECT_EQ(P.PlanZoom, 2.0f);
  ExpectPicture(f, -4344, -3024, 17376, 12096);
  ExpectScale(f, -256, -201, 512, 333.63);
  // Redrawn once, with the zoom tool current; then the polygon goes on.
  ASSERT_EQ(redrawTools, std::vector<int16_t>{common::kZoomWindowTool});
  EXPECT_EQ(P.CurrentTool, 7);
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  EXPECT_EQ(P.ClickStep, 2);
  EXPECT_EQ(P.ClickX(2), 123);
  EXPECT_EQ(P.PitchIndex, 1);  // "1/2" after the zoom window
  EXPECT_EQ(main_->Combo1->currentIndex(), 1);

  // A second zoom keeps the picture's size and narrows the scale; corners on the new grid.
  ZoomBy(f, -256 + 48 * 4, -201 + 48 * 2, -256 + 48 * 8, -201 + 48 * 4);
  EXPECT_DOUBLE_EQ(f.PictureTwips().Width, 17376);
  EXPECT_LT(f.Surface().ScaleWidth(), 768);

  // A window as large as the extent shows the whole extent at zoom 1.0.
  f.Command1_Click();
  ZoomBy(f, -976, -489, 1616, 1335);
  EXPECT_EQ(P.PlanZoom, 1.0f);
  ExpectScale(f, -976, -489, 1616, 1335);
  ExpectPicture(f, -4344, -3024, 17376, 12096);
}

TEST_F(PlanCanvasViews, AbandonedZoomWindowPutsTheToolBack) {
  FormSakuz& f = Show();
  P.CurrentTool = 5;
  P.ToolPhase = common::kTwoPointLine;
  f.Command2_Click();
  EXPECT_EQ(P.CurrentTool, common::kZoomWindowTool);
  EXPECT_EQ(P.PitchIndex, 0);
  f.Command3_Click();  // "再表示"
  EXPECT_EQ(P.CurrentTool, 5);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
}

TEST_F(PlanCanvasViews, RedrawButtonFollowsTheTable) {
  FormSakuz& f = Show();
  struct Row { int16_t mode, canvasIsPlan; size_t redraws; };
  const Row rows[] = {{kModePlanInput, 0, 1}, {kModeBirdsEye, 0, 0}, {kModeBirdsEye, 1, 1},
                      {kModeInteriorPerspective, 0, 0}, {kModeInteriorPerspective, 1, 1}};
  for (const Row& r : rows) {
    redrawTools.clear();
    P.DrawingMode = r.mode;
    P.CanvasIsPlan = r.canvasIsPlan;
    f.Command3_Click();
    EXPECT_EQ(redrawTools.size(), r.redraws) << r.mode << "/" << r.canvasIsPlan;
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
  }
}

TEST_F(PlanCanvasViews, LeavingAfterAnErrorLeavesNoDisabledCanvas) {
  FormSakuz& f = Show();
  // A form so narrow that the whole view's picture has no height: the zoom window's aspect
  // ratio is a division by zero, reported with OK only, and the routine is left.
  f.PlaceForm(1650, 60, 348, 6000);
  f.Command1_Click();
  ASSERT_EQ(f.PictureTwips().Height, 0);
  ui.Answer(platform::MsgResult::OK);
  ZoomBy(f, -976, -489, -976 + 48 * 3, -489 + 48);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith(QStringLiteral("11")));
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
  // The redraw that fails in "再表示" does not leave it disabled either.
  f.OnRedraw = [] { throw platform::RuntimeError(platform::err::SubscriptOutOfRange); };
  ui.Answer(platform::MsgResult::OK);
  RunEvent(P, [&] { f.Command3_Click(); });
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
}

// The pointer placed with the mouse on the pixel where the canvas draws a grid point snaps to
// that point, in every view and at the pitches "1/1" and "1/2"; the cursor is never more than
// the snap's half unit before the pointer.
TEST_F(PlanCanvasViews, APointerOnTheDrawnGridPointSnapsToThatPoint) {
  FormSakuz& f = Show();
  P.DrawingMode = kModePlanInput;
  platform::PictureBox& box = *f.Picture3;
  const platform::PixelSurface& s = f.Surface();
  const auto mouseAt = [&](int64_t px, int64_t py) {
    QMouseEvent e(QEvent::MouseMove, QPointF(px, py), box.mapToGlobal(QPointF(px, py)),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &e);
  };
  struct View {
    const char* name;
    std::function<void()> set;
  };
  const View views[] = {
      {"double", [] {}},
      {"whole", [&] { f.Command1_Click(); }},
      {"zoomed", [&] { ZoomBy(f, -16, -9, 272, 135); }},
  };
  for (const View& v : views) {
    v.set();
    for (const int16_t pitch : {int16_t{0}, int16_t{1}}) {
      P.PitchIndex = pitch;
      const int step = pitch == 0 ? 48 : 24;
      const double L = s.ScaleLeft(), T = s.ScaleTop();
      int wrong = 0, checked = 0;
      for (int k = 1; k < 40; ++k) {
        const double g = L + k * step, h = T + k * step;
        const int64_t px = s.PixelX(g), py = s.PixelY(h);
        if (px >= s.PixelWidth() - 1 || py >= s.PixelHeight() - 1) break;
        mouseAt(px, py);
        ++checked;
        if (P.CursorX != static_cast<float>(g) || P.CursorY != static_cast<float>(h)) {
          if (++wrong <= 3)
            ADD_FAILURE() << v.name << " pitch " << pitch << ": pixel " << px << "," << py
                          << " gives " << P.CursorX << "," << P.CursorY << " for " << g << ","
                          << h;
        }
        // The cross-hair stands on the pixel under the pointer.
        EXPECT_EQ(s.PixelX(P.CursorX), px);
        // One pixel on: this grid point while the pointer is within half a unit of it (the
        // rounding before the snap), else the next one; never one before the pointer.
        mouseAt(px + 1, py + 1);
        EXPECT_TRUE(P.CursorX == static_cast<float>(g) || P.CursorX == static_cast<float>(g + step))
            << v.name << " pitch " << pitch << " k " << k << ": " << P.CursorX;
        EXPECT_GE(P.CursorX, s.PointerX(static_cast<double>(px + 1)) - 0.5);
      }
      EXPECT_GT(checked, 10) << v.name;
      EXPECT_EQ(wrong, 0) << v.name << " pitch " << pitch;
    }
  }
}

class PerspectiveCanvasViews : public CanvasFixture {
 protected:
  FormPSZ& Show() {
    ShowPerspectiveCanvas(P);
    FormPSZ& f = P.FormPSZ();
    f.OnView = [this] { viewTools.push_back(P.CurrentTool); };
    return f;
  }
  void ZoomBy(FormPSZ& f, float x1, float y1, float x2, float y2) {
    f.Command2_Click();
    f.Picture1_MouseMove(0, 0, x1, y1);
    f.Picture1_MouseDown(1, 0, x1, y1);
    f.Picture1_MouseMove(0, 0, x2, y2);
    f.Picture1_MouseDown(1, 0, x2, y2);
  }
  std::vector<int16_t> viewTools;
};

TEST_F(PerspectiveCanvasViews, ShowOpensInTheWholeView) {
  P.PerspectiveZoom = 0.5f;
  FormPSZ& f = Show();
  EXPECT_EQ(P.PerspectiveZoom, 0.0f);
  EXPECT_EQ(P.PerspCrossShown, 1);
  EXPECT_EQ(f.FormTwips().Width, 13590);
  ExpectPicture(f, 0, 0, 13248, 9264);
  ExpectScale(f, -328, -129, 968, 735);
  EXPECT_EQ(f.HScroll1->maximum(), 0);
  EXPECT_EQ(f.Surface().BackColor(), platform::vbWhite);
}

TEST_F(PerspectiveCanvasViews, ZoomWindowAndTheBirdsEyeTool) {
  FormPSZ& f = Show();
  f.PlaceForm(1650, 60, 9000, 6000);
  PerspectiveCanvasWholeView(P);
  ExpectPicture(f, 0, 0, 8688, 6048);
  P.DrawingMode = kModeBirdsEye;
  P.CurrentTool = 3;
  P.ToolPhase = common::kSingleClick;
  P.PitchIndex = 4;
  ZoomBy(f, -40, 15, 248, 159);
  EXPECT_EQ(P.PerspectiveZoom, 2.0f);
  ExpectPicture(f, -4344, -3024, 17376, 12096);
  ExpectScale(f, -232, -129, 344, 271.97);
  // The view projected again with operation code 1, then the tool before "拡  大" is back.
  EXPECT_EQ(viewTools, std::vector<int16_t>{1});
  EXPECT_EQ(P.CurrentTool, 3);
  EXPECT_EQ(P.PitchIndex, 4);  // the pitch box is not touched here

  // "全  体" returns to the single size and redraws with code 1; the bird's-eye mode keeps it.
  f.Command1_Click();
  ExpectPicture(f, 0, 0, 8688, 6048);
  EXPECT_EQ(P.PerspectiveZoom, 0.0f);
  EXPECT_EQ(P.CurrentTool, 1);
}

TEST_F(PerspectiveCanvasViews, RedrawButtonPutsTheToolBackOrNot) {
  FormPSZ& f = Show();
  struct Row { int16_t mode, canvasIsPlan; size_t views; int16_t toolAfter; };
  const Row rows[] = {{kModeExteriorPerspective, 0, 1, 6}, {kModeBirdsEye, 0, 1, 0},
                      {kModeInteriorPerspective, 0, 1, 0}, {kModeInteriorPerspective, 1, 0, 6},
                      {kModePerspectiveEdit, 0, 1, 6},     {kModeIdle, 0, 0, 6}};
  for (const Row& r : rows) {
    viewTools.clear();
    P.DrawingMode = r.mode;
    P.CanvasIsPlan = r.canvasIsPlan;
    P.CurrentTool = 6;
    f.Command3_Click();
    EXPECT_EQ(viewTools.size(), r.views) << r.mode;
    if (!viewTools.empty() && r.mode != kModePerspectiveEdit) {
      EXPECT_EQ(viewTools[0], 0);
    }
    EXPECT_EQ(P.CurrentTool, r.toolAfter) << r.mode;
  }
}

}  // namespace
