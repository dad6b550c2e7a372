// The bird's-eye projection: the eye high above a plan point, every model point moved away
// from the eye's plan position by a factor that grows with its height; the model rows copied
// and projected, the furniture of the floor added as rows and faces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"

namespace plan {
namespace birds_eye {

using common::CInt;
using common::ToInt16;

void SetProjection(PlanProgram& P, int magnificationPosition, int eyeHeightPosition) {
  BirdsEyeViewWork& V = P.BirdsEye;
  int m = CInt(0.6 * magnificationPosition);
  if (m < 1) m = 1;
  if (m > 60) m = 60;
  V.M = m;
  V.E = ToInt16(2514 - 50 * eyeHeightPosition);
  V.D = (V.E + (5000.0 - V.E) * V.M / 50) / 10;
  V.ex = P.ViewSettings(1, 3);
  V.ey = P.ViewSettings(1, 4);
  V.PictureShiftX = V.PictureShiftY = 0;
}

void ProjectPointExactly(const PlanProgram& P, double x, double v, double y, double& xo,
                         double& yo) {
  const BirdsEyeViewWork& V = P.BirdsEye;
  const double k = (10 * V.D - V.E) / (v - V.E);
  xo = (x - V.ex) * k + V.ex;
  yo = (y - V.ey) * k + V.ey;
}

void ProjectPoint(const PlanProgram& P, int16_t x, int16_t v, int16_t y, int16_t& xo,
                  int16_t& vo, int16_t& yo) {
  const BirdsEyeViewWork& V = P.BirdsEye;
  const int16_t depth = ToInt16(int32_t{v} - V.E);
  // A point at the eye level has no picture: error 11, never an infinity.
  if (depth == 0) throw platform::RuntimeError{platform::err::DivisionByZero};
  const double k = (10 * V.D - V.E) / depth;
  xo = CInt(ToInt16(int32_t{x} - V.ex) * k + V.ex);
  yo = CInt(ToInt16(int32_t{y} - V.ey) * k + V.ey);
  // The depth at the model's scale: the level's height above the floor, magnified as the
  // point's picture is against the floor's, so that on one line of sight the farther point is
  // deeper, planes stay planes, and near the floor a level of height is a unit of depth at
  // every eye height and magnification (a wall's thickness stays well beyond the tolerances).
  vo = CInt(double(int32_t{v} - kLevelOffset) * (kLevelOffset - V.E) / depth + kLevelOffset);
}

void ProjectSegmentRow(PlanProgram& P, int n) {
  BirdsEyeViewWork& V = P.BirdsEye;
  auto& S = V.PerspSegments;
  if (n >= 0) {
    if (V.RowLines.size() <= size_t(n)) V.RowLines.resize(size_t(n) + 1);
    BirdsEyeViewWork::RowLine& line = V.RowLines[size_t(n)];
    for (int f = 0; f < 6; ++f) line.ends[size_t(f)] = S(1 + f, n);
    line.known = true;
  }
  for (int end : {0, 3}) {
    int16_t x, v, y;
    ProjectPoint(P, S(1 + end, n), S(2 + end, n), S(3 + end, n), x, v, y);
    S(1 + end, n) = x;
    S(2 + end, n) = v;
    S(3 + end, n) = y;
  }
}

void DrawRow(PlanProgram& P, int n) {
  const BirdsEyeViewWork& V = P.BirdsEye;
  const auto& S = V.PerspSegments;
  const int x = V.PictureShiftX, y = V.PictureShiftY;
  P.FormPSZ().Surface().Line((S(1, n) + x) / 10.0, (S(3, n) + y) / 10.0, (S(4, n) + x) / 10.0,
                             (S(6, n) + y) / 10.0, platform::QBColor(0));
}

void AddViewSegment(PlanProgram& P, float x1, float y1, double p1, float x2, float y2,
                    double p2) {
  BirdsEyeViewWork& V = P.BirdsEye;
  float l1 = static_cast<float>(p1 - kFurnitureFloor);
  float l2 = static_cast<float>(p2 - kFurnitureFloor);
  if (P.LineCount > V.PictureRows || V.n > V.PictureRows) return;
  if (x1 > x2) {
    common::SwapVariants(x1, x2);
    common::SwapVariants(y1, y2);
    common::SwapVariants(l1, l2);
  } else if (x1 == x2 && y1 > y2) {
    common::SwapVariants(y1, y2);
    common::SwapVariants(l1, l2);
  }
  auto& S = V.PerspSegments;
  const int16_t row[7] = {CInt(x1), CInt(l1 + kLevelOffset), CInt(y1), CInt(x2),
                          CInt(l2 + kLevelOffset), CInt(y2), 1};
  for (int f = 1; f <= 7; ++f) S(f, V.n) = row[f - 1];
  ProjectSegmentRow(P, V.n);
  ++V.n;
}

namespace {

struct Corner {
  float x, y;
  double p;
};

void AddFurnitureFace(PlanProgram& P, Corner c1, Corner c2, Corner c3, Corner c4) {
  BirdsEyeViewWork& V = P.BirdsEye;
  if (V.F >= V.PictureFaces) return;
  const Corner c[4] = {c1, c2, c3, c4};
  int16_t rows[4][3];
  for (int j = 0; j < 4; ++j) {
    rows[j][0] = CInt(c[j].x);
    rows[j][1] = CInt(c[j].p - kFurnitureFloor);
    rows[j][2] = CInt(c[j].y);
  }
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 3; ++k) P.RoofLines(V.F, k + 1, j + 1) = rows[j][k];
  P.RoofTileLines(1, 1, V.F) = 4;
  ++V.F;
}

// How far the canvas moves the picture across and down to show it whole. The rows without a
// line (the model's empty last row, at the projection of the plan's origin) take no part.
void PlacePicture(PlanProgram& P) {
  BirdsEyeViewWork& V = P.BirdsEye;
  const auto& S = V.PerspSegments;
  int lo[2] = {INT16_MAX, INT16_MAX}, hi[2] = {INT16_MIN, INT16_MIN};
  for (int n = 1; n <= V.n - 1; ++n) {
    if (S(7, n) == 0) continue;
    for (int axis : {0, 1})
      for (int field : {1 + 2 * axis, 4 + 2 * axis}) {
        lo[axis] = std::min<int>(lo[axis], S(field, n));
        hi[axis] = std::max<int>(hi[axis], S(field, n));
      }
  }
  const CanvasRect& e = kPerspectiveExtent;
  const bool lines = lo[0] <= hi[0];
  V.PictureShiftX = ToInt16(lines ? PerspectivePictureShift(lo[0], hi[0], e.left, e.right) : 0);
  V.PictureShiftY = ToInt16(lines ? PerspectivePictureShift(lo[1], hi[1], e.top, e.bottom) : 0);
}

}  // namespace

void AddFurnitureBox(PlanProgram& P, float x1, float y1, float x2, float y2, double a,
                     double b) {
  auto top = [&](float ax, float ay, float bx, float by) { AddViewSegment(P, ax, ay, a, bx, by, a); };
  auto bottom = [&](float ax, float ay, float bx, float by) {
    AddViewSegment(P, ax, ay, b, bx, by, b);
  };
  auto vertical = [&](float x, float y) { AddViewSegment(P, x, y, a, x, y, b); };
  auto sideFaces = [&] {
    AddFurnitureFace(P, {x1, y1, a}, {x1, y2, a}, {x1, y2, b}, {x1, y1, b});
    AddFurnitureFace(P, {x2, y1, a}, {x2, y2, a}, {x2, y2, b}, {x2, y1, b});
    vertical(x1, y1);
  };
  // The top: its rectangle and face.
  bool step3 = false;
  if (x1 != x2) {
    top(x1, y1, x2, y1);
    if (y1 != y2) {
      AddFurnitureFace(P, {x1, y1, a}, {x2, y1, a}, {x2, y2, a}, {x1, y2, a});
      top(x1, y2, x2, y2);
      top(x1, y1, x1, y2);
    } else {
      step3 = true;
    }
  }
  if (!step3) top(x2, y1, x2, y2);
  if (a == b) return;
  // The bottom rectangle, the sides and the verticals; there is no bottom face.
  bool step5 = true;
  if (x1 != x2) {
    bottom(x1, y1, x2, y1);
    if (y1 != y2) {
      bottom(x1, y2, x2, y2);
      bottom(x1, y1, x1, y2);
      bottom(x2, y1, x2, y2);
    } else {
      step5 = false;
    }
  }
  if (step5 && y1 != y2) sideFaces();
  vertical(x1, y2);
  if (x1 == x2) return;
  AddFurnitureFace(P, {x1, y1, a}, {x2, y1, a}, {x2, y1, b}, {x1, y1, b});
  AddFurnitureFace(P, {x1, y2, a}, {x2, y2, a}, {x2, y2, b}, {x1, y2, b});
  vertical(x2, y1);
  vertical(x2, y2);
}

void ProjectModel(PlanProgram& P) {
  BirdsEyeViewWork& V = P.BirdsEye;
  platform::Surface& canvas = P.FormPSZ().Surface();
  canvas.Cls();
  P.PerspCrossShown = 0;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(platform::vbSolid);
  // A model the build did not hand over (a refusal, or counts the tables cannot hold) is an
  // empty model: nothing is read outside the tables.
  int limit = P.ViewSettings(1, 1);
  const bool rowsFit = limit >= 1 && limit <= V.PictureRows && P.Entities2D.Rank() == 3 &&
                       P.Entities2D.LBound(1) <= 1 && P.Entities2D.UBound(1) >= 1 &&
                       P.Entities2D.UBound(2) >= 7 && P.Entities2D.UBound(3) >= limit;
  if (!rowsFit || V.F0 < 1 || V.F0 > V.PictureFaces) {
    limit = 0;
    V.F0 = 1;
  }
  // Faces are appended to the model's face tables; a start left before the build finds them
  // in another shape.
  const bool modelFaces = P.RoofLines.Rank() == 3 && P.RoofLines.UBound(1) >= V.PictureFaces - 1 &&
                          P.RoofLines.UBound(2) >= 3 && P.RoofLines.UBound(3) >= 5 - 1 &&
                          P.RoofTileLines.Rank() == 3 && P.RoofTileLines.UBound(3) >= V.PictureFaces - 1;
  if (!modelFaces) {
    P.RoofLines.ReDim(1, V.PictureFaces, 1, 4, 1, 4);
    P.RoofTileLines.ReDim(1, 1, 1, 1, 1, V.PictureFaces);
    V.F0 = 1;
  }
  V.n = 1;
  V.RowLines.clear();
  auto& S = V.PerspSegments;
  for (V.n = 1; V.n <= limit; ++V.n) {
    for (int f = 1; f <= 7; ++f) S(f, V.n) = P.Entities2D(1, f, V.n);
    S(2, V.n) = ToInt16(int32_t{S(2, V.n)} + kLevelOffset);
    S(5, V.n) = ToInt16(int32_t{S(5, V.n)} + kLevelOffset);
    ProjectSegmentRow(P, V.n);
  }
  P.LineCount = static_cast<int16_t>(V.n);
  V.F = V.F0;
  const int floor = P.CurrentFloor;
  // Furniture heights are in centimetres, taken at the project's module as every other height
  // (960 levels a module).
  const double perCm = 9600.0 / P.ModuleMm;
  // The furniture in the order of its values (ends, kind, heights), not in the order it was
  // placed: the hidden-line pass meets its rows and faces in table order, and the same pieces
  // placed in another order give the same picture.
  std::vector<int> furniture;
  for (int r = 1; r <= P.PlanLineCount(1, floor) - 1; ++r)
    if (P.PlanLines(5, floor, r) >= 13 && P.PlanLines(5, floor, r) <= 16) furniture.push_back(r);
  std::stable_sort(furniture.begin(), furniture.end(), [&](int a, int b) {
    for (int k = 1; k <= 7; ++k)
      if (P.PlanLines(k, floor, a) != P.PlanLines(k, floor, b))
        return P.PlanLines(k, floor, a) < P.PlanLines(k, floor, b);
    return false;
  });
  for (const int r : furniture) {
    auto f = [&](int k) { return P.PlanLines(k, floor, r); };
    const int kind = f(5);
    if (kind == 13 || kind == 15) {
      AddViewSegment(P, f(1), f(2), kFurnitureFloor - perCm * f(6), f(3), f(4),
                     kFurnitureFloor - perCm * f(7));
    } else if (kind == 14 || kind == 16) {
      AddFurnitureBox(P, f(1), f(2), f(3), f(4), kFurnitureFloor - perCm * f(6),
                      kFurnitureFloor - perCm * f(7));
    }
  }
  P.LineCount = static_cast<int16_t>(V.n);
  PlacePicture(P);
  if (P.CurrentTool < 2)
    for (int n = 1; n <= V.n - 1; ++n) DrawRow(P, n);
}

}  // namespace birds_eye
}  // namespace plan
