/*
 * Reads a file whole and stores its bytes under the first free copy name beside it, unless a copy
 * met on the way already holds the same bytes. The listing of copies builds on the same name
 * pattern, so the two must change together. Failures leave as RuntimeError numbers.
 */
#include "platform/damaged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

QString CopyName(const QString& path, int n) {
  return n <= 1 ? path + QStringLiteral("~damaged") : path + QStringLiteral("~damaged") + QString::number(n);
}

QByteArray ReadAll(const QString& path, int32_t failure) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw RuntimeError(failure);
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) throw RuntimeError(err::DeviceIo);
  return bytes;
}

}  // namespace

QString DamagedCopyName(const QString& path) { return CopyName(path, 1); }

QStringList DamagedCopiesOf(const QString& path) {
  QStringList copies;
  const QFileInfo info(path);
  const QString base = info.fileName() + QStringLiteral("~damaged");
  const QDir folder = info.dir();
  for (const QString& name : folder.entryList({base + QStringLiteral("*")}, QDir::Files)) {
    const QString tail = name.mid(base.size());
    // The bare suffix counts, and so does a numeric tail: "x~damaged2" is listed, "x~damagedold"
    // is not.
    bool number = tail.isEmpty();
    if (!number) tail.toInt(&number);
    if (number) copies << folder.filePath(name);
  }
  return copies;
}

QString KeepDamagedCopy(const QString& path) {
  if (!FileExists(path)) throw RuntimeError(err::FileNotFound);
  const QByteArray bytes = ReadAll(path, err::PermissionDenied);
  for (int n = 1;; ++n) {
    const QString copy = CopyName(path, n);
    const QFileInfo there(copy);
    if (there.exists()) {
      // Comparing sizes first spares reading a copy that cannot be equal.
      if (there.isFile() && there.size() == bytes.size() && ReadAll(copy, err::DeviceIo) == bytes)
        return copy;
      continue;  // a different file of that name: never overwritten
    }
    QFile out(copy);
    // NewOnly refuses a name that came into being after the check above, so nothing is overwritten
    // even then.
    if (!out.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
      throw RuntimeError(FolderExists(FolderOf(copy).isEmpty() ? QStringLiteral(".") : FolderOf(copy))
                             ? err::PermissionDenied
                             : err::PathNotFound);
    }
    // The flush brings out a failure of buffered bytes before the name is returned. A partial copy
    // is removed, or it would occupy its name and be passed over as a different file.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
      out.close();
      out.remove();
      throw RuntimeError(err::DiskFull);
    }
    out.close();
    return copy;
  }
}

}  // namespace platform
