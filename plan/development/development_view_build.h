#pragma once
// The four wall views of a picked room: each face of the room becomes a small model of segments
// and hiding panels built from the plan of the current floor, its hidden lines are removed, and
// what stays visible becomes the face's items of Entities2D, drawn in the elevation window.
//
// Faces: 1 the room's upper side on the plan, 2 its right, 3 its lower, 4 its left side, each
// seen from inside the room.

#include <cstdint>

#include "plan/development/development_build.h"

namespace plan {

struct PlanProgram;

// The items a face holds, the entries of a face's edge list, the DrawingCode of development
// views being drawn, and the codes of the face's floor line and of a fitting's line.
constexpr int kFaceItems = 1500;
constexpr int kEdgeEntries = 100;
constexpr int16_t kDevelopmentViewsOpen = 9;
constexpr int16_t kFloorLine = 4230;
constexpr int16_t kFittingLine = 10;

// Builds and draws the four faces and leaves the plan tables empty with every count 1,
// ViewSettings(1, 2) the module and DrawingCode 9. False when it was left after a reported
// error: the faces built so far stay, the later steps are not done.
bool DevelopmentViewBuild(PlanProgram& P);

// After the faces: when face 4 reached above the band (FaceTopZ < -2970), every drawn item of
// every face moves down so that FaceTopZ comes to lie at -2490.
void ShiftFacesDown(PlanProgram& P);

// The levels, the elements the face's side can show with their segments and panels, the wall
// panels and the floor panel.
void StartFace(PlanProgram& P);
// The hidden-line pass, then the assembly into Entities2D(FaceNo, ...).
void FinishFace(PlanProgram& P);
// Transfer, trim, outline, mirror, drawing and centring of the visible segments.
void AssembleFace(PlanProgram& P);

// (x1, y1)-(x2, y2) from plan to face coordinates of face FaceNo, in place, x1 <= x2 after it;
// the column kinds (ElementKindNo 3, 9, 10, 12-17) become a point. Error 6 past 16 bits.
void PlanToFace(DevelopmentBuild& B, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// One plan point into face FaceNo's coordinates, in place (16-bit arithmetic, error 6).
void PlanPointToFace(const DevelopmentBuild& B, int16_t& x, int16_t& y);
// Whether room r of the current floor is a three-point room (its field 8 carries the mark):
// only such a room has a third corner in fields 6 and 7.
bool IsThreePointRoom(const PlanProgram& P, int r);
// The side of three-point room r that face FaceNo shows, in face coordinates.
void ThreePointSide(PlanProgram& P, int r, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Room codes whose sides decide nothing about what a face shows: none, a porch, a veranda, a
// room stored as a four-point outline.
bool RoomDecidesNothing(int16_t code);
// The side of room r of the current floor that face FaceNo shows, in face coordinates.
void RoomSideOfFace(PlanProgram& P, int r, int16_t& sx1, int16_t& sy1, int16_t& sx2, int16_t& sy2);
// Records element i (its ends in Element…) as a wall piece of the face.
void AppendFaceWall(PlanProgram& P, int i);
// CeilingZ of a module: the ceiling line 2400 mm above the floor line, 20 tenths lower.
int16_t CeilingLevel(int moduleMm);

// The panel height lookup on the face's first panel, its point-in-outline test and the
// column edge that records itself in DrawnEdges (the first edge at an x and depth wins).
void PanelHeightAt(DevelopmentBuild& B);
void PointInFirstPanel(DevelopmentBuild& B);
void AddColumnEdge(DevelopmentBuild& B);

// One panel a recorded wall piece, its tops looked up, pieces of one wall line merged.
void BuildWallPanels(PlanProgram& P);

// The segments and panels of element ElementIndex: columns, hanging and waist walls, the low box.
void DrawFaceElement(PlanProgram& P);
// Stage 2 of DrawFaceElement, entered from the bay-window pass too.
void DrawFaceElementStage2(PlanProgram& P);
// The section of hanging or waist wall ElementIndex, seen edge-on where its end meets the face's
// wall at depth `depth`: its two sides a half wall either side of ElementX1 and its underside,
// or its top with the line under it, and the panel between them.
void DrawPartWallSection(PlanProgram& P, int16_t depth);
// A door or window of the plan in a face: its opening, then its frame and leaves, its
// registered shape or its composite shape (fitting_openings.h).
void DrawFitting(PlanProgram& P);
// The recesses of the bay windows among the face's wall pieces, with the fittings inside them;
// a bay element without both heights borrows them from an adjoining one, in one pass.
// The development views and the exterior model each have a bay-window pass of this name.
namespace development {
void BayWindowPass(PlanProgram& P);
}

}  // namespace plan
