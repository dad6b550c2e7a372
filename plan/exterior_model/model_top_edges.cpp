// The high side of a 片流れ: under a roof face's top edge standing free the roof overhangs its
// walls as it does along the eaves. Along each stretch of the edge a soffit closes the overhang
// from the edge back to the wall under it, and the line where the wall meets it runs along the
// wall's top; a porch or a recess set back under the edge has its soffit reach back to its own
// wall, and its side walls' tops run under the overhang from the wall beside it to its own.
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
  common::WallsUnderRoofLine walls;
  if (!common::FindWallsUnderRoofLine(P, L, line, in.x, in.y, e.H + common::kWallBeyondOverhang,
                                      walls))
    return;
  const double ux = e.dx / e.L2, uy = e.dy / e.L2;
  const auto onEdge = [&](double along) {
    return ModelPoint{e.p1.x + along * ux, e.p1.y + along * uy, e.p1.z + along / e.L2 * e.dz};
  };
  // The point `distance` in from the edge at `along`, where the wall there meets the soffit.
  const auto onWall = [&](double along, double distance) {
    const double x = e.p1.x + along * ux + distance * walls.towardX;
    const double y = e.p1.y + along * uy + distance * walls.towardY;
    return ModelPoint{x, y, common::RoofFacePlaneHeight(L, line, x, y) + common::kWallUnderSoffit};
  };
  ExteriorModelWork& W = P.ExteriorModel;
  for (const common::WallUnderRoofLine& wall : walls.stretches) {
    // A wall right under the edge has it for its top: nothing overhangs it.
    if (wall.distance == 0 || wall.to <= wall.from) continue;
    const ModelPoint a = onEdge(wall.from), b = onEdge(wall.to);
    const ModelPoint wa = onWall(wall.from, wall.distance), wb = onWall(wall.to, wall.distance);
    roof_edge::BoardSegment(W, wa, wb);
    AddExteriorQuad(W, a, b, wb, wa);
  }
  for (const common::WallReturnUnderRoofLine& side : walls.returns)
    roof_edge::BoardSegment(W, onWall(side.along, side.from), onWall(side.along, side.to));
}

}  // namespace plan
