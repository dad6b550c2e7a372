#pragma once
// What both programs set up around their application object: the user's runtime folder,
// which must exist before the application object is made, and Qt's own dialogs (the printer
// and file dialogs, a text box's menu) in Japanese.
//
//   platform::PrepareRuntimeFolder();
//   QApplication app(argc, argv);
//   platform::InstallQtJapanese(app);

#include <QString>

class QCoreApplication;
class QTranslator;

namespace platform {

// Where the session names no runtime folder (XDG_RUNTIME_DIR), names one private to this
// user: "runtime-<user>" in the temporary folder, where Qt would fall back to (made, or
// made private again, with the owner's rights alone), or a fresh private folder when that
// one belongs to someone else or is no folder. The single-instance locks live there.
// Returns the folder named, or an empty text when the session named one itself.
QString PrepareRuntimeFolder();

// Loads Qt's Japanese translation from Qt's translations folder into the application; the
// translator, or nullptr when the translation is not installed.
QTranslator* InstallQtJapanese(QCoreApplication& app);

}  // namespace platform
