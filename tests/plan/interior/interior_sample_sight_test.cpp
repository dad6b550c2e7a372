// The hidden-line interior view of the sample's rooms, unfurnished, held against rays from the
// eye: eyes standing close to a wall (30 plan units off its face, and 7 to 150 off it looking
// along it), looking along the wall both ways and slantwise into it, low, and high at the
// largest magnification, on both floors. A wall that close beside the eye projects far beyond
// the picture's 16-bit numbers; it must still hide what lies behind it, and keep its own lines.
// Nothing drawn may lie behind a face over more than a pixel,
// and no stretch of a model line that no face hides may be left out over more than the view's
// own tolerance (20 projected units, two pixels: the pieces and gaps it does not resolve).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/scripted_ui.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_sample_fixture.h"
#include "tests/plan/interior/interior_sight_check.h"

namespace {

using namespace plan::interior;

class InteriorSampleSight : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!interior_test::SampleBuilt()) GTEST_SKIP() << "the sample project is not built";
    interior_test::OpenSampleInterior(P);
  }
  void TearDown() override { P.QuitConfirmed = 1; }

  // The view from (x, y) toward (tx, ty), canvas units, with its hidden lines removed.
  void Look(int floor, double x, double y, double tx, double ty) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    P.ClickX(1) = static_cast<float>(x), P.ClickY(1) = static_cast<float>(y);
    P.CursorX = static_cast<float>(tx), P.CursorY = static_cast<float>(ty);
    P.CurrentTool = kViewpoint;
    plan::InteriorPerspectiveView(P);
    P.CurrentTool = kHiddenLines;
    plan::InteriorPerspectiveView(P);
  }

  // Whether a corner of the model's faces, ahead of the eye, projects beyond 16 bits.
  bool SomeFaceOverflows() {
    const plan::InteriorViewWork& W = P.InteriorView;
    for (int f = 1; f < W.ViewSettings(1, 2); ++f) {
      try {
        for (int v = 1; v <= W.RoofTileLines(1, 1, f); ++v)
          if (W.RoofLines(f, 2, v) > W.ViewParams(1, kEyeY))
            ProjectToPicture(W, W.RoofLines(f, 1, v), W.RoofLines(f, 2, v), W.RoofLines(f, 3, v));
      } catch (const platform::RuntimeError&) {
        return true;
      }
    }
    return false;
  }

  // The view just made, held against rays from the eye.
  void Judged(const char* view) {
    ASSERT_GT(P.InteriorView.ViewSettings(1, 1), 2) << view;
    const interior_sight::Verdict v = interior_sight::Judge(P.InteriorView).Picture();
    EXPECT_LE(v.drawnHidden.length, 10) << view << ": drawn over hidden " << v.drawnHidden.where;
    EXPECT_LE(v.drawnStray.length, 3) << view << ": drawn over no line " << v.drawnStray.where;
    EXPECT_LE(v.seenDropped.length, 20) << view << ": seen, not drawn " << v.seenDropped.where;
  }

  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
};

struct Room {
  const char* name;
  int floor;
  double x1, y1, x2, y2;
};
// The house's north-west corner on the plan, canvas units: the house's own points below are
// moved by it.
constexpr double kCornerX = 32, kCornerY = 39;
const Room kRooms[] = {{"living room", 1, kCornerX + 0, kCornerY + 0, kCornerX + 192, kCornerY + 192},
                       {"corridor", 1, kCornerX + 192, kCornerY + 144, kCornerX + 384, kCornerY + 192},
                       {"east bedroom", 2, kCornerX + 192, kCornerY + 0, kCornerX + 384, kCornerY + 192},
                       {"hall", 2, kCornerX + 96, kCornerY + 192, kCornerX + 288, kCornerY + 288}};
// The palette's two sliders: the eye at its lowest with the magnification the view starts
// with, and at its highest with the largest magnification.
struct Sliders {
  int16_t magnification, height;
};
const Sliders kSliders[] = {{50, 50}, {100, 100}};
// A wall's face lies half its thickness (105 mm) off its line, in canvas units.
const double kHalfWall = 105.0 / 2 / 1820 * 96;

TEST_F(InteriorSampleSight, NearAWallNothingDrawnIsHiddenAndNothingSeenIsLeftOut) {
  // The eyes stand 30 plan units off a wall's face.
  const double offWall = kHalfWall + 3;
  int views = 0, overflowing = 0;
  for (const Room& r : kRooms) {
    const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    struct Eye {
      double x, y, inX, inY;  // the eye and the direction into the room from its wall
    };
    const Eye eyes[] = {{cx, r.y1 + offWall, 0, 1},
                        {cx, r.y2 - offWall, 0, -1},
                        {r.x1 + offWall, cy, 1, 0},
                        {r.x2 - offWall, cy, -1, 0}};
    for (const Eye& e : eyes) {
      // Along the wall both ways, and slantwise into it.
      const double alongX = -e.inY, alongY = e.inX;
      const double dirs[][2] = {
          {alongX, alongY}, {-alongX, -alongY}, {alongX - e.inX, alongY - e.inY}};
      for (const auto& dir : dirs) {
        for (const Sliders& s : kSliders) {
          P.InteriorView.Sliders = {s.magnification, s.height};
          Look(r.floor, e.x, e.y, e.x + 100 * dir[0], e.y + 100 * dir[1]);
          ++views;
          overflowing += SomeFaceOverflows();
          char view[192];
          std::snprintf(view, sizeof view,
                        "%s, eye (%.1f, %.1f) toward (%+.0f, %+.0f), sliders %d and %d",
                        r.name, e.x, e.y, dir[0], dir[1], s.magnification, s.height);
          Judged(view);
        }
      }
    }
  }
  EXPECT_TRUE(ui.boxes().empty()) << "no run-time error ended a view";
  // Walls beside the eye leave the picture's numbers in many of the views.
  EXPECT_GE(overflowing, views / 4) << overflowing << " of " << views << " views";
}

// Eyes close to a wall, 7 to 150 plan units off its face, looking along it and along it turned
// slightly toward it: the wall's own lines lie on its face, which close to the eye the depths
// alone cannot tell from lying behind it.
TEST_F(InteriorSampleSight, AlongAWallFromCloseByNothingDrawnIsHiddenAndNothingSeenIsLeftOut) {
  const double offFace[] = {0.7, 2, 5.2, 12.2, 15};  // canvas units
  const double pi = std::acos(-1.0);
  for (const Room& r : kRooms) {
    const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    for (const double off : offFace) {
      const double o = kHalfWall + off;
      struct Eye {
        double x, y, inX, inY;  // the eye and the direction into the room from its wall
      };
      const Eye eyes[] = {
          {cx, r.y1 + o, 0, 1}, {cx, r.y2 - o, 0, -1}, {r.x1 + o, cy, 1, 0}, {r.x2 - o, cy, -1, 0}};
      for (const Eye& e : eyes) {
        // Along the wall one way; the other way turned 10° toward the wall.
        const double a = 10 * pi / 180;
        const double dirs[][2] = {{-e.inY, e.inX},
                                  {e.inY * std::cos(a) - e.inX * std::sin(a),
                                   -e.inX * std::cos(a) - e.inY * std::sin(a)}};
        for (const auto& dir : dirs) {
          for (const Sliders& s : kSliders) {
            P.InteriorView.Sliders = {s.magnification, s.height};
            Look(r.floor, e.x, e.y, e.x + 100 * dir[0], e.y + 100 * dir[1]);
            char view[192];
            std::snprintf(
                view, sizeof view,
                "%s, eye (%.1f, %.1f), %.0f off the face, toward (%+.2f, %+.2f), sliders %d and %d",
                r.name, e.x, e.y, off * 10, dir[0], dir[1], s.magnification, s.height);
            Judged(view);
          }
        }
      }
    }
  }
  EXPECT_TRUE(ui.boxes().empty()) << "no run-time error ended a view";
}

// The sample's living room furnished: a sofa along its south wall, a table top on its leg, a chest
// under the west window, a tall cabinet against the east wall and a bench under the north
// window; seen across the room's diagonals and from beside the east wall looking west, low and
// high. Held against rays on the same house cut at the reference plane, the furniture as closed
// boxes worked out from the plan, depths in the model's own units: nothing drawn that is hidden
// beyond a pixel, and nothing seen left out beyond a pixel except right beside a face's outline.
TEST_F(InteriorSampleSight, TheFurnishedLivingRoomIsWhatRaysSee) {
  // In the house's own tenths, then moved with it.
  std::vector<interior_sight::Box> boxes = {{300, 1690, 1300, 1880, 40, 0},
                                            {700, 800, 1200, 1200, 72, 70},
                                            {930, 980, 970, 1020, 70, 0},
                                            {30, 500, 330, 1400, 60, 0},
                                            {1560, 200, 1890, 700, 180, 0},
                                            {500, 30, 1400, 300, 45, 0}};
  for (interior_sight::Box& b : boxes) {
    b.x1 += int(kCornerX * 10), b.x2 += int(kCornerX * 10);
    b.y1 += int(kCornerY * 10), b.y2 += int(kCornerY * 10);
  }
  for (const interior_sight::Box& b : boxes) {
    const int i = ralvik_test::AddLine(P, 1, 14, b.x1, b.y1, b.x2, b.y2);
    P.PlanLines(6, 1, i) = static_cast<int16_t>(b.top);
    P.PlanLines(7, 1, i) = static_cast<int16_t>(b.bottom);
  }
  struct Eye {
    const char* where;
    double x, y, tx, ty;  // canvas units, the house's own
  };
  const Eye eyes[] = {{"across the diagonal from the south-west", 15, 180, 192, 0},
                      {"across the diagonal from the south-east", 180, 180, 0, 0},
                      {"by the east wall looking west", 186, 96, 0, 96},
                      {"by the east wall looking west and north", 186, 60, 0, 20}};
  for (const Eye& e : eyes) {
    for (const Sliders& s : kSliders) {
      P.InteriorView.Sliders = {s.magnification, s.height};
      Look(1, kCornerX + e.x, kCornerY + e.y, kCornerX + e.tx, kCornerY + e.ty);
      ASSERT_GT(P.InteriorView.ViewSettings(1, 1), 2) << e.where;
      interior_sight::Margins margins;
      margins.modelDepth = 3;
      const interior_sight::Verdict v =
          interior_sight::Judge(P.InteriorView, margins,
                                interior_sight::CutSolids(P.InteriorView.Build(), P.ModuleMm, boxes))
              .Picture();
      char view[160];
      std::snprintf(view, sizeof view, "eye %s, sliders %d and %d", e.where, s.magnification,
                    s.height);
      EXPECT_LE(v.drawnHidden.length, 10) << view << ": drawn over hidden " << v.drawnHidden.where;
      EXPECT_LE(v.drawnStray.length, 3) << view << ": drawn over no line " << v.drawnStray.where;
      EXPECT_LE(v.seenDropped.length, interior_sight::kBesideAFace) << view << ": seen, not drawn " << v.seenDropped.where;
    }
  }
  EXPECT_TRUE(ui.boxes().empty()) << "no run-time error ended a view";
}

}  // namespace
