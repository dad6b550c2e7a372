#pragma once
// The two stores every phase of the room model builds through: segments, cut to the view and
// turned into the view frame, with their preview line; and four-cornered faces.

#include <cstdint>

namespace plan {
struct InteriorViewWork;
}

namespace plan::interior {

struct ModelWork;

// The segment registers SegX1 … SegZ2 through the view filter into Entities2D.
void AddModelSegment(InteriorViewWork& W, ModelWork& B);
// The same with SegZ2 = SegZ1 (kept after the call).
void AddLevelSegment(InteriorViewWork& W, ModelWork& B);
// P1X … P2Z straight into the table, turned, without the filter; never past the table's end.
void StoreViewSegment(InteriorViewWork& W, ModelWork& B);
// The face registers as face FaceCount; nothing above 400.
void AddModelFace(InteriorViewWork& W, ModelWork& B);
// A level line at z from (x1, y1) to (x2, y2), through AddLevelSegment.
void StoreLevelLine(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                    int16_t y2, int z);
// A vertical line at (x, y) from z1 to z2, through AddModelSegment.
void StoreVerticalLine(InteriorViewWork& W, ModelWork& B, int16_t x, int16_t y, int z1, int z2);
// The face standing on the plan line (x1, y1)-(x2, y2) from top to bottom, corners in the order
// (1, top), (2, top), (2, bottom), (1, bottom).
void StorePlanFace(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                   int16_t y2, int16_t top, int16_t bottom);
// A plan point into the view frame.
void TurnIntoView(const ModelWork& B, int16_t& x, int16_t& y);
// The view frame's x of a plan point as TurnIntoView gives it, however far the point lies
// from the eye (held wide).
int32_t AcrossView(const ModelWork& B, int16_t x, int16_t y);

}  // namespace plan::interior
