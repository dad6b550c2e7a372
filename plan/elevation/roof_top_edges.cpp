// The high side of a 片流れ: under a roof face's top edge standing free the roof overhangs its
// wall as it does along the eaves, and the wall's top, where it meets the soffit, is an edge of
// the house the faces show. The soffit from the edge back to the wall hides what lies behind it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/roof_line_side.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "common/vb/vb_array.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

std::vector<ElevationSetup::TopEdge> ElevationSetup::FreeTopEdges() const {
  std::vector<TopEdge> out;
  // The roof plan's lines as stored, each with its face again: the set-up has reduced field 7
  // of the lines of a face's outline to their kind.
  const int rows = P.RoofCounts(1, 1, 1) - 1;
  common::VbArray<int16_t> lines;
  lines.ReDim(1, common::kRoofLineFields, 1, std::max(rows, 1));
  for (int i = 1; i <= rows; ++i) {
    for (int f = 1; f <= common::kRoofLineFields; ++f) lines(f, i) = P.RoofLines(1, f, i);
    const int face = FaceOfRoofLine.at(i);
    if (face >= 1 && lines(7, i) != 0)
      lines(7, i) = common::ToInt16(face * 100 + common::Mod(lines(7, i), 100));
  }
  const common::RoofPlanLines L(lines, rows, P.RoofCounts(1, 1, 3));
  for (int i = 1; i <= L.Lines(); ++i) {
    if (FaceOfRoofLine.at(i) < 1 || !common::FreeTopEdge(P, L, i)) continue;
    const float ax = L(1, i), ay = L(2, i), bx = L(4, i), by = L(5, i);
    const double length = std::hypot(double(bx) - ax, double(by) - ay);
    if (length == 0) continue;
    // Which way the face lies: the line moved a tenth into its outline.
    float p1x = ax, p1y = ay, p2x = bx, p2y = by;
    OffsetIntoFace(p1x, p1y, p2x, p2y, 1, FaceOfRoofLine.at(i));
    const double overhang = common::IntDiv(L(8, i), 10) * (96.0 / P.ModuleMm) * 10;
    TopEdge s;
    s.line = i;
    s.ax = ax, s.ay = ay, s.bx = bx, s.by = by;
    s.overWall = common::FindWallsUnderRoofLine(P, L, i, double(p1x) - ax, double(p1y) - ay,
                                                overhang + common::kWallBeyondOverhang, s.walls);
    const double ux = (bx - ax) / length, uy = (by - ay) / length;
    const double z1 = L(3, i), z2 = L(6, i);
    const auto onEdge = [&](double along) {
      return Point3{static_cast<float>(ax + along * ux), static_cast<float>(ay + along * uy),
                    static_cast<float>(z1 + along / length * (z2 - z1))};
    };
    // The point `distance` in from the edge at `along`, where the wall there meets the soffit.
    const auto onWall = [&](double along, double distance) {
      const double x = ax + along * ux + distance * s.walls.towardX;
      const double y = ay + along * uy + distance * s.walls.towardY;
      return Point3{
          static_cast<float>(x), static_cast<float>(y),
          static_cast<float>(common::RoofFacePlaneHeight(L, i, x, y) + common::kWallUnderSoffit)};
    };
    for (const common::WallUnderRoofLine& wall : s.walls.stretches) {
      // A wall right under the edge has it for its top: nothing overhangs it.
      if (wall.distance == 0 || wall.to <= wall.from) continue;
      s.soffits.push_back({onEdge(wall.from), onEdge(wall.to), onWall(wall.from, wall.distance),
                           onWall(wall.to, wall.distance)});
    }
    for (const common::WallReturnUnderRoofLine& side : s.walls.returns)
      s.sideWallTops.push_back({onWall(side.along, side.from), onWall(side.along, side.to)});
    out.push_back(s);
  }
  return out;
}

double ElevationSetup::TopEdge::WallDistanceAt(double x, double y) const {
  const double length = std::hypot(double(bx) - ax, double(by) - ay);
  if (length == 0) return 0;
  return walls.DistanceNear(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length);
}

void ElevationSetup::AddTopEdgeSoffit(const TopEdge& edge) {
  for (const TopEdge::Soffit& soffit : edge.soffits) {
    C = 1;
    S1 = soffit.wallA;
    S2 = soffit.wallB;
    AppendSegment();
    V = {soffit.edgeA, soffit.edgeB, soffit.wallB, soffit.wallA};
    AppendPolygon();
  }
  for (const auto& [a, b] : edge.sideWallTops) {
    C = 1;
    S1 = a;
    S2 = b;
    AppendSegment();
  }
}

}  // namespace plan
