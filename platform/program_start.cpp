/*
 * Sets up the process on both sides of making the Qt application object. PrepareRuntimeFolder
 * builds a per-user folder name, has PrivateFolder make or check it, and publishes the result
 * through the environment, so it must run before anything reads that variable. InstallQtJapanese
 * needs the application object to exist already.
 */
#include "platform/program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

QString UserName() {
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name) {
    return QString::fromLocal8Bit(pw->pw_name);
  }
  return QString::number(geteuid());
}

// Whether `path` is a folder of this user's that only they can use, made so where it is
// theirs.
bool PrivateFolder(const QByteArray& path) {
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  // lstat looks at the entry itself, so a symbolic link to a folder is refused as well.
  struct stat st {};
  if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
    return false;
  }
  // mkdir leaves an existing folder's rights alone, so one found as 0755 is narrowed to 0700 here.
  return (st.st_mode & 0777) == 0700 || chmod(path.constData(), 0700) == 0;
}

}  // namespace

QString PrepareRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return QString();
  const QString temp = QDir::tempPath();
  QByteArray path = QFile::encodeName(temp + "/runtime-" + UserName());
  if (!PrivateFolder(path)) {
    QByteArray pattern = QFile::encodeName(temp + "/ralvik-runtime-XXXXXX");
    // mkdtemp writes the name it chose over the X's in the buffer, so pattern then holds the real
    // path.
    if (mkdtemp(pattern.data()) == nullptr) return QString();
    path = pattern;
  }
  qputenv("XDG_RUNTIME_DIR", path);
  return QFile::decodeName(path);
}

QTranslator* InstallQtJapanese(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&app);
  for (const char* name : {"qtbase_ja", "qt_ja"}) {
    if (translator->load(QString::fromLatin1(name), folder) &&
        QCoreApplication::installTranslator(translator)) {
      return translator;
    }
  }
  delete translator;
  return nullptr;
}

}  // namespace platform
