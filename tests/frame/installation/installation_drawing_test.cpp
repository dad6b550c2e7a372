// How one row of each plan is drawn: the symbols' strokes and colours by kind and wall side,
// the pipes as stored, the shared kinds, and the row left as it was.

#include <string>
#include <vector>

#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/frame/installation/installation_fixture.h"

namespace {

using frame_test::Row;
using ralvik_test::Drawn;

// The drawers turn stored tenths into plan units by dividing by ten, so an end stored as (3000,
// 1000) is expected at (300, 100).
constexpr double X = 100, Y = 200;  // the row's point (1000, 2000) tenths

std::vector<Drawn> Round() { return {{"Circle", {X, Y, 8}, 14}, {"Circle", {X, Y, 8}, 0}}; }
// Figures are listed in painting order, first `a` and then `b`: the ceiling light has its bar over
// the disc, the wall light its box under it.
std::vector<Drawn> Join(std::vector<Drawn> a, const std::vector<Drawn>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Ends are offsets from the row's point, so L(-8, 2, 8, 2) stands for a line from (92, 202) to
// (108, 202).
Drawn L(double x1, double y1, double x2, double y2, int c = 0) {
  return {"Line", {X + x1, Y + y1, X + x2, Y + y2}, c};
}
// The filling comes first and the black border over it. Corners go in as given, unsorted: the wall
// light on the left runs from x 12 back to 2.
std::vector<Drawn> Boxes(double x1, double y1, double x2, double y2, int fill) {
  return {{"BoxFilled", {X + x1, Y + y1, X + x2, Y + y2}, fill}, {"Box", {X + x1, Y + y1, X + x2, Y + y2}, 0}};
}
// A polyline on the letter grid.
std::vector<Drawn> Letter(std::vector<std::pair<int, int>> points) {
  // Six grid steps span ten units. Grid (0, 0) lies at (X - 3, Y - 6), so the switch's first point
  // (4, 1) comes to about (103.67, 195.67).
  const double u = 10.0 / 6;
  std::vector<Drawn> out;
  // Each point is joined to the one before it, so the switch's 12 points give 11 lines; a single
  // point gives none.
  for (size_t i = 1; i < points.size(); ++i)
    out.push_back({"Line",
                   {X - 3 + points[i - 1].first * u, Y - 6 + points[i - 1].second * u,
                    X - 3 + points[i].first * u, Y - 6 + points[i].second * u},
                   0});
  return out;
}

class InstallationDrawing : public frame_test::InstallationTest {
 protected:
  // Draws row `r` as item 1 of floor 1 and checks the row is unchanged.
  void Expect(const Row& r, const std::vector<Drawn>& want, bool plumbing = false) {
    // The count is the index of the next free row, so 1 means an empty floor. Without this reset
    // the second case would land in row 2 while the drawer and At(1) still used row 1.
    P.InstallationCount(1) = 1;
    Add(r);
    // The element drawers take no row argument: ClickStep tells them which row of the current
    // floor to draw.
    P.ClickStep = 1;
    platform::RecordingSurface s;
    // Starting in another mode makes the vbCopyPen check below prove that the drawer itself sets
    // the mode, even for a kind that draws nothing.
    s.SetDrawMode(platform::vbNotXorPen);
    if (plumbing) {
      frame::DrawPlumbingElement(P, s);
    } else {
      frame::DrawElectricalElement(P, s);
    }
    ralvik_test::ExpectFigures(s, want);
    EXPECT_EQ(s.DrawMode(), platform::vbCopyPen);
    EXPECT_EQ(At(1), r);
    EXPECT_EQ(P.ClickStep, 1);
  }
};

// The fourth field turns outlets and wall lights: 1 up, 2 right, 3 down, and other values tried
// here (0, 4, 9) as left. For circles and arcs the third field is the radius in tenths, so 305
// gives 30.5; the arc's fourth field 1571 gives the start 1.571.
TEST_F(InstallationDrawing, ElectricalSymbolsBySideCode) {
  struct Case {
    const char* what;
    Row row;
    std::vector<Drawn> want;
  } cases[] = {
      {"outlet up", {1000, 2000, 77, 1, 1}, Join(Round(), {L(-8, 2, 8, 2), L(-3, -6, -3, 2), L(2, -6, 2, 2)})},
      {"outlet right", {1000, 2000, 0, 2, 1}, Join(Round(), {L(-2, -8, -2, 8), L(-2, -3, 6, -3), L(-2, 2, 6, 2)})},
      {"outlet down", {1000, 2000, 0, 3, 1}, Join(Round(), {L(-8, -2, 8, -2), L(-3, -1, -3, 6), L(2, -1, 2, 6)})},
      {"outlet left", {1000, 2000, 0, 4, 1}, Join(Round(), {L(2, -8, 2, 8), L(-6, -3, 2, -3), L(-6, 2, 2, 2)})},
      {"outlet side 0", {1000, 2000, 0, 0, 1}, Join(Round(), {L(2, -8, 2, 8), L(-6, -3, 2, -3), L(-6, 2, 2, 2)})},
      {"switch", {1000, 2000, 5, 5, 2},
       Join(Round(), Letter({{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}))},
      {"ceiling light", {1000, 2000, 0, 0, 3}, Join(Round(), Boxes(-12, -3, 12, 3, 6))},
      {"wall light up", {1000, 2000, 0, 1, 4}, Join(Boxes(-12, 2, 12, 12, 6), Round())},
      {"wall light right", {1000, 2000, 0, 2, 4}, Join(Boxes(-12, -12, -2, 12, 6), Round())},
      {"wall light down", {1000, 2000, 0, 3, 4}, Join(Boxes(-12, -12, 12, -2, 6), Round())},
      {"wall light left", {1000, 2000, 0, 4, 4}, Join(Boxes(12, -12, 2, 12, 6), Round())},
      {"wall light side 9", {1000, 2000, 0, 9, 4}, Join(Boxes(12, -12, 2, 12, 6), Round())},
      {"telephone", {1000, 2000, 0, 0, 6}, Join(Round(), {{"Circle", {X, Y, 3}, 6}})},
      {"TV", {1000, 2000, 0, 0, 7}, Join(Boxes(-8, -8, 8, 8, 6), {{"Circle", {X, Y, 3}, 14}})},
      {"chime", {1000, 2000, 0, 0, 8},
       Join(Join(Round(), Letter({{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}})),
            Letter({{0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}}))},
      {"board", {1000, 2000, 0, 0, 9}, Join(Boxes(-10, -6, 10, 6, 14), {L(-10, 6, 10, -6)})},
      {"kind 5 draws nothing", {1000, 2000, 0, 0, 5}, {}},
      {"kind 15 draws nothing", {1000, 2000, 0, 0, 15}, {}},
      {"solid line", {1000, 2000, 3000, 1000, 12}, {{"Line", {X, Y, 300, 100}, 3}}},
      {"dotted line", {1000, 2000, 3000, 1000, 13}, {{"Line", {X, Y, 300, 100}, 3, 2}}},
      {"dash-dot line", {1000, 2000, 3000, 1000, 14}, {{"Line", {X, Y, 300, 100}, 3, 3}}},
      {"dimension line", {1000, 2000, 3000, 1000, 18}, {{"Line", {X, Y, 300, 100}, 0}}},
      {"full circle", {1000, 2000, 305, 0, 7284}, {{"Circle", {X, Y, 30.5}, 3}}},
      {"arc", {1000, 2000, 300, 1571, 3145}, {{"Arc", {X, Y, 30, 1.571, 2.14}, 3}}},
  };
  for (const Case& c : cases) {
    // The checks sit in the shared Expect, so a failure needs the case's name to tell which row
    // caused it.
    SCOPED_TRACE(c.what);
    Expect(c.row, c.want);
  }
}

TEST_F(InstallationDrawing, PlumbingFixturesAndPipes) {
  // Like Round, but radius and filling differ by fixture.
  auto ring = [](double r, int fill) {
    return std::vector<Drawn>{{"Circle", {X, Y, r}, fill}, {"Circle", {X, Y, r}, 0}};
  };
  struct Case {
    const char* what;
    Row row;
    std::vector<Drawn> want;
  } cases[] = {
      {"water inlet", {1000, 2000, 9, 9, 1},
       Join(ring(6, 11), {L(-10, -10, -4, -4), L(-10, 10, -4, 4), L(10, -10, 4, -4), L(10, 10, 4, 4)})},
      {"drain outlet", {1000, 2000, 0, 0, 2}, Join(ring(8, 11), {L(-8, 4, 4, -8), L(-4, 8, 8, -4)})},
      {"grey-water basin", {1000, 2000, 0, 0, 3}, Join(Boxes(-8, -8, 8, 8, 11), {L(-4, -4, -4, 4), L(4, -4, 4, 4)})},
      {"sewage basin", {1000, 2000, 0, 0, 4}, Join(Boxes(-8, -8, 8, 8, 3), ring(6, 11))},
      {"water pipe as stored", {3000, 2000, 1000, 1000, 6}, {{"Line", {300, 200, 100, 100}, 13}}},
      {"hot-water pipe", {1000, 2000, 3000, 2000, 7}, {{"Line", {X, Y, 300, 200}, 12}}},
      {"drain pipe", {1000, 2000, 3000, 2000, 8}, {{"Line", {X, Y, 300, 200}, 9}}},
      {"sewage pipe", {1000, 2000, 3000, 2000, 9}, {{"Line", {X, Y, 300, 200}, 14}}},
      {"kind 5 draws nothing", {1000, 2000, 3000, 2000, 5}, {}},
      {"decorative line", {1000, 2000, 3000, 1000, 12}, {{"Line", {X, Y, 300, 100}, 3}}},
      {"full circle", {1000, 2000, 305, 0, 7284}, {{"Circle", {X, Y, 30.5}, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The plan must be named because kinds overlap: 6 is a telephone in the electrical plan and a
    // water pipe here, while 12 and 7284 look the same in both.
    Expect(c.row, c.want, true);
  }
}

// The text and figure drawers take copies: the same calls as theirs, the row unchanged.
TEST_F(InstallationDrawing, TextAndFiguresThroughTheSharedDrawers) {
  for (const Row& r : {Row{1235, 2000, 0, 0x41, 16}, Row{1235, 2000, 21, 182, 17}}) {
    // The expected calls come from the shared drawer itself, given the row's fields directly, so
    // this test holds no stroke coordinates of its own.
    platform::RecordingSurface own;
    if (r[4] == 16) {
      frame::DrawTextCharacter(own, P.PlanZoom, 1235, 2000, 0, 0x41);
    } else {
      frame::DrawDimensionFigure(own, 1235, 2000, 21, 182);
    }
    P.InstallationCount(1) = 1;
    Add(r);
    P.ClickStep = 1;
    platform::RecordingSurface s;
    frame::DrawElectricalElement(P, s);
    // This has to stop the test, since the loop indexes both lists with one counter and would run
    // past the end of a shorter one.
    ASSERT_EQ(s.Calls().size(), own.Calls().size());
    for (size_t i = 0; i < own.Calls().size(); ++i) {
      EXPECT_EQ(s.Calls()[i].name, own.Calls()[i].name);
      EXPECT_EQ(s.Calls()[i].args, own.Calls()[i].args);
    }
    EXPECT_EQ(At(1), r);
  }
}

}  // namespace

namespace {

// Every symbol on a floor, one deleted; with RALVIK_FRAME_SHOTS set the canvas is kept as a
// picture to look at.
TEST_F(InstallationDrawing, RedrawOfAFloorSkipsDeletedRows) {
  // Kinds 1 to 9 stand 20 units apart with sides cycling through 1 to 4; the last, k = 8, is a
  // board at (160, 0).
  for (int k = 0; k < 9; ++k) Add({200 * k, 0, 0, k % 4 + 1, k + 1});
  Add({0, 300, 1600, 300, 12});
  Add({0, 400, 1600, 400, 13});
  Add({0, 500, 1600, 500, 14});
  Add({800, 800, 200, 0, 7284});
  Add({800, 800, 300, 0, 4145});
  Add({0, 1200, 0, 65, 16});
  // Table cells are 16-bit signed, so a two-byte character code above 0x7FFF is stored as a
  // negative number: 37732 - 65536 = -27804.
  Add({150, 1200, 0, 0x9364 - 0x10000, 16});
  Add({800, 1000, 20, 182, 17});
  Add({0, 1000, 1600, 1000, 18});
  Add({3000, 3000, 0, 0, 9});
  // Kind 0 marks a row as deleted while leaving it in the table. The last row is count - 1, here
  // the board just added at (300, 300).
  P.InstallationElements(1, 5, P.InstallationCount(1) - 1) = 0;
  P.PlanZoom = 2;
  frame::ElectricalRedraw(P);
  // The redraw uses ClickStep as its row counter and must hand it back at 0, or the next click
  // would count as a later step of the tool.
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(world.Label(5), QStringLiteral(" 1階 電気設備図"));
  platform::Surface& canvas = P.ForkSakuz().Surface();
  // The board fills 150 to 170 by -6 to 6. Offset (5, 3) is inside the border and clear of the
  // diagonal, which passes through (5, -3).
  EXPECT_EQ(canvas.Point(165, 3), platform::QBColor(14));  // the board drawn
  // The same offset (5, 3) within the deleted board, which would show colour 14 had it been drawn.
  EXPECT_NE(canvas.Point(305, 303), platform::QBColor(14));  // the deleted one not
  const QImage& image = P.ForkSakuz().Surface().Image();
  const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
  // An ordinary run ends here; what follows only saves pictures and checks nothing.
  if (folder.isEmpty()) return;
  image.save(QString::fromLocal8Bit(folder) + "/electrical_floor.png");
  // The same rows eight times larger, and the plumbing fixtures beside them.
  platform::PixelSurface big(1400, 900);
  big.SetBackColor(platform::QBColor(15));
  big.Scale(-20, -30, 220, 160);
  for (int n = 1; n < P.InstallationCount(1); ++n) {
    P.ClickStep = static_cast<int16_t>(n);
    frame::DrawElectricalElement(P, big);
  }
  // Emptying the floor keeps electrical rows from being read as plumbing kinds. What is already
  // painted on `big` stays.
  P.InstallationCount(1) = 1;
  for (int k = 0; k < 4; ++k) Add({200 * k, 1400, 0, 0, k + 1});
  // Fixtures are kinds 1 to 4 and pipes 6 to 9; kind 5 is left out because it draws nothing.
  for (int k = 0; k < 4; ++k) Add({900 + 150 * k, 1300, 1000 + 150 * k, 1500, k + 6});
  for (int n = 1; n < P.InstallationCount(1); ++n) {
    P.ClickStep = static_cast<int16_t>(n);
    frame::DrawPlumbingElement(P, big);
  }
  big.Image().save(QString::fromLocal8Bit(folder) + "/installation_symbols.png");
}

}  // namespace
