#include "platform/record_file_rewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/file_faults.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr char kCopySuffix[] = ".tmp";

QString FolderForListing(const QString& path) {
  const QString folder = FolderOf(path);
  return folder.isEmpty() ? QStringLiteral("./") : folder;
}

// Removes the copies of `path` that processes no longer running left behind. A copy of a
// running process (the other program rewriting the index at this moment) stays.
void RemoveStaleCopies(const QString& path) {
  const QString folder = FolderForListing(path);
  const QByteArray prefix = NativePath(path.mid(FolderOf(path).size()) + "~");
  DIR* d = ::opendir(NativePath(folder).constData());
  if (d == nullptr) return;
  std::vector<QByteArray> stale;
  while (const dirent* e = ::readdir(d)) {
    const QByteArray name(e->d_name);
    if (!name.startsWith(prefix) || !name.endsWith(kCopySuffix)) continue;
    const QByteArray digits = name.mid(prefix.size(), name.size() - prefix.size() - static_cast<qsizetype>(sizeof kCopySuffix - 1));
    bool ok = false;
    const long pid = digits.toLong(&ok);
    if (!ok || pid <= 0 || digits.startsWith('+')) continue;
    if (pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      stale.push_back(name);
  }
  ::closedir(d);
  for (const QByteArray& name : stale) ::unlink((NativePath(folder) + name).constData());
}

// Every byte of `in` into `bytes`; the errno of the failure, 0 when all were read.
int ReadAllBytes(int in, std::vector<uint8_t>& bytes) {
  struct stat st {};
  bytes.clear();
  if (::fstat(in, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

// The folder's entry for the renamed file goes to the disk too; a folder that cannot be
// synced (some file systems) has nothing more to do.
void SyncFolder(const QString& path) {
  const int fd = ::open(NativePath(FolderForListing(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a stored name stands for: a symbolic link is rewritten where it points, as an
// in-place rewrite would write through it, and stays a link.
QString StoredTarget(const QString& path) {
  struct stat st {};
  if (::lstat(NativePath(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(NativePath(path).constData(), nullptr);
  if (real == nullptr) return path;
  const QString target = QFile::decodeName(real);
  std::free(real);
  return target;
}

}  // namespace

QString RewriteCopyPath(const QString& path) {
  return path + "~" + QString::number(::getpid()) + QString::fromLatin1(kCopySuffix);
}

void RecordFileRewrite::Open(const QString& path) { OpenCopy(path, true); }
void RecordFileRewrite::OpenEmpty(const QString& path) { OpenCopy(path, false); }

void RecordFileRewrite::OpenCopy(const QString& path, bool copyBytes) {
  Abandon();
  committed_ = false;
  path_ = path;
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  target_ = StoredTarget(path);
  RemoveStaleCopies(target_);

  // The stored file must be writable now, as an in-place rewrite would need it: a protected
  // file is refused here, where "再試行" runs the open again.
  const QByteArray stored = NativePath(target_);
  if (FileFaults::OnOpenForWriting(path)) throw RuntimeError(err::PermissionDenied);
  const int in = ::open(stored.constData(), O_RDWR | O_CLOEXEC);
  if (in < 0 && errno != ENOENT) throw RuntimeError(FileErrorNumber(errno, FileAction::Open));
  struct stat st {};
  if (in >= 0 && (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(in);
    throw RuntimeError(err::PathFileAccess);
  }

  const QString copyPath = RewriteCopyPath(target_);
  const int out = ::open(NativePath(copyPath).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    const int e = errno;
    if (in >= 0) ::close(in);
    throw RuntimeError(FileErrorNumber(e, FileAction::Open));
  }
  copyPath_ = copyPath;  // from here on, leaving removes it
  // The copy's records are held in memory, starting as the stored file's bytes, and go to the
  // disk in one write when the rewrite is committed.
  std::vector<uint8_t> bytes;
  int failure = 0;
  if (in >= 0) {
    if (copyBytes) failure = ReadAllBytes(in, bytes);
    // The stored file's owner and permissions go over to the file that replaces it (the owner
    // only where the process may give it away).
    if (failure == 0) {
      if (::fchown(out, st.st_uid, st.st_gid) != 0) {
        // Not ours to give: the new file stays the writer's.
      }
      ::fchmod(out, st.st_mode & 07777);
    }
    ::close(in);
  }
  ::close(out);
  if (failure != 0) {
    Abandon();
    throw RuntimeError(FileErrorNumber(failure, FileAction::Write));
  }
  try {
    copy_.Open(copyPath_);
    copy_.HoldInMemory(std::move(bytes));
  } catch (...) {
    Abandon();
    throw;
  }
}

void RecordFileRewrite::Commit() {
  if (committed_) return;
  if (copyPath_.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  if (copy_.IsOpen()) {
    copy_.Flush();
    copy_.Close();
  }
  if (const int32_t fault = FileFaults::OnReplace()) throw RuntimeError(fault);
  if (::rename(NativePath(copyPath_).constData(), NativePath(target_).constData()) != 0) {
    const int e = errno;
    throw RuntimeError(FileErrorNumber(e, FileAction::Write));
  }
  copyPath_.clear();
  committed_ = true;
  SyncFolder(target_);
}

void RecordFileRewrite::Abandon() noexcept {
  copy_.Discard();  // what it holds is never written: the copy goes
  if (!copyPath_.isEmpty()) {
    ::unlink(NativePath(copyPath_).constData());
    copyPath_.clear();
  }
}

}  // namespace platform
