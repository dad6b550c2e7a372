// A text file written whole through a copy beside it: the stored file changes only at the
// commit, and a writer left part-way leaves it byte for byte and no copy behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

#include "platform/file_faults.h"
#include "platform/text_file_rewrite.h"
#include "platform/runtime_error.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

class TextFileRewriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.path() + "/P.S4";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  int Copies() const { return static_cast<int>(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files).size()); }
  QTemporaryDir dir;
  QString path;
  const QByteArray old = "1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n4,\"d\"\r\n";
};

TEST_F(TextFileRewriteTest, AFaultAfterHalfTheLinesKeepsTheOldFile) {
  platform::FileFaults faults;
  faults.FailTextWrite(3, platform::err::DiskFull);
  {
    platform::TextFileRewrite out;
    out.Open(path);
    out.File().WriteRecord({int32_t{1}, QString("x")});
    out.File().WriteRecord({int32_t{2}, QString("y")});
    EXPECT_THROW(out.File().WriteRecord({int32_t{3}, QString("z")}), platform::RuntimeError);
    EXPECT_EQ(Bytes(path), old);
  }
  EXPECT_EQ(Bytes(path), old);
  EXPECT_EQ(Copies(), 0);
}

TEST_F(TextFileRewriteTest, ACommitReplacesTheFileWhole) {
  platform::TextFileRewrite out;
  out.Open(path);
  out.File().WriteRecord({int32_t{1}, QString("x"), 0.5});
  EXPECT_EQ(Bytes(path), old);
  out.Commit();
  EXPECT_EQ(Bytes(path), "1,\"x\",.5\r\n");
  EXPECT_EQ(Copies(), 0);
}

TEST_F(TextFileRewriteTest, AProtectedFileIsRefusedAtTheOpenAndAFailedRenameCanBeRunAgain) {
  platform::FileFaults faults;
  faults.Protect(path, 1);
  platform::TextFileRewrite out;
  EXPECT_THROW(out.Open(path), platform::RuntimeError);
  out.Open(path);  // "再試行" once the protection is gone
  out.File().WriteLine("new");
  faults.FailReplace(1, platform::err::DiskFull);
  EXPECT_THROW(out.Commit(), platform::RuntimeError);
  EXPECT_EQ(Bytes(path), old);
  out.Commit();
  EXPECT_EQ(Bytes(path), "new\r\n");
}

// The copy's lines gather in memory and reach the disk in large pieces, the last at the commit,
// so a disk that fills up is met there or in the middle of the list: a real refusal of the
// system (a file-size limit stands for the full disk) must keep the stored file as it was, and
// the retried line or commit must go on from the very byte where the write stopped.
TEST_F(TextFileRewriteTest, ADiskFullWhileTheGatheredLinesGoOutIsRetriedFromWhereItStopped) {
  struct Case {
    rlim_t limit;       // bytes the copy may reach before the disk is "full"
    bool failsAtCommit; // otherwise a line fails, when a large piece goes out
  };
  const Case cases[] = {{30000, false}, {80000, true}};
  QByteArray want;
  const int lines = 2000;  // about 90 KB: one piece goes out on the way, the rest at the commit
  for (int i = 1; i <= lines; ++i) want += QByteArray::number(i) + ",\"line " + QByteArray::number(i) + " of the list, made longer\"\r\n";
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  auto setLimit = [&](rlim_t bytes) {
    rlimit r = saved;
    r.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &r), 0);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const QByteArray before = Bytes(path);  // the second case starts from the first one's file
    platform::TextFileRewrite out;
    out.Open(path);
    setLimit(c.limit);
    int lineFaults = 0;
    for (int i = 1; i <= lines; ++i) {
      try {
        out.File().WriteRecord({int32_t{i}, QString("line %1 of the list, made longer").arg(i)});
      } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number, platform::err::DiskFull);
        ++lineFaults;
        EXPECT_EQ(Bytes(path), before);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);  // the user makes room, "再試行"
        out.File().WriteRecord({int32_t{i}, QString("line %1 of the list, made longer").arg(i)});
      }
    }
    EXPECT_EQ(lineFaults, c.failsAtCommit ? 0 : 1);
    if (c.failsAtCommit) {
      try {
        out.Commit();
        ADD_FAILURE() << "the commit went through past the limit";
      } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number, platform::err::DiskFull);
      }
      EXPECT_EQ(Bytes(path), before);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    }
    out.Commit();
    EXPECT_EQ(Bytes(path), want);
    EXPECT_EQ(Copies(), 0);
  }
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, oldHandler);
}

}  // namespace
