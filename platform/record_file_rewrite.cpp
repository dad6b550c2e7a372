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

// Copies every byte of `in` to `out`; the errno of the failure, 0 when all went over.
int CopyBytes(int in, int out) {
  std::vector<char> buffer(1 << 17);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    ssize_t done = 0;
    while (done < n) {
      const ssize_t w = ::write(out, buffer.data() + done, static_cast<size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += w;
    }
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

namespace {

// Makes the copy of the stored file `path` beside it (empty when `copyBytes` is false or there
// is no stored file yet), with the stored file's owner and permissions; the copy's name, to be
// opened by the caller. `target` is set to the file the name stands for.
QString PrepareCopy(const QString& path, bool copyBytes, QString& target) {
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  target = StoredTarget(path);
  RemoveStaleCopies(target);

  // The stored file must be writable now, as an in-place rewrite would need it: a protected
  // file is refused here, where "再試行" runs the open again.
  const QByteArray stored = NativePath(target);
  if (FileFaults::OnOpenForWriting(path)) throw RuntimeError(err::PermissionDenied);
  const int in = ::open(stored.constData(), O_RDWR | O_CLOEXEC);
  if (in < 0 && errno != ENOENT) throw RuntimeError(FileErrorNumber(errno, FileAction::Open));
  struct stat st {};
  if (in >= 0 && (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(in);
    throw RuntimeError(err::PathFileAccess);
  }

  const QString copyPath = RewriteCopyPath(target);
  const int out = ::open(NativePath(copyPath).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    const int e = errno;
    if (in >= 0) ::close(in);
    throw RuntimeError(FileErrorNumber(e, FileAction::Open));
  }
  int failure = 0;
  if (in >= 0) {
    if (copyBytes) failure = CopyBytes(in, out);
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
    ::unlink(NativePath(copyPath).constData());
    throw RuntimeError(FileErrorNumber(failure, FileAction::Write));
  }
  return copyPath;
}

// Renames the finished copy over the stored file in one step.
void ReplaceStored(const QString& copyPath, const QString& target) {
  if (const int32_t fault = FileFaults::OnReplace()) throw RuntimeError(fault);
  if (::rename(NativePath(copyPath).constData(), NativePath(target).constData()) != 0) {
    const int e = errno;
    throw RuntimeError(FileErrorNumber(e, FileAction::Write));
  }
  SyncFolder(target);
}

// Closes the copy and removes it; the stored file stays as it was.
template <class File>
void DiscardCopy(File& copy, QString& copyPath) noexcept {
  try {
    copy.Close();
  } catch (...) {
    // The copy goes all the same.
  }
  if (!copyPath.isEmpty()) {
    ::unlink(NativePath(copyPath).constData());
    copyPath.clear();
  }
}

}  // namespace

void RecordFileRewrite::OpenCopy(const QString& path, bool copyBytes) {
  Abandon();
  committed_ = false;
  path_ = path;
  copyPath_ = PrepareCopy(path, copyBytes, target_);  // from here on, leaving removes it
  try {
    copy_.Open(copyPath_);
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
  ReplaceStored(copyPath_, target_);
  copyPath_.clear();
  committed_ = true;
}

void RecordFileRewrite::Abandon() noexcept { DiscardCopy(copy_, copyPath_); }

void TextFileRewrite::Open(const QString& path) {
  Abandon();
  committed_ = false;
  path_ = path;
  copyPath_ = PrepareCopy(path, false, target_);  // from here on, leaving removes it
  try {
    copy_.OpenOutput(copyPath_);
  } catch (...) {
    Abandon();
    throw;
  }
}

void TextFileRewrite::Commit() {
  if (committed_) return;
  if (copyPath_.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  if (copy_.IsOpen()) copy_.Close();
  ReplaceStored(copyPath_, target_);
  copyPath_.clear();
  committed_ = true;
}

void TextFileRewrite::Abandon() noexcept { DiscardCopy(copy_, copyPath_); }

}  // namespace platform
