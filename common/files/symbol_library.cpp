/*
 * Reads the symbol libraries record by record and hands back the entries that count as used. The
 * codecs turn one 256-byte record into a fixed array of slots by taking its fields in stored
 * order. The readers check the number asked for, open the file if it exists, test its record
 * count, work out the symbol's record numbers and filter the decoded slots through each type's
 * Used(). A bad number, a missing file and a file that is too short all give an empty list, so a
 * caller cannot tell them apart. Each call opens its own file, and no state is kept between calls.
 */
#include "common/files/symbol_library.h"

#include <optional>

#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace common {

using platform::Record;
using platform::RecordFile;
using platform::RecordReader;

// Follows the stored order, in which each height stands behind its point: the second point is
// fields 4 and 5, not 3 and 4. A number outside 1-7 gives 0.
int16_t LineSymbolEntry::Field(int n) const {
  switch (n) {
    case 1: return x1;
    case 2: return y1;
    case 3: return upper;
    case 4: return x2;
    case 5: return y2;
    case 6: return lower;
    case 7: return attribute;
    default: return 0;
  }
}

// ---- record codecs ----

std::array<QString, kDirectoryEntriesPerRecord> DecodeDirectoryRecord(const Record& r) {
  std::array<QString, kDirectoryEntriesPerRecord> names;
  RecordReader in(r);
  for (QString& name : names) {
    name = in.Text(kLibraryNameBytes);
    // Name and skip together must make up 17 bytes, or each later name in the record would start
    // at the wrong place.
    in.Skip(kDirectoryEntryBytes - kLibraryNameBytes);  // nine bytes nobody interprets
  }
  return names;
}

std::array<PlanSymbolEntry, kPlanSymbolEntriesPerRecord> DecodePlanSymbolRecord(const Record& r) {
  std::array<PlanSymbolEntry, kPlanSymbolEntriesPerRecord> entries;
  RecordReader in(r);
  for (PlanSymbolEntry& e : entries) {
    e.x1 = in.Int16();
    e.y1 = in.Int16();
    e.x2 = in.Int16();
    e.y2 = in.Int16();
    e.kind = in.Int16();
    e.param = in.Int16();
  }
  return entries;
}

std::array<LineSymbolEntry, kLineSymbolEntriesPerRecord> DecodeLineSymbolRecord(const Record& r) {
  std::array<LineSymbolEntry, kLineSymbolEntriesPerRecord> entries;
  RecordReader in(r);
  // The reader only moves forward, so these lines must keep the stored order, with `upper` between
  // the two points.
  for (LineSymbolEntry& e : entries) {
    e.x1 = in.Int16();
    e.y1 = in.Int16();
    e.upper = in.Int16();
    e.x2 = in.Int16();
    e.y2 = in.Int16();
    e.lower = in.Int16();
    e.attribute = in.Int16();
  }
  return entries;
}

std::array<std::string, kFittingNamesPerRecord> DecodeFittingNameRecord(const Record& r) {
  std::array<std::string, kFittingNamesPerRecord> names;
  RecordReader in(r);
  // Kept undecoded because the two name views cut at different places, one by bytes and one by
  // characters.
  for (std::string& name : names) name = in.Bytes(kFittingNameBytes);
  return names;
}

std::array<FittingShapeSegment, kFittingSegmentsPerRecord> DecodeFittingShapeRecord(
    const Record& r) {
  std::array<FittingShapeSegment, kFittingSegmentsPerRecord> segments;
  RecordReader in(r);
  for (FittingShapeSegment& s : segments) {
    s.x1 = in.Int16();
    s.y1 = in.Int16();
    s.x2 = in.Int16();
    s.y2 = in.Int16();
  }
  return segments;
}

std::array<PatternLine, kPatternLinesPerRecord> DecodePatternRecord(const Record& r) {
  std::array<PatternLine, kPatternLinesPerRecord> lines;
  RecordReader in(r);
  for (PatternLine& l : lines) {
    l.x1 = in.Int16();
    l.y1 = in.Int16();
    l.x2 = in.Int16();
    l.y2 = in.Int16();
    l.kind = in.Int16();
  }
  return lines;
}

QString FittingShortName(const std::string& entry28) {
  // Cut before decoding, so the 8 bytes give at most four double-byte characters.
  return platform::FromCp932(std::string_view(entry28).substr(0, kFittingShortNameBytes));
}

QString FittingFullName(const std::string& entry28) {
  // Cut after decoding. 28 bytes of double-byte text are 14 characters and pass whole; 28
  // single-byte characters lose their last ten.
  return platform::FromCp932(entry28).left(kFittingFullNameChars);
}

// ---- readers ----

namespace {

// A library opened for reading only when it is there: a reader must not leave an empty file
// behind where the library is missing.
std::optional<RecordFile> OpenExisting(const QString& path) {
  if (!platform::FileExists(path)) return std::nullopt;
  return RecordFile(path);
}

// Guards the record arithmetic: symbol 0 would give record 4 in the plan library and record 3 in
// the paired layouts, which both belong to the directory.
bool ValidSymbolNumber(int n) { return n >= 1 && n <= kLibrarySymbols; }

// The used lines of the two pattern-layout records of symbol n, a kind of 0 read as 1.
std::vector<PatternLine> ReadPatternPair(const QString& path, int n, int32_t atLeastRecords) {
  std::vector<PatternLine> lines;
  if (!ValidSymbolNumber(n)) return lines;
  auto file = OpenExisting(path);
  if (!file || file->Records() < atLeastRecords) return lines;
  for (int k = 0; k < 2; ++k) {
    // `l` is a copy, so its kind can be changed below before it is stored.
    for (PatternLine l : DecodePatternRecord(file->Read(FirstPairRecordOf(n) + k))) {
      if (!l.Used()) continue;
      if (l.kind == 0) l.kind = 1;
      lines.push_back(l);
    }
  }
  return lines;
}

}  // namespace

int32_t LibraryRecordCount(const QString& path) {
  auto file = OpenExisting(path);
  return file ? file->Records() : 0;
}

std::vector<QString> ReadLibraryNames(const QString& path, int32_t moreThanRecords) {
  std::vector<QString> names;
  auto file = OpenExisting(path);
  // The limit itself still reads as empty: with 4, a file holding nothing but its directory gives
  // no names, while with 3 the four directory records are enough.
  if (!file || file->Records() <= moreThanRecords) return names;
  names.reserve(kLibrarySymbols);
  for (int r = 1; r <= kDirectoryRecords; ++r)
    for (const QString& name : DecodeDirectoryRecord(file->Read(r))) names.push_back(name);
  return names;
}

std::vector<PlanSymbolEntry> ReadPlanSymbol(const QString& path, int n, int32_t atLeastRecords) {
  std::vector<PlanSymbolEntry> entries;
  if (!ValidSymbolNumber(n)) return entries;
  auto file = OpenExisting(path);
  if (!file) return entries;
  // The default need grows with n: symbol 1 asks for 5 records and symbol 60 for 64, so a
  // shortened file still serves its first symbols.
  const int32_t need = atLeastRecords > 0 ? atLeastRecords : PlanSymbolRecordOf(n);
  if (file->Records() < need) return entries;
  for (const PlanSymbolEntry& e : DecodePlanSymbolRecord(file->Read(PlanSymbolRecordOf(n))))
    if (e.Used()) entries.push_back(e);
  return entries;
}

std::vector<LineSymbolEntry> ReadLineSymbol(const QString& path, int n, int32_t atLeastRecords) {
  std::vector<LineSymbolEntry> entries;
  if (!ValidSymbolNumber(n)) return entries;
  auto file = OpenExisting(path);
  if (!file) return entries;
  const int32_t records = file->Records();
  // A given count is one test for both records; without it the loop tests each record by itself.
  // Symbol 5 has records 13 and 14, so a file of 13 records then gives the first half of the
  // symbol.
  if (atLeastRecords > 0 && records < atLeastRecords) return entries;
  for (int k = 0; k < 2; ++k) {
    const int r = FirstPairRecordOf(n) + k;
    // The picker reads each of the two records only when the file holds it.
    if (atLeastRecords <= 0 && records < r) break;
    for (const LineSymbolEntry& e : DecodeLineSymbolRecord(file->Read(r)))
      if (e.Used()) entries.push_back(e);
  }
  return entries;
}

std::vector<QString> ReadFittingNames(const QString& path, FittingNameView view) {
  std::vector<QString> names;
  auto file = OpenExisting(path);
  if (!file || file->Records() <= kFittingNameRecords - 1) return names;
  names.reserve(kFittingKinds);
  for (int r = 1; r <= kFittingNameRecords; ++r)
    for (const std::string& raw : DecodeFittingNameRecord(file->Read(r)))
      names.push_back(view == FittingNameView::Short ? FittingShortName(raw)
                                                     : FittingFullName(raw));
  return names;
}

std::vector<FittingShapeSegment> ReadFittingShape(const QString& path, int k,
                                                  int32_t atLeastRecords) {
  std::vector<FittingShapeSegment> segments;
  if (k < 1 || k > kFittingKinds) return segments;
  auto file = OpenExisting(path);
  if (!file) return segments;
  const int first = FittingShapeRecordOf(k);
  // By default the kind's last record must be there: 16 records for kind 1, 506 for kind 99.
  const int32_t need =
      atLeastRecords > 0 ? atLeastRecords : first + kFittingShapeRecordsPerKind - 1;
  if (file->Records() < need) return segments;
  for (int r = first; r < first + kFittingShapeRecordsPerKind; ++r)
    for (const FittingShapeSegment& s : DecodeFittingShapeRecord(file->Read(r)))
      if (s.Used()) segments.push_back(s);
  return segments;
}

std::vector<PatternLine> ReadPatternSymbol(const QString& path, int n, int32_t atLeastRecords) {
  // The default asks for the second record of the pair, such as record 6 for symbol 1. It is
  // worked out before n is checked, which does no harm as ReadPatternPair rejects a bad n first.
  return ReadPatternPair(path, n, atLeastRecords > 0 ? atLeastRecords : FirstPairRecordOf(n) + 1);
}

std::vector<PatternLine> ReadDetailSymbol(const QString& path, int n) {
  return ReadPatternPair(path, n, 2);
}

}  // namespace common
