// Fittings drawn from the registered shapes of the fitting library: one element's shape scaled
// into its opening, and the composite fitting whose shape spans the collinear pattern-44
// elements that continue it.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "plan/development/development_view_build.h"
#include "plan/development/face_segments.h"
#include "plan/development/fitting_openings.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Compared with the last two digits of an element's field 6.
constexpr int16_t kPartnerPattern = 44;
// The library must hold this many records before any shape is read from it.
constexpr int32_t kShapeLibraryRecords = 5;
constexpr int kOutlineRows = 150;

// 1 vertical, 2 horizontal, 3 oblique.
int Orientation(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x1 == x2) return 1;
  if (y1 == y2) return 2;
  return 3;
}

bool Near(int16_t a, int16_t b) { return std::abs(Diff16(a, b)) < 40; }

}  // namespace

// The smaller difference over the size of the larger. The sign follows the drawing direction:
// (0,0)-(100,50) gives 0.5, the reverse -0.5. The ends must differ, or it divides zero by zero;
// FindPartnerFittings asks only for oblique elements.
double ElementSlope(int16_t xa, int16_t ya, int16_t xb, int16_t yb) {
  const int16_t dx = Diff16(xb, xa), dy = Diff16(yb, ya);
  if (std::abs(dx) > std::abs(dy)) return static_cast<double>(dy) / std::abs(dx);
  return static_cast<double>(dx) / std::abs(dy);
}

// Scales the library shape about the middle of the opening and stores its lines as face segments.
// The element's ends, ElementDX, ElementDY, ElementLength and the opening's width, top and bottom
// must be set before the call, with a length other than zero.
void DrawRegisteredFitting(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  // The last two digits choose the shape: 312 reads shape 12, and 300 gives 0 and draws nothing.
  const int k = B.ElementParam % 100;
  if (k < 1 || k > common::kFittingKinds) return;
  const std::vector<common::FittingShapeSegment> shape = common::ReadFittingShape(
      common::ProgramFile(P, common::kFittingShapeLibraryFile), k, kShapeLibraryRecords);
  if (shape.empty()) return;
  // The outline table as the shape fills it, capped at its rows.
  const int rows = std::min(static_cast<int>(shape.size()), kOutlineRows);
  for (int r = 1; r <= rows; ++r) {
    const common::FittingShapeSegment& s = shape[static_cast<size_t>(r - 1)];
    B.FittingOutline(1, r) = s.x1, B.FittingOutline(2, r) = s.y1;
    B.FittingOutline(3, r) = s.x2, B.FittingOutline(4, r) = s.y2;
  }
  // Row 1 holds opposite corners of the shape's frame. It sets the scale and the centre and is not
  // drawn itself, so the drawing loop starts at row 2.
  const int16_t width = Diff16(B.FittingOutline(3, 1), B.FittingOutline(1, 1));
  const int16_t height = Diff16(B.FittingOutline(4, 1), B.FittingOutline(2, 1));
  // A frame without width or height cannot be scaled into any opening: the fitting is left
  // out, and the rest of the face is built.
  if (width == 0 || height == 0) return;
  // Both centres are taken before the loop, which shifts row 1 as well.
  const int16_t cx = common::Middle16(B.FittingOutline(1, 1), B.FittingOutline(3, 1));
  const int16_t cy = common::Middle16(B.FittingOutline(2, 1), B.FittingOutline(4, 1));
  for (int r = 1; r <= rows; ++r) {
    B.FittingOutline(1, r) = Diff16(B.FittingOutline(1, r), cx);
    B.FittingOutline(3, r) = Diff16(B.FittingOutline(3, r), cx);
    B.FittingOutline(2, r) = Diff16(B.FittingOutline(2, r), cy);
    B.FittingOutline(4, r) = Diff16(B.FittingOutline(4, r), cy);
  }
  // Width is spread over across and depth by the element's direction. An opening of 1600 on a
  // frame of 400, with DX 600, DY 800 and length 1000, gives sx 2.4 and sy 3.2, so x 200 lands 480
  // across and 640 in depth from the middle.
  const double sx = static_cast<double>(B.OpeningWidth) / width * B.ElementDX / B.ElementLength;
  const double sy = static_cast<double>(B.OpeningWidth) / width * B.ElementDY / B.ElementLength;
  // Both differences keep their sign, so the frame's first corner falls on OpeningTop and its
  // second on OpeningBottom.
  const double sz = static_cast<double>(Diff16(B.OpeningBottom, B.OpeningTop)) / height;
  const double mx = (static_cast<double>(B.ElementX1) + B.ElementX2) / 2;
  const double my = (static_cast<double>(B.ElementY1) + B.ElementY2) / 2;
  const double mz = (static_cast<double>(B.OpeningTop) + B.OpeningBottom) / 2;
  // Read after the shift to the centre, so it compares directly with the shifted rows.
  const int16_t frameTop = B.FittingOutline(2, 1);
  for (int r = 2; r <= rows; ++r) {
    const int16_t x1 = B.FittingOutline(1, r), y1 = B.FittingOutline(2, r);
    const int16_t x2 = B.FittingOutline(3, r), y2 = B.FittingOutline(4, r);
    if (y2 < frameTop) continue;  // wholly above the frame
    B.SegX1 = common::CInt(mx + x1 * sx);
    B.SegDepth1 = common::CInt(my + x1 * sy);
    B.SegZ1 = common::CInt(mz + sz * y1);
    B.SegX2 = common::CInt(mx + x2 * sx);
    B.SegDepth2 = common::CInt(my + x2 * sy);
    B.SegZ2 = common::CInt(mz + sz * y2);
    // Segments are stored left to right; height and depth must change places together with x, or
    // the ends would be mixed.
    if (B.SegX1 > B.SegX2) {
      std::swap(B.SegX1, B.SegX2);
      std::swap(B.SegZ1, B.SegZ2);
      std::swap(B.SegDepth1, B.SegDepth2);
    } else if (B.SegX1 == B.SegX2 && B.SegZ1 > B.SegZ2) {
      std::swap(B.SegZ1, B.SegZ2);
    }
    B.SegKind = kFittingLine;
    StoreSegment(B);
  }
}

// Lengthens the run from (sx, sy) to (ex, ey) in place. The ends move during the pass, so a later
// element can join on to a partner found earlier.
void FindPartnerFittings(PlanProgram& P, int self, int16_t& sx, int16_t& sy, int16_t& ex,
                         int16_t& ey) {
  const int f = P.CurrentFloor;
  const int o = Orientation(sx, sy, ex, ey);
  // Orientation and slope come from the ends as passed in and stay the measure while the run
  // grows.
  const double s = o == 3 ? ElementSlope(sx, sy, ex, ey) : 0;
  for (int j = 1; j <= P.PlanElementCount(1, f) - 1; ++j) {
    if (j == self || P.PlanElements(6, f, j) % 100 != kPartnerPattern) continue;
    const int16_t x1 = P.PlanElements(1, f, j), y1 = P.PlanElements(2, f, j);
    const int16_t x2 = P.PlanElements(3, f, j), y2 = P.PlanElements(4, f, j);
    if (Orientation(x1, y1, x2, y2) != o) continue;
    if (o == 3 && std::fabs(s - ElementSlope(x1, y1, x2, y2)) >= 0.05) continue;
    // An element joins only end to start, so it must be drawn in the same direction. A start at
    // (1000,0) and a partner (0,0)-(1010,0) move the start to (0,0).
    if (Near(sx, x2) && Near(sy, y2)) sx = x1, sy = y1;
    if (Near(ex, x1) && Near(ey, y1)) ex = x2, ey = y2;
  }
}

void DrawCompositeFitting(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  const int f = P.CurrentFloor, i = B.ElementIndex;
  int16_t sx = P.PlanElements(1, f, i), sy = P.PlanElements(2, f, i);
  int16_t ex = P.PlanElements(3, f, i), ey = P.PlanElements(4, f, i);
  // The partners are compared in plan coordinates, so the search must come before the ends are
  // turned into face coordinates.
  FindPartnerFittings(P, i, sx, sy, ex, ey);
  PlanPointToFace(B, sx, sy);
  PlanPointToFace(B, ex, ey);
  B.ElementX1 = sx, B.ElementY1 = sy, B.ElementX2 = ex, B.ElementY2 = ey;
  // The ends are put in order first, so that the 20 units taken off below shorten the run at both
  // ends: 1000 to 2800 becomes 1020 to 2780, an opening width of 1760.
  if (B.ElementX1 > B.ElementX2) {
    std::swap(B.ElementX1, B.ElementX2);
    std::swap(B.ElementY1, B.ElementY2);
  } else if (B.ElementX1 == B.ElementX2 && B.ElementY1 > B.ElementY2) {
    std::swap(B.ElementY1, B.ElementY2);
  }
  B.ElementX1 = common::ToInt16(B.ElementX1 + 20);
  B.ElementX2 = Diff16(B.ElementX2, 20);
  B.OpeningWidth = common::ToInt16(std::abs(Diff16(B.ElementX2, B.ElementX1)));
  DrawRegisteredFitting(P);
}

}  // namespace plan
