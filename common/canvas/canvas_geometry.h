#pragma once
// The arithmetic of the canvases of both programs, apart from any widget: snapping to the
// pitch, the X/Y/T read-out, the grid lines, the picture sizes of the whole and double views,
// and the window a zoom selection turns into. Sizes are twips, positions canvas units (96 a
// module).

#include <QString>
#include <cstdint>
#include <vector>

#include "common/vb/tool_state.h"

namespace common {

// A rectangle of canvas units by its edges.
struct CanvasRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The drawing extent of the plan canvas, the same world on both programs' canvases.
inline constexpr CanvasRect kPlanExtent{-976, -489, 1616, 1335};

// The grid of the canvases and of the zoom window.
inline constexpr int kGridUnits = 48;
// Depth of the bars at the right and bottom edge of a canvas form once it is placed.
inline constexpr int kCanvasBarTwips = 300;

// The snap step for the tool and the pitch box: 48 while a zoom window is picked whatever the
// pitch, else 48, 24, 12, 8, 4 for the pitches 0-4 and 2 for any other index below 6; 0 for
// "ﾌﾘｰ" (index 6 and above): no snapping.
int SnapStep(int16_t currentTool, int16_t pitchIndex);

// The pointer coordinate brought up to the next grid line of the step, counted from the
// surface's own edge (ScaleLeft or ScaleTop); step 0 leaves it as it is.
float SnapCoordinate(float pointer, double edge, int step);

// The quarter-module lines of the plan's grid, where a click on the plan canvas snaps at the
// quarter pitch (24 units, whatever the module: 96 units are one module): every 24 units from
// the plan extent's left edge across x and from its top edge down y, as the whole and double
// views snap them. Points as the plan stores them, in tenths.
inline constexpr int32_t kQuarterModuleTenths = 240;
// How far (0 to 239 tenths) a stored x lies past the quarter-module line at or before it; the
// same for a stored y.
int32_t PastQuarterLineX(int32_t x);
int32_t PastQuarterLineY(int32_t y);

// The three read-out texts in mm: the cursor against the scale's origin while no point is
// collected, else the distances from point 1 and the straight length, whole canvas units.
struct ReadOut {
  QString x;
  QString y;
  QString t;
};
ReadOut MakeReadOut(const ToolState& S, int16_t moduleMm);

// The grid lines of a surface edge to edge: from the first edge made whole, every 48 units,
// while not beyond the second edge made whole.
std::vector<int16_t> GridLines(double from, double to);

// Picture sizes in twips for a canvas form W twips wide.
struct PictureTwips {
  double width = 0;
  double height = 0;
};
PictureTwips WholeViewPicture(double formWidth);
PictureTwips DoubleViewPicture(double formWidth);

// The next grid line of the current scale at or after v + offset - 47: origin + 48 x
// ((v - origin + offset) \ 48), the views' snapping.
double GridAt(double origin, double v, double offset);

// The zoom selection (x1 <= x2, y1 <= y2) snapped to the grid of the current scale. A
// selection at least as wide as tall takes the left edge at offset -2, the right at 49, top
// and bottom at 47; a taller one the left edge at tallLeftOffset, the right at 47, the top at
// -2 and the bottom at 49. Widths and heights are compared in single precision.
CanvasRect SnapZoomSelection(float x1, float y1, float x2, float y2, double scaleLeft,
                             double scaleTop, int tallLeftOffset);

// The outcome of a zoom selection: the new scale and whether it reached the whole extent
// (then the scale is the extent itself).
struct ZoomWindowResult {
  CanvasRect scale;
  bool wholeExtent = false;
};

// Widens the snapped window to twice its extent along the larger axis; the other side follows
// the picture's aspect ratio (width / height in single precision; a picture of height 0 has
// none: error 11). A window narrower than 144 units is first made 144 wide; with tallMinimum a
// tall window lower than 48 units is first made 48 units taller. Then the window is moved onto
// the grid of the current scale and kept inside the limits, or becomes the whole extent when
// it is as large.
ZoomWindowResult ExpandZoomWindow(CanvasRect snapped, double scaleLeft, double scaleTop,
                                  double pictureWidth, double pictureHeight,
                                  const CanvasRect& limits, bool tallMinimum);

// Puts the two zoom corners (ClickX/Y(1) and the cursor) in order, upper left first.
void SortZoomCorners(ToolState& S);

}  // namespace common
