// Placeholder until the registered line symbols bring their tool: the click is taken and
// nothing changes.
#include "plan/rooms/symbol_command.h"

namespace plan {

bool PlaceRegisteredLineSymbol(PlanProgram& P, SymbolWork& w) { return true; }

}  // namespace plan
