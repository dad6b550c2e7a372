#pragma once
// What the clipping of a segment behind a panel asks of the panel's outline, seen in the x-z
// view of the face: is a point inside it, which ends of an edge on the segment's own line fall
// inside the segment, and what depth a point along the segment has. Every nearness test uses
// the hiding tolerance (HideTolerance, 13 tenths).

#include "plan/development/development_build.h"

namespace plan {

// InsidePanel = 1 when (px, pz) lies inside panel p's outline or on it, else 0. Steep edges
// are passed over; a crossing repeated at a shared vertex counts once.
void PointInPanel(DevelopmentBuild& B, int p, int px, int pz);

// For an edge (xa, za)-(xb, zb) on the line of segment s: adds those of its ends that lie
// strictly inside the segment, more than the tolerance from both of its ends, start first.
void AddCollinearEdgeEnds(DevelopmentBuild& B, int s, int xa, int za, int xb, int zb);

// One more crossing (x, z) in CrossingX/CrossingZ, counted in PieceCount.
void AddCrossing(DevelopmentBuild& B, double x, double z);

// PieceStartY(k) from the piece's start by interpolation along segment s (y1 for a segment
// that is a point); PieceEndDepth the same for its end (y2 for a point).
void PieceStartDepth(DevelopmentBuild& B, int s, int k);
void PieceEndDepth(DevelopmentBuild& B, int s, int k);

}  // namespace plan
