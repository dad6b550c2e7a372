#pragma once
// The interior perspective with its hidden lines removed.

#include <cstdint>

#include "plan/interior/interior_projection.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;
struct InteriorViewWork;

namespace interior {

// Runs after a wire view of the same call: hides the parts of the projected segments that lie
// behind the model's faces and draws what stays visible.
void HiddenLineView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas);

// Whether the picture point (x, z) lies within the outline of projected face `face`: its
// vertices 1 … n (at most 4) in PerspPolygons with vertex 1 repeated in slot n + 1. Points
// within 3 of the outline count as within it.
bool PointInFaceTest(const InteriorViewWork& W, int face, int n, double x, double z);

// The visible pieces of one segment after one face, numbered from 1 (start x', d', z'; end
// x', d', z'). A face of four corners leaves at most six.
struct VisiblePieces {
  static constexpr int kCapacity = 10;
  double X1[kCapacity + 1]{}, Y1[kCapacity + 1]{}, Z1[kCapacity + 1]{};
  double X2[kCapacity + 1]{}, Y2[kCapacity + 1]{}, Z2[kCapacity + 1]{};
  int Count = 0;
};

// Piece k of `pieces` written, rounded, into the ends (fields 1-6) of segment row `row`.
void StorePieceInRow(InteriorViewWork& W, const VisiblePieces& pieces, int k, int row);

// How a segment meets a face's plane: 0 no cut, 1 start behind and end in front, 2 start in
// front and end behind.
enum SplitCase : int { kNoSplit = 0, kStartBehind = 1, kStartInFront = 2 };

// The picture extent of a segment before any cut at a plane.
struct SegmentExtent {
  int32_t MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;
};

// Results of FaceTest.
enum FaceTestResult : int { kPiecesCounted = 0, kFaceUnusable = 1, kNoEffect = 2 };

// The plane a·x' + b·d' + c·z' = d of face `face` and its box; vertex 1 repeated after the last;
// a face whose first three corners span no plane takes no further part.
void FacePlaneSetup(InteriorViewWork& W, int face);
// Cuts segment `seg` at the plane of `face` (split 1 or 2), clips it against the face's outline
// and gives the visible pieces; the segment holds the last of them.
// With `cut`, the segment meets the plane at that picture point (found on the model) instead of
// where the projected plane gives.
int SegmentHideByFace(InteriorViewWork& W, int seg, int face, int split, const SegmentExtent& extent,
                      int n, VisiblePieces& pieces, const PicturePoint* cut = nullptr);
struct ModelFaces;
// Whether face `face` can hide segment `seg`, and if so the visible pieces. With the view's
// model faces, where the segment lies against the face's plane is judged in the model's own
// depth, and a segment lying on the face's own model face is never hidden by it.
int FaceTest(InteriorViewWork& W, int seg, int face, VisiblePieces& pieces,
             const ModelFaces* model = nullptr);

}  // namespace interior
}  // namespace plan
