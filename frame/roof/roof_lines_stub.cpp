// The line steps of a roof-line run until they are built: they add no entry, so the roof-line
// file gets its header and one empty body record.
#include "frame/roof/roof_lines.h"

namespace frame {

// The count is the last index used until the strut points make it the next free one.
void PurlinLinesStep(FrameProgram&, RoofLinesWork& W) { W.RoofLinesCount = 0; }
void RafterLinesStep(FrameProgram&, RoofLinesWork&) {}
void RoofEdgeLinesStep(FrameProgram&, RoofLinesWork&) {}
void StrutPointsStep(FrameProgram&, RoofLinesWork& W) { W.RoofLinesCount = static_cast<int16_t>(W.RoofLinesCount + 1); }

}  // namespace frame
