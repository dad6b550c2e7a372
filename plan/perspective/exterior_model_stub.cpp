// Placeholders for the stages still to come: the roof-edge boards of an eaves or verge line and
// the bay windows add nothing yet.
#include "plan/perspective/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

void RoofEdgeBoards(PlanProgram&, int16_t) {}
namespace exterior {
void BayWindowPass(PlanProgram&) {}
}  // namespace exterior

}  // namespace plan
