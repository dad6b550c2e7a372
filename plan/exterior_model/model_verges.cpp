// The verge of a gable: the board that follows the sloping roof edge, the soffit under its
// overhang and the gable wall face that closes the space under it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/plan_geometry/roof_line_side.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/model_roof_edges.h"
#include "plan/shell/program.h"

namespace plan {

using common::CInt;

namespace roof_edge {

namespace {

// Tenths a gable wall must run on past the eaves' wall line to carry its top on under the eaves.
constexpr double kWallPastTheCorner = 30;

// The ends of a line drawn parallel to the verge, h below it in the verge's vertical plane: cut
// square to the slope at the lower end, plumb at the upper end.
void SlopeOffsets(const EdgeLine& L, double h, ModelPoint& e1, ModelPoint& e2) {
  const double a = h * L.dx * L.dz / (L.L3 * L.L2);
  const double b = h * L.dy * L.dz / (L.L3 * L.L2);
  const double c = CInt(std::fabs(-h * L.dz * L.dz / (L.L3 * L.L2) + h * L.L3 / L.L2));
  const double p = CInt(std::fabs(h * L.L3 / L.L2));
  if (e2.z > e1.z) {
    e1.z += p;
    e2 = {e2.x - CInt(a), e2.y - CInt(b), e2.z + c};
  } else {
    e1 = {e1.x - a, e1.y - b, e1.z + c};
    e2.z += p;
  }
}

ModelPoint Rounded(ModelPoint p) { return {double(CInt(p.x)), double(CInt(p.y)), double(CInt(p.z))}; }

// Whether the line met at the verge's higher end is the roof's own edge there: a top edge
// standing free (a shed's high edge), under which the roof overhangs the wall as it does along
// the eaves. A ridge two faces share, a step of the roof (whose wall stands on the line itself,
// the roof not overhanging it) or a wall the roof abuts (an upper floor's wall standing along the
// line, though the roof plan kept the line a ridge where no room was drawn up there) is not.
bool RoofEdgeAbove(const PlanProgram& P, const Adjoining& met) {
  return met.kind == common::kRidge &&
         common::FreeTopEdge(P, common::RoofPlanLines(P), met.index);
}

// How far in from the free top edge j the wall under its overhang stands where the verge meets
// the edge at `end`, as a share of the overhang H: the gable under a verge rising to the edge
// stands on the wall under the edge's stretch nearest that end (right under the edge, 0; a porch
// set back in the corner under the edge, its back wall); the whole overhang where no wall stands
// under it.
double ShareUnderTopEdge(const PlanProgram& P, int16_t j, double H, ModelPoint end) {
  EdgeLine edge;
  if (H <= 0 || !MeasureEdgeLine(P, j, edge)) return 1;
  const PlanPoint in = IntoFace(P, edge);
  common::WallsUnderRoofLine walls;
  if (!common::FindWallsUnderRoofLine(P, common::RoofPlanLines(P), j, in.x, in.y,
                                      edge.H + common::kWallBeyondOverhang, walls))
    return 1;
  const double along = ((end.x - edge.p1.x) * edge.dx + (end.y - edge.p1.y) * edge.dy) / edge.L2;
  return walls.DistanceNear(along) / H;
}

// The gable face under a verge whose higher end meets a hip reaches the plumb line under the
// hip's ridge end: Q is that end brought square onto the inner verge line.
void HipGableFace(ExteriorModelWork& W, const EdgeLine& L, PlanPoint I1, double I1z,
                  PlanPoint I2, double I2z, ModelPoint hipFar) {
  const double t = ((hipFar.x - I1.x) * L.dx + (hipFar.y - I1.y) * L.dy) / (L.L2 * L.L2);
  const PlanPoint Q{I1.x + t * L.dx, I1.y + t * L.dy};
  const bool firstHigher = I1z < I2z;
  const PlanPoint hi = firstHigher ? I1 : I2, lo = firstHigher ? I2 : I1;
  const double hiZ = firstHigher ? I1z : I2z, loZ = firstHigher ? I2z : I1z;
  AddExteriorQuad(W, At(hi, hiZ), At(lo, loZ), At(Q, loZ), At(Q, hiZ));
}

// Where the gable wall under a verge runs on past the end at which the verge meets the eaves (a
// wing's wall carried on in line with the gable wall, under the eaves' corner), the line where
// the wall meets the soffit runs on along it from the verge's inner line, `inner` (the end of
// that line at the eaves, `along` tenths from the verge's first end), up to the eaves line or
// the wall's end; not where another roof of the floor lies over the wall there (a lower wing's
// roof running up to the main block), which tops the wall itself. toFirst: the end at the eaves
// is the verge's first.
void WallTopUnderEavesCorner(PlanProgram& P, const EdgeLine& L, PlanPoint inner, double innerZ,
                             double along, bool toFirst) {
  common::WallUnderRoofLine wall;
  if (!FindGableWall(P, L, wall) || wall.distance <= 0) return;
  const double end = toFirst ? std::max(wall.from, 0.0) : std::min(wall.to, L.L2);
  const double past = toFirst ? along - end : end - along;
  if (past <= kWallPastTheCorner) return;
  const double ux = L.dx / L.L2, uy = L.dy / L.L2, d = toFirst ? -past : past;
  const PlanPoint e{inner.x + d * ux, inner.y + d * uy};
  const common::RoofPlanLines lines(P);
  const std::vector<int> over = common::FacesOver(lines, lines(8, L.index) % 10,
                                                  (inner.x + e.x) / 2, (inner.y + e.y) / 2);
  if (std::any_of(over.begin(), over.end(), [&](int f) { return f != L.face; })) return;
  const double z = common::RoofFacePlaneHeight(lines, L.index, e.x, e.y);
  BoardSegment(P.ExteriorModel, At(inner, innerZ + common::kWallUnderSoffit),
               At(e, z + common::kWallUnderSoffit));
}

}  // namespace

void VergeBoards(PlanProgram& P, const EdgeLine& L) {
  ExteriorModelWork& W = P.ExteriorModel;
  const ModelPoint P1o = L.p1, P2o = L.p2;

  // The board: its upper line 20 below the verge, its lower line 40 below that.
  ModelPoint Q1 = P1o, Q2 = P2o;
  SlopeOffsets(L, 20, Q1, Q2);
  BoardSegment(W, Q1, Q2);
  BoardSegment(W, Q1, P1o);
  BoardSegment(W, P2o, Q2);
  ModelPoint p1 = Q1, p2 = Q2;
  const double ux = 20 * L.dx / L.L3, uy = 20 * L.dy / L.L3, w20 = std::fabs(20 * L.dz / L.L3);
  if (p2.z > p1.z)
    p2 = {p2.x - ux, p2.y - uy, p2.z - w20};
  else
    p1 = {p1.x + ux, p1.y + uy, p1.z - w20};
  ModelPoint C = p1, D = p2;
  SlopeOffsets(L, 40, C, D);
  BoardSegment(W, C, D);
  BoardSegment(W, C, p1);
  BoardSegment(W, p2, D);
  AddExteriorQuad(W, P1o, P2o, D, C);
  const ModelPoint B1 = Rounded(C), B2 = Rounded(D);

  // The soffit, from the board back to the wall line, raised by the rise over the overhang.
  const int16_t Rv = OverhangRise(P2o, P1o, L.H);
  PlanPoint I1 = Plan(P1o), I2 = Plan(P2o);
  OffsetEdgeIntoFace(W, I1, I2, L.face, CInt(VergeWallDistance(P, L)));
  double I1z = P1o.z, I2z = P2o.z;
  bool hipMet = false;
  ModelPoint hipFar{};
  const Adjoining first = FindAdjoiningRoofLine(P, P1o, L.face, L.index);
  const Adjoining second = FindAdjoiningRoofLine(P, P2o, L.face, L.index);
  const bool firstHigher = P1o.z < P2o.z, secondHigher = P2o.z < P1o.z;
  // An end that meets no line stays where the offset put it.
  if (first.found && first.kind == common::kHip && firstHigher) {
    I1 = I1 - L.so;
    I1z -= Rv;
    hipMet = true;
    hipFar = first.farEnd;
  } else if (first.found && first.kind == common::kEavesFascia) {
    I1 = firstHigher ? I1 - L.so : I1 + L.so;
    I1z -= Rv;
  } else if (first.found && firstHigher && RoofEdgeAbove(P, first)) {
    const double k = ShareUnderTopEdge(P, first.index, L.H, first.nearEnd);
    I1 = I1 + PlanPoint{k * L.so.x, k * L.so.y};
    I1z += k * Rv;
  }
  if (second.found && second.kind == common::kHip && secondHigher) {
    I2 = I2 + L.so;
    I2z -= Rv;
    hipMet = true;
    hipFar = second.farEnd;
  } else if (second.found && second.kind == common::kEavesFascia) {
    I2 = secondHigher ? I2 + L.so : I2 - L.so;
    I2z -= Rv;
  } else if (second.found && secondHigher && RoofEdgeAbove(P, second)) {
    const double k = ShareUnderTopEdge(P, second.index, L.H, second.nearEnd);
    I2 = I2 - PlanPoint{k * L.so.x, k * L.so.y};
    I2z += k * Rv;
  }
  BoardSegment(W, At(I1, I1z + 50), At(I2, I2z + 50));
  AddExteriorQuad(W, B1, B2, At(I2, I2z + 50), At(I1, I1z + 50));
  if (first.found && first.kind == common::kEavesFascia && !firstHigher)
    WallTopUnderEavesCorner(P, L, I1, I1z, L.H, true);
  if (second.found && second.kind == common::kEavesFascia && !secondHigher)
    WallTopUnderEavesCorner(P, L, I2, I2z, L.L2 - L.H, false);

  // The gable wall under the inner verge line.
  if (hipMet) {
    HipGableFace(W, L, I1, I1z, I2, I2z, hipFar);
    return;
  }
  const bool firstLower = I1z > I2z;
  const Adjoining& lowerEnd = firstLower ? first : second;
  const double lowZ = firstLower ? I1z : I2z;
  if (lowerEnd.found && lowerEnd.kind == common::kEavesFascia) {
    // Over a wall: the face reaches down as far as the wall's face stays under the roof, so
    // that no slot runs between them across the gable.
    const double foot = lowZ + kWallTopUnderRoof;
    AddExteriorQuad(W, At(I1, I1z), At(I2, I2z), At(I2, foot), At(I1, foot));
    return;
  }
  const ModelPoint T = firstLower ? At(I2, I1z) : At(I1, I2z);
  AddExteriorTriangle(W, At(I1, I1z), At(I2, I2z), T);
  if (lowerEnd.found && lowerEnd.kind == common::kHip && lowerEnd.farEnd.z > lowerEnd.nearEnd.z) {
    // A small gable over hips falling away from its foot (a hip-and-gable roof): the hips end
    // at the verge, the gable stands back under the overhang, and a level ledge at the hips'
    // top closes the space between them.
    const PlanPoint hiVerge = Plan(firstLower ? P2o : P1o), loVerge = Plan(firstLower ? P1o : P2o);
    const PlanPoint hiInner = firstLower ? I2 : I1, loInner = firstLower ? I1 : I2;
    AddExteriorQuad(W, At(hiInner, lowZ), At(loInner, lowZ), At(loVerge, lowZ),
                    At(hiVerge, lowZ));
  }
}

}  // namespace roof_edge
}  // namespace plan
