#pragma once
// Hidden-line removal of the exterior perspective: every projected segment of the view's
// RoofLines is tested against every projected face of the model, in face order, and cut where
// a face hides part of it. There is no depth sort: a segment behind a face's plane is split at
// the plane, clipped against the face's outline on the picture, and its visible pieces carry
// on to the next faces. Tolerances here (10 tenths in the pass, 3 in the outline test) are
// this kernel's own and are not shared with the elevation's or development views' kernels.

#include <array>
#include <cstdint>
#include <vector>

#include "common/canvas/outline_hull.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;
struct ExteriorViewWork;

// One canvas unit: the tolerance of the pass and of the clipping.
constexpr int kHiddenLineTolerance = 10;
// Columns of VisiblePieces: ten stretches of a nine-vertex face and the plane remainder beside
// them.
constexpr int kVisiblePieceColumns = 11;
// Appended pieces stop once the next free column would pass this one.
constexpr int kLastAppendColumn = 3849;

// What TestSegmentAgainstFace tells the pass.
enum FaceTestOutcome : int16_t {
  kSegmentClipped = 0,  // see VisiblePieceCount (0 = hidden)
  kFaceEdgeOn = 1,      // switch the face off for the rest of the pass
  kFaceHidesNothing = 2,
};

// Faces' outlines read once a pass, for the faces whose outline stays as it is through it (a
// face not kept is read from the view's tables).
using FaceOutlineStore = common::OutlineSlices<double>;

// The model's faces and segments in the model's own coordinates, with the eye there. The
// projected plane of a face seen nearly edge-on is too coarse to place a segment against (one
// unit of rounding in its corners moves its depth by hundreds); in the model's coordinates a
// segment's place against a face is exact.
struct ModelSight {
  // By face number: the plane's unit normal, turned toward the eye, and its offset.
  struct Plane {
    double nx = 0, ny = 0, nz = 0, d = 0;
    bool known = false;   // the face's corners span a plane
    bool edgeOn = false;  // the eye lies in it (within a tenth): the face hides nothing
  };
  std::vector<Plane> planes;
  std::vector<std::array<double, 6>> segments;  // by model segment: x1, y1, z1, x2, y2, z2

  // True when model segment m lies wholly on the eye's side of face f's plane, or in it (to
  // the rounding of the model's whole tenths): no piece of it lies behind the face.
  bool Clear(int m, int f) const;
  // True when model segment m lies wholly behind face f's plane, both its ends beyond the
  // rounding of the model's whole tenths: wherever the face's outline covers it, it is hidden.
  bool Behind(int m, int f) const;

 private:
  // The plane of face f, when known, and the offsets of segment m's ends from it (positive on
  // the eye's side); null for a segment or face out of range or a face without a plane.
  const Plane* EndOffsets(int m, int f, double& s1, double& s2) const;
};

// The sight of the model the view holds (its faces in PlanElements, its segments in
// PlanLines) from the eye of the last projection.
ModelSight SightOfModel(const PlanProgram& P, const ExteriorViewWork& W);

// The working state of one pass, shared by the per-face test, the split and the clip.
struct HiddenLineWork {
  const FaceOutlineStore* Outlines = nullptr;
  // The model seen in its own coordinates; without it every test goes by the projected planes.
  const ModelSight* Sight = nullptr;
  int16_t TileLinesHidden = 0;
  int TestSegment = 0;
  int TestFace = 0;
  int FaceVertexCount = 0;
  int16_t FaceTestResult = 0;
  int VisiblePieceCount = 0;
  double VisiblePieces[7][kVisiblePieceColumns + 1] = {};  // (field 1-6, piece 1-11)
  int16_t PlaneSplitCase = 0;  // 1 start behind the plane, end in front; 2 the reverse
  int16_t RemainderPending = 0;
  double PlaneRemainder[7] = {};  // fields 1-6: the part in front of the plane
  double SegmentMinX = 0, SegmentMaxX = 0, SegmentMinZ = 0, SegmentMaxZ = 0;
  double SegmentLineA = 0, SegmentLineB = 0, SegmentLineC = 0;
  // The point OutlineContainsPoint tests, and its answer (1 inside or on the outline); the clip
  // leaves here the middle of the stretch it judged last, and 1 when the face hides it.
  double TestPointX = 0, TestPointZ = 0;
  int16_t PointInside = 0;
};

// Tool 2: projects the picture without drawing it, asks whether the tile lines are shown,
// projects the faces, and removes the hidden lines, drawing each segment once its faces are
// done. Leaves the result in RoofLines and LineCount.
void RemoveHiddenLines(PlanProgram& P, ExteriorViewWork& W);

// The model's faces 1 .. FaceLimit - 1 projected into Entities2D with the transform the last
// projection left (turned coordinates unrounded), their vertex counts taken afresh.
void ProjectModelFaces(PlanProgram& P, ExteriorViewWork& W);

// The segment loop: columns 1 .. LineCount - 1 (LineCount read anew after every segment)
// against faces 1 .. FaceLimit - 1; each surviving segment is drawn on `canvas`.
void RunHiddenLinePass(PlanProgram& P, ExteriorViewWork& W, HiddenLineWork& H,
                       platform::Surface& canvas);

// Segment H.TestSegment against face H.TestFace: FaceTestResult, and after a clip
// VisiblePieceCount and VisiblePieces with the segment's column holding the last piece.
void TestSegmentAgainstFace(ExteriorViewWork& W, HiddenLineWork& H);

// Cuts the segment at the face plane: the part behind stays in its column (the crossing
// rounded), the part in front waits in PlaneRemainder (the crossing unrounded).
void SplitSegmentAtFacePlane(ExteriorViewWork& W, HiddenLineWork& H);
// Clips the segment against the face outline on the picture plane, merges the remainder and
// writes the last visible piece back into the segment's column.
void ClipSegmentToFaceOutline(ExteriorViewWork& W, HiddenLineWork& H);
// The depth of the start (atEnd false) or end of piece m, interpolated along the segment.
double InterpolatePieceDepth(const ExteriorViewWork& W, const HiddenLineWork& H, int m,
                             bool atEnd);

// Sets H.PointInside: 1 when (TestPointX, TestPointZ) lies inside face TestFace's outline on
// the picture or within 3 tenths of it.
void OutlineContainsPoint(const ExteriorViewWork& W, HiddenLineWork& H);

}  // namespace plan
