#pragma once
// The stages of the exterior model build and the writers and geometry they share. Every stage
// works on the program's ExteriorModelWork (P.ExteriorModel); the build runs them in order.

#include <cstdint>
#include <utility>
#include <vector>

#include "plan/exterior_model/exterior_model_tables.h"

namespace plan {

struct PlanProgram;

// A corner or segment end in model coordinates (x, y in tenths, z a picture height).
struct ModelPoint {
  double x, y, z;
};

// Shapes the work tables afresh, zero-filled, and sets the counters to their start.
void ExteriorModelReset(ExteriorModelWork& W);

// Writers. AppendSegment orders SegX1..SegZ2 in place (smaller x first, then smaller y) and
// stores them with SegmentKind + 1000 x SegmentSide while the count is at most 3799.
void AppendSegment(ExteriorModelWork& W);
// SegZ2 := SegZ1, then AppendSegment.
void AppendLevelSegment(ExteriorModelWork& W);
// A level segment from (x1, y1) to (x2, y2) at z; a vertical one at (x, y) from z1 to z2.
void ModelLevelSegment(ExteriorModelWork& W, double x1, double y1, double x2, double y2,
                       double z);
void ModelVerticalSegment(ExteriorModelWork& W, double x, double y, double z1, double z2);
// A face of four corners with NewFaceAttribute; of three corners with its own index.
void AddExteriorQuad(ExteriorModelWork& W, ModelPoint c1, ModelPoint c2, ModelPoint c3,
                     ModelPoint c4);
void AddExteriorTriangle(ExteriorModelWork& W, ModelPoint c1, ModelPoint c2, ModelPoint c3);
// A roof-edge board segment: rounded, ordered by x alone, code Mod 100, dropped when full.
void AddBoardSegment(ExteriorModelWork& W, ModelPoint a, ModelPoint b, int16_t code);
// A row of a roof line or tile line as it stands; dropped when the list is full.
void StoreModelSegment(ExteriorModelWork& W, const int16_t (&fields)[6], int16_t attribute);

// Whether roof lines i and j of R make one line: their ends within 40 tenths in plan and 10 in
// height, end 1 with end 1 and end 2 with end 2, or (reversed) each with the other's other end.
bool RoofLinesCoincide(const common::VbArray<int16_t>& R, int i, int j, bool reversed);

// Appends (x1, y1, x2, y2 rounded, v5) as the next row of a five-field plan-line table while
// its count is below `limit`, else to the rows offered past it.
void AppendPlanRow(common::VbArray<int16_t>& table, int16_t& count, int limit,
                   std::vector<PlanRow>& past, double x1, double y1, double x2, double y2,
                   int16_t v5);

// Plane geometry: the direction of (dx, dy), 0 <= angle < 2 Pi; the crossing of the lines
// P1P2 and Q1Q2 into (x, y), which keep their values when the lines are parallel or cross
// beyond what 16 bits hold.
float DirectionAngle(const ExteriorModelWork& W, double dx, double dy);
enum class LineCross { kParallel, kCrossed, kOutOfRange };
LineCross LineIntersection(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                      double q2x, double q2y, int16_t& x, int16_t& y);

// Stages, in the order the build runs them.
void RoofFaceTrace(PlanProgram& P);
void RoofEdgeBoards(PlanProgram& P, int16_t line);  // eaves fascia and verge of one roof line
// Under a roof face's top edge standing free (a shed's high side) over a wall: the soffit back to
// the wall and the line where the wall meets it.
void RoofTopEdgeSoffit(PlanProgram& P, int16_t line);
void RoofStepFaces(PlanProgram& P);  // the faces closing the roof's steps, after its lines
// The stretches of the roof's wall abutments along which the house's rooms lie off their roof
// face, into HouseAbutments; before the wall pass takes the rooms' place.
void HouseAbutments(PlanProgram& P);
void ExteriorSides(PlanProgram& P);
// An inner shoji stands inside, in its sash's opening: it leaves floor f of the plan the model
// is built from (common::IsInnerShoji).
void LeaveOutInnerShojis(PlanProgram& P, int floor);
// OffTheWalls of floor f: the fittings that stand in no run of the walls' lines that carries a
// wall (wall_runs.h), such as a shutter in front of its sash.
void MarkFittingsOffTheWalls(PlanProgram& P, int floor);
// Whether element e of floor f stands off the walls' lines (OffTheWalls).
bool OffTheWallsLines(const ExteriorModelWork& W, int floor, int element);
void PorchVerandaOutlines(PlanProgram& P);
void WallPass(PlanProgram& P);
void FoundationOutlineStage(PlanProgram& P);

// The stretches [t0, t1] of the segment a-b (0 at a, 1 at b) that lie in the rooms of the floor
// inside the house, rooms side by side joined.
std::vector<std::pair<double, double>> StretchesInRooms(const PlanProgram& P, int floor,
                                                        double ax, double ay, double bx,
                                                        double by);

// Parts of the wall pass.
void WallSegmentRecord(PlanProgram& P);
void WallCornerEdges(PlanProgram& P);
void ModelPlanElement(PlanProgram& P);
void RecordFoundationLine(PlanProgram& P);
void ModelFitting(PlanProgram& P);
void SetOpeningHeights(PlanProgram& P);
// The heights of an opening of fitting height field7 and head height field8 (the element's
// fields, in mm; their signs, and the head's ten-thousands, dropped) on a floor whose level is
// floorLevelZ: the fitting height, the head height + 120 in mm, its top and bottom.
struct OpeningHeights {
  int16_t fittingMm;
  double headMm, top, bottom;
};
OpeningHeights OpeningHeightsOver(const PlanProgram& P, int16_t floorLevelZ, int16_t field7,
                                  int16_t field8);
// The picture height of floor f's level: the foot of its walls, before the ground floor's
// reach down to the ground.
double FloorLevelHeight(const PlanProgram& P, int floor);
// Whether element e of floor f is an opening the model keeps over a lower roof in a wall
// between rooms (AbutmentOpenings): no wall piece, corner edge or foundation of its own.
bool AboveLowerRoof(const ExteriorModelWork& W, int floor, int element);
// The development views and the exterior model each have a bay-window pass of this name.
namespace exterior {
void BayWindowPass(PlanProgram& P);
}

// A step along the current element: d x D / len in single precision. The element must have a
// length (len > 0); the callers check it.
struct PlanStep {
  float x = 0, y = 0;
};
PlanStep StepAlongElement(const ExteriorModelWork& W, double d);

// The picture height of h mm above ground, as the wall pass computes it.
double ModelHeightZ(const PlanProgram& P, double hMm);

}  // namespace plan
