#include "plan/development/hidden_lines.h"

#include <cmath>

#include "plan/development/face_panels.h"
#include "plan/development/segment_clipping.h"

namespace plan {

void RemoveHiddenLines(DevelopmentBuild& B) {
  for (int i = 1; i <= B.PanelCount - 1; ++i) {
    const int p = B.PanelInfo(2, i);
    if (B.PanelInfo(1, p) != 0) ComputePanelPlane(B, p, B.PanelInfo(1, p));
  }
  // Rows appended below meet only the panels that follow the one that cut them out, and then
  // none: the pass ends at the rows it found.
  const int last = B.FaceSegmentCount - 1;
  for (int s = 1; s <= last; ++s) {
    if (B.FaceSegments(7, s) == 0) continue;
    for (int p = 1; p <= B.PanelCount - 1; ++p) {
      if (B.PanelInfo(1, p) == 0) continue;
      ClipSegmentByPanel(B, s, p, B.PanelInfo(1, p));
      if (B.HideTestResult == 2) continue;
      if (B.HideTestResult == 1) {
        B.PanelInfo(1, p) = 0;
        continue;
      }
      if (B.PieceCount == 0) {
        B.FaceSegments(7, s) = 0;
        break;
      }
      if (B.PieceCount >= 2) AppendVisiblePieces(B, s);
    }
  }
}

void AppendVisiblePieces(DevelopmentBuild& B, int s) {
  for (int k = 1; k <= B.PieceCount - 1; ++k) {
    if (B.FaceSegmentCount >= kFaceSegmentRows) continue;
    if (std::fabs(B.PieceStartX(k) - B.PieceEndX(k)) < 5 &&
        std::fabs(B.PieceStartZ(k) - B.PieceEndZ(k)) < 5)
      continue;
    const int r = B.FaceSegmentCount;
    StorePieceInRow(B, k, r);
    B.FaceSegments(7, r) = B.FaceSegments(7, s);
    ++B.FaceSegmentCount;
  }
}

}  // namespace plan
