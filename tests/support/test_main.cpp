// Test entry point: a QApplication on the platform the environment chooses (offscreen in CI)
// so that forms, fonts and pictures work in every test executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "platform/program_start.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says for every window shown that it cannot pass on size hints; a test
// program shows thousands, which would bury a failing test's output. Everything else Qt says
// is printed as usual.
void QuietOffscreenHints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text == QLatin1String("This plugin does not support propagateSizeHints()"))
    return;
  qtHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(QuietOffscreenHints);
  platform::PrepareRuntimeFolder();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
