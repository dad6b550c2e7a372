// Placeholders until the symbol delete, the face cut and the registered line symbols bring
// their tools: the click is taken and nothing changes.
#include "plan/rooms/symbol_command.h"

namespace plan {

bool DeleteSymbolAtPoint(PlanProgram& P, SymbolWork& w) { return true; }
bool DeleteSymbolsInArea(PlanProgram& P, SymbolWork& w) { return true; }
bool CutSymbolFace(PlanProgram& P, SymbolWork& w) { return true; }

}  // namespace plan
