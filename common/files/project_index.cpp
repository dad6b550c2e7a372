/*
 * Turns the records of the project index into entries and back, and builds the index's reads,
 * searches, single-entry changes and saves on those two steps. A save takes three calls:
 * ReadIndexWorkingList packs the entries in use to the front, RecordIndexSave fills in one of them
 * in memory, and WriteIndexWorkingList stores the whole list. Nothing is remembered between calls.
 * Both functions that write work on a rewrite, which must be committed before the index changes.
 */
#include "common/files/project_index.h"

#include "common/vb/vb_numeric.h"
#include "platform/damaged_file.h"
#include "platform/file_system.h"
#include "platform/record_file_rewrite.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"

namespace common {

using platform::Record;
using platform::RecordFile;
using platform::RecordReader;
using platform::RecordWriter;

bool ProjectIndexEntry::Flag(int position) const {
  return position >= 1 && position <= kDrawingFlagCount &&
         DrawingFlags[static_cast<size_t>(position - 1)] == '1';
}

void ProjectIndexEntry::SetFlag(int position, bool on) {
  // Checked before anything is touched, so a bad position leaves the entry unchanged.
  if (position < 1 || position > kDrawingFlagCount)
    throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
  // Pads or cuts the text to 23 characters, which keeps the subscript below in range.
  DrawingFlags.resize(kDrawingFlagCount, '0');
  DrawingFlags[static_cast<size_t>(position - 1)] = on ? '1' : '0';
}

// The reads must follow the stored field order, since each starts where the last ended. One entry
// takes 1 + 6 + 1 + 1 + 2 + 2 + 6 + 23 = 42 bytes, so six take 252 and the record's last 4 bytes
// stay unread.
IndexRecordEntries DecodeIndexRecord(const Record& r) {
  IndexRecordEntries entries;
  RecordReader in(r);
  for (ProjectIndexEntry& e : entries) {
    e.InUse = in.Bytes(1);
    e.ProjectName = in.Bytes(6);
    e.FloorCount = static_cast<uint8_t>(in.Bytes(1)[0]);
    e.StructureCode = static_cast<uint8_t>(in.Bytes(1)[0]);
    e.ModuleMm = in.Int16();
    e.ScaleCode = in.Int16();
    e.RegisteredDate = in.Bytes(6);
    e.DrawingFlags = in.Bytes(kDrawingFlagCount);
  }
  return entries;
}

Record EncodeIndexRecord(const IndexRecordEntries& entries) {
  Record r{};  // the filler bytes stay zero
  RecordWriter out(r);
  for (const ProjectIndexEntry& e : entries) {
    out.Bytes(e.InUse, 1, ' ');
    out.Bytes(e.ProjectName, 6, ' ');
    out.Bytes(std::string(1, static_cast<char>(e.FloorCount)), 1);
    out.Bytes(std::string(1, static_cast<char>(e.StructureCode)), 1);
    out.Int16(e.ModuleMm);
    out.Int16(e.ScaleCode);
    out.Bytes(e.RegisteredDate, 6, ' ');
    out.Bytes(e.DrawingFlags, kDrawingFlagCount, ' ');
  }
  return r;
}

std::string ProjectIndexKey(const QString& projectName) {
  return platform::FixedCp932(projectName.left(6), 6);
}

QString ProjectIndexPath(const QString& dataFolder) {
  return dataFolder + QString::fromLatin1(kProjectIndexFileName);
}

namespace {

// Opens the index to read it; a folder without one reads as an empty index, and none is made.
void OpenIndexForReading(Guard& g, RecordFile& file, const QString& dataFolder) {
  g.io([&] { file.OpenExisting(ProjectIndexPath(dataFolder)); });
}

int32_t IndexRecords(Guard& g, const RecordFile& file) {
  int32_t n = 0;
  if (file.IsOpen()) g.io([&] { n = file.Records(); });
  return n;
}

}  // namespace

std::vector<ProjectIndexEntry> ReadProjectIndex(Guard& g, const QString& dataFolder) {
  RecordFile file;
  OpenIndexForReading(g, file, dataFolder);
  const int32_t n = IndexRecords(g, file);
  std::vector<ProjectIndexEntry> entries;
  for (int32_t r = 1; r <= n; ++r) {
    // Starts as zeros, so a read that fails and is ignored yields six entries whose InUse is not
    // "1", and later records keep their places in the list.
    Record rec{};
    g.io([&] { rec = file.Read(r); });
    for (const ProjectIndexEntry& e : DecodeIndexRecord(rec)) entries.push_back(e);
  }
  g.io([&] { file.Close(); });
  return entries;
}

int FindProjectEntry(const std::vector<ProjectIndexEntry>& entries, const QString& projectName) {
  const std::string key = ProjectIndexKey(projectName);
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].IsInUse() && entries[i].ProjectName == key) return static_cast<int>(i);
  return -1;
}

IndexWorkingList ReadIndexWorkingList(Guard& g, const QString& dataFolder) {
  RecordFile file;
  OpenIndexForReading(g, file, dataFolder);
  const int32_t n = IndexRecords(g, file);
  IndexWorkingList list;
  std::vector<ProjectIndexEntry> inUse;
  bool lastInUse = false;
  for (int32_t r = 1; r <= n; ++r) {
    Record rec{};
    g.io([&] { rec = file.Read(r); });
    const IndexRecordEntries entries = DecodeIndexRecord(rec);
    for (const ProjectIndexEntry& e : entries)
      if (e.IsInUse()) inUse.push_back(e);
    // Only the very last slot matters: if it is free, the packed entries number at most 6n - 1 and
    // a free slot is certain. With two records and slot 12 in use, 12 slots become 18.
    if (r == n) lastInUse = entries[kIndexEntriesPerRecord - 1].IsInUse();
  }
  g.io([&] { file.Close(); });
  // Room for every entry of the file, and one record more when the file is full, so that a
  // free slot is always there for a new project.
  size_t slotCount = n == 0 ? kIndexEntriesPerRecord : static_cast<size_t>(n) * kIndexEntriesPerRecord;
  if (lastInUse) slotCount += kIndexEntriesPerRecord;
  list.entries.assign(slotCount, ProjectIndexEntry{});
  for (size_t i = 0; i < inUse.size() && i < slotCount; ++i) list.entries[i] = inUse[i];
  return list;
}

void RecordIndexSave(IndexWorkingList& list, const QString& projectName, const IndexSaveFacts& facts) {
  const std::string key = ProjectIndexKey(projectName);
  const std::string blank(6, ' ');
  ProjectIndexEntry* entry = nullptr;
  // The entries in use come before the free slots, so the first blank name means the project is
  // not listed yet. A gap between entries in use would stop the search too early and enter the
  // project twice.
  for (ProjectIndexEntry& slot : list.entries) {
    if (slot.ProjectName == key) {
      entry = &slot;
      break;
    }
    if (slot.ProjectName == blank) {
      slot.InUse.assign(1, '1');
      slot.ProjectName = key;
      entry = &slot;
      break;
    }
  }
  if (entry == nullptr) {
    // A list made by ReadIndexWorkingList always ends in free slots; a hand-made one may not.
    list.entries.resize(list.entries.size() + kIndexEntriesPerRecord);
    // Taken after the resize, which may move the entries. When 12 slots grow to 18, this is index
    // 12, the first new one.
    entry = &list.entries[list.entries.size() - kIndexEntriesPerRecord];
    entry->InUse.assign(1, '1');
    entry->ProjectName = key;
  }
  entry->SetFlag(facts.flagPosition, true);
  entry->RegisteredDate = IndexDate(facts.date);
  entry->FloorCount = facts.floorCount;
  // The field is one byte: without the check, 300 would be stored as 44.
  if (facts.structureCode < 0 || facts.structureCode > 255)
    throw platform::RuntimeError(platform::err::Overflow);
  entry->StructureCode = static_cast<uint8_t>(facts.structureCode);
  entry->ModuleMm = facts.moduleMm;
  entry->ScaleCode = 1;
}

void WriteIndexWorkingList(Guard& g, const QString& dataFolder, const IndexWorkingList& list) {
  platform::RecordFileRewrite out;
  g.io([&] { out.Open(ProjectIndexPath(dataFolder)); });
  RecordFile& file = out.File();
  // Whole records only: the list must hold a multiple of six slots, as those from
  // ReadIndexWorkingList do, or the slots left over would not be written.
  const size_t records = list.entries.size() / kIndexEntriesPerRecord;
  for (size_t r = 0; r < records; ++r) {
    IndexRecordEntries entries;
    for (size_t e = 0; e < kIndexEntriesPerRecord; ++e)
      entries[e] = list.entries[r * kIndexEntriesPerRecord + e];
    const Record rec = EncodeIndexRecord(entries);
    g.io([&] { file.Write(static_cast<int32_t>(r + 1), rec); });
  }
  g.io([&] { out.Commit(); });
}

uint8_t IndexFloorCount(const ContentBoxes& boxes, int buildingFloors) {
  // The first plane found from the top decides, and lower ones are not tried after it. With planes
  // 2 and 4 drawn, a building of 4 floors gives 4, but one of 3 floors gives 2, not 3.
  for (int i = 5; i >= 2; --i) {
    const ContentBox& b = boxes(i);
    if (b[1] - b[0] != 0 && b[3] - b[2] != 0) return static_cast<uint8_t>(i > buildingFloors ? 2 : i);
  }
  return 2;
}

std::string IndexDate(const QDate& date) {
  return date.toString(QStringLiteral("yyMMdd")).toStdString();
}

int PlanDrawingFlagPosition(int kind) {
  // Indexed by kind, with slot 0 a filler: kinds 1 to 3 keep their number, 4 to 8 move up by one,
  // 9 goes to 4, 10 to 20, 11 to 10 and 12 to 11. The answer 0 is no position, and SetFlag throws
  // on it.
  static constexpr int kPositions[13] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 4, 20, 10, 11};
  return kind >= 1 && kind <= 12 ? kPositions[kind] : 0;
}

bool HasProjectIndex(Guard& g, const QString& dataFolder) {
  const QString path = ProjectIndexPath(dataFolder);
  if (!platform::FileExists(path)) return false;
  int64_t length = 0;
  g.io([&] { length = platform::FileLength(path); });
  if (length >= static_cast<int64_t>(platform::kRecordLength)) return true;
  // Without a whole record it lists nothing; bytes it holds are kept aside before it goes, and
  // stay where they are when no copy could be made (the failure answered with "ignore").
  if (length > 0) {
    // Set only after the copy has returned, so a copy that failed leaves it false and the delete
    // is not reached.
    bool kept = false;
    g.io([&] {
      platform::KeepDamagedCopy(path);
      kept = true;
    });
    if (!kept) return false;
  }
  g.io([&] { platform::DeleteFile(path); });
  return false;
}

std::vector<ProjectIndexEntry> ProjectsInUse(Guard& g, const QString& dataFolder) {
  std::vector<ProjectIndexEntry> list;
  if (!HasProjectIndex(g, dataFolder)) return list;
  for (const ProjectIndexEntry& e : ReadProjectIndex(g, dataFolder))
    if (e.IsInUse()) list.push_back(e);
  return list;
}

bool ChangeProjectEntry(Guard& g, const QString& dataFolder, const QString& projectName,
                        const std::function<void(ProjectIndexEntry&)>& change) {
  const QString path = ProjectIndexPath(dataFolder);
  if (!platform::FileExists(path)) return false;
  const std::string key = ProjectIndexKey(projectName);
  platform::RecordFileRewrite out;
  g.io([&] { out.Open(path); });
  RecordFile& file = out.File();
  int32_t n = 0;
  g.io([&] { n = file.Records(); });
  for (int32_t r = 1; r <= n; ++r) {
    Record rec{};
    g.io([&] { rec = file.Read(r); });
    IndexRecordEntries entries = DecodeIndexRecord(rec);
    for (ProjectIndexEntry& e : entries) {
      if (!e.IsInUse() || e.ProjectName != key) continue;
      change(e);
      // The record is the unit of writing, so the five neighbours go back with the changed entry.
      // The entry refers into the array, so encoding after the call picks up the change.
      const Record changed = EncodeIndexRecord(entries);
      g.io([&] { file.Write(r, changed); });
      g.io([&] { out.Commit(); });
      return true;
    }
  }
  // Returning without a commit leaves the stored index as it was.
  return false;
}

QString IndexStructureText(int code) {
  static constexpr const char* kTexts[] = {"木造", "2×4", "鉄骨", "ＲＣ", "SRC", "組積"};
  if (code < 1 || code > 6) code = 1;
  return QString::fromUtf8(kTexts[code - 1]);
}

}  // namespace common
