#pragma once
// The arithmetic of the two canvases, apart from any widget: snapping to the pitch, the X/Y/T
// read-out, the grid lines, the picture sizes of the whole and double views, and the window a
// zoom selection turns into. Sizes are twips, positions canvas units (96 a module).

#include <QString>
#include <cstdint>
#include <vector>

#include "common/tool_state.h"

namespace plan {

// A rectangle of canvas units by its edges.
struct CanvasRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The drawing extent of the plan canvas, and that of the section detail (mode 21), whose zoom
// limits stop at 759 below instead of 807.
inline constexpr CanvasRect kPlanExtent{-976, -489, 1616, 1335};
inline constexpr CanvasRect kSectionDetailExtent{-352, -105, 944, 807};
inline constexpr CanvasRect kSectionDetailZoomLimits{-352, -105, 944, 759};
// The perspective canvas has one extent for every mode, as its whole view and as zoom limit.
inline constexpr CanvasRect kPerspectiveExtent{-328, -129, 968, 735};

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

// The three read-out texts in mm: the cursor against the scale's origin while no point is
// collected, else the distances from point 1 and the straight length, whole canvas units.
struct ReadOut {
  QString x;
  QString y;
  QString t;
};
ReadOut MakeReadOut(const common::ToolState& S, int16_t moduleMm);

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

// The outcome of a zoom selection: the new scale and whether it reached the whole extent
// (then the scale is the extent itself).
struct ZoomWindowResult {
  CanvasRect scale;
  bool wholeExtent = false;
};

// Both take the ordered, squared corners (x1 <= x2, y1 <= y2, x2 - x1 >= y2 - y1 as far as
// single precision goes), the current ScaleLeft/ScaleTop, the picture's size in twips before
// any doubling, and the limits. A picture of height 0 has no aspect ratio: error 11.
//
// The plan canvas widens a selection on the grid by a cell on each side; a selection taller
// than wide swaps the roles of the axes in that snapping.
ZoomWindowResult PlanZoomWindowRect(float x1, float y1, float x2, float y2, double scaleLeft,
                                    double scaleTop, double pictureWidth, double pictureHeight,
                                    const CanvasRect& limits);
// The perspective canvas snaps both vertical edges one cell to the left, keeping the
// selection's width.
ZoomWindowResult PerspectiveZoomWindowRect(float x1, float y1, float x2, float y2,
                                           double scaleLeft, double scaleTop, double pictureWidth,
                                           double pictureHeight, const CanvasRect& limits);

// Puts the two zoom corners in order and widens a taller-than-wide selection to a square, as
// both zoom windows do before snapping (the second corner is written back).
void OrderZoomCorners(common::ToolState& S);

}  // namespace plan
