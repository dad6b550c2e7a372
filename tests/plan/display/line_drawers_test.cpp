// Plan lines, text characters, dimension figures, circles and arcs, drawn from stored rows and
// checked against the figures the rules give.
#include "plan/display/line_drawers.h"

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

struct Row {
  int16_t f1, f2, f3, f4, kind;
};

class DrawPlanLineTest : public ralvik_test::ScriptedUiTest {
 protected:
  DrawPlanLineTest() { SetStartupValues(P, "/tmp/"); }

  // Puts the row in line 4 of floor 3 and draws it as the redraws do.
  void Draw(const Row& r) {
    P.CurrentFloor = 3;
    P.ClickStep = 4;
    const int16_t f[5] = {r.f1, r.f2, r.f3, r.f4, r.kind};
    for (int k = 1; k <= 5; ++k) P.PlanLines(k, 3, 4) = f[k - 1];
    canvas.SetDrawMode(platform::vbNotXorPen);
    DrawPlanLine(P, canvas);
  }

  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

struct KindCase {
  int16_t kind;
  std::vector<Drawn> want;
};

TEST_F(DrawPlanLineTest, EachKindDrawsItsFigureInItsColourAndStyle) {
  // (155, 100)-(245, 100) tenths is (16, 10)-(24, 10): R(15.5) = 16, R(24.5) = 24.
  const std::vector<double> l = {16, 10, 24, 10};
  const std::vector<KindCase> cases = {
      {1, {{"Line", l, 3, platform::vbSolid}}},
      {2, {{"Line", l, 3, platform::vbDot}}},
      {3, {{"Line", l, 3, platform::vbDashDot}}},
      {4, {{"Line", l, 0, platform::vbSolid}}},
      {5, {{"Line", l, 3}}},
      {6, {{"Line", l, 3}}},
      {7, {{"Line", l, 3}}},
      {11, {{"Line", l, 2}}},
      {12, {{"Line", l, 6}}},
      {13, {{"Line", l, 3}}},
      {14, {{"Box", l, 3}}},
      {0, {}},
      {-3, {}},
      {8, {}},
      {15, {}},
      {999, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    canvas.ClearCalls();
    Draw({155, 100, 245, 100, c.kind});
    ExpectFigures(canvas, c.want);
    EXPECT_EQ(canvas.DrawMode(), platform::vbCopyPen);
    EXPECT_EQ(canvas.DrawStyle(), platform::vbSolid);
  }
  // The stored row is not changed by the drawing.
  EXPECT_EQ(P.PlanLines(1, 3, 4), 155);
  EXPECT_EQ(P.PlanLines(3, 3, 4), 245);
}

TEST_F(DrawPlanLineTest, CirclesAndArcs) {
  struct Case {
    int16_t start, kind;
    Drawn want;
  };
  // Centre (1005, 2015) tenths -> (100, 202) (R(100.5) = 100, R(201.5) = 202); radius 155 ->
  // 15.5, not rounded.
  const std::vector<Case> cases = {
      {0, 7285, {"Circle", {100, 202, 15.5}, 3}},
      {0, 7275, {"Arc", {100, 202, 15.5, 0, 6.27f}, 3}},
      {0, 2576, {"Arc", {100, 202, 15.5, 0, 1.571f}, 3}},
      {100, 7285, {"Arc", {100, 202, 15.5, 0.1f, 6.28f}, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    canvas.ClearCalls();
    Draw({1005, 2015, 155, c.start, c.kind});
    ExpectFigures(canvas, {c.want});
  }
}

TEST_F(DrawPlanLineTest, TextCellsStandFifteenUnitsApartAndGlyphsOnlyWhenZoomed) {
  struct Case {
    float zoom;
    double fontSize;  // 0: nothing printed
  };
  for (const Case c : {Case{1, 8}, Case{2, 10}, Case{0, 0}}) {
    SCOPED_TRACE(c.zoom);
    P.PlanZoom = c.zoom;
    canvas.ClearCalls();
    Draw({100, 200, 0, 'A', 9});
    Draw({100, 200, 1, 'B', 9});
    // Cells (10, 6)-(16, 20) and (25, 6)-(32, 20): R(16.5) = 16, R(31.5) = 32.
    ExpectFigures(canvas, {{"Box", {10, 6, 16, 20}, 5}, {"Box", {25, 6, 32, 20}, 5}});
    const auto prints = canvas.Calls("Print");
    if (c.fontSize == 0) {
      EXPECT_TRUE(prints.empty());
      continue;
    }
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, "A");
    EXPECT_EQ(prints[0].args, (std::vector<double>{10, 6}));
    EXPECT_EQ(prints[1].text, "B");
    EXPECT_EQ(prints[1].args, (std::vector<double>{25, 6}));
    EXPECT_EQ(canvas.FontSize(), c.fontSize);
    EXPECT_EQ(canvas.FontName(), QStringLiteral("ＭＳ ゴシック"));
  }
}

TEST_F(DrawPlanLineTest, TwoByteCharacterHasTheWideCellAndItsGlyph) {
  P.PlanZoom = 2;
  // "あ" is 0x82A0 in Shift_JIS, negative as a 16-bit field.
  Draw({100, 200, 2, static_cast<int16_t>(0x82A0), 9});
  ExpectFigures(canvas, {{"Box", {40, 6, 53, 20}, 5}});
  const auto prints = canvas.Calls("Print");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, QStringLiteral("あ"));
  EXPECT_EQ(prints[0].args, (std::vector<double>{40, 6}));
}

TEST(CharacterOfCode, OneAndTwoByteCodes) {
  EXPECT_EQ(CharacterOfCode('A'), "A");
  EXPECT_EQ(CharacterOfCode(0xB1), QStringLiteral("ｱ"));  // half-width katakana, one byte
  EXPECT_EQ(CharacterOfCode(static_cast<int16_t>(0x889F)), QStringLiteral("亜"));
  EXPECT_EQ(CharacterOfCode(0), QString());
}

// The strokes DrawStrokeDigit makes for each digit at its place, size 8.
struct Digit {
  int16_t orientation, x, y, digit;
};
std::vector<platform::SurfaceCall> DigitStrokes(const std::vector<Digit>& digits) {
  platform::RecordingSurface s;
  for (const auto& d : digits) common::DrawStrokeDigit(s, d.orientation, d.x, d.y, d.digit, 8);
  return s.Calls("Line");
}

void ExpectSameLines(const std::vector<platform::SurfaceCall>& got,
                     const std::vector<platform::SurfaceCall>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].args, want[i].args) << "line " << i;
}

TEST_F(DrawPlanLineTest, DimensionFiguresAreCentredOnTheirReferencePoint) {
  struct Case {
    const char* what;
    int16_t f3, f4;
    std::vector<Digit> digits;
  };
  // Reference point (1000, 500) tenths = (100, 50). Horizontal digits at y 40, 7 units apart,
  // offsets R(-3.5 (m - 1) + 7 (i - 2)) for the m characters of Str(value).
  const std::vector<Case> cases = {
      {"1820", 20, 182, {{0, 86, 40, 1}, {0, 93, 40, 8}, {0, 100, 40, 2}, {0, 107, 40, 0}}},
      {"910: offsets -10, -4, 4", 20, 91, {{0, 90, 40, 9}, {0, 96, 40, 1}, {0, 104, 40, 0}}},
      // Vertical (orientation 1): at x - 10 and y - (off + 7), running up the screen.
      {"915 vertical", 15, 91, {{1, 90, 53, 9}, {1, 90, 47, 1}, {1, 90, 39, 5}}},
      {"-500: the sign is not drawn", 0, -50, {{0, 90, 40, 5}, {0, 96, 40, 0}, {0, 104, 40, 0}}},
      // Beyond 16 bits: 99999 formed in 32 bits; offsets R(-17.5) = -18, -10, -4, 4, 10.
      {"99999", 9, 9999,
       {{0, 82, 40, 9}, {0, 90, 40, 9}, {0, 96, 40, 9}, {0, 104, 40, 9}, {0, 110, 40, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    canvas.ClearCalls();
    Draw({1000, 500, c.f3, c.f4, 10});
    ExpectSameLines(canvas.Calls("Line"), DigitStrokes(c.digits));
    for (const auto& line : canvas.Calls("Line")) EXPECT_EQ(line.args[4], platform::QBColor(0));
  }
}

}  // namespace
}  // namespace plan
