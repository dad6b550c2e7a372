#pragma once
// The two stores every phase of the room model builds through: segments, cut to the view and
// turned into the view frame, with their preview line; and four-cornered faces.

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
// A plan point into the view frame.
void TurnIntoView(const ModelWork& B, int16_t& x, int16_t& y);

}  // namespace plan::interior
