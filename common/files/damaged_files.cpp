/*
 * Records damaged files in the caller's log and shows a message for each new pair of path and
 * content digest.
 */
#include "common/files/damaged_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/ui.h"

namespace common {

bool DamagedFileLog::Met(const QString& path) const {
  return std::find(met.begin(), met.end(), path) != met.end();
}

QString DamagedFileMessage(const QString& path, const QString& kept) {
  QString text = QFileInfo(path).fileName() + QStringLiteral(" は壊れているため読み込めません｡");
  if (!kept.isEmpty())
    text += QStringLiteral("\r\n元のファイルは ") + QFileInfo(kept).fileName() +
            QStringLiteral(" として残しました｡");
  return text;
}

void TellDamagedFile(platform::Ui& ui, DamagedFileLog& log, const QString& path, const QString& kept) {
  // Comes before the early return below, so a file the user already knows about still counts as
  // met in this load.
  if (!log.Met(path)) log.met.push_back(path);
  QByteArray digest;
  QFile f(kept.isEmpty() ? path : kept);
  // A file that cannot be opened keeps the empty digest, and is then reported once under that.
  if (f.open(QIODevice::ReadOnly)) digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
  if (!log.told.insert({path, digest}).second) return;
  ui.Beep();
  ui.MsgBox(DamagedFileMessage(path, kept), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
            QStringLiteral("ファイル確認"));
}

}  // namespace common
