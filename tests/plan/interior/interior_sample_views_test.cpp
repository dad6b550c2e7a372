// The interior perspective on the sample house as the user reaches it: the viewpoint tool drawn
// on the perspective canvas toward a window, a swing door, and the same window given a
// registered outline from the fitting library. With RALVIK_INTERIOR_SHOTS set to a folder the
// canvases are saved there as PNG to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/files/plan_tables.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/plan/interior/interior_sample_fixture.h"
#include "platform/pixel_surface.h"
#include "platform/scripted_ui.h"

namespace {

class InteriorSampleViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(interior_test::SampleBuilt());
    interior_test::OpenSampleInterior(P);
  }
  void TearDown() override { P.QuitConfirmed = 1; }

  // Eye and target in canvas units; the drawn segment count.
  int View(float eyeX, float eyeY, float targetX, float targetY) {
    P.ClickX(1) = eyeX, P.ClickY(1) = eyeY;
    P.CursorX = targetX, P.CursorY = targetY;
    P.CurrentTool = plan::interior::kViewpoint;
    plan::InteriorPerspectiveView(P);
    return P.InteriorView.ViewSettings(1, 1) - 1;
  }
  // Ink on the canvas: pixels that are not the background of the top-left corner.
  int Ink() {
    const QImage image = P.FormPSZ().Surface().Image();
    const QRgb ground = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != ground;
    return n;
  }
  void Shoot(const char* name) {
    const QByteArray folder = qgetenv("RALVIK_INTERIOR_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    P.FormPSZ().Surface().Image().save(QString::fromLocal8Bit(folder) + "/interior_" + name + ".png");
  }
  // The ground floor's window on the west wall of the lower room, (0, 216)-(0, 264) of the
  // house, whose north-west corner stands at (32, 39) on the plan: x 320 tenths.
  int WestWindow() {
    for (int e = 1; e < P.PlanElementCount(1, 1); ++e)
      if (P.PlanElements(5, 1, e) == common::kFixedWindow && P.PlanElements(1, 1, e) == 320 &&
          P.PlanElements(2, 1, e) == P.PlanElements(4, 1, e) - 480)
        return e;
    return 0;
  }

  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
};

// The eyes and targets: the house's own (60, 240) toward (0, 240), (240, 235) toward (240, 288),
// moved by its corner's (32, 39).
TEST_F(InteriorSampleViewsTest, AWindowADoorAndARegisteredOutlineAreDrawn) {
  const int window = View(92, 279, 32, 279);
  const int windowInk = Ink();
  Shoot("window");
  EXPECT_GT(window, 12);
  EXPECT_GT(windowInk, 0);

  const int door = View(272, 274, 272, 327);
  Shoot("door");
  EXPECT_GT(door, 12);

  // The same window given library shape 1 by negative heights.
  const int e = WestWindow();
  ASSERT_GT(e, 0);
  P.PlanElements(6, 1, e) = 1;
  P.PlanElements(7, 1, e) = -900;
  P.PlanElements(8, 1, e) = -2000;
  const int outline = View(92, 279, 32, 279);
  Shoot("registered_outline");
  EXPECT_NE(outline, window);
  EXPECT_NE(Ink(), windowInk);
}

}  // namespace
