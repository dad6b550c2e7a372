#pragma once
// The routines that the line steps of a roof-line run (purlins, rafters, roof edges, strut
// points) share or call one by one, so that a test can reach them without a whole run.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/roof/roof_lines.h"

namespace frame {

// v lies between a and b, either way round, ends included.
inline bool Between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }
// v lies between a and b, either way round, or less than half a tenth outside: where it is
// stored to the tenth it lands between them.
inline bool WithinToTheTenth(double v, double a, double b) {
  return std::min(a, b) - v < 0.5 && v - std::max(a, b) < 0.5;
}

// Tolerances of the purlin and rafter steps (crossings, spans, ends) and of the roof-edge
// and strut steps (heights and ends of edges, verges).
constexpr double kCuttingLineTolerance = 10;
constexpr double kEdgeTolerance = 20;

// The vertex after k on an outline of n vertices (vertex 1 after n).
inline int NextVertex(int k, int n) { return k == n ? 1 : k + 1; }

// Height value of face f's plane above the plan point (x, y); a vertical face (C = 0) is a
// division by zero, run-time error 11.
double FacePlaneHeight(const RoofLinesWork& W, int f, double x, double y);

// The eaves edges of face f (n vertices) into EavesEdgeVertex / EavesEdgeOverhang, the one
// whose lower end lies lowest (the largest height value) first, the earlier on a tie. Returns
// their count (0: the face has no eaves). More than ten raise the subscript error.
int ChooseEavesEdge(RoofLinesWork& W, int f, int n);

// The crossings of the cutting line p x + q y = c with the outline edges of face f (n vertices),
// edge skipEdge left out (0: none): parallel edges skipped, a crossing counts inside its edge's
// span (x when the edge runs more than 10 in x, else y; bounds included, to the tenth the
// crossing is stored to) unless it lies within 10 of an earlier one in both x and y; stored
// rounded in EdgeCrossingX / EdgeCrossingY, at most ten. Then sorted along x when the first and
// the last lie more than 10 apart in x, else along y. Returns the count.
int CuttingLineCrossings(RoofLinesWork& W, int f, int n, int skipEdge, double p, double q, double c);

// Whether the midpoint of crossings i and i + 1 lies on face f (PointInRoofFace).
bool CuttingPieceInside(RoofLinesWork& W, int f, int i);

// Writes entry e of RoofLinesTable from crossings i and i + 1: ends, their heights on face f's
// plane, the kind, the floor digit, field 9 = 0; the ends then ordered.
void WriteCuttingPiece(RoofLinesWork& W, int e, int f, int i, int16_t kind, int16_t floor);

// Orders the ends of entry e: x1 <= x2 (ends exchanged with their heights), and y1 <= y2 when
// x1 = x2 (y and height exchanged).
void OrderEntryEnds(RoofLinesWork& W, int e);

// A roof edge while the edge step works on it: ends and heights in double.
struct EdgeLine {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

// An edge and the kind it is written with.
struct KindedEdge {
  EdgeLine edge;
  int16_t kind = 0;
};

// How edge E of face f, of kind `kind`, is written: whole, or, where the roof plan made it a
// wall abutment (6, 7) and a wall stands beside it only in part, in stretches: the abutment
// where the wall stands and, past the wall, what the edge is with no room beside it (a level
// top edge a verge, a level foot eaves, a sloping edge a verge), heights along E; whole as such
// an edge where it stands over the rooms beside it along no wall.
std::vector<KindedEdge> AbutmentStretches(const FrameProgram& P, const RoofLinesWork& W, int f, const EdgeLine& E,
                                          int16_t kind);

// EdgeOverlap answers for edge E against an earlier edge O of the same kind.
enum EdgeOverlapResult : int { kEdgeCovered = 0, kEdgeKept = 1, kEdgeSplit = 2, kEdgeOffLine = 3 };

// Compares E with O along their common plan line: may move one end of E (and exchange E's
// ends, heights staying, so that E runs forwards along the compared axis); for kEdgeSplit E is
// cut to its part before O and `piece` (rounded, heights 0) is its part after O.
int EdgeOverlap(EdgeLine& E, EdgeLine O, EdgeLine& piece);

// Whether edge E of kind `kind` on face f is still to be written after the edges of the faces
// before it: it may come back shortened (heights on face f's plane); a split-off piece is
// appended to LineWork as row edgeCount + 1 with `kind`, `field8` and `field9`, and edgeCount
// grows by one.
bool EdgeAlreadyListed(RoofLinesWork& W, int f, EdgeLine& E, int16_t kind, int16_t field8, int16_t field9,
                       int& edgeCount);

// The inset of a purlin or ridge-beam end P at height z where it meets a verge of the roof plan
// (within the verge's height range +- 20): the verge's overhang taken along the line's own
// direction (dx, dy) of plan length len. False where P meets no verge.
bool VergeInset(const FrameProgram& P, const RoofLinesWork& W, double px, double py, double z, double dx,
                double dy, double len, double& insetX, double& insetY);

// Appends a strut point at (px, py) standing on entry `line` at the next free index
// (RoofLinesCount), unless a strut point from firstStrut on already lies closer than 20 in both
// x and y.
void AddStrutPoint(RoofLinesWork& W, int16_t px, int16_t py, int line, int firstStrut);

}  // namespace frame
