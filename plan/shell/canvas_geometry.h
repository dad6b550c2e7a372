#pragma once
// The arithmetic of the two plan-program canvases. What both programs' canvases share
// (snapping, read-out, grid, view sizes, the zoom core) is common/canvas/canvas_geometry.h; here are
// the plan program's own extents and zoom rules.

#include "common/canvas/canvas_geometry.h"

namespace plan {

using common::CanvasRect;
using common::DoubleViewPicture;
using common::GridLines;
using common::kCanvasBarTwips;
using common::kGridUnits;
using common::kPlanExtent;
using common::MakeReadOut;
using common::PictureTwips;
using common::ReadOut;
using common::SnapCoordinate;
using common::SnapStep;
using common::WholeViewPicture;
using common::ZoomWindowResult;

// The drawing extent of the section detail (mode 21), whose zoom limits stop at 759 below
// instead of 807.
inline constexpr CanvasRect kSectionDetailExtent{-352, -105, 944, 807};
inline constexpr CanvasRect kSectionDetailZoomLimits{-352, -105, 944, 759};
// The perspective canvas has one extent for every mode, as its whole view and as zoom limit.
inline constexpr CanvasRect kPerspectiveExtent{-328, -129, 968, 735};

// Where a perspective picture stands on its canvas, along one axis. The exterior view draws
// its picture about the middle of the house and the bird's-eye view about its eye point, both
// taken from the plan, while the canvas shows the extent and no more: a house drawn far from
// the middle of the plan would fall off it. The move, in whole tenths, of a picture spanning
// lo .. hi tenths, for the extent from .. to (canvas units): none while the extent holds the
// picture; else the least move that brings it a grid cell inside the extent's edges (clear of
// the canvas's border, where a line on the far edge would fall past the last pixel), or, for a
// picture larger than that, the move that centres it.
int PerspectivePictureShift(int lo, int hi, double from, double to);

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
