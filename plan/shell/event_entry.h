#pragma once
// RalvikPlan's event entry points: the common event guard (common/forms/event_entry.h) under the
// names the plan program's forms use.

#include "common/forms/event_entry.h"
#include "plan/shell/program.h"

namespace plan {

using common::ConnectEvent;
using common::kInternalError;
using common::RunEvent;

}  // namespace plan
