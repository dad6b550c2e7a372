// The door and window handlers taken on their own (the working values set as the opening
// preparation would leave them, the rows read back from the line file), and through the whole
// generation: the single sliding door's six drawings by sides, swing side and fitting height;
// the same run drawn in four directions; the edges of the sliding door, sash, fixed window and
// folding door; a handler running past the 16-bit coordinates.
//
// Module 1820, wall 105 mm unless said: m = 0.0527473 units a mm, H = 2.769231 units; a door
// (0, 0)-(960, 0) is one module, L = 96.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "common/files/plan_file.h"
#include "common/files/plan_tables.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/shell/form_sakuz.h"
#include "platform/text_file.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

using namespace ralvik_test;

// The working values a handler is entered with.
struct Door {
  int16_t k = 5;
  int16_t x1 = 0, y1 = 0, x2 = 960, y2 = 0;
  int16_t f6 = 0, f7 = 0, f8 = 1800;
  int16_t left = 1, right = 1;
  int16_t start = 1, end = 1;
  int16_t sigma = 1;
  int16_t T1 = 0, T2 = 0;
  float m = 96.0f / 1820.0f;
  float H = 5040.0f / 1820.0f;
};

// Lines with their ends in the stored order.
Item Ordered(Item r) {
  if (r[4] > 3) return r;
  if (r[0] > r[2] || (r[0] == r[2] && r[1] > r[3])) {
    std::swap(r[0], r[2]);
    std::swap(r[1], r[3]);
  }
  return r;
}

bool Has(const std::vector<Item>& rows, const Item& want) {
  return std::find(rows.begin(), rows.end(), want) != rows.end();
}

class DetailFittingTableTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    EmptyPlanAt1820(1);
  }
  void TearDown() override {
    CloseDetailSheets(P);
    DetailTest::TearDown();
  }

  // The handler of d.k entered with d's working values: the rows it writes, in order.
  std::vector<Item> Handler(const Door& d) {
    detail::DetailWork w(P.ProgramFolder);
    StartWork(w);
    const QString path = w.Path(detail::kLineWorkFile);
    w.m = d.m;
    w.H = d.H;
    w.m20 = 20 * d.m;
    w.x1 = d.x1;
    w.y1 = d.y1;
    w.x2 = d.x2;
    w.y2 = d.y2;
    w.kind = d.k;
    w.f6 = d.f6;
    w.f7 = d.f7;
    w.f8 = d.f8;
    w.leftClass = d.left;
    w.rightClass = d.right;
    w.startState = d.start;
    w.endState = d.end;
    w.sigma = d.sigma;
    w.T1 = d.T1;
    w.T2 = d.T2;
    EXPECT_TRUE(detail::MeasureElementAxis(w));
    detail::ElementHandler(P, w, d.k);
    w.lines.Close();
    std::vector<Item> rows;
    platform::TextFile f;
    f.OpenInput(path);
    while (!f.Eof()) {
      f.ReadInt16();  // the floor
      Item r{};
      for (int16_t& v : r) v = f.ReadInt16();
      rows.push_back(r);
    }
    f.Close();
    w.Discard();
    return rows;
  }

  // The plan written and a new detailed plan made from it ("いいえ"): floor 1's items.
  std::vector<Item> Generate() {
    common::ContentBoxes boxes;
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
    ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    P.DrawingMode = kModeIdle;
    M().Fmenu111_Click();
    std::vector<Item> rows = Items(1);
    P.QuitConfirmed = 1;
    CloseForm(P.FormHSsk);
    CloseForm(P.FormSakuz);
    return rows;
  }
};

// The rows mirrored about the axis y = 0 of a door along +x, ends reordered, sorted; the
// hatching of bands runs the same way whichever side a band lies, so oblique lines are left out
// (a handler along +x draws no other oblique line).
std::vector<Item> Straight(std::vector<Item> rows, bool mirror) {
  std::vector<Item> out;
  for (Item r : rows) {
    if (r[0] != r[2] && r[1] != r[3]) continue;
    if (mirror) {
      r[1] = static_cast<int16_t>(-r[1]);
      r[3] = static_cast<int16_t>(-r[3]);
    }
    out.push_back(Ordered(r));
  }
  std::sort(out.begin(), out.end());
  return out;
}
size_t Oblique(const std::vector<Item>& rows) {
  return static_cast<size_t>(std::count_if(
      rows.begin(), rows.end(), [](const Item& r) { return r[0] != r[2] && r[1] != r[3]; }));
}

TEST_F(DetailFittingTableTest, SingleSlidingDoorDrawingBySidesSwingSideAndHeight) {
  // The class table (left class down, right class across), for field 7 of 0 or below.
  const char byClasses[4][4] = {{'R', 'R', 'S', 'R'},
                                {'R', 'R', 'S', 'R'},
                                {'S', 'S', 'P', 'P'},
                                {'R', 'R', 'Q', 'P'}};
  // One pair of sides for each drawing, and field 7 above 0 for T (σ +1) and U (σ -1).
  struct Drawn {
    int16_t left, right, f7;
  };
  const std::map<char, Drawn> representative = {{'P', {2, 2, 0}}, {'Q', {3, 2, 0}},
                                                {'R', {0, 0, 0}}, {'S', {0, 2, 0}},
                                                {'T', {0, 0, 900}}, {'U', {0, 0, 900}}};
  std::map<std::pair<char, int>, std::vector<Item>> drawing;
  const auto drawn = [&](char v, int sigma) -> std::vector<Item>& { return drawing[{v, sigma}]; };
  for (const auto& [letter, d] : representative)
    for (int16_t sigma : {1, -1}) {
      if ((letter == 'T' && sigma < 0) || (letter == 'U' && sigma > 0)) continue;
      Door door;
      door.left = d.left;
      door.right = d.right;
      door.f7 = d.f7;
      door.sigma = sigma;
      drawn(letter, sigma) = Handler(door);
      // Every drawing ends with the tick at 3L/4 - 2H = 66.46 units.
      ASSERT_FALSE(drawn(letter, sigma).empty());
      EXPECT_EQ(drawn(letter, sigma).back(), (Item{665, -158, 665, 158, 1})) << letter;
    }
  // Six different drawings.
  for (const char a : {'P', 'Q', 'R', 'S', 'T'})
    for (const char b : {'Q', 'R', 'S', 'T', 'U'})
      if (a < b) {
        const int sa = a == 'U' ? -1 : 1, sb = b == 'U' ? -1 : 1;
        EXPECT_NE(drawn(a, sa), drawn(b, sb)) << a << b;
      }
  // Every pair of sides, both swing sides, field 7 below, at and above 0.
  for (int16_t left = 0; left <= 3; ++left)
    for (int16_t right = 0; right <= 3; ++right)
      for (int16_t sigma : {1, -1})
        for (int16_t f7 : {-900, 0, 900}) {
          const char want = f7 > 0 ? (sigma > 0 ? 'T' : 'U') : byClasses[left][right];
          Door door;
          door.left = left;
          door.right = right;
          door.f7 = f7;
          door.sigma = sigma;
          const int key = (want == 'T' || want == 'U') ? (want == 'T' ? 1 : -1) : sigma;
          EXPECT_EQ(Handler(door), drawn(want, key))
              << "classes " << left << ", " << right << " σ " << sigma << " field 7 " << f7
              << ": want " << want;
        }
  // P to S drawn with σ -1 are their σ +1 drawings mirrored about the axis (the bands' hatch
  // lines apart, which keep their slant); T and U are two drawings.
  for (const char v : {'P', 'Q', 'R', 'S'}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(Straight(drawn(v, -1), true), Straight(drawn(v, 1), false));
    EXPECT_EQ(Oblique(drawn(v, -1)), Oblique(drawn(v, 1)));
  }
  EXPECT_NE(Straight(drawn('U', -1), true), Straight(drawn('T', 1), false));
}

TEST_F(DetailFittingTableTest, SlidingDoorAndSashEdges) {
  // Jamb variant, an ordinary room on one side: centre 0, half-width H + 50 = 102.5 mm (54
  // tenths). Its start meets only a window (start state 0): no band there and the start stays;
  // the end's band over L - H - 30 .. L - H = 91.65 .. 93.23 and the end moved 30 mm in (944.18
  // -> 944), so the faces run from H (28) to 944 - 27.69 = 916.
  Door door;
  door.k = 2;
  door.left = 0;
  door.right = 1;
  door.start = 0;
  std::vector<Item> rows = Handler(door);
  EXPECT_TRUE(Has(rows, {916, -54, 932, -54, 1}));
  EXPECT_TRUE(Has(rows, {28, 28, 916, 28, 1}));
  EXPECT_TRUE(Has(rows, {28, -28, 916, -28, 1}));
  for (const Item& r : rows) EXPECT_FALSE(r[0] < 100 && r[1] == -54) << r[0] << " " << r[2];
  // Both ends jambed: the start band over 28 .. 44 and the faces from 16 + 27.69 = 44.
  door.start = 1;
  rows = Handler(door);
  EXPECT_TRUE(Has(rows, {28, -54, 44, -54, 1}));
  EXPECT_TRUE(Has(rows, {44, 28, 916, 28, 1}));

  // Sash (field 7 above 0) beside an ordinary room: the head line at H + 50 mm (54) from H +
  // 30 mm (44) to L - H - 30 mm (916) only while |field 7| < |field 8|.
  Door sash;
  sash.k = 2;
  sash.left = 0;
  sash.right = 1;
  sash.f7 = 900;
  sash.f8 = 1800;
  EXPECT_TRUE(Has(Handler(sash), {44, 54, 916, 54, 1}));
  sash.f7 = 1800;
  EXPECT_FALSE(Has(Handler(sash), {44, 54, 916, 54, 1}));
  sash.f8 = -1800;
  EXPECT_FALSE(Has(Handler(sash), {44, 54, 916, 54, 1}));

  // Pattern 6: the shutter box at the start; its first line at -(F + 8 mm) from H back to E +
  // 8 mm = H - 48 + 0.42 = -44.81 units. F = H + 50 mm beside an ordinary room (5.83 units),
  // H + 80 mm beside a 和室 (7.41).
  sash.f6 = 6;
  sash.f7 = 900;
  sash.f8 = 1800;
  EXPECT_TRUE(Has(Handler(sash), {-448, -58, 28, -58, 1}));
  sash.right = 2;
  rows = Handler(sash);
  EXPECT_TRUE(Has(rows, {-448, -74, 28, -74, 1}));
  // Beside the 和室: no jambs, the right face alone, and the sash frame 40 mm outside the left
  // face: the ends moved (-20 mm, -(H + 40 mm)) to (-11, -49) and (971, -49), the frame over
  // H - 10 mm .. L - H + 10 mm of that, 40 mm either side: 11 .. 949, -70 .. -28.
  EXPECT_EQ(rows[0], (Item{28, 28, 932, 28, 1}));
  EXPECT_TRUE(Has(rows, {11, -70, 949, -70, 1}));

  // Pattern 4, the shutter line, at module 1920 and wall 200 (m 0.05, H 5): a sash of 194
  // tenths gives the line from H - 1.6 = 3.4 to L - H = 14.4 units at -(H + 45 mm + 3.6) =
  // -10.85 (-108.5 -> -108): L2 = 11, squares at 1, 6 and 11 units along, at x 34, 84, 134.
  Door shutter;
  shutter.k = 2;
  shutter.x2 = 194;
  shutter.left = 0;
  shutter.right = 1;
  shutter.f6 = 4;
  shutter.f7 = 900;
  shutter.m = 0.05f;
  shutter.H = 5;
  rows = Handler(shutter);
  std::vector<int16_t> squares;
  for (const Item& r : rows)
    if (r[0] == r[2] && r[1] == -124 && r[3] == -108) squares.push_back(r[0]);
  // Each square's two upright sides: at its start and 1.6 units on.
  EXPECT_EQ(squares, (std::vector<int16_t>{34, 50, 84, 100, 134, 150}));
}

TEST_F(DetailFittingTableTest, FixedWindowReversedAndFoldingDoorBetweenClosets) {
  // Field 7 above 0, a 和室 on the left, the outside on the right: reversed (now from (960, 0)
  // to (0, 0), the outside on its left), moved H + 40 mm to that side (48.79 -> y 49), no bands;
  // the frame's sections 40 mm either side (70 and 28) and the glass 5 mm either side (52, 46).
  // Along: H = 27.69 and H + 30 mm = 43.52 tenths in from each end.
  Door window;
  window.k = 6;
  window.f7 = 900;
  window.left = 2;
  window.right = 0;
  const std::vector<Item> want = {
      {916, 70, 932, 70, 1}, {916, 28, 916, 70, 1}, {916, 28, 932, 28, 1},
      {932, 28, 932, 70, 1}, {44, 52, 916, 52, 1},  {44, 46, 916, 46, 1},
      {28, 70, 44, 70, 1},   {28, 28, 28, 70, 1},   {28, 28, 44, 28, 1},
      {44, 28, 44, 70, 1}};
  EXPECT_EQ(Handler(window), want);

  // A folding door between a 和室 and a closet: no bands, no moves even with both ends jambed;
  // the leaves from H to L/2 and on to L - H, 15 mm either side of the axis (7.91 -> 8) with 60
  // mm stiles (3.165 units); the fold mark (field 6 = 0: over the first leaf, on the left) from
  // (H, -30 mm) to (H + W/4, -W/4) = (25.38, -22.62) and back to (H + W/2, -30 mm).
  Door folding;
  folding.k = 11;
  folding.left = 2;
  folding.right = 3;
  folding.T1 = folding.T2 = 1;
  std::vector<Item> rows = Handler(folding);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0], (Item{28, -8, 59, -8, 1}));
  EXPECT_EQ(rows[18], (Item{28, -16, 254, -226, 1}));
  EXPECT_EQ(rows[19], (Item{254, -226, 480, -16, 1}));
  // Between ordinary rooms: bands at both ends first, and the door shortened.
  folding.left = folding.right = 1;
  rows = Handler(folding);
  EXPECT_GT(rows.size(), 20u);
  EXPECT_NE(rows[0], (Item{28, -8, 59, -8, 1}));
}

// The swing door's frame ends by the sign of field 7 and the two sides (σ +1, both ends free):
// the end blocks A to E or the half-thickness jambs alone, told apart by the first band's first
// two lines (at along H .. H + 30 mm = 28 .. 44) and by where the closed leaf (40 mm on the -σ
// side, its outer line 40 mm = 21 tenths off the axis) lies: A and B lay the axis on the left
// face 25 mm in (13, -28 .. 947, -28: the leaf's line at -49 from 41 to 919), C and D move the
// ends 30 mm in (16 .. 944: 44 to 916), E and the plain jambs leave them (28 to 932).
TEST_F(DetailFittingTableTest, SwingDoorFrameEndsBySides) {
  struct Ends {
    Item first, second, leaf;
  };
  const std::map<char, Ends> byCase = {
      // A: centre H/2, half-width H/2: from the axis to the left face.
      {'A', {{28, 0, 44, 0, 1}, {44, 0, 44, 28, 1}, {41, -49, 919, -49, 1}}},
      // B and E: centre (H + 50 mm)/2 and as wide: from the axis to 50 mm beyond (54).
      {'B', {{28, 0, 44, 0, 1}, {44, 0, 44, 54, 1}, {41, -49, 919, -49, 1}}},
      {'E', {{28, 0, 44, 0, 1}, {44, 0, 44, 54, 1}, {28, -21, 932, -21, 1}}},
      // C: the whole wall and 50 mm beyond both faces.
      {'C', {{28, -54, 44, -54, 1}, {44, -54, 44, 54, 1}, {44, -21, 916, -21, 1}}},
      // D: from the σ face to 50 mm beyond the other.
      {'D', {{28, -54, 44, -54, 1}, {44, -54, 44, 28, 1}, {44, -21, 916, -21, 1}}},
      // The half-thickness jambs alone: as A's band, the ends left.
      {'J', {{28, 0, 44, 0, 1}, {44, 0, 44, 28, 1}, {28, -21, 932, -21, 1}}},
  };
  // Field 7 above 0: by the right side alone. At 0 or below, by both (left down, right across).
  const char above[4] = {'B', 'B', 'A', 'A'};
  const char level[4][4] = {{'C', 'C', 'J', 'D'},
                            {'C', 'C', 'J', 'D'},
                            {'E', 'E', 'J', 'J'},
                            {'E', 'E', 'J', 'J'}};
  for (int16_t f7 : {900, 0})
    for (int16_t left = 0; left <= 3; ++left)
      for (int16_t right = 0; right <= 3; ++right) {
        const char want = f7 > 0 ? above[right] : level[left][right];
        SCOPED_TRACE(testing::Message() << "field 7 " << f7 << ", classes " << left << ", "
                                        << right << ": " << want);
        Door door;
        door.k = 4;
        door.f7 = f7;
        door.left = left;
        door.right = right;
        const std::vector<Item> rows = Handler(door);
        ASSERT_GT(rows.size(), 2u);
        const Ends& e = byCase.at(want);
        EXPECT_EQ(rows[0], e.first);
        EXPECT_EQ(rows[1], e.second);
        EXPECT_TRUE(Has(rows, e.leaf));
      }
}

// A run wall - opening - wall along the plan's axes, 洋室 on one side, outside on the other,
// turned a quarter at a time: every row is the same row turned. Arcs keep their centre and
// radius; their start turns with them, except that an upright door's arcsine is 1.56763, not
// pi/2 (the root is kept above zero), so its arcs start up to 4 thousandths off.
TEST_F(DetailFittingTableTest, ARunDrawnInFourDirectionsGivesTheSameRows) {
  const auto turn = [](int q, int& x, int& y) {
    for (int i = 0; i < q; ++i) {
      const int t = x;
      x = y;
      y = -t;
    }
  };
  struct Opening {
    int16_t kind, f6, f7;
  };
  const Opening openings[] = {{2, 6, 900},   {2, 3000, 0}, {4, 0, 0},   {4, 21000, 0},
                              {5, 0, 0},     {5, 1000, 0}, {6, 0, 900}, {6, 0, 0},
                              {7, 0, 0},     {8, 0, 0},    {11, 0, 0}};
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.kind);
    SCOPED_TRACE(o.f6);
    std::vector<Item> first;
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(q);
      common::ShapePlanTables(P);
      common::ResetPlanCounts(P);
      // The run stands on the plan's grid, turned about its grid point (kGridX, kGridY): each
      // turn keeps its walls on the grid's quarter-module lines, where the studs stand.
      const auto place = [&](int& x, int& y) {
        turn(q, x, y);
        x += kGridX;
        y += kGridY;
      };
      const auto element = [&](int16_t kind, int x1, int y1, int x2, int y2, int16_t f6,
                               int16_t f7) {
        place(x1, y1);
        place(x2, y2);
        AddElement(P, 1, kind, x1, y1, x2, y2, f6, f7, 1800);
      };
      element(1, 0, 0, 960, 0, 0, 0);
      // A storm shutter's pattern names its box's place on the plan: the fitting setting stores
      // the sash's 右雨戸 (pattern 6 as drawn, outside above it) as 8 once the outside lies on
      // the reference side of the turned sash (west of it, q 1; below it, q 2).
      const int16_t turnedF6 = o.kind == 2 && o.f6 == 6 && (q == 1 || q == 2) ? 8 : o.f6;
      element(o.kind, 960, 0, 1920, 0, turnedF6, o.f7);
      element(1, 1920, 0, 2880, 0, 0, 0);
      int ax = 0, ay = 0, bx = 2880, by = 960;
      place(ax, ay);
      place(bx, by);
      AddRoom(P, 1, 3, ax, ay, bx, by);
      std::vector<Item> rows = FromGrid(Generate());
      ASSERT_FALSE(rows.empty());
      // Turned back.
      for (Item& r : rows) {
        int x1 = r[0], y1 = r[1];
        turn((4 - q) % 4, x1, y1);
        r[0] = static_cast<int16_t>(x1);
        r[1] = static_cast<int16_t>(y1);
        if (r[4] <= 3) {
          int x2 = r[2], y2 = r[3];
          turn((4 - q) % 4, x2, y2);
          r[2] = static_cast<int16_t>(x2);
          r[3] = static_cast<int16_t>(y2);
          r = Ordered(r);
        }
      }
      if (q == 0) {
        first = rows;
        continue;
      }
      ASSERT_EQ(rows.size(), first.size());
      for (size_t i = 0; i < rows.size(); ++i) {
        if (first[i][4] > 1000) {
          EXPECT_EQ(rows[i][0], first[i][0]) << i;
          EXPECT_EQ(rows[i][1], first[i][1]) << i;
          EXPECT_EQ(rows[i][2], first[i][2]) << i;
          const int turned = (rows[i][3] - first[i][3] - q * 1571 + 4 * 6283) % 6283;
          EXPECT_TRUE(turned <= 4 || turned >= 6279) << i << ": " << rows[i][3];
          continue;
        }
        EXPECT_EQ(rows[i], first[i]) << "row " << i;
      }
    }
  }
}

// A hand-made plan with a door near the 16-bit limit: its tick runs past 32767 (error 6). The
// new plan ends after that one report: idle, no work file, no window, the stored detailed plan
// as it was.
TEST_F(DetailFittingTableTest, AHandlerPastTheCoordinateLimitEndsTheNewPlan) {
  AddOpening(P, 1, 5, 0, 32700, 960, 32700, 0, 0, 1800);
  {
    common::ContentBoxes boxes;
    common::Guard g = P.MakeGuard();
    ASSERT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
  }
  EmptyFloors();
  Put(1, {1, 2, 3, 4, 1});
  Save();
  const auto stored = [&] {
    QFile f(HsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = stored();
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"));
  ui.Answer(MsgResult::OK);
  const size_t boxesBefore = ui.boxes().size();
  P.DrawingMode = kModeIdle;
  M().Fmenu111_Click();
  ASSERT_EQ(ui.boxes().size(), boxesBefore + 3);
  EXPECT_EQ(ui.boxes().back().title, QStringLiteral("エラー確認"));
  // The overflow's report (error 6), OK only.
  EXPECT_TRUE(ui.boxes().back().prompt.startsWith(QStringLiteral("データに間違いがあります")));
  EXPECT_EQ(ui.boxes().back().buttons, platform::MsgButtons::OK);
  EXPECT_TRUE(ui.Pending().isEmpty());
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  for (const char* name : {"DMH.KIG", "DMH.HXS", "DMH.DMD"})
    EXPECT_FALSE(QFile::exists(P.ProgramFolder + name)) << name;
  EXPECT_FALSE(P.FormHSnew.Loaded());
  EXPECT_FALSE(P.FormHSsk.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_EQ(stored(), before);
}

// With RALVIK_DETAIL_WALK set to a data folder holding the sample project, its plan there is
// replaced by a one-storey house of 4 x 2 modules with every opening kind between a 和室, a
// closet, a 洋室 and the outside, for a walk in a real window.
TEST_F(DetailFittingTableTest, AHouseWithEveryOpeningKindForAWalk) {
  const QByteArray folder = qgetenv("RALVIK_DETAIL_WALK");
  if (folder.isEmpty()) GTEST_SKIP() << "RALVIK_DETAIL_WALK not set";
  const int X = 3840, Y = 1920;
  // The top wall (outside above): a sash with its shutter box, a swing door, a window set out.
  AddWall(P, 1, 0, 0, 480, 0);
  AddOpening(P, 1, 2, 480, 0, 1440, 0, 6, 900, 1800);
  AddWall(P, 1, 1440, 0, 1920, 0);
  AddOpening(P, 1, 4, 1920, 0, 2400, 0, 0, 0, 1800);
  AddWall(P, 1, 2400, 0, 2880, 0);
  AddOpening(P, 1, 6, 2880, 0, 3360, 0, 0, 900, 1800);
  AddWall(P, 1, 3360, 0, X, 0);
  // The right wall: a pair of leaves.
  AddWall(P, 1, X, 0, X, 480);
  AddOpening(P, 1, 4, X, 480, X, 1440, 20000, 0, 1800);
  AddWall(P, 1, X, 1440, X, Y);
  // The bottom wall, right to left: a shutter, a folding door, a single sliding door.
  AddWall(P, 1, X, Y, 3360, Y);
  AddOpening(P, 1, 7, 3360, Y, 2880, Y, 0, 0, 1800);
  AddWall(P, 1, 2880, Y, 2400, Y);
  AddOpening(P, 1, 11, 2400, Y, 1920, Y, 0, 0, 1800);
  AddWall(P, 1, 1920, Y, 1440, Y);
  AddOpening(P, 1, 5, 1440, Y, 960, Y, 0, 0, 1800);
  AddWall(P, 1, 960, Y, 0, Y);
  // The left wall: a window in the wall.
  AddWall(P, 1, 0, Y, 0, 1440);
  AddOpening(P, 1, 6, 0, 1440, 0, 960, 0, 0, 1800);
  AddWall(P, 1, 0, 960, 0, 0);
  // Inside: a sliding door of two panels between the 和室 and the 洋室, a hanging wall.
  AddWall(P, 1, 1440, 0, 1440, 480);
  AddOpening(P, 1, 2, 1440, 480, 1440, 1440, 0, 0, 1800);
  AddWall(P, 1, 1440, 1440, 1440, Y);
  AddWall(P, 1, 0, 1440, 1440, 1440);
  AddWall(P, 1, 2880, 0, 2880, 480);
  AddOpening(P, 1, 8, 2880, 480, 2880, 960, 0, 0, 1800);
  AddRoom(P, 1, 2, 0, 0, 1440, 1440);
  AddRoom(P, 1, 1, 0, 1440, 1440, Y);
  AddRoom(P, 1, 3, 1440, 0, X, Y);
  P.ProjectName = QStringLiteral("SAMPLE");
  common::ContentBoxes boxes;
  common::Guard g = P.MakeGuard();
  ASSERT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
  const QString target = QString::fromLocal8Bit(folder) + "/SAMPLE.M1";
  QFile::remove(target);
  EXPECT_TRUE(QFile::copy(P.Folders(1) + "SAMPLE.M1", target));
}

}  // namespace
}  // namespace plan::detail_test
