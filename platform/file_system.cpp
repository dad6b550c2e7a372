/*
 * Wraps the POSIX file calls and turns their failures into RuntimeError numbers. Questions about a
 * name go through one stat helper, which follows symbolic links, so a link is judged by its
 * target. The actions reject an empty name first, then translate errno through a shared table that
 * also depends on what was being done.
 */
#include "platform/file_system.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime_error.h"

namespace platform {

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

int32_t FileErrorNumber(int posixErrno, FileAction action) {
  switch (posixErrno) {
    case ENOENT:
    case ENOTDIR:
      // A missing path component is "path not found" only while opening; during a read or write it
      // becomes an access error.
      return action == FileAction::Open ? err::PathNotFound : err::PathFileAccess;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return err::PermissionDenied;
    case ENAMETOOLONG:
      return err::BadFileNameOrNumber;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return action == FileAction::Read ? err::DeviceIo : err::DiskFull;
    case EIO:
      return err::DeviceIo;
    default:
      return err::PathFileAccess;
  }
}

QString FolderOf(const QString& path) {
  // Trailing slashes go first, so "/a/b/" gives "/a/" and not itself; "/" alone is kept and gives
  // "/".
  QString p = path;
  while (p.size() > 1 && p.endsWith('/')) p.chop(1);
  const qsizetype slash = p.lastIndexOf('/');
  return slash < 0 ? QString() : p.left(slash + 1);
}

namespace {

bool StatOf(const QString& path, struct stat& st) {
  if (path.isEmpty()) return false;
  return ::stat(NativePath(path).constData(), &st) == 0;
}

bool FolderOfExists(const QString& path) {
  const QString folder = FolderOf(path);
  // A bare name lies in the current folder, which is taken as present.
  return folder.isEmpty() || FolderExists(folder);
}

}  // namespace

int64_t FileLength(const QString& path) {
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  struct stat st {};
  if (!StatOf(path, st) || S_ISDIR(st.st_mode)) throw RuntimeError(err::FileNotFound);
  return static_cast<int64_t>(st.st_size);
}

void DeleteFile(const QString& path) {
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  struct stat st {};
  if (!StatOf(path, st) || S_ISDIR(st.st_mode)) {
    // stat fails alike for a missing file and a missing folder, so the folder is asked about
    // separately to pick the number.
    throw RuntimeError(FolderOfExists(path) ? err::FileNotFound : err::PathNotFound);
  }
  if (::unlink(NativePath(path).constData()) != 0) {
    // Saved at once, since later calls may change errno.
    const int e = errno;
    // ENOENT here means the file vanished after the check above; the table would report it as an
    // access error.
    throw RuntimeError(e == ENOENT ? err::FileNotFound : FileErrorNumber(e, FileAction::Write));
  }
}

bool FileExists(const QString& path) {
  struct stat st {};
  return StatOf(path, st) && S_ISREG(st.st_mode);
}

bool FolderExists(const QString& path) {
  struct stat st {};
  return StatOf(path, st) && S_ISDIR(st.st_mode);
}

void MakeFolder(const QString& path) {
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  if (::mkdir(NativePath(path).constData(), 0777) != 0) {
    const int e = errno;
    throw RuntimeError(e == EEXIST ? err::PathFileAccess : FileErrorNumber(e, FileAction::Open));
  }
}

}  // namespace platform
