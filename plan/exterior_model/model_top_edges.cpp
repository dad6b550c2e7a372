// The high side of a 片流れ: under a roof face's top edge standing free the roof overhangs its
// wall as it does along the eaves. A soffit closes the overhang from the edge back to the wall,
// and the line where the wall meets it runs along the wall's top.
#include "common/plan_geometry/roof_line_side.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/exterior_model/model_roof_edges.h"
#include "plan/shell/program.h"

namespace plan {

void RoofTopEdgeSoffit(PlanProgram& P, int16_t line) {
  const common::RoofPlanLines L(P);
  if (!common::FreeTopEdge(P, L, line)) return;
  roof_edge::EdgeLine e;
  if (!roof_edge::MeasureEdgeLine(P, line, e)) return;
  const roof_edge::PlanPoint in = roof_edge::IntoFace(P, e);
  common::WallUnderRoofLine wall;
  // A wall right under the edge has it for its top: nothing overhangs it.
  if (!common::FindWallUnderRoofLine(P, L, line, in.x, in.y, e.H + common::kWallBeyondOverhang,
                                     wall) ||
      wall.distance == 0 || wall.to <= wall.from)
    return;
  const double ux = e.dx / e.L2, uy = e.dy / e.L2;
  const auto onEdge = [&](double along) {
    return ModelPoint{e.p1.x + along * ux, e.p1.y + along * uy, e.p1.z + along / e.L2 * e.dz};
  };
  const auto onWall = [&](const ModelPoint& p) {
    const double x = p.x + wall.distance * wall.towardX, y = p.y + wall.distance * wall.towardY;
    return ModelPoint{x, y, common::RoofFacePlaneHeight(L, line, x, y) + common::kWallUnderSoffit};
  };
  const ModelPoint a = onEdge(wall.from), b = onEdge(wall.to);
  const ModelPoint wa = onWall(a), wb = onWall(b);
  ExteriorModelWork& W = P.ExteriorModel;
  roof_edge::BoardSegment(W, wa, wb);
  AddExteriorQuad(W, a, b, wb, wa);
}

}  // namespace plan
