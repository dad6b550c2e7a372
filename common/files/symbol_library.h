#pragma once
// The registered-symbol libraries in the program folder, read only, delivered with the programs:
//
//   "MUHDAT.X"   plan symbols: groups of plan elements the plan input places
//   "MULDAT.X"   line symbols and furniture: lines, boxes, circles and arcs with two heights
//   "MUTGDAT.X"  the names of the 99 fitting kinds and an outline for each
//   "MUPRDAT.X"  patterns the elevation and perspective editors place
//   "HSKIGO.DAT" detail symbols, in the layout of the pattern library
//
// All are files of 256-byte records numbered from 1, integers 16-bit signed little-endian, names
// fixed-length CP932 padded with blanks. A library carries no count or version: every record is
// read as it stands, and an entry is "used" by a rule of its own file (kind, attribute or a
// positive fourth value). The first used entry of a symbol is its frame, the box readers place
// and scale it by.
//
// Each reader opens, reads and closes within the call. A missing file reads as empty and is NOT
// created (a plain random-access open would create it); a file too short for a reader's record
// test reads as empty too. Readers whose callers test a different record count than the pickers
// do take that count as an argument.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/record_file.h"

namespace common {

inline const QString kPlanSymbolLibraryFile = QStringLiteral("MUHDAT.X");
inline const QString kLineSymbolLibraryFile = QStringLiteral("MULDAT.X");
inline const QString kFittingShapeLibraryFile = QStringLiteral("MUTGDAT.X");
inline const QString kPatternSymbolLibraryFile = QStringLiteral("MUPRDAT.X");
inline const QString kDetailSymbolLibraryFile = QStringLiteral("HSKIGO.DAT");

// ---- the shared directory: records 1-4 of the plan, line and pattern libraries ----

constexpr int kLibrarySymbols = 60;             // symbol numbers 1-60
constexpr int kDirectoryRecords = 4;
constexpr int kDirectoryEntriesPerRecord = 15;  // LibraryDirectoryRecord
constexpr int kDirectoryEntryBytes = 17;        // LibraryDirectoryEntry: name, then 9 bytes
constexpr int kLibraryNameBytes = 8;

// Record and slot of symbol n in the directory: n = (record - 1) * 15 + entry.
constexpr int DirectoryRecordOf(int n) { return (n - 1) / kDirectoryEntriesPerRecord + 1; }
constexpr int DirectoryEntryOf(int n) { return (n - 1) % kDirectoryEntriesPerRecord + 1; }

// ---- "MUHDAT.X" ----

constexpr int kPlanSymbolEntriesPerRecord = 21;  // 12 bytes each, bytes 252-255 unused
constexpr int kPlanSymbolEntryBytes = 12;
constexpr int kPlanSymbolLibraryRecords = kDirectoryRecords + kLibrarySymbols;  // 64

// Symbol n is record n + 4.
constexpr int PlanSymbolRecordOf(int n) { return n + kDirectoryRecords; }

// One element of a registered plan symbol (six integers). kind is an ElementKind code as in
// field 5 of PlanElements (kind Mod 100: 1-18 elements, 19 a plain line; hundreds digit 3 a
// bay-window part); 0 or less is an unused entry. param is field 6 (opening code, column size).
// Kinds 3, 9 and 10 are points: only (x1, y1) is a place, x2/y2 are not coordinates.
// Coordinates are plan units, 960 to the module, x right and y down.
struct PlanSymbolEntry {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0, param = 0;
  bool Used() const { return kind >= 1; }
  friend bool operator==(const PlanSymbolEntry&, const PlanSymbolEntry&) = default;
};

// ---- "MULDAT.X" ----

constexpr int kLineSymbolEntriesPerRecord = 18;  // 14 bytes each, bytes 252-255 unused
constexpr int kLineSymbolEntryBytes = 14;
constexpr int kLineSymbolMaxEntries = 2 * kLineSymbolEntriesPerRecord;  // 36
constexpr int kLineSymbolLibraryRecords = kDirectoryRecords + 2 * kLibrarySymbols;  // 124

// Symbol n is records 2n + 3 and 2n + 4 (the pattern and detail libraries place theirs alike).
constexpr int FirstPairRecordOf(int n) { return 2 * n + 3; }

// LineSymbolAttribute (field 7).
enum LineSymbolAttribute : int16_t {
  kSymbolLine = 1,          // line (x1, y1)-(x2, y2)
  kSymbolBox = 2,           // box with the two points as corners
  kSymbolHiddenLine = 3,    // line for the perspective views only
  kSymbolHiddenBox = 4,     // box for the perspective views only
  kSymbolCircle = 5,        // circle or arc
  kSymbolArc = 6,           // circle or arc
};

// One part of a registered line symbol (seven integers). For attributes 1-4: a line or box
// from (x1, y1) to (x2, y2) with an upper (field 3) and a lower (field 6) height in 10 mm.
// For attributes 5 and 6: centre (x1, y1), radius in field 3, start angle in thousandths of a
// radian in field 4 and 1005 + end angle (in steps of 10) in field 5; a last digit 4 in field 5
// marks angles that stay when the symbol is turned. Coordinates are in 2 mm units.
struct LineSymbolEntry {
  int16_t x1 = 0, y1 = 0, upper = 0, x2 = 0, y2 = 0, lower = 0, attribute = 0;
  bool Used() const { return attribute > 0; }
  bool IsCircle() const { return attribute >= kSymbolCircle; }
  // Field 1-7 by its number, as the readers' work tables hold it.
  int16_t Field(int n) const;
  // The circle's values under their own names.
  int16_t Radius() const { return upper; }
  int16_t StartAngle() const { return x2; }
  int16_t EndCode() const { return y2; }
  friend bool operator==(const LineSymbolEntry&, const LineSymbolEntry&) = default;
};

// ---- "MUTGDAT.X" ----

constexpr int kFittingKinds = 99;
constexpr int kFittingNameRecords = 11;
constexpr int kFittingNamesPerRecord = 9;  // FittingNameEntry of 28 bytes, bytes 252-255 unused
constexpr int kFittingNameBytes = 28;
constexpr int kFittingShortNameBytes = 8;   // the picker's and the take-off's view
constexpr int kFittingFullNameChars = 18;   // the fitting setting's and the schedule's view
constexpr int kFittingShapeRecordsPerKind = 5;
constexpr int kFittingSegmentsPerRecord = 30;  // 8 bytes each, bytes 240-255 unused
constexpr int kFittingSegmentBytes = 8;
constexpr int kFittingMaxSegments = kFittingShapeRecordsPerKind * kFittingSegmentsPerRecord;
constexpr int kFittingShapeLibraryRecords =
    kFittingNameRecords + kFittingShapeRecordsPerKind * kFittingKinds;  // 506

// Kind k's name is entry (k - 1) Mod 9 + 1 of record (k - 1) \ 9 + 1; its shape records are
// 5(k - 1) + 12 to 5(k - 1) + 16.
constexpr int FittingNameRecordOf(int k) { return (k - 1) / kFittingNamesPerRecord + 1; }
constexpr int FittingNameEntryOf(int k) { return (k - 1) % kFittingNamesPerRecord + 1; }
constexpr int FittingShapeRecordOf(int k) {
  return kFittingShapeRecordsPerKind * (k - 1) + kFittingNameRecords + 1;
}

// One line of a fitting outline; used when y2 > 0.
struct FittingShapeSegment {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Used() const { return y2 > 0; }
  friend bool operator==(const FittingShapeSegment&, const FittingShapeSegment&) = default;
};

// ---- "MUPRDAT.X" and "HSKIGO.DAT" ----

constexpr int kPatternLinesPerRecord = 25;  // 10 bytes each, bytes 250-255 unused
constexpr int kPatternLineBytes = 10;
constexpr int kPatternMaxLines = 2 * kPatternLinesPerRecord;  // 50
constexpr int kPatternLibraryRecords = kDirectoryRecords + 2 * kLibrarySymbols;  // 124

// PatternLineKind (field 5): 1-4 a line, 5 a box, 11 and 12 coloured lines, 1000 and above a
// circle or arc whose end angle in radians is (kind \ 10 - 100) / 100.
constexpr int16_t kPatternBox = 5;
constexpr int16_t kPatternCircleBase = 1000;

// One line of a pattern (five integers); used when field 4 (y2, or a circle's start angle)
// is above 0. For circles x2 is the radius and y2 the start angle in thousandths of a radian.
struct PatternLine {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0;
  bool Used() const { return y2 > 0; }
  bool IsCircle() const { return kind >= kPatternCircleBase; }
  friend bool operator==(const PatternLine&, const PatternLine&) = default;
};

// ---- record codecs (one record's entries, every slot, used or not) ----

std::array<QString, kDirectoryEntriesPerRecord> DecodeDirectoryRecord(const platform::Record& r);
std::array<PlanSymbolEntry, kPlanSymbolEntriesPerRecord> DecodePlanSymbolRecord(
    const platform::Record& r);
std::array<LineSymbolEntry, kLineSymbolEntriesPerRecord> DecodeLineSymbolRecord(
    const platform::Record& r);
// The 28-byte name entries as raw CP932 bytes.
std::array<std::string, kFittingNamesPerRecord> DecodeFittingNameRecord(const platform::Record& r);
std::array<FittingShapeSegment, kFittingSegmentsPerRecord> DecodeFittingShapeRecord(
    const platform::Record& r);
std::array<PatternLine, kPatternLinesPerRecord> DecodePatternRecord(const platform::Record& r);

// The two views of a fitting name: its first 8 bytes as text (blanks kept, nothing trimmed),
// or all 28 bytes as text cut to 18 characters.
QString FittingShortName(const std::string& entry28);
QString FittingFullName(const std::string& entry28);

// ---- readers ----

// The number of whole records of a library file; 0 for a missing file (which stays missing).
int32_t LibraryRecordCount(const QString& path);

// The names of symbols 1-60 as stored (8 characters, blanks kept), or an empty list when the
// file holds no more than `moreThanRecords` records (4 for the plan and line libraries as the
// symbol picker tests them; 3 for the pattern library).
std::vector<QString> ReadLibraryNames(const QString& path, int32_t moreThanRecords = 4);

// The used entries of plan symbol n in record order, the frame first; empty when the file does
// not hold record n + 4 (or holds fewer than `atLeastRecords` records, when that is given).
std::vector<PlanSymbolEntry> ReadPlanSymbol(const QString& path, int n,
                                            int32_t atLeastRecords = 0);

// The used entries of line symbol n: those of record 2n + 3 (when the file holds it), then
// those of record 2n + 4 (when it holds that). With `atLeastRecords` given, both records are
// read as the file gives them (zeros beyond its end) once the file holds that many.
std::vector<LineSymbolEntry> ReadLineSymbol(const QString& path, int n,
                                            int32_t atLeastRecords = 0);

enum class FittingNameView { Short, Full };
// The names of fitting kinds 1-99 (index 0 is kind 1), or an empty list when the file holds
// 10 records or fewer.
std::vector<QString> ReadFittingNames(const QString& path, FittingNameView view);

// The used segments of fitting kind k, its five records in order, the frame first. Read when
// the file holds at least `atLeastRecords` records; 0 asks for the picker's test, every one of
// the kind's records (the generated drawings test 5).
std::vector<FittingShapeSegment> ReadFittingShape(const QString& path, int k,
                                                  int32_t atLeastRecords = 0);

// The used lines of pattern n (records 2n + 3 and 2n + 4), a kind of 0 read as 1, the frame
// first. Read when the file holds at least `atLeastRecords` records; 0 asks for the picker's
// test, both of the pattern's records (the editors test 2).
std::vector<PatternLine> ReadPatternSymbol(const QString& path, int n,
                                           int32_t atLeastRecords = 0);
// A detail symbol of "HSKIGO.DAT": the pattern layout, read as the detailed-plan editor reads
// it (at least 2 records).
std::vector<PatternLine> ReadDetailSymbol(const QString& path, int n);

}  // namespace common
