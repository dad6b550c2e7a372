#pragma once
// The real picture: a 32-bit pixel buffer (QImage, Format_RGB32) drawn by our own integer
// rasteriser, so that every machine gets the same pixels. No antialiasing anywhere.
//
// - Lines include both end pixels. The pixel at major-axis step i of a line from (x0, y0) is
//   (x0 + i, y0 + floor((2 i dy + dx) / 2 dx)) with the line taken from its end of smaller
//   major coordinate, so a line and its reverse cover the same pixels. Broken styles are fixed
//   pixel patterns counted along the major axis from the caller's first point:
//   dash 18 on 6 off, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3.
// - DrawWidth w > 1 is a square pen covering offsets -(w-1)/2 .. w/2 around each pixel; broken
//   styles then draw solid.
// - Circles and arcs follow the midpoint circle; the pattern of an arc starts at its start
//   angle. An arc takes the circle pixels whose direction from the centre lies in the swept
//   sector (both boundary rays included). Radii above 2^18 pixels draw nothing.
// - One drawing call touches each pixel at most once, so a figure drawn twice in not-xor (or
//   xor, or invert) mode restores the picture bit for bit. Fills of one call never cover its
//   outline.
// - Text is drawn by QPainter, with ForeColor, not mixed by DrawMode: each line once into a
//   picture of its own, whose glyph pixels (aliased text has no partial pixels) are kept and
//   set on the buffer at every later print of the same line in the same font. A redraw that
//   prints the same labels again then costs no text layout.

#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "platform/surface.h"

namespace platform {

class PixelSurface : public Surface {
 public:
  PixelSurface(int pixelWidth, int pixelHeight);

  const QImage& Image() const { return image_; }
  // Called after every call that changed the picture (the widget schedules a repaint).
  void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

 protected:
  void DoClear() override;
  void DoResize(int pixelWidth, int pixelHeight) override;
  void DoLine(double x1, double y1, double x2, double y2, int32_t colour) override;
  void DoBox(double x1, double y1, double x2, double y2, int32_t colour, bool filled) override;
  void DoCircle(double x, double y, double radius, int32_t colour, bool arc, double start,
                double end) override;
  void DoPSet(double x, double y, int32_t colour) override;
  int32_t DoPoint(double x, double y) const override;
  void DoPrint(const QString& text, double x, double y) override;
  void DoFloodFill(double x, double y, int32_t borderColour) override;
  int LineAdvance(const QString& line) const override;
  // A drawing call changed pixels anywhere: the next clear fills the whole picture. A subclass
  // that paints on Image() itself must call it.
  void Changed();

 private:
  // A fresh mark for one drawing call (marks_ sized to the picture).
  uint32_t NextGeneration();
  // The marks for a call that needs them (else null), with its generation.
  uint32_t* Marks(bool needed, uint32_t& generation);
  // A line changed only the pixels in [l, r] x [t, b] (clamped to the picture).
  void ChangedWithin(int64_t l, int64_t t, int64_t r, int64_t b);
  // The glyph pixels of one line of text, laid out once.
  struct TextInk {
    std::vector<std::pair<int16_t, int16_t>> pixels;  // from the text's top-left corner
    int advance = 0;                                  // pixels across
  };
  const TextInk& InkOf(const QString& line) const;

  QImage image_;
  // Laid-out lines of the font they were laid out in; dropped when the font changes.
  mutable QFont inkFont_;
  mutable int inkAscent_ = 0, inkHeight_ = 0;
  mutable QHash<QString, TextInk> inks_;
  // Per-pixel marks of the call that last touched the pixel (see NextGeneration).
  std::vector<uint32_t> marks_;
  uint32_t generation_ = 0;
  std::function<void()> changed_;
  // True while the picture is all blankPixel_: cleared or made, nothing drawn since.
  bool blank_ = false;
  uint32_t blankPixel_ = 0;
  // Since the picture was last all blankPixel_, only lines have drawn, all inside the box
  // [inkL_, inkR_] x [inkT_, inkB_] (empty when inkL_ > inkR_): a clear to the same colour
  // refills that box alone. Any other drawing call sets inkAll_.
  bool inkAll_ = false;
  int64_t inkL_ = 1, inkT_ = 1, inkR_ = 0, inkB_ = 0;
};

}  // namespace platform
