#pragma once
// Whether a picture point lies within a projected face outline, the same rule for the exterior
// and the interior views: the crossings of the vertical line through the point with the
// outline's edges, counted above and below the point apart; points within 3 of a vertex, or of
// an edge's height at the point, lie on the outline and so within it.

namespace plan {

// The most edges of an outline the rule looks at.
constexpr int kFaceOutlineMaxEdges = 10;

// The outline's vertices (x, z) 1 … n + 1 (index 0 unused; vertex n + 1 repeats vertex 1), at
// most kFaceOutlineMaxEdges edges.
bool FaceOutlineContains(const double* xs, const double* zs, int n, double px, double pz);

// How far the point lies within the outline: its distance from the nearest edge, negative when
// it lies outside (the crossings of the level line through the point, to its right, with the
// edges, each edge taking its lower end and leaving out its upper one).
double DepthWithinFaceOutline(const double* xs, const double* zs, int n, double px, double pz);

}  // namespace plan
