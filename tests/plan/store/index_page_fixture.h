#pragma once
// The main window as the start-up leaves it, with helpers to put project indexes and project
// files into folders and to look at what a folder holds, for the tests of the project dialog,
// its index pages and the general settings dialog.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <initializer_list>
#include <vector>

#include "common/files/project_index.h"
#include "plan/store/form_file.h"
#include "plan/store/form_kihon.h"
#include "tests/plan/shell/shell_fixture.h"

namespace store_test {

using common::ProjectIndexEntry;

inline ProjectIndexEntry Entry(const char* name, int floors = 2, int structure = 1,
                               int module = 1820, const char* date = "240315",
                               std::initializer_list<int> flags = {1, 2}) {
  ProjectIndexEntry e;
  e.InUse = "1";
  e.ProjectName = common::ProjectIndexKey(QString::fromUtf8(name));
  e.FloorCount = static_cast<uint8_t>(floors);
  e.StructureCode = static_cast<uint8_t>(structure);
  e.ModuleMm = static_cast<int16_t>(module);
  e.ScaleCode = 1;
  e.RegisteredDate = date;
  for (int p : flags) e.SetFlag(p, true);
  return e;
}

inline ProjectIndexEntry FreeEntry() { return ProjectIndexEntry{}; }

// Writes the entries six a record (the last record filled up with free entries).
inline void WriteIndex(const QString& folder, std::vector<ProjectIndexEntry> entries) {
  while (entries.empty() || entries.size() % common::kIndexEntriesPerRecord != 0)
    entries.push_back(FreeEntry());
  QFile f(common::ProjectIndexPath(folder));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (size_t r = 0; r < entries.size() / common::kIndexEntriesPerRecord; ++r) {
    common::IndexRecordEntries rec;
    for (size_t e = 0; e < rec.size(); ++e) rec[e] = entries[r * rec.size() + e];
    const platform::Record bytes = common::EncodeIndexRecord(rec);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
}

inline std::vector<ProjectIndexEntry> ReadIndex(const QString& folder) {
  std::vector<ProjectIndexEntry> entries;
  QFile f(common::ProjectIndexPath(folder));
  if (!f.open(QIODevice::ReadOnly)) return entries;
  const QByteArray all = f.readAll();
  for (qsizetype at = 0; at + 256 <= all.size(); at += 256) {
    platform::Record r{};
    std::copy(all.begin() + at, all.begin() + at + 256, r.begin());
    for (const ProjectIndexEntry& e : common::DecodeIndexRecord(r)) entries.push_back(e);
  }
  return entries;
}

inline void Touch(const QString& path, const QByteArray& bytes = QByteArray(256, '\x01')) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Every file under a folder, by path relative to it, with its size: "AB.M1 256".
inline QStringList Listing(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files << QDir(folder).relativeFilePath(path) + " " + QString::number(QFileInfo(path).size());
  }
  files.sort();
  return files;
}

class StoreDialogTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    data = dir.path() + "/DATA/";
  }

  // The project dialog, loaded as the main window loads it (its set-up has run).
  plan::FormFile& LoadFormFile() {
    P.FormFile.SetFactory([this] { return new plan::FormFile(P, P.MainWindow); });
    return P.FormFile();
  }
  plan::FormKihon& LoadFormKihon() {
    P.FormKihon.SetFactory([this] { return new plan::FormKihon(P, P.MainWindow); });
    return P.FormKihon();
  }

  // The texts of row r: No., name, floors, structure, module, date, then the 12 mark cells
  // in the order of the page's columns.
  static QStringList Row(const plan::FormFile& f, int r) {
    QStringList texts{f.Label20[r]->text()};
    for (QLabel* cell : f.RowCells(r)) texts << cell->text();
    return texts;
  }

  QString data;
};

}  // namespace store_test
