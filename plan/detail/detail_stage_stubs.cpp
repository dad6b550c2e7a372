// The stages that turn walls, openings, columns, rooms and bay windows into detail lines, as
// they stand until those elements are drawn: nothing is drawn for them.
#include "plan/detail/detail_work.h"

namespace plan::detail {

void ClassifyWallSides(PlanProgram&, DetailWork&) {}
void PrepareOpenings(PlanProgram&, DetailWork&) {}
void DetailWallFaces(PlanProgram&, DetailWork&) {}
void DetailColumnCasings(PlanProgram&, DetailWork&) {}
void EmitFourPointRoomOutline(PlanProgram&, DetailWork&, int) {}
void EmitRoomCross(PlanProgram&, DetailWork&, int, float) {}
void EmitTatamiLayout(PlanProgram&, DetailWork&, int, float) {}
void BuildBayWindowDetails(PlanProgram&, DetailWork& w, const common::VbArray<int16_t>&,
                           const int16_t (&)[6]) {
  w.lines.Close();
}

}  // namespace plan::detail
