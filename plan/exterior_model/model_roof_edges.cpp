// The boards along a roof line of kind 1 (eaves) or 2 (verge), and the eaves fascia: its front
// face and edges, and the soffit from the fascia back to the wall line under the overhang.
#include "plan/exterior_model/model_roof_edges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/plan_geometry/roof_line_side.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"

namespace plan {

using common::CInt;

namespace roof_edge {

namespace {

ModelPoint End(const PlanProgram& P, int j, int first) {
  const auto& R = P.RoofLines;
  return {double(R(1, first, j)), double(R(1, first + 1, j)), double(R(1, first + 2, j))};
}

bool SamePlanPosition(ModelPoint a, ModelPoint b) { return a.x == b.x && a.y == b.y; }

}  // namespace

bool MeasureEdgeLine(const PlanProgram& P, int16_t i, EdgeLine& L) {
  const auto& R = P.RoofLines;
  L.index = i;
  L.face = static_cast<int16_t>(common::IntDiv(R(1, 7, i), 100));
  L.p1 = End(P, i, 1);
  L.p2 = End(P, i, 4);
  L.dx = L.p2.x - L.p1.x;
  L.dy = L.p2.y - L.p1.y;
  L.dz = L.p2.z - L.p1.z;
  L.L3 = std::sqrt(L.dx * L.dx + L.dy * L.dy + L.dz * L.dz);
  L.L2 = std::sqrt(L.dx * L.dx + L.dy * L.dy);
  if (L.L2 == 0) return false;
  const int overhangMm = common::IntDiv(R(1, 8, i), 10);
  L.H = overhangMm * (96.0 / P.ModuleMm) * 10;
  L.Ho = CInt(L.H);
  L.so = {L.H * L.dx / L.L2, L.H * L.dy / L.L2};
  return true;
}

Adjoining FindAdjoiningRoofLine(const PlanProgram& P, ModelPoint p, int16_t face, int16_t i) {
  const auto& R = P.RoofLines;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  // Lines that the roof-line pass switched off as duplicates still meet the end.
  for (int j = 1;; ++j) {
    const int16_t field7 = R(1, 7, j);
    if (field7 != 0 && j != i && common::IntDiv(field7, 100) == face) {
      const ModelPoint e1 = End(P, j, 1), e2 = End(P, j, 4);
      const auto kind = static_cast<int16_t>(field7 % 100);
      const auto row = static_cast<int16_t>(j);
      if (std::fabs(p.x - e2.x) < 30 && std::fabs(p.y - e2.y) < 30 && std::fabs(p.z - e2.z) < 30)
        return {true, kind, e2, e1, row};
      if (std::fabs(p.x - e1.x) < 30 && std::fabs(p.y - e1.y) < 20 && std::fabs(p.z - e1.z) < 30)
        return {true, kind, e1, e2, row};
    }
    if (j >= lines) break;
  }
  return {};
}

PlanPoint IntoFace(const PlanProgram& P, const EdgeLine& L) {
  PlanPoint a = Plan(L.p1), b = Plan(L.p2);
  OffsetEdgeIntoFace(P.ExteriorModel, a, b, L.face, 1);
  return a - Plan(L.p1);
}

bool FindGableWall(const PlanProgram& P, const EdgeLine& L, common::WallUnderRoofLine& wall) {
  const PlanPoint in = IntoFace(P, L);
  return common::FindWallUnderRoofLine(P, common::RoofPlanLines(P), L.index, in.x, in.y,
                                       L.H + common::kWallBeyondOverhang, wall);
}

double VergeWallDistance(const PlanProgram& P, const EdgeLine& L) {
  common::WallUnderRoofLine wall;
  // A verge right over its gable wall keeps the eaves' overhang, as where no wall stands.
  return FindGableWall(P, L, wall) && wall.distance > 0 ? wall.distance : L.H;
}

void OffsetEdgeIntoFace(const ExteriorModelWork& W, PlanPoint& a, PlanPoint& b, int16_t face,
                        int16_t d) {
  int n = W.ExteriorFaceCornerCount(face);
  if (n > kModelFaceCorners) n = kModelFaceCorners;
  if (n < 3) return;
  const auto& C = W.ExteriorFacePoints;
  int ia = 0, ib = 0;
  for (int k = 1; k <= n; ++k) {
    if (ia == 0 && C(1, face, k) == a.x && C(2, face, k) == a.y) ia = k;
    if (ib == 0 && C(1, face, k) == b.x && C(2, face, k) == b.y) ib = k;
  }
  // An end that is not a corner of the face gives no direction: the edge stays.
  if (ia == 0 || ib == 0) return;
  // Twice the signed area, y turned upward, in single precision.
  float S = 0;
  auto X = [&](int k) { return k > n ? 0.0f : float(C(1, face, k) - C(1, face, 1)); };
  auto Y = [&](int k) { return k > n ? 0.0f : float(C(2, face, 1) - C(2, face, k)); };
  for (int k = 1; k <= n; ++k) S += (X(k) + X(k + 1)) * (Y(k + 1) - Y(k));
  const int s = S > 0 ? 1 : S < 0 ? -1 : 0;
  const int t = ib - ia;
  bool against = false;
  if (t == -1 || t == n - 1) {
    against = true;
  } else if (t != 1 && t != -(n - 1)) {
    return;
  }
  PlanPoint A = against ? b : a, B = against ? a : b;
  const float theta = DirectionAngle(W, B.x - A.x, B.y - A.y);
  const float turned = theta - float(s) * W.Pi / 2;
  const double ox = d * std::cos(turned), oy = d * std::sin(turned);
  A = {A.x + ox, A.y + oy};
  B = {B.x + ox, B.y + oy};
  a = against ? B : A;
  b = against ? A : B;
}

int16_t OverhangRise(ModelPoint p, ModelPoint q, double H) {
  const double R = std::fabs(p.x - q.x) > std::fabs(p.y - q.y)
                       ? H * (p.z - q.z) / (p.x - q.x)
                       : H * (p.z - q.z) / (p.y - q.y);
  return static_cast<int16_t>(std::abs(int{CInt(R)}));
}

void BoardSegment(ExteriorModelWork& W, ModelPoint a, ModelPoint b) {
  AddBoardSegment(W, a, b, 1);
}

void EavesFascia(PlanProgram& P, const EdgeLine& L) {
  ExteriorModelWork& W = P.ExteriorModel;
  const Adjoining first = FindAdjoiningRoofLine(P, L.p1, L.face, L.index);
  const Adjoining second = FindAdjoiningRoofLine(P, L.p2, L.face, L.index);
  // The rise along an adjoining line needs its far end away from the point in plan.
  if ((first.found && SamePlanPosition(first.farEnd, L.p1)) ||
      (second.found && SamePlanPosition(second.farEnd, L.p2)))
    return;

  const PlanPoint s10{10 * L.dx / L.L2, 10 * L.dy / L.L2};
  const PlanPoint r10{double(CInt(s10.x)), double(CInt(s10.y))};
  const PlanPoint a = Plan(L.p1) + s10, b = Plan(L.p2) - s10;
  const double z1 = L.p1.z, z2 = L.p2.z;
  BoardSegment(W, At(a, z1 + 10), At(b, z2 + 10));
  BoardSegment(W, At(a, z1 + 30), At(b, z2 + 30));
  BoardSegment(W, At(a, z1), At(a, z1 + 40));
  BoardSegment(W, At(b, z2), At(b, z2 + 40));
  AddExteriorQuad(W, At(a, z1), At(b, z2), At(b, z2 + 30), At(a, z1 + 30));

  PlanPoint I1 = Plan(L.p1), I2 = Plan(L.p2);
  OffsetEdgeIntoFace(W, I1, I2, L.face, L.Ho);
  bool risen = false;
  int16_t R = 0;
  auto rise = [&](ModelPoint p, const Adjoining& adj) {
    if (risen) return;
    R = OverhangRise(p, adj.farEnd, L.H);
    risen = true;
  };
  // The inner line runs back by the overhang where the roof falls away from the end, and on to
  // the line that meets it where the roof rises there.
  if (!first.found) {
    I1 = I1 - L.so;
  } else if (first.kind == common::kValley) {
    I1 = I1 - L.so;
    rise(L.p1, first);
  } else if (first.kind == common::kRisingWallAbutment) {
    rise(L.p1, first);
  } else if (first.farEnd.z > z1) {
    I1 = I1 - L.so;
  } else {
    I1 = I1 + L.so;
    rise(L.p1, first);
  }
  if (!second.found) {
    I2 = I2 + L.so;
  } else if (second.kind == common::kValley) {
    I2 = I2 + L.so;
    rise(L.p2, second);
  } else if (second.kind == common::kRisingWallAbutment) {
    rise(L.p2, second);
  } else if (second.farEnd.z > z2) {
    I2 = I2 + L.so;
  } else {
    I2 = I2 - L.so;
    rise(L.p2, second);
  }
  if (!risen) return;
  const double I1z = z1 - R, I2z = z2 - R;
  BoardSegment(W, At(I1, I1z + 55), At(I2, I2z + 55));
  AddExteriorQuad(W, At(Plan(L.p1) + r10, z1 + 40), At(Plan(L.p2) - r10, z2 + 40),
                  At(I2, I2z + 40), At(I1, I1z + 40));
}

}  // namespace roof_edge

void RoofEdgeBoards(PlanProgram& P, int16_t line) {
  const auto kind = static_cast<int16_t>(P.RoofLines(1, 7, line) % 100);
  if (kind != common::kEavesFascia && kind != common::kVerge) return;
  // A line without length in plan has no direction to put boards along; its own segment stays.
  roof_edge::EdgeLine L;
  if (!roof_edge::MeasureEdgeLine(P, line, L)) return;
  if (kind == common::kEavesFascia)
    roof_edge::EavesFascia(P, L);
  else
    roof_edge::VergeBoards(P, L);
}

}  // namespace plan
