#pragma once
// A picture with a persistent bitmap, the way the system draws: a user scale over a fixed pixel
// size, a pen (ForeColor, DrawMode, DrawStyle, DrawWidth), a fill (FillColor, FillStyle), a
// current point and a font. Surface holds that state and the coordinate mapping; what a
// drawing call does to pixels is left to the implementation: PixelSurface rasterises,
// RecordingSurface writes the calls down for tests.
//
// Mapping from user units to pixels (the same on every machine, computed in double):
//   px = floor((x - ScaleLeft) * PixelWidth / ScaleWidth + 0.5)
//   py = floor((y - ScaleTop) * PixelHeight / ScaleHeight + 0.5)
// so ScaleLeft/ScaleTop is the top-left pixel's corner and ScaleLeft + ScaleWidth lies one
// pixel beyond the right edge. ScaleWidth/ScaleHeight may be negative (flipped axes).
// A radius is measured in horizontal units: R = floor(|r * PixelWidth / ScaleWidth| + 0.5).
// The way back (mouse positions): x = ScaleLeft + px * ScaleWidth / PixelWidth.
//
// Colours are the system's 32-bit values, red + 256 * green + 65536 * blue. A value with the
// high bit set (&H80000000 + n) names a system colour, resolved through a fixed table so that
// pictures do not depend on the desktop's theme.

#include <QFont>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

int32_t RGB(int r, int g, int b);
// The 16-colour standard palette; n outside 0..15 raises run-time error 5.
int32_t QBColor(int n);
// The system colour value as a 0xFFRRGGBB pixel (system colours resolved), and back.
uint32_t ColorToPixel(int32_t colour);
int32_t PixelToColor(uint32_t pixel);

// The Qt font family that stands in for one of the system's font names.
QString MapFontName(const QString& name);

constexpr int32_t vbBlack = 0x000000;
constexpr int32_t vbRed = 0x0000FF;
constexpr int32_t vbGreen = 0x00FF00;
constexpr int32_t vbYellow = 0x00FFFF;
constexpr int32_t vbBlue = 0xFF0000;
constexpr int32_t vbMagenta = 0xFF00FF;
constexpr int32_t vbCyan = 0xFFFF00;
constexpr int32_t vbWhite = 0xFFFFFF;
constexpr int32_t vbButtonFace = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t vbButtonText = static_cast<int32_t>(0x80000012u);
constexpr int32_t vbWindowBackground = static_cast<int32_t>(0x80000005u);
constexpr int32_t vbWindowText = static_cast<int32_t>(0x80000008u);

// DrawMode: the mix of pen and picture, numbered 1..16 as the system numbers them
// (all sixteen work; these are the ones the system uses).
constexpr int vbBlackness = 1;
constexpr int vbInvert = 6;
constexpr int vbXorPen = 7;
constexpr int vbNotXorPen = 10;
constexpr int vbNop = 11;
constexpr int vbCopyPen = 13;
constexpr int vbWhiteness = 16;
// DrawStyle. With DrawWidth > 1 the broken styles draw solid, as on the old platform.
constexpr int vbSolid = 0;
constexpr int vbDash = 1;
constexpr int vbDot = 2;
constexpr int vbDashDot = 3;
constexpr int vbDashDotDot = 4;
constexpr int vbInvisible = 5;
constexpr int vbInsideSolid = 6;  // drawn as solid
// FillStyle: only solid fills; every other value is treated as transparent.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;

// Run-time error for a property value out of range (zero scale extent, DrawWidth < 1 ...).
constexpr int32_t kInvalidPropertyValue = 380;

class Surface {
 public:
  Surface(int pixelWidth, int pixelHeight);
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Size in pixels. Resize clears the picture to BackColor; a pixel scale follows the new size,
  // a user scale set by Scale or the Scale* setters is kept.
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  void Resize(int pixelWidth, int pixelHeight);

  // User scale. A zero width or height raises run-time error 380.
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // (x1, y1) is the top-left corner, (x2, y2) the bottom-right one.
  void Scale(double x1, double y1, double x2, double y2);
  // Back to pixels (the system's Scale without arguments).
  void ScalePixels();

  // User units to pixels (the formula at the top of this file); far-off values are clamped to
  // +-2^40 so that the result is always a usable integer.
  int64_t PixelX(double x) const;
  int64_t PixelY(double y) const;
  // The exact, unrounded pixel coordinate.
  double ToPixelX(double x) const { return (x - scaleLeft_) * pixelWidth_ / scaleWidth_; }
  double ToPixelY(double y) const { return (y - scaleTop_) * pixelHeight_ / scaleHeight_; }
  // Pixels to user units.
  double UserX(double px) const;
  double UserY(double py) const;
  // Where a pointer over pixel (px, py) stands in user units. The raster puts a point on the
  // pixel nearest to it, so a pixel shows every point from half a pixel before it to half a
  // pixel after it; the pointer stands at the start of that band (a 64th of a pixel inside, so
  // that the position still draws on the same pixel). A point drawn on the pixel under the
  // pointer then never lies before the pointer, and the canvases' snap to the grid line at or
  // after the pointer finds the grid point drawn there, not the one after it.
  double PointerX(double px) const;
  double PointerY(double py) const;

  int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(int32_t c) { foreColor_ = c; }
  // Setting BackColor erases the picture with the new colour, as on the old platform.
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t c);
  int32_t FillColor() const { return fillColor_; }
  void SetFillColor(int32_t c) { fillColor_ = c; }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int s) { fillStyle_ = s; }
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int m);  // 1..16, else error 380
  int DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(int s);  // 0..6, else error 380
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int w);  // >= 1, else error 380
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  const QString& FontName() const { return fontName_; }
  void SetFontName(const QString& name);
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold);
  // The Qt font Print uses: the mapped family at round(points * 96 / 72) pixels, bold as set,
  // never antialiased.
  const QFont& Font() const { return font_; }

  // Fills the picture with BackColor; the current point goes to the top-left corner.
  void Cls();
  // A line including both end pixels; the current point goes to (x2, y2).
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, int32_t colour);
  // A line from the current point.
  void LineTo(double x2, double y2);
  void LineTo(double x2, double y2, int32_t colour);
  // Rectangle outline; filled with FillColor inside when FillStyle is solid. Current point ->
  // (x2, y2).
  void Box(double x1, double y1, double x2, double y2);
  void Box(double x1, double y1, double x2, double y2, int32_t colour);
  // Rectangle filled with the colour (outline included). Current point -> (x2, y2).
  void BoxFilled(double x1, double y1, double x2, double y2);
  void BoxFilled(double x1, double y1, double x2, double y2, int32_t colour);
  // Circle; its inside filled with FillColor when FillStyle is solid. Current point -> centre.
  void Circle(double x, double y, double radius);
  void Circle(double x, double y, double radius, int32_t colour);
  // Arc counter-clockwise from start to end, radians, angle 0 pointing right and pi/2 up on
  // the screen whatever the scale's direction. A negative angle draws the radius line to that
  // end as well (the angle being its absolute value); with both negative the pie is filled
  // like a circle. Equal start and end draw the whole circle. Current point -> centre.
  void Arc(double x, double y, double radius, int32_t colour, double start, double end);
  // One point, DrawWidth pixels square. Current point -> (x, y).
  void PSet(double x, double y);
  void PSet(double x, double y, int32_t colour);
  // The colour at a point, or -1 outside the picture.
  int32_t Point(double x, double y) const;
  // Draws the text with ForeColor, the text cell's top-left at the current point. Then, as the
  // system's Print does, the current point goes to the start of the next line (CurrentX back to
  // ScaleLeft, CurrentY down by TextHeight); with newline false it stays on the line, after
  // the text.
  void Print(const QString& text, bool newline = true);
  // Size of the text in user units (signed like the scale: a flipped axis gives a negative
  // height).
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // Fills with FillColor (only when FillStyle is solid) the 4-connected region around the
  // seed, up to the pixels of the border colour. A seed on the border colour or outside the
  // picture changes nothing.
  void FloodFill(double x, double y, int32_t borderColour);

 protected:
  // What a drawing call does; coordinates in user units as the caller gave them, colours
  // already resolved from the defaults. State is read through the getters.
  virtual void DoClear() = 0;
  virtual void DoResize(int pixelWidth, int pixelHeight) = 0;
  virtual void DoScale(double x1, double y1, double x2, double y2) {}
  virtual void DoLine(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  virtual void DoBox(double x1, double y1, double x2, double y2, int32_t colour, bool filled) = 0;
  // arc false: a whole circle and start/end are 0.
  virtual void DoCircle(double x, double y, double radius, int32_t colour, bool arc,
                        double start, double end) = 0;
  virtual void DoPSet(double x, double y, int32_t colour) = 0;
  virtual int32_t DoPoint(double x, double y) const = 0;
  virtual void DoPrint(const QString& text, double x, double y) = 0;
  // The advance of one line of text in the current font, in pixels.
  virtual int LineAdvance(const QString& line) const;
  virtual void DoFloodFill(double x, double y, int32_t borderColour) = 0;

 private:
  void UpdateFont();

  int pixelWidth_;
  int pixelHeight_;
  bool userScale_ = false;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_;
  double scaleHeight_;
  int32_t foreColor_ = vbButtonText;
  int32_t backColor_ = vbButtonFace;
  int32_t fillColor_ = vbBlack;
  int fillStyle_ = vbFSTransparent;
  int drawMode_ = vbCopyPen;
  int drawStyle_ = vbSolid;
  int drawWidth_ = 1;
  double currentX_ = 0;
  double currentY_ = 0;
  QString fontName_ = QStringLiteral("IPAGothic");
  double fontSize_ = 9;
  bool fontBold_ = false;
  QFont font_;
  // The fonts made so far, by name, pixel size and weight: a drawer that sets its label font
  // and puts the previous one back for every label gets the same fonts again, not new ones.
  std::vector<std::pair<QString, QFont>> madeFonts_;
};

}  // namespace platform
