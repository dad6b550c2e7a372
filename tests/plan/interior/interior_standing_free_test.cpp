// What stands free in a room in the interior view: a column of every kind straight ahead of the
// eye and just beside its line of sight, and between the eye and the line where the view's edges
// meet the room's walls; a waist wall standing as a kitchen island, seen from in front, from
// behind, beside it, along it and off its line. A column's four vertical edges stand in the
// model where its corners are, from the storey top to the floor, and the hidden-line picture
// breaks the far wall's floor and top lines exactly over the column's outline, worked out by
// hand from the plan and the viewpoint; the island is held against rays from the eye on the
// room with the island as a closed box worked out from the plan.
#include <QSlider>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "plan/interior/interior_model_stores.h"
#include "plan/perspective/form_tnew.h"
#include "tests/plan/interior/interior_fixture.h"
#include "tests/plan/interior/interior_sight_check.h"
#include "tests/support/joined_lines.h"

using namespace plan;
using namespace plan::interior;

namespace {

// The storey of the fixture's project (foundation 500, girder 3000, module 1820): its top as a
// picture height; the floor is 6150. Walls 105 mm: a column of kind 3 is 2 x 37 square.
constexpr int kStoreyTop = 4832, kFloor = 6150;

struct Vec {
  double x, y;
};

// The view frame of an eye looking toward a point, by hand: along the view and across it, toward
// the viewer's right (the plan's y grows down the screen, so looking along +x the right is +y).
struct Frame {
  Vec eye, along, right;
  Frame(Vec e, Vec toward) : eye(e) {
    const double dx = toward.x - e.x, dy = toward.y - e.y, l = std::hypot(dx, dy);
    along = {dx / l, dy / l};
    right = {-along.y, along.x};
  }
  double Across(Vec p) const { return (p.x - eye.x) * right.x + (p.y - eye.y) * right.y; }
  double Along(Vec p) const { return (p.x - eye.x) * along.x + (p.y - eye.y) * along.y; }
  // The point as the model stores it: the eye keeps its plan coordinates.
  Vec Turned(Vec p) const { return {eye.x + Across(p), eye.y + Along(p)}; }
};

class InteriorStandingFree : public interior_test::RoomModelTest {
 protected:
  void SetUp() override {
    RoomModelTest::SetUp();
    Start();
  }

  // The picture as drawn: (x', z') of each line the hidden-line view kept.
  std::vector<joined_lines::Segment> Picture() {
    std::vector<joined_lines::Segment> out;
    for (int i = 1; i < W().ViewSettings(1, 1); ++i)
      if (W().PerspSegments(7, i) != 0)
        out.push_back({double(W().PerspSegments(1, i)), double(W().PerspSegments(3, i)),
                       double(W().PerspSegments(4, i)), double(W().PerspSegments(6, i))});
    return out;
  }
};

// ---------------------------------------------------------------------------------------------
// Columns

// A column of the plan: its kind, fields 6 and 7 (mm), and its half sizes across x and y as the
// interior makes its box (kind 3: the wall's inset, 37; the others field 6 and field 7 × 480 /
// module, rounded).
struct ColumnKind {
  int16_t kind, f6, f7;
  int halfX, halfY;
};
const ColumnKind kColumnKinds[] = {
    {3, 105, 0, 37, 37},      {12, 150, 105, 40, 28}, {13, 105, 150, 28, 40}, {14, 120, 120, 32, 32},
    {15, 150, 150, 40, 40},   {16, 240, 240, 63, 63}, {17, 300, 300, 79, 79},
};

// The room: 3840 x 2880 (x 1280..5120, y 1350..4230), the column at (3200, 2790), all moved by
// (dx, dy): up to the plan canvas's left and upper edges (x -9760, y -4890) or near its right
// and lower ones (16160, 13350).
struct Placing {
  const char* where;
  int dx, dy;
};
const Placing kPlacings[] = {
    {"as drawn", 0, 0}, {"left of and above the origin", -6400, -5600}, {"at the lower right", 11000, 9000}};

// An eye and where it looks, relative to the room as drawn, and the wall the line of sight meets
// behind the column (x1, y1, x2, y2).
struct Sight {
  std::string what;
  Vec eye, toward;
  std::array<int, 4> wallBehind;
};

// The eye `off` across its line of sight from the column's centre, looking along +x, -x, +y, -y,
// and (off a whole number of units along y) at 45°.
std::vector<Sight> SightsAt(int off) {
  const std::string by = " " + std::to_string(off) + " off";
  return {{"along +x" + by, {1760, 2790.0 + off}, {2400, 2790.0 + off}, {5120, 1350, 5120, 4230}},
          {"along -x" + by, {4640, 2790.0 + off}, {4000, 2790.0 + off}, {1280, 1350, 1280, 4230}},
          {"along +y" + by, {3200.0 + off, 1600}, {3200.0 + off, 2000}, {1280, 4230, 5120, 4230}},
          {"along -y" + by, {3200.0 + off, 3980}, {3200.0 + off, 3500}, {1280, 1350, 5120, 1350}},
          {"at 45°, the eye " + std::to_string(off) + " down", {2000, 1590.0 + off},
           {2400, 1990.0 + off}, {1280, 4230, 5120, 4230}}};
}

class InteriorColumnAhead : public InteriorStandingFree {
 protected:
  void Room(const ColumnKind& c, int dx, int dy) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    const int xs[4] = {1280, 5120, 5120, 1280}, ys[4] = {1350, 1350, 4230, 4230};
    for (int i = 0; i < 4; ++i)
      ralvik_test::AddWall(P, 1, xs[i] + dx, ys[i] + dy, xs[(i + 1) % 4] + dx, ys[(i + 1) % 4] + dy);
    for (int i = 0; i < 4; ++i) ralvik_test::AddColumn(P, 1, xs[i] + dx, ys[i] + dy);
    ralvik_test::AddElement(P, 1, c.kind, 3200 + dx, 2790 + dy, 0, 0, c.f6, c.f7);
  }

  // The look at the column from the sight, the room moved by (dx, dy): the model's vertical
  // edges at the column's corners and the far wall's lines broken over its outline.
  void Check(const ColumnKind& c, const Sight& s, int dx, int dy) {
    const Vec eye{s.eye.x + dx, s.eye.y + dy}, toward{s.toward.x + dx, s.toward.y + dy};
    PickView(int(eye.x), int(eye.y), int(toward.x), int(toward.y));
    Tool(kHiddenLines);
    const Frame f(eye, toward);
    // The model: a vertical edge at each corner, storey high.
    double lo = 1e9, hi = -1e9;
    for (const int sx : {-1, 1}) {
      for (const int sy : {-1, 1}) {
        const Vec corner{3200.0 + dx + sx * c.halfX, 2790.0 + dy + sy * c.halfY};
        const Vec at = f.Turned(corner);
        int found = 0;
        for (const auto& m : Segments(W().ModelSegmentCount)) {
          const bool vertical = m[0] == m[3] && m[1] == m[4];
          if (vertical && std::abs(m[0] - at.x) <= 1 && std::abs(m[1] - at.y) <= 1 &&
              std::min(m[2], m[5]) == kStoreyTop && std::max(m[2], m[5]) == kFloor)
            ++found;
        }
        EXPECT_EQ(found, 1) << "the edge at (" << corner.x << ", " << corner.y << ")";
        lo = std::min(lo, f.Across(corner) / f.Along(corner));
        hi = std::max(hi, f.Across(corner) / f.Along(corner));
      }
    }
    // The picture: the column's outline from lo to hi (across over along, times the picture
    // plane's distance); the far wall's floor line and top line drawn up to it on both sides.
    const double k = W().PictureY - eye.y;
    const double left = eye.x + k * lo, right = eye.x + k * hi;
    const double eyeZ = W().EyeLevel;
    const std::vector<joined_lines::Segment> picture = Picture();
    const Vec w1{double(s.wallBehind[0] + dx), double(s.wallBehind[1] + dy)};
    const Vec w2{double(s.wallBehind[2] + dx), double(s.wallBehind[3] + dy)};
    for (const int z : {kFloor, kStoreyTop}) {
      SCOPED_TRACE(z == kFloor ? "the far wall's floor line" : "the far wall's top line");
      // The wall's line in the picture: x' and z' as the depth changes along it.
      const auto project = [&](Vec p) {
        const double r = k / f.Along(p);
        return std::array<double, 2>{eye.x + f.Across(p) * r, eyeZ + (z - eyeZ) * r};
      };
      const auto a = project(w1), b = project(w2);
      const double slope = (b[1] - a[1]) / (b[0] - a[0]);
      std::vector<std::pair<double, double>> on;
      for (const auto& d : picture) {
        const auto off = [&](double x, double zz) { return std::fabs(a[1] + slope * (x - a[0]) - zz); };
        if (d.x1 != d.x2 && off(d.x1, d.y1) <= 1.5 && off(d.x2, d.y2) <= 1.5)
          on.push_back({std::min(d.x1, d.x2), std::max(d.x1, d.x2)});
      }
      // Its drawn stretches, pieces that meet joined.
      std::sort(on.begin(), on.end());
      std::vector<std::pair<double, double>> stretches;
      for (const auto& piece : on) {
        if (!stretches.empty() && piece.first <= stretches.back().second + 1.5)
          stretches.back().second = std::max(stretches.back().second, piece.second);
        else
          stretches.push_back(piece);
      }
      // What the line shows near the column: drawn up to its outline on either side, and
      // nothing between.
      bool upToLeft = false, upToRight = false, across = false;
      for (const auto& [from, to] : stretches) {
        upToLeft = upToLeft || (std::fabs(to - left) <= 5 && from < left - 50);
        upToRight = upToRight || (std::fabs(from - right) <= 5 && to > right + 50);
        across = across || (from < right - 5 && to > left + 5);
      }
      EXPECT_TRUE(upToLeft) << "drawn up to the column's left outline at " << left;
      EXPECT_TRUE(upToRight) << "drawn up to the column's right outline at " << right;
      EXPECT_FALSE(across) << "drawn over the column, " << left << " to " << right;
    }
    // The outline's two verticals drawn.
    for (const double x : {left, right}) {
      bool drawn = false;
      for (const auto& d : picture)
        drawn = drawn || (std::fabs(d.x1 - x) <= 5 && std::fabs(d.x2 - x) <= 5 &&
                          std::fabs(d.y2 - d.y1) > 100);
      EXPECT_TRUE(drawn) << "the column's outline at " << x;
    }
  }
};

// The column on the line of sight, and 5, 10 and 11 off it (at 45°, 0, 4.9, 9.9 and 11.3), of
// every kind, in every direction, placed in three corners of the plan canvas. Looking along x the
// column stands beyond the reference line; looking along y, 1190 ahead, it stands between the eye
// and the line where the view's edges meet the side walls (1611 ahead).
TEST_F(InteriorColumnAhead, OnTheLineOfSightAndBesideIt) {
  int looks = 0;
  for (const ColumnKind& c : kColumnKinds) {
    for (const Placing& at : kPlacings) {
      // The other kinds as drawn only: their boxes differ from kind 3's in size alone.
      if (c.kind != 3 && at.dx != 0) continue;
      Room(c, at.dx, at.dy);
      for (const int off : {0, 5, -10, 11}) {
        std::vector<Sight> sights = SightsAt(off);
        // At 45° the eye moves down by whole units: 7, 14 and 16 put it 4.9, 9.9 and 11.3 off.
        const int down = off == 0 ? 0 : off == 5 ? 7 : off == -10 ? -14 : 16;
        sights[4] = SightsAt(down)[4];
        for (const Sight& s : sights) {
          SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + at.where + ", " + s.what);
          Check(c, s, at.dx, at.dy);
          ++looks;
        }
      }
    }
  }
  EXPECT_EQ(looks, (7 + 2) * 4 * 5);
}

// Looking along y with the column 100 to 400 off the line of sight, 1190 ahead of the eye.
TEST_F(InteriorColumnAhead, LookingAlongYOffTheLine) {
  for (const ColumnKind& c : kColumnKinds) {
    Room(c, 0, 0);
    for (const int off : {100, -250, 400}) {
      const std::vector<Sight> sights = SightsAt(off);
      for (const Sight& s : {sights[2], sights[3]}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + s.what);
        Check(c, s, 0, 0);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A kitchen island

// A kitchen 3840 x 2880 (x 10400..14240, y 9990..12870, at the lower right of the plan canvas)
// with a window north and a door east, and a waist wall standing free in it, (11360, 11430) to
// (13280, 11430): 1100 mm high, its box pulled in by the inset 37 at its ends and 37 to either
// side of its line, x 11397..13243, y 11393..11467, its top at 6150 - 528 = 5622.
class InteriorIsland : public InteriorStandingFree {
 protected:
  // The kitchen through `map` (plan units), moved or turned.
  void Kitchen(const std::function<Vec(Vec)>& map) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    const auto add = [&](int16_t kind, Vec a, Vec b, int16_t f6, int16_t f7, int16_t f8) {
      const Vec p = map(a), q = map(b);
      ralvik_test::AddElement(P, 1, kind, int(p.x), int(p.y), int(q.x), int(q.y), f6, f7, f8);
    };
    add(common::kWall, {10400, 9990}, {11840, 9990}, 0, 0, 0);
    add(common::kSlidingDoor, {11840, 9990}, {12800, 9990}, 2002, 1100, 1800);
    add(common::kWall, {12800, 9990}, {14240, 9990}, 0, 0, 0);
    add(common::kWall, {14240, 9990}, {14240, 11910}, 0, 0, 0);
    add(common::kSwingDoor, {14240, 11910}, {14240, 12390}, 81, 2000, 2000);
    add(common::kWall, {14240, 12390}, {14240, 12870}, 0, 0, 0);
    add(common::kWall, {14240, 12870}, {10400, 12870}, 0, 0, 0);
    add(common::kWall, {10400, 12870}, {10400, 9990}, 0, 0, 0);
    add(common::kWaistWall, {11360, 11430}, {13280, 11430}, 0, 0, 0);
  }
  // The island's box as the rays see it, in the view frame of the model just built.
  interior_sight::Solid Island(const std::function<Vec(Vec)>& map) {
    interior_sight::Solid s;
    const Vec corners[4] = {{11397, 11393}, {13243, 11393}, {13243, 11467}, {11397, 11467}};
    for (const Vec& c : corners) {
      const Vec p = map(c);
      int16_t x = common::CInt(p.x), y = common::CInt(p.y);
      TurnIntoView(B(), x, y);
      s.whole.push_back({double(x), double(y), 0});
    }
    s.cut = s.whole;  // nothing of it is cut away
    s.top = 5622;
    s.bottom = kFloor;
    return s;
  }
};

TEST_F(InteriorIsland, SeenFromInFrontBesideAndOffItsLine) {
  struct Look {
    const char* what;
    Vec eye, toward;
    int eyeSlider = 75, magnification = 75;
  };
  const Look looks[] = {
      {"970 in front", {12320, 12400}, {12320, 10300}},
      {"570 in front", {12320, 12000}, {12320, 10300}},
      {"1400 in front", {12320, 12830}, {12320, 10300}},
      {"970 in front, eye height 50", {12320, 12400}, {12320, 10300}, 50},
      {"970 in front, magnification 100", {12320, 12400}, {12320, 10300}, 75, 100},
      {"from behind", {12320, 10500}, {12320, 12800}},
      {"beside its east end, looking north", {13700, 12000}, {13700, 10300}},
      {"along its line from the east", {14000, 11430}, {10400, 11430}},
      {"off its line, from the south-west", {11500, 12700}, {12320, 10300}},
      // The eye on the box's outline: its edges from that corner start at the eye's own depth.
      {"standing at its south-east corner", {13243, 11467}, {12320, 10300}},
      {"standing on its south side", {12320, 11467}, {11000, 10300}},
  };
  struct Placed {
    const char* how;
    std::function<Vec(Vec)> map;
  };
  const Placed placings[] = {
      {"as drawn", [](Vec p) { return p; }},
      {"near the origin", [](Vec p) { return Vec{p.x - 12000, p.y - 11000}; }},
      // A quarter turn: (x, y) to (12870 - y, x) - 9000.
      {"turned a quarter", [](Vec p) { return Vec{12870 - p.y - 9000, p.x - 9000}; }},
  };
  for (const Placed& at : placings) {
    Kitchen(at.map);
    for (const Look& l : looks) {
      SCOPED_TRACE(std::string(at.how) + ", " + l.what);
      P.FormTnew().Slider1[0]->setValue(l.magnification);
      P.FormTnew().Slider1[1]->setValue(l.eyeSlider);
      const Vec eye = at.map(l.eye), toward = at.map(l.toward);
      PickView(int(eye.x), int(eye.y), int(toward.x), int(toward.y));
      Tool(kHiddenLines);
      interior_sight::Margins margins;
      margins.modelDepth = 3;
      const interior_sight::Verdict v =
          interior_sight::Judge(W(), margins, {Island(at.map)}).Picture();
      EXPECT_LE(v.drawnHidden.length, 10) << "drawn over hidden " << v.drawnHidden.where;
      EXPECT_LE(v.drawnStray.length, 3) << "drawn over no line " << v.drawnStray.where;
      EXPECT_LE(v.seenDropped.length, 20) << "seen, not drawn " << v.seenDropped.where;
    }
  }
}

// A hanging wall from the kitchen's west wall, (10400, 11000)-(11800, 11000), 1400 ahead of the
// eye (12320, 12400) looking north, in front of the island's far side and nearer than where the
// view's edges meet the side walls. By hand: the edges at 50° to either side meet the west and
// east walls 1611 ahead, at (10400, 10789) and (14240, 10789), the reference points; the hanging
// wall's line, which the right edge meets nearer (its line run on past its end, 2178 out), places
// none. The wall's four level lines (at the storey top and 10, 450 and 470 below it) run from
// where the left edge meets its line (x 12320 - 1400 tan 50° = 10652) to its end pulled in by
// the inset (11763), 1400 ahead: y' 13800, x' the plan's x.
TEST_F(InteriorIsland, AHangingWallStandingFreeIsDrawnWholeAndPlacesNoReferencePoint) {
  Kitchen([](Vec p) { return p; });
  ralvik_test::AddElement(P, 1, common::kHangingWall, 10400, 11000, 11800, 11000);
  PickView(12320, 12400, 12320, 10300);
  EXPECT_EQ(B().LeftRefX, 10400);
  EXPECT_EQ(B().LeftRefY, 10789);
  EXPECT_EQ(B().RightRefX, 14240);
  EXPECT_EQ(B().RightRefY, 10789);
  for (const int z : {kStoreyTop, kStoreyTop + 10, kStoreyTop + 450, kStoreyTop + 470}) {
    int found = 0;
    for (const auto& m : Segments(W().ModelSegmentCount))
      found += m[1] == 13800 && m[4] == 13800 && m[2] == z && m[5] == z &&
               std::abs(m[0] - 10652) <= 1 && m[3] == 11763;
    EXPECT_EQ(found, 1) << "the level line at " << z;
  }
}

}  // namespace
