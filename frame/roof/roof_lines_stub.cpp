// The line steps of a roof-line run until they are built: they add no entry, so the roof-line
// file gets its header and one empty body record.
#include "frame/roof/roof_lines.h"

namespace frame {

void PurlinLinesStep(FrameProgram&, RoofLinesWork& W) { W.RoofLinesCount = 1; }
void RafterLinesStep(FrameProgram&, RoofLinesWork&) {}
void RoofEdgeLinesStep(FrameProgram&, RoofLinesWork&) {}
void StrutPointsStep(FrameProgram&, RoofLinesWork&) {}

}  // namespace frame
