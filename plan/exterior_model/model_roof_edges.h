#pragma once
// What the eaves fascia and the verge boards of a roof line share: the line's measures, the
// search for the line that meets an end, the edge moved into its roof face and the rise of the
// roof over the overhang.

#include <cstdint>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "plan/exterior_model/exterior_model_stages.h"

namespace plan {

struct PlanProgram;

namespace roof_edge {

// A plan point in tenths, unrounded.
struct PlanPoint {
  double x = 0, y = 0;
};

// One roof line of kind 1 or 2 and its measures.
struct EdgeLine {
  int16_t index = 0;  // row of RoofLines
  int16_t face = 0;   // roof face the line belongs to
  ModelPoint p1{}, p2{};
  double dx = 0, dy = 0, dz = 0;
  double L3 = 0;  // length in space
  double L2 = 0;  // length in plan
  double H = 0;   // the overhang in model units, unrounded
  int16_t Ho = 0;  // H rounded: the distance the inner line is shifted by
  PlanPoint so{};  // H along the line in plan, from P1 toward P2
};

// The line that meets an end of the line being finished.
struct Adjoining {
  bool found = false;
  int16_t kind = 0;
  ModelPoint nearEnd{}, farEnd{};
  int16_t index = 0;  // its row of RoofLines
};

// The measures of roof line i; false when it has no length in plan.
bool MeasureEdgeLine(const PlanProgram& P, int16_t i, EdgeLine& L);
Adjoining FindAdjoiningRoofLine(const PlanProgram& P, ModelPoint p, int16_t face, int16_t i);
// A plan vector from roof line L into its roof face (a tenth long where the face's corners tell
// which way; nothing where they do not).
PlanPoint IntoFace(const PlanProgram& P, const EdgeLine& L);
// The distance in plan from the verge line L to the gable wall under it: the nearest wall of the
// roof's floor in line with the verge, on the roof face's side of it and under the verge along
// part of its length. The roof's overhang setting is the eaves'; a verge is clicked where the
// user wants it, nearer the wall or further out. The overhang where no such wall stands.
double VergeWallDistance(const PlanProgram& P, const EdgeLine& L);
// The gable wall under the verge line L, as VergeWallDistance looks for it; false where none
// stands.
bool FindGableWall(const PlanProgram& P, const EdgeLine& L, common::WallUnderRoofLine& wall);
// Whether roof line j lies on one plan line with a line of another face of its floor at
// another height: a step of the roof, closed by the step's wall, not a roof's edge.
bool StepsWithAnotherFace(const PlanProgram& P, int16_t j);
// The stretches of roof line i (0 at its first end, 1 at its second) along which it is the lower
// of two lines of such a step: the foot of the step's wall, which closes the gap above it up to
// the other line.
std::vector<std::pair<double, double>> StretchesAtAStepsFoot(const PlanProgram& P, int16_t i);
// A and B moved d perpendicular to their edge toward the inside of roof face `face`.
void OffsetEdgeIntoFace(const ExteriorModelWork& W, PlanPoint& a, PlanPoint& b, int16_t face,
                        int16_t d);
// The rise over a plan distance H along the main axis of p-q; p and q must differ in plan.
int16_t OverhangRise(ModelPoint p, ModelPoint q, double H);

// A board segment of the eaves and verge stage (attribute 1).
void BoardSegment(ExteriorModelWork& W, ModelPoint a, ModelPoint b);

inline ModelPoint At(PlanPoint q, double z) { return {q.x, q.y, z}; }
inline PlanPoint Plan(ModelPoint p) { return {p.x, p.y}; }
inline PlanPoint operator+(PlanPoint a, PlanPoint b) { return {a.x + b.x, a.y + b.y}; }
inline PlanPoint operator-(PlanPoint a, PlanPoint b) { return {a.x - b.x, a.y - b.y}; }

void EavesFascia(PlanProgram& P, const EdgeLine& L);
void VergeBoards(PlanProgram& P, const EdgeLine& L);

}  // namespace roof_edge
}  // namespace plan
