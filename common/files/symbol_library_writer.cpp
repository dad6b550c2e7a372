/*
 * Turns symbol, fitting and pattern definitions into fixed-size records, writes such records as a
 * numbered record file, and checks separately whether the definitions keep the readers' rules.
 * Data runs from a definition list through one of the whole-library builders, which cut it into
 * record-sized slices for the encoders, to WriteLibraryFile. The builders do not call the checks:
 * they pass over numbers out of range and throw std::length_error on overfull entries, while the
 * checks collect every finding as a message. A caller that wants those messages must therefore run
 * the check before building. No state is kept between calls.
 */
#include "common/files/symbol_library_writer.h"

#include <map>
#include <set>
#include <stdexcept>

#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace common {

using platform::Record;
using platform::RecordWriter;

// ---- record encoders ----

namespace {

// Each encoder calls this before it touches its record, so an overfull list throws instead of
// running past the last slot. A shorter list, or an empty one, passes.
template <typename T>
void RequireAtMost(const std::vector<T>& items, std::size_t n, const char* what) {
  if (items.size() > n) throw std::length_error(std::string("too many ") + what + " for a record");
}

}  // namespace

// The loop runs over every slot, not just the names given, because an absent name is still written
// as an empty text field. The entry encoders below differ: they stop after the last entry and
// leave the rest of the record as it was initialised.
Record EncodeDirectoryRecord(const std::vector<QString>& names) {
  RequireAtMost(names, kDirectoryEntriesPerRecord, "names");
  Record r{};
  RecordWriter out(r);
  for (int e = 0; e < kDirectoryEntriesPerRecord; ++e) {
    out.Text(e < static_cast<int>(names.size()) ? names[e] : QString(), kLibraryNameBytes);
    out.Skip(kDirectoryEntryBytes - kLibraryNameBytes);  // nine bytes nobody reads: zeros
  }
  return r;
}

// An entry takes six 16-bit fields in exactly this order, and nothing separates one entry from the
// next. Changing the order changes the file format. An empty list gives an all-zero record, the
// same as an unused symbol.
Record EncodePlanSymbolRecord(const std::vector<PlanSymbolEntry>& entries) {
  RequireAtMost(entries, kPlanSymbolEntriesPerRecord, "plan symbol entries");
  Record r{};
  RecordWriter out(r);
  for (const PlanSymbolEntry& e : entries)
    out.Int16(e.x1).Int16(e.y1).Int16(e.x2).Int16(e.y2).Int16(e.kind).Int16(e.param);
  return r;
}

// Seven 16-bit fields an entry. The upper height stands between the two points, not beside the
// lower one, so the fields cannot be grouped by meaning without breaking the layout.
Record EncodeLineSymbolRecord(const std::vector<LineSymbolEntry>& entries) {
  RequireAtMost(entries, kLineSymbolEntriesPerRecord, "line symbol entries");
  Record r{};
  RecordWriter out(r);
  for (const LineSymbolEntry& e : entries)
    out.Int16(e.x1).Int16(e.y1).Int16(e.upper).Int16(e.x2).Int16(e.y2).Int16(e.lower).Int16(
        e.attribute);
  return r;
}

// Like the directory, this fills every slot, with empty text where no name was passed, so a short
// slice from the end of the name list is fine.
Record EncodeFittingNameRecord(const std::vector<QString>& names) {
  RequireAtMost(names, kFittingNamesPerRecord, "fitting names");
  Record r{};
  RecordWriter out(r);
  for (int e = 0; e < kFittingNamesPerRecord; ++e)
    out.Text(e < static_cast<int>(names.size()) ? names[e] : QString(), kFittingNameBytes);
  return r;
}

// Four 16-bit fields a segment, with no kind or count stored. The unused slots stay zero, and
// since a segment counts only with y2 above 0, they read as absent.
Record EncodeFittingShapeRecord(const std::vector<FittingShapeSegment>& segments) {
  RequireAtMost(segments, kFittingSegmentsPerRecord, "fitting segments");
  Record r{};
  RecordWriter out(r);
  for (const FittingShapeSegment& s : segments) out.Int16(s.x1).Int16(s.y1).Int16(s.x2).Int16(s.y2);
  return r;
}

// Five 16-bit fields a line, the kind last. A circle goes through the same fields: centre in x1
// and y1, radius in x2, start angle in y2 and the end angle coded in the kind.
Record EncodePatternRecord(const std::vector<PatternLine>& lines) {
  RequireAtMost(lines, kPatternLinesPerRecord, "pattern lines");
  Record r{};
  RecordWriter out(r);
  for (const PatternLine& l : lines) out.Int16(l.x1).Int16(l.y1).Int16(l.x2).Int16(l.y2).Int16(l.kind);
  return r;
}

// ---- whole files ----

namespace {

// The 60 directory names by symbol number, then the four directory records.
template <typename Definition>
void AppendDirectory(std::vector<Record>& records, const std::vector<Definition>& symbols) {
  // Slot n - 1 holds the name of symbol n, whatever the order of the definitions. Numbers without
  // a definition keep an empty name, numbers outside the range are ignored, and of two definitions
  // with the same number the later one wins, as it does for their entries.
  std::vector<QString> names(kLibrarySymbols);
  for (const Definition& d : symbols)
    if (d.number >= 1 && d.number <= kLibrarySymbols) names[d.number - 1] = d.name;
  for (int r = 0; r < kDirectoryRecords; ++r)
    records.push_back(EncodeDirectoryRecord(
        std::vector<QString>(names.begin() + r * kDirectoryEntriesPerRecord,
                             names.begin() + (r + 1) * kDirectoryEntriesPerRecord)));
}

// Takes up to `count` items starting at `from`, clamped to the end of the list. With 7 items, from
// 5 and count 5 this gives items 5 and 6; from 10 it gives an empty list.
template <typename T>
std::vector<T> Slice(const std::vector<T>& items, std::size_t from, std::size_t count) {
  // Must come before the iterator arithmetic: begin() + from would otherwise point past the end of
  // a short list, which is undefined.
  if (from >= items.size()) return {};
  return std::vector<T>(items.begin() + from, items.begin() + std::min(items.size(), from + count));
}

// Records of the two-record layout (line symbols, patterns): symbol n at 2n + 3 and 2n + 4.
template <typename Definition, typename Entries, typename Encode>
std::vector<Record> PairLibraryRecords(const std::vector<Definition>& symbols, Entries entriesOf,
                                       std::size_t perRecord, Encode encode) {
  // The directory is appended first and the vector is then grown to its full size. Growing it
  // first would put the directory behind the symbol records, because AppendDirectory uses
  // push_back.
  std::vector<Record> records;
  records.reserve(kDirectoryRecords + 2 * kLibrarySymbols);
  AppendDirectory(records, symbols);
  records.resize(kDirectoryRecords + 2 * kLibrarySymbols, Record{});
  for (const Definition& d : symbols) {
    if (d.number < 1 || d.number > kLibrarySymbols) continue;
    const auto& items = entriesOf(d);
    // Checked here because the two slices below reach only the first 2 * perRecord items. Anything
    // beyond that would be dropped without the encoder noticing.
    if (items.size() > 2 * perRecord) throw std::length_error("too many entries for a symbol");
    // Record numbers start at 1 and vector indices at 0. Symbol 1 has records 5 and 6, stored at
    // indices 4 and 5, hence `first - 1` and `first`. Both are always written, so a repeated
    // number leaves nothing of the earlier definition behind.
    const int first = FirstPairRecordOf(d.number);
    records[first - 1] = encode(Slice(items, 0, perRecord));
    records[first] = encode(Slice(items, perRecord, perRecord));
  }
  return records;
}

}  // namespace

// One record a symbol, so no slicing is needed: the encoder itself throws when a symbol has too
// many entries. The resize leaves zero records for the numbers nobody defined.
std::vector<Record> PlanSymbolLibraryRecords(const std::vector<PlanSymbolDefinition>& symbols) {
  std::vector<Record> records;
  AppendDirectory(records, symbols);
  records.resize(kPlanSymbolLibraryRecords, Record{});
  for (const PlanSymbolDefinition& d : symbols)
    if (d.number >= 1 && d.number <= kLibrarySymbols)
      records[PlanSymbolRecordOf(d.number) - 1] = EncodePlanSymbolRecord(d.entries);
  return records;
}

// The lambda returns a reference so that the entries are not copied for each symbol.
std::vector<Record> LineSymbolLibraryRecords(const std::vector<LineSymbolDefinition>& symbols) {
  return PairLibraryRecords(
      symbols, [](const LineSymbolDefinition& d) -> const auto& { return d.entries; },
      kLineSymbolEntriesPerRecord, EncodeLineSymbolRecord);
}

std::vector<Record> PatternLibraryRecords(const std::vector<PatternDefinition>& patterns) {
  return PairLibraryRecords(
      patterns, [](const PatternDefinition& d) -> const auto& { return d.lines; },
      kPatternLinesPerRecord, EncodePatternRecord);
}

std::vector<Record> FittingShapeLibraryRecords(const std::vector<FittingDefinition>& fittings) {
  // Names are placed by kind, so the fittings may come in any order. Slice then cuts the list into
  // name records and copes with a last one that is only partly filled.
  std::vector<QString> names(kFittingKinds);
  for (const FittingDefinition& f : fittings)
    if (f.kind >= 1 && f.kind <= kFittingKinds) names[f.kind - 1] = f.name;
  std::vector<Record> records;
  records.reserve(kFittingShapeLibraryRecords);
  for (int r = 0; r < kFittingNameRecords; ++r)
    records.push_back(EncodeFittingNameRecord(Slice(
        names, static_cast<std::size_t>(r) * kFittingNamesPerRecord, kFittingNamesPerRecord)));
  records.resize(kFittingShapeLibraryRecords, Record{});
  for (const FittingDefinition& f : fittings) {
    if (f.kind < 1 || f.kind > kFittingKinds) continue;
    // Without this the loop below would drop the segments beyond the last record of the kind,
    // since it asks for a fixed number of slices.
    if (f.segments.size() > static_cast<std::size_t>(kFittingMaxSegments))
      throw std::length_error("too many segments for a fitting shape");
    // All records of the kind are written even when the segments end early; the remaining slices
    // are empty and encode to zeros. Segment order is kept, so the frame stays first in the first
    // record.
    for (int k = 0; k < kFittingShapeRecordsPerKind; ++k)
      records[FittingShapeRecordOf(f.kind) - 1 + k] = EncodeFittingShapeRecord(
          Slice(f.segments, static_cast<std::size_t>(k) * kFittingSegmentsPerRecord,
                kFittingSegmentsPerRecord));
  }
  return records;
}

// The records arrive complete, so a length error from the builders has been thrown before the old
// file is removed. Record i of the vector becomes record i + 1 of the file.
void WriteLibraryFile(const QString& path, const std::vector<Record>& records) {
  if (platform::FileExists(path)) platform::DeleteFile(path);
  platform::RecordFile file(path);
  for (std::size_t i = 0; i < records.size(); ++i)
    file.Write(static_cast<int32_t>(i + 1), records[i]);
  file.Close();
}

// ---- rules ----

QString CheckLibraryName(const QString& name, std::size_t bytes, std::size_t cleanCut) {
  for (QChar c : name)
    if (c.unicode() < 0x20) return QStringLiteral("the name holds a control character");
  // The name is converted to CP932 and back. A character the code page lacks does not survive the
  // round trip, so the comparison finds it. This has to precede the length check, which counts
  // converted bytes and not characters.
  const std::string cp932 = platform::ToCp932(name);
  if (platform::FromCp932(cp932) != name)
    return QStringLiteral("the name holds a character that Shift_JIS cannot hold");
  if (cp932.size() > bytes)
    return QStringLiteral("the name takes %1 bytes, more than %2").arg(cp932.size()).arg(bytes);
  // Walk the characters: one must not start at the last byte before the cut and need two.
  for (std::size_t i = 0; i < cp932.size();) {
    // Lead bytes can only be told apart by walking from the start, because a trail byte may look
    // like a lead byte. With a cut at 10, a double-byte character at offset 8 ends on the cut and
    // passes; one at offset 9 would be split and is refused.
    const std::size_t n = platform::IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
    if (i < cleanCut && i + n > cleanCut)
      return QStringLiteral("a double-byte character straddles byte %1 of the name").arg(cleanCut);
    i += n;
  }
  return {};
}

namespace {

// Collects messages under one entry's heading.
class Problems {
 public:
  void Add(const QString& where, const QString& what) { list_ << where + QStringLiteral(": ") + what; }
  // Moves the list out, so it belongs at the very end of a check.
  QStringList Take() { return std::move(list_); }

 private:
  QStringList list_;
};

// The name is substituted last, so a "%1" inside it is not taken for a placeholder by a later
// arg().
QString SymbolHeading(const QString& file, const char* what, int number, const QString& name) {
  return QStringLiteral("%1 %2 %3 \"%4\"").arg(file, QString::fromLatin1(what)).arg(number).arg(name);
}

// The index counts from 0 and the message from 1: index 0 is shown as entry 1. The symbol heading
// is joined with + and not through arg(), so percent signs in a name stay as they are.
QString EntryHeading(const QString& symbol, const char* what, std::size_t i) {
  return symbol + QStringLiteral(", %1 %2").arg(QString::fromLatin1(what)).arg(i + 1);
}

// The edges count as inside. The corners must be in order: with x1 above x2 no point would pass,
// which is why the callers test the frame before relying on this.
bool Inside(int x, int y, int fx1, int fy1, int fx2, int fy2) {
  return x >= fx1 && x <= fx2 && y >= fy1 && y <= fy2;
}

// The checks every numbered library shares: number range and uniqueness, a sound name, a
// frame, and an entry count the records can hold.
template <typename Definition>
bool CheckSymbolHead(Problems& p, std::set<int>& seen, const Definition& d, const QString& head,
                     std::size_t entries, std::size_t maxEntries) {
  // False tells the caller to skip the entries. Name problems are reported but leave it true,
  // since the entries can still be examined. An empty entry list must make it false, because the
  // callers go on to take entries.front().
  bool ok = true;
  if (d.number < 1 || d.number > kLibrarySymbols) {
    p.Add(head, QStringLiteral("the number must lie in 1 to 60"));
    ok = false;
  } else if (!seen.insert(d.number).second) {
    p.Add(head, QStringLiteral("the number is used twice"));
    ok = false;
  }
  if (d.name.trimmed().isEmpty()) p.Add(head, QStringLiteral("the name is empty"));
  // With the cut equal to the byte limit the straddle test cannot fire, as a longer name has been
  // refused already. Only fitting names have a shorter cut.
  const QString nameProblem = CheckLibraryName(d.name, kLibraryNameBytes, kLibraryNameBytes);
  if (!nameProblem.isEmpty()) p.Add(head, nameProblem);
  if (entries == 0) {
    p.Add(head, QStringLiteral("a symbol needs at least its frame"));
    ok = false;
  }
  if (entries > maxEntries) {
    p.Add(head, QStringLiteral("%1 entries, more than the %2 its records hold")
                    .arg(entries).arg(maxEntries));
    ok = false;
  }
  return ok;
}

// Expects the kind without its hundreds, so 309 must arrive as 9. For these kinds the second point
// is not compared with the frame.
bool IsPointKind(int kindMod100) { return kindMod100 == 3 || kindMod100 == 9 || kindMod100 == 10; }

// The end angle of an arc code (field 5 of a line symbol, the kind of a pattern circle) in
// hundredths of a radian, as the readers decode it.
int ArcEndHundredths(int code) { return code / 10 - 100; }

// 2π in thousandths of a radian, the unit of start angles. End angles are in hundredths, so their
// limit in the checks is 629, the same turn rounded up.
constexpr int kFullTurn = 6283;

}  // namespace

QStringList CheckPlanSymbols(const std::vector<PlanSymbolDefinition>& symbols) {
  Problems p;
  std::set<int> seen;
  for (const PlanSymbolDefinition& d : symbols) {
    const QString head = SymbolHeading(kPlanSymbolLibraryFile, "symbol", d.number, d.name);
    if (!CheckSymbolHead(p, seen, d, head, d.entries.size(), kPlanSymbolEntriesPerRecord)) continue;
    const PlanSymbolEntry& f = d.entries.front();
    bool frameSound = true;  // without a sound frame, "outside" says nothing
    for (std::size_t i = 0; i < d.entries.size(); ++i) {
      const PlanSymbolEntry& e = d.entries[i];
      const QString at = EntryHeading(head, i == 0 ? "frame, entry" : "entry", i);
      // The kind splits into element and variant: 305 gives 5 and 3 and passes, 105 fails on its
      // hundreds, and 300 and 320 fail because the element would be 0 or 20.
      const int kind = e.kind % 100, hundreds = e.kind / 100;
      if (e.kind < 1 || kind < 1 || kind > 19 || (hundreds != 0 && hundreds != 3)) {
        p.Add(at, QStringLiteral("kind %1 is not an element kind (1-19, or 301-319 for a bay "
                                 "window); an entry of kind 0 or less would be skipped")
                      .arg(e.kind));
        // Only a bad kind on the frame itself turns the outside test off; a bad kind further down
        // costs just that entry.
        frameSound = frameSound && i > 0;
        continue;
      }
      if (i == 0) {
        if (IsPointKind(kind))
          p.Add(at, QStringLiteral("the frame needs two points, kind %1 has one").arg(e.kind));
        if (!(e.x1 < e.x2 && e.y1 < e.y2)) {
          p.Add(at, QStringLiteral("the frame must run from its upper left to its lower right "
                                   "corner"));
          frameSound = false;
        }
        continue;
      }
      if (frameSound && (!Inside(e.x1, e.y1, f.x1, f.y1, f.x2, f.y2) ||
                         (!IsPointKind(kind) && !Inside(e.x2, e.y2, f.x1, f.y1, f.x2, f.y2))))
        p.Add(at, QStringLiteral("lies outside the frame"));
      if (kind == 4 || kind == 5 || kind == 11) {
        // The ten-thousands digit is the end code and the thousands digit the side. 21000 gives
        // end 2 and side 1, valid for kind 4 only; 12000 gives side 2 and is refused. The lower
        // three digits are not looked at.
        const int end = e.param / 10000, side = (e.param / 1000) % 10;
        if (e.param < 0 || end > 2 || (end == 2 && kind != 4) || side > 1)
          p.Add(at, QStringLiteral("opening code %1: the end code must be 0 or 1 (2 for a double "
                                   "door) and the side code 0 or 1")
                        .arg(e.param));
      }
      if (kind == 2) {
        // The panel count is the thousands digit: 3000 means three panels, 1000 is refused, and a
        // digit of 0 is accepted.
        const int panels = (e.param / 1000) % 10;
        if (e.param < 0 || (panels != 0 && (panels < 2 || panels > 4)))
          p.Add(at, QStringLiteral("sliding door code %1: the panel count must be 2, 3 or 4")
                        .arg(e.param));
      }
      if (kind >= 12 && kind <= 17 && e.param <= 0)
        p.Add(at, QStringLiteral("a section column needs its size in mm"));
    }
  }
  return p.Take();
}

QStringList CheckLineSymbols(const std::vector<LineSymbolDefinition>& symbols) {
  Problems p;
  std::set<int> seen;
  for (const LineSymbolDefinition& d : symbols) {
    const QString head = SymbolHeading(kLineSymbolLibraryFile, "symbol", d.number, d.name);
    if (!CheckSymbolHead(p, seen, d, head, d.entries.size(), kLineSymbolMaxEntries)) continue;
    const LineSymbolEntry& f = d.entries.front();
    // Worked out before the loop because it depends on the first entry alone. The loop still
    // reports what is wrong with the frame; this flag only keeps the other entries from being
    // measured against it.
    const bool frameSound = f.attribute >= 1 && f.attribute <= 4 && f.x1 < f.x2 && f.y1 < f.y2;
    for (std::size_t i = 0; i < d.entries.size(); ++i) {
      const LineSymbolEntry& e = d.entries[i];
      const QString at = EntryHeading(head, i == 0 ? "frame, entry" : "entry", i);
      if (e.attribute < 1 || e.attribute > 6) {
        p.Add(at, QStringLiteral("attribute %1 is not 1 to 6; an entry of 0 or less would be "
                                 "skipped")
                      .arg(e.attribute));
        continue;
      }
      if (i == 0) {
        if (e.attribute > 4)
          p.Add(at, QStringLiteral("the frame must be a two-point part (attribute 1 to 4)"));
        else if (!(e.x1 < e.x2 && e.y1 < e.y2))
          p.Add(at, QStringLiteral("the frame must run from its upper left to its lower right "
                                   "corner"));
        continue;
      }
      if (!e.IsCircle()) {
        if (frameSound && (!Inside(e.x1, e.y1, f.x1, f.y1, f.x2, f.y2) ||
                           !Inside(e.x2, e.y2, f.x1, f.y1, f.x2, f.y2)))
          p.Add(at, QStringLiteral("lies outside the frame"));
        if (e.upper < 0 || e.lower < 0) p.Add(at, QStringLiteral("a height is negative"));
        continue;
      }
      if (frameSound && !Inside(e.x1, e.y1, f.x1, f.y1, f.x2, f.y2))
        p.Add(at, QStringLiteral("the centre lies outside the frame"));
      if (e.Radius() <= 0) p.Add(at, QStringLiteral("the radius must be above 0"));
      if (e.StartAngle() < 0 || e.StartAngle() > kFullTurn)
        p.Add(at, QStringLiteral("start angle %1 is not 0 to 6283").arg(e.StartAngle()));
      // The code is checked in two parts. 2575 has last digit 5 and end 257 - 100 = 157, that is
      // 1.57 radians; 995 gives -1 and is refused. A negative code is tested on its own since its
      // remainder would be negative too.
      const int last = e.EndCode() % 10, end = ArcEndHundredths(e.EndCode());
      if (e.EndCode() < 0 || (last != 5 && last != 4) || end < 0 || end > 629)
        p.Add(at, QStringLiteral("end code %1 must be 1005 + the end angle in steps of 10 "
                                 "(last digit 5, or 4 for angles that stay when turned)")
                      .arg(e.EndCode()));
    }
  }
  return p.Take();
}

QStringList CheckFittings(const std::vector<FittingDefinition>& fittings) {
  Problems p;
  std::map<int, const FittingDefinition*> byKind;
  for (const FittingDefinition& d : fittings) {
    const QString head = QStringLiteral("%1 kind %2 \"%3\"").arg(kFittingShapeLibraryFile).arg(d.kind).arg(d.name);
    if (d.kind < 1 || d.kind > kFittingKinds) {
      p.Add(head, QStringLiteral("the kind must lie in 1 to 99"));
      continue;
    }
    // The kind is recorded before its name and segments are looked at, so a fitting with a faulty
    // shape is not reported again as missing by the sweep at the end.
    if (!byKind.emplace(d.kind, &d).second) {
      p.Add(head, QStringLiteral("the kind is given twice"));
      continue;
    }
    if (d.name.trimmed().isEmpty()) p.Add(head, QStringLiteral("the name is empty"));
    const QString nameProblem = CheckLibraryName(d.name, kFittingNameBytes, kFittingShortNameBytes);
    if (!nameProblem.isEmpty()) p.Add(head, nameProblem);
    // Counts characters, not bytes: a name of half-width characters can fit its byte field and
    // still be too long to be shown in full.
    if (d.name.size() > kFittingFullNameChars)
      p.Add(head, QStringLiteral("the name has %1 characters; only %2 are shown")
                      .arg(d.name.size()).arg(kFittingFullNameChars));
    if (d.segments.empty()) {
      p.Add(head, QStringLiteral("a fitting needs its shape, the frame first"));
      continue;
    }
    if (d.segments.size() > static_cast<std::size_t>(kFittingMaxSegments)) {
      p.Add(head, QStringLiteral("%1 segments, more than the %2 its five records hold")
                      .arg(d.segments.size()).arg(kFittingMaxSegments));
      continue;
    }
    const FittingShapeSegment& f = d.segments.front();
    const bool frameSound = f.Used() && f.x1 < f.x2 && f.y1 < f.y2;
    for (std::size_t i = 0; i < d.segments.size(); ++i) {
      const FittingShapeSegment& s = d.segments[i];
      const QString at = EntryHeading(head, i == 0 ? "frame, segment" : "segment", i);
      // An unused segment is reported and skipped before the frame tests, as its coordinates would
      // not be read as part of the shape.
      if (!s.Used()) {
        p.Add(at, QStringLiteral("y2 = %1: a segment counts only with y2 above 0 (keep y at 10 "
                                 "or more)")
                      .arg(s.y2));
        continue;
      }
      if (i == 0) {
        if (!(s.x1 < s.x2 && s.y1 < s.y2))
          p.Add(at, QStringLiteral("the frame must run from its upper left to its lower right "
                                   "corner"));
        continue;
      }
      if (frameSound && (!Inside(s.x1, s.y1, f.x1, f.y1, f.x2, f.y2) ||
                         !Inside(s.x2, s.y2, f.x1, f.y1, f.x2, f.y2)))
        p.Add(at, QStringLiteral("lies outside the frame"));
    }
  }
  // Runs once all fittings are known and gives one message for each kind that never appeared. An
  // empty fitting list therefore yields 99 messages, not an empty result.
  for (int k = 1; k <= kFittingKinds; ++k)
    if (!byKind.count(k))
      p.Add(QStringLiteral("%1 kind %2").arg(kFittingShapeLibraryFile).arg(k),
            QStringLiteral("every fitting kind 1 to 99 needs a name and a shape"));
  return p.Take();
}

QStringList CheckPatterns(const std::vector<PatternDefinition>& patterns, const QString& file) {
  Problems p;
  std::set<int> seen;
  for (const PatternDefinition& d : patterns) {
    const QString head = SymbolHeading(file, "pattern", d.number, d.name);
    if (!CheckSymbolHead(p, seen, d, head, d.lines.size(), kPatternMaxLines)) continue;
    const PatternLine& f = d.lines.front();
    const bool frameSound = f.kind >= 1 && f.kind <= 5 && f.x1 < f.x2 && f.y1 < f.y2 && f.Used();
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
      const PatternLine& l = d.lines[i];
      const QString at = EntryHeading(head, i == 0 ? "frame, line" : "line", i);
      const bool lineKind = (l.kind >= 1 && l.kind <= 5) || l.kind == 11 || l.kind == 12;
      if (!lineKind && !l.IsCircle()) {
        p.Add(at, QStringLiteral("kind %1 is not 1-5, 11, 12 or a circle (1000 and above)")
                      .arg(l.kind));
        continue;
      }
      if (i == 0) {
        // Circles have passed the kind test above, so they must be turned away here: a circle's x2
        // and y2 are a radius and an angle, not a corner.
        if (!lineKind || l.kind == 11 || l.kind == 12)
          p.Add(at, QStringLiteral("the frame must be a line or box (kind 1 to 5)"));
        else if (!(l.x1 < l.x2 && l.y1 < l.y2 && l.Used()))
          p.Add(at, QStringLiteral("the frame must run from its upper left to its lower right "
                                   "corner, below y = 0"));
        continue;
      }
      // Circles are handled before the Used() test for lines, because their y2 is a start angle
      // and deserves its own message. A start angle of 0 would make the entry look unused.
      if (l.IsCircle()) {
        if (l.y2 < 1)
          p.Add(at, QStringLiteral("start angle %1: a circle counts only with a start angle of 1 "
                                   "or more")
                        .arg(l.y2));
        else if (l.y2 > kFullTurn)
          p.Add(at, QStringLiteral("start angle %1 is above 6283").arg(l.y2));
        if (l.x2 <= 0) p.Add(at, QStringLiteral("the radius must be above 0"));
        // The kind doubles as the end code: 1000 gives 0, 7299 gives 629 and is the highest
        // accepted, 7300 gives 630 and is refused. Unlike in line symbols, the last digit is not
        // checked.
        const int end = ArcEndHundredths(l.kind);
        if (end < 0 || end > 629)
          p.Add(at, QStringLiteral("kind %1 gives an end angle outside 0 to 6.29").arg(l.kind));
        if (frameSound && !Inside(l.x1, l.y1, f.x1, f.y1, f.x2, f.y2))
          p.Add(at, QStringLiteral("the centre lies outside the frame"));
        continue;
      }
      if (!l.Used()) {
        p.Add(at, QStringLiteral("y2 = %1: a line counts only with y2 above 0").arg(l.y2));
        continue;
      }
      if (frameSound && (!Inside(l.x1, l.y1, f.x1, f.y1, f.x2, f.y2) ||
                         !Inside(l.x2, l.y2, f.x1, f.y1, f.x2, f.y2)))
        p.Add(at, QStringLiteral("lies outside the frame"));
    }
  }
  return p.Take();
}

}  // namespace common
