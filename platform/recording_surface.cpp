/*
 * Turns the drawing hooks of Surface into a list that tests can inspect. The public methods of
 * Surface settle default colours and the current point, then call a Do method here, which hands a
 * name and its numbers to Record; Record adds the pen state and appends the entry to calls_.
 * DoPoint differs: it answers a question and leaves no entry.
 */
#include "platform/recording_surface.h"

#include <utility>

namespace platform {

RecordingSurface::RecordingSurface(int pixelWidth, int pixelHeight)
    : Surface(pixelWidth, pixelHeight) {}

// Matches the whole name, so "Box" does not bring the "BoxFilled" calls. The result is a copy and
// survives ClearCalls.
std::vector<SurfaceCall> RecordingSurface::Calls(std::string_view name) const {
  std::vector<SurfaceCall> out;
  for (const SurfaceCall& c : calls_) {
    if (c.name == name) out.push_back(c);
  }
  return out;
}

void RecordingSurface::Record(const char* name, std::vector<double> args, const QString& text) {
  SurfaceCall c;
  c.name = name;
  c.args = std::move(args);
  c.text = text;
  // The pen is read now, so a later change of colour or width leaves earlier entries as they were.
  c.foreColor = ForeColor();
  c.fillColor = FillColor();
  c.fillStyle = FillStyle();
  c.drawMode = DrawMode();
  c.drawStyle = DrawStyle();
  c.drawWidth = DrawWidth();
  calls_.push_back(std::move(c));
}

// Surface::SetBackColor ends here as well, so a new background also shows up as "Cls".
void RecordingSurface::DoClear() { Record("Cls", {}); }

void RecordingSurface::DoResize(int pixelWidth, int pixelHeight) {
  Record("Resize", {static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)});
}

void RecordingSurface::DoScale(double x1, double y1, double x2, double y2) {
  Record("Scale", {x1, y1, x2, y2});
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, int32_t colour) {
  Record("Line", {x1, y1, x2, y2, static_cast<double>(colour)});
}

void RecordingSurface::DoBox(double x1, double y1, double x2, double y2, int32_t colour,
                             bool filled) {
  Record(filled ? "BoxFilled" : "Box", {x1, y1, x2, y2, static_cast<double>(colour)});
}

void RecordingSurface::DoCircle(double x, double y, double radius, int32_t colour, bool arc,
                                double start, double end) {
  if (arc) {
    Record("Arc", {x, y, radius, static_cast<double>(colour), start, end});
  } else {
    Record("Circle", {x, y, radius, static_cast<double>(colour)});
  }
}

void RecordingSurface::DoPSet(double x, double y, int32_t colour) {
  Record("PSet", {x, y, static_cast<double>(colour)});
}

int32_t RecordingSurface::DoPoint(double x, double y) const {
  // PointAnswer goes first, even for points outside the picture.
  if (PointAnswer) return PointAnswer(x, y);
  const int64_t px = PixelX(x), py = PixelY(y);
  if (px < 0 || py < 0 || px >= PixelWidth() || py >= PixelHeight()) return -1;
  // The trip through the pixel form resolves a system colour: 0x8000000F comes back as 0xF0F0F0.
  return PixelToColor(ColorToPixel(BackColor()));
}

void RecordingSurface::DoPrint(const QString& text, double x, double y) {
  Record("Print", {x, y}, text);
}

void RecordingSurface::DoFloodFill(double x, double y, int32_t borderColour) {
  Record("FloodFill", {x, y, static_cast<double>(borderColour)});
}

}  // namespace platform
