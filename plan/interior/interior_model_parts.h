#pragma once
// The phases of the room-model build, each on the build's work object: the room visibility
// scan, the element pass with its shape builders, the wall surfaces and the wall-end edges.
// Tests run them one by one.

#include <cstdint>

namespace plan {
struct PlanProgram;
struct InteriorViewWork;
}

namespace plan::interior {

// The height value of the floor; 960 tenths are one module.
constexpr int kFloorZ = 6150;
// The pattern of a fitting that continues its neighbour's shape.
constexpr int kContinuationPattern = 44;
// Slopes closer than this are one direction.
constexpr double kSameSlope = 0.05;

struct ModelWork;

// The whole build on the given canvas (preview lines; may be null), without the canvas switch
// and the error handling of InteriorModelBuild.
void BuildRoomModel(PlanProgram& P, InteriorViewWork& W, ModelWork& B);

// The storey top of CurrentFloor as a picture height.
int16_t CeilingHeight(const PlanProgram& P);

// Columns and half columns: kinds 3, 9, 10, 12-17.
bool IsColumnKind(int kind);
// An element standing free in the room (field 5 as stored): a column, or a hanging or waist wall
// not of a bay window. The room's own walls and fittings bound it; these do not (the scan's flood
// runs past them), so their lines place no reference point and the reference plane laid where
// the view's edges meet the room's walls does not cut them.
bool StandsFreeInRoom(int16_t code);

// Paints the floor, floods the room around the eye and lists what touches it and is seen.
void RoomVisibilityScan(PlanProgram& P, ModelWork& B);

// The element pass: wall lists, the shapes of the listed elements, bay windows, wall surfaces.
void AddRoomWalls(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// The shape of the element in hand (ElemIndex, End*), by its kind: its fields 5-8 loaded, then
// ShapeCurrentElement.
void AddElementShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// The set-up of the element in hand and its shape (the bay shape while BayPass is 1).
void ShapeCurrentElement(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// The shape builder of the kind, as the dispatch table gives it.
void ShapeByKind(PlanProgram& P, InteriorViewWork& W, ModelWork& B, int kind);
// OpeningTopZ and OpeningBottomZ from the element's heights; FittingPattern.
void OpeningHeights(const PlanProgram& P, ModelWork& B);
// 1 vertical, 2 horizontal, 3 oblique.
int PlanLineOrientation(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The bay-window phase, the shape of one bay element and the bay waist wall.
void AddBayWindows(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
void BayWaistWallShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
void BayElementShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// Extends End* over the continuation elements (pattern 44) that touch them; the mirror flag.
void JoinContinuationElements(const PlanProgram& P, ModelWork& B);
// Stair steps and ceiling battens; plan lines, furniture and the reference frame.
void AddRoomSurfaces(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
void AddRoomLines(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// A furniture box between the plan corners as stored (not sorted), top and bottom picture
// heights: its edges and its top and side faces; a box the reference plane crosses is cut there
// as a solid, closed by its section.
void AddFurnitureBox(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                     int16_t y2, int16_t topZ, int16_t bottomZ);
// A furniture height in centimetres as a picture height, at the project's module as every other
// height (960 units a module).
int16_t FurnitureZ(int16_t cm, int16_t moduleMm);

// Shape builders of walls, columns, hanging walls and waist walls.
void WallShape(InteriorViewWork& W, ModelWork& B);
void ColumnShape(const PlanProgram& P, InteriorViewWork& W, ModelWork& B);
void SizedColumnShape(const PlanProgram& P, InteriorViewWork& W, ModelWork& B);
void HangingWallShape(InteriorViewWork& W, ModelWork& B);
void WaistWallShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// A level line along the element at SegZ1.
void ElementLevelLine(InteriorViewWork& W, ModelWork& B);

// The opening step for kinds 2, 4, 5, 6, 7 and 11: heights, outline, detail, inner screen, frame
// lines.
void FittingShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// The opening's outline between the wall faces: the line (x1, y1)-(x2, y2) pulled in by
// WallInset along the element at both ends (S, E in FaceV1X … FaceV2Y) and its length.
void SetOpeningOutline(ModelWork& B, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// AlongX, AlongY: the step of AlongLength along the element.
void ElementAlongVector(ModelWork& B);
// The sliding door's detail and the rectangle every detail builder draws with.
void SlidingDoorShape(InteriorViewWork& W, ModelWork& B);
void AddOutlineRectangle(InteriorViewWork& W, ModelWork& B);
// The details of swing doors, single sliding doors, fixed windows and folding doors, shutters.
void DoorShape(InteriorViewWork& W, ModelWork& B);
void SingleSlidingDoorShape(InteriorViewWork& W, ModelWork& B);
void FramedOpeningShape(InteriorViewWork& W, ModelWork& B);
void ShutterShape(InteriorViewWork& W, ModelWork& B);
// Library outlines and composite fittings.
void FittingOutlineToModel(PlanProgram& P, InteriorViewWork& W, ModelWork& B);
void CompositeFittingShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B);

// The wall surfaces: runs of joined wall lines, one full-height face each.
void AddWallSurfaces(InteriorViewWork& W, ModelWork& B);
// The vertical edges at the ends of the element in hand that turn or stop.
void AddWallEndEdges(const PlanProgram& P, InteriorViewWork& W, ModelWork& B);
// Whether (EndX1, EndY1) is an end point of one of the room's plain walls.
bool IsWallEndPoint(const ModelWork& B);

}  // namespace plan::interior
