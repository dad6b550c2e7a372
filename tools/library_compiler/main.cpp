// library_compiler <source folder> <program folder>
//
// Reads the authored library tables (plan_symbols.txt, line_symbols.txt, fittings.txt,
// patterns.txt, detail_symbols.txt), checks them against the rules the readers impose, and
// writes "MUHDAT.X", "MULDAT.X", "MUTGDAT.X", "MUPRDAT.X" and "HSKIGO.DAT" into the program
// folder. Any problem is printed with the entry it concerns and nothing is written (exit 1).

#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "common/text/source_text.h"
#include "common/files/symbol_library.h"
#include "common/files/symbol_library_source.h"
#include "common/files/symbol_library_writer.h"

// Runs in three stages, each a gate for the next: parse all five sources, check the tables, write
// the libraries. Problems collect in one list, so a single run can report faults from several
// files. Exit code 2 means wrong usage, 1 a problem or a failed write, 0 success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: library_compiler <source folder> <program folder>\n");
    return 2;
  }
  // File names are appended directly to these strings, so the separator has to be part of them.
  const QString source = QString::fromLocal8Bit(argv[1]) + u'/';
  const QString target = QString::fromLocal8Bit(argv[2]) + u'/';

  std::vector<common::PlanSymbolDefinition> plan;
  std::vector<common::LineSymbolDefinition> line;
  std::vector<common::FittingDefinition> fittings;
  std::vector<common::PatternDefinition> patterns, details;
  QStringList problems;
  // One buffer serves all five reads, so each text must be parsed before the next read reuses it.
  // A parser runs only when its file was read.
  QString text;
  if (common::ReadSourceFile(source + "plan_symbols.txt", text, problems))
    problems << common::ParsePlanSymbolSource(text, "plan_symbols.txt", plan);
  if (common::ReadSourceFile(source + "line_symbols.txt", text, problems))
    problems << common::ParseLineSymbolSource(text, "line_symbols.txt", line);
  if (common::ReadSourceFile(source + "fittings.txt", text, problems))
    problems << common::ParseFittingSource(text, "fittings.txt", fittings);
  if (common::ReadSourceFile(source + "patterns.txt", text, problems))
    problems << common::ParsePatternSource(text, "patterns.txt", patterns);
  if (common::ReadSourceFile(source + "detail_symbols.txt", text, problems))
    problems << common::ParsePatternSource(text, "detail_symbols.txt", details);
  // The checks look at whole tables, so they wait until every source has been read and parsed
  // without a problem.
  if (problems.isEmpty()) {
    problems << common::CheckPlanSymbols(plan) << common::CheckLineSymbols(line)
             << common::CheckFittings(fittings) << common::CheckPatterns(patterns)
             << common::CheckPatterns(details, common::kDetailSymbolLibraryFile);
  }
  // Catches problems from both parsing and checking, and has to stay ahead of the first write.
  if (!problems.isEmpty()) {
    for (const QString& p : problems) common::PrintLine(stderr, p);
    std::fprintf(stderr, "library_compiler: %d problem(s); no library written\n",
                 static_cast<int>(problems.size()));
    return 1;
  }

  // The first exception skips the remaining files and the summary line, and ends with the same
  // exit code as a problem in the sources.
  try {
    common::WriteLibraryFile(target + common::kPlanSymbolLibraryFile,
                             common::PlanSymbolLibraryRecords(plan));
    common::WriteLibraryFile(target + common::kLineSymbolLibraryFile,
                             common::LineSymbolLibraryRecords(line));
    common::WriteLibraryFile(target + common::kFittingShapeLibraryFile,
                             common::FittingShapeLibraryRecords(fittings));
    common::WriteLibraryFile(target + common::kPatternSymbolLibraryFile,
                             common::PatternLibraryRecords(patterns));
    common::WriteLibraryFile(target + common::kDetailSymbolLibraryFile,
                             common::PatternLibraryRecords(details));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "library_compiler: writing into %s failed: %s\n", argv[2], e.what());
    return 1;
  }
  // The counts are parsed definitions, not records in the files.
  common::PrintLine(stdout, QStringLiteral("library_compiler: %1 plan symbols, %2 line symbols, %3 fittings, "
                               "%4 patterns, %5 detail symbols")
                    .arg(plan.size()).arg(line.size()).arg(fittings.size()).arg(patterns.size())
                    .arg(details.size()));
  return 0;
}
