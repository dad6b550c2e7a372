#pragma once
// The working state of a development-view build: its module words and the tables of the one
// face being built (segments that may be seen, panels that may hide them, their planes and
// boxes, the crossing and piece lists of the hidden-line test). The program holds one of these;
// the routines of the build take it by reference, so a test can make one on its own.
//
// Face coordinates, in tenths of a canvas unit: x across the face (to the right), y the depth
// (larger lies farther from the viewer), z the canvas y (growing downward).

#include <array>
#include <cstdint>
#include <vector>

#include "common/vb/vb_array.h"
#include "common/vb/vb_numeric.h"

namespace common {
class ViewPlanCopy;
}

namespace plan {

// Capacities of one face.
inline constexpr int kFaceSegmentRows = 1500;
inline constexpr int kFacePanels = 400;

struct DevelopmentBuild {
  DevelopmentBuild();

  // Next free row of FaceSegments and next free panel; 1 = empty.
  int16_t FaceSegmentCount = 1;
  int16_t PanelCount = 1;

  // The line handed to the segment routines, and what they leave in it.
  int16_t SegX1 = 0;
  int16_t SegY1 = 0;
  int16_t SegZ1 = 0;
  int16_t SegX2 = 0;
  int16_t SegY2 = 0;
  int16_t SegZ2 = 0;
  int16_t SegKind = 0;
  // The plan element being drawn, as a line in face coordinates.
  int16_t ElementX1 = 0;
  int16_t ElementY1 = 0;
  int16_t ElementX2 = 0;
  int16_t ElementY2 = 0;
  // The depths the depth step gives the two ends.
  int16_t SegDepth1 = 0;
  int16_t SegDepth2 = 0;
  // The rectangle of AddFrameRectangle: left x, right x, top z, bottom z.
  int16_t WorkX1 = 0;
  int16_t WorkX2 = 0;
  int16_t FrameTop = 0;
  int16_t FrameBottom = 0;

  // Words of the segment-against-panel test.
  int16_t HideTolerance = 13;
  int16_t HideTestResult = 0;  // 0 clipped, 1 panel edge-on, 2 panel cannot hide it
  int16_t SplitCase = 0;       // 0 whole, 1 end 1 behind the plane, 2 end 2 behind it
  double SegLineA = 0;         // the segment's line in the x-z view: A·x + B·z = C
  double SegLineB = 0;
  double SegLineC = 0;
  double DepthGap1 = 0;  // plane depth minus end depth: > 0 in front, < 0 behind
  double DepthGap2 = 0;
  int16_t FrontPartFlag = 0;  // 1 while a part in front of the plane waits to be joined
  int16_t PieceIndex = 0;     // pieces made so far
  int16_t InsidePanel = 0;    // answer of PointInPanel
  int16_t PieceCount = 0;     // crossings while collected, then visible pieces

  // Work tables of one face (DimensionFaceTables makes them afresh).
  common::VbArray<int16_t> FaceSegments;  // (field 1-7, row 1-1500): x1 y1 z1 x2 y2 z2 kind
  common::VbArray<int16_t> PanelX;        // (panel 1-400, vertex 1-5)
  common::VbArray<int16_t> PanelY;
  common::VbArray<int16_t> PanelZ;
  common::VbArray<int16_t> PanelInfo;  // (1 vertex count | 2 own index | 3 nearest depth, panel)
  common::VbArray<double> CrossingX;   // 0-25
  common::VbArray<double> CrossingZ;
  common::VbArray<double> PanelPlaneA;  // 0-400: A·x + B·y + C·z = D
  common::VbArray<double> PanelPlaneB;
  common::VbArray<double> PanelPlaneC;
  common::VbArray<double> PanelPlaneD;
  common::VbArray<int16_t> PanelBounds;  // (1-6, panel): x min/max, y min/max, z min/max

  // Scratch lists of fixed size that live as long as the build.
  common::VbArray<float> PieceStartX;  // 1-10
  common::VbArray<float> PieceStartY;
  common::VbArray<float> PieceStartZ;
  common::VbArray<float> PieceEndX;
  common::VbArray<float> PieceEndY;
  common::VbArray<float> PieceEndZ;
  common::VbArray<float> SortedCrossingX;
  common::VbArray<float> SortedCrossingZ;
  common::VbArray<float> PanelCrossingZ;
  common::VbArray<float> RayCrossings;
  common::VbArray<int16_t> FittingOutline;  // (0-5, 0-155)

  // Words of the build as a whole (development_view_build.h).
  int16_t ModuleMm = 0;      // the plan's module in mm
  int16_t HalfWall = 0;      // half the wall thickness in tenths
  int16_t FaceNo = 0;        // the face being built, 1-4
  int16_t EntityIndex = 0;   // next free item while a face is assembled
  int16_t FaceTopZ = 0;      // least z of a face's items
  int16_t FaceLeftX = 0;     // the wall's extent across the face
  int16_t FaceRightX = 0;
  int16_t CeilingZ = 0;      // levels of the face being built
  int16_t FloorZ = 0;

  // The wall pieces of a face: (field 0-7, row 0-100): x1 y1 x2 y2, element, top 1, top 2.
  common::VbArray<int16_t> FaceWalls;
  int16_t FaceWallCount = 1;
  // Column edges drawn in a face: (field 0-3, entry 0-100): x, depth, in use.
  common::VbArray<int16_t> DrawnEdges;
  int16_t DrawnEdgeCount = 1;

  // The panel height lookup: two points, which of them, the offered heights and their count.
  int16_t ProbeX1 = 0;
  int16_t ProbeY1 = 0;
  int16_t ProbeX2 = 0;
  int16_t ProbeY2 = 0;
  int16_t ProbeMode = 0;
  double ProbeZ1 = 0;
  double ProbeZ2 = 0;
  int16_t ProbeHits1 = 0;
  int16_t ProbeHits2 = 0;
  int16_t TestX = 0;  // the point of PointInFirstPanel
  int16_t TestY = 0;

  // The plan element being visited, as the element drawers read it.
  int16_t ElementIndex = 0;
  int16_t ElementKindNo = 0;  // makes PlanToFace treat the element as a point
  int16_t ElementCode = 0;
  int16_t ElementParam = 0;
  int16_t ElementHeight = 0;
  int16_t ElementHead = 0;
  int16_t ElementDX = 0;
  int16_t ElementDY = 0;
  double ElementLength = 0;
  int16_t BayPassFlag = 0;  // 1 while the bay-window pass runs

  // The opening of the door or window being drawn (fitting_openings.h).
  int16_t FittingPattern = 0;     // field 6 mod 100
  int16_t FittingHeightMm = 0;    // |field 7|
  int16_t HeadHeightMm = 0;       // |field 8|
  int16_t OpeningTop = 0;         // z of the opening's top and bottom
  int16_t OpeningBottom = 0;
  int16_t OpeningWidth = 0;       // |WorkX2 - WorkX1| once narrowed
  int16_t SlidingPanelCount = 0;  // the leaf count of a sliding door

  // The pick's own copy of the plan (view_plan_copy.h), held by the command from the pick to
  // its end: the picked room the floor's only room, the walls in pieces, pruned, compacted and
  // given their end columns, read by the build. None outside the command.
  common::ViewPlanCopy* PlanCopy = nullptr;

  // Where a face reaches past an end of the room's side: the back of a recess (a 床の間) that
  // the room's wall runs on into, past a corner where the side across stands open over the
  // recess's mouth; plan points in the line of face f's side (index f, 1-4), each the recess's
  // back corner. Found by the pick's pruning (room_pick.h) and dropped when the build ends.
  struct ReachPoint {
    int16_t x = 0, y = 0;
  };
  std::array<std::vector<ReachPoint>, 5> FaceReach;
};

// The work tables of a face made afresh, all zero, in the build's order; the counts are the
// caller's. EraseFaceTables drops them again after the face.
void DimensionFaceTables(DevelopmentBuild& B);
void EraseFaceTables(DevelopmentBuild& B);

// The difference of two stored coordinates, a 16-bit operation: error 6 when it overflows.
inline int16_t Diff16(int a, int b) { return common::ToInt16(static_cast<int64_t>(a) - b); }

}  // namespace plan
