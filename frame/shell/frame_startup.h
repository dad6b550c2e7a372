#pragma once

class QApplication;

namespace frame {

// The process entry of RalvikFrame: one instance, its main window, the event loop.
int FrameStartup(QApplication& app);

}  // namespace frame
