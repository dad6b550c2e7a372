/*
 * Creates the Qt application and returns FrameStartup's result as exit code.
 */
#include <QApplication>

#include "frame/shell/frame_startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return frame::FrameStartup(app);
}
