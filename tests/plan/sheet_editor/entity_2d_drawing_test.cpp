// One item of a 2D drawing drawn by its kind, checked against the figures the rules give.
#include "plan/sheet_editor/entity_2d_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/canvas/stroke_digits.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/support/scripted_ui_fixture.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace plan {
namespace {

struct DrawnItem {
  int16_t f1, f2, f3, f4, kind;
};

class DrawEntity2DTest : public ralvik_test::ScriptedUiTest {
 protected:
  DrawEntity2DTest() {
    SetStartupValues(P, "/tmp/");
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  }

  // Puts the item at 7 of face 3 and draws it as the editor does.
  void Draw(const DrawnItem& e, float zoom = 0) {
    P.CurrentFloor = 3;
    P.ClickStep = 7;
    P.PlanZoom = zoom;
    const int16_t f[5] = {e.f1, e.f2, e.f3, e.f4, e.kind};
    for (int k = 1; k <= 5; ++k) P.Entities2D(3, k, 7) = f[k - 1];
    canvas.ClearCalls();
    DrawEntity2D(P, canvas);
  }

  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

struct KindCase {
  DrawnItem item;
  std::vector<Drawn> want;
};

TEST_F(DrawEntity2DTest, EachKindDrawsItsPrimitiveInItsStyleAndColour) {
  // (155, 100)-(245, 300) tenths is (16, 10)-(24, 30): R(15.5) = 16, R(24.5) = 24.
  const std::vector<double> l = {16, 10, 24, 30};
  const std::vector<KindCase> cases = {
      {{155, 100, 245, 300, 1}, {{"Line", l, 0, platform::vbSolid}}},
      {{155, 100, 245, 300, 2}, {{"Line", l, 0, platform::vbDot}}},
      {{155, 100, 245, 300, 3}, {{"Line", l, 0, platform::vbDashDot}}},
      {{155, 100, 245, 300, 4}, {{"Line", l, 11}}},
      {{155, 100, 245, 300, 5}, {{"Line", l, 6}}},
      {{155, 100, 245, 300, 6}, {{"Box", l, 0}}},
      {{155, 100, 245, 300, 8}, {{"Line", l, 0}}},
      {{155, 100, 245, 300, 9}, {{"Line", l, 0}}},
      {{155, 100, 245, 300, 10}, {{"Line", l, 0}}},
      {{155, 100, 245, 300, 0}, {}},
      {{155, 100, 245, 300, 13}, {}},
      {{155, 100, 245, 300, 1000}, {}},
      // Circles and arcs: the radius to whole units like the centre (404 -> 40).
      {{1000, 500, 404, 0, 7284}, {{"Circle", {100, 50, 40}, 0}}},
      {{1000, 500, 404, 0, 7275}, {{"Arc", {100, 50, 40, 0, 6.27}, 0}}},
      {{1000, 500, 404, 500, 2576}, {{"Arc", {100, 50, 40, 0.5, 1.571}, 0}}},
      {{1000, 500, 404, 1, 7284}, {{"Arc", {100, 50, 40, 0.001, 6.279}, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.item.kind));
    Draw(c.item);
    ExpectFigures(canvas, c.want);
    EXPECT_EQ(canvas.DrawStyle(), platform::vbSolid);
  }
  // The item is not changed by its drawing.
  EXPECT_EQ(P.Entities2D(3, 1, 7), 1000);
}

TEST_F(DrawEntity2DTest, TilesRowByRowWithJointsShiftedByHalfATile) {
  // The rectangle (100, 200)-(300, d) tenths, tiles 60 tenths long.
  struct Case {
    const char* what;
    int16_t d;
    std::vector<Drawn> want;
  };
  const std::vector<Case> cases = {
      {"20 high: no row", 220, {}},
      // One row of 25: odd-row joints at 160, 220, 280 from 200 to 225 (22.5 -> 22).
      {"25 high: head joints only",
       225,
       {{"Line", {16, 20, 16, 22}}, {"Line", {22, 20, 22, 22}}, {"Line", {28, 20, 28, 22}}}},
      // Two rows of 50: the bed joint at 250; even-row joints at 130, 190, 250, odd-row
      // joints at 160, 220, 280.
      {"100 high: two rows and a bed joint",
       300,
       {{"Line", {10, 25, 30, 25}},
        {"Line", {13, 25, 13, 30}},
        {"Line", {16, 20, 16, 25}},
        {"Line", {19, 25, 19, 30}},
        {"Line", {22, 20, 22, 25}},
        {"Line", {25, 25, 25, 30}},
        {"Line", {28, 20, 28, 25}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Draw({100, 200, 300, c.d, 7});
    ExpectFigures(canvas, c.want);
  }
  // Narrower than half a tile: the first even-row joint all the same, no odd-row joint.
  Draw({100, 200, 120, 300, 7});
  ExpectFigures(canvas, {{"Line", {10, 25, 12, 25}}, {"Line", {13, 25, 13, 30}}});
}

TEST_F(DrawEntity2DTest, TextCharacterFrameAlwaysGlyphByZoom) {
  const auto kanji = static_cast<int16_t>(0x889F);  // 亜
  struct Case {
    const char* what;
    int16_t code;
    float zoom;
    double right;  // the frame's right edge
    int fontSize;  // 0: nothing printed
  };
  const std::vector<Case> cases = {
      {"whole view: the frame only", kanji, 0, 113, 0},
      {"zoom 1: 8 point", kanji, 1, 113, 8},
      {"zoom 2: 10 point", kanji, 2, 113, 10},
      {"one byte: half the width (106.5 -> 106)", 'A', 2, 106, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Draw({1000, 500, 0, c.code, 11}, c.zoom);
    ExpectFigures(canvas, {{"Box", {100, 36, c.right, 50}, 5}});
    const auto prints = canvas.Calls("Print");
    if (c.fontSize == 0) {
      EXPECT_TRUE(prints.empty());
      continue;
    }
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].args, (std::vector<double>{100, 36}));
    EXPECT_EQ(prints[0].text, c.code == 'A' ? QStringLiteral("A") : QStringLiteral("亜"));
    EXPECT_EQ(canvas.FontSize(), c.fontSize);
  }
  // The offset in whole cells of 15 units moves the character.
  Draw({1000, 500, 2, 'A', 11});
  ExpectFigures(canvas, {{"Box", {130, 36, 136, 50}, 5}});
}

struct Digit {
  int16_t orientation, x, y, digit;
};

std::vector<platform::SurfaceCall> DigitStrokes(const std::vector<Digit>& digits) {
  platform::RecordingSurface s;
  for (const auto& d : digits) common::DrawStrokeDigit(s, d.orientation, d.x, d.y, d.digit, 8);
  return s.Calls("Line");
}

TEST_F(DrawEntity2DTest, DimensionFiguresCentredOnTheirAnchor) {
  struct Case {
    const char* what;
    int16_t f3, f4;
    std::vector<Digit> digits;
  };
  // Anchor (1000, 500) tenths = (100, 50); horizontal (2) digits 10 units above it, offsets
  // R((i - 2) x 7 - 3.5 (L - 1)) for the L characters of the value with its sign place.
  const std::vector<Case> cases = {
      {"1820", 20, 182, {{2, 86, 40, 1}, {2, 93, 40, 8}, {2, 100, 40, 2}, {2, 107, 40, 0}}},
      {"5: one digit, R(-3.5) = -4", 25, 0, {{2, 96, 40, 5}}},
      // Formed in 32 bits: offsets -18, -10, -4, 4, 10.
      {"99999",
       29,
       9999,
       {{2, 82, 40, 9}, {2, 90, 40, 9}, {2, 96, 40, 9}, {2, 104, 40, 9}, {2, 110, 40, 9}}},
      // Vertical (1): 10 units left of the anchor, at y - offset - 7, running upward.
      {"910 vertical", 10, 91, {{1, 90, 53, 9}, {1, 90, 47, 1}, {1, 90, 39, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Draw({1000, 500, c.f3, c.f4, 12});
    const auto got = canvas.Calls("Line");
    const auto want = DigitStrokes(c.digits);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].args, want[i].args) << i;
  }
}

}  // namespace
}  // namespace plan
