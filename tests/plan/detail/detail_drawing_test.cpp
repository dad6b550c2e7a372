// The detailed plan's items drawn by their kinds, and the redraw of a floor.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "common/canvas/stroke_digits.h"
#include "plan/shell/form_sakuz.h"
#include "platform/pixel_surface.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

// Drives DetailDrawEntity one item at a time against a recording canvas, so the tests compare
// primitives and not pixels. The canvas lives as long as the test, so drawing state such as the
// font size carries over from one Draw to the next.
class DetailDrawingTest : public DetailTest {
 protected:
  // Puts the item at 9 of floor 4 and draws it as the editor does.
  void Draw(const Item& e, float zoom = 1) {
    EmptyFloors();
    P.CurrentFloor = 4;
    // DetailDrawEntity takes no index: it finds the item through CurrentFloor and ClickStep, so
    // both must be set before the call. Here ClickStep is a row number, not a count of clicks.
    P.ClickStep = 9;
    P.PlanZoom = zoom;
    // The table's field index is 1-based while Item is 0-based, hence e[k - 1]; field 5 is the
    // kind.
    for (int k = 1; k <= 5; ++k) P.Entities2D(4, k, 9) = e[k - 1];
    canvas.ClearCalls();
    DetailDrawEntity(P, canvas);
  }
  platform::RecordingSurface canvas;
};

TEST_F(DetailDrawingTest, EachKindDrawsItsPrimitiveInItsStyleAndColour) {
  // (155, 100)-(245, 300) tenths is (16, 10)-(24, 30): halves to even.
  const std::vector<double> l = {16, 10, 24, 30};
  struct Case {
    Item item;
    std::vector<Drawn> want;
  };
  // The number after the coordinates is the expected colour, and a line style may follow it. For
  // arcs the fields are centre, radius, start and an end carried by the kind: 4145 - 1005 = 3140
  // gives 3.14, and 7275 - 1005 = 6270 gives 6.27, while 7284 gives 6.279 and so closes the
  // circle. Kinds without a primitive must record nothing.
  const std::vector<Case> cases = {
      {{155, 100, 245, 300, 1}, {{"Line", l, 0}}},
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
      {{155, 100, 245, 300, -1}, {}},
      // Start 0 and an end above 6.27: the full circle; exactly 6.27 is an arc.
      {{1000, 500, 404, 0, 7284}, {{"Circle", {100, 50, 40}, 0}}},
      {{1000, 500, 404, 0, 7275}, {{"Arc", {100, 50, 40, 0, 6.27}, 0}}},
      {{1000, 500, 404, 1500, 4145}, {{"Arc", {100, 50, 40, 1.5, 3.14}, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.item[4]));
    Draw(c.item);
    ExpectFigures(canvas, c.want);
    // Styled lines put the style back: the next line is solid.
    EXPECT_EQ(canvas.DrawStyle(), platform::vbSolid);
  }
}

TEST_F(DetailDrawingTest, TilesAreComputedInTenths) {
  struct Case {
    const char* what;
    // Bottom edge in tenths; the top is 200, so 271 is a tile area 71 high.
    int16_t d;
    std::vector<Drawn> want;
  };
  // Joints are placed in tenths and rounded last: 225 becomes 22.5 and then 22. Head joints stand
  // 60 apart from the left edge at 100 (160, 220, 280), and the second course is shifted by 30
  // (130, 190, 250).
  const std::vector<Case> cases = {
      {"20 high: no course, nothing drawn", 220, {}},
      {"25 high: head joints only",
       225,
       {{"Line", {16, 20, 16, 22}}, {"Line", {22, 20, 22, 22}}, {"Line", {28, 20, 28, 22}}}},
      {"71 high: still one course",
       271,
       {{"Line", {16, 20, 16, 27}}, {"Line", {22, 20, 22, 27}}, {"Line", {28, 20, 28, 27}}}},
      {"100 high: two courses and a bed joint",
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
}

TEST_F(DetailDrawingTest, CharactersPrintOnlyAboveTheNormalViewFramesAlways) {
  // The code exceeds 32767, so it is stored in the 16-bit field as a negative number and has to be
  // read back as unsigned.
  const auto kanji = static_cast<int16_t>(0x889F);  // 亜
  struct Case {
    const char* what;
    Item item;
    float zoom;
    std::vector<double> frame;
    double printedAt;  // x of the print, 0: nothing printed
    double points;     // the font size afterwards
  };
  canvas.SetFontSize(12);
  // The item's point is the lower left corner of the frame: (100, 50) gives 100 to 113 across and
  // 36 to 50 down. A single byte is 6.5 wide, so 16.5 goes to 16 but 17.5 to 18.
  const std::vector<Case> cases = {
      {"whole view", {1000, 500, 0, kanji, 11}, 0, {100, 36, 113, 50}, 0, 12},
      {"normal view: frame only", {1000, 500, 0, kanji, 11}, 1, {100, 36, 113, 50}, 0, 12},
      {"double view: 9 point", {1000, 500, 0, kanji, 11}, 2, {100, 36, 113, 50}, 100, 9},
      {"above double, not 2: the size stays", {1000, 500, 0, kanji, 11}, 3, {100, 36, 113, 50},
       100, 12},
      // One byte: half the width, the right edge to even.
      {"one byte at 10", {100, 500, 0, 'A', 11}, 1, {10, 36, 16, 50}, 0, 12},
      {"one byte at 11", {110, 500, 0, 'A', 11}, 1, {11, 36, 18, 50}, 0, 12},
      // A word taken over from the plan: its characters stand 15 units apart, as the plan
      // draws them.
      {"position 1 of a plan word", {1000, 500, 1, kanji, 11}, 1, {115, 36, 128, 50}, 0, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The double view leaves the size at 9, so it is reset for each case; otherwise the case after
    // it could not show that its size was left alone.
    canvas.SetFontSize(12);
    Draw(c.item, c.zoom);
    ExpectFigures(canvas, {{"Box", c.frame, 5}});
    const auto prints = canvas.Calls("Print");
    if (c.printedAt == 0) {
      EXPECT_TRUE(prints.empty());
    } else {
      ASSERT_EQ(prints.size(), 1u);
      EXPECT_EQ(prints[0].args, (std::vector<double>{c.printedAt, 36}));
      EXPECT_EQ(prints[0].text, QStringLiteral("亜"));
      EXPECT_EQ(canvas.FontName(), QStringLiteral("ＭＳ ゴシック"));
    }
    EXPECT_EQ(canvas.FontSize(), c.points);
  }
}

struct Digit {
  int16_t orientation, x, y, digit;
};

// Builds the expected strokes with the real digit routine, so the figure test checks which digits
// are drawn, where and in what order, but not their shapes.
std::vector<platform::SurfaceCall> DigitStrokes(const std::vector<Digit>& digits) {
  platform::RecordingSurface s;
  for (const auto& d : digits) common::DrawStrokeDigit(s, d.orientation, d.x, d.y, d.digit, 8);
  return s.Calls("Line");
}

// Field 4 holds the figure without its last digit; field 3 holds that digit plus 20 along x or 10
// along y. So 24 and 123 make 1234, and 29 and 9999 make 99999, which 16 bits could not hold.
// Digits are 7 units apart, starting half the figure's width before the point: four digits start
// at 100 - 14 = 86.
TEST_F(DetailDrawingTest, FiguresAreCentredOnTheirPoint) {
  struct Case {
    const char* what;
    int16_t f3, f4;
    std::vector<Digit> digits;
  };
  // Point (1000, 500) tenths = (100, 50).
  const std::vector<Case> cases = {
      {"1234 along x", 24, 123, {{2, 86, 40, 1}, {2, 93, 40, 2}, {2, 100, 40, 3}, {2, 107, 40, 4}}},
      {"910: -10.5, -3.5, 3.5 to even", 20, 91, {{2, 90, 40, 9}, {2, 96, 40, 1}, {2, 104, 40, 0}}},
      {"99999 whole, formed in 32 bits",
       29,
       9999,
       {{2, 82, 40, 9}, {2, 90, 40, 9}, {2, 96, 40, 9}, {2, 104, 40, 9}, {2, 110, 40, 9}}},
      {"910 along y", 10, 91, {{1, 90, 53, 9}, {1, 90, 47, 1}, {1, 90, 39, 0}}},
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

TEST_F(DetailDrawingTest, RedrawDropsWaitingClicksAndDrawsTheFloor) {
  OpenEditor();
  Put(1, {100, 100, 500, 100, 1});
  // An item of kind 0 draws nothing but still occupies a row, so the redraw must pass over it
  // without dropping it.
  Put(1, {0, 0, 0, 0, 0});
  Put(2, {100, 300, 500, 300, 1});
  // A click that was waiting when the redraw began meets the hourglass and does nothing.
  Tool(kDetailSolidLine, common::kTwoPointLine);
  int waiting = 0;
  // Runs when the redraw lets events through, standing in for a click that arrives at that moment.
  ui.OnDoEvents([&] {
    ++waiting;
    EXPECT_EQ(ui.MousePointer(), platform::Pointer::Hourglass);
    P.FormSakuz().Picture3_MouseDown(1, 0, 20, 20);
  });
  ui.SetMousePointer(platform::Pointer::Arrow);
  P.ClickStep = 0;
  DetailRedraw(P);
  // The callback captures a local by reference, so it is removed before later event handling could
  // call it again.
  ui.OnDoEvents({});
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
  // The count is one more than the rows in use: two items give 3, so the waiting click stored
  // nothing and the redraw removed nothing.
  EXPECT_EQ(P.EntityCount2D(1), 3);
  // Floor 1's line is there, floor 2's is not.
  const platform::PixelSurface& s = P.FormSakuz().Surface();
  const QImage& image = s.Image();
  const int black = 0;
  int onLine = 0, onOther = 0;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      // The mask drops the alpha byte. Black is the same in either byte order, so no channel swap
      // is needed here.
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      if (c != static_cast<QRgb>(black)) continue;
      const double ux = s.ScaleLeft() + (x + 0.5) * s.ScaleWidth() / image.width();
      const double uy = s.ScaleTop() + (y + 0.5) * s.ScaleHeight() / image.height();
      // Pixel centres are converted to canvas units; the band allows one unit beyond each end of
      // the line from 10 to 50 and under two units above and below it.
      if (std::abs(uy - 10) < 2 && ux > 9 && ux < 51) ++onLine;
      if (std::abs(uy - 30) < 2 && ux > 9 && ux < 51) ++onOther;
    }
  }
  EXPECT_GT(onLine, 0);
  EXPECT_EQ(onOther, 0);
}

}  // namespace
}  // namespace plan::detail_test
