#pragma once

#include <QString>

class QApplication;

namespace frame {

struct FrameProgram;

// Shows the main window (its load puts "1/2" into the pitch box), creates every program-wide
// table in its start shape, goes idle and leaves only the project dialog, quit, settings and
// help enabled. False when a reported error ended it before the window was shown.
bool StartFrame(FrameProgram& P, const QString& programFolder);

// The process entry of RalvikFrame: one instance, its main window, the event loop.
int FrameStartup(QApplication& app);

}  // namespace frame
