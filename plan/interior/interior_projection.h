#pragma once
// The interior perspective's projection: the picture plane placed from the eye, the reference
// line and the magnification; the central projection of a model point into (x', d', z'); the
// mapping onto the perspective canvas; and the wire view that projects and draws the model.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;
struct InteriorViewWork;

namespace interior {

// The straight-ahead vertical of the picture lies at this canvas x × 10.
constexpr int kPictureCentre = 5360;
// Picture heights × 10 lie this far below the canvas's top.
constexpr int kPictureTop = 1500;

// Magnification 1 … 60 from the slider's position (0.6 × s, rounded half to even).
int16_t MagnificationOf(int slider);
// The eye level as a picture height from the eye-height slider's position.
int16_t EyeLevelOf(int slider);

struct ProjectedPoint {
  int16_t x = 0, d = 0, z = 0;
};

// A depth just beyond the reference line: the eye's depth plus the distance to the line's
// middle and half its length.
int16_t FarYOf(int16_t eyeX, int16_t eyeY, int16_t leftX, int16_t leftY, int16_t rightX,
               int16_t rightY);
// The depth of the picture plane for a magnification.
double PictureYOf(int16_t magnification, int16_t farY, int16_t eyeY);
// Sets FarY and PictureY from ViewParams and ProjectionMagnification.
void PicturePlaneSetup(InteriorViewWork& W);
// One model point into (x', d', z') with the picture plane of the last set-up. A point at the
// eye's depth raises error 11, a result outside 16 bits error 6.
ProjectedPoint ProjectToPicture(const InteriorViewWork& W, int16_t x, int16_t y, int16_t z);
// The same unrounded, for any point not at the eye's depth.
struct PicturePoint {
  double x = 0, d = 0, z = 0;
};
PicturePoint ProjectExactly(const InteriorViewWork& W, double x, double y, double z);
// The picture's numbers are 16-bit: what projects beyond this, across or up and down, or comes
// so near the eye that its depth value falls beyond it, lies far off the canvas. Faces and lines
// alike are cut there.
constexpr double kPictureLimit = 32000;
// Whether a picture point lies within kPictureLimit, across (with the sums of the canvas
// mapping, x' + 5360 and that less the eye's x'), up and down, and in depth.
bool FitsPicture(const PicturePoint& p, int16_t eyeX);
// The picture line from a to b cut to the part whose coordinates lie within kPictureLimit
// across and up and down, the canvas mapping's sums included; a depth value beyond the limit is
// held at it (that end lies in front of, or behind, everything the picture holds). Straight
// lines of the model are straight in the picture, so the cut points are points of the line.
// False when nothing of the line is left.
bool CutToPictureRange(PicturePoint& a, PicturePoint& b, int16_t eyeX);
// Canvas coordinates of a projected point.
float CanvasX(const InteriorViewWork& W, int16_t xp);
float CanvasY(int16_t zp);

// The wire view: with a model of at least one segment, clears the canvas, projects every live
// model segment into PerspSegments (the working count back to the model's own) and draws it in
// black. A model without segments leaves the canvas and the table alone.
void WireView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas);

}  // namespace interior
}  // namespace plan
