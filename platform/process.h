#pragma once
// The program among the processes of the machine: one running copy of each program, the
// folder it was started from, today's date, and starting another program beside it.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Claims the one running copy of a program: true when this process now holds (or already
// held) the program's lock, false when another live process holds it. The lock lives in the
// user's runtime folder and stays held until the process ends; a lock left behind by a process
// that died is taken over.
bool AcquireSingleInstance(const QString& programName);
// Where that lock lives.
QString SingleInstanceLockPath(const QString& programName);

// The folder the running program was started from, ending in "/".
QString ProgramFolder();

// Today's date (Date), or the date a SystemDateOverride holds.
QDate SystemDate();

// For tests: SystemDate gives `date` while this object lives.
class SystemDateOverride {
 public:
  explicit SystemDateOverride(const QDate& date);
  ~SystemDateOverride();
  SystemDateOverride(const SystemDateOverride&) = delete;
  SystemDateOverride& operator=(const SystemDateOverride&) = delete;

 private:
  std::optional<QDate> previous_;
};

// Starts another program and does not wait for it (the system's Shell). The arguments reach
// the program exactly as given, one each, never through a shell. A program name without "/"
// is looked for on the PATH. 53 when the program file is missing or not executable, 75 when it
// cannot be started for another reason.
void StartDetached(const QString& program, const QStringList& args);

}  // namespace platform
