// The broad phase of the interior hidden-line pass changes nothing: for the sample's rooms seen
// toward a window, a door and across the room, and for a row of four copies of each room model
// set back from the eye, the picture segments, the faces left switched on and the canvas are
// the same with the bins as with every segment tested against every face.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <array>
#include <vector>

#include "bench/house_row.h"
#include "common/canvas/box_bins.h"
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

struct PassOutput {
  std::vector<std::array<int16_t, 7>> segments;
  std::vector<int16_t> faceCorners;
  QImage canvas;
};

class InteriorBroadPhaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!interior_test::SampleBuilt()) GTEST_SKIP() << "sample project not built";
    interior_test::OpenSampleInterior(P);
  }
  void TearDown() override {
    common::gHiddenLineBroadPhase = true;
    common::gBroadPhaseMinFaces = common::kBroadPhaseMinFaces;
    P.QuitConfirmed = 1;
  }
  // The model of the room seen from eye toward target, and its wire view.
  void Build(float eyeX, float eyeY, float targetX, float targetY) {
    P.ClickX(1) = eyeX, P.ClickY(1) = eyeY;
    P.CursorX = targetX, P.CursorY = targetY;
    P.CurrentTool = plan::interior::kViewpoint;
    plan::InteriorPerspectiveView(P);
  }
  PassOutput Pass(bool broad) {
    plan::InteriorViewWork& W = P.InteriorView;
    common::gHiddenLineBroadPhase = broad;
    common::gBroadPhaseMinFaces = 0;  // small models through the bins too
    P.CurrentTool = plan::interior::kHiddenLines;
    plan::InteriorPerspectiveView(P);
    common::gHiddenLineBroadPhase = true;
    common::gBroadPhaseMinFaces = common::kBroadPhaseMinFaces;
    PassOutput out;
    for (int i = 1; i < W.ViewSettings(1, 1); ++i) {
      std::array<int16_t, 7> r{};
      for (int k = 0; k < 7; ++k) r[k] = W.PerspSegments(k + 1, i);
      out.segments.push_back(r);
    }
    for (int f = 1; f < W.ViewSettings(1, 2); ++f)
      out.faceCorners.push_back(W.PerspPolygonInfo(8, f));
    out.canvas = P.FormPSZ().Surface().Image().copy();
    return out;
  }
  // In a row the first room's walls hide the rooms beside and behind it.
  void ExpectSame(const char* name, bool someHidden) {
    SCOPED_TRACE(name);
    const PassOutput every = Pass(false);
    const PassOutput broad = Pass(true);
    int hidden = 0;
    for (const auto& s : every.segments) hidden += s[6] == 0;
    EXPECT_GT(every.segments.size(), 12u);
    if (someHidden) {
      EXPECT_GT(hidden, 0);
    }
    EXPECT_EQ(broad.segments, every.segments);
    EXPECT_EQ(broad.faceCorners, every.faceCorners);
    EXPECT_TRUE(broad.canvas == every.canvas);
    EXPECT_TRUE(ui.boxes().empty()) << "no run-time error ended the views";
  }

  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
};

TEST_F(InteriorBroadPhaseTest, TheSampleRoomsAndRowsOfFourAreDrawnTheSame) {
  struct Sight {
    const char* name;
    float eyeX, eyeY, targetX, targetY;
  };
  // The rows stand away from the eye, so that rooms beside the first stay within the picture.
  constexpr int kPush = 3000;
  // The house's own points (60, 240) toward (0, 240) and so on, moved by its north-west
  // corner's (32, 39) canvas units.
  const Sight sights[] = {{"toward the window", 92, 279, 32, 279},
                          {"toward the door", 272, 274, 272, 327},
                          {"across the room", 62, 339, 232, 239}};
  for (const Sight& s : sights) {
    SCOPED_TRACE(s.name);
    Build(s.eyeX, s.eyeY, s.targetX, s.targetY);
    ExpectSame("one room", false);
    plan::InteriorViewWork& W = P.InteriorView;
    int edgeEnd = W.ModelSegmentCount, faceEnd = W.ViewSettings(1, 2);
    ASSERT_TRUE(house_row::BuildViewModelRow(W.Entities2D, edgeEnd, W.RoofLines,
                                             W.RoofTileLines, faceEnd, 4,
                                             plan::interior::kRoomSegments,
                                             plan::interior::kRoomFaces, 2, kPush));
    W.ModelSegmentCount = int16_t(edgeEnd);
    W.ViewSettings(1, 2) = int16_t(faceEnd);
    ExpectSame("row of four", true);
  }
}

}  // namespace
