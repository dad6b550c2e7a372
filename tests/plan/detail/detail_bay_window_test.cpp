// The bay windows of a new detailed plan with their fittings: sashes, swing doors, single
// sliding doors, fixed windows and folding doors drawn along the outline, on small authored bay
// windows whose rows are worked out by hand.
//
// Most cases use one outline at module 1820 and wall 105 mm (m = 96 / 1820 = 0.05275 canvas units
// a mm, H = 2.769): waist wall 318 (1000, 0)-(2000, 0), wall 301 down to (1000, 500), the front
// element (1000, 500)-(2000, 500), wall 301 back up from (2000, 500). After the move and the two
// inward mitres the front item runs (1074, 491)-(1926, 491); its fitting segment is 20 mm
// shorter at both ends and 35 mm to its left: (1084.55, 472.54)-(1915.45, 472.54), L = 83.090,
// c = 1, s = 0, so the frame point (a, b) lies at (1084.55 + 10 a, 472.54 + 10 b) tenths.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <vector>

#include "plan/detail/detail_generation.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/canvas_views.h"
#include "plan/shell/form_sakuz.h"
#include "platform/picture_box.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/detail/detail_new_plan_fixture.h"

namespace plan::detail_test {
namespace {

using namespace ralvik_test;

class DetailBayWindowTest : public DetailNewPlanTest {
 protected:
  // The rows of the bay-window pass: those after the generation's rows for the waist wall.
  std::vector<Item> BayRows(const std::vector<Item>& all) {
    if (waistRows_ < 0) {
      AddElement(P, 1, 318, 1000, 0, 2000, 0);
      waistRows_ = static_cast<int>(Generate().size());
    }
    return {all.begin() + std::min<size_t>(all.size(), waistRows_), all.end()};
  }
  // The worked outline with the front element given; its rows of the bay-window pass. With
  // `wallsTurned` its waist wall and walls are stored from their other ends.
  std::vector<Item> Outline(int16_t kind, int16_t code, int16_t height, bool stored = true,
                            bool wallsTurned = false) {
    const auto wall = [&](int16_t k, int x1, int y1, int x2, int y2) {
      if (wallsTurned) {
        AddElement(P, 1, k, x2, y2, x1, y1);
      } else {
        AddElement(P, 1, k, x1, y1, x2, y2);
      }
    };
    wall(318, 1000, 0, 2000, 0);
    wall(301, 1000, 0, 1000, 500);
    if (stored)
      AddElement(P, 1, kind, 1000, 500, 2000, 500, code, height, 1800);
    else
      AddElement(P, 1, kind, 2000, 500, 1000, 500, code, height, 1800);
    wall(301, 2000, 500, 2000, 0);
    return BayRows(Generate());
  }
  // The front item's fitting: the pass's rows between its ticks and the last two items' bands.
  // The marks (4), the cut pieces (4) and the first items' bands (2 + 2) come before.
  static std::vector<Item> Fitting(const std::vector<Item>& bay) {
    if (bay.size() < 20) return {};
    return {bay.begin() + 16, bay.end() - 4};
  }
  int waistRows_ = -1;
};

TEST_F(DetailBayWindowTest, AWallInFrontDrawsOnlyBandsMarksAndCorners) {
  const std::vector<Item> bay = Outline(301, 0, 0);
  // 4 marks, 4 cut pieces, and the band line and the item of each of the five items.
  ASSERT_EQ(bay.size(), 18u);
  EXPECT_EQ(bay[0], (Item{2000, -51, 2028, -51, 1}));
  EXPECT_EQ(bay[12], (Item{1074, 454, 1926, 454, 1}));  // the front's band line
  EXPECT_EQ(bay[13], (Item{1074, 491, 1926, 491, 1}));  // the front item itself
}

// The outline grows from its waist wall's first end and lies to one side of it: its waist wall
// is read from its left end, as the plan input stores it, and its walls join it either way, so
// the worked outline stored from the other ends draws the same rows.
TEST_F(DetailBayWindowTest, TheOutlineStoredFromItsOtherEndsDrawsTheSame) {
  const std::vector<Item> bay = Outline(306, 0, 900);
  ASSERT_GE(bay.size(), 18u);
  EXPECT_EQ(bay[12], (Item{1074, 454, 1926, 454, 1}));  // the front's band line
  EXPECT_EQ(bay[13], (Item{1074, 491, 1926, 491, 1}));  // the front item itself
  EXPECT_EQ(Outline(306, 0, 900, true, true), bay);
}

TEST_F(DetailBayWindowTest, FixedWindowIsOneLeafOnTheFittingSegment) {
  const std::vector<Item> bay = Outline(306, 0, 900);
  // Ticks 20 mm inside both ends of the front, then the leaf: stiles 60 mm (3.165 units) long,
  // 10 mm (0.527) either side of the segment, and the middle line between them.
  EXPECT_EQ(bay[14], (Item{1085, 454, 1085, 491, 1}));
  EXPECT_EQ(bay[15], (Item{1915, 454, 1915, 491, 1}));
  const std::vector<Item> want = {
      {1085, 467, 1116, 467, 1}, {1116, 467, 1116, 478, 1}, {1085, 478, 1116, 478, 1},
      {1085, 467, 1085, 478, 1}, {1884, 467, 1915, 467, 1}, {1915, 467, 1915, 478, 1},
      {1884, 478, 1915, 478, 1}, {1884, 467, 1884, 478, 1}, {1116, 473, 1884, 473, 1}};
  EXPECT_EQ(Fitting(bay), want);
}

TEST_F(DetailBayWindowTest, SashLeavesTicksAndShutterParts) {
  // Leaves by the thousands digit (0 counts as 2), nine rows a leaf, and the 600 mm ticks.
  struct Case {
    int16_t code, height;
    size_t rows;
  };
  const Case cases[] = {
      {3000, 0, 3 * 9 + 2}, {4000, 0, 4 * 9 + 3}, {0, 0, 2 * 9 + 1},     {1000, 0, 2 * 9 + 1},
      {2000, 0, 2 * 9 + 1}, {5000, 0, 2 * 9 + 1}, {6, 0, 2 * 9 + 1},     // no fitting height
      {6, 900, 19 + 18},    {5, 900, 19 + 18},    {4, 900, 19 + 17 * 4}, // box, box, line
      {0, 900, 19},         {16, 900, 19 + 17 * 4}, {31, 900, 19 + 18}};
  std::vector<std::vector<Item>> fit;
  for (const Case& c : cases) {
    fit.push_back(Fitting(Outline(302, c.code, c.height)));
    EXPECT_EQ(fit.back().size(), c.rows) << c.code << " " << c.height;
  }
  // Three leaves on tracks -15, 0, +15 mm, 26 mm thick, overlapping 60 mm at L/3 and 2L/3.
  const std::vector<Item>& three = fit[0];
  ASSERT_EQ(three.size(), 29u);
  EXPECT_EQ(three[0], (Item{1085, 458, 1116, 458, 1}));  // first stile at -15 - 13 mm
  EXPECT_EQ(three[17], (Item{1377, 473, 1623, 473, 1}));  // the middle leaf's line
  EXPECT_EQ(three[27], (Item{1362, 314, 1362, 631, 1}));  // tick at L/3
  EXPECT_EQ(three[28], (Item{1638, 314, 1638, 631, 1}));  // tick at 2L/3
  // Pattern 6: the box behind the start, half a module (480 tenths) beyond it, on the left.
  const std::vector<Item>& boxStart = fit[7];
  EXPECT_EQ(boxStart[19], (Item{609, 442, 1085, 442, 1}));   // (0, -58 mm)-(8 mm - 48, -58 mm)
  EXPECT_EQ(boxStart[25], (Item{605, 446, 1931, 446, 1}));   // (L + 30 mm, -50 mm)-(-48, -50 mm)
  EXPECT_EQ(boxStart[31], (Item{605, 449, 628, 449, 1}));    // (-48, -45 mm)-(45 mm - 48, ..)
  // Pattern 5: its box stands at the same (west) end but below the front (larger y), on the
  // item's right: the box of pattern 6 mirrored across the segment (y 472.54): 58 mm (30.59
  // tenths) and 50 mm (26.37) below it.
  const std::vector<Item>& boxBelow = fit[8];
  EXPECT_EQ(boxBelow[19], (Item{609, 503, 1085, 503, 1}));
  EXPECT_EQ(boxBelow[25], (Item{605, 499, 1931, 499, 1}));
  // Pattern 4: squares of 1.6 units every 5 units from 1.6 before the start, 45 mm + 3.6 out;
  // L2 = 84.69, so counters 1 .. 81: 17 squares.
  const std::vector<Item>& line = fit[9];
  EXPECT_EQ(line[19], (Item{1069, 397, 1069, 413, 1}));
  EXPECT_EQ(line[20], (Item{1069, 397, 1085, 397, 1}));
}

TEST_F(DetailBayWindowTest, TheShutterLineCountIsTheRoundedLengthTakenOnce) {
  // A front of 259 tenths: L = (111 - 21.10) / 10, L2 = L + 1.6 = 10.59, bound 11, squares at
  // 1, 6 and 11; 257 tenths: L2 = 10.39, bound 10, two squares.
  for (const auto& [width, squares] : {std::pair{259, 3}, std::pair{257, 2}}) {
    AddElement(P, 1, 318, 1000, 0, 1000 + width, 0);
    AddElement(P, 1, 301, 1000, 0, 1000, 500);
    AddElement(P, 1, 302, 1000, 500, 1000 + width, 500, 4, 900, 1800);
    AddElement(P, 1, 301, 1000 + width, 500, 1000 + width, 0);
    const std::vector<Item> fit = Fitting(BayRows(Generate()));
    EXPECT_EQ(fit.size(), static_cast<size_t>(19 + 4 * squares)) << width;
  }
}

TEST_F(DetailBayWindowTest, SwingDoorsArcFromTheirDirection) {
  // Left to right, σ +1: the door 20 mm thick on the segment, the 600 mm line at L/2, the open
  // leaf at the start reaching L + 10 mm into the house, the arc from 0 about (0, -10 mm).
  const std::vector<Item> fwd = Fitting(Outline(304, 0, 0));
  const std::vector<Item> one = {
      {1085, 467, 1915, 467, 1}, {1915, 467, 1915, 478, 1}, {1085, 478, 1915, 478, 1},
      {1085, 467, 1085, 478, 1}, {1500, 314, 1500, 631, 1}, {1085, -364, 1085, 467, 1},
      {1085, 467, 831, 0, 2575}};
  EXPECT_EQ(fwd, one);
  // A pair of leaves: both open leaves L/2 + 10 mm long, arcs of radius L/2 from 0 and π/2.
  const std::vector<Item> pair = Fitting(Outline(304, 20000, 0));
  ASSERT_EQ(pair.size(), 9u);
  EXPECT_EQ(pair[5], (Item{1085, 52, 1085, 467, 1}));
  EXPECT_EQ(pair[6], (Item{1915, 52, 1915, 467, 1}));
  EXPECT_EQ(pair[7], (Item{1085, 467, 415, 0, 2575}));
  EXPECT_EQ(pair[8], (Item{1915, 467, 415, 1571, 4145}));
  // Stored from right to left it joins reversed (σ negated), and the fitting segment is turned
  // back: the door is drawn as stored, hinged at the right, its leaf out of the house, the arc
  // from π (c below 0), its centre 10 mm on the other side.
  const std::vector<Item> rev = Fitting(Outline(304, 0, 0, false));
  ASSERT_EQ(rev.size(), 7u);
  EXPECT_EQ(rev[4], (Item{1500, 314, 1500, 631, 1}));
  EXPECT_EQ(rev[5], (Item{1915, 478, 1915, 1309, 1}));
  EXPECT_EQ(rev[6], (Item{1915, 478, 831, 3142, 5715}));
  // Code 1000 (σ -1) stored right to left: the leaf into the house again, from the right end.
  const std::vector<Item> revMinus = Fitting(Outline(304, 1000, 0, false));
  ASSERT_EQ(revMinus.size(), 7u);
  EXPECT_EQ(revMinus[5], (Item{1915, -364, 1915, 467, 1}));
}

TEST_F(DetailBayWindowTest, SingleSlidingDoorsByTheirSide) {
  // σ +1 (thousands digit 0): 4 band rows, a leaf, 21 items; σ -1: 4, a leaf, 15 items. The
  // lines of no length at (L/2, 0) and the doubled track line are written as they stand.
  const std::vector<Item> plus = Fitting(Outline(305, 0, 0));
  ASSERT_EQ(plus.size(), 4u + 9u + 20u);
  const Item zero{1500, 473, 1500, 473, 1};
  EXPECT_EQ(Count(plus, zero), 3);
  EXPECT_EQ(Count(plus, Item{1085, 473, 1500, 473, 1}), 2);
  EXPECT_EQ(plus.back(), (Item{1708, 314, 1708, 631, 1}));  // the tick at 3L/4
  // The band 50 mm wide left of the segment: (0, -50 mm)-(L, -50 mm) first.
  EXPECT_EQ(plus[0], (Item{1085, 446, 1915, 446, 1}));
  const std::vector<Item> minus = Fitting(Outline(305, 1000, 0));
  ASSERT_EQ(minus.size(), 4u + 9u + 14u);
  EXPECT_EQ(Count(minus, zero), 3);
  EXPECT_EQ(minus.back(), (Item{1708, 314, 1708, 631, 1}));
}

TEST_F(DetailBayWindowTest, FoldingDoorMarkByCode) {
  // Two leaves over the halves, then the mark 5 mm off the axis rising to L/4 at a quarter.
  const std::vector<Item> first = Fitting(Outline(311, 0, 0));
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first[18], (Item{1085, 475, 1292, 680, 1}));
  EXPECT_EQ(first[19], (Item{1292, 680, 1500, 475, 1}));
  const std::vector<Item> second = Fitting(Outline(311, 10000, 0));
  ASSERT_EQ(second.size(), 20u);
  EXPECT_EQ(second[18], (Item{1500, 475, 1708, 680, 1}));
  EXPECT_EQ(second[19], (Item{1708, 680, 1915, 475, 1}));
  // Code 1000: the mark on the other side; 20000 as 0.
  const std::vector<Item> other = Fitting(Outline(311, 1000, 0));
  ASSERT_EQ(other.size(), 20u);
  EXPECT_EQ(other[18], (Item{1085, 470, 1292, 265, 1}));
  EXPECT_EQ(Fitting(Outline(311, 20000, 0)), first);
}

TEST_F(DetailBayWindowTest, AStraightJointAndTwoOutlinesOnAFloor) {
  // A front of two collinear fixed windows: the joint at 1500 turns by π and adds nothing.
  AddElement(P, 1, 318, 1000, 0, 2000, 0);
  AddElement(P, 1, 301, 1000, 0, 1000, 500);
  AddElement(P, 1, 306, 1000, 500, 1500, 500, 0, 900, 1800);
  AddElement(P, 1, 306, 1500, 500, 2000, 500, 0, 900, 1800);
  AddElement(P, 1, 301, 2000, 500, 2000, 0);
  const std::vector<Item> split = BayRows(Generate());
  ASSERT_EQ(split.size(), 4u + 4u + 2 + 2 + 13 + 13 + 2 + 2);
  EXPECT_EQ(split[12], (Item{1074, 454, 1500, 454, 1}));
  EXPECT_EQ(split[13], (Item{1074, 491, 1500, 491, 1}));
  EXPECT_EQ(split[25], (Item{1500, 454, 1926, 454, 1}));
  EXPECT_EQ(split[26], (Item{1500, 491, 1926, 491, 1}));

  // A door with σ -1 read before a sash: the sash still takes its shutter box from its own
  // fitting height, (0, -58 mm)-(8 mm - 48, -58 mm) from its segment's start (1510.55, 472.54).
  AddElement(P, 1, 318, 1000, 0, 2000, 0);
  AddElement(P, 1, 301, 1000, 0, 1000, 500);
  AddElement(P, 1, 304, 1000, 500, 1500, 500, 1000, 0, 1800);
  AddElement(P, 1, 302, 1500, 500, 2000, 500, 6, 900, 1800);
  AddElement(P, 1, 301, 2000, 500, 2000, 0);
  EXPECT_EQ(Count(Generate(), Item{1035, 442, 1511, 442, 1}), 1);

  // Two bay windows side by side sharing the point (2000, 0) and a side line: the second one's
  // wall is stored before the first one's closing wall, so the first outline takes it (reversed)
  // and the second takes the other. Each window is drawn once, with its own fitting.
  AddElement(P, 1, 318, 1000, 0, 2000, 0);
  AddElement(P, 1, 301, 1000, 0, 1000, 500);
  AddElement(P, 1, 306, 1000, 500, 2000, 500, 0, 900, 1800);
  AddElement(P, 1, 301, 2000, 0, 2000, 500);  // the second window's side, stored downward
  AddElement(P, 1, 301, 2000, 500, 2000, 0);
  AddElement(P, 1, 318, 2000, 0, 3000, 0);
  AddElement(P, 1, 304, 2000, 500, 3000, 500);
  AddElement(P, 1, 301, 3000, 500, 3000, 0);
  const std::vector<Item> all = Generate();
  const Item leafLine{1116, 473, 1884, 473, 1};
  const Item arc{2085, 467, 831, 0, 2575};  // the door's arc, as in the window at 1000 + 1000
  EXPECT_EQ(Count(all, leafLine), 1);
  EXPECT_EQ(Count(all, arc), 1);
  EXPECT_EQ(Count(all, Item{1074, 491, 1926, 491, 1}), 1);
  EXPECT_EQ(Count(all, Item{2074, 491, 2926, 491, 1}), 1);
}

TEST_F(DetailBayWindowTest, AnElementOfNoLengthInTheOutlineEndsNothing) {
  // A fixed window of no length at the left front corner joins the outline (its start is the
  // open end, which stays). Its direction counts as 0 (+x) instead of ending the new plan: the
  // corner before it is mitred into it (cut pieces at (1037, 454)-(1037, 491)-(1074, 491)),
  // leaving it 37 tenths long and reversed, and the front after it meets it at t = 0: the front
  // keeps its moved start 1037, so its leaf's middle line starts at 1047.55 + 31.65.
  AddElement(P, 1, 318, 1000, 0, 2000, 0);
  AddElement(P, 1, 301, 1000, 0, 1000, 500);
  AddElement(P, 1, 306, 1000, 500, 1000, 500, 0, 900, 1800);
  AddElement(P, 1, 306, 1000, 500, 2000, 500, 0, 900, 1800);
  AddElement(P, 1, 301, 2000, 500, 2000, 0);
  const std::vector<Item> rows = Generate();
  EXPECT_EQ(ui.boxes().size(), 1u);  // the question only, no error
  EXPECT_EQ(Count(rows, Item{1037, 454, 1037, 491, 1}), 1);
  EXPECT_EQ(Count(rows, Item{1037, 491, 1074, 491, 1}), 2);  // the cut piece, then the item
  EXPECT_EQ(Count(rows, Item{1079, 473, 1884, 473, 1}), 1);
}

TEST_F(DetailBayWindowTest, AHouseWithTwoBayWindows) {
  // A 3 x 2 module house: below, a bay window with a fixed window on its left side, a sash with
  // its shutter box (pattern 6) in front and a swing door on the right; above, one with a single
  // sliding door and a folding door in front.
  const int T = 1920, B = 3840, X = 2880;
  AddWall(P, 1, 0, T, 960, T);
  AddElement(P, 1, 318, 1920, T, 960, T);
  AddWall(P, 1, 1920, T, X, T);
  AddWall(P, 1, X, T, X, B);
  AddWall(P, 1, X, B, 1920, B);
  AddElement(P, 1, 318, 960, B, 1920, B);
  AddWall(P, 1, 960, B, 0, B);
  AddWall(P, 1, 0, B, 0, T);
  AddRoom(P, 1, 3, 0, T, X, B);
  AddElement(P, 1, 306, 960, B, 960, B + 480, 0, 900, 1800);
  AddElement(P, 1, 302, 960, B + 480, 1920, B + 480, 6, 900, 1800);
  AddElement(P, 1, 304, 1920, B, 1920, B + 480, 0, 0, 1800);
  AddElement(P, 1, 301, 1920, T, 1920, T - 480);
  AddElement(P, 1, 305, 1920, T - 480, 1440, T - 480, 0, 0, 1800);
  AddElement(P, 1, 311, 1440, T - 480, 960, T - 480, 0, 0, 1800);
  AddElement(P, 1, 301, 960, T - 480, 960, T);
  const std::vector<Item> rows = Generate();
  // The generation leaves the lower waist wall running from (960, B) to (1920, B), so its
  // outline starts at (1920, B) with the door, joined forward: moved to x = 1883 (70 mm in),
  // from y = B + 46 (the stub's end) to B + 489 with an outward corner there. Its fitting runs
  // down at x = 1901.46 from y = B + 56.55, L = 42.19; σ +1: the arc about the point 10 mm
  // further out, from 4.71555 (3π/2 less the vertical door's arcsine) to just past 0.
  EXPECT_EQ(Count(rows, Item{1907, 3897, 422, 4716, 1005}), 1);
  P.PlanZoom = 2;
  DetailRedraw(P);
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (folder.isEmpty()) return;
  const QString out = QString::fromLocal8Bit(folder);
  P.FormSakuz().Surface().Image().save(out + "/detail_bay_windows.png");
  // The plan file too, to open the house in the program itself.
  QFile::remove(out + "/BAYHOUSE.M1");
  QFile::copy(P.Folders(1) + P.ProjectName + ".M1", out + "/BAYHOUSE.M1");
  // Each bay window through the canvas's zoom window.
  const auto zoom = [&](float x1, float y1, float x2, float y2, const char* name) {
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = x2;
    P.CursorY = y2;
    PlanCanvasZoomWindow(P);
    P.FormSakuz().Surface().Image().save(out + "/" + name);
  };
  zoom(86, 376, 202, 446, "detail_bay_window_below.png");
  PlanCanvasWholeView(P);
  P.FormSakuz().OnRedraw();
  zoom(86, 140, 202, 210, "detail_bay_window_above.png");
}

TEST_F(DetailBayWindowTest, AShutterBoxBeyondTheSheetEndsTheNewPlanOnce) {
  // A sash with its box at its east end (pattern 7), 48 units (480 tenths) beyond x = 32663: no
  // 16-bit coordinate holds it. One report, the new plan left unmade, no work file kept behind.
  AddElement(P, 1, 318, 31800, 0, 32700, 0);
  AddElement(P, 1, 301, 31800, 0, 31800, 500);
  AddElement(P, 1, 302, 31800, 500, 32700, 500, 7, 900, 1800);
  AddElement(P, 1, 301, 32700, 500, 32700, 0);
  common::ContentBoxes boxes;
  common::Guard g = P.MakeGuard();
  ASSERT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
  ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"));
  ui.Answer(MsgResult::OK);
  P.DrawingMode = kModeIdle;
  M().Fmenu111_Click();
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_TRUE(ui.boxes()[1].prompt.endsWith(QStringLiteral("エラーコード =  6")));
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHSnew.Loaded());
  EXPECT_FALSE(P.FormHSsk.Loaded());
  for (const char* name : {"DMH.KIG", "DMH.HXS", "DMH.DMD"})
    EXPECT_FALSE(QFile::exists(P.ProgramFolder + name)) << name;
}

TEST_F(DetailBayWindowTest, ThePassesOwnRowsStopAtFiveThousandAFloorButAllAreDrawn) {
  // The build's pass counts its own rows from 1 a floor. The worked outline with a wall in
  // front, run straight on the pass: once freshly, once with floor 1 already holding 4999 rows
  // of the pass. Its first row is the 5000th and written; the rest are drawn on the sheet only
  // and the count stays at 5001. Floor 2, with the same outline and its own count, loses nothing.
  OpenDetailSheets(P);
  common::VbArray<int16_t> bay;
  bay.ReDim(1, 8, 1, 5, 1, 3010);
  int16_t bayCount[6] = {0, 1, 1, 1, 1, 1};
  const int16_t outline[4][5] = {{1000, 0, 2000, 0, 318},
                                 {1000, 0, 1000, 500, 301},
                                 {1000, 500, 2000, 500, 301},
                                 {2000, 500, 2000, 0, 301}};
  for (int floor : {1, 2})
    for (const auto& e : outline) {
      const int n = bayCount[floor]++;
      for (int k = 1; k <= 5; ++k) bay(k, floor, n) = e[k - 1];
    }
  detail::DetailWork w(P.ProgramFolder);
  w.m = 96.0f / 1820;
  w.H = 5040.0f / 1820;
  const auto pass = [&](int16_t floor1Count) {
    for (int f = 0; f < 5; ++f) P.FormHSnew().Picture1[f]->Canvas().Cls();
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    P.EntityCount2D(1) = floor1Count;
    w.lines.OpenOutput(w.Path(detail::kLineWorkFile));
    detail::BuildBayWindowDetails(P, w, bay, bayCount);
    QFile f(w.Path(detail::kLineWorkFile));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> rows = f.readAll().split('\n');
    rows.removeLast();  // after the last line's end
    return std::pair{rows, P.FormHSnew().Picture1[0]->Canvas().Image()};
  };
  const auto [fresh, freshSheet] = pass(1);
  ASSERT_EQ(fresh.size(), 36);  // 18 rows on each floor
  EXPECT_EQ(P.EntityCount2D(1), 19);
  const auto [full, fullSheet] = pass(5000);
  EXPECT_EQ(P.EntityCount2D(1), 5001);
  EXPECT_EQ(P.EntityCount2D(2), 19);
  // The first mark, (2000, -51)-(2028, -51), then floor 2's rows as before.
  ASSERT_EQ(full.size(), 19);
  EXPECT_EQ(full[0], QByteArray(" 1 , 2000 ,-51 , 2028 ,-51 , 1 \r"));
  EXPECT_EQ(full.mid(1), fresh.mid(18));
  EXPECT_EQ(fullSheet, freshSheet);
  P.FormHSnew().Picture1[0]->Canvas().Cls();
  EXPECT_NE(fullSheet, P.FormHSnew().Picture1[0]->Canvas().Image());  // not a blank sheet
  w.Discard();
  CloseDetailSheets(P);
}

// Tests that make several plans one after another rely on each starting from empty tables:
// the next plan's first item at index 1, not after the emptied items of the last one.
TEST_F(DetailNewPlanTest, EachPlanStartsFromEmptyTables) {
  AddWall(P, 1, 0, 0, 960, 0);
  AddRoom(P, 1, 3, 0, 0, 960, 960);
  ASSERT_FALSE(Generate().empty());
  EXPECT_EQ(AddWall(P, 1, 0, 0, 960, 0), 1);
  EXPECT_EQ(AddRoom(P, 1, 3, 0, 0, 960, 960), 1);
}

}  // namespace
}  // namespace plan::detail_test
