// library_dump <library file> [plan|line|fitting|pattern|detail]
//
// Prints what a library file holds, read the way the programs read it: the directory names,
// and every used entry of every symbol, fitting or pattern in record order, the frame first.
// The kind of library follows from the file name ("MUHDAT.X" ...) unless it is given.

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <map>

#include "common/files/symbol_library.h"

namespace {

using namespace common;

// Output is UTF-8 whatever the console's locale, and each call ends its own line.
void Out(const QString& s) { std::printf("%s\n", s.toUtf8().constData()); }

// Pads on the left but never cuts: 455 becomes three blanks and the digits, while a number longer
// than the width is printed whole.
QString Num(int v, int width = 6) { return QString::number(v).rightJustified(width); }

// Splits the code into a shape (last two digits) and a hundreds digit, of which only 3 changes the
// name: 302 gives "bay-sliding", 205 plain "single-slide". A shape outside 1 to 19 gives "?", so
// 300 reads "bay-?".
QString PlanKindName(int kind) {
  static const char* names[] = {"",           "wall",          "sliding",       "column",
                                "door",       "single-slide",  "fixed",         "shutter",
                                "hang-wall",  "half-col-v",    "half-col-h",    "folding",
                                "h-col-v",    "h-col-h",       "square-col",    "round-col",
                                "rc-col",     "rc-round-col",  "waist-wall",    "line"};
  // Bounds the index into the table above, whose slot 0 is only a filler; a longer table needs the
  // upper limit raised with it.
  const int k = kind % 100;
  QString s = (k >= 1 && k <= 19) ? QString::fromLatin1(names[k]) : QStringLiteral("?");
  if (kind / 100 == 3) s = QStringLiteral("bay-") + s;
  return s;
}

QString AttributeName(int a) {
  switch (a) {
    case 1: return QStringLiteral("line");
    case 2: return QStringLiteral("box");
    case 3: return QStringLiteral("persp-line");
    case 4: return QStringLiteral("persp-box");
    case 5: return QStringLiteral("circle");
    case 6: return QStringLiteral("arc");
    default: return QStringLiteral("?");
  }
}

// Circles and arcs are recognised by a threshold, not by single values, so that test comes first.
// Codes that match no branch are still listed, marked as not drawn.
QString PatternKindName(int kind) {
  if (kind >= kPatternCircleBase) return QStringLiteral("circle/arc");
  if (kind == kPatternBox) return QStringLiteral("box");
  if ((kind >= 1 && kind <= 4) || kind == 11 || kind == 12) return QStringLiteral("line");
  return QStringLiteral("(not drawn)");
}

// The column heads over the entries: the entry number and part, then six-wide numbers.
QString Columns(std::initializer_list<const char*> labels, const char* note = "") {
  // The seven blanks match the start of an entry row: four of indent, two for the number and one
  // separator. The 15 must equal the padding of the part names in the rows.
  QString s = QStringLiteral("       ") + QStringLiteral("part").leftJustified(15);
  for (const char* l : labels) s += QString::fromLatin1(l).rightJustified(6);
  return s + QString::fromLatin1(note);
}

// The number is padded to two digits, so 7 prints as 07. The count includes the frame; 1 ends in
// "entry", 0 and 2 in "entries".
QString Heading(int n, const QString& name, const QString& where, std::size_t count) {
  return QStringLiteral("%1 \"%2\"  %3, %4 entr%5")
      .arg(n, 2, 10, QChar(u'0'))
      .arg(name, where)
      .arg(count)
      .arg(count == 1 ? "y" : "ies");
}

// Skips a symbol only when it has neither entries nor a name, so a name without a drawing, or a
// drawing without a name, still shows up.
void DumpPlan(const QString& path) {
  const auto names = ReadLibraryNames(path);
  for (int n = 1; n <= kLibrarySymbols; ++n) {
    const auto entries = ReadPlanSymbol(path, n);
    // Symbols count from 1 and the name list from 0. The list can come back empty, and then every
    // symbol gets an empty name.
    const QString name = names.empty() ? QString() : names[n - 1];
    if (entries.empty() && name.trimmed().isEmpty()) continue;
    Out(Heading(n, name, QStringLiteral("record %1").arg(PlanSymbolRecordOf(n)), entries.size()));
    Out(Columns({"x1", "y1", "x2", "y2", "kind", "param"}));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const PlanSymbolEntry& e = entries[i];
      // The part name and the first number have no blank between them in the format; the padding
      // to 15 and to six separates them. For the frame the kind is not decoded, but its raw number
      // still prints.
      Out(QStringLiteral("    %1 %2%3%4%5%6%7%8")
              .arg(i + 1, 2)
              .arg((i == 0 ? QStringLiteral("frame") : PlanKindName(e.kind)).leftJustified(15))
              .arg(Num(e.x1), Num(e.y1), Num(e.x2), Num(e.y2), Num(e.kind), Num(e.param)));
    }
  }
}

// Follows the same skip rule and frame-first order as the plan dump, but a symbol here takes two
// consecutive records, hence the range in its heading.
void DumpLine(const QString& path) {
  const auto names = ReadLibraryNames(path);
  for (int n = 1; n <= kLibrarySymbols; ++n) {
    const auto entries = ReadLineSymbol(path, n);
    const QString name = names.empty() ? QString() : names[n - 1];
    if (entries.empty() && name.trimmed().isEmpty()) continue;
    Out(Heading(n, name,
                QStringLiteral("records %1-%2").arg(FirstPairRecordOf(n)).arg(FirstPairRecordOf(n) + 1),
                entries.size()));
    // The labels fit lines and boxes; the note tells how to read the same raw numbers for circles.
    Out(Columns({"x1", "y1", "upper", "x2", "y2", "lower", "attr"},
                "   (circles: cx cy radius start end-code)"));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const LineSymbolEntry& e = entries[i];
      Out(QStringLiteral("    %1 %2%3%4%5%6%7%8%9")
              .arg(i + 1, 2)
              .arg((i == 0 ? QStringLiteral("frame") : AttributeName(e.attribute)).leftJustified(15))
              .arg(Num(e.x1), Num(e.y1), Num(e.upper), Num(e.x2), Num(e.y2), Num(e.lower),
                   Num(e.attribute)));
    }
  }
}

// Unlike the other dumps, this one lists every kind, even one with no name and no segments. The
// two name views are fetched separately, and each is tested for being empty before it is indexed.
void DumpFitting(const QString& path) {
  const auto shortNames = ReadFittingNames(path, FittingNameView::Short);
  const auto fullNames = ReadFittingNames(path, FittingNameView::Full);
  // Only the names are missing in this case; the loop still runs and prints the shapes with empty
  // names.
  if (shortNames.empty()) Out(QStringLiteral("(no names: 10 records or fewer)"));
  for (int k = 1; k <= kFittingKinds; ++k) {
    const auto segments = ReadFittingShape(path, k);
    const QString shortName = shortNames.empty() ? QString() : shortNames[k - 1];
    const QString fullName = fullNames.empty() ? QString() : fullNames[k - 1];
    // The last record is the first plus the records per kind minus one, because the printed range
    // is inclusive. The segment count includes the frame.
    Out(QStringLiteral("kind %1  short \"%2\"  full \"%3\"  records %4-%5, %6 segments")
            .arg(k, 2, 10, QChar(u'0'))
            .arg(shortName, fullName)
            .arg(FittingShapeRecordOf(k))
            .arg(FittingShapeRecordOf(k) + kFittingShapeRecordsPerKind - 1)
            .arg(segments.size()));
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const FittingShapeSegment& s = segments[i];
      // Entry numbers are three wide here, against two in the other dumps.
      Out(QStringLiteral("    %1 %2%3%4%5%6")
              .arg(i + 1, 3)
              .arg((i == 0 ? QStringLiteral("frame") : QStringLiteral("seg")).leftJustified(6))
              .arg(Num(s.x1), Num(s.y1), Num(s.x2), Num(s.y2)));
    }
  }
}

// The flag selects only the reader of the lines; names, headings and columns are handled alike for
// both libraries.
void DumpPattern(const QString& path, bool detail) {
  // Both pattern libraries pass 3 here, where the plan and line dumps rely on the default
  // argument.
  const auto names = ReadLibraryNames(path, 3);
  for (int n = 1; n <= kLibrarySymbols; ++n) {
    const auto lines = detail ? ReadDetailSymbol(path, n) : ReadPatternSymbol(path, n);
    const QString name = names.empty() ? QString() : names[n - 1];
    if (lines.empty() && name.trimmed().isEmpty()) continue;
    Out(Heading(n, name,
                QStringLiteral("records %1-%2").arg(FirstPairRecordOf(n)).arg(FirstPairRecordOf(n) + 1),
                lines.size()));
    // For a circle or arc, x2 holds the radius and y2 the start, as the note says.
    Out(Columns({"x1", "y1", "x2", "y2", "kind"}, "   (circles: cx cy radius start kind)"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const PatternLine& l = lines[i];
      Out(QStringLiteral("    %1 %2%3%4%5%6%7")
              .arg(i + 1, 2)
              .arg((i == 0 ? QStringLiteral("frame") : PatternKindName(l.kind)).leftJustified(15))
              .arg(Num(l.x1), Num(l.y1), Num(l.x2), Num(l.y2), Num(l.kind)));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: library_dump <library file> [plan|line|fitting|pattern|detail]\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  // The lookup converts the file name to upper case, so a key containing lower-case letters would
  // never match.
  static const std::map<QString, QString> byName = {
      {kPlanSymbolLibraryFile, "plan"},       {kLineSymbolLibraryFile, "line"},
      {kFittingShapeLibraryFile, "fitting"},  {kPatternSymbolLibraryFile, "pattern"},
      {kDetailSymbolLibraryFile, "detail"}};
  // A kind given on the command line wins over the file name; an empty argument counts as not
  // given.
  QString kind = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (kind.isEmpty()) {
    // Only the last part of the path is compared, so a copy in another folder is recognised, and
    // muhdat.x is looked up as MUHDAT.X.
    const auto it = byName.find(QFileInfo(path).fileName().toUpper());
    if (it == byName.end()) {
      std::fprintf(stderr, "library_dump: say which library %s is (plan, line, fitting, pattern, "
                           "detail)\n", argv[1]);
      return 2;
    }
    kind = it->second;
  }
  // A folder fails this test too and gets the same message.
  if (!QFileInfo(path).isFile()) {
    std::fprintf(stderr, "library_dump: %s: no such file\n", argv[1]);
    return 1;
  }
  // Printed before the kind is checked, so an unknown kind still produces this line ahead of the
  // error.
  Out(QStringLiteral("%1: %2 records (%3 library)").arg(path).arg(LibraryRecordCount(path)).arg(kind));
  if (kind == u"plan") DumpPlan(path);
  else if (kind == u"line") DumpLine(path);
  else if (kind == u"fitting") DumpFitting(path);
  else if (kind == u"pattern") DumpPattern(path, false);
  else if (kind == u"detail") DumpPattern(path, true);
  else {
    // Every kind in the table has a branch above, so an unknown one can only have come from the
    // command line, and argv[2] exists.
    std::fprintf(stderr, "library_dump: unknown library kind %s\n", argv[2]);
    return 2;
  }
  return 0;
}
