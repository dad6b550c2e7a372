// The roof-framing plan's first layout passes, stock lengths and quantity list
// until they are built: the passes keep the members as they are,
// and the quantity list is written empty.
#include "common/guarded.h"
#include "frame/files/quantity_list_file.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/shell/program.h"
#include "platform/text_file.h"

namespace frame {

void ResolveGirderOverlaps(FrameProgram& P) { P.CurrentFloor = 1; }
void CopyRoofLines(FrameProgram&) {}
void SetRoofFramingStockLengths(FrameProgram&) {}

void RoofFramingQuantityList(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    platform::TextFile out;
    g.io([&] { out.OpenOutput(QuantityListFile(P)); });
  });
}

}  // namespace frame
