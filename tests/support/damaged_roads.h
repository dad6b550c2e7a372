#pragma once
// What the damaged-file road tables check after a road, for both programs: the damaged file is
// byte for byte as it was, or it was told (once, the damaged-file box naming it) and its kept
// copy equals those bytes; only the damaged file is told; no file that held bytes is gone or
// emptied (a file the road saved may change); an emptied file may be replaced.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "platform/scripted_ui.h"
#include "tests/support/damaged_bytes.h"

namespace ralvik_test {

// Every file under `folder` with its bytes, by path.
inline std::map<QString, QByteArray> FolderBytes(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[path] = FileBytes(path);
  }
  return files;
}

// Copies every file of `from` (and of its DATA folder) into `to`, emptied first.
inline void CopyProgramFolder(const QString& from, const QString& to) {
  QDir(to).removeRecursively();
  QDir().mkpath(to + "/DATA");
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = to + "/" + QDir(from).relativeFilePath(path);
    QFile::copy(path, target);
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

// Damages the file at `path` (a file of the scratch program folder `folder`) and returns every
// file of the folder as it then stands; nothing when the damage leaves the file as it was (a
// file of one record is not cut by 300 bytes).
inline std::optional<std::map<QString, QByteArray>> DamageInFolder(const QString& folder, const QString& path,
                                                                   Damage damage, std::mt19937& rng, int position) {
  const QByteArray whole = FileBytes(path);
  const QByteArray damaged = Damaged(whole, damage, rng, std::max(position, 0));
  if (damaged == whole) return std::nullopt;
  PutFileBytes(path, damaged);
  return FolderBytes(folder);
}

// Points a program at the sample project of the scratch program folder, nothing told yet.
template <class Program>
void OpenSampleIn(Program& P, const QString& folder) {
  P.ProgramFolder = folder + "/";
  P.Folders(1) = folder + "/DATA/";
  P.ProjectName = QStringLiteral("SAMPLE");
  P.DamagedFiles.told.clear();
}

// A box that tells of a damaged file: the damaged-file box, or the index's own (kept aside and
// rebuilt; entries of projects on disk put back).
inline bool TellsOfDamage(const QString& prompt) {
  return prompt.contains(QStringLiteral(" は壊れているため読み込めません｡")) ||
         prompt.contains(QStringLiteral(" は壊れていたため、")) ||
         prompt.contains(QStringLiteral("件の図面を一覧に戻しました｡"));
}

inline int DamagedBoxesNaming(const std::vector<platform::BoxCall>& boxes, const QString& name) {
  int n = 0;
  for (const platform::BoxCall& b : boxes)
    if (b.prompt.startsWith(name + QLatin1Char(' ')) && TellsOfDamage(b.prompt)) ++n;
  return n;
}

// `damaged` held its damaged bytes before the road; `before` is every file then.
inline void ExpectNothingLost(const std::map<QString, QByteArray>& before,
                              const std::vector<platform::BoxCall>& boxes, const QString& damaged) {
  QString shown;
  for (const platform::BoxCall& b : boxes) shown += QStringLiteral("\n  [") + b.title + "] " + b.prompt;
  SCOPED_TRACE("boxes shown:" + shown.toStdString());
  int told = 0;
  bool restored = false;
  for (const platform::BoxCall& b : boxes) {
    if (TellsOfDamage(b.prompt)) ++told;
    restored = restored || b.prompt.contains(QStringLiteral("件の図面を一覧に戻しました｡"));
  }
  EXPECT_EQ(told, DamagedBoxesNaming(boxes, QFileInfo(damaged).fileName()))
      << "a file that was not damaged was told";
  EXPECT_LE(told, 1) << "told more than once";
  for (const auto& [path, bytes] : before) {
    if (bytes.isEmpty()) continue;  // no drawing: nothing to lose
    const QString name = QFileInfo(path).fileName();
    // A file the road saved may change; none that held bytes is gone or emptied.
    EXPECT_FALSE(FileBytes(path).isEmpty()) << name.toStdString() << " lost";
    // A short settings file that a registration completed keeps what it held in front.
    if (path != damaged || FileBytes(path).startsWith(bytes)) continue;
    EXPECT_EQ(told, 1) << name.toStdString() << " changed without a word";
    // Entries put back into an index that was whole add to it: it is not kept aside.
    if (!restored) {
      EXPECT_EQ(FileBytes(path + "~damaged"), bytes) << name.toStdString() << " changed, its bytes not kept";
    }
  }
}

}  // namespace ralvik_test
