#pragma once
// Face outlines of the exterior view closed on themselves, with their planes and extents, and
// the roof above a plan point found from those planes.

#include <cstdint>

namespace plan {

struct ExteriorViewWork;

// Faces 1 .. FaceLimit - 1 with vertices get ComputeFacePlane; slots FaceLimit .. 200 get
// -30000 in PolygonBounds(4, f) (nothing is marked above 200).
void ComputeFacePlanes(ExteriorViewWork& W);
// Face `face` of Entities2D with EntityCount2D(1, face) = n vertices (1..9): vertex n + 1
// becomes a copy of vertex 1, PolygonBounds(1..4) the plane a·u + b·v + c·w = d (six terms
// each, the running value kept in single precision after every term), EntityCount2D(5..10)
// the extents. Its plane is taken from the first three vertices that do not lie on one line;
// with no such three the face is dropped (n = 0).
void ComputeFacePlane(ExteriorViewWork& W, int face);

// One plan point of a roof-height query.
struct RoofQueryPoint {
  int16_t x = 0, y = 0;
  double fallback = 0;    // the height taken for a containing polygon whose plane is vertical
  double result = -1000;  // the largest height value found; the caller starts it at -1000
  int hits = 0;           // roof polygons containing the point
  int face = 0;           // the roof polygon whose height the result is
};

// For one or two points (count 1 or 2): over the roof polygons 1 .. roofLimit - 1, the
// number containing the point and the largest height value of their planes there (the
// lowest roof point). A point no polygon contains keeps its result.
void RoofHeightAtPoints(const ExteriorViewWork& W, int roofLimit, int count,
                        RoofQueryPoint points[]);
// 1 when (px, py) lies inside the plan outline of roof polygon i or on it within 10 tenths.
int RoofPolygonContainsPoint(const ExteriorViewWork& W, int i, int16_t px, int16_t py);
// Whether roof polygon i lies over plan point (x, y): within its box, then its outline.
bool RoofPolygonOver(const ExteriorViewWork& W, int i, int16_t x, int16_t y);
// The height value of roof polygon i's plane over plan point (x, y), in single precision as
// the plane is kept; its plane must not be vertical (c not 0).
float RoofPlaneHeight(const ExteriorViewWork& W, int i, float x, float y);

}  // namespace plan
