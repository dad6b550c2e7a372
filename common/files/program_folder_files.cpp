#include "common/files/program_folder_files.h"

#include <QFileInfo>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/files/symbol_library.h"
#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/timber_name_file.h"
#include "platform/record_file.h"
#include "platform/text_codec.h"

namespace common {

namespace {

using platform::Record;

// Bytes that read back as themselves: no stray trail byte, no lead byte cut off, no byte
// sequence CP932 does not hold.
bool IsCp932Text(std::string_view bytes) {
  return platform::ToCp932(platform::FromCp932(bytes)) == bytes;
}

bool DirectoryFits(const Record& r) {
  for (int e = 0; e < kDirectoryEntriesPerRecord; ++e) {
    const auto* at = reinterpret_cast<const char*>(r.data()) + e * kDirectoryEntryBytes;
    if (!IsCp932Text(std::string_view(at, kLibraryNameBytes))) return false;
  }
  return true;
}

bool PlanSymbolRecordFits(const Record& r) {
  for (const PlanSymbolEntry& e : DecodePlanSymbolRecord(r))
    if (e.Used() && (e.kind > 399 || e.kind % 100 < 1 || e.kind % 100 > 19)) return false;
  return true;
}

bool LineSymbolRecordFits(const Record& r) {
  for (const LineSymbolEntry& e : DecodeLineSymbolRecord(r))
    if (e.Used() && e.attribute > kSymbolArc) return false;
  return true;
}

// A circle's kind is 10 × (100 + its end angle in hundredths of a radian) and a digit: at most
// a whole turn.
constexpr int16_t kPatternLastCircleKind = 10 * (100 + 629) + 9;

bool PatternRecordFits(const Record& r) {
  for (const PatternLine& l : DecodePatternRecord(r))
    if (l.Used() && (l.kind < 0 || (l.kind > 12 && l.kind < kPatternCircleBase) || l.kind > kPatternLastCircleKind))
      return false;
  return true;
}

bool FittingNameRecordFits(const Record& r) {
  for (const std::string& name : DecodeFittingNameRecord(r))
    if (!IsCp932Text(name)) return false;
  return true;
}

bool TimberNameRecordFits(const Record& r) {
  for (const TimberNameEntry& e : DecodeTimberNameRecord(r))
    if (!IsCp932Text(e.Name) || !IsCp932Text(e.Grade)) return false;
  return true;
}

bool MemberSettingRecordFits(const Record& r) {
  for (const MemberSettingEntry& e : DecodeMemberSettingRecord(r).Entries)
    if (!IsCp932Text(e.Species) || !IsCp932Text(e.Grade)) return false;
  return true;
}

// The test of record r (1 = first) of a file of the program folder, by the file's name.
using RecordTest = std::function<bool(int32_t, const Record&)>;

bool TestOf(const QString& name, RecordTest& fits) {
  const QString n = name.toUpper();
  auto library = [](std::function<bool(const Record&)> body) -> RecordTest {
    return [body](int32_t r, const Record& rec) { return r <= kDirectoryRecords ? DirectoryFits(rec) : body(rec); };
  };
  if (n == kPlanSymbolLibraryFile) {
    fits = library(PlanSymbolRecordFits);
  } else if (n == kLineSymbolLibraryFile) {
    fits = library(LineSymbolRecordFits);
  } else if (n == kPatternSymbolLibraryFile || n == kDetailSymbolLibraryFile) {
    fits = library(PatternRecordFits);
  } else if (n == kFittingShapeLibraryFile) {
    fits = [](int32_t r, const Record& rec) { return r > kFittingNameRecords || FittingNameRecordFits(rec); };
  } else if (n == kPitchSizeFile) {
    // Every value reads: one outside its field's rule opens as the field's fallback, one of 0
    // or below stands for the drawing's default. Only a cut record is damage.
    fits = [](int32_t, const Record&) { return true; };
  } else if (n == kTimberNameFile) {
    fits = [](int32_t r, const Record& rec) { return r > kTimberNameRecords || TimberNameRecordFits(rec); };
  } else if (n == kMemberSettingFile) {
    fits = [](int32_t r, const Record& rec) { return r > kMemberSettingRecords || MemberSettingRecordFits(rec); };
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ProgramFolderFileDamaged(const QString& path) {
  RecordTest fits;
  if (!TestOf(QFileInfo(path).fileName(), fits)) return false;
  const QFileInfo info(path);
  if (!info.exists() || info.size() == 0) return false;
  if (info.size() % platform::kRecordLength != 0) return true;
  platform::RecordFile file;
  if (!file.OpenExisting(path)) return false;  // unreadable: the reader's own error report
  const int32_t records = file.Records();
  for (int32_t r = 1; r <= records; ++r)
    if (!fits(r, file.Read(r))) return true;
  return false;
}

QString ReadableProgramFolderFile(Guard& g, const QString& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path.toStdString(), error);
  if (error) return path;  // missing: read as missing
  const auto time = std::filesystem::last_write_time(path.toStdString(), error);
  // What a check found, by file, size and time: a library read at every placement or outline
  // is checked once, not read whole each time. Stamps in nanoseconds, so a file damaged anew
  // is checked anew.
  struct Checked {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    bool damaged;
  };
  static std::map<QString, Checked> checked;
  auto it = checked.find(path);
  if (it == checked.end() || it->second.size != size || it->second.time != time)
    it = checked.insert_or_assign(path, Checked{size, time, ProgramFolderFileDamaged(path)}).first;
  if (!it->second.damaged) return path;
  g.damaged(path);
  return QString();
}

}  // namespace common
