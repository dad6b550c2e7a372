/*
 * Draws single figures on a surface, turning the palette number into a colour with QBColor on each
 * call. The surface's style and fill outlast a call, so the primitives that change them also set
 * them back, by differing rules: PrimBox restores the fill style it found, while the styled lines
 * and PrimFilledCircle leave fixed values.
 */
#include "common/canvas/canvas_primitives.h"

#include "platform/surface.h"

namespace common {

namespace {

void StyledLine(platform::Surface& s, int style, float x1, float y1, float x2, float y2,
                int16_t colour) {
  const int32_t pen = platform::QBColor(colour);
  s.SetDrawStyle(style);
  s.Line(x1, y1, x2, y2, pen);
  // Without this reset, later lines that set no style of their own would come out dotted or
  // dashed.
  s.SetDrawStyle(platform::vbSolid);
}

}  // namespace

void PrimLineTo(platform::Surface& s, float x, float y, int16_t colour) {
  s.LineTo(x, y, platform::QBColor(colour));
}

void PrimDotLine(platform::Surface& s, float x1, float y1, float x2, float y2, int16_t colour) {
  StyledLine(s, platform::vbDot, x1, y1, x2, y2, colour);
}

void PrimDashDotLine(platform::Surface& s, float x1, float y1, float x2, float y2,
                     int16_t colour) {
  StyledLine(s, platform::vbDashDot, x1, y1, x2, y2, colour);
}

void PrimDashDotDotLine(platform::Surface& s, float x1, float y1, float x2, float y2,
                        int16_t colour) {
  StyledLine(s, platform::vbDashDotDot, x1, y1, x2, y2, colour);
}

void PrimBox(platform::Surface& s, float x1, float y1, float x2, float y2, int16_t colour) {
  // Only the outline, whatever fill an earlier call left on the surface.
  const int fill = s.FillStyle();
  if (fill != platform::vbFSTransparent) s.SetFillStyle(platform::vbFSTransparent);
  s.Box(x1, y1, x2, y2, platform::QBColor(colour));
  if (fill != platform::vbFSTransparent) s.SetFillStyle(fill);
}

void PrimFilledBox(platform::Surface& s, float x1, float y1, float x2, float y2,
                   int16_t colour) {
  s.BoxFilled(x1, y1, x2, y2, platform::QBColor(colour));
}

void PrimCircle(platform::Surface& s, float x, float y, float radius, int16_t colour) {
  s.Circle(x, y, radius, platform::QBColor(colour));
}

void PrimFilledCircle(platform::Surface& s, float x, float y, float radius, int16_t colour) {
  // Circle takes its interior from the surface, so both fill settings must be in place before it
  // is drawn.
  s.SetFillStyle(platform::vbFSSolid);
  s.SetFillColor(platform::QBColor(colour));
  s.Circle(x, y, radius, platform::QBColor(colour));
  // The earlier fill is not saved, so a caller using its own fill with PrimCircle must set it
  // again after a disc.
  s.SetFillStyle(platform::vbFSTransparent);
  s.SetFillColor(platform::QBColor(0));
}

}  // namespace common
