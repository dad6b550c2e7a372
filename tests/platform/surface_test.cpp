#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/pixel_surface.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Pixels that differ between two pictures of the same size.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
  return out;
}

// A picture of one colour, to compare a drawing with.
QImage Blank(int w, int h, int32_t colour) {
  PixelSurface s(w, h);
  s.SetBackColor(colour);
  return s.Image();
}

// A background with every bit pattern around: vertical stripes of several colours.
void StripedBackground(Surface& s) {
  s.SetBackColor(vbWhite);
  const int32_t colours[] = {RGB(12, 200, 99), QBColor(4), vbBlack, RGB(255, 128, 1)};
  for (int i = 0; i < 16; ++i)
    s.BoxFilled(i * 10, 0, i * 10 + 4, s.ScaleHeight(), colours[i % 4]);
}

struct Figure {
  const char* name;
  std::function<void(Surface&)> draw;
  bool oneCall = true;
};

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      {"cross-hair",
       [](Surface& s) {
         s.Line(0, 45, 160, 45);
         s.Line(70, 0, 70, 120);
       },
       false},
      {"slanted line", [](Surface& s) { s.Line(3, 110, 150, 7); }},
      {"box", [](Surface& s) { s.Box(20, 15, 130, 95); }},
      {"filled inside box",
       [](Surface& s) {
         s.SetFillStyle(vbFSSolid);
         s.Box(20, 15, 130, 95);
       }},
      {"box filled", [](Surface& s) { s.BoxFilled(30, 25, 90, 66); }},
      {"circle", [](Surface& s) { s.Circle(80, 60, 41); }},
      {"filled circle",
       [](Surface& s) {
         s.SetFillStyle(vbFSSolid);
         s.Circle(80, 60, 41);
       }},
      {"arc", [](Surface& s) { s.Arc(80, 60, 41, s.ForeColor(), 0, kPi / 2); }},
      {"pie",
       [](Surface& s) {
         s.SetFillStyle(vbFSSolid);
         s.Arc(80, 60, 37, s.ForeColor(), -kPi / 3, -kPi * 1.5);
       }},
      {"point", [](Surface& s) { s.PSet(50, 50); }},
  };
  return figures;
}

struct Pen {
  int style;
  int width;
};

// One drawing call may touch a pixel only once: in not-xor mode a black pen on white then
// gives exactly the copy-pen picture, and drawing again restores any background bit for bit.
TEST(SurfaceNotXor, EveryFigureTouchesEachPixelOnceAndTwiceRestores) {
  const Pen pens[] = {{vbSolid, 1}, {vbDot, 1}, {vbDashDotDot, 1}, {vbSolid, 2}, {vbDot, 2},
                      {vbSolid, 5}};
  for (const Figure& f : Figures()) {
    for (const Pen& pen : pens) {
      SCOPED_TRACE(std::string(f.name) + " style " + std::to_string(pen.style) + " width " +
                   std::to_string(pen.width));
      auto prepare = [&](PixelSurface& s, int mode) {
        s.SetDrawStyle(pen.style);
        s.SetDrawWidth(pen.width);
        s.SetDrawMode(mode);
        s.SetForeColor(vbBlack);
        s.SetFillColor(vbBlack);
      };
      PixelSurface copy(160, 120), notXor(160, 120);
      copy.SetBackColor(vbWhite);
      notXor.SetBackColor(vbWhite);
      prepare(copy, vbCopyPen);
      prepare(notXor, vbNotXorPen);
      f.draw(copy);
      f.draw(notXor);
      if (f.oneCall) {
        EXPECT_EQ(copy.Image(), notXor.Image());
      }

      PixelSurface s(160, 120);
      StripedBackground(s);
      prepare(s, vbNotXorPen);
      s.SetForeColor(RGB(10, 100, 200));
      s.SetFillColor(RGB(77, 5, 190));
      const QImage before = s.Image();
      f.draw(s);
      EXPECT_FALSE(Differences(before, s.Image()).empty());
      f.draw(s);
      EXPECT_EQ(before, s.Image());
    }
  }
}

TEST(SurfaceDrawMode, MixesPenWithPicture) {
  struct Case {
    int mode;
    int32_t pen, picture, expected;
  };
  const Case cases[] = {
      {vbCopyPen, 0x123456, 0xABCDEF, 0x123456},
      {vbNotXorPen, 0x0F0F0F, 0x00FF33, 0xF00FC3},
      {vbXorPen, 0x0F0F0F, 0x00FF33, 0x0FF03C},
      {vbInvert, 0x0F0F0F, 0x00FF33, 0xFF00CC},
      {vbBlackness, 0x0F0F0F, 0x00FF33, 0x000000},
      {vbNop, 0x0F0F0F, 0x00FF33, 0x00FF33},
      {vbWhiteness, 0x0F0F0F, 0x00FF33, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    PixelSurface s(4, 4);
    s.SetBackColor(c.picture);
    s.SetDrawMode(c.mode);
    s.PSet(1, 2, c.pen);
    EXPECT_EQ(s.Point(1, 2), c.expected) << "mode " << c.mode;
    EXPECT_EQ(s.Point(2, 2), c.picture) << "mode " << c.mode;
  }
}

TEST(SurfaceLine, IncludesBothEndsAndIsTheSameBothWays) {
  const double lines[][4] = {{2, 3, 57, 21}, {40, 2, 5, 39}, {0, 0, 59, 39}, {7, 30, 8, 1},
                             {10, 10, 50, 14}, {33, 33, 33, 33}};
  for (const auto& l : lines) {
    PixelSurface a(60, 40), b(60, 40);
    a.Line(l[0], l[1], l[2], l[3], vbRed);
    b.Line(l[2], l[3], l[0], l[1], vbRed);
    EXPECT_EQ(a.Image(), b.Image());
    EXPECT_EQ(a.Point(l[0], l[1]), vbRed);
    EXPECT_EQ(a.Point(l[2], l[3]), vbRed);
    const auto n = Differences(Blank(60, 40, vbButtonFace), a.Image()).size();
    EXPECT_EQ(static_cast<double>(n), std::max(std::fabs(l[2] - l[0]), std::fabs(l[3] - l[1])) + 1);
    EXPECT_EQ(a.CurrentX(), l[2]);
    EXPECT_EQ(a.CurrentY(), l[3]);
  }
}

TEST(SurfaceLine, StylesAreFixedPixelPatternsFromTheFirstPoint) {
  struct Case {
    int style;
    const char* pattern;  // x = 0, 1, ... of a line from x = 0
  };
  const Case cases[] = {
      {vbSolid, "##############################"},
      {vbDash, "##################......######"},
      {vbDot, "###...###...###...###...###..."},
      {vbDashDot, "#########......###......######"},
      {vbDashDotDot, "#########...###...###...######"},
      {vbInvisible, ".............................."},
  };
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      PixelSurface s(30, 3);
      s.SetBackColor(vbWhite);
      s.SetDrawStyle(c.style);
      // Reversed: drawn from x = 29 back to 0, so the pattern starts at the right end.
      if (reversed) s.Line(29, 1, 0, 1, vbBlack); else s.Line(0, 1, 29, 1, vbBlack);
      std::string got;
      for (int x = 0; x < 30; ++x) got += s.Point(reversed ? 29 - x : x, 1) == vbBlack ? '#' : '.';
      EXPECT_EQ(got, c.pattern) << "style " << c.style << (reversed ? " reversed" : "");
    }
  }
}

// A line the picture's edge cuts shows, pixel for pixel, the part of the whole line that lies
// on the picture, its pattern still counted from the caller's first point: the same lines drawn
// whole on a larger picture, 50 pixels in from its edges, give the same window.
TEST(SurfaceLine, ALineCutByTheEdgeShowsItsWholeLinesPixels) {
  uint32_t seed = 12345;
  const auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  const Pen pens[] = {{vbSolid, 1}, {vbDash, 1}, {vbDot, 1}, {vbDashDot, 1}, {vbDashDotDot, 1},
                      {vbSolid, 3}};
  for (const Pen& pen : pens) {
    PixelSurface cut(60, 40), whole(160, 140);
    for (PixelSurface* s : {&cut, &whole}) {
      s->SetBackColor(vbWhite);
      s->SetDrawStyle(pen.style);
      s->SetDrawWidth(pen.width);
    }
    for (int k = 0; k < 400; ++k) {
      // Ends up to 45 pixels beyond the picture on any side.
      const int x1 = next(150) - 45, y1 = next(130) - 45, x2 = next(150) - 45, y2 = next(130) - 45;
      cut.Line(x1, y1, x2, y2, vbBlack);
      whole.Line(x1 + 50, y1 + 50, x2 + 50, y2 + 50, vbBlack);
    }
    EXPECT_EQ(cut.Image(), whole.Image().copy(50, 50, 60, 40)) << "style " << pen.style;
  }
}

TEST(SurfaceLine, FarAndInvalidCoordinatesAreClipped) {
  PixelSurface s(50, 20);
  s.SetBackColor(vbWhite);
  s.Line(-1e12, 7, 1e12, 7, vbBlue);
  for (int x = 0; x < 50; ++x) EXPECT_EQ(s.Point(x, 7), vbBlue) << x;
  const QImage before = s.Image();
  s.Line(std::nan(""), 3, 10, 3, vbRed);
  s.Line(0, 1e9, 49, 1e9, vbRed);
  s.Circle(1e15, 5, 3, vbRed);
  EXPECT_EQ(before, s.Image());
}

TEST(SurfaceArc, QuarterFromZeroToHalfPiStaysInTheScreenUpRightQuadrant) {
  // The angles are screen angles whatever the direction of the user scale's y axis.
  for (bool yUp : {false, true}) {
    SCOPED_TRACE(yUp ? "y up" : "y down");
    PixelSurface s(120, 100);
    s.SetBackColor(vbWhite);
    if (yUp) s.Scale(0, 100, 120, 0);
    s.Arc(60, 50, 30, vbBlack, 0, kPi / 2);
    const auto changed = Differences(Blank(120, 100, vbWhite), s.Image());
    ASSERT_FALSE(changed.empty());
    const int cx = 60, cy = 50;
    for (const QPoint& p : changed) {
      EXPECT_GE(p.x(), cx);
      EXPECT_LE(p.y(), cy);
    }
    // Both ends are there: right of the centre and above it.
    EXPECT_EQ(s.Image().pixel(cx + 30, cy) & 0xFFFFFF, 0u);
    EXPECT_EQ(s.Image().pixel(cx, cy - 30) & 0xFFFFFF, 0u);
  }
}

TEST(SurfaceArc, NegativeAnglesAddRadiusLinesAndSweepIsCounterClockwise) {
  PixelSurface s(120, 100);
  s.SetBackColor(vbWhite);
  // From pi/2 (up) counter-clockwise to 0 (right): three quarters, the up-right one left out.
  s.Arc(60, 50, 30, vbBlack, -kPi / 2, -2 * kPi);
  const QImage& img = s.Image();
  auto black = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0; };
  EXPECT_TRUE(black(60, 50));       // centre
  EXPECT_TRUE(black(60, 35));       // on the radius going up
  EXPECT_TRUE(black(75, 50));       // on the radius going right
  EXPECT_TRUE(black(30, 50));       // left end of the arc
  EXPECT_TRUE(black(60, 80));       // bottom of the arc
  for (int y = 20; y < 49; ++y)
    for (int x = 61; x <= 90; ++x) EXPECT_FALSE(black(x, y)) << x << "," << y;
}

TEST(SurfaceCircle, RadiusIsInHorizontalUnitsAndFillStaysInside) {
  PixelSurface s(100, 100);
  s.SetBackColor(vbWhite);
  s.Scale(0, 0, 50, 200);  // 2 pixels a unit across, half a pixel a unit down
  s.SetFillStyle(vbFSSolid);
  s.SetFillColor(vbGreen);
  s.Circle(25, 100, 20, vbRed);  // centre (50, 50), radius 40 pixels
  EXPECT_EQ(s.Point(5, 100), vbRed);     // pixel (10, 50)
  EXPECT_EQ(s.Point(25, 20), vbRed);     // pixel (50, 10)
  EXPECT_EQ(s.Point(25, 100), vbGreen);  // centre
  EXPECT_EQ(s.Point(25, 22), vbGreen);   // pixel (50, 11), just inside
  EXPECT_EQ(s.Point(25, 18), vbWhite);   // pixel (50, 9), just outside
  EXPECT_EQ(s.CurrentX(), 25);
  EXPECT_EQ(s.CurrentY(), 100);
}

class SurfaceFloodFill : public ::testing::Test {
 protected:
  // A black triangle outline on white.
  SurfaceFloodFill() : s(100, 80) {
    s.SetBackColor(vbWhite);
    s.Line(10, 70, 90, 70, vbBlack);
    s.Line(90, 70, 50, 8, vbBlack);
    s.Line(50, 8, 10, 70, vbBlack);
    s.SetFillStyle(vbFSSolid);
    s.SetFillColor(vbRed);
  }
  // Signed distance-like test: > 0 inside the triangle (10,70) (90,70) (50,8).
  static double Inside(double x, double y) {
    auto side = [&](double ax, double ay, double bx, double by) {
      return ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / std::hypot(bx - ax, by - ay);
    };
    return std::min({side(10, 70, 50, 8), side(50, 8, 90, 70), side(90, 70, 10, 70)});
  }
  PixelSurface s;
};

TEST_F(SurfaceFloodFill, FillsTheRegionUpToTheBorderOnly) {
  const QImage before = s.Image();
  s.FloodFill(50, 50, vbBlack);
  int filled = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      const QRgb was = before.pixel(x, y) & 0xFFFFFF, now = s.Image().pixel(x, y) & 0xFFFFFF;
      if (was == 0) {
        EXPECT_EQ(now, 0u) << x << "," << y;  // border intact
      } else if (Inside(x, y) > 1.5) {
        EXPECT_EQ(now, 0xFF0000u) << x << "," << y;
      } else if (Inside(x, y) < -1.5) {
        EXPECT_EQ(now, 0xFFFFFFu) << x << "," << y;
      }
      filled += now == 0xFF0000u;
    }
  }
  EXPECT_GT(filled, 1500);
}

TEST_F(SurfaceFloodFill, SeedOnBorderOrOutsideOrTransparentFillChangesNothing) {
  const QImage before = s.Image();
  s.FloodFill(50, 70, vbBlack);  // on the bottom edge
  s.FloodFill(-1, 5, vbBlack);
  s.FloodFill(100, 5, vbBlack);
  s.SetFillStyle(vbFSTransparent);
  s.FloodFill(50, 50, vbBlack);
  EXPECT_EQ(before, s.Image());
}

TEST(SurfacePrint, JapaneseTextLiesInsideItsTextBox) {
  PixelSurface s(200, 100);
  s.SetBackColor(vbWhite);
  s.Scale(0, 0, 400, 100);  // 2 units a pixel across
  s.SetFontName(QStringLiteral("ＭＳ ゴシック"));
  s.SetFontSize(12);
  s.SetForeColor(vbBlue);
  s.SetCurrentX(60);
  s.SetCurrentY(30);
  const double w = s.TextWidth(QStringLiteral("和室")), h = s.TextHeight(QStringLiteral("和室"));
  EXPECT_EQ(w, 2 * 2 * 16);  // two full-width characters of 16 pixels
  EXPECT_GE(h, 16);
  s.Print(QStringLiteral("和室"));
  const QRect box(30, 30, static_cast<int>(w / 2), static_cast<int>(h));
  const auto changed = Differences(Blank(200, 100, vbWhite), s.Image());
  EXPECT_GT(changed.size(), 40u);
  for (const QPoint& p : changed) {
    EXPECT_TRUE(box.contains(p)) << p.x() << "," << p.y();
    EXPECT_EQ(s.Image().pixel(p) & 0xFFFFFF, 0x0000FFu);  // no antialiasing shades
  }
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_EQ(s.CurrentY(), 30 + h);
}

// Printed text is the same picture as a painter drawing each line straight onto the buffer,
// also when a line is printed again from the kept glyphs, in another colour, across an edge,
// over a drawing, and after the font changed and back.
TEST(SurfacePrint, KeptGlyphsGiveThePainterPicture) {
  PixelSurface s(160, 90);
  s.SetBackColor(vbWhite);
  s.Scale(0, 0, 160, 90);
  s.Cls();
  s.Line(0, 0, 159, 89, vbRed);
  QImage expected = s.Image().copy();
  struct Print {
    const char* font;
    double size;
    bool bold;
    int32_t colour;
    int x, y;
    const char* text;
  };
  const Print prints[] = {{"ＭＳ ゴシック", 9, false, vbBlack, 10, 10, "和室12"},
                          {"ＭＳ ゴシック", 9, false, vbBlue, 40, 30, "和室12"},
                          {"ＭＳ 明朝", 12, true, vbGreen, -8, 50, "洋室\nWC"},
                          {"ＭＳ ゴシック", 9, false, vbBlack, 140, 80, "和室12"},
                          {"ＭＳ ゴシック", 9, false, vbMagenta, 70, 5, "LDK 玄関"}};
  for (const Print& p : prints) {
    s.SetFontName(QString::fromUtf8(p.font));
    s.SetFontSize(p.size);
    s.SetFontBold(p.bold);
    s.SetForeColor(p.colour);
    s.SetCurrentX(p.x);
    s.SetCurrentY(p.y);
    s.Print(QString::fromUtf8(p.text));
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(s.Font());
    painter.setPen(QColor::fromRgb(ColorToPixel(p.colour)));
    const QFontMetrics fm(s.Font());
    int baseline = p.y + fm.ascent();
    for (const QString& line : QString::fromUtf8(p.text).split('\n')) {
      painter.drawText(QPoint(p.x, baseline), line);
      baseline += fm.height();
    }
    painter.end();
    EXPECT_TRUE(Differences(expected, s.Image()).empty()) << p.text << " at " << p.x << "," << p.y;
  }
}

TEST(SurfaceFont, SystemFontNamesMapToInstalledFaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},         {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS Gothic", "IPAGothic"},         {"MS PMincho", "IPAPMincho"},
      {"Arial", "IPAGothic"},             {"", "IPAGothic"}};
  for (const auto& [name, face] : cases)
    EXPECT_EQ(MapFontName(QString::fromUtf8(name)), QString::fromUtf8(face)) << name;
  PixelSurface s(10, 10);
  s.SetFontSize(9);
  EXPECT_EQ(s.Font().pixelSize(), 12);
  EXPECT_EQ(s.Font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

TEST(SurfaceScale, MapsUserUnitsToPixels) {
  PixelSurface s(648, 456);
  EXPECT_EQ(s.PixelX(17.4), 17);  // pixels by default
  s.Scale(-976, -489, 1616, 1335);  // 4 units a pixel both ways
  EXPECT_EQ(s.ScaleLeft(), -976);
  EXPECT_EQ(s.ScaleTop(), -489);
  EXPECT_EQ(s.ScaleWidth(), 2592);
  EXPECT_EQ(s.ScaleHeight(), 1824);
  struct Case {
    double x, y;
    int64_t px, py;
  };
  const Case cases[] = {{-976, -489, 0, 0},   {0, 0, 244, 122},      {320, 423, 324, 228},
                        {-975, -487, 0, 1},   {-974, -488, 1, 0},    {1616, 1335, 648, 456},
                        {-1000, -500, -6, -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(s.PixelX(c.x), c.px) << c.x;
    EXPECT_EQ(s.PixelY(c.y), c.py) << c.y;
  }
  EXPECT_EQ(s.UserX(244), 0);
  EXPECT_EQ(s.UserY(122), -1);

  s.Scale(0, 100, 50, 0);  // y up
  EXPECT_EQ(s.ScaleHeight(), -100);
  EXPECT_EQ(s.PixelY(100), 0);
  EXPECT_EQ(s.PixelY(0), 456);
  EXPECT_EQ(s.PixelY(50), 228);
  s.Cls();
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_EQ(s.CurrentY(), 100);

  EXPECT_THROW(s.Scale(1, 2, 1, 5), RuntimeError);
  EXPECT_THROW(s.SetDrawWidth(0), RuntimeError);
  s.ScalePixels();
  s.Resize(30, 20);  // a pixel scale follows the size
  EXPECT_EQ(s.ScaleWidth(), 30);
  EXPECT_EQ(s.ScaleHeight(), 20);
}

TEST(SurfaceColour, RgbQbColorAndPointReadBack) {
  EXPECT_EQ(RGB(1, 2, 3), 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(RGB(255, 255, 255), 0xFFFFFF);
  const int palette[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},     {0, 128, 128},
                              {128, 0, 0},     {128, 0, 128}, {128, 128, 0},   {192, 192, 192},
                              {128, 128, 128}, {0, 0, 255},   {0, 255, 0},     {0, 255, 255},
                              {255, 0, 0},     {255, 0, 255}, {255, 255, 0},   {255, 255, 255}};
  for (int n = 0; n < 16; ++n)
    EXPECT_EQ(QBColor(n), RGB(palette[n][0], palette[n][1], palette[n][2])) << n;
  EXPECT_THROW(QBColor(16), RuntimeError);

  PixelSurface s(10, 8);
  EXPECT_EQ(s.BackColor(), vbButtonFace);
  EXPECT_EQ(s.Point(3, 3), RGB(240, 240, 240));  // system colours come from a fixed table
  s.PSet(3, 3, RGB(1, 2, 3));
  EXPECT_EQ(s.Point(3, 3), RGB(1, 2, 3));
  EXPECT_EQ(s.Image().pixel(3, 3), 0xFF010203u);
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {10, 0}, {0, 8}};
  for (auto [x, y] : outside) EXPECT_EQ(s.Point(x, y), -1);
  s.SetBackColor(vbYellow);  // erases the picture
  EXPECT_EQ(s.Point(3, 3), vbYellow);
}

// A clear after every kind of drawing leaves the whole picture the background, however many
// clears come between; a new background colour repaints a picture already clear.
TEST(SurfaceClear, EveryDrawingIsClearedAndRepeatedClearsAgree) {
  const std::vector<std::pair<const char*, std::function<void(Surface&)>>> draws = {
      {"line", [](Surface& s) { s.Line(1, 1, 30, 12, vbBlack); }},
      {"box", [](Surface& s) { s.BoxFilled(2, 2, 9, 9, vbBlack); }},
      {"circle", [](Surface& s) { s.Circle(15, 10, 6, vbBlack); }},
      {"point", [](Surface& s) { s.PSet(3, 4, vbBlack); }},
      {"text", [](Surface& s) { s.Print(QStringLiteral("隠線")); }},
  };
  for (const auto& [name, draw] : draws) {
    SCOPED_TRACE(name);
    PixelSurface s(40, 20);
    s.SetBackColor(vbWhite);
    s.Cls();
    draw(s);
    EXPECT_NE(s.Image(), Blank(40, 20, vbWhite)) << "the drawing shows";
    s.Cls();
    EXPECT_EQ(s.Image(), Blank(40, 20, vbWhite));
    s.Cls();
    EXPECT_EQ(s.Image(), Blank(40, 20, vbWhite));
    draw(s);
    s.Cls();
    EXPECT_EQ(s.Image(), Blank(40, 20, vbWhite));
    s.SetBackColor(QBColor(4));
    s.Cls();
    EXPECT_EQ(s.Image(), Blank(40, 20, QBColor(4)));
  }
}

// A clear after lines alone refills only the box the lines drew in: every pixel a line can
// touch must lie in it, with a wide pen at the picture's edges, ends far off the picture,
// a mixing mode and a scale that runs right to left and bottom to top.
TEST(SurfaceClear, LinesOfEveryKindLeaveNothingBehind) {
  struct Case {
    const char* name;
    int width, style, mode;
    bool flipped;
    double x1, y1, x2, y2;
  };
  const std::vector<Case> cases = {
      {"wide pen along the top edge", 5, 0, vbCopyPen, false, 0, 0, 39, 0},
      {"wide pen down the right edge", 4, 0, vbCopyPen, false, 39, 0, 39, 19},
      {"wide pen, one pixel", 7, 0, vbCopyPen, false, 20, 10, 20, 10},
      {"wide pen just off the picture", 5, 0, vbCopyPen, false, -2, -2, 60, -2},
      {"dashed, steep", 1, 1, vbCopyPen, false, 3, -5, 9, 30},
      {"ends far off", 1, 0, vbCopyPen, false, -1e12, -3e11, 1e12, 4e11},
      {"one end far off", 3, 0, vbCopyPen, false, 10, 10, 9e8, -7e8},
      {"xor", 2, 0, vbXorPen, false, 1, 18, 38, 2},
      {"flipped scale", 3, 0, vbCopyPen, true, 2, 3, 35, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelSurface s(40, 20);
    if (c.flipped) s.Scale(40, 20, 0, 0);
    s.SetBackColor(vbWhite);
    s.Cls();
    s.SetDrawWidth(c.width);
    s.SetDrawStyle(c.style);
    s.SetDrawMode(c.mode);
    s.Line(c.x1, c.y1, c.x2, c.y2, vbBlack);
    s.Line(5, 5, 6, 6, vbRed);
    EXPECT_NE(s.Image(), Blank(40, 20, vbWhite)) << "the lines show";
    s.Cls();
    EXPECT_EQ(Differences(s.Image(), Blank(40, 20, vbWhite)), std::vector<QPoint>{});
  }
}

}  // namespace
}  // namespace platform
