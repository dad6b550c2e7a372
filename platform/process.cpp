#include "platform/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <map>
#include <memory>
#include <mutex>

#include "platform/runtime_error.h"

namespace platform {

namespace {

std::optional<QDate>& DateOverride() {
  static std::optional<QDate> date;
  return date;
}

}  // namespace

QString SingleInstanceLockPath(const QString& programName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + "/" + programName + ".lock";
}

bool AcquireSingleInstance(const QString& programName) {
  // The locks this process holds; they are released when the process ends (or the lock file
  // is found stale by the next copy, if it dies).
  static std::mutex mutex;
  static std::map<QString, std::unique_ptr<QLockFile>> held;
  const std::lock_guard<std::mutex> guard(mutex);
  if (held.count(programName)) return true;
  auto lock = std::make_unique<QLockFile>(SingleInstanceLockPath(programName));
  // A live holder keeps its lock however old it is; only a dead holder's lock is stale.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  held.emplace(programName, std::move(lock));
  return true;
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath() + "/"; }

QDate SystemDate() {
  const std::optional<QDate>& o = DateOverride();
  return o ? *o : QDate::currentDate();
}

SystemDateOverride::SystemDateOverride(const QDate& date) : previous_(DateOverride()) {
  DateOverride() = date;
}

SystemDateOverride::~SystemDateOverride() { DateOverride() = previous_; }

void StartDetached(const QString& program, const QStringList& args) {
  if (program.isEmpty()) throw RuntimeError(err::FileNotFound);
  const QString file =
      program.contains('/') ? program : QStandardPaths::findExecutable(program);
  const QFileInfo info(file);
  if (file.isEmpty() || !info.isFile() || !info.isExecutable()) {
    throw RuntimeError(err::FileNotFound);
  }
  if (!QProcess::startDetached(file, args)) throw RuntimeError(err::PathFileAccess);
}

}  // namespace platform
