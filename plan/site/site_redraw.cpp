// The site plan drawn anew: the grid, the boundary (black once its shape is fixed, light
// magenta before), the orientation marks and the building's lines and circles.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_redraw.h"
#include "plan/site/site_tables.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"

namespace plan {

namespace {

struct Point {
  double x = 0, y = 0;
};

void Line(platform::Surface& s, Point a, Point b, int32_t colour) {
  s.Line(a.x / 10.0, a.y / 10.0, b.x / 10.0, b.y / 10.0, colour);
}

// The two ends of a bar of half length `half` across the direction (dx, dy) through m; a
// difference no larger than the tolerance counts as none. `minus` is the end on the minus side.
void CrossEnds(Point m, double dx, double dy, double t, double half, Point& minus, Point& plus) {
  if (std::abs(dx) > t && std::abs(dy) > t) {
    const double off = std::sqrt(half * half * dy * dy / (dx * dx + dy * dy));
    plus = {m.x + off, m.y - off * dx / dy};
    minus = {m.x - off, m.y + off * dx / dy};
  } else if (std::abs(dx) > t) {
    plus = {m.x, m.y + half};
    minus = {m.x, m.y - half};
  } else {
    plus = {m.x + half, m.y};
    minus = {m.x - half, m.y};
  }
}

}  // namespace

void DrawSitePlan(SiteTables& S, platform::Surface& s) {
  const int32_t black = platform::QBColor(0);
  const int n = S.BoundaryVertexCount();
  const int32_t side = platform::QBColor(S.SiteShapeFixed() == 1 ? 0 : 13);
  for (int a = 1; a <= n; ++a) {
    Line(s, {double(S.BoundaryVertices(1, a)), double(S.BoundaryVertices(2, a))},
         {double(S.BoundaryVertices(1, a + 1)), double(S.BoundaryVertices(2, a + 1))}, side);
  }
  const double t = S.VertexPickTolerance();
  for (int m = 1; m <= S.OrientationMarkCount(); ++m) {
    const int16_t mx = S.OrientationMarks(1, m), my = S.OrientationMarks(2, m);
    const int16_t hx = S.OrientationMarks(4, m), hy = S.OrientationMarks(3, m);
    const Point M{double(mx), double(my)};
    const Point H{double(hx), double(hy)};
    Line(s, {double(S.OrientationMarks(5, m)), double(S.OrientationMarks(6, m))}, H, black);
    Point minus, plus;
    CrossEnds(M, common::ToInt16(int32_t{hx} - mx), common::ToInt16(int32_t{hy} - my), t, 300,
              minus, plus);
    Line(s, plus, minus, black);
    const Point Q{common::ToInt16(int32_t{hx} + mx) / 2.0, common::ToInt16(int32_t{hy} + my) / 2.0};
    Point a, b;
    CrossEnds(Q, H.x - Q.x, H.y - Q.y, t, 100, a, b);
    Line(s, H, a, black);
    Line(s, a, b, black);
  }
  const int32_t brown = platform::QBColor(6);
  for (int b = 1; b <= S.BuildingItemCount(); ++b) {
    const double x1 = S.BuildingItems(1, b), y1 = S.BuildingItems(2, b);
    const double x2 = S.BuildingItems(3, b), y2 = S.BuildingItems(4, b);
    switch (S.BuildingItems(5, b)) {
      case kBuildingLine: s.Line(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, brown); break;
      case kBuildingCircle: s.Circle(x1 / 10.0, y1 / 10.0, x2 / 10.0, brown); break;
      default: break;
    }
  }
}

void SiteRedraw(PlanProgram& P) {
  FormSakuz& canvas = P.FormSakuz();
  canvas.Surface().SetDrawMode(platform::vbCopyPen);
  canvas.DspInit();
  DrawSitePlan(P.Site, canvas.Surface());
}

}  // namespace plan
