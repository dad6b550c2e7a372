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
// - Text is drawn by QPainter on the same buffer, with ForeColor, not mixed by DrawMode.

#include <QImage>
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

 private:
  // A fresh mark for one drawing call (marks_ sized to the picture).
  uint32_t NextGeneration();
  // The marks for a call that needs them (else null), with its generation.
  uint32_t* Marks(bool needed, uint32_t& generation);
  void Changed();

  QImage image_;
  // Per-pixel marks of the call that last touched the pixel (see NextGeneration).
  std::vector<uint32_t> marks_;
  uint32_t generation_ = 0;
  std::function<void()> changed_;
};

}  // namespace platform
