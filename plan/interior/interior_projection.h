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

// A projected point, rounded; wide, since x' and d' carry the eye's own plan coordinates.
struct ProjectedPoint {
  int32_t x = 0, d = 0, z = 0;
};

// A depth just beyond the reference line: the eye's depth plus the distance to the line's
// middle and half its length. Wide: a reference point may lie out along an edge ray, and the
// sum pass 16 bits beside a room near the plan's lower edge.
int32_t FarYOf(int16_t eyeX, int16_t eyeY, int16_t leftX, int16_t leftY, int16_t rightX,
               int16_t rightY);
// The depth of the picture plane for a magnification.
double PictureYOf(int16_t magnification, int32_t farY, int16_t eyeY);
// Sets FarY and PictureY from ViewParams and ProjectionMagnification.
void PicturePlaneSetup(InteriorViewWork& W);
// One model point into (x', d', z') with the picture plane of the last set-up. A point at the
// eye's depth raises error 11, a result outside the picture's numbers (FitsPicture) error 6.
ProjectedPoint ProjectToPicture(const InteriorViewWork& W, int16_t x, int16_t y, int16_t z);
// The same unrounded, for any point not at the eye's depth.
struct PicturePoint {
  double x = 0, d = 0, z = 0;
};
PicturePoint ProjectExactly(const InteriorViewWork& W, double x, double y, double z);
// The picture's numbers. The line list the editor takes keeps a picture point in canvas units
// × 10, (x' + 5360 - eye x, z' - 1500), in 16 bits: what projects beyond this there, across or
// up and down (or z' itself beyond it), lies far off the canvas; so does what comes so near the
// eye that its depth value lies more than this below the eye's depth. Faces and lines alike are
// cut there. No bound depends on where the room stands on the plan: a room shows one picture
// wherever it stands.
constexpr double kPictureLimit = 32000;
// The least and greatest x', d' and z' (index 0, 1, 2) the picture holds for an eye.
struct PictureRange {
  double lo[3], hi[3];
};
PictureRange PictureRangeOf(int16_t eyeX, int16_t eyeY);
// Whether a picture point lies within the picture's numbers, across, up and down, and in depth.
bool FitsPicture(const PicturePoint& p, int16_t eyeX, int16_t eyeY);
// The picture line from a to b cut to the part that lies within the picture's numbers across
// and up and down; a depth value beyond them is held at the bound (that end lies in front of,
// or behind, everything the picture holds). Straight lines of the model are straight in the
// picture, so the cut points are points of the line. False when nothing of the line is left.
bool CutToPictureRange(PicturePoint& a, PicturePoint& b, int16_t eyeX, int16_t eyeY);
// Canvas coordinates of a projected point.
float CanvasX(const InteriorViewWork& W, int32_t xp);
float CanvasY(int32_t zp);

// The wire view: with a model of at least one segment, clears the canvas, projects every live
// model segment into PerspSegments (the working count back to the model's own) and draws it in
// black. A model without segments leaves the canvas and the table alone.
void WireView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas);

}  // namespace interior
}  // namespace plan
