// The wall steps of a roof-line run until they are built: no marks, no wall pieces, no wall
// heights or areas, no openings counted.
#include "frame/roof/roof_lines.h"

namespace frame {

void MarkInteriorElements(FrameProgram&, RoofLinesWork&) {}
void BuildExteriorWalls(FrameProgram&, RoofLinesWork&) {}
void MarkSegmentStoreys(FrameProgram&, RoofLinesWork&) {}
void ExteriorWallHeights(FrameProgram&, RoofLinesWork&) {}

}  // namespace frame
