#pragma once
// Tidying of the plan before it is written: columns standing on top of each other are merged,
// and every wall that crosses or touches another element along its length is split there, so
// that the stored plan is made of wall pieces that meet at their ends. The plan input asks for
// it through ViewSettings(1,15) = 1; the plan save runs it on the floors it writes.

#include <cstdint>

#include "common/files/plan_tables.h"

namespace plan {

// One side of the crossing test: its ends and its box (bounds included).
struct CrossingSegment {
  double x1, y1, x2, y2;
  double minX, maxX, minY, maxY;
};
CrossingSegment MakeCrossingSegment(double x1, double y1, double x2, double y2);

enum CrossingResult : int16_t { kNoCrossing = 0, kCrossingInside = 1, kCollinearOverlap = 2 };

// Where the wall's line meets the other element's line: 1 with the point (X, Y) when it lies in
// both boxes, 2 for parallel lines that coincide, 0 otherwise. A point element (both ends the
// same) is tested for lying on the wall's line.
int16_t SegmentCrossing(const CrossingSegment& wall, const CrossingSegment& other, double& X,
                        double& Y);

// Of two columns or half columns closer than 30 in x and y, one goes: a column on the very
// point of a half column; of a column and a half column merely near it, the half column; else
// (one kind, or two half columns) the one off every wall's line, else the one of the greater x,
// then y. The merge visits the columns in the order of where they stand, so where they stand,
// not the order they were placed in, decides, also for a column near two that are not near each
// other. A post of a bay window and a column of the house are never merged: both stay.
// Floors 1..floors.
void MergeColumns(common::PlanTables& T, int floors);

// MergeColumns, then splits every wall (not of a bay window) at each point where another
// element of its floor crosses it away from its ends; the far piece is appended to the floor.
// Of crossings closer than 20 to one another the first along the wall (by x, then y) splits it,
// whatever the order of the elements and the way the wall was drawn.
// An inner shoji (common::IsInnerShoji) splits nothing: it is a screen beside its sash. A deleted
// row splits where its stored line crosses, save a column the merge itself took away, which is
// the point it stood on.
// A floor past 3000 elements is not split further, and no piece is added beyond the table.
void SplitWalls(common::PlanTables& T, int floors);

}  // namespace plan
