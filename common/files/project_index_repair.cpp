/*
 * Compares the project index with the drawing files of its folder and gives projects the index
 * lacks an entry again. The folder scan groups files by project name, an entry is built for each
 * project that must be listed, and the repair joins these to what the stored index still holds.
 * The stored bytes are read raw, so that a piece of a record at the end is noticed. A damaged
 * index is copied aside before it is rewritten, and the user is told after the commit. The last
 * functions find out whether a name is already taken by an entry or a file.
 */
#include "common/files/project_index_repair.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "common/files/plan_file.h"
#include "common/forms/project_dialog_controls.h"
#include "platform/damaged_file.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "platform/record_file_rewrite.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "platform/ui.h"

namespace common {

using platform::Record;

namespace {

constexpr int kStructurePosition = 60;  // BuildingSettings(7) in the plan header
constexpr int kFloorsPosition = 63;     // BuildingSettings(9)

// The flag position of a project file's extension; 0 for a file no flag stands for.
int FlagOfExtension(const QString& ext) {
  // Keys are upper case and without the dot. The name pattern in ProjectsOnDisk also lets K0 and
  // K7 to K9 through; they are absent here, get 0 and are skipped.
  static const std::map<QString, int> flags = {
      {"M1", 1},  {"M2", 2},  {"M3", 3},  {"M4", 4},  {"M5", 5},  {"M6", 6},  {"M7", 7},
      {"M8", 8},  {"M9", 9},  {"HS", 10}, {"RS", 11}, {"K1", 12}, {"K2", 13}, {"K3", 14},
      {"K4", 15}, {"K5", 16}, {"K6", 17}, {"M0", 20}};
  const auto it = flags.find(ext);
  return it == flags.end() ? 0 : it->second;
}

// The values a well-formed entry may start with; any other first byte makes ReadStoredIndex call
// the whole index malformed.
bool IsMark(uint8_t b) { return b == '0' || b == '1' || b == ' ' || b == 0; }

struct ProjectOnDisk {
  QString name;
  std::vector<int> flags;
  QString plan;  // the ".M1", "" when there is none
  QDateTime newest;
  bool listed = false;  // a plan or a structural drawing: a project the index must hold
};

std::map<QString, ProjectOnDisk> ProjectsOnDisk(const QString& dataFolder) {
  std::map<QString, ProjectOnDisk> projects;
  static const QRegularExpression file(QStringLiteral("^(.{1,6})\\.(M[0-9]|HS|RS|K[0-9])$"));
  const QDir folder(dataFolder);
  for (const QFileInfo& info : folder.entryInfoList(QDir::Files)) {
    const QRegularExpressionMatch m = file.match(info.fileName());
    if (!m.hasMatch() || info.size() == 0) continue;
    const QString name = m.captured(1);
    // The index key is padded with blanks, so a name with blanks at its end could not be told from
    // the same name without them.
    if (name.trimmed() != name || !UsableFileBase(name)) continue;
    const QString ext = m.captured(2);
    const int flag = FlagOfExtension(ext);
    if (flag == 0) continue;
    ProjectOnDisk& p = projects[name];
    p.name = name;
    p.flags.push_back(flag);
    if (ext == QStringLiteral("M1")) p.plan = info.filePath();
    // Flag 1 is the .M1 plan, and 12 to 17 are .K1 to .K6. A project with only, say, .M2 or .HS
    // files is collected but not listed.
    if ((flag == 1 || (flag >= 12 && flag <= 17))) p.listed = true;
    if (!p.newest.isValid() || info.lastModified() > p.newest) p.newest = info.lastModified();
  }
  return projects;
}

ProjectIndexEntry EntryOf(const ProjectOnDisk& p) {
  ProjectIndexEntry e;
  e.InUse = "1";
  e.ProjectName = ProjectIndexKey(p.name);
  for (int flag : p.flags) e.SetFlag(flag, true);
  // These defaults hold when there is no plan, when it cannot be opened, or when it is shorter
  // than one record. Each header value below replaces its own default only when in range: a module
  // of 1000 leaves 1820, one of 2000 is taken.
  e.ModuleMm = 1820;
  e.StructureCode = 1;
  e.FloorCount = 2;
  e.ScaleCode = 1;
  e.RegisteredDate = IndexDate(p.newest.date());
  if (!p.plan.isEmpty()) {
    QFile f(p.plan);
    if (f.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = f.read(platform::kRecordLength);
      if (bytes.size() == static_cast<qsizetype>(platform::kRecordLength)) {
        Record h{};
        std::copy(bytes.begin(), bytes.end(), h.begin());
        const int16_t module = RecordInt(h, kPlanModulePosition);
        if (module >= 1800 && module <= 2010) e.ModuleMm = module;
        const int16_t structure = RecordInt(h, kStructurePosition);
        if (structure >= 1 && structure <= 7) e.StructureCode = static_cast<uint8_t>(structure);
        const int16_t floors = RecordInt(h, kFloorsPosition);
        if (floors >= 1 && floors <= 5) e.FloorCount = static_cast<uint8_t>(floors);
      }
    }
  }
  return e;
}

// The stored index as it stands: its whole records' entries, and whether it fits its format.
struct StoredIndex {
  std::vector<ProjectIndexEntry> entries;
  int32_t records = 0;
  bool malformed = false;
};

StoredIndex ReadStoredIndex(Guard& g, const QString& path) {
  StoredIndex s;
  QByteArray bytes;
  g.io([&] {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw platform::RuntimeError(platform::err::PermissionDenied);
    bytes = f.readAll();
  });
  const auto length = static_cast<size_t>(bytes.size());
  // A length of 600 bytes gives 2 whole records of 256 and 88 bytes over, so 12 entries are read
  // and the index is malformed.
  s.records = static_cast<int32_t>(length / platform::kRecordLength);
  s.malformed = length % platform::kRecordLength != 0;
  for (int32_t r = 0; r < s.records; ++r) {
    Record rec{};
    std::copy_n(bytes.begin() + static_cast<qsizetype>(r) * static_cast<qsizetype>(platform::kRecordLength),
                platform::kRecordLength, rec.begin());
    // The marks stand at bytes 0, 42, 84, 126, 168 and 210 of the record. A bad one marks the
    // whole file as malformed, yet the record's entries are still collected for RepairProjectIndex
    // to sift.
    for (int e = 0; e < kIndexEntriesPerRecord; ++e)
      if (!IsMark(rec[static_cast<size_t>(e * kIndexEntryLength)])) s.malformed = true;
    for (const ProjectIndexEntry& e : DecodeIndexRecord(rec)) s.entries.push_back(e);
  }
  return s;
}

}  // namespace

std::vector<ProjectIndexEntry> ProjectsMissingFromIndex(const QString& dataFolder,
                                                        const std::vector<ProjectIndexEntry>& entries) {
  std::vector<ProjectIndexEntry> missing;
  for (const auto& [name, p] : ProjectsOnDisk(dataFolder)) {
    if (!p.listed || FindProjectEntry(entries, name) >= 0) continue;
    missing.push_back(EntryOf(p));
  }
  return missing;
}

IndexRepair RepairProjectIndex(Guard& g, platform::Ui& ui, const QString& dataFolder) {
  IndexRepair repair;
  const QString path = ProjectIndexPath(dataFolder);
  if (!platform::FileExists(path)) return repair;
  // An emptied index holds no entry: the projects on disk get theirs back like any missing one.
  const StoredIndex stored = ReadStoredIndex(g, path);
  // What a damaged index still holds whole: the entries in use whose name could be a file's.
  std::vector<ProjectIndexEntry> kept;
  for (const ProjectIndexEntry& e : stored.entries) {
    if (!e.IsInUse()) continue;
    // Names are tested only in a malformed index; in a well-formed one every entry in use is kept,
    // even when its project has no file in the folder.
    if (stored.malformed && !UsableFileBase(platform::FromCp932(e.ProjectName))) continue;
    kept.push_back(e);
  }
  const std::vector<ProjectIndexEntry> missing = ProjectsMissingFromIndex(dataFolder, kept);
  if (!stored.malformed && missing.empty()) return repair;
  // A damaged index of a folder without projects holds none to lose: as any index without a
  // whole record, it is no index.
  if (kept.empty() && missing.empty()) return repair;

  if (stored.malformed) {
    repair.rebuilt = true;
    // Must come before the rewrite replaces the file. If the copy fails and that is ignored, the
    // kept path stays empty and the message leaves the copy out.
    g.io([&] { repair.kept = platform::KeepDamagedCopy(path); });
  }
  repair.restored = static_cast<int>(missing.size());
  std::vector<ProjectIndexEntry> list = kept;
  list.insert(list.end(), missing.begin(), missing.end());
  // As a save leaves it: the entries in use first, then free slots, never fewer records than
  // the file had, and a free slot at the end for the next project.
  size_t slotCount = std::max<size_t>(static_cast<size_t>(stored.records) * kIndexEntriesPerRecord,
                                  (list.size() + kIndexEntriesPerRecord - 1) / kIndexEntriesPerRecord *
                                      kIndexEntriesPerRecord);
  if (slotCount == 0) slotCount = kIndexEntriesPerRecord;
  // With 7 entries and one stored record, rounding up gives 12 slots, five of them free. With
  // exactly 6 entries the 6 slots would be full, so they become 12.
  if (list.size() == slotCount) slotCount += kIndexEntriesPerRecord;
  list.resize(slotCount);
  platform::RecordFileRewrite out;
  // Made from nothing: no byte of a part-record is carried over.
  g.io([&] { out.OpenEmpty(path); });
  for (size_t r = 0; r < slotCount / kIndexEntriesPerRecord; ++r) {
    IndexRecordEntries entries;
    for (size_t e = 0; e < kIndexEntriesPerRecord; ++e) entries[e] = list[r * kIndexEntriesPerRecord + e];
    const Record rec = EncodeIndexRecord(entries);
    g.io([&] { out.File().Write(static_cast<int32_t>(r + 1), rec); });
  }
  g.io([&] { out.Commit(); });
  ui.Beep();
  ui.MsgBox(IndexRepairMessage(repair), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
            QStringLiteral("ファイル確認"));
  return repair;
}

QString IndexRepairMessage(const IndexRepair& repair) {
  const QString index = QString::fromLatin1(kProjectIndexFileName);
  // A rebuild is reported first and without the number of restored projects, which is told only
  // for an index that was not damaged.
  if (repair.rebuilt) {
    QString text = index + QStringLiteral(" は壊れていたため、");
    if (!repair.kept.isEmpty()) text += QFileInfo(repair.kept).fileName() + QStringLiteral(" として残し、");
    return text + QStringLiteral("フォルダの図面から一覧を作り直しました｡");
  }
  if (repair.restored > 0)
    return index + QStringLiteral(" に無かった ") + QString::number(repair.restored) +
           QStringLiteral(" 件の図面を一覧に戻しました｡");
  return QString();
}

// Wider than the set that has flags: 10 + 2 + 10 + 10 = 32 extensions, with .K0, .K7 to .K9 and
// .S0 to .S9 among them. The dot is included because ProjectNameTaken compares from the dot on.
QStringList ProjectFileExtensions() {
  QStringList extensions;
  for (int d = 0; d <= 9; ++d) extensions << QStringLiteral(".M%1").arg(d);
  extensions << QStringLiteral(".HS") << QStringLiteral(".RS");
  for (int d = 0; d <= 9; ++d) extensions << QStringLiteral(".K%1").arg(d);
  for (int d = 0; d <= 9; ++d) extensions << QStringLiteral(".S%1").arg(d);
  return extensions;
}

bool ProjectNameTaken(Guard& g, const QString& dataFolder, const QString& name) {
  const QString bare = TrimTrailingBlanks(name);
  if (bare.isEmpty()) return false;
  // Both sides are put in upper case, so abc is taken when ABC exists in the index or as a project
  // file.
  const QString upper = bare.toUpper();
  if (platform::FileExists(ProjectIndexPath(dataFolder))) {
    for (const ProjectIndexEntry& e : ReadProjectIndex(g, dataFolder)) {
      if (!e.IsInUse()) continue;
      if (TrimTrailingBlanks(platform::FromCp932(e.ProjectName)).toUpper() == upper) return true;
    }
  }
  const QStringList extensions = ProjectFileExtensions();
  for (const QString& file : QDir(dataFolder).entryList(QDir::Files)) {
    const qsizetype dot = file.lastIndexOf('.');
    // Skips names without a dot (-1) and names whose only dot comes first (0), which have no base
    // to compare.
    if (dot <= 0) continue;
    if (file.left(dot).toUpper() == upper && extensions.contains(file.mid(dot), Qt::CaseInsensitive))
      return true;
  }
  return false;
}

}  // namespace common
