#pragma once
// The hidden-line pass of a face: every panel gets its plane, every segment meets every live
// panel in order, and FaceSegments keeps only what no panel hides.

#include "plan/development/development_build.h"

namespace plan {

void RemoveHiddenLines(DevelopmentBuild& B);

// Appends pieces 1 .. PieceCount − 1 of row s as rows of their own with s's kind, leaving out
// pieces under 5 tenths both across and down and any piece once 1499 rows are used.
void AppendVisiblePieces(DevelopmentBuild& B, int s);

}  // namespace plan
