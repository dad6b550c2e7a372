#pragma once
// A roof face's top edge that is the roof's own edge (a 片流れ's high side), and the outer wall
// under the overhang of a roof line. Along the eaves and the verges the views lay boards and a
// soffit and draw the line where the wall meets the soffit; a roof's high side overhangs its wall
// as they do, and the wall's top under it is an edge of the house as well. The exterior model
// and the elevations both ask here.

#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/roof_line_side.h"

namespace common {

// Whether line n of L is a roof face's top edge standing free: a ridge (kind 3, which the roof
// plan keeps where its face's lines fall away from both its ends) along which no line of another
// roof face lies, at its height (a ridge two faces share) or another (a step of the roof), and
// no wall of a floor above the line's own stands (a lean-to's top along an upper floor drawn
// without a room, kept a ridge by the roof plan).
bool FreeTopEdge(const PlanTables& T, const RoofPlanLines& L, int n);

// The outer wall under roof line n's overhang: the nearest wall of the line's floor, or what
// stands in a wall's line, in line with it on its face's side nearer than `reach` and under it
// along more than a touch, with no room of the house between it and the line (a partition
// further in has rooms on both sides). A bay's waist wall across its mouth stands in the house
// wall's line (the wall runs on above the bay); a hanging or waist wall with no wall of its line
// beyond one of its ends (a 垂壁 across a porch's mouth) stands for no wall, the roof over it
// running back to the wall behind. A wall standing right under the line is found at the
// distance 0: the roof does not overhang it there, and the line is the wall's top. (inwardX,
// inwardY) is a plan vector from the line into its roof face.
// How far beyond a roof's overhang setting the wall under a verge or a top edge is looked for:
// such lines are clicked where the user wants them, nearer the wall or further out than the
// eaves.
constexpr double kWallBeyondOverhang = 480;
// How far under the roof's plane over a wall the wall meets the soffit of the overhang: the line
// the views draw along a wall's top under a verge or a top edge.
constexpr double kWallUnderSoffit = 50;
struct WallUnderRoofLine {
  double distance = 0;              // in plan, from the line to the wall's line, tenths
  double from = 0, to = 0;          // the wall's stretch along the line, tenths from its first
                                    // end, within the line
  double towardX = 0, towardY = 0;  // the unit plan vector from the line toward its face
};
bool FindWallUnderRoofLine(const PlanTables& T, const RoofPlanLines& L, int n, double inwardX,
                           double inwardY, double reach, WallUnderRoofLine& wall);

// The outer walls under a free top edge's overhang, stretch by stretch: along each stretch of line
// n the nearest outer wall in line with it (as FindWallUnderRoofLine finds one, a wall right
// under the line at the distance 0), so that a porch or a recess set back under the edge has its
// own wall, further in than the walls beside it; and each wall standing across from one stretch's
// wall to the next's (the porch's or the recess's side wall), whose top runs under the overhang
// from the one to the other. A wall further in than `reach` is taken only under the line's own
// face (a porch deeper than the overhang is still roofed by it); stretches with no wall under
// them are left out. What stands a tenth or two off one wall's line stands at one distance: a
// wall's before an opening's, the nearest the line first, whatever order they were drawn in.
struct WallReturnUnderRoofLine {
  double along = 0;        // tenths from the line's first end, where the wall stands
  double from = 0, to = 0;  // its stretch across, as distances from the line, the nearer first
};
struct WallsUnderRoofLine {
  std::vector<WallUnderRoofLine> stretches;  // in order along the line
  std::vector<WallReturnUnderRoofLine> returns;
  double towardX = 0, towardY = 0;  // the unit plan vector from the line toward its face
  // The distance from the line of the wall under the stretch nearest `along` (a verge meeting
  // the line at an end stands on that stretch's wall).
  double DistanceNear(double along) const;
};
bool FindWallsUnderRoofLine(const PlanTables& T, const RoofPlanLines& L, int n, double inwardX,
                            double inwardY, double reach, WallsUnderRoofLine& walls);

// The height value of the plane of line n's roof face over plan point (x, y): through the line
// and the end of the face's other lines lying farthest from it in plan. Line n's own height
// along it where the face has no such end.
double RoofFacePlaneHeight(const RoofPlanLines& L, int n, double x, double y);

}  // namespace common
