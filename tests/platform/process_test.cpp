/*
 * Exercises the process helpers against the real system: lock files on disk, child processes and a
 * shell. The lock tests put a QLockFile on the path SingleInstanceLockPath gives, so the test
 * itself plays the rival holder; the stale case forges that file with the id of a child that has
 * ended. The launch tests look at the error number raised, or read the started shell's arguments
 * back from a file.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "platform/runtime_error.h"
#include "tests/support/error_of.h"

namespace platform {
namespace {

using ralvik_test::ErrorOf;

// A program name no other test (nor a repetition of this one) uses: locks stay held.
QString UniqueProgramName(const char* what) {
  static int serial = 0;
  // The process id keeps test runs side by side apart, the serial keeps calls within one run
  // apart: the first call in process 812 with "held" gives RalvikTest-812-held-1.
  return QStringLiteral("RalvikTest-%1-%2-%3")
      .arg(QCoreApplication::applicationPid())
      .arg(what)
      .arg(++serial);
}

TEST(ProgramFolder, IsTheExecutablesFolderEndingInASlash) {
  EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath() + "/");
}

TEST(SystemDate, IsTodayUnlessATestFixesIt) {
  const QDate today = QDate::currentDate();
  {
    const SystemDateOverride fixed(QDate(2001, 4, 1));
    EXPECT_EQ(SystemDate(), QDate(2001, 4, 1));
  }
  const QDate after = SystemDate();
  // Midnight may pass between the two readings, so the day after is right as well.
  EXPECT_TRUE(after == today || after == today.addDays(1));
}

TEST(SingleInstance, TheSameProgramCannotHoldItsLockTwice) {
  const QString name = UniqueProgramName("held");
  EXPECT_TRUE(AcquireSingleInstance(name));
  EXPECT_TRUE(AcquireSingleInstance(name));  // this process holds it already
  QLockFile other(SingleInstanceLockPath(name));
  // Zero means no waiting: a held lock is reported at once.
  EXPECT_FALSE(other.tryLock(0));
}

TEST(SingleInstance, ALiveHolderKeepsTheProgramOut) {
  const QString name = UniqueProgramName("other");
  QLockFile other(SingleInstanceLockPath(name));
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_FALSE(AcquireSingleInstance(name));
  other.unlock();
  EXPECT_TRUE(AcquireSingleInstance(name));
}

TEST(SingleInstance, ALockLeftByADeadProcessIsTakenOver) {
  const QString name = UniqueProgramName("stale");
  const QString path = SingleInstanceLockPath(name);
  // A real lock's contents, with the process id of one that has ended.
  QByteArray contents;
  {
    // The contents are read while probe holds the lock, because QLockFile removes its file when it
    // is released.
    QLockFile probe(path);
    ASSERT_TRUE(probe.tryLock(0));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    contents = f.readAll();
  }
  QProcess gone;
  gone.start("/bin/true", {});
  ASSERT_TRUE(gone.waitForStarted());
  // Taken before waitForFinished(), since processId() gives 0 once the process has ended.
  const qint64 deadPid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  // Only the first line is replaced; mid() starts at the newline and keeps it. With dead id 934,
  // "812\nprog\nhost\n" becomes "934\nprog\nhost\n".
  contents = QByteArray::number(deadPid) + contents.mid(contents.indexOf('\n'));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
  }
  EXPECT_TRUE(AcquireSingleInstance(name));
}

TEST(StartDetached, AMissingOrNonExecutableProgramIsFileNotFound) {
  QTemporaryDir dir;
  const QString plain = dir.path() + "/RalvikFrame";
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
  }
  // plain exists, but QFile creates it without execute permission; a folder and an empty name must
  // raise the same number.
  const QString cases[] = {dir.path() + "/NoSuchProgram", plain, "ralvik-no-such-program",
                           dir.path(), QString()};
  for (const QString& program : cases) {
    EXPECT_EQ(ErrorOf([&] { StartDetached(program, {}); }), err::FileNotFound)
        << program.toStdString();
  }
}

TEST(StartDetached, PassesEveryArgumentUnchanged) {
  QTemporaryDir dir;
  const QString out = dir.path() + "/args.txt";
  // These follow out on the command line, so the shell sees out as $0 and these as $@. The empty
  // one must come back as a blank line.
  const QStringList args = {QString::fromUtf8("a b"), "\"quoted\"", "it's", "", "$HOME;*",
                            QString::fromUtf8("和室.IDX")};
  // The shell here is the started program itself; it prints its arguments one a line and
  // renames the file when done, so the file appears complete.
  StartDetached("/bin/sh", QStringList{"-c", "printf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0\"", out} + args);
  QDeadlineTimer deadline(20000);
  while (!QFile::exists(out) && !deadline.hasExpired()) QThread::msleep(10);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the started program wrote nothing";
  EXPECT_EQ(QString::fromUtf8(f.readAll()), args.join('\n') + '\n');
}

}  // namespace
}  // namespace platform
