// Bay windows in a face: the elements of a bay (kind code plus 300) show as a recess in the
// wall from a little above the window's head to a little below its sill, hiding what lies
// behind it, with the window drawn inside. A bay element without both heights of its own
// borrows them from an adjoining bay element; the search is a single pass over the face's wall
// pieces, so a chain is followed only as far as their order allows.
#include <cstdlib>

#include "plan/development/development_view_build.h"
#include "plan/development/face_panels.h"
#include "plan/development/face_segments.h"
#include "plan/development/fitting_openings.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kBayColumn = 3;
constexpr int16_t kWaistWall = 18;

bool IsBayElement(int16_t code) { return (code / 100) % 10 == 3; }

bool Near(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  return std::abs(Diff16(ax, bx)) < 40 && std::abs(Diff16(ay, by)) < 40;
}

// Fields 7 and 8 from an adjoining bay element, the outline widening as the rows are passed;
// false when the rows ran out without both.
bool BorrowHeights(PlanProgram& P, int16_t sx1, int16_t sy1, int16_t sx2, int16_t sy2) {
  DevelopmentBuild& B = P.Development;
  const int f = P.CurrentFloor;
  for (int j = 1; j <= B.FaceWallCount - 1; ++j) {
    const int e = B.FaceWalls(5, j);
    if (e == 0 || !IsBayElement(P.PlanElements(5, f, e))) continue;
    const int16_t fx1 = P.PlanElements(1, f, e), fy1 = P.PlanElements(2, f, e);
    const int16_t fx2 = P.PlanElements(3, f, e), fy2 = P.PlanElements(4, f, e);
    if (Near(sx1, sy1, fx2, fy2)) sx1 = fx1, sy1 = fy1;
    else if (Near(sx1, sy1, fx1, fy1)) sx2 = fx2, sy2 = fy2;
    else if (Near(sx2, sy2, fx2, fy2)) sx1 = fx1, sy1 = fy1;
    else if (Near(sx2, sy2, fx1, fy1)) sx2 = fx2, sy2 = fy2;
    else continue;
    B.ElementHeight = P.PlanElements(7, f, e);
    B.ElementHead = P.PlanElements(8, f, e);
    if (B.ElementHeight != 0 && B.ElementHead != 0) return true;
  }
  return false;
}

}  // namespace

void DrawBayElement(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  ComputeOpening(B);
  const int top = B.OpeningTop - 30, bottom = B.OpeningBottom + 50;
  if (B.ElementKindNo == kBayColumn) {
    AddVerticalLine(B, B.WorkX1, top, bottom);
    return;
  }
  if (std::abs(Diff16(B.WorkX2, B.WorkX1)) < 30) return;
  AddHorizontalLine(B, B.WorkX1, B.WorkX2, top);
  AddHorizontalLine(B, B.WorkX1, B.WorkX2, bottom);
  AddVerticalLine(B, B.WorkX1, top, bottom);
  AddVerticalLine(B, B.WorkX2, top, bottom);
  const double x1 = B.WorkX1, x2 = B.WorkX2, y1 = B.ElementY1, y2 = B.ElementY2;
  AppendPanel(B, {x1, y1, double(top)}, {x2, y2, double(top)}, {x2, y2, double(bottom)},
              {x1, y1, double(bottom)});
  const int k = B.ElementKindNo;
  if (k == 2 || (k >= 4 && k <= 7)) DrawFitting(P);
}

namespace development {

void BayWindowPass(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  const int f = P.CurrentFloor;
  B.BayPassFlag = 1;
  for (int i = 1; i <= B.FaceWallCount - 1; ++i) {
    const int e = B.FaceWalls(5, i);
    if (e == 0) continue;
    const int16_t code = P.PlanElements(5, f, e);
    if (!IsBayElement(code) || code % 100 == kWaistWall) continue;
    int16_t px1 = P.PlanElements(1, f, e), py1 = P.PlanElements(2, f, e);
    int16_t px2 = P.PlanElements(3, f, e), py2 = P.PlanElements(4, f, e);
    B.ElementCode = code;
    B.ElementParam = P.PlanElements(6, f, e);
    B.ElementHeight = P.PlanElements(7, f, e);
    B.ElementHead = P.PlanElements(8, f, e);
    B.ElementKindNo = static_cast<int16_t>(code % 100);
    const bool own = B.ElementHeight != 0 && B.ElementHead != 0;
    if (!own && !BorrowHeights(P, px1, py1, px2, py2)) continue;
    // The element's own line, not the outline the search widened; ElementKindNo is set, so a
    // bay column (and any point kind) becomes a point.
    PlanToFace(B, px1, py1, px2, py2);
    B.ElementX1 = px1, B.ElementY1 = py1, B.ElementX2 = px2, B.ElementY2 = py2;
    B.ElementIndex = static_cast<int16_t>(e);
    DrawFaceElementStage2(P);
  }
  B.BayPassFlag = 0;
}

}  // namespace development

}  // namespace plan
