/*
 * Keeps the state of a drawing picture (scale, current point, pen, font) and leaves the drawing
 * itself to the Do methods of a derived class. A public drawing call fills in the default colour,
 * calls its Do method, and then moves the current point where that call has to move it, so the Do
 * method still sees the old point. Coordinates are in user units, tied to pixels by scaleLeft_,
 * scaleTop_, scaleWidth_ and scaleHeight_; text is measured in pixels and converted through the
 * same scale. Values that a setter refuses throw RuntimeError before anything is changed.
 */
#include "platform/surface.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/runtime_error.h"

namespace platform {

namespace {

// Exact as a double and far inside int64_t, so adding or subtracting two clamped positions cannot
// overflow.
constexpr double kFarPixel = 1099511627776.0;  // 2^40

int64_t ClampToPixel(double v) {
  // NaN and infinities land on the far side so that the conversion is always defined.
  if (!(v > -kFarPixel)) return -static_cast<int64_t>(kFarPixel);
  if (!(v < kFarPixel)) return static_cast<int64_t>(kFarPixel);
  // Rounds to the nearest pixel with halves going up: 2.5 gives 3 and -2.5 gives -2.
  return static_cast<int64_t>(std::floor(v + 0.5));
}

// The system colours as a fixed light theme, so that a picture never depends on the desktop.
constexpr uint32_t kSystemColours[] = {
    0xC8C8C8,  // 0 scroll bars
    0x000000,  // 1 desktop
    0x99B4D1,  // 2 active title bar
    0xBFCDDB,  // 3 inactive title bar
    0xF0F0F0,  // 4 menu bar
    0xFFFFFF,  // 5 window background
    0x646464,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0x000000,  // 9 title bar text
    0xB4B4B4,  // 10 active border
    0xF4F7FC,  // 11 inactive border
    0xABABAB,  // 12 application workspace
    0x0078D7,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xF0F0F0,  // 15 button face
    0xA0A0A0,  // 16 button shadow
    0x6D6D6D,  // 17 grey text
    0x000000,  // 18 button text
    0x000000,  // 19 inactive caption text
    0xFFFFFF,  // 20 3D highlight
    0x696969,  // 21 3D dark shadow
    0xE3E3E3,  // 22 3D light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
};

bool Contains(const QString& s, const char* ascii) {
  return s.contains(QLatin1String(ascii), Qt::CaseInsensitive);
}

}  // namespace

// Red sits in the lowest byte. Parts are clamped to 0..255, so RGB(300, 0, 0) is 255 and the
// result is never negative.
int32_t RGB(int r, int g, int b) {
  auto c = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  return c(r) + 256 * c(g) + 65536 * c(b);
}

int32_t QBColor(int n) {
  static constexpr int kPalette[16][3] = {
      {0, 0, 0},     {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
      {128, 0, 0},   {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
  // Refused before the table is indexed. Within range, QBColor(9) is blue alone: 255 * 65536 =
  // 16711680.
  if (n < 0 || n > 15) throw RuntimeError(5);
  return RGB(kPalette[n][0], kPalette[n][1], kPalette[n][2]);
}

uint32_t ColorToPixel(int32_t colour) {
  const auto u = static_cast<uint32_t>(colour);
  uint32_t rgb;  // 0xRRGGBB
  // A system colour has exactly 0x80 as its top byte and an index inside the table: 0x8000000F
  // takes entry 15 and gives 0xFFF0F0F0. Other values go by their low three bytes, the top byte
  // being dropped.
  if ((u & 0xFF000000u) == 0x80000000u && (u & 0xFFFFFFu) < std::size(kSystemColours)) {
    rgb = kSystemColours[u & 0xFFFFFFu];
  } else {
    const uint32_t r = u & 0xFF, g = (u >> 8) & 0xFF, b = (u >> 16) & 0xFF;
    // Swaps red and blue, since a colour keeps red lowest and a pixel keeps it highest: 0x0000FF
    // becomes 0xFFFF0000.
    rgb = (r << 16) | (g << 8) | b;
  }
  return 0xFF000000u | rgb;
}

// Undoes ColorToPixel for plain colours and drops the alpha byte. A system colour does not get its
// index back, only the RGB value it stood for.
int32_t PixelToColor(uint32_t pixel) {
  const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return static_cast<int32_t>(r | (g << 8) | (b << 16));
}

QString MapFontName(const QString& name) {
  // A proportional face is spelled with a (usually full-width) P before the family word.
  const bool proportional = name.contains(QChar(0xFF30)) || Contains(name, "PGothic") ||
                            Contains(name, "PMincho") || name.contains(QStringLiteral("P明朝")) ||
                            name.contains(QStringLiteral("Pゴシック"));
  if (name.contains(QStringLiteral("明朝")) || Contains(name, "Mincho")) {
    return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
  }
  if (name.contains(QStringLiteral("ゴシック")) || Contains(name, "Gothic")) {
    return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
  }
  // A name of neither family gets the fixed-width Gothic face, even if it was taken for
  // proportional above.
  return QStringLiteral("IPAGothic");
}

// The scale starts at one unit per pixel. It is read from pixelWidth_ and pixelHeight_, which must
// be declared before the scale members, as members are initialised in declaration order.
Surface::Surface(int pixelWidth, int pixelHeight)
    : pixelWidth_(pixelWidth < 0 ? 0 : pixelWidth),
      pixelHeight_(pixelHeight < 0 ? 0 : pixelHeight),
      scaleWidth_(pixelWidth_),
      scaleHeight_(pixelHeight_) {
  UpdateFont();
}

void Surface::Resize(int pixelWidth, int pixelHeight) {
  pixelWidth_ = pixelWidth < 0 ? 0 : pixelWidth;
  pixelHeight_ = pixelHeight < 0 ? 0 : pixelHeight;
  // A scale set by the user keeps its extent and stretches over the new size: with a width of 100
  // units, pixel 200 is 100 units along at 200 pixels wide, but 50 at 400.
  if (!userScale_) {
    scaleWidth_ = pixelWidth_;
    scaleHeight_ = pixelHeight_;
  }
  DoResize(pixelWidth_, pixelHeight_);
}

void Surface::SetScaleLeft(double v) {
  scaleLeft_ = v;
  // From here on Resize leaves the scale alone, until ScalePixels is called.
  userScale_ = true;
}

void Surface::SetScaleTop(double v) {
  scaleTop_ = v;
  userScale_ = true;
}

void Surface::SetScaleWidth(double v) {
  // A width of zero would put all pixels on one user position. A negative one is allowed and turns
  // the axis round.
  if (v == 0) throw RuntimeError(kInvalidPropertyValue);
  scaleWidth_ = v;
  userScale_ = true;
}

void Surface::SetScaleHeight(double v) {
  if (v == 0) throw RuntimeError(kInvalidPropertyValue);
  scaleHeight_ = v;
  userScale_ = true;
}

// Takes two opposite corners, in either direction: (0, 100)-(200, 0) gives a height of -100, so y
// grows upwards. On 50 pixels, UserY(25) is then 100 + 25 * -100 / 50 = 50.
void Surface::Scale(double x1, double y1, double x2, double y2) {
  if (x2 - x1 == 0 || y2 - y1 == 0) throw RuntimeError(kInvalidPropertyValue);
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
  userScale_ = true;
  DoScale(x1, y1, x2, y2);
}

void Surface::ScalePixels() {
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = pixelWidth_;
  scaleHeight_ = pixelHeight_;
  userScale_ = false;
  DoScale(0, 0, pixelWidth_, pixelHeight_);
}

int64_t Surface::PixelX(double x) const { return ClampToPixel(ToPixelX(x)); }
int64_t Surface::PixelY(double y) const { return ClampToPixel(ToPixelY(y)); }

double Surface::UserX(double px) const {
  // A picture without width has no pixels to divide by, so its left edge is the answer.
  return pixelWidth_ == 0 ? scaleLeft_ : scaleLeft_ + px * scaleWidth_ / pixelWidth_;
}

double Surface::UserY(double py) const {
  return pixelHeight_ == 0 ? scaleTop_ : scaleTop_ + py * scaleHeight_ / pixelHeight_;
}

namespace {
// Just under half a pixel, 0.484375. At one unit per pixel, pointer pixel 10 becomes 9.515625,
// which ClampToPixel rounds back to 10. A full half would lie right on the rounding boundary,
// where a small error in the scale arithmetic could give 9.
constexpr double kPointerInset = 0.5 - 1.0 / 64;
}  // namespace

double Surface::PointerX(double px) const { return UserX(px - kPointerInset); }
double Surface::PointerY(double py) const { return UserY(py - kPointerInset); }

void Surface::SetBackColor(int32_t c) {
  backColor_ = c;
  // The new colour is stored before clearing, so DoClear sees it. Unlike Cls, this leaves the
  // current point where it is.
  DoClear();
}

void Surface::SetDrawMode(int m) {
  if (m < 1 || m > 16) throw RuntimeError(kInvalidPropertyValue);
  drawMode_ = m;
}

void Surface::SetDrawStyle(int s) {
  if (s < 0 || s > 6) throw RuntimeError(kInvalidPropertyValue);
  drawStyle_ = s;
}

void Surface::SetDrawWidth(int w) {
  if (w < 1 || w > 32767) throw RuntimeError(kInvalidPropertyValue);
  drawWidth_ = w;
}

// A font set again to what it is keeps the font it has: a label drawn in a loop that sets its
// font each time then costs no new font.
void Surface::SetFontName(const QString& name) {
  if (name == fontName_) return;
  fontName_ = name;
  UpdateFont();
}

void Surface::SetFontSize(double points) {
  // Written as a negated test so that NaN is refused as well.
  if (!(points > 0) || points > 2160) throw RuntimeError(kInvalidPropertyValue);
  if (points == fontSize_) return;
  fontSize_ = points;
  UpdateFont();
}

void Surface::SetFontBold(bool bold) {
  if (bold == fontBold_) return;
  fontBold_ = bold;
  UpdateFont();
}

void Surface::UpdateFont() {
  // A fixed pixel size (96 dpi) keeps text independent of the screen it runs on.
  const int pixelSize = std::max(1, static_cast<int>(std::floor(fontSize_ * 96.0 / 72.0 + 0.5)));
  QString key = fontName_;
  // The separator keeps name and size apart: without it, "A1" at 2 and "A" at 12 would share a
  // key.
  key += QLatin1Char('\x1f');
  key += QString::number(pixelSize);
  key += fontBold_ ? QLatin1Char('b') : QLatin1Char('r');
  for (const auto& [made, font] : madeFonts_) {
    if (made == key) {
      font_ = font;
      return;
    }
  }
  QFont f(MapFontName(fontName_));
  f.setPixelSize(pixelSize);
  f.setBold(fontBold_);
  // No antialiasing means no blended edge colours, and no kerning means that advances are not
  // adjusted for neighbouring letters.
  f.setStyleStrategy(QFont::NoAntialias);
  f.setKerning(false);
  font_ = f;
  constexpr size_t kMadeFonts = 32;
  // The list is emptied whole once it holds 32 fonts. font_ is a copy of its own, so the font in
  // use is not affected.
  if (madeFonts_.size() >= kMadeFonts) madeFonts_.clear();
  madeFonts_.emplace_back(std::move(key), f);
}

void Surface::Cls() {
  DoClear();
  // The top left corner of the scale, which need not be (0, 0).
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
}

void Surface::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, foreColor_);
}

void Surface::Line(double x1, double y1, double x2, double y2, int32_t colour) {
  DoLine(x1, y1, x2, y2, colour);
  currentX_ = x2;
  currentY_ = y2;
}

// Continues from the last point: after Line(0, 0, 10, 0), LineTo(10, 5) draws from (10, 0).
void Surface::LineTo(double x2, double y2) { Line(currentX_, currentY_, x2, y2, foreColor_); }

void Surface::LineTo(double x2, double y2, int32_t colour) {
  Line(currentX_, currentY_, x2, y2, colour);
}

void Surface::Box(double x1, double y1, double x2, double y2) {
  Box(x1, y1, x2, y2, foreColor_);
}

void Surface::Box(double x1, double y1, double x2, double y2, int32_t colour) {
  DoBox(x1, y1, x2, y2, colour, false);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2) {
  BoxFilled(x1, y1, x2, y2, foreColor_);
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2, int32_t colour) {
  DoBox(x1, y1, x2, y2, colour, true);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::Circle(double x, double y, double radius) { Circle(x, y, radius, foreColor_); }

void Surface::Circle(double x, double y, double radius, int32_t colour) {
  // The two angles are placeholders here; the false before them marks a full circle.
  DoCircle(x, y, radius, colour, false, 0, 0);
  currentX_ = x;
  currentY_ = y;
}

void Surface::Arc(double x, double y, double radius, int32_t colour, double start, double end) {
  DoCircle(x, y, radius, colour, true, start, end);
  // The current point goes to the centre, not to the end of the arc.
  currentX_ = x;
  currentY_ = y;
}

void Surface::PSet(double x, double y) { PSet(x, y, foreColor_); }

void Surface::PSet(double x, double y, int32_t colour) {
  DoPSet(x, y, colour);
  currentX_ = x;
  currentY_ = y;
}

int32_t Surface::Point(double x, double y) const { return DoPoint(x, y); }

void Surface::Print(const QString& text, bool newline) {
  DoPrint(text, currentX_, currentY_);
  if (newline) {
    currentX_ = scaleLeft_;
    // TextHeight counts line breaks, so "a\nb" moves down two lines. With an upward y axis the
    // height is negative, and adding it still moves down the picture.
    currentY_ += TextHeight(text);
  } else {
    currentX_ += TextWidth(text);
  }
}

int Surface::LineAdvance(const QString& line) const {
  return QFontMetrics(font_).horizontalAdvance(line);
}

double Surface::TextWidth(const QString& text) const {
  // The widest line counts, not the sum of the lines.
  double px = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    px = std::max(px, static_cast<double>(LineAdvance(line)));
  }
  return pixelWidth_ == 0 ? 0 : px * scaleWidth_ / pixelWidth_;
}

double Surface::TextHeight(const QString& text) const {
  const QFontMetrics fm(font_);
  // An empty text still has the height of one line.
  const double px = static_cast<double>(fm.height()) * (text.count(QLatin1Char('\n')) + 1);
  return pixelHeight_ == 0 ? 0 : px * scaleHeight_ / pixelHeight_;
}

void Surface::FloodFill(double x, double y, int32_t borderColour) {
  // The current point does not move.
  DoFloodFill(x, y, borderColour);
}

}  // namespace platform
