#pragma once
// Building the library files from their content: the record encoders, the rules the readers
// impose on what a library may hold, and the writing of a whole file. The programs never write
// a library; the library compiler does, at build time, and the tests use the same code.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/files/symbol_library.h"

namespace common {

// A plan symbol (number 1-60) or a line symbol: its number, its name and its entries.
template <typename Entry>
struct SymbolDefinition {
  int number = 0;
  QString name;
  std::vector<Entry> entries;  // the frame first
};
using PlanSymbolDefinition = SymbolDefinition<PlanSymbolEntry>;
using LineSymbolDefinition = SymbolDefinition<LineSymbolEntry>;

struct FittingDefinition {
  int kind = 0;  // 1-99
  QString name;
  std::vector<FittingShapeSegment> segments;  // the frame first
};

// A pattern of "MUPRDAT.X" or a detail symbol of "HSKIGO.DAT".
struct PatternDefinition {
  int number = 0;
  QString name;
  std::vector<PatternLine> lines;  // the frame first
};

// ---- record encoders: the exact bytes of one record ----

// Up to 15 names; the missing ones and every nine-byte tail are blanks and zeros.
platform::Record EncodeDirectoryRecord(const std::vector<QString>& names);
platform::Record EncodePlanSymbolRecord(const std::vector<PlanSymbolEntry>& entries);
platform::Record EncodeLineSymbolRecord(const std::vector<LineSymbolEntry>& entries);
platform::Record EncodeFittingNameRecord(const std::vector<QString>& names);
platform::Record EncodeFittingShapeRecord(const std::vector<FittingShapeSegment>& segments);
platform::Record EncodePatternRecord(const std::vector<PatternLine>& lines);

// ---- whole files: every record a reader may address, unused ones zero ----

std::vector<platform::Record> PlanSymbolLibraryRecords(
    const std::vector<PlanSymbolDefinition>& symbols);
std::vector<platform::Record> LineSymbolLibraryRecords(
    const std::vector<LineSymbolDefinition>& symbols);
std::vector<platform::Record> FittingShapeLibraryRecords(
    const std::vector<FittingDefinition>& fittings);
// Patterns and detail symbols: the directory, then two records a symbol.
std::vector<platform::Record> PatternLibraryRecords(const std::vector<PatternDefinition>& patterns);

// Replaces the file at `path` by exactly these records (an older, longer file is removed first,
// since a record file is never shortened in place).
void WriteLibraryFile(const QString& path, const std::vector<platform::Record>& records);

// ---- the rules a library's content must keep, so that every reader sees what was meant ----
// Each returns one message per problem, naming the file, the entry and what is wrong; an
// empty list means the content may be written.

QStringList CheckPlanSymbols(const std::vector<PlanSymbolDefinition>& symbols);
QStringList CheckLineSymbols(const std::vector<LineSymbolDefinition>& symbols);
// Every kind 1-99 must have a name and a shape.
QStringList CheckFittings(const std::vector<FittingDefinition>& fittings);
QStringList CheckPatterns(const std::vector<PatternDefinition>& patterns,
                          const QString& file = kPatternSymbolLibraryFile);

// The name rules on their own: the text must be CP932, fit `bytes` bytes, and a double-byte
// character must not straddle byte `cleanCut` (the short view's limit). "" when it is sound.
QString CheckLibraryName(const QString& name, std::size_t bytes, std::size_t cleanCut);

}  // namespace common
