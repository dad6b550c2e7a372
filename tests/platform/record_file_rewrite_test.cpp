// Rewriting a stored record file through a copy: the bytes after a commit are those an
// in-place rewrite leaves, the stored file is untouched until then, no copy outlives its
// rewrite, and the faults a save meets (full disk, device error, write protection, a failing
// rename) can be answered by running the statement again.
#include "platform/record_file_rewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>

#include "platform/file_faults.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "tests/support/error_of.h"
#include "tests/support/temp_folder_test.h"

namespace platform {
namespace {

using ralvik_test::ErrorOf;

Record Filled(uint8_t byte) {
  Record r;
  r.fill(byte);
  return r;
}

class RecordFileRewriteTest : public ralvik_test::TempFolderTest {
 protected:
  // A file of n bytes counting 0, 1, 2 ... (mod 251).
  QString MakeFile(const char* name, int n) const {
    std::string bytes(static_cast<size_t>(n), '\0');
    for (int i = 0; i < n; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(i % 251);
    return WriteFile(name, bytes);
  }
  // The names in the folder, sorted.
  QStringList Names() const {
    QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
  }
};

// What a writer does: records 2 and 1 rewritten, the header read back first.
void WriteSome(RecordFile& f) {
  Record header = f.Read(1);
  header[0] = 0xEE;
  f.Write(2, Filled(0xAB));
  f.Write(1, header);
}

TEST_F(RecordFileRewriteTest, CommittedBytesAreThoseOfAnInPlaceRewrite) {
  // A longer file keeps its tail and the header bytes nobody set; a file shorter than a record
  // and a missing file grow as in place.
  for (int length : {900, 100, 0, -1}) {
    SCOPED_TRACE(length);
    const QString inPlace = length < 0 ? PathOf("A.DAT") : MakeFile("A.DAT", length);
    const QString stored = length < 0 ? PathOf("B.DAT") : MakeFile("B.DAT", length);
    {
      RecordFile f(inPlace);
      WriteSome(f);
    }
    {
      RecordFileRewrite out;
      out.Open(stored);
      WriteSome(out.File());
      out.Commit();
      EXPECT_TRUE(out.Committed());
    }
    EXPECT_EQ(Contents(stored), Contents(inPlace));
    EXPECT_EQ(Names(), (QStringList{"A.DAT", "B.DAT"}));
    QFile::remove(inPlace);
    QFile::remove(stored);
  }
}

TEST_F(RecordFileRewriteTest, StoredFileIsUntouchedUntilTheCommitAndACopyNeverStays) {
  const QString stored = MakeFile("F.DAT", 700);
  const std::string before = Contents(stored);
  struct Case {
    const char* what;
    std::function<void(RecordFileRewrite&)> act;
  } cases[] = {
      // The guard's leave passes through the writer: the rewrite goes out of scope.
      {"left after writes", [](RecordFileRewrite& out) { WriteSome(out.File()); }},
      {"abandoned", [](RecordFileRewrite& out) { WriteSome(out.File()); out.Abandon(); }},
      {"opened twice", [&](RecordFileRewrite& out) {
         WriteSome(out.File());
         out.Open(stored);
         EXPECT_EQ(out.File().Read(1)[0], 0);
       }},
  };
  for (const Case& c : cases) {
    {
      RecordFileRewrite out;
      out.Open(stored);
      EXPECT_TRUE(FileExists(RewriteCopyPath(stored))) << c.what;
      c.act(out);
      EXPECT_EQ(Contents(stored), before) << c.what;
    }
    EXPECT_EQ(Contents(stored), before) << c.what;
    EXPECT_EQ(Names(), QStringList{"F.DAT"}) << c.what;
  }
  // A rewrite of a file that is not there leaves none behind.
  {
    RecordFileRewrite out;
    out.Open(PathOf("NEW.DAT"));
    out.File().Write(1, Filled(1));
  }
  EXPECT_EQ(Names(), QStringList{"F.DAT"});
}

TEST_F(RecordFileRewriteTest, OpenFailuresRaiseTheSystemsNumbers) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("SUB"));
  const struct {
    const char* what;
    QString path;
    int32_t number;
  } cases[] = {
      {"empty name", QString(), err::BadFileNameOrNumber},
      {"missing folder", PathOf("NOFOLDER/F.DAT"), err::PathNotFound},
      {"a folder", PathOf("SUB"), err::PathFileAccess},
      {"a folder nobody may create in", "/sys/RALVIK.DAT", err::PermissionDenied},
  };
  for (const auto& c : cases) {
    RecordFileRewrite out;
    EXPECT_EQ(ErrorOf([&] { out.Open(c.path); }), c.number) << c.what;
    EXPECT_FALSE(out.IsOpen()) << c.what;
  }
  EXPECT_EQ(Names(), QStringList{});
}

// "書き込みできません｡" and "再試行" once the protection is gone: the open is the statement
// that fails, so running it again succeeds.
TEST_F(RecordFileRewriteTest, WriteProtectedFileIsRefusedAtTheOpenUntilTheProtectionIsGone) {
  const QString stored = MakeFile("F.DAT", 300);
  FileFaults faults;
  faults.Protect(stored);
  RecordFileRewrite out;
  EXPECT_EQ(ErrorOf([&] { out.Open(stored); }), err::PermissionDenied);
  EXPECT_EQ(ErrorOf([&] { out.Open(stored); }), err::PermissionDenied);
  EXPECT_EQ(Names(), QStringList{"F.DAT"});
  faults.Unprotect(stored);
  out.Open(stored);
  out.File().Write(1, Filled(7));
  out.Commit();
  EXPECT_EQ(Contents(stored).substr(0, 256), std::string(256, '\x07'));
}

TEST_F(RecordFileRewriteTest, AFailedReplaceKeepsTheStoredFileAndCanBeRunAgain) {
  const QString stored = MakeFile("F.DAT", 512);
  const std::string before = Contents(stored);
  for (int32_t number : {err::DeviceIo, err::DiskFull, err::PermissionDenied}) {
    FileFaults faults;
    faults.FailReplace(1, number);
    RecordFileRewrite out;
    out.Open(stored);
    out.File().Write(2, Filled(9));
    EXPECT_EQ(ErrorOf([&] { out.Commit(); }), number);
    EXPECT_EQ(Contents(stored), before);
    out.Commit();  // "再試行"
    EXPECT_EQ(Contents(stored).substr(256), std::string(256, '\x09'));
    EXPECT_EQ(Names(), QStringList{"F.DAT"});
    WriteFile("F.DAT", before);
  }
}

TEST_F(RecordFileRewriteTest, TheStoredFilesPermissionsAndLinksCarryOver) {
  const QString stored = MakeFile("F.DAT", 256);
  ASSERT_EQ(::chmod(NativePath(stored).constData(), 0640), 0);
  {
    RecordFileRewrite out;
    out.Open(stored);
    out.Commit();
  }
  struct stat st {};
  ASSERT_EQ(::stat(NativePath(stored).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A name that is a link: the file it points to is rewritten, and the link stays.
  ASSERT_TRUE(QFile::link(stored, PathOf("LINK.DAT")));
  {
    RecordFileRewrite out;
    out.Open(PathOf("LINK.DAT"));
    out.File().Write(1, Filled(3));
    out.Commit();
  }
  EXPECT_TRUE(QFileInfo(PathOf("LINK.DAT")).isSymLink());
  EXPECT_EQ(Contents(stored), std::string(256, '\x03'));
  EXPECT_EQ(Names(), (QStringList{"F.DAT", "LINK.DAT"}));
}

// A copy that a killed process left goes with the next rewrite of its file; the copy of a
// process still running (the other program rewriting the same file) and the copies of other
// files stay.
TEST_F(RecordFileRewriteTest, CopiesOfProcessesThatEndedGoWithTheNextRewrite) {
  const QString stored = MakeFile("F.DAT", 256);
  WriteFile("F.DAT~999999999.tmp", "left by a crash");
  const QString running = QStringLiteral("F.DAT~%1.tmp").arg(::getppid());
  WriteFile(running.toLatin1().constData(), "being written");
  WriteFile("G.DAT~999999999.tmp", "another file's");
  WriteFile("F.DAT~12x.tmp", "not a copy");
  RecordFileRewrite out;
  out.Open(stored);
  out.Commit();
  QStringList staying{"F.DAT", running, "F.DAT~12x.tmp", "G.DAT~999999999.tmp"};
  staying.sort();
  EXPECT_EQ(Names(), staying);
}

TEST_F(RecordFileRewriteTest, FaultsFailTheChosenWriteAsOftenAsAsked) {
  RecordFile f(PathOf("F.DAT"));
  FileFaults faults;
  faults.FailRecordWrite(2, err::DiskFull, 2);
  f.Write(1, Filled(1));
  EXPECT_EQ(ErrorOf([&] { f.Write(2, Filled(2)); }), err::DiskFull);
  EXPECT_EQ(ErrorOf([&] { f.Write(2, Filled(2)); }), err::DiskFull);
  f.Write(2, Filled(2));  // the space is there again
  EXPECT_EQ(faults.RecordWrites(), 4);
  EXPECT_EQ(faults.Raised(), 2);
  EXPECT_EQ(f.Records(), 2);
}

}  // namespace
}  // namespace platform
