#pragma once
// The bird's-eye view's projection and hidden-line pass, shared by the view procedure and its
// tests. Every routine works on P.BirdsEye with the projection values in force.

#include <cstdint>

#include "common/canvas/outline_hull.h"

namespace plan {

struct PlanProgram;

namespace birds_eye {

constexpr int kPictureRows = 2800;
constexpr int kPictureFaces = 400;
constexpr int kLevelOffset = 5000;  // the floor's level inside the view tables
constexpr double kFurnitureFloor = 6150;

// M, E and D from the magnification and eye-height positions, and the eye point from
// ViewSettings(1, 3), (1, 4).
void SetProjection(PlanProgram& P, int magnificationPosition, int eyeHeightPosition);
// One point (x, level, y) projected: x', depth, y', rounded. Error 6 out of 16 bits, 11 at the
// eye level.
void ProjectPoint(const PlanProgram& P, int16_t x, int16_t v, int16_t y, int16_t& xo,
                  int16_t& vo, int16_t& yo);
// The picture of one model point (x, level, y) as the projection puts it before its whole
// tenths: x', y'. The point is not at the eye's level.
void ProjectPointExactly(const PlanProgram& P, double x, double v, double y, double& xo,
                         double& yo);
// Row n of PerspSegments projected in place; its model line is kept (RowLines).
void ProjectSegmentRow(PlanProgram& P, int n);
// The copy and projection of the model and the furniture (tools 0-3), with the move that
// shows the whole picture on the canvas (PictureShiftX, PictureShiftY); the rows drawn while
// CurrentTool is below 2.
void ProjectModel(PlanProgram& P);
// Appends a segment between picture heights p1 and p2 (6150 the floor) as row n, projected.
void AddViewSegment(PlanProgram& P, float x1, float y1, double p1, float x2, float y2, double p2);
// A furniture box between its corners, top A and bottom B as picture heights.
void AddFurnitureBox(PlanProgram& P, float x1, float y1, float x2, float y2, double a, double b);
// Draws row n as a black line where the canvas shows the picture.
void DrawRow(PlanProgram& P, int n);

// The hidden-line pass of tool 2 and its parts.
void BirdsEyeHiddenLines(PlanProgram& P);
void BirdsEyeFaceSetup(PlanProgram& P, int f);
// 0 clipped (with `pieces` visible pieces, the last in row i), 1 edge-on, 2 no effect.
struct FacePieces {
  float piece[10][6];
  int count = 0;
};
// The faces' outlines of a pass in one compact copy, read once (the picture's y as the
// slices' z).
using FaceOutlineCopy = common::OutlineSlices<float>;
// The faces' outlines as the projection puts their model corners before the whole tenths.
using FaceOutlineExact = common::OutlineSlices<double>;
// Where the picture of a row lies before its ends were made whole: the picture of the model
// line the row is a piece of, and the faces' outlines so placed.
struct ExactPicture {
  const FaceOutlineExact* outlines = nullptr;
  bool lineKnown = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
};
// With `outlines`, a face kept there is read from the copy. With `exact`, a point that the
// whole tenths put on the outline of a face (within its tolerance) is inside or outside as the
// row's model line and the face's corners lie before the whole tenths: the tenths may carry a
// line that runs just beside a face's edge across it.
int BirdsEyeFaceTest(PlanProgram& P, int i, int f, FacePieces& out,
                     const FaceOutlineCopy* outlines = nullptr,
                     const ExactPicture* exact = nullptr);
int BirdsEyePointInFace(const PlanProgram& P, float mx, float my, int f);

}  // namespace birds_eye
}  // namespace plan
