// A text file written whole through a copy beside it: the stored file changes only at the
// commit, and a writer left part-way leaves it byte for byte and no copy behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
