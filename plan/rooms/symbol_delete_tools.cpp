// The symbol mode's one-point delete, range delete and face cut: the clicked point or area of
// the command handed to the deletes of line items and to the area clear.
#include <algorithm>

#include "common/vb/vb_numeric.h"
#include "plan/rooms/area_cut.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_delete.h"

namespace plan {

namespace {

// A full line table refused a piece cut off beyond the area: the command ends there.
struct FaceCutEnded {};

CutArea AreaOf(const SymbolWork& w) {
  return {std::min(w.x1, w.x2), std::min(w.y1, w.y2), std::max(w.x1, w.x2),
          std::max(w.y1, w.y2)};
}

}  // namespace

bool DeleteSymbolAtPoint(PlanProgram& P, SymbolWork& w) {
  DeleteLineItemsAt(P, w.x1, w.y1);
  return true;
}

bool DeleteSymbolsInArea(PlanProgram& P, SymbolWork& w) {
  DeleteLineItemsIn(P, AreaOf(w));
  return true;
}

bool CutSymbolFace(PlanProgram& P, SymbolWork& w) {
  try {
    ClearAreaAndRedraw(P, AreaOf(w), kFaceCutRules,
                       [&](float x1, float y1, float x2, float y2, int16_t kind) {
                         w.item = {common::CInt(x1), common::CInt(y1), common::CInt(x2),
                                   common::CInt(y2), kind};
                         if (!OrderSymbolEnds(P, w)) throw FaceCutEnded{};
                       });
  } catch (const FaceCutEnded&) {
    return false;
  }
  return true;
}

}  // namespace plan
