#include "plan/development/hidden_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/canvas/box_bins.h"

#include "plan/development/face_panels.h"
#include "plan/development/segment_clipping.h"

namespace plan {

namespace {

// Rounding of the cut pieces may move an end a unit; the query box allows for it, and a
// segment whose bounds leave the box anyway goes on against every later panel.
constexpr int kBinMargin = 2;
// The hiding test's tolerance: a panel whose plane has a depth term this small is edge-on.
constexpr double kEdgeOnLimit = 13;

common::BinBox RowBox(const DevelopmentBuild& B, int s) {
  return common::SegmentRowBox(B.FaceSegments, s);
}

// Segment s against panel p; true when the panel hides what is left of it. The pieces it cuts
// off as rows of their own are still to meet the panels after p: firstPanel says so for them.
bool TestPanel(DevelopmentBuild& B, int s, int p, std::vector<int>& firstPanel) {
  if (B.PanelInfo(1, p) == 0) return false;
  ClipSegmentByPanel(B, s, p, B.PanelInfo(1, p));
  if (B.HideTestResult == 2) return false;
  if (B.HideTestResult == 1) {
    B.PanelInfo(1, p) = 0;
    return false;
  }
  if (B.PieceCount == 0) {
    B.FaceSegments(7, s) = 0;
    return true;
  }
  if (B.PieceCount >= 2) {
    const int from = B.FaceSegmentCount;
    AppendVisiblePieces(B, s);
    for (int r = from; r < B.FaceSegmentCount; ++r) firstPanel[r] = p + 1;
  }
  return false;
}

}  // namespace

void RemoveHiddenLines(DevelopmentBuild& B) {
  for (int i = 1; i <= B.PanelCount - 1; ++i) {
    const int p = B.PanelInfo(2, i);
    if (B.PanelInfo(1, p) != 0) ComputePanelPlane(B, p, B.PanelInfo(1, p));
  }
  // The broad phase: the panels' bounds, which the pass no longer changes, binned once. A panel
  // a query leaves out would have answered "cannot hide" and changed nothing; edge-on panels,
  // dropped at their first test, are tested by every segment so that this happens when it did.
  // A room of a few dozen panels keeps the plain loop: binning them costs more than it saves.
  int outlined = 0;
  for (int p = 1; p <= B.PanelCount - 1; ++p) outlined += B.PanelInfo(1, p) != 0;
  const bool broad = common::gHiddenLineBroadPhase && outlined >= common::gBroadPhaseMinFaces;
  common::FaceCandidates panels;
  if (broad) {
    for (int p = 1; p <= B.PanelCount - 1; ++p) {
      if (B.PanelInfo(1, p) == 0) continue;
      if (std::fabs(B.PanelPlaneB(p)) <= kEdgeOnLimit) {
        panels.AddAlways(p);
        continue;
      }
      panels.AddBounds(p, {B.PanelBounds(1, p), B.PanelBounds(2, p), B.PanelBounds(5, p),
                           B.PanelBounds(6, p)});
    }
    panels.Build();
  }
  // Every row meets the panels in order; a row cut out of another by panel p meets those after
  // p, after the rows found at the start, and so on while rows are appended.
  std::vector<int> firstPanel(kFaceSegmentRows + 1, 1);
  for (int s = 1; s <= B.FaceSegmentCount - 1; ++s) {
    if (B.FaceSegments(7, s) == 0) continue;
    const int first = firstPanel[s];
    auto test = [&](int p) { return p >= first && TestPanel(B, s, p, firstPanel); };
    if (!broad) {
      for (int p = first; p <= B.PanelCount - 1; ++p)
        if (test(p)) break;
      continue;
    }
    // A cut that left the segment outside the box voids the query.
    const common::BinBox q = common::Widened(RowBox(B, s), kBinMargin);
    panels.Cut(q, B.PanelCount - 1, test, [&] { return q.Holds(RowBox(B, s)); });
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
