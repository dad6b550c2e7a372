#pragma once
// The lines of a face enter its segment table here: put in order, given their depths from the
// plan element being drawn, and stored unless too short or past the table's capacity. The
// routines exchange their inputs through the build's Seg…, Element… and frame words.

#include "plan/development/development_build.h"

namespace plan {

// SegZ2 := SegZ1, then order, depths and store.
void AddHorizontalSegment(DevelopmentBuild& B);
// SegX2 := SegX1, then order, depths and store.
void AddVerticalSegment(DevelopmentBuild& B);
// The four sides of WorkX1..WorkX2 × FrameTop..FrameBottom: top, right, bottom, left.
void AddFrameRectangle(DevelopmentBuild& B);

// The same routines on values in hand, with the kind and depths already in SegKind, SegY1 and
// SegY2; each value is stored as 16 bits (error 6 past them). The rectangle leaves the four
// frame words as it found them.
void AddHorizontalLine(DevelopmentBuild& B, int x1, int x2, int z);
void AddVerticalLine(DevelopmentBuild& B, int x, int z1, int z2);
void AddRectangle(DevelopmentBuild& B, int x1, int x2, int top, int bottom);

// End 1 becomes the left end, or the upper end of a vertical line; the fallback depths follow
// an exchange of x, not one of z alone.
void OrderSegmentEnds(DevelopmentBuild& B);
// SegDepth1/2: the fallback depths for an element seen edge-on or parallel to the face,
// otherwise the depth of the element's line at SegX1 and SegX2.
void ComputeSegmentDepths(DevelopmentBuild& B);
// Appends (SegX1, SegDepth1, SegZ1, SegX2, SegDepth2, SegZ2, SegKind) unless it is shorter
// than 10 tenths both across and down, or the table holds 1499 rows already.
void StoreSegment(DevelopmentBuild& B);

}  // namespace plan
