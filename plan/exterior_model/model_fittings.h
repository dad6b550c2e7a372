#pragma once
// What the drawings of the fittings share: points along the opening, the opening's ends A and B
// and the segment writers that take them. Every drawing works on the build's working values
// (A, B, L, f, WorkTopZ, WorkBottomZ), moves them and leaves them moved.

#include "plan/exterior_model/exterior_model_stages.h"

namespace plan {

struct PlanProgram;

namespace fitting {

// A point of the plan in tenths; A and B of the opening and the points built from them.
struct OpeningPoint {
  double x = 0, y = 0;
};

inline OpeningPoint operator+(OpeningPoint p, PlanStep s) { return {p.x + s.x, p.y + s.y}; }
inline OpeningPoint operator-(OpeningPoint p, PlanStep s) { return {p.x - s.x, p.y - s.y}; }
// Multiples of a step stay single precision, as the step itself.
inline PlanStep operator*(float k, PlanStep s) { return {k * s.x, k * s.y}; }
inline PlanStep operator/(PlanStep s, float k) { return {s.x / k, s.y / k}; }
inline PlanStep operator+(PlanStep a, PlanStep b) { return {a.x + b.x, a.y + b.y}; }
inline PlanStep operator-(PlanStep a, PlanStep b) { return {a.x - b.x, a.y - b.y}; }

inline OpeningPoint OpeningA(const ExteriorModelWork& W) { return {W.OpeningAX, W.OpeningAY}; }
inline OpeningPoint OpeningB(const ExteriorModelWork& W) { return {W.OpeningBX, W.OpeningBY}; }
inline void SetOpeningA(ExteriorModelWork& W, OpeningPoint p) {
  W.OpeningAX = p.x;
  W.OpeningAY = p.y;
}
inline void SetOpeningB(ExteriorModelWork& W, OpeningPoint p) {
  W.OpeningBX = p.x;
  W.OpeningBY = p.y;
}
inline PlanStep FrameStep(const ExteriorModelWork& W) { return {W.FrameStepX, W.FrameStepY}; }

// A level segment from p to q at z; a vertical one at p from z1 to z2.
inline void LevelAt(ExteriorModelWork& W, OpeningPoint p, OpeningPoint q, double z) {
  ModelLevelSegment(W, p.x, p.y, q.x, q.y, z);
}
inline void VerticalAt(ExteriorModelWork& W, OpeningPoint p, double z1, double z2) {
  ModelVerticalSegment(W, p.x, p.y, z1, z2);
}

// The four sides of A-B x WorkTopZ-WorkBottomZ: top, side at B, bottom, side at A.
void OpeningRectangle(ExteriorModelWork& W);

// A, B and L of the opening between the ends p1 and p2, inside the wall's half thicknesses.
void PlaceOpeningEnds(ExteriorModelWork& W, OpeningPoint p1, OpeningPoint p2);

// The drawings by kind.
void ModelSlidingDoor(ExteriorModelWork& W);
void ModelSwingDoor(ExteriorModelWork& W);
void ModelSingleSlidingDoor(ExteriorModelWork& W);
// Fittings drawn from their registered outline in the fitting shape library.
void PlaceFittingShape(PlanProgram& P);
void EntranceDoorShape(PlanProgram& P);
void JoinSideLights(PlanProgram& P);

}  // namespace fitting
}  // namespace plan
