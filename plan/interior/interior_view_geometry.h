#pragma once
// The view wedge of the room model and its clip geometry: the direction angle of a plan
// vector, the wedge's edge rays, the three vertical clip planes, the crossing of a segment
// with a plane, the edge-ray hits and the reference line across the view; and the segment
// view filter that applies them to the segment under test.

#include <cstdint>

namespace plan::interior {

struct ModelWork;

// The direction of (dx, dy) in 0 … 2π from +x toward +y; the zero vector gives 3π/2.
double DirectionAngle(const ModelWork& B, double dx, double dy);
// ViewAngle, the turn into the view frame, the edge rays and the side planes 1 and 2 from the
// eye and the target.
void ViewWedgeSetup(ModelWork& B);
// 1 when the direction of the plan point from the eye lies in the wedge (bounds included).
int16_t PointInWedge(const ModelWork& B, int16_t x, int16_t y);
// Plane k (1 left, 2 right, 3 reference) from the base line PlanePoints(1)-(2).
void PlaneFromBaseLine(ModelWork& B, int k);
// Crosses ClipP-ClipQ with plane k: HitDenominator, PlaneHit, HitValid.
void SegmentPlaneHit(ModelWork& B, int k);
// The nearest hits of the segment under test's line with the two edge rays.
void EdgeRayHits(ModelWork& B);
// The reference points settled, then plane 3 built from them.
void ReferencePoints(ModelWork& B);
void ReferencePlane(ModelWork& B);
// The vector of length w at right angles to the wall (x1, y1)-(x2, y2).
void WallOffsetVector(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t w, int16_t& ox,
                      int16_t& oy);

// The reference plane as the view filter keeps what lies beyond it (built now if no segment has
// built it yet): the signed plan distance of (x, y) from its trace at the eye's height, positive
// away from the eye; and whether the filter takes the point (x, y, z) as lying beyond it (on it
// counts as beyond).
double ReferenceSide(ModelWork& B, double x, double y);
bool BeyondReferencePlane(ModelWork& B, int16_t x, int16_t y, int16_t z);

// The segment view filter on P1X … P2Z: ClipVerdict 0 not seen, 1 one end cut, 2 both ends
// cut, 3 kept whole.
void SegmentViewClip(ModelWork& B);
// The same without the rule that leaves out a level segment running straight ahead of the eye:
// for the line (a column's point) the room scan offers for an element, never drawn itself.
void SegmentInView(ModelWork& B);

}  // namespace plan::interior
