#pragma once
// The test of one face segment against one panel. HideTestResult answers 2 when the panel
// cannot hide the segment, 1 when the panel is seen edge-on (the caller drops it), 0 when the
// segment was clipped: then PieceCount is the number of visible pieces (0 = hidden), row s
// holds piece PieceCount, and pieces 1 .. PieceCount − 1 wait in the piece lists.

#include "plan/development/development_build.h"

namespace plan {

void ClipSegmentByPanel(DevelopmentBuild& B, int s, int p, int n);

// Fields 1-6 of row r take visible piece k, each end rounded to whole tenths.
void StorePieceInRow(DevelopmentBuild& B, int k, int r);

}  // namespace plan
