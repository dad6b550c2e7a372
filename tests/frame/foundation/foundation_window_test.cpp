// The foundation plan of the sample project through the main window: a new plan laid out from
// SAMPLE's ground floor, a footing, an anchor bolt and a slab added by clicks on the canvas,
// saved, and reopened as stored. With RALVIK_FRAME_SHOTS set to a folder, the canvas and the
// main window are written there as PNG pictures.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/foundation/foundation_palettes.h"
#include "frame/shell/mdi_k_form.h"
#include "platform/pixel_surface.h"
#include "tests/frame/foundation/foundation_fixture.h"

namespace {

using foundation_test::Elements;
using platform::MsgResult;

class FoundationWindow : public frame_test::FrameSampleTest {
 protected:
  // Clicks of the chosen tool, each on the cursor of a mouse move, put on the very point (the
  // cursor snaps to a pitch counted from the view's corner).
  void Clicks(std::vector<std::pair<float, float>> points) {
    for (const auto& [x, y] : points) {
      P.ForkSakuz().Picture3_MouseMove(0, 0, x, y);
      P.CursorX = x;
      P.CursorY = y;
      P.ForkSakuz().Picture3_MouseDown(1, 0, x, y);
    }
  }
  Elements Table() const { return foundation_test::FoundationTable(P); }
};

TEST_F(FoundationWindow, SampleLaidOutEditedSavedAndReopened) {
  if (!ChooseSample({"SAMPLE.M1", "MPLNDAT.IDX"})) GTEST_SKIP() << "the sample project was not built";
  main.Fmenu3_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeFoundation);
  const float laid = P.FoundationCount;
  EXPECT_GT(laid, 20.0f);
  EXPECT_EQ(world.Msg(), QString());
  // The house's north-west corner stands at (32, 39) canvas units: the points below are the
  // house's own (x, y) from it, moved by (32, 39).
  // A footing across the porch, (192, 336)-(288, 336).
  Clicks({{224, 375}, {320, 375}});
  // An anchor bolt on the first wall's footing at (100, 0), and one beside it at (100, 30) that
  // is refused.
  auto& palette = dynamic_cast<frame::FoundationPalette&>(P.ForkKiso());
  palette.Option1_Click(3);
  Clicks({{132, 39}});
  Clicks({{132, 69}});
  // A slab in the entrance hall, (200, 200)-(280, 280), closed on its first point.
  palette.Option1_Click(5);
  Clicks({{232, 239}, {312, 239}, {312, 319}, {232, 319}, {232, 239}});
  const Elements edited = Table();
  int bolts = 0, edges = 0, hatch = 0;
  for (const auto& e : edited) {
    bolts += e.kind == 5;
    edges += e.kind == 8;
    hatch += e.kind == 15;
  }
  EXPECT_EQ(bolts, 1);
  EXPECT_EQ(edges, 4);
  EXPECT_GT(hatch, 3);
  EXPECT_EQ(edited[static_cast<size_t>(laid) - 1], (foundation_test::Element{2240, 3750, 3200, 3750, 1}));
  P.ForkSakuz().Picture3_MouseMove(0, 0, 182, 189);
  Shoot("foundation_edited");

  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  main.Fmenu3_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeFoundation);
  Shoot("foundation_reopened");
  // The save cleaned the table up: the same elements, the deleted ones squeezed out.
  Elements live;
  for (const auto& e : edited)
    if (e.kind != 0) live.push_back(e);
  EXPECT_EQ(Table().size(), live.size());
  P.QuitConfirmed = 1;
}

}  // namespace
