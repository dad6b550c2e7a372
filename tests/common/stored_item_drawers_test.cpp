// The primitives and stored-item drawers both programs share, on a recording surface: the cases
// worked out from the drawing rules (tenths to whole units halves to even, 15 units a
// character, 7 units a digit, 6.27 radians the threshold of a full circle).

#include "common/canvas/stored_item_drawers.h"

#include <gtest/gtest.h>

#include "common/canvas/canvas_primitives.h"
#include "common/canvas/stroke_digits.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"

using ralvik_test::ExpectFigures;

namespace {

TEST(StoredItemDrawers, TextCharacterCellAndGlyph) {
  struct Case {
    float zoom;
    int16_t code;
    bool printed;
    double fontSize;
    double cellRight;
  };
  // x 1000, y 2000, third character: x 130, y 200, the glyph's top-left corner at (130, 186).
  const Case cases[] = {
      {1.0f, 65, true, 8, 136},      // one byte: 13 / 2 = 6.5 wide, nearest(136.5) = 136
      {2.0f, 65, true, 10, 136},
      {2.0f, -32096, true, 10, 143},  // two bytes (0x82A0, stored negative): 13 wide
      {0.0f, 65, false, 0, 136},      // whole view: the cell alone
  };
  for (const Case& c : cases) {
    platform::RecordingSurface s;
    s.SetFontSize(12);
    common::DrawTextCharacter(s, c.zoom, 1000, 2000, 2, c.code);
    const auto prints = s.Calls("Print");
    ASSERT_EQ(prints.size(), c.printed ? 1u : 0u);
    if (c.printed) {
      EXPECT_EQ(prints[0].args, (std::vector<double>{130, 186}));
      EXPECT_EQ(prints[0].text, common::CharacterOfCode(c.code));
      EXPECT_EQ(s.FontSize(), c.fontSize);
      EXPECT_EQ(s.FontName(), QStringLiteral("ＭＳ ゴシック"));
    }
    ExpectFigures(s, {{"Box", {130, 186, c.cellRight, 200}, 5}});
  }
  EXPECT_EQ(common::CharacterOfCode(65), QStringLiteral("A"));
  EXPECT_EQ(common::CharacterOfCode(-32096), QStringLiteral("あ"));
}

// The digits of a figure drawn where the stroke digits of the expected offsets would be.
TEST(StoredItemDrawers, DimensionFigureDigitsCentredOnThePoint) {
  struct Case {
    int16_t code, high;
    const char* digits;
    std::vector<int> offsets;
  };
  const Case cases[] = {
      {10, 364, "3640", {-14, -7, 0, 7}},  // vertical: up from the first digit
      {0, 91, "910", {-10, -4, 4}},        // horizontal, halves to even
      // Above 32767, no overflow; five digits: -17.5, -10.5, -3.5 ... halves to even.
      {0, 4550, "45500", {-18, -10, -4, 4, 10}},
  };
  for (const Case& c : cases) {
    const int orientation = c.code / 10;
    platform::RecordingSurface got, want;
    common::DrawDimensionFigure(got, 1000, 2000, c.code, c.high);
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      const auto digit = static_cast<int16_t>(c.digits[i] - '0');
      const int f = c.offsets[i];
      if (orientation == 1) {
        common::DrawStrokeDigit(want, 1, 90, static_cast<int16_t>(200 - (f + 7)), digit, 8);
      } else {
        common::DrawStrokeDigit(want, 0, static_cast<int16_t>(100 + f), 190, digit, 8);
      }
    }
    ASSERT_EQ(got.Calls().size(), want.Calls().size()) << c.digits;
    for (size_t k = 0; k < got.Calls().size(); ++k)
      EXPECT_EQ(got.Calls()[k].args, want.Calls()[k].args) << c.digits << " call " << k;
  }
}

TEST(StoredItemDrawers, StoredBoxKeepsTheQuotients) {
  platform::RecordingSurface s;
  common::DrawStoredBox(s, 1005, -15, 2003, 40, 3);
  ExpectFigures(s, {{"Box", {100.5, -1.5, 200.3, 4}, 3}});
}

TEST(StoredItemDrawers, CircleOrArc) {
  struct Case {
    int16_t start, kind;
    bool circle;
    double from, to;
  };
  const Case cases[] = {
      {0, 7288, true, 0, 0},            // ends at 6.283: a full circle
      {0, 7275, false, 0, 6.27},        // exactly 6.27: an arc
      {1571, 7288, false, 1.571, 6.283},  // not from 0: an arc
  };
  for (const Case& c : cases) {
    platform::RecordingSurface s;
    common::DrawCircleOrArc(s, 1005, 2015, 123, c.start, c.kind, 3);
    // The centre to whole units (100.5 -> 100, 201.5 -> 202), the radius exact.
    if (c.circle) {
      ExpectFigures(s, {{"Circle", {100, 202, 12.3}, 3}});
    } else {
      ExpectFigures(s, {{"Arc", {100, 202, 12.3, c.from, c.to}, 3}});
    }
  }
}

TEST(CanvasPrimitivesCore, StylesAndFillsAreLeftAsTheRulesSay) {
  platform::RecordingSurface s;
  s.SetDrawStyle(platform::vbDashDot);
  common::PrimDotLine(s, 0.5f, 1, 2, 3, 4);
  EXPECT_EQ(s.DrawStyle(), platform::vbSolid);
  s.SetFillStyle(platform::vbFSSolid);
  s.SetFillColor(platform::QBColor(12));
  common::PrimFilledCircle(s, 10, 20, 2.5f, 6);
  const auto circles = s.Calls("Circle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].fillStyle, platform::vbFSSolid);
  EXPECT_EQ(circles[0].fillColor, platform::QBColor(6));
  EXPECT_EQ(s.FillStyle(), platform::vbFSTransparent);
  EXPECT_EQ(s.FillColor(), platform::QBColor(0));
  common::PrimLineTo(s, 7.5f, 8, 2);
  ExpectFigures(s, {{"Line", {0.5, 1, 2, 3}, 4, platform::vbDot},
                    {"Circle", {10, 20, 2.5}, 6},
                    {"Line", {10, 20, 7.5, 8}, 2}});
}

}  // namespace
