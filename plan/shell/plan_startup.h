#pragma once

class QApplication;

namespace plan {

// The process entry of RalvikPlan: lets one instance run, opens the main window with the
// program-wide tables at their start values, and runs the event loop. Returns the exit code.
int PlanStartup(QApplication& app);

}  // namespace plan
